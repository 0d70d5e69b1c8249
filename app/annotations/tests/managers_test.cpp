// The bookmark dialog and the two managers over the stores and real article
// windows.
#include "annotations/bookmark_manage.h"
#include "annotations/tests/windows_fixture.h"
#include "annotations/text_marker_windows.h"
#include "annotations/wnd_bookmark1.h"
#include "core/keyed_tree.h"
#include "core/product_title.h"
#include "platform/tests/window_checks.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace annotations {
namespace {

using platform::MessageResult;
using testing::WindowsFixture;

QString u8(const char* s) { return QString::fromUtf8(s); }

QStringList treeShape(const core::KeyedTree& tree) {
  QStringList shape;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* top = tree.topLevelItem(i);
    QString line = core::KeyedTree::key(top) + u'=' + top->text(0);
    for (int c = 0; c < top->childCount(); ++c)
      line += u' ' + core::KeyedTree::key(top->child(c)) + u'=' + top->child(c)->text(0);
    shape << line;
  }
  return shape;
}

void choose(core::KeyedTree& tree, const QString& key) { tree.setCurrentItem(tree.itemByKey(key)); }

TEST(BookmarkDialog, TheTrimmedCaptionIsChosenABlankLabelIsRefusedAndTheTypeArrives) {
  WindowsFixture f;
  article::TextWindow* shown = f.a.open(1);
  shown->setWindowTitle(QStringLiteral("  Erster Artikel  "));
  {
    wndBookmark1 d(f.state(), f.area());
    EXPECT_EQ(d.Bezeichnung()->text(), u8("Erster Artikel"));
    EXPECT_EQ(d.Bezeichnung()->selectedText(), u8("Erster Artikel"));
    EXPECT_EQ(d.Btitle, u8("Erster Artikel"));
    EXPECT_TRUE(d.boption(1)->isChecked());
    EXPECT_EQ(d.Bezeichnung()->maxLength(), 254);
    d.Bezeichnung()->setText(QStringLiteral("   "));
    d.Command1_Click();
    EXPECT_EQ(
        f.dialogs().messages(),
        QStringList{core::productTitle() +
                    u8(" - Hinweis|Bitte geben Sie eine Bezeichnung für das Lesezeichen ein.")});
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(f.stores().bookmarks.BookmarkCount(), 0);
    d.boption(0)->setChecked(true);
    d.Bezeichnung()->setText(QStringLiteral(" Ganz "));
    d.Command1_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  ASSERT_EQ(f.stores().bookmarks.BookmarkCount(), 1);
  const BookmarkEntry whole = f.stores().bookmarks.entries()[0];
  EXPECT_EQ(whole.type, u8("1"));
  EXPECT_EQ(whole.position, u8("-1"));
  EXPECT_EQ(whole.title, u8("Erster Artikel"));
  EXPECT_EQ(whole.key, f.folder + u8("*1"));

  // A second window of the article shows a new cursor bookmark's sign too.
  article::TextWindow* second = f.a.open(1);
  f.a.area.setActiveSubWindow(shown->subWindow());
  shown->textfeld().setSelStart(10);
  {
    wndBookmark1 d(f.state(), f.area());
    d.Command1_Click();
  }
  ASSERT_EQ(f.stores().bookmarks.BookmarkCount(), 2);
  EXPECT_EQ(f.stores().bookmarks.entries()[1].position, u8("10"));
  EXPECT_EQ(shown->textfeld().text().at(10), u'2');
  EXPECT_EQ(second->textfeld().text().at(10), u'2');
  EXPECT_EQ(article::activeTextWindow(f.area()), shown);
}

TEST(BookmarkDialog, EscapeAndAbbrechenCreateNothing) {
  WindowsFixture f;
  f.a.open(1);
  wndBookmark1 d(f.state(), f.area());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&d, &esc);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  d.Command2()->click();
  EXPECT_EQ(f.stores().bookmarks.BookmarkCount(), 0);
}

struct ManagerFixture : WindowsFixture {
  ManagerFixture() {
    const std::string k = folder.toStdString();
    testkit::writeFile(
        home("bookmark.cbs"),
        testkit::bookmarkFileBytes({{"Anfang merken", k + "*1", "0", "20", "Erster Artikel"},
                                    {"Ganz", k + "*2", "1", "-1", "Zweiter Artikel"},
                                    {"Fremd", "b99*4", "0", "5", "Weg"}}));
    testkit::writeFile(
        home("textmarker.cbs"),
        testkit::textMarkerFileBytes({{"Erster Artikel", 0, k + "*1", 3, 8, 0, "ster "},
                                      {"Erster Artikel", 1, k + "*1", 9, 12, 0, "Art"},
                                      {"Zweiter Artikel", 0, k + "*2", 0, 4, 0, "Zwei"},
                                      {"Weg", 0, "b99*4", 0, 3, 0, "Weg"}}));
    (void)Bookmark::LoadBookmarks(state());
    (void)TextMarker::LoadTextMarkers(state());
  }
};

TEST(BookmarkManager, ShowsEachBookmarkWithTitleSubtitleAndAuthorAndMarksWhatIsNotInstalled) {
  ManagerFixture f;
  BookmarkManage m(f.state(), f.area());
  EXPECT_EQ(
      treeShape(*m.BMList()),
      (QStringList{u8("v0=Anfang merken n0=Erster Artikel u0=Anfang a0=Anna Beispiel"),
                   u8("v1=Ganz n1=Zweiter Artikel"), u8("v2=Fremd n2=Weg (nicht installiert)")}));
  EXPECT_TRUE(m.NClear()->isEnabled());
  choose(*m.BMList(), QStringLiteral("a0"));
  EXPECT_FALSE(m.NClear()->isEnabled());
  choose(*m.BMList(), QStringLiteral("v1"));
  EXPECT_TRUE(m.NClear()->isEnabled());
  choose(*m.BMList(), QStringLiteral("n2"));
  m.BMList_DblClick();
  EXPECT_EQ(f.dialogs().messages().last(),
            u8("Hinweis|Das zum Lesezeichen gehörige Buch ist nicht installiert."));
  EXPECT_EQ(f.openWindows(), 0);
}

TEST(BookmarkManager, ATableOfContentsThatCannotBeReadLeavesThatBookmarkWithoutSubtitleAndAuthor) {
  ManagerFixture f;
  const auto* row = f.state().Modules->moduleTable().rowAt(0);
  ASSERT_TRUE(row);
  std::filesystem::remove(f.a.program + "/" + row->folder().toStdString() + "/inhalt.cbs");
  BookmarkManage m(f.state(), f.area());
  EXPECT_EQ(treeShape(*m.BMList()),
            (QStringList{u8("v0=Anfang merken n0=Erster Artikel"), u8("v1=Ganz n1=Zweiter Artikel"),
                         u8("v2=Fremd n2=Weg (nicht installiert)")}));
}

TEST(BookmarkManager, ADoubleClickLandsAtTheShownPositionAndCloses) {
  ManagerFixture f;
  BookmarkManage m(f.state(), f.area());
  m.show();
  choose(*m.BMList(), QStringLiteral("u0"));
  m.BMList_DblClick();
  EXPECT_FALSE(m.isVisible());
  article::TextWindow* opened = article::activeTextWindow(f.area());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->articleNumber, 1);
  EXPECT_EQ(opened->textfeld().selStart(), 20);
  EXPECT_EQ(opened->textfeld().text().at(20), u'2');
}

TEST(BookmarkManager, DeletesByAnyNodeOfABookmarkAndAllAfterAskingAndRerendersTheWindows) {
  ManagerFixture f;
  article::TextWindow* shown = f.a.open(1);
  ASSERT_EQ(shown->textfeld().text().at(20), u'2');
  const std::string before = f.read("bookmark.cbs");
  QTimer::singleShot(0, [&f] {
    auto* m = qobject_cast<BookmarkManage*>(QApplication::activeModalWidget());
    ASSERT_TRUE(m);
    choose(*m->BMList(), QStringLiteral("a0"));
    f.dialogs().answerMessage(MessageResult::No);
    m->BMList_KeyDown(Qt::Key_Delete);
    EXPECT_FALSE(m->Killed);
    f.dialogs().answerMessage(MessageResult::Yes);
    m->BMList_KeyDown(Qt::Key_Delete);
    EXPECT_TRUE(m->Killed);
    EXPECT_EQ(treeShape(*m->BMList()).size(), 2);
    m->reject();  // Esc
  });
  BookmarkManage::showModal(f.state(), f.area());
  EXPECT_EQ(f.read("bookmark.cbs"), before.substr(794));
  EXPECT_NE(shown->textfeld().text().at(20), u'2');

  BookmarkManage m(f.state(), f.area());
  f.dialogs().answerMessage(MessageResult::Yes);
  m.Command1()->click();
  EXPECT_EQ(f.read("bookmark.cbs"), "");
  EXPECT_FALSE(m.NClear()->isEnabled());
  EXPECT_FALSE(m.Command1()->isEnabled());
  EXPECT_EQ(f.dialogs().messages().last(),
            core::productTitle() + u8("|Möchten Sie wirklich alle Lesezeichen löschen?"));
}

TEST(MarkerManager, GroupsMarkersByTitleAndDeletesOnlyAChosenMarker) {
  ManagerFixture f;
  TextMarkerWindows m(f.state(), f.area());
  EXPECT_EQ(treeShape(*m.TMList()),
            (QStringList{u8("v0=Erster Artikel n0=ster n1=Art"), u8("v2=Zweiter Artikel n2=Zwei"),
                         u8("v3=Weg (nicht installiert) n3=Weg (nicht installiert)")}));
  EXPECT_FALSE(m.eraseButton()->isEnabled());
  EXPECT_TRUE(m.eraseAllButton()->isEnabled());
  choose(*m.TMList(), QStringLiteral("v0"));
  EXPECT_FALSE(m.eraseButton()->isEnabled());
  m.TMList_KeyDown(Qt::Key_Delete);
  m.eraseButton_Click();
  EXPECT_TRUE(f.dialogs().asked().empty());
  const std::string before = f.read("textmarker.cbs");
  choose(*m.TMList(), QStringLiteral("n1"));
  EXPECT_TRUE(m.eraseButton()->isEnabled());
  f.dialogs().answerMessage(MessageResult::Yes);
  m.eraseButton()->click();
  EXPECT_TRUE(m.Killed);
  EXPECT_EQ(f.read("textmarker.cbs"), before.substr(0, 660) + before.substr(1320));
  EXPECT_EQ(f.dialogs().messages().last(),
            core::productTitle() + u8("|Möchten Sie wirklich den gewählten Textmarker löschen?"));
  f.dialogs().answerMessage(MessageResult::Yes);
  m.eraseAllButton()->click();
  EXPECT_EQ(f.read("textmarker.cbs"), "");
  EXPECT_FALSE(m.eraseAllButton()->isEnabled());
}

// The list and the buttons that act on it stand inside a frame the user sees,
// and every caption of the window shows its whole text.
TEST(MarkerManager, TheListAndItsButtonsStandInADrawnFrame) {
  ManagerFixture f;
  TextMarkerWindows m(f.state(), f.area());
  m.show();
  QApplication::processEvents();
  auto* frame = m.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  for (QWidget* inside : {static_cast<QWidget*>(m.TMList()), static_cast<QWidget*>(m.eraseButton()),
                          static_cast<QWidget*>(m.eraseAllButton()),
                          m.findChild<QWidget*>(QStringLiteral("ClearList")),
                          m.findChild<QWidget*>(QStringLiteral("SelectList"))}) {
    ASSERT_NE(inside, nullptr);
    EXPECT_TRUE(frame->isAncestorOf(inside)) << inside->objectName().toStdString();
  }
  // Between the frame's left edge and the list a line is drawn.
  const QImage drawn = frame->grab().toImage();
  const int y = m.TMList()->mapTo(frame, QPoint(0, m.TMList()->height() / 2)).y();
  const int listLeft = m.TMList()->mapTo(frame, QPoint(0, 0)).x();
  const QRgb background = m.grab().toImage().pixel(1, 1);
  bool line = false;
  for (int x = 0; x < listLeft - 1; ++x) line = line || drawn.pixel(x, y) != background;
  EXPECT_TRUE(line);
  const auto cut = windowchecks::cutTexts(&m);
  EXPECT_TRUE(cut.empty()) << windowchecks::describe(cut);
}

TEST(MarkerManager, AColourClickIsWrittenWhenTheWindowClosesHoweverItCloses) {
  ManagerFixture f;
  TextMarkerWindows m(f.state(), f.area());
  m.MarkerColorField(2)->click();
  EXPECT_EQ(m.MyMarkerColor()->property("colour").value<QColor>(), QColor(255, 255, 0));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&m, &esc);
  const std::string palette = f.read("tmarker.dat");
  EXPECT_EQ(palette.substr(0, palette.find("\r\n")), "2");
}

TEST(MarkerManager, ADoubleClickOnAMarkerOpensItsArticleAtTheMarker) {
  ManagerFixture f;
  TextMarkerWindows m(f.state(), f.area());
  choose(*m.TMList(), QStringLiteral("n1"));
  m.TMList_DblClick();
  article::TextWindow* opened = article::activeTextWindow(f.area());
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->articleNumber, 1);
  EXPECT_EQ(opened->textfeld().selStart(), 9);
  TextMarkerWindows again(f.state(), f.area());
  choose(*again.TMList(), QStringLiteral("n3"));
  again.TMList_DblClick();
  EXPECT_EQ(f.dialogs().messages().last(),
            u8("Hinweis|Das zum Textmarker gehörige Buch ist nicht installiert."));
  EXPECT_EQ(f.openWindows(), 1);
}

}  // namespace
}  // namespace annotations
