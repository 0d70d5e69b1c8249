#include <gtest/gtest.h>

#include "article/d_history.h"
#include "core/mhistory.h"
#include "platform/tests/qt_app.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

using core::MHistory;

// "b<row>*<article>" with the caption "Artikel <article>".
QString ref(int row, int articleNo) { return QStringLiteral("b%1*%2").arg(row).arg(articleNo); }
QString caption(int articleNo) { return QStringLiteral("Artikel %1").arg(articleNo); }

// One operation on the history: show an article (ref), or remove the entry
// at a list position (remove = true, position in `at`).
struct Step {
  QString shown;
  bool remove = false;
  int at = -1;
};

struct HistoryCase {
  const char* name;
  std::vector<Step> steps;
  QStringList listed;  // newest first
};

TEST(MHistory, OperationsGiveTheListNewestFirst) {
  const auto show = [](const char* name) { return Step{QString::fromLatin1(name)}; };
  const auto removeAt = [](int position) { return Step{{}, true, position}; };
  const std::vector<HistoryCase> cases = {
      {"A, B, A lists A before B", {show("A"), show("B"), show("A")}, {"A", "B"}},
      {"A, B, C", {show("A"), show("B"), show("C")}, {"C", "B", "A"}},
      {"removing the only entry", {show("A"), removeAt(0)}, {}},
      {"removing with nothing selected", {show("A"), show("B"), removeAt(-1)}, {"B", "A"}},
      {"removing the newest (position 0)", {show("A"), show("B"), removeAt(0)}, {"A"}},
      {"removing the oldest (last position)", {show("A"), show("B"), removeAt(1)}, {"B"}},
      {"a position beyond the list", {show("A"), removeAt(5)}, {"A"}},
      {"removing from an empty history", {removeAt(0)}, {}},
  };
  for (const auto& c : cases) {
    core::MHistory history;
    for (const Step& step : c.steps) {
      if (step.remove)
        history.RemoveSelected(step.at);
      else
        history.AddEntry(step.shown, QStringLiteral("ref ") + step.shown);
    }
    EXPECT_EQ(history.FillList(), c.listed) << c.name;
    EXPECT_EQ(history.count(), c.listed.size()) << c.name;
  }
}

TEST(MHistory, ShowingAgainMovesToTheNewestSlotWithTheNewCaption) {
  core::MHistory history;
  history.AddEntry(QStringLiteral("Alt"), ref(1, 5));
  history.AddEntry(caption(6), ref(1, 6));
  history.AddEntry(QStringLiteral("Neu"), ref(1, 5));
  ASSERT_EQ(history.count(), 2);
  EXPECT_EQ(history.entries()[1], (core::MHistory::Entry{QStringLiteral("Neu"), ref(1, 5)}));
  EXPECT_EQ(history.RefAtPosition(0), ref(1, 5));
  EXPECT_EQ(history.RefAtPosition(1), ref(1, 6));
  EXPECT_EQ(history.RefAtPosition(2), std::nullopt);
  EXPECT_EQ(history.RefAtPosition(-1), std::nullopt);
}

TEST(MHistory, The302ndArticleGivesUpTheOldest) {
  core::MHistory history;
  for (int i = 1; i <= 301; ++i) history.AddEntry(caption(i), ref(0, i));
  ASSERT_EQ(history.count(), 301);
  history.AddEntry(caption(302), ref(0, 302));
  EXPECT_EQ(history.count(), 301);
  EXPECT_EQ(history.entries().front().ref, ref(0, 2));
  EXPECT_EQ(history.entries().back().ref, ref(0, 302));
  // A full history that shows an article it holds moves it, giving up none.
  history.AddEntry(caption(100), ref(0, 100));
  EXPECT_EQ(history.count(), 301);
  EXPECT_EQ(history.entries().front().ref, ref(0, 2));
  EXPECT_EQ(history.FillList().first(), caption(100));
}

class DHistoryTest : public ::testing::Test {
 protected:
  DHistoryTest() {
    ensureQtApplication();
    history.AddEntry(caption(3), ref(2, 3));
    history.AddEntry(caption(7), ref(0, 7));
    history.AddEntry(caption(12), ref(1, 12));
  }

  QStringList listed(const article::DHistory& dialog) const {
    QStringList items;
    for (int i = 0; i < dialog.HList->count(); ++i) items << dialog.HList->item(i)->text();
    return items;
  }

  core::MHistory history;
  std::vector<std::pair<int, int>> opened;  // article, row
  article::DHistory::ArticleOpener opener = [this](int articleNo, int row) {
    opened.emplace_back(articleNo, row);
  };
};

TEST_F(DHistoryTest, ShowsTheHistoryAndRemovesTheSelectedEntry) {
  article::DHistory dialog(history, opener);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("History ..."));
  EXPECT_EQ(dialog.HList->toolTip(), QStringLiteral("Markierten Artikel durch Doppelklick öffnen"));
  EXPECT_EQ(dialog.HClear->text(), QStringLiteral("Aus History entfernen"));
  EXPECT_EQ(dialog.HClear->toolTip(), QStringLiteral("Markierten Eintrag löschen"));
  EXPECT_EQ(dialog.HClose->text(), QStringLiteral("Schließen"));
  EXPECT_EQ(dialog.HClose->toolTip(), QStringLiteral("Fenster schließen"));
  EXPECT_EQ(listed(dialog), (QStringList{caption(12), caption(7), caption(3)}));

  dialog.HClear->click();  // nothing selected
  EXPECT_EQ(history.count(), 3);

  dialog.HList->setCurrentRow(1);
  dialog.HClear->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(listed(dialog), (QStringList{caption(12), caption(3)}));
  EXPECT_EQ(history.FillList(), listed(dialog));
  EXPECT_TRUE(opened.empty());
}

TEST_F(DHistoryTest, DoubleClickClosesAndReopensTheArticle) {
  article::DHistory dialog(history, opener);
  dialog.show();
  dialog.HList->setCurrentRow(2);
  emit dialog.HList->itemDoubleClicked(dialog.HList->item(2));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{3, 2}}));
}

TEST_F(DHistoryTest, CloseButtonAndEscapeClose) {
  {
    article::DHistory dialog(history, opener);
    dialog.show();
    dialog.HClose->click();
    EXPECT_FALSE(dialog.isVisible());
  }
  {
    article::DHistory dialog(history, opener);
    dialog.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
  }
  {
    // A double click with nothing selected does nothing.
    article::DHistory dialog(history, opener);
    dialog.show();
    dialog.HList_DblClick();
    EXPECT_TRUE(dialog.isVisible());
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(history.count(), 3);
}

}  // namespace
