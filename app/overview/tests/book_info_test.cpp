#include <gtest/gtest.h>

#include "info_fixture.h"
#include "overview/author_info.h"
#include "overview/book_info.h"
#include "overview/display_book_info.h"

#include "core/product_title.h"
#include "platform/rich_text_box.h"
#include "platform/tests/qt_app.h"
#include "testkit/module_writer.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

#include <filesystem>

namespace {

using namespace overview;
using namespace overview::DisplayBookInfo;

// "x" underlined, "." not.
std::vector<bool> runs(const std::string& pattern) {
  std::vector<bool> out;
  for (char c : pattern) out.push_back(c == 'x');
  return out;
}

TEST(InfoLinks, CollectsUnderlinedRuns) {
  struct Case {
    const char* name;
    std::string pattern;
    std::vector<int> entries;
    int count;
  } cases[] = {
      {"three links", "..xxx...xx.x..", {2, 6, 8, 11, 11, 13}, 5},
      {"no underlining", "..........", {}, -1},
      {"a link at the first character", "xxx...", {0, 4}, 1},
      {"a link reaching the end of the page", "...xx", {3, 6}, 1},
      {"empty page", "", {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InfoLinkTable t;
    t.collect(runs(c.pattern));
    EXPECT_EQ(t.InfoLinkCount, c.count);
    for (size_t i = 0; i < c.entries.size(); ++i) EXPECT_EQ(t.entries[i], c.entries[i]) << i;
    EXPECT_EQ(t.entries[c.entries.size()], 0);
  }
}

TEST(InfoLinks, KeepsAt375LinksAndScansTheFirst10000Positions) {
  std::string many;
  for (int i = 0; i < 400; ++i) many += "x.";
  InfoLinkTable t;
  t.collect(runs(many));
  EXPECT_EQ(t.InfoLinkCount, 749);
  EXPECT_EQ(t.entries[748], 748);
  EXPECT_EQ(t.entries[749], 750);
  EXPECT_EQ(t.entries[750], 0);

  std::string late(10050, '.');
  late.replace(9998, 10, "xxxxxxxxxx");
  late.replace(10020, 3, "xxx");
  t.collect(runs(late));
  EXPECT_EQ(t.InfoLinkCount, 1);  // the link over the limit ends there, the later one is unseen
  EXPECT_EQ(t.entries[0], 9998);
  EXPECT_EQ(t.entries[1], 10002);
}

TEST(InfoLinks, HitAreaRunsFromTheCharacterBeforeTheLinkToItsLast) {
  InfoLinkTable t;
  t.collect(runs("...xxx....xx"));  // links at 3..5 and 10..11
  struct Case {
    int position;
    int start, length;
  } cases[] = {{1, -1, -1}, {2, 3, 4}, {5, 3, 4}, {6, -1, -1}, {9, 10, 3}, {11, 10, 3}};
  for (const auto& c : cases) {
    const auto hit = t.linkAt(c.position);
    EXPECT_EQ(hit ? hit->start : -1, c.start) << c.position;
    EXPECT_EQ(hit ? hit->length : -1, c.length) << c.position;
  }
  t.ClearLinks();
  EXPECT_FALSE(t.linkAt(3));
}

TEST(InfoLinks, UnderlinedPositionsCountParagraphEndsTwice) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat ul;
  ul.setFontUnderline(true);
  c.insertText("ab");
  c.insertText("cd", ul);
  c.insertBlock();
  c.insertText("e", ul);
  EXPECT_EQ(UnderlinedPositions(doc), runs("..xx..x"));
  EXPECT_EQ(UnderlinedPositions(doc, 3), runs("..x"));
}

TEST(DisplayBookInfoText, LinkTextsAndTitles) {
  EXPECT_EQ(TitleLinkText("-> Wege zum Gebet "), "Wege zum Gebet");
  EXPECT_EQ(TitleLinkText("Siehe -> Stille "), "Stille");
  EXPECT_EQ(ContributorName("Anna"), std::nullopt);
  EXPECT_EQ(ContributorName("  Anna Beispiel \r\n"), "Anna Beispiel");
  EXPECT_EQ(ContributorName("\n\tBernd\r"), "Bernd");
}

TEST(DisplayBookInfoText, ModuleOfTheActiveWindow) {
  using A = ActiveWindow;
  EXPECT_EQ(InfoModuleRow(A::Article, 4, true, 1, 2), 4);
  EXPECT_EQ(InfoModuleRow(A::Overview, {}, true, 1, 2), 1);
  EXPECT_EQ(InfoModuleRow(A::Overview, {}, false, 1, 2), 2);
  EXPECT_EQ(InfoModuleRow(A::Overview, {}, false, 1, -1), std::nullopt);
  EXPECT_EQ(InfoModuleRow(A::Other, 4, true, 1, 2), std::nullopt);
  EXPECT_EQ(InfoModuleRow(A::None, {}, true, 1, 2), std::nullopt);
}

// The window over a program folder: a CD volume whose pages link titles
// and names, and a Kalvoriten issue without a picture page.
struct QtApp {
  QtApp() { ensureQtApplication(); }
};

class BookInfoWindowTest : public ::testing::Test, protected QtApp, protected InfoFixture {
 protected:
  void SetUp() override {
    auto cd = testkit::cdVolume(0, 1, 0, "Wege", "Gebet");
    cd.section("Teil");
    cd.article({.title = "Wege zum Gebet", .authors = "Anna Beispiel"});
    cd.article({.title = "Anhang", .topLevel = true});
    cd.article({.title = "Stille", .authors = "Bernd Muster"});
    cd.textSources = {{{"Quellen:"}},
                      {{"-> Stille", true}, {": eigener Text"}},
                      {{"Fehlt hier", true}},
                      {{"Schwarz unterstrichen"}}};
    cd.contributors = {{{"Es schrieben:"}},
                       {{"Dr. Bernd Muster", true}},
                       {{"Sr. Anna Beispiel", true}},
                       {{"Anna", true}}};
    cd.pictureSources = {{{"Bilder des ersten Bandes"}}};
    auto kgl = testkit::periodicalIssue(testkit::Family::Kalvoriten, 1, 3, 2008);
    kgl.article({.title = "Advent", .authors = "Clara Neu"});
    testkit::ProgramFolderSpec spec;
    spec.modules = {cd, kgl};
    spec.nameMappings = {{"Dr. Bernd Muster", "Bernd Muster"}};
    writeProgram(spec);
    std::filesystem::remove(file("b1/com_bild.rtf"));
    mdi.resize(900, 700);
    mdi.show();
  }

  int row(const char* folder) { return *state.Modules->moduleTable().FindModuleByFolder(folder); }

  // Moves the mouse onto the character at `position` of the page and clicks.
  void clickAt(platform::RichTextBox* box, int position) {
    QTextCursor c(box->document());
    c.setPosition(box->fromLegacy(position));
    const QRect r = box->cursorRect(c);
    const QPointF p(r.left() + 2, r.center().y());
    QMouseEvent move(QEvent::MouseMove, p, box->viewport()->mapToGlobal(p), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &move);
    QMouseEvent press(QEvent::MouseButtonPress, p, box->viewport()->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, box->viewport()->mapToGlobal(p),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &release);
  }

  QMdiArea mdi;
  std::vector<std::pair<int, int>> opened;
};

TEST_F(BookInfoWindowTest, TitleLinkOpensItsArticle) {
  BookInfo* w = ShowBookInfoPage(state, &mdi, 1, row("b0"));
  ASSERT_TRUE(w);
  w->setArticleOpener([this](int a, int r) { opened.emplace_back(a, r); });
  EXPECT_EQ(w->windowTitle(), "Informationen zu \"Wege\"");
  EXPECT_EQ(w->InfoTab->currentIndex(), 1);
  EXPECT_EQ(w->InfoTab->tabText(3), "Verwendete Bibelstellen");
  EXPECT_EQ(w->thisbookinfo, "b0");
  platform::RichTextBox* page = w->infotext[1];
  EXPECT_EQ(w->links.InfoLinkCount, 3);  // two underlined runs

  const int link = static_cast<int>(page->text().indexOf("-> Stille"));
  clickAt(page, link + 4);
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{3, row("b0")}}));
  EXPECT_EQ(page->selText(), "-> Stille");
  EXPECT_TRUE(dialogs.messages().isEmpty());

  clickAt(page, static_cast<int>(page->text().indexOf("Fehlt hier")) + 2);
  EXPECT_EQ(dialogs.messages(),
            QStringList{core::productTitle() + "|Fehler beim Aufschlagen des Artikels."});
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BookInfoWindowTest, OnlyBlueUnderlinedTextFollows) {
  // Black underlined: the pointer shows a link, a click does nothing. Blue
  // without underline: no link at all.
  testkit::writeFile(file("b0/com_bibst.rtf"),
                     "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0"
                     "\\blue255;}\\cf1 Ps 23 \\ul Stille\\ulnone\\par Ps 4 \\cf2 Anhang\\cf1"
                     "\\par}");
  BookInfo* w = ShowBookInfoPage(state, &mdi, 3, row("b0"));
  w->setArticleOpener([this](int a, int r) { opened.emplace_back(a, r); });
  platform::RichTextBox* page = w->infotext[3];
  ASSERT_EQ(w->links.InfoLinkCount, 1);
  clickAt(page, static_cast<int>(page->text().indexOf("Stille")) + 1);
  EXPECT_EQ(page->mousePointer(), platform::RichTextBox::MousePointer::Custom);
  clickAt(page, static_cast<int>(page->text().indexOf("Anhang")) + 1);
  EXPECT_EQ(page->mousePointer(), platform::RichTextBox::MousePointer::Default);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(BookInfoWindowTest, PagesOfAnotherModuleAndMissingPages) {
  BookInfo* w = ShowBookInfoPage(state, &mdi, 2, row("b0"));
  EXPECT_TRUE(w->infotext[2]->text().contains("Bilder des ersten Bandes"));
  // The second module has no picture page: the page is empty, not the first module's.
  EXPECT_EQ(ShowBookInfoPage(state, &mdi, 2, row("b1")), w);
  EXPECT_EQ(w->windowTitle(), "Informationen zu \"KGL 3/2008\"");
  EXPECT_EQ(w->infotext[2]->text(), "");
  EXPECT_EQ(w->links.InfoLinkCount, -1);
  // No module: the window stays as it was.
  EXPECT_EQ(ShowBookInfoPage(state, &mdi, 0, std::nullopt), w);
  EXPECT_EQ(w->windowTitle(), "Informationen zu \"KGL 3/2008\"");
  EXPECT_EQ(w->InfoTab->currentIndex(), 2);
  // Another tab shows the second module's page.
  w->InfoTab->setCurrentIndex(0);
  EXPECT_TRUE(w->infotext[0]->text().contains("Clara Neu"));
  EXPECT_EQ(mdi.subWindowList().size(), 1);
}

TEST_F(BookInfoWindowTest, ContributorLinksOpenTheRegister) {
  BookInfo* w = ShowBookInfoPage(state, &mdi, 0, row("b0"));
  platform::RichTextBox* page = w->infotext[0];
  // Four characters are no name.
  clickAt(page, static_cast<int>(page->text().lastIndexOf("Anna")) + 1);
  EXPECT_FALSE(AuthorInfo::find(&mdi));
  // Mapped through "eauthor.lst".
  clickAt(page, static_cast<int>(page->text().indexOf("Dr. Bernd")) + 3);
  AuthorInfo* reg = AuthorInfo::find(&mdi);
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->an->text(), "Bernd Muster");
  // Not in the register with the title: tried again without it.
  clickAt(page, static_cast<int>(page->text().indexOf("Sr. Anna")) + 3);
  EXPECT_EQ(reg->an->text(), "Anna Beispiel");
  EXPECT_EQ(reg->List2->topLevelItem(0)->text(0), "Wege zum Gebet");
}

TEST_F(BookInfoWindowTest, EscapeAndTheCloseButtonClose) {
  BookInfo* w = ShowBookInfoPage(state, &mdi, 0, row("b0"));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &esc);
  QApplication::processEvents();
  EXPECT_FALSE(BookInfo::find(&mdi));
  w = ShowBookInfoPage(state, &mdi, 0, row("b0"));
  EXPECT_TRUE(w->Command1->isVisible());
  w->Command1->click();
  QApplication::processEvents();
  EXPECT_FALSE(BookInfo::find(&mdi));
}

}  // namespace
