#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace core {
struct AppState;
}
namespace platform {
class RichTextBox;
}

namespace article {

// The entry of the go-to field as an element number: the text without
// blanks at either end, when that is one or more digits "0".."9"; nothing
// when it holds other characters or nothing at all.
std::optional<QString> ElementNumberFromEntry(const QString& entry);

// Where the element `number` starts in the plain text of an article (CR LF
// paragraph ends): the 0-based position right after the CR LF that precedes
// "<" number ">"; the mark must begin a line that follows a line break, and
// the number is compared exactly as typed ("012" is not "12"). Nothing when
// there is no such line.
std::optional<int> FindElementPosition(const QString& plainText, const QString& number);

// Puts the caret of `textfeld` at `position` so that its line comes to the
// top of the view; the old caret position goes to `lastSelPosition`, where
// "MenuNavGoBack" finds it.
void JumpToElement(platform::RichTextBox& textfeld, float& lastSelPosition, int position);

// What the go-to dialog needs of the active article window.
struct GoToTarget {
  platform::RichTextBox* textfeld = nullptr;
  float* lastSelPosition = nullptr;
};
// The active child window as a go-to target; nothing when it is no article
// window.
using ActiveArticleFinder = std::function<std::optional<GoToTarget>()>;

// "Gehe zu ...": jumps in the active article window to a numbered element.
class DGoTo : public QDialog {
  Q_OBJECT

 public:
  DGoTo(core::AppState& state, ActiveArticleFinder activeArticle, QWidget* parent = nullptr);

  void Command1_Click();
  void Command2_Click();

  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  core::AppState& state_;
  ActiveArticleFinder activeArticle_;
};

}  // namespace article
