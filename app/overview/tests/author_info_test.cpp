#include <gtest/gtest.h>

#include "overview/author.h"
#include "overview/author_info.h"

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "info_fixture.h"

#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "testkit/module_writer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using namespace overview;

TEST(AuthorInfoLayout, Rules) {
  const auto big = AuthorInfoLayout::compute(12000, 4860);
  EXPECT_EQ(big.tree.width, 11760);
  EXPECT_EQ(big.tree.height, 3360);
  EXPECT_EQ(big.combo.width, 10680);
  EXPECT_EQ(big.close.top, 4410);
  EXPECT_TRUE(big.close.visible);
  EXPECT_EQ(big.close.left, 12000 - 120 - big.close.width);
  EXPECT_EQ(big.check.top, big.tree.top + 3360 + 60);
  EXPECT_EQ(big.collapse.left, big.combo.left + big.combo.width - big.collapse.width);
  EXPECT_EQ(big.expand.left, big.collapse.left - big.expand.width);
  EXPECT_TRUE(big.expand.visible);

  const auto low = AuthorInfoLayout::compute(7710, 1900);
  EXPECT_FALSE(low.close.visible);
  EXPECT_EQ(low.tree.height, 1900 - 1100);

  const auto narrow = AuthorInfoLayout::compute(5000, 4860);
  EXPECT_FALSE(narrow.collapse.visible);  // the buttons would cover the author's name
  EXPECT_FALSE(narrow.expand.visible);
  EXPECT_FALSE(narrow.check.visible);  // the check box would run into the close button
}

struct QtApp {
  QtApp() { ensureQtApplication(); }
};

class AuthorInfoTest : public ::testing::Test, protected QtApp, protected InfoFixture {
 protected:
  void SetUp() override {
    auto cd = testkit::cdVolume(0, 3, 0, "Wege", "Gebet und Stille");
    cd.section("Teil");
    cd.article({.title = "Wege zum Gebet", .headings = {"Vorwort"}, .authors = "Anna Beispiel"});
    cd.article({.title = "Anhang", .authors = "Bernd Muster", .topLevel = true});
    cd.article({.title = "Stille", .authors = "Anna Beispiel/Bernd Muster"});
    auto mro = testkit::periodicalIssue(testkit::Family::Morovelle, 1, 3, 2004);
    mro.article({.title = "Advent", .authors = "Anna Beispiel"});
    mro.readingYears = {{"Advent", "1"}};
    testkit::ProgramFolderSpec spec;
    spec.modules = {cd, mro};
    spec.authorRegister = false;  // the program's own build makes it
    writeProgram(spec);
    ASSERT_TRUE(author::BuildAuthorIndex(state).ok);
    tools.add("MenuWindowNeb");
    tools.add("F1");
    state.services.tools = &tools;
    mdi.resize(900, 700);
    mdi.show();
  }

  int row(const char* folder) { return *state.Modules->moduleTable().FindModuleByFolder(folder); }
  QStringList topTexts(QTreeWidget* tree) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) out << tree->topLevelItem(i)->text(0);
    return out;
  }
  void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->setCurrentItem(item);
    emit tree->itemDoubleClicked(item, 0);
  }

  platform::ToolRegistry tools;
  QMdiArea mdi;
  std::vector<std::pair<int, int>> opened;
};

TEST_F(AuthorInfoTest, ShowsAnAuthorPlainAndGrouped) {
  EXPECT_EQ(author::ShowAuthor(state, &mdi, "", 0), -1);
  EXPECT_EQ(author::ShowAuthor(state, &mdi, "Niemand", 0), -1);
  EXPECT_FALSE(AuthorInfo::find(&mdi));

  ASSERT_EQ(author::ShowAuthor(state, &mdi, "Anna Beispiel", 0), 1);
  AuthorInfo* w = AuthorInfo::find(&mdi);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Register (Autoren/Artikel)");
  EXPECT_TRUE(w->refreshAuthor);
  EXPECT_EQ(w->an->text(), "Anna Beispiel");
  EXPECT_EQ(w->aCombo->currentText(), "Anna Beispiel");
  EXPECT_EQ(w->aCombo->itemText(0), "-- bitte hier wählen --");
  EXPECT_EQ(w->aCombo->count(), 3);
  EXPECT_EQ(topTexts(w->List2), (QStringList{"Advent", "Stille", "Wege zum Gebet"}));
  QTreeWidgetItem* wege = w->List2->topLevelItem(2);
  ASSERT_EQ(wege->childCount(), 4);
  EXPECT_EQ(wege->child(0)->text(0), "Vorwort");
  EXPECT_EQ(wege->child(1)->text(0), "Wege");
  EXPECT_EQ(wege->child(2)->text(0), "Gebet und Stille");
  EXPECT_EQ(wege->child(3)->text(0), "CD-ROM »Zirbelhof« Liturgie 3");

  // The view switches even while a fill is under way.
  w->refreshAuthor = false;
  w->ASorted->click();
  EXPECT_EQ(topTexts(w->List2), (QStringList{"Lesejahr A", "CD-ROM »Zirbelhof« Liturgie 3"}));
  EXPECT_EQ(w->List2->topLevelItem(1)->childCount(), 2);
  EXPECT_TRUE(w->refreshAuthor);

  // Another author from the list.
  w->aCombo->setCurrentIndex(w->aCombo->findText("Bernd Muster"));
  emit w->aCombo->activated(w->aCombo->currentIndex());
  EXPECT_EQ(w->an->text(), "Bernd Muster");
  EXPECT_EQ(topTexts(w->List2), (QStringList{"CD-ROM »Zirbelhof« Liturgie 3"}));
  EXPECT_EQ(mdi.subWindowList().size(), 1);

  // A failed lookup leaves the window as it was.
  EXPECT_EQ(author::ShowAuthor(state, &mdi, "Niemand", 0), -1);
  EXPECT_EQ(w->an->text(), "Bernd Muster");
}

TEST_F(AuthorInfoTest, DoubleClickOpensTheArticle) {
  ASSERT_EQ(author::ShowAuthor(state, &mdi, "Bernd Muster", 0), 1);
  AuthorInfo* w = AuthorInfo::find(&mdi);
  w->setArticleOpener([this](int a, int r) { opened.emplace_back(a, r); });
  ASSERT_EQ(topTexts(w->List2), (QStringList{"Anhang", "Stille"}));
  // "Stille" follows the "|C" article "Anhang": article 3. A detail line
  // opens its article too.
  doubleClick(w->List2, w->List2->topLevelItem(1)->child(0));
  doubleClick(w->List2, w->List2->topLevelItem(0));
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{3, row("b0")}, {2, row("b0")}}));

  // A group node opens nothing.
  w->ASorted->click();
  doubleClick(w->List2, w->List2->topLevelItem(0));
  EXPECT_EQ(opened.size(), 2u);

  // A title the contents no longer hold.
  testkit::writeFile(file("b0/inhalt.cbs"), "|OTeil\r\n|TAnderes\r\n");
  doubleClick(w->List2, w->List2->topLevelItem(0)->child(0));
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(dialogs.messages(), QStringList{"Fehler|Fehler beim Aufschlagen eines Textes."});
}

TEST_F(AuthorInfoTest, AuthorLinksOfArticlesAndArticlesOfTheRegister) {
  // The article window follows author links through its hooks; the register
  // opens articles through the core's hook, as the main window fills it.
  author::InstallArticleHooks(state, &mdi);
  state.ArticleHooks.OpenArticle = [this](int article, int r) {
    article::MTextModul::OpenArticle(state, &mdi, article, r);
  };
  EXPECT_EQ(state.ArticleHooks.MapAuthorName("Niemand"), "Niemand");
  ASSERT_EQ(state.ArticleHooks.ShowAuthor("Bernd Muster", 0), 1);
  AuthorInfo* w = AuthorInfo::find(&mdi);
  ASSERT_TRUE(w);
  // A double click opens the article in an article window of its own.
  doubleClick(w->List2, w->List2->topLevelItem(1));
  article::TextWindow* text = nullptr;
  for (QMdiSubWindow* sub : mdi.subWindowList())
    if (auto* t = qobject_cast<article::TextWindow*>(sub->widget())) text = t;
  ASSERT_TRUE(text);
  EXPECT_EQ(text->thisRef(), QString("b%1*3").arg(row("b0")));
}

TEST_F(AuthorInfoTest, RegisterCommandExpandCollapseAndWindowTools) {
  AuthorInfo* w = ShowAuthorRegister(state, &mdi);
  EXPECT_EQ(w->aCombo->currentText(), "-- bitte hier wählen --");
  EXPECT_TRUE(w->refreshAuthor);
  EXPECT_EQ(w->List2->topLevelItemCount(), 0);
  w->SelectList->click();  // an empty tree
  EXPECT_TRUE(w->updatesEnabled());
  emit w->aCombo->activated(0);  // the placeholder finds nobody
  EXPECT_EQ(w->List2->topLevelItemCount(), 0);

  w->aCombo->setCurrentIndex(w->aCombo->findText("Anna Beispiel"));
  emit w->aCombo->activated(w->aCombo->currentIndex());
  ASSERT_EQ(w->List2->topLevelItemCount(), 3);
  w->SelectList->click();
  EXPECT_TRUE(w->List2->topLevelItem(2)->isExpanded());
  w->ClearList->click();
  EXPECT_FALSE(w->List2->topLevelItem(2)->isExpanded());
  EXPECT_TRUE(w->updatesEnabled());

  EXPECT_TRUE(tools.isEnabled("MenuWindowNeb"));
  auto* other = mdi.addSubWindow(new QWidget);
  other->show();
  mdi.setActiveSubWindow(other);
  EXPECT_FALSE(tools.isEnabled("MenuWindowNeb"));
  EXPECT_FALSE(tools.isEnabled("F1"));
  mdi.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  EXPECT_TRUE(tools.isEnabled("F1"));

  w->Command2->click();
  QApplication::processEvents();
  EXPECT_FALSE(AuthorInfo::find(&mdi));
}

}  // namespace
