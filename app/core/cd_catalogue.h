#pragma once

// The built-in catalogue of the CD series "Zirbelhof": four CDs of five
// volumes each. A volume without a description file is recognised by its
// searched title in the plain text of its information page. Texts are UTF-8;
// no searched title is part of another one. Free of Qt, so the content
// writers of the tests use the same table.
namespace core {

struct CdVolume {
  const char* searchedTitle;  // looked for in the information page
  const char* storedTitle;    // the module's label
  const char* topic;          // the module's product name
  int cd;                     // 1 to 4
  int volume;                 // 0 to 4
};

// In the order in which the volumes are tested: CD 4 (volumes 0 to 4), CD 3,
// CD 2, CD 1. Every match overwrites the earlier ones, so the last matching
// row in this order wins.
inline constexpr CdVolume kCdCatalogue[20] = {
    {"Predigtreihen zu den Evangelien", "Predigtreihen zu den Evangelien", "Predigt", 4, 0},
    {"Predigtreihen zu den Briefen", "Predigtreihen zu den Briefen", "Predigt", 4, 1},
    {"F\u00fcrbitten f\u00fcr alle Sonntage", "F\u00fcrbitten f\u00fcr alle Sonntage", "Gebet", 4,
     2},
    // The label carries a comma that the page's title has not.
    {"Meditationen Gebete und Texte", "Meditationen, Gebete und Texte", "Gebet", 4, 3},
    {"Lieder und Psalmen im Gottesdienst", "Lieder und Psalmen im Gottesdienst", "Musik", 4, 4},
    {"Kinder- und Familiengottesdienste", "Kinder- und Familiengottesdienste", "Gottesdienstformen",
     3, 0},
    {"Jugendgottesdienste gestalten", "Jugendgottesdienste gestalten", "Gottesdienstformen", 3, 1},
    {"Wort-Gottes-Feiern am Sonntag", "Wort-Gottes-Feiern am Sonntag", "Gottesdienstformen", 3, 2},
    {"Andachten durch das Jahr", "Andachten durch das Jahr", "Gottesdienstformen", 3, 3},
    {"Segensfeiern und Prozessionen", "Segensfeiern und Prozessionen", "Gottesdienstformen", 3, 4},
    {"Taufe und Firmung", "Taufe und Firmung", "Sakramente", 2, 0},
    {"Trauung und Ehejubil\u00e4um", "Trauung und Ehejubil\u00e4um", "Sakramente", 2, 1},
    {"Begr\u00e4bnis und Totengedenken", "Begr\u00e4bnis und Totengedenken", "Sakramente", 2, 2},
    {"Erstkommunion feiern", "Erstkommunion feiern", "Sakramente", 2, 3},
    {"Krankensalbung und Bu\u00dfe", "Krankensalbung und Bu\u00dfe", "Sakramente", 2, 4},
    {"Advent und Weihnachten", "Advent und Weihnachten", "Kirchenjahr", 1, 0},
    {"Fastenzeit und Ostern", "Fastenzeit und Ostern", "Kirchenjahr", 1, 1},
    {"Pfingsten und Dreifaltigkeit", "Pfingsten und Dreifaltigkeit", "Kirchenjahr", 1, 2},
    {"Heiligenfeste im Kirchenjahr", "Heiligenfeste im Kirchenjahr", "Kirchenjahr", 1, 3},
    {"Marienfeste und Wallfahrt", "Marienfeste und Wallfahrt", "Kirchenjahr", 1, 4},
};

// The group title of every volume of a CD: this text, a blank, the CD number.
inline constexpr const char* kCdGroupTitle = "CD-ROM \u00bbZirbelhof\u00ab Liturgie";

}  // namespace core
