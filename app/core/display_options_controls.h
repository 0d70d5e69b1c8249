#pragma once

#include <QColor>
#include <QString>

namespace core {

// The controls of the display-options dialog `Foptions` that the show and
// take routines of the display settings read and set. The dialog implements
// this over its widgets; tests use a plain fake.
class DisplayOptionsControls {
 public:
  virtual ~DisplayOptionsControls() = default;

  // Enables or disables FSize, FSBold, FSItalic, FSUnderline and FList.
  virtual void setElementControlsEnabled(bool enabled) = 0;
  // FList: the font name shown.
  virtual void setFontName(const QString& name) = 0;
  // FSize: the size in points as the user sees and edits it.
  virtual void setSizeText(const QString& text) = 0;
  virtual QString sizeText() const = 0;
  // FSBold, FSItalic, FSUnderline.
  virtual void setStyleBoxes(bool bold, bool italic, bool underline) = 0;
  virtual bool boldTicked() const = 0;
  virtual bool italicTicked() const = 0;
  virtual bool underlineTicked() const = 0;
  // CScrollR, CScrollG, CScrollB (0 to 255).
  virtual void setColourBars(int red, int green, int blue) = 0;
  virtual int redBar() const = 0;
  virtual int greenBar() const = 0;
  virtual int blueBar() const = 0;
  // TPreview: back and text colour of the colour sample.
  virtual void setSampleColour(const QColor& colour) = 0;
  // RTFPreview: its whole rich text (RTF source), and the font family of its
  // text from the second character to the end.
  virtual QString previewRtf() const = 0;
  virtual QString previewSelectionFontName() = 0;
};

}  // namespace core
