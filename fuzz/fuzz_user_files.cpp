// The readers of user files and of what the display dialog hands over: INI
// values, option lines, the line length, font table entries and sizes.
#include "core/app_state.h"
#include "core/application.h"
#include "core/mtextmodul.h"
#include "platform/ini_reader.h"

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  switch (data[0] % 4) {
    case 0: {
      (void)platform::readIniValue(bytes, "system", "printer");
      const size_t cut = bytes.find('\n');
      if (cut != std::string_view::npos)
        (void)platform::readIniValue(bytes.substr(cut + 1), bytes.substr(0, cut), "app");
      break;
    }
    case 1: {
      core::AppState state;
      for (const QString& line : text.split(u'\n')) core::MTextModul::ParseOptionLine(state, line);
      (void)state.ProgramOptions.lineLengthPercent();
      break;
    }
    case 2: {
      const qsizetype cut = text.indexOf(u'|');
      (void)core::Application::fontEntryFromRtf(text.mid(cut + 1),
                                                cut < 0 ? QStringLiteral("Arial") : text.left(cut));
      break;
    }
    default: {
      const QLocale german(QLocale::German, QLocale::Germany);
      (void)core::Application::halfPointsFromSizeText(
          core::Application::sizeTextFromHalfPoints(text, german), german);
      (void)core::Application::halfPointsFromSizeText(text, QLocale::c());
      break;
    }
  }
  return 0;
}
