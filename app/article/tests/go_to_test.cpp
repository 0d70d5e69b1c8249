#include <gtest/gtest.h>

#include "article/d_go_to.h"
#include "core/tests/core_fixture.h"
#include "platform/rich_text_box.h"
#include "platform/tests/qt_app.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

using article::ElementNumberFromEntry;
using article::FindElementPosition;

const QString kText = QStringLiteral(
    "<3> Titel mit Marke\r\n"
    "Einleitung\r\n"
    "<12> Evangelium\r\n"
    "Siehe <4> im Satz\r\n"
    "<012> Fürbitten\r\n"
    "<120> Segen");

TEST(GoToSearch, FindsTheLineThatBeginsWithTheMark) {
  struct Case {
    const char* entry;
    std::optional<int> position;  // caret position of the element's line
  };
  const Case cases[] = {
      {"12", 33},     // "<12>" after CR LF
      {"  12 ", 33},  // blanks around the number
      {"012", 69},    // "<012>" only, not element 12
      {"120", 86},
      {"3", std::nullopt},  // the mark on the first line has no line break before it
      {"4", std::nullopt},  // a mark inside a line
      {"7", std::nullopt},
  };
  ASSERT_EQ(kText.mid(33, 4), QStringLiteral("<12>"));
  ASSERT_EQ(kText.mid(69, 5), QStringLiteral("<012>"));
  ASSERT_EQ(kText.mid(86, 5), QStringLiteral("<120>"));
  for (const auto& c : cases) {
    const auto number = ElementNumberFromEntry(QString::fromLatin1(c.entry));
    ASSERT_TRUE(number) << c.entry;
    EXPECT_EQ(FindElementPosition(kText, *number), c.position) << c.entry;
  }
}

TEST(GoToSearch, OnlyDigitsReadAsAnElementNumber) {
  EXPECT_EQ(ElementNumberFromEntry(QStringLiteral(" 012 ")), QStringLiteral("012"));
  for (const char* wrong : {"", "   ", "1a", "a", "1 2", "1.5", "-3", "+3", "\xD9\xA3"})
    EXPECT_EQ(ElementNumberFromEntry(QString::fromUtf8(wrong)), std::nullopt) << wrong;
}

// The application object comes before the widgets of the fixture.
struct WithQtApplication {
  WithQtApplication() { ensureQtApplication(); }
};

class DGoToTest : public ::testing::Test, public WithQtApplication, public CoreFixture {
 protected:
  DGoToTest() {
    textfeld.setTextRtf(QStringLiteral(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 <3> Titel mit Marke\\par Einleitung\\par "
        "<12> Evangelium\\par Siehe <4> im Satz\\par <012> F\\'fcrbitten\\par <120> Segen\\par }"));
    textfeld.setSelStart(5);
  }

  article::ActiveArticleFinder finder() {
    return [this]() -> std::optional<article::GoToTarget> {
      if (!articleActive) return std::nullopt;
      return article::GoToTarget{&textfeld, &lastSelPosition};
    };
  }

  void type(QWidget* field, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
  }

  platform::RichTextBox textfeld;
  float lastSelPosition = 0;
  bool articleActive = true;
};

TEST_F(DGoToTest, JumpsToTheElementAndKeepsTheOldPosition) {
  article::DGoTo dialog(state, finder());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Gehe zu ..."));
  EXPECT_EQ(dialog.Command1->text(), QStringLiteral("Gehe zu"));
  EXPECT_EQ(dialog.Command2->text(), QStringLiteral("Abbrechen"));
  dialog.Text1->setText(QStringLiteral(" 12 "));
  dialog.Command1->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(lastSelPosition, 5);
  EXPECT_EQ(textfeld.selStart(), 33);  // the start of the line "<12> Evangelium"
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(DGoToTest, WrongCharactersKeepTheDialogOpenAndAMissingElementIsReported) {
  article::DGoTo dialog(state, finder());
  dialog.show();
  dialog.Text1->setText(QStringLiteral("1x"));
  dialog.Command1->click();
  EXPECT_TRUE(dialog.isVisible());
  dialog.Text1->setText(QStringLiteral("3"));  // only on the first line
  dialog.Command1->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(textfeld.selStart(), 5);
  EXPECT_EQ(lastSelPosition, 0);
  ASSERT_EQ(dialogs.asked().size(), 2u);
  EXPECT_EQ(dialogs.asked()[0].icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(dialogs.asked()[1].icon, platform::MessageIcon::Information);
  const QString title =
      QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung");
  EXPECT_EQ(dialogs.messages(),
            (QStringList{title + QStringLiteral("|Es sind falsche Zeichen in der Eingabe "
                                                "enthalten. Bitte korrigieren SIe Ihre Eingabe."),
                         title + QStringLiteral("|Das gesuchte Element wurde nicht gefunden.")}));
}

TEST_F(DGoToTest, WithoutAnArticleWindowTheDialogClosesWithoutEffect) {
  articleActive = false;
  article::DGoTo dialog(state, finder());
  dialog.show();
  dialog.Text1->setText(QStringLiteral("12"));
  dialog.Command1->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(textfeld.selStart(), 5);
  EXPECT_TRUE(dialogs.asked().empty());

  article::DGoTo cancelled(state, finder());
  cancelled.show();
  cancelled.Command2->click();
  EXPECT_FALSE(cancelled.isVisible());
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST_F(DGoToTest, TheFieldTakesDigitsAndEditingKeysOnly) {
  article::DGoTo dialog(state, finder());
  dialog.show();
  type(dialog.Text1, Qt::Key_1, QStringLiteral("1"));
  type(dialog.Text1, Qt::Key_A, QStringLiteral("a"));
  type(dialog.Text1, Qt::Key_Space, QStringLiteral(" "));
  type(dialog.Text1, Qt::Key_Minus, QStringLiteral("-"));
  QKeyEvent keypadTwo(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"));
  QApplication::sendEvent(dialog.Text1, &keypadTwo);
  type(dialog.Text1, Qt::Key_3, QStringLiteral("3"));
  EXPECT_EQ(dialog.Text1->text(), QStringLiteral("123"));
  type(dialog.Text1, Qt::Key_Backspace, QString());
  EXPECT_EQ(dialog.Text1->text(), QStringLiteral("12"));
  type(dialog.Text1, Qt::Key_Left, QString());
  type(dialog.Text1, Qt::Key_Left, QString());
  type(dialog.Text1, Qt::Key_Delete, QString());
  EXPECT_EQ(dialog.Text1->text(), QStringLiteral("2"));
}

}  // namespace
