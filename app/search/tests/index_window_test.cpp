// The three index windows through their tools: the tree of the installed
// issues, double clicks, expand and collapse all, one window per kind, the
// window tools, minimising and closing all.
#include "search/tests/search_window_fixture.h"

#include "core/keyed_tree.h"
#include "platform/tests/window_checks.h"

#include <QLabel>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace search {
namespace {

void doubleClick(IndexWindow& w, const QString& key) {
  QTreeWidgetItem* item = w.ItemView()->itemByKey(key);
  ASSERT_NE(item, nullptr) << key.toStdString();
  w.ItemView()->setCurrentItem(item);
  w.ItemView_DblClick();
}

int openArticleWindows(QMdiArea& area) {
  int n = 0;
  for (QMdiSubWindow* sw : area.subWindowList())
    if (qobject_cast<article::TextWindow*>(sw->widget())) ++n;
  return n;
}

TEST(IndexWindow, LayoutKeepsSizesAtZero) {
  const IndexWindowLayout l = LayoutIndexWindow(IndexKind::Sw, 7710, 4800);
  EXPECT_EQ(l.ItemView, QRect(100, 480, 7510, 3720));
  EXPECT_EQ(l.Command1, QRect(100 + 7510 - 2175, 480 + 3720 + 120, 2175, 400));
  EXPECT_EQ(l.ClearList, QRect(100 + 7510 - 375, 60, 375, 375));
  EXPECT_EQ(l.SelectList, QRect(100 + 7510 - 750, 60, 375, 375));
  EXPECT_EQ(l.Label1, QRect(120, 120, 1845, 225));
  EXPECT_EQ(LayoutIndexWindow(IndexKind::Bib, 7710, 4800).Label1.width(), 2010);
  const IndexWindowLayout tiny = LayoutIndexWindow(IndexKind::Bib, 150, 900);
  EXPECT_EQ(tiny.ItemView.width(), 0);
  EXPECT_EQ(tiny.ItemView.height(), 0);
  EXPECT_GE(tiny.Command1.x(), 0);
  EXPECT_GE(tiny.SelectList.x(), 0);
}

TEST(IndexWindow, KeywordIndexThroughItsTool) {
  SearchWindowFixture f;
  IndexWindow* w = ShowIndexWindow(f.state, &f.area, IndexKind::Sw);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Stichwortverzeichnis: Kalvoriten"));
  EXPECT_EQ(w->findChild<QToolButton*>(QStringLiteral("SelectList"))->toolTip(),
            QStringLiteral("Inhaltsverzeichnis komplett öffnen"));
  EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
            QStringLiteral("Schließen"));
  core::KeyedTree* tree = w->ItemView();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* heading = tree->topLevelItem(0);
  EXPECT_EQ(heading->text(0), QStringLiteral("G"));
  EXPECT_TRUE(heading->isExpanded());
  ASSERT_EQ(heading->childCount(), 1);
  QTreeWidgetItem* entry = heading->child(0);
  EXPECT_EQ(entry->text(0), QStringLiteral("Gott"));
  EXPECT_FALSE(entry->isExpanded());
  // Its articles come up when it is opened, with their subtitles and authors.
  EXPECT_EQ(entry->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  entry->setExpanded(true);
  ASSERT_EQ(entry->childCount(), 2);
  EXPECT_EQ(entry->child(0)->childCount(), 2);
  EXPECT_EQ(w->nodeCount(), 7);
  EXPECT_EQ(entry->child(0)->text(0), QStringLiteral("Gott ist die Liebe"));
  EXPECT_EQ(entry->child(1)->text(0), QStringLiteral("Lob und Dank"));
  for (const char* t : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuWindMiniAll",
                        "MenuWindowCloseAll", "F1", "F2", "F3"})
    EXPECT_TRUE(f.tools.isEnabled(QString::fromUtf8(t))) << t;

  // Heading and entry open nothing; article and subtitle each a new window.
  doubleClick(*w, QStringLiteral("lastMain1"));
  doubleClick(*w, QStringLiteral("itemMain2&0"));
  EXPECT_EQ(openArticleWindows(f.area), 0);
  doubleClick(*w, QStringLiteral("itemMain2&2a|0*3"));
  ASSERT_EQ(openArticleWindows(f.area), 1);
  article::TextWindow* opened = article::activeTextWindow(&f.area);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->State.thisRef, QStringLiteral("b0*3"));
  // The index window switched its window tools off on leaving; the article
  // window arranges, minimises and closes windows through the menu as well
  // as through its toolbar twins.
  for (const char* t : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuWindMiniAll",
                        "MenuWindowCloseAll", "F1", "F2", "F3"})
    EXPECT_TRUE(f.tools.isEnabled(QString::fromUtf8(t))) << t;
  // The article window switched the window tools off for its own.
  f.area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("F1")));
  doubleClick(*w, QStringLiteral("itemMain2&1b|0*1"));
  ASSERT_EQ(openArticleWindows(f.area), 2);
  EXPECT_EQ(article::activeTextWindow(&f.area)->State.thisRef, QStringLiteral("b0*1"));
  // The author node: the author register, no article.
  f.area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  doubleClick(*w, QStringLiteral("itemMain2&1author"));
  EXPECT_EQ(openArticleWindows(f.area), 2);
  EXPECT_EQ(f.authors, QStringList({QStringLiteral("Anna Beispiel/Bernd Muster|0")}));

  // Collapse all leaves the headings; the tool brings the window back as it is.
  w->ClearList_Click();
  EXPECT_FALSE(heading->isExpanded());
  EXPECT_TRUE(w->updatesEnabled());
  f.area.setActiveSubWindow(f.area.subWindowList().front());
  EXPECT_EQ(ShowIndexWindow(f.state, &f.area, IndexKind::Sw), w);
  EXPECT_FALSE(heading->isExpanded());
  EXPECT_EQ(f.area.activeSubWindow(), w->parentWidget());
  w->SelectList_Click();
  EXPECT_TRUE(heading->isExpanded());
  EXPECT_TRUE(entry->isExpanded());
  EXPECT_TRUE(entry->child(0)->isExpanded());

  // Minimised it is not laid out; restored, it is again; the tool restores it.
  auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  sw->showMinimized();
  const int layouts = w->layoutCount();
  sw->resize(sw->width() + 40, sw->height());
  EXPECT_EQ(w->layoutCount(), layouts);
  EXPECT_EQ(ShowIndexWindow(f.state, &f.area, IndexKind::Sw), w);
  EXPECT_FALSE(sw->isMinimized());
  EXPECT_GT(w->layoutCount(), layouts);

  // Closing all windows closes the index windows too.
  f.area.closeAllSubWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FindIndexWindow(&f.area, IndexKind::Sw), nullptr);
  EXPECT_TRUE(f.area.subWindowList().isEmpty());
}

TEST(IndexWindow, EmptyTreesStayUsable) {
  SearchWindowFixture f;
  // No list file of the TiS index and no TiS issue; no Bible list for KGL.
  for (IndexKind kind : {IndexKind::BibTs, IndexKind::Bib}) {
    IndexWindow* w = ShowIndexWindow(f.state, &f.area, kind);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ItemView()->topLevelItemCount(), 0);
    w->SelectList_Click();
    w->ClearList_Click();
    w->ItemView_DblClick();
    EXPECT_TRUE(w->updatesEnabled());
    EXPECT_EQ(w->ItemView()->topLevelItemCount(), 0);
  }
  EXPECT_EQ(FindIndexWindow(&f.area, IndexKind::BibTs)->windowTitle(),
            QStringLiteral("Bibelstellenverzeichnis: Der Tisander"));
  EXPECT_EQ(FindIndexWindow(&f.area, IndexKind::Bib)->windowTitle(),
            QStringLiteral("Bibelstellenverzeichnis: Kalvoriten"));
  EXPECT_EQ(f.area.subWindowList().size(), 2);
  // Its own button closes the window.
  FindIndexWindow(&f.area, IndexKind::Bib)
      ->findChild<QPushButton*>(QStringLiteral("Command1"))
      ->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FindIndexWindow(&f.area, IndexKind::Bib), nullptr);
  // The index window that stays active keeps the window tools on.
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuWindowCloseAll")));
}

// Beside a wide window already open, the area would place the index windows
// partly beyond its visible part; each one stands wholly inside it.
TEST(IndexWindow, OpensInsideTheVisibleWindowArea) {
  SearchWindowFixture f;
  QMdiSubWindow* wide = f.area.addSubWindow(new QWidget);
  wide->setGeometry(0, 0, 640, 520);
  wide->show();
  const QRect visible(QPoint(0, 0), f.area.viewport()->size());
  for (IndexKind kind : {IndexKind::Sw, IndexKind::Bib, IndexKind::BibTs}) {
    IndexWindow* w = ShowIndexWindow(f.state, &f.area, kind);
    ASSERT_NE(w, nullptr);
    const QRect placed = w->parentWidget()->geometry();
    EXPECT_TRUE(visible.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    EXPECT_EQ(f.area.activeSubWindow(), w->parentWidget());
  }
}

// The heading names the index in full in the window's own font, whichever
// index it is.
TEST(IndexWindow, TheHeadingShowsItsWholeText) {
  SearchWindowFixture f;
  for (IndexKind kind : {IndexKind::Sw, IndexKind::Bib, IndexKind::BibTs}) {
    IndexWindow* w = ShowIndexWindow(f.state, &f.area, kind);
    ASSERT_NE(w, nullptr);
    const auto cut = windowchecks::cutTexts(w);
    EXPECT_TRUE(cut.empty()) << windowchecks::describe(cut);
    const auto* heading = w->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), IndexWindow::labelText(kind));
  }
}


// A double click with the mouse, as the user makes it on a node.
void mouseDoubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
  tree->scrollToItem(item);
  const QPoint at = tree->visualItemRect(item).center();
  QWidget* viewport = tree->viewport();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  }
}

// An article opened by a double click leaves its branch as it was, open or
// closed; a heading or an entry opens and closes as in every tree.
TEST(IndexWindow, ADoubleClickOnAnArticleLeavesTheTreeAsItWas) {
  SearchWindowFixture f;
  IndexWindow* w = ShowIndexWindow(f.state, &f.area, IndexKind::Sw);
  ASSERT_NE(w, nullptr);
  core::KeyedTree* tree = w->ItemView();
  QTreeWidgetItem* entry = tree->itemByKey(QStringLiteral("itemMain2&0"));
  ASSERT_NE(entry, nullptr);
  ASSERT_FALSE(entry->isExpanded());
  mouseDoubleClick(tree, entry);
  EXPECT_TRUE(entry->isExpanded());
  EXPECT_EQ(openArticleWindows(f.area), 0);

  for (bool open : {true, false}) {
    f.area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    QTreeWidgetItem* article = tree->itemByKey(QStringLiteral("itemMain2&2a|0*3"));
    ASSERT_NE(article, nullptr);
    ASSERT_GT(article->childCount(), 0);
    article->setExpanded(open);
    const int before = openArticleWindows(f.area);
    mouseDoubleClick(tree, article);
    EXPECT_EQ(openArticleWindows(f.area), before + 1) << open;
    EXPECT_EQ(article->isExpanded(), open);
    EXPECT_TRUE(entry->isExpanded());
  }

  f.area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  mouseDoubleClick(tree, entry);
  EXPECT_FALSE(entry->isExpanded());
}

}  // namespace
}  // namespace search
