#include "core/text_file.h"
#include "core/global_fe_functions.h"
#include "platform/cp1252_text.h"
#include "platform/write_failure.h"

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/lines.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace core {

std::optional<QStringList> readTextLines(const QString& path) {
  const auto bytes = common::readFileBytes(path.toStdString(), size_t{64} << 20);
  if (!bytes) return std::nullopt;
  QStringList lines;
  common::LineReader reader(*bytes);
  while (auto line = reader.next()) lines << platform::fromCp1252(*line);
  return lines;
}

Outcome writeTextLines(const QString& path, const QStringList& lines) {
  std::string bytes;
  for (const QString& line : lines) {
    for (const char32_t ch : line.toUcs4()) {
      unsigned char byte = 0;
      if (!common::unicodeToCp1252(ch, byte))
        return Outcome::failure(
            QStringLiteral("Die Datei \"%1\" kann das Zeichen \"%2\" nicht speichern.")
                .arg(QFileInfo(path).fileName(), QString::fromUcs4(&ch, 1)));
      bytes += static_cast<char>(byte);
    }
    bytes += "\r\n";
  }
  if (!common::replaceFileAtomically(QFile::encodeName(path).toStdString(), bytes))
    return Outcome::failure(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden. ")
                                .arg(path) +
                            platform::writeFailureCause(path, errno));
  return Outcome::success();
}

QString trimBlanks(const QString& text) { return GlobalFEFunctions::TrimBlanks(text); }

QString trimLeadingBlanks(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  return text.mid(start);
}

}  // namespace core
