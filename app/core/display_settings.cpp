#include "core/display_settings.h"

#include "common/settings_lines.h"

namespace core {

QStringList displayElementCaptions() {
  return {QStringLiteral("Kapitel-Überschrift"), QStringLiteral("Überschrift"),
          QStringLiteral("Untertitel"),          QStringLiteral("Abschnittsüberschrift"),
          QStringLiteral("Normaler Text"),       QStringLiteral("Autor"),
          QStringLiteral("Bibelstellenverweis"), QStringLiteral("Verweise (Bilder, Rubriken etc.)"),
          QStringLiteral("Regieanweisung"),      QStringLiteral("Sprechtext"),
          QStringLiteral("Hintergrundfarbe")};
}

QStringList standardDisplaySettingsLines() {
  QStringList lines;
  for (size_t n = 0; n < common::kSettingsLines; ++n) {
    const std::string_view value = common::standardSettingsValue(n);
    lines << QString::fromLatin1(value.data(), qsizetype(value.size()));
  }
  return lines;
}

BackColour standardBackColour() {
  return {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
}

}  // namespace core
