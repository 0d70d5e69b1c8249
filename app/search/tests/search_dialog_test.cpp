#include "search/search_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "demo_fixture.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"
#include "search_fixture.h"

namespace {

using search::SearchDialog;

// Typing as the keyboard delivers it: one key press and release per
// character, to the widget that has the focus, with the key code the
// keyboard gives (the capital letter's code for a letter).
void type(const QString& text) {
  for (QChar ch : text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    const int code = ch.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(target, &release);
  }
}

void key(QWidget* w, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, code, modifiers);
  QApplication::sendEvent(w, &press);
}

struct Opened {
  std::vector<std::pair<int, int>> articles;  // article, row
  QStringList thisSearch, thisResultList;
  int filled = 0, selected = 0;
};

class SearchDialogTest : public ::testing::Test {
 protected:
  SearchDialogTest() {
    ensureQtApplication();
    fx.state.services.dialogs = &dialogs;
    reopen();
  }

  void reopen() {
    search::HitOpener opener;
    opener.OpenArticle = [this](int article, int row) {
      opened.articles.emplace_back(article, row);
    };
    opener.HandOver = [this](const QString& term, const QString& ids) {
      opened.thisSearch << term;
      opened.thisResultList << ids;
      return true;
    };
    opener.FillNewMatchList = [this] { ++opened.filled; };
    opener.SelectHitInActiveWindow = [this] {
      ++opened.selected;
      EXPECT_EQ(fx.state.Search.HitDirection, 1);
    };
    dialog = std::make_unique<SearchDialog>(fx.state, fx.library, opener);
    dialog->show();
  }

  QLineEdit* edit() { return dialog->SearchText->lineEdit(); }

  void search(const QString& term, int option = 0) {
    dialog->SearchText->setEditText(term);
    dialog->STypeValue[option]->setChecked(true);
    dialog->SearchStart->click();
  }

  QTreeWidgetItem* hitNode(const QString& key) {
    QTreeWidgetItemIterator it(dialog->SList2);
    for (; *it; ++it)
      if (SearchDialog::nodeKey(*it) == key) return *it;
    return nullptr;
  }

  void doubleClick(QTreeWidgetItem* item) {
    dialog->SList2->setCurrentItem(item);
    emit dialog->SList2->itemDoubleClicked(item, 0);
  }

  QTreeWidgetItem* moduleNode(const QString& key) {
    QTreeWidgetItemIterator it(dialog->SModList);
    for (; *it; ++it)
      if (SearchDialog::nodeKey(*it) == key) return *it;
    return nullptr;
  }

  SearchFixture fx;
  platform::ScriptedDialogs dialogs;
  Opened opened;
  std::unique_ptr<SearchDialog> dialog;
};

TEST_F(SearchDialogTest, ShowsItsControlsWithAllModulesChecked) {
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Suchen ..."));
  EXPECT_EQ(dialog->SearchText->toolTip(), QStringLiteral("Eingabefeld mit History-Liste "));
  EXPECT_EQ(dialog->SearchStart->text(), QStringLiteral("Start ..."));
  EXPECT_EQ(dialog->SearchStart->geometry(), QRect(400, 24, 57, 25));
  EXPECT_EQ(dialog->Command1->text(), QStringLiteral("Schließen"));
  EXPECT_TRUE(dialog->STypeValue[0]->isChecked());
  EXPECT_FALSE(dialog->STypeValue[0]->isEnabled());
  // Three groups with one module each.
  EXPECT_EQ(dialog->SModList->topLevelItemCount(), 3);
  QTreeWidgetItemIterator it(dialog->SModList);
  for (; *it; ++it) EXPECT_EQ((*it)->checkState(0), Qt::Checked);
  EXPECT_TRUE(dialog->ShowNewMatches->isChecked());
  dialog->ShowNewMatches->setChecked(false);
  EXPECT_FALSE(fx.state.ShowHitListOption);
}

// Each caption and choice shows its whole text in the dialog's font, and the
// three choices stand after the caption inside the dialog.
TEST_F(SearchDialogTest, EveryCaptionShowsItsWholeText) {
  const auto cut = windowchecks::cutTexts(dialog.get());
  EXPECT_TRUE(cut.empty()) << windowchecks::describe(cut);
  EXPECT_EQ(dialog->STypeCaption->text(), QStringLiteral("Suchbegriffe verknüpfen mit:"));
  int left = dialog->STypeCaption->geometry().right();
  for (QRadioButton* choice : dialog->STypeValue) {
    EXPECT_GT(choice->x(), left) << choice->text().toStdString();
    left = choice->geometry().right();
  }
  EXPECT_LE(left, dialog->width());
}

TEST_F(SearchDialogTest, KeyFilterDropsDigitsAndWildcardsButPastePasses) {
  // Into the box as the user gets there: the dialog is active and the box
  // takes the focus; the keys then go wherever the focus is.
  QApplication::setActiveWindow(dialog.get());
  dialog->SearchText->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(dialog->SearchText->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == dialog->SearchText);
  type(QStringLiteral("go1t*?t-!"));
  EXPECT_EQ(dialog->SearchText->currentText(), QStringLiteral("gott"));
  type(QStringLiteral("\xC4"));
  EXPECT_EQ(dialog->SearchText->currentText(), QStringLiteral("gott\xC4"));
  EXPECT_FALSE(dialog->STypeCaption->isEnabled());
  type(QStringLiteral(" segen"));
  EXPECT_TRUE(dialog->STypeCaption->isEnabled());
  EXPECT_TRUE(dialog->STypeValue[2]->isEnabled());
  EXPECT_TRUE(dialog->STypeValue[0]->isChecked());
  // A character without a code page 1252 code is dropped as well.
  type(QStringLiteral("\u03A9"));
  EXPECT_EQ(dialog->SearchText->currentText(), QStringLiteral("gott\xC4 segen"));
  for (const char* c : {"!", "@", "[", "_", "{", "€", "£", "¿"})
    EXPECT_FALSE(SearchDialog::KeyPassesFilter(QString::fromUtf8(c)[0])) << c;
  for (const char* c : {"a", "Z", " ", "ß", "À", "ÿ", "\x08", "Š"})
    EXPECT_TRUE(SearchDialog::KeyPassesFilter(QString::fromUtf8(c)[0])) << c;

  edit()->clear();
  QApplication::clipboard()->setText(QStringLiteral("gott*"));
  key(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dialog->SearchText->currentText(), QStringLiteral("gott*"));
  dialog->SearchStart->click();
  EXPECT_EQ(dialog->SList2->topLevelItemCount(), 5);
}

TEST_F(SearchDialogTest, HistoryListsNewestFirstAndMessagesComeFromTheRun) {
  search(QStringLiteral("gott"));
  search(QStringLiteral("gott"));
  search(QStringLiteral("  liebe "));
  ASSERT_EQ(dialog->SearchText->count(), 2);
  EXPECT_EQ(dialog->SearchText->itemText(0), QStringLiteral("  liebe "));
  EXPECT_EQ(dialog->SearchText->itemText(1), QStringLiteral("gott"));
  EXPECT_EQ(dialog->SearchText->currentText(), QStringLiteral("liebe"));
  EXPECT_EQ(edit()->selectedText(), QStringLiteral("liebe"));
  EXPECT_EQ(dialog->swort, QStringLiteral("liebe"));

  for (int i = 0; i < 25; ++i) search(QStringLiteral("wort") + QChar(u'a' + i));
  EXPECT_EQ(dialog->SearchText->count(), 21);
  EXPECT_EQ(dialog->SearchText->itemText(0), QStringLiteral("worty"));

  search(QStringLiteral("g"));
  EXPECT_EQ(dialogs.messages().last(),
            QStringLiteral("Hinweis|Der Suchbegriff muss aus mind. 2 Zeichen bestehen."));
  EXPECT_EQ(dialog->swort, QStringLiteral("worty"));
  dialog->ClearList_Click();
  search(QStringLiteral("gott"));
  EXPECT_EQ(dialogs.messages().last(),
            QStringLiteral("Hinweis|Es wurde kein Buch ausgewählt, in dem gesucht werden soll."));
}

TEST_F(SearchDialogTest, GroupCheckBoxesPassTheirStateToTheirModulesOnly) {
  const QString kgl = QStringLiteral("item") + QString::number(fx.row("b2"));
  QTreeWidgetItem* module = moduleNode(kgl);
  ASSERT_NE(module, nullptr);
  QTreeWidgetItem* group = module->parent();
  group->setCheckState(0, Qt::Unchecked);  // as the user's click does
  EXPECT_EQ(module->checkState(0), Qt::Unchecked);
  module->setCheckState(0, Qt::Checked);
  EXPECT_EQ(group->checkState(0), Qt::Unchecked);
  dialog->ClearList_Click();
  module->setCheckState(0, Qt::Checked);
  search(QStringLiteral("gott"));
  // Only the KGL issue was searched.
  EXPECT_EQ(dialog->SList2->topLevelItemCount(), 1);
  dialog->SelectList_Click();
  QTreeWidgetItemIterator it(dialog->SModList);
  for (; *it; ++it) EXPECT_EQ((*it)->checkState(0), Qt::Checked);
}

TEST_F(SearchDialogTest, DoubleClickOnASubtitleOpensItsHitAfterTheDialogClosed) {
  search(QStringLiteral("Gott"));
  QTreeWidgetItem* subtitle = hitNode(QStringLiteral("k1a"));
  ASSERT_NE(subtitle, nullptr);
  EXPECT_EQ(subtitle->text(0), QStringLiteral("Predigt zum Sonntag"));
  doubleClick(subtitle);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_EQ(opened.articles.size(), 1u);
  EXPECT_EQ(opened.articles[0], std::make_pair(1, fx.row("b2")));
  EXPECT_EQ(fx.state.Search.OpenedFromSearch, -1);
  EXPECT_EQ(opened.thisSearch, QStringList{"Gott"});
  EXPECT_EQ(opened.thisResultList.first(),
            QString::number(1010001 + (fx.row("b2") - 1) * 10000) + u'\r' +
                QString::number(1000001 + fx.row("b1") * 10000) + u'\r');
  EXPECT_EQ(opened.filled, 1);
  EXPECT_EQ(opened.selected, 1);

  reopen();
  search(QStringLiteral("Gott"));
  doubleClick(hitNode(QStringLiteral("k2b")));  // an author node opens its hit too
  EXPECT_EQ(opened.articles.back(), std::make_pair(1, fx.row("b1")));
}

TEST_F(SearchDialogTest, NoHitNodeOpensNothing) {
  search(QStringLiteral("Halleluja"));
  ASSERT_EQ(dialog->SList2->topLevelItemCount(), 1);
  doubleClick(dialog->SList2->topLevelItem(0));
  EXPECT_TRUE(opened.articles.empty());
  EXPECT_TRUE(dialog->isVisible());
  key(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
}

// What the user types into the term box is what gets searched, by "Start ..."
// and by Return alike: the history is offered by the drop-down list and
// never completes the typed text.
TEST(SearchDialogTyping, SearchesTheTermAsTypedNeverACompletionFromTheHistory) {
  struct Case {
    const char* history;
    const char* typed;
    bool byReturn;
    int hits;             // top-level nodes of the hit tree; 0: not searched
    const char* message;  // the message of the run, if any
  };
  const Case cases[] = {
      {"gott licht", "gott", false, 7, nullptr},
      {"gott licht", "gott", true, 7, nullptr},
      {"gott[!e]*", "g", false, 0, "Hinweis|Der Suchbegriff muss aus mind. 2 Zeichen bestehen."},
      {"gott[!e]*", "g", true, 0, "Hinweis|Der Suchbegriff muss aus mind. 2 Zeichen bestehen."},
  };
  DemoFixture demo;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.history) + " / " + c.typed + (c.byReturn ? " / Return" : ""));
    const QString typed = QString::fromUtf8(c.typed);
    demo.state.Search = core::SearchState();
    demo.state.Search.AddSearchHistory(QString::fromUtf8(c.history));
    platform::ScriptedDialogs dialogs;
    demo.state.services.dialogs = &dialogs;
    SearchDialog dialog(demo.state, demo.library, search::HitOpener());
    dialog.show();
    ASSERT_EQ(dialog.SearchText->count(), 1);
    QApplication::setActiveWindow(&dialog);
    dialog.SearchText->setFocus(Qt::MouseFocusReason);
    type(typed);
    EXPECT_EQ(dialog.SearchText->currentText().toStdString(), c.typed);
    EXPECT_TRUE(dialog.SearchText->lineEdit()->selectedText().isEmpty());
    if (c.byReturn)
      key(QApplication::focusWidget(), Qt::Key_Return);
    else
      dialog.SearchStart->click();

    // The run took the typed text: it is the newest entry of the history.
    ASSERT_EQ(dialog.SearchText->count(), 2);
    EXPECT_EQ(dialog.SearchText->itemText(0).toStdString(), c.typed);
    if (c.hits > 0) {
      EXPECT_EQ(dialog.swort.toStdString(), c.typed);
      EXPECT_EQ(dialog.SList2->topLevelItemCount(), c.hits);
      EXPECT_TRUE(dialogs.messages().isEmpty());
    } else {
      EXPECT_EQ(dialog.SList2->topLevelItemCount(), 0);
      EXPECT_EQ(dialogs.messages(), QStringList{QString::fromUtf8(c.message)});
    }
    demo.state.services.dialogs = nullptr;
  }
}

TEST(SearchDialog, ThirteenHundredHitsHandOverTwelveHundredIds) {
  ensureQtApplication();
  SearchFixture fx;
  std::vector<std::string> titles;
  std::vector<int> articles;
  for (int a = 1; a <= 100; ++a) {
    titles.push_back("Artikel " + std::to_string(a));
    articles.push_back(a);
  }
  for (int m = 0; m < 13; ++m)
    writeWordIndexModule(fx.dir.file("b" + std::to_string(40 + m)),
                         "|OKGL " + std::to_string(m + 1) + "/2001", titles, {{"gott", articles}});
  fx.scan();
  platform::ScriptedDialogs dialogs;
  fx.state.services.dialogs = &dialogs;
  QStringList handed;
  search::HitOpener opener;
  opener.HandOver = [&](const QString&, const QString& ids) {
    handed << ids;
    return true;
  };
  SearchDialog dialog(fx.state, fx.library, opener);
  dialog.SearchText->setEditText(QStringLiteral("gott"));
  dialog.SearchStart_Click();
  EXPECT_EQ(dialog.SList2->topLevelItemCount(), 1302);
  dialog.SList2->setCurrentItem(dialog.SList2->topLevelItem(1301));
  dialog.SList2_DblClick();
  ASSERT_EQ(handed.size(), 1);
  EXPECT_EQ(handed[0].count(u'\r'), 1200);
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

}  // namespace
