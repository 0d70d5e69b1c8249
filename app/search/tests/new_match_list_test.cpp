// The hit list of the last search in the pane of the article window that
// opened a hit: its nodes, the option, the emptied store; and a hit opened
// from the search dialog itself.
#include "search/tests/search_window_fixture.h"

#include "core/contents_tree.h"
#include "core/keyed_tree.h"
#include "search/full_text_library.h"
#include "search/new_match_list.h"
#include "search/search_dialog.h"
#include "search/search_dialog_launch.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace search {
namespace {

// The nodes of a tree as "parent>key=text(image)", in the order added.
QStringList nodesOf(const core::ContentsTree& t) {
  QStringList out;
  for (int i = 0; i < t.size(); ++i) {
    const auto& n = t.node(i);
    out << QStringLiteral("%1>%2=%3(%4)")
               .arg(n.parent < 0 ? QString() : t.node(n.parent).key, n.key, n.text, n.image);
  }
  return out;
}

void store(core::SearchState& s, std::vector<core::NewMatchRow> rows) {
  s.NewMatchCount = static_cast<int>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) s.NewMatchStore[i] = rows[i];
}

TEST(NewMatchList, NodesOfTheStoredHits) {
  core::SearchState s;
  store(s, {{"Titel A", "", "", " 1000001", "n1"},
            {"Titel B", "Untertitel", "Anna/Bernd", " 1000002", "n1"},
            {"Titel C", "", "Carla", " 1010003", "n1"},
            {"Doppelt", "U", "X", " 1000002", "n1"}});  // a repeated id is skipped
  core::ContentsTree tree;
  NewMatchList::AddHitNodes(tree, s);
  EXPECT_EQ(nodesOf(tree),
            QStringList({">k 1000001=Titel A(n1)", ">k 1000002=Titel B(n1)",
                         "k 1000002>k 1000002a=Untertitel(n2)", "k 1000002>k 1000002bi0=Anna(n3)",
                         "k 1000002>k 1000002bi1=Bernd(n3)", ">k 1010003=Titel C(n1)",
                         "k 1010003>k 1010003b=Carla(n3)"}));
}

TEST(NewMatchList, FillsThePaneOfTheActiveArticleWindowOnce) {
  SearchWindowFixture f;
  // No article window: nothing shown, the store emptied all the same.
  store(f.state.Search, {{"Titel A", "", "", " 1000001", "n1"}});
  NewMatchList::FillNewMatchList(f.state, &f.area);
  EXPECT_EQ(f.state.Search.NewMatchCount, 0);
  EXPECT_TRUE(f.state.Search.NewMatchStore[0].title.isEmpty());

  article::TextWindow* w = article::MTextModul::OpenArticle(f.state, &f.area, 1, 0);
  w->State.thisSearch = QStringLiteral("gott");
  for (bool option : {true, false}) {
    f.state.ShowHitListOption = option;
    store(f.state.Search, {{"Gott ist die Liebe", "Anfang", "Anna Beispiel/Bernd Muster",
                            option ? " 1000001" : " 1000003", "n1"}});
    NewMatchList::FillNewMatchList(f.state, &f.area);
    EXPECT_EQ(w->State.ShowNewMatchList, option);
    EXPECT_EQ(f.tools.isChecked(QStringLiteral("MenuSearchNewItemList")), option);
    EXPECT_EQ(w->SList2()->isVisible(), option);
    EXPECT_FLOAT_EQ(w->State.Prozent, 0.75f);
    EXPECT_TRUE(w->State.alreadyOpen);
    EXPECT_EQ(f.state.Search.NewMatchCount, 0);
  }
  EXPECT_EQ(w->SList2()->topLevelItemCount(), 2);
  EXPECT_EQ(w->SList2()->topLevelItem(0)->childCount(), 3);
  // Without a new search a further fill adds nothing.
  NewMatchList::FillNewMatchList(f.state, &f.area);
  EXPECT_EQ(w->SList2()->topLevelItemCount(), 2);
  // The tool shows the hidden pane and hides it again.
  NewMatchList::MenuSearchNewItemList(f.state, &f.area);
  EXPECT_TRUE(w->State.ShowNewMatchList);
  EXPECT_TRUE(f.tools.isChecked(QStringLiteral("MenuSearchNewItemList")));
  EXPECT_TRUE(w->SList2()->isVisible());
  NewMatchList::MenuSearchNewItemList(f.state, &f.area);
  EXPECT_FALSE(w->State.ShowNewMatchList);
  EXPECT_FALSE(w->SList2()->isVisible());
}

TEST(NewMatchList, AHitOpenedFromTheSearchDialog) {
  SearchWindowFixture f;
  FullTextLibrary library;
  SearchDialog dialog(f.state, library, ArticleWindowHitOpener(f.state, &f.area));
  dialog.show();
  dialog.SearchText->setEditText(QStringLiteral("gott liebe"));
  dialog.SearchStart->click();
  ASSERT_GE(dialog.SList2->topLevelItemCount(), 1);
  dialog.SList2->setCurrentItem(dialog.SList2->topLevelItem(0));
  dialog.SList2_DblClick();
  article::TextWindow* w = article::activeTextWindow(&f.area);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->State.thisSearch, QStringLiteral("gott liebe"));
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*1"));
  EXPECT_EQ(w->textfeld().selText(), QStringLiteral("Gott"));
  EXPECT_EQ(w->textfeld().selStart(), 0);
  EXPECT_EQ(w->textfeld().selBold(), platform::RichTextBox::TriState::On);
  EXPECT_TRUE(w->State.ShowNewMatchList);
  EXPECT_TRUE(w->SList2()->isVisible());
  EXPECT_GE(w->SList2()->topLevelItemCount(), 1);
  EXPECT_EQ(w->SList2()->topLevelItem(0)->text(0), QStringLiteral("Gott ist die Liebe"));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
  EXPECT_EQ(f.state.Search.NewMatchCount, 0);
  EXPECT_TRUE(f.dialogs.messages().isEmpty()) << f.dialogs.messages().join(u'\n').toStdString();
}

}  // namespace
}  // namespace search
