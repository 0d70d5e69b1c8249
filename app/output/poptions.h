#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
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

namespace output {

// The program options dialog "Programmeinstellung": Bible program, word
// processor, the question before leaving and the line length of article
// text. It shows the options in memory when it opens and hands its values to
// the option store on "OK" and "Übernehmen"; closing never saves.
class POptions : public QDialog {
  Q_OBJECT

 public:
  explicit POptions(core::AppState& state, QWidget* parent = nullptr);

  // The kind of Bible program whose option is chosen, 1 to 4; 0 when none is.
  int chosenType() const;
  // The line length the spinner shows (30 to 90).
  int spinnerValue() const;

  QGroupBox* Frame1;
  QGroupBox* Frame2;
  QGroupBox* Frame3;
  QGroupBox* Frame4;
  std::array<QRadioButton*, 5> Prog{};  // 1 to 4; entry 0 stays empty
  QLineEdit* bpfad;
  QPushButton* bcm;
  std::array<QRadioButton*, 2> tprog{};
  QLineEdit* tpfad;
  QPushButton* tcm;
  QLabel* Label1;
  QLineEdit* LenF;
  // The spinner of the line length: its upper arrow raises the value, which
  // is spinnerValue().
  QScrollBar* UpDown1;
  QLabel* Label3;
  QCheckBox* pexit;
  QPushButton* Command2;  // "OK"
  QPushButton* Command1;  // "Übernehmen"
  QPushButton* Command3;  // "Abbrechen"

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void nameControls();
  void Form_Load();
  void Prog_Click(int index);
  void tprog_Click(int index);
  void UpDown1_Change();
  void bcm_Click();
  void tcm_Click();
  // "Übernehmen" and "OK": true when the options were saved.
  bool validateAndSave();
  void report(const QString& text);

  core::AppState& state_;
  bool centred_ = false;
};

// The tool "MenuExtrasOptionsProg": shows the dialog modally.
void ShowProgramOptions(core::AppState& state, QMdiArea* area, QWidget* parent);

}  // namespace output
