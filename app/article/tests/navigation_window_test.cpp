#include <gtest/gtest.h>

#include "article/bibel_st.h"
#include "article/d_go_to.h"
#include "article/d_history.h"
#include "article/navigation_commands.h"
#include "article/tests/article_fixture.h"
#include "core/recording_text_library_calls.h"
#include "core/command_targets.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using article::TextWindow;

// Runs `act` on the modal dialog of type D once it is open.
template <typename D>
void whenOpen(std::function<void(D&)> act, bool* reached) {
  QTimer::singleShot(0, [act = std::move(act), reached] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!dialog) return;
    *reached = true;
    act(*dialog);
  });
}

class NavigationWindowTest : public ::testing::Test {
 protected:
  NavigationWindowTest() { article::installArticleHooks(f.state, &f.area); }

  // The text from the caret to the end of its line.
  static QString lineAtCaret(platform::RichTextBox& box) {
    const QString text = box.text();
    const int at = box.selStart();
    const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at);
    return text.mid(at, end < 0 ? -1 : end - at);
  }

  ArticleFixture f;
};

TEST_F(NavigationWindowTest, TheHistoryListsTheShownArticlesAndReopensOne) {
  TextWindow* first = f.open(1);
  TextWindow* third = f.open(3);
  ASSERT_TRUE(first && third);
  EXPECT_EQ(f.state.History.FillList(), (QStringList{third->caption(), first->caption()}));

  bool reached = false;
  whenOpen<article::DHistory>(
      [](article::DHistory& dialog) {
        ASSERT_EQ(dialog.HList->count(), 2);
        dialog.HList->setCurrentRow(1);
        emit dialog.HList->itemDoubleClicked(dialog.HList->item(1));
      },
      &reached);
  article::ShowHistoryDialog(f.state, &f.area);
  ASSERT_TRUE(reached);
  // A new window, though the article is open in another one.
  EXPECT_EQ(f.area.subWindowList().size(), 3);
  TextWindow* reopened = article::activeTextWindow(&f.area);
  ASSERT_TRUE(reopened);
  EXPECT_NE(reopened, first);
  EXPECT_EQ(reopened->articleNumber, 1);
  EXPECT_EQ(reopened->moduleRow, 0);
  EXPECT_EQ(f.state.History.FillList(), (QStringList{first->caption(), third->caption()}));
}

TEST_F(NavigationWindowTest, GoToJumpsToTheElementOfTheActiveArticle) {
  TextWindow* w = f.open(3);
  ASSERT_TRUE(w);
  w->textfeld().setSelStart(7);
  for (const char* entry : {"2", "1"}) {
    bool reached = false;
    whenOpen<article::DGoTo>(
        [entry](article::DGoTo& dialog) {
          dialog.Text1->setText(QString::fromLatin1(entry));
          dialog.Command1->click();
        },
        &reached);
    article::ShowGoToDialog(f.state, &f.area);
    ASSERT_TRUE(reached);
  }
  EXPECT_TRUE(lineAtCaret(w->textfeld()).startsWith(QStringLiteral("<1> Einzug")));
  const int one = w->textfeld().selStart();
  // The jump to "<2>" kept the caret of before, the jump to "<1>" the line of "<2>".
  const QString text = w->textfeld().text();
  EXPECT_EQ(text.mid(static_cast<int>(w->State.lastSelPosition), 4), QStringLiteral("<2> "));
  EXPECT_GT(one, 7);
  EXPECT_TRUE(f.dialogs.asked().empty());

  bool reached = false;
  whenOpen<article::DGoTo>(
      [](article::DGoTo& dialog) {
        dialog.Text1->setText(QStringLiteral("9"));
        dialog.Command1->click();
      },
      &reached);
  article::ShowGoToDialog(f.state, &f.area);
  ASSERT_TRUE(reached);
  EXPECT_EQ(f.dialogs.messages(),
            QStringList{QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und "
                                       "Verkündigung|Das gesuchte Element wurde nicht gefunden.")});
  EXPECT_EQ(w->textfeld().selStart(), one);
}

TEST_F(NavigationWindowTest, ABibleLinkGoesToTheBibleProgram) {
  TextWindow* w = f.open(3);
  ASSERT_TRUE(w);
  platform::RichTextBox& box = w->textfeld();
  const auto clickBibleLink = [&] {
    const qsizetype at = box.text().indexOf(QStringLiteral("Mt 24,37-44"));
    ASSERT_GE(at, 0);
    box.setSelStart(static_cast<int>(at) + 1);
    w->textMouseMoved(box.cursorRect(box.textCursor()).center());
    w->textClicked();
  };
  f.state.ProgramOptions.itype = QStringLiteral("3");
  clickBibleLink();
  ASSERT_EQ(f.dialogs.asked().size(), 1u);
  EXPECT_EQ(f.dialogs.asked()[0].title, QStringLiteral("Information"));
  EXPECT_TRUE(f.dialogs.asked()[0].text.startsWith(
      QStringLiteral("Die Option \"direktes Aufschlagen der Bibelstellen\" ist nicht aktiviert.")));

  f.state.ProgramOptions.itype = QStringLiteral("1");
  f.state.ProgramOptions.int_bible = QStringLiteral("/opt/bibel/vostiwin");
  clickBibleLink();
  ASSERT_FALSE(f.launcher.calls().empty());
  EXPECT_EQ(f.launcher.calls().back().target, QStringLiteral("/opt/bibel/vostiwin"));
  EXPECT_EQ(f.launcher.calls().back().arguments, QStringList{QStringLiteral("/bs:Mt24,37-44")});
  EXPECT_EQ(f.dialogs.asked().size(), 1u);
}

// The main window joins the navigation aids: their start-up step, and the
// dialogs its tools open.
TEST(NavigationInTheMainWindow, TheToolsOpenTheDialogs) {
  ensureQtApplication();
  testkit::TempDir dir;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  platform::FixedPrinterProbe printer{true};
  shell::MainWindow window(core::Environment{QString::fromStdString(dir.file("prog")),
                                             QString::fromStdString(dir.file("data"))},
                           core::Services{&dialogs, &launcher, &library, &printer, nullptr});
  EXPECT_TRUE(window.startup().isProvided(QStringLiteral("BibAccessModule.LoadBibInfo")));
  const QStringList unfilled = window.commandTargets().unfilled();
  for (const char* own : {"ShowHistory", "ShowGoTo", "ShowBibelSt", "ShowBibVostikon"})
    EXPECT_FALSE(unfilled.contains(QString::fromLatin1(own))) << own;

  window.state().ProgramOptions.interface1 = QStringLiteral("active");
  window.state().ProgramOptions.itype = QStringLiteral("4");
  platform::ToolRegistry& tools = window.toolbar().tools();
  for (const char* tool : {"History", "MenuExtrasBible"}) {
    tools.setEnabled(QString::fromLatin1(tool), true);
    bool reached = false;
    QString title;
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        reached = true;
        title = modal->windowTitle();
        modal->close();
      }
    });
    ASSERT_TRUE(tools.trigger(QString::fromLatin1(tool))) << tool;
    EXPECT_TRUE(reached) << tool;
    EXPECT_EQ(title, QString::fromLatin1(tool) == QStringLiteral("History")
                         ? QStringLiteral("History ...")
                         : QStringLiteral("Bibelstelle aufschlagen"));
  }
}

}  // namespace
