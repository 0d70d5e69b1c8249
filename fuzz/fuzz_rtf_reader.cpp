// The RTF reader takes files from modules, seed folders and the user's notes:
// any bytes must give a document, without a crash or a hang, read flat (as
// articles are) or with tables and pictures (as notes are). What the writer
// makes of that document must read back to the same text.
#include "app/platform/rtf_reader.h"
#include "app/platform/rtf_writer.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

QString legacyText(const QTextDocument& doc) {
  QString out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) out += QStringLiteral("\r\n");
    out += b.text();
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Articles are read flat, notes with their tables and pictures.
  for (const platform::RtfLayout layout : {platform::RtfLayout::Flat, platform::RtfLayout::Full}) {
    QTextDocument first;
    platform::readRtf(input, first, layout);
    const std::string written = platform::writeRtf(first);
    QTextDocument second;
    platform::readRtf(written, second, layout);
    if (legacyText(first) != legacyText(second)) __builtin_trap();
  }
  return 0;
}
