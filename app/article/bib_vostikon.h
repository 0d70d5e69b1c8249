#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace article {

class BibleBridge;

// "Bibelstelle": book, chapter and verse for the concordance program
// (kind 2). Stays open after a start until the user closes it.
class BibVostikon : public QDialog {
  Q_OBJECT

 public:
  explicit BibVostikon(BibleBridge& bridge, QWidget* parent = nullptr);

  // The 74 entries of the book list: the Old Testament, an empty entry, the
  // New Testament.
  static const QStringList& BookList();

  void Command1_Click();
  void Command2_Click();

  QComboBox* Book = nullptr;
  QLineEdit* kap = nullptr;
  QLineEdit* vers = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  BibleBridge& bridge_;
};

}  // namespace article
