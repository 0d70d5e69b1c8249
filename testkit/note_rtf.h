#pragma once

#include <string>

namespace testkit {

// A PNG picture of 12 x 8 pixels: red above left and below right, blue in
// the other quarters.
std::string smallPng();

// A note's RTF as a word processor writes it: "Vorher", a PNG picture
// ({\*\shppict ...} with a metafile copy for older readers in
// {\nonshppict ...}) shown at 120 x 80 document pixels, a table of two rows
// and two columns ("Lied" | "EG 316", bold "Lesung" | "Lk 2,1-20") of
// columns 1500 and 3000 twips wide, and "Nachher". `png` is the picture's
// data.
std::string noteRtfWithTableAndPicture(const std::string& png = smallPng());

// The text of that note as the note window spells it: each cell a
// paragraph, the picture one character (U+FFFC), in UTF-8.
std::string noteTextWithTableAndPicture();

}  // namespace testkit
