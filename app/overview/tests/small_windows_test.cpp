#include <gtest/gtest.h>

#include "overview/frm_about.h"
#include "overview/short_cuts.h"
#include "info_fixture.h"

#include "core/product_title.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"
#include "testkit/program_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>

namespace {

using overview::ShortCuts;

TEST(ShortCutsParse, GroupsOfThreeLines) {
  using Rows = std::vector<ShortCuts::Row>;
  struct Case {
    const char* name;
    QStringList lines;
    Rows rows;
  } cases[] = {
      {"a third line with text",
       {"EG", "Evangelisches Gesangbuch", "(Stammausgabe)", "GL", "Gotteslob", ""},
       {{"EG", "Evangelisches Gesangbuch"}, {"", "(Stammausgabe)"}, {"GL", "Gotteslob"}}},
      {"the last group has only its first line",
       {"EG", "Gesangbuch", "", "L"},
       {{"EG", "Gesangbuch"}, {"L", ""}}},
      {"an empty file", {}, {}},
      {"a group without abbreviation keeps the row before it",
       {"EG", "Gesangbuch", "", "", "Lose Zeile", ""},
       {{"EG", "Gesangbuch"}, {"", "Lose Zeile"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortCuts::parse(c.lines), c.rows) << c.name;
}

struct QtApp {
  QtApp() { ensureQtApplication(); }
};

class SmallWindowsTest : public ::testing::Test, protected QtApp, protected InfoFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root());
    state.ContentPath = q(root() + "/");
  }
};

TEST_F(SmallWindowsTest, AbbreviationsWindowShowsTheFileAndClosesOnEscape) {
  testkit::writeFile(file("zhsh.cbs"), "Hl.\r\nHeilige(r)\r\n\r\nV\r\nVorbeter\r\nA: alle\r\n");
  QPointer<ShortCuts> w = overview::ShowShortCuts(state, nullptr);
  EXPECT_EQ(w->windowTitle(), "Verwendete Abkürzungen");
  EXPECT_EQ(w->List->headerItem()->text(1), "Erklärung");
  ASSERT_EQ(w->List->topLevelItemCount(), 3);
  EXPECT_EQ(w->List->topLevelItem(1)->text(1), "Vorbeter");
  EXPECT_EQ(w->List->topLevelItem(2)->text(0), "");
  EXPECT_EQ(w->List->topLevelItem(2)->text(1), "A: alle");
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &esc);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);

  std::filesystem::remove(file("zhsh.cbs"));
  ShortCuts missing(state);
  EXPECT_EQ(missing.List->topLevelItemCount(), 0);
}

// Every row of the standard list shows its abbreviation and its whole
// explanation side by side, the longest one included.
TEST_F(SmallWindowsTest, AbbreviationsShowTheirWholeExplanations) {
  testkit::writeFile(file("zhsh.cbs"), testkit::abbreviationFile(testkit::standardAbbreviations()));
  QPointer<ShortCuts> w = overview::ShowShortCuts(state, nullptr);
  QApplication::processEvents();
  ASSERT_GT(w->List->topLevelItemCount(), 8);
  const auto cut = windowchecks::cutTexts(w, windowchecks::Rows::Check);
  EXPECT_TRUE(cut.empty()) << windowchecks::describe(cut);
  w->close();
}

TEST_F(SmallWindowsTest, AboutBoxTextsAndLinks) {
  overview::frmAbout box(state);
  EXPECT_EQ(box.windowTitle(), "Über " + core::productTitle());
  ASSERT_EQ(box.SSTab1->count(), 3);
  EXPECT_EQ(box.SSTab1->tabText(0), " Software/Support ");
  EXPECT_EQ(box.SSTab1->tabText(1), " Verlag/Vertrieb ");
  EXPECT_EQ(box.SSTab1->tabText(2), " Produktion ");
  EXPECT_EQ(box.version->text(), "Version 5.0");
  EXPECT_EQ(box.cmdOK->text(), "OK");
  for (int index : overview::frmAbout::kLinkIndexes) {
    ASSERT_TRUE(box.Label2.count(index)) << index;
    box.Label2_Click(index);
  }
  box.Label2_Click(2);  // no link
  ASSERT_EQ(launcher.calls().size(), 6u);
  EXPECT_EQ(launcher.calls()[2].target, overview::frmAbout::linkTarget(13));
  EXPECT_TRUE(overview::frmAbout::linkTarget(13).contains("tisander"));
  EXPECT_TRUE(overview::frmAbout::linkTarget(18).contains("morovelle"));
  EXPECT_TRUE(overview::frmAbout::linkTarget(21).contains("kalvoriten"));
}

}  // namespace
