#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace core {
struct AppState;
}

namespace overview {

// The window "Verwendete Abkürzungen": the abbreviations of the content and
// their meaning, from "zhsh.cbs" of the content root. A window of its own
// beside the main window, not blocking it.
class ShortCuts : public QWidget {
  Q_OBJECT

 public:
  // An abbreviation ("Abk.") and its explanation ("Erklärung").
  using Row = std::pair<QString, QString>;

  explicit ShortCuts(core::AppState& state, QWidget* parent = nullptr);

  // The rows of the file's lines, read in groups of three: abbreviation,
  // explanation, and a further explanation line shown in a row of its own.
  // A group without abbreviation starts no row; its explanation then stands
  // in a row of its own, so no earlier row loses its explanation.
  static std::vector<Row> parse(const QStringList& lines);

  QTreeWidget* List = nullptr;
  QPushButton* Command2 = nullptr;

  // Fills the list from "zhsh.cbs"; a missing file leaves it empty.
  void Form_Load();
  void Command2_Click() { close(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fitWidthToRows();

  core::AppState& state_;
};

// "MenuOverviewShortCuts": opens the abbreviations window over the main
// window `parent`, or brings the open one forward; it closes itself away.
ShortCuts* ShowShortCuts(core::AppState& state, QWidget* parent);

}  // namespace overview
