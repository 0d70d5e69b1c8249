#include "core/display_settings.h"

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
  lines << QStringLiteral("fswiss Verdana");
  for (int i = 1; i < 10; ++i) lines << QStringLiteral("fcharset0 Verdana");
  for (int i = 0; i < 10; ++i) lines << QStringLiteral("plain");
  const int colours[10][3] = {{0, 0, 0},   {128, 0, 0},   {0, 0, 128}, {128, 0, 0}, {0, 0, 0},
                              {0, 0, 128}, {128, 128, 0}, {0, 0, 155}, {0, 0, 0},   {128, 0, 0}};
  for (const auto& rgb : colours)
    for (int c : rgb) lines << QString::number(c);
  for (const char* size : {"0", "40", "28", "26", "20", "20", "20", "20", "16", "22"})
    lines << QString::fromLatin1(size);
  return lines;
}

BackColour standardBackColour() {
  return {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
}

}  // namespace core
