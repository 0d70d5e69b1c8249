#pragma once

#include "core/display_options_controls.h"
#include "core/outcome.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace core {
struct AppState;
}
namespace platform {
class RichTextBox;
}

namespace output {

// The display options dialog "Bildschirmdarstellung": font, size, style and
// colour of the ten kinds of article text and the background of article
// windows, with a live sample. Values move into the display settings when
// the shown element changes and onto disk on "Übernehmen", "Schließen",
// "Standard ..." and when the background element is left; "Schließen"
// has the open article windows drawn again.
//
// Every handler hangs on a signal that fires for the dialog's own changes as
// well as the user's, and never for a value set to what it already is, so
// setting a control from the settings updates the samples as a click does.
class Foptions : public QDialog, public core::DisplayOptionsControls {
  Q_OBJECT

 public:
  // `area`: the window area whose article windows "Schließen" draws again;
  // none is drawn without one.
  Foptions(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);

  // The element whose values the controls show; -1 until the first is shown.
  int aindex = -1;

  // The fixed sample word of RTFPreview.
  static QString sampleWord() { return QStringLiteral("Text"); }
  // The families FList offers: the screen's fonts whose names code page
  // 1252 can hold, since "settings.dat" is written in it.
  static QStringList storableFontFamilies();

  QGroupBox* Frame1;
  std::array<QRadioButton*, 11> TType{};
  QLabel* Label4;
  QPushButton* Command2;  // "Standard ..."
  QGroupBox* Font;
  QComboBox* FList;
  QComboBox* FSize;
  QCheckBox* FSBold;
  QCheckBox* FSItalic;
  QCheckBox* FSUnderline;
  QGroupBox* Frame2;
  QScrollBar* CScrollR;
  QScrollBar* CScrollG;
  QScrollBar* CScrollB;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  std::array<QLabel*, 3> FW{};
  QGroupBox* Frame3;
  QFrame* CPreview;
  QLineEdit* TPreview;
  platform::RichTextBox* RTFPreview;
  QPushButton* Command3;  // "Übernehmen"
  QPushButton* Command4;  // "Schließen"
  QPushButton* Command5;  // "Abbrechen"

  // core::DisplayOptionsControls
  void setElementControlsEnabled(bool enabled) override;
  void setFontName(const QString& name) override;
  void setSizeText(const QString& text) override;
  QString sizeText() const override;
  void setStyleBoxes(bool bold, bool italic, bool underline) override;
  bool boldTicked() const override;
  bool italicTicked() const override;
  bool underlineTicked() const override;
  void setColourBars(int red, int green, int blue) override;
  int redBar() const override;
  int greenBar() const override;
  int blueBar() const override;
  void setSampleColour(const QColor& colour) override;
  QString previewRtf() const override;
  QString previewSelectionFontName() override;

 private:
  void buildControls();
  void nameControls();
  void Form_Load();
  void TType_Click(int index);
  void FList_Change();
  void FSize_Change();
  void CScroll_Change();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

  // The first of the text elements 0 to 9 whose option is chosen; -1 when
  // the background is.
  int chosenTextElement() const;
  // Puts the standard values of text element i into the controls.
  void putStandardValues(int i);
  // TextBackColour := the three bars.
  void takeBackColourFromBars();
  void setSampleBackground();
  void writeBackground();
  void writeSettings();
  void take(int element);
  // Tells the user what failed (the core's message); the dialog stays usable.
  void check(const core::Outcome& outcome);

  core::AppState& state_;
  QMdiArea* area_;
};

// The tool "MenuExtrasOptionsDisplay": shows the dialog modally.
void ShowDisplayOptions(core::AppState& state, QMdiArea* area, QWidget* parent);

}  // namespace output
