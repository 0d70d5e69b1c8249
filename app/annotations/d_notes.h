#pragma once

#include <QDialog>
#include <QPointer>

class QListWidget;
class QMdiArea;
class QPushButton;

namespace core {
struct AppState;
}

namespace annotations {

// The notes list "Notizen öffnen ...": the titles of the stored notes; a
// double click opens one, "Gewählte Notiz löschen" deletes the chosen one
// after asking. Leaving with "Schließen" lets every article window show
// anew whether its article still has a note.
class DNotes : public QDialog {
  Q_OBJECT

 public:
  DNotes(core::AppState& state, QMdiArea* area, QWidget* parent = nullptr);

  // Shows the list modally and carries out what the user chose.
  static void showModal(core::AppState& state, QMdiArea* area);

  QListWidget* NList() const { return NList_; }
  QPushButton* NClear() const { return NClear_; }
  QPushButton* NClose() const { return NClose_; }

  // What the list was left with; carried out once it is closed.
  int slotToOpen() const { return slotToOpen_; }
  bool closedWithNClose() const { return closedWithNClose_; }

  // Carries out the choice after the dialog closed: opens the note, or
  // refreshes the note indicators after "Schließen".
  void afterClose();

  void NClear_Click();

 private:
  void NList_DblClick(int row);

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  QListWidget* NList_ = nullptr;
  QPushButton* NClear_ = nullptr;
  QPushButton* NClose_ = nullptr;
  int slotToOpen_ = 0;
  bool closedWithNClose_ = false;
};

}  // namespace annotations
