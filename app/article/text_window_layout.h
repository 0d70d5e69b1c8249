#pragma once

#include <QRect>

namespace article {

// The rectangles of the article window's controls, in twips of its client
// area, for one size and pane state.
struct TextWindowLayout {
  QRect leer;      // the frame behind the text
  QRect textfeld;  // the article text
  QRect splitter;  // the bar above the hit list (meaningful while shown)
  QRect SList2;    // the hit list
  bool hitListShown = false;
  int miniTBLeft = 0;
  int ttitelWidth = 0;
};

struct TextWindowLayoutInput {
  int width = 0;   // client width W
  int height = 0;  // client height H
  bool ShowNewMatchList = false;
  bool alreadyOpen = false;
  double Prozent = 0;
  int ttitelLeft = 0;
  int ttitelWidth = 0;
  int miniTBWidth = 0;
};

// The layout of every resize: the single text frame, or text and hit list
// (fixed list height until the list was filled, then from Prozent), the text
// inside its frame and the title band. Sizes never go below 0.
TextWindowLayout ComputeTextWindowLayout(const TextWindowLayoutInput& in);

// The splitter share for a drag to client y: y / (H - 495) held to
// 0.35..0.75.
double SplitterShare(int y, int height);

}  // namespace article
