// The article window over articles of the built text library: opening,
// the title band, paging, heading jumps, links and re-rendering.
#include "article/tests/article_fixture.h"

#include "article/sprungmarken.h"
#include "core/product_title.h"
#include "platform/tests/window_checks.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace article {
namespace {

// The paragraph of the shown text that holds the caret.
QString paragraphAtCaret(platform::RichTextBox& box) {
  const QString text = box.text();
  const int p = box.selStart();
  const qsizetype start = text.lastIndexOf(QLatin1String("\r\n"), p - 1);
  const qsizetype from = start < 0 ? 0 : start + 2;
  const qsizetype end = text.indexOf(QLatin1String("\r\n"), from);
  return text.mid(from, end < 0 ? -1 : end - from);
}

TEST(TextWindow, OpensAnArticleWithCaptionTitleLineAndJumpTools) {
  ArticleFixture f;
  TextWindow* w = f.open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(activeTextWindow(&f.area), w);
  EXPECT_EQ(w->State.thisTitle, QStringLiteral("Licht im Advent"));
  EXPECT_EQ(w->caption(), QStringLiteral("Licht im Advent"));
  EXPECT_EQ(w->subWindow()->windowTitle(), QStringLiteral("Licht im Advent"));
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*3"));
  EXPECT_EQ(w->State.thisID, QStringLiteral("b0*3"));
  // The label "KGL 3/2005" holds "/": the title line names the group title,
  // then the section above the article's entry.
  const core::ModuleRow* row = f.state.Modules->moduleTable().rowAt(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(w->titleLine(), row->group() + QStringLiteral(" - Predigten"));
  EXPECT_TRUE(w->miniTools().isEnabled(QStringLiteral("btnNavDown")));
  EXPECT_TRUE(w->miniTools().isEnabled(QStringLiteral("btnNavUp")));
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuNavDown")));
  EXPECT_FALSE(w->State.JumpPosList.isEmpty());
  EXPECT_EQ(w->textfeld().selStart(), 0);
  EXPECT_TRUE(w->textfeld().text().startsWith(QStringLiteral("Licht im Advent\r\n")));
  EXPECT_FALSE(w->textfeld().text().contains(QChar(0xB6)));
  // A KGL article offers go-to and go-back, told by its module.
  EXPECT_TRUE(w->isKGLArticle());
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuNavGoTo")));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
}

// The title line in a window narrower than the line: it wraps and the text
// starts below it, so the issue it names is never cut off; in a wide window
// it is one line as before.
TEST(TextWindow, TheTitleLineShowsWholeInANarrowWindow) {
  ArticleFixture f;
  TextWindow* w = f.open(3);
  ASSERT_NE(w, nullptr);
  auto* title = w->findChild<QLabel*>(QStringLiteral("ttitel"));
  ASSERT_NE(title, nullptr);
  const QString line = w->titleLine();
  const int oneLine = QFontMetrics(title->font()).height();
  for (int frameWidth : {250, 267, 295, 700}) {
    w->subWindow()->resize(frameWidth, 400);
    QApplication::processEvents();
    const std::string what = std::to_string(frameWidth) + " px";
    EXPECT_EQ(title->text(), line) << what;
    EXPECT_EQ(windowchecks::describe(windowchecks::cutTexts(w)), "") << what;
    const QRect text(w->textfeld().mapTo(w, QPoint(0, 0)), w->textfeld().size());
    EXPECT_LE(title->geometry().bottom(), text.top()) << what;
    EXPECT_LE(title->geometry().right(), w->width()) << what;
    EXPECT_GT(text.height(), 0) << what;
    const bool fitsOnOneLine =
        QFontMetrics(title->font()).horizontalAdvance(line) <= title->contentsRect().width();
    if (frameWidth < 300) {
      EXPECT_FALSE(fitsOnOneLine) << what;
    }
    if (fitsOnOneLine) {
      EXPECT_LT(title->height(), 2 * oneLine) << what;
    }
  }
}

TEST(TextWindow, PagingStopsAtBothEndsWithItsMessage) {
  ArticleFixture f;
  TextWindow* w = f.open(2);
  MTextModul::NextArticle(f.state, &f.area);
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*3"));
  EXPECT_EQ(w->State.thisTitle, QStringLiteral("Licht im Advent"));
  MTextModul::NextArticle(f.state, &f.area);
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*3"));
  MTextModul::PreviousArticle(f.state, &f.area);
  MTextModul::PreviousArticle(f.state, &f.area);
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*1"));
  MTextModul::PreviousArticle(f.state, &f.area);
  const QString title = core::productTitle() + QStringLiteral(" - Hinweis");
  EXPECT_EQ(
      f.dialogs.messages(),
      (QStringList{title + QStringLiteral("|Sie sind beim letzten Artikel des Bandes angekommen."),
                   title + QStringLiteral("|Sie sind am ersten Artikel des Bandes angekommen.")}));
  EXPECT_EQ(f.area.subWindowList().size(), 1);
}

TEST(TextWindow, HistoryAndSearchHooksSeeEveryShownArticle) {
  ArticleFixture f;
  QStringList history;
  f.state.ArticleHooks.AddHistoryEntry = [&](const QString& caption, const QString& ref) {
    history << caption + u'|' + ref;
  };
  QString matchWords;
  f.state.ArticleHooks.CreateMatchList = [&](QWidget& w, const QString&, const QString& words) {
    matchWords = words;
    static_cast<TextWindow&>(w).MatchList = {{5, 3}};
  };
  f.state.Search.SearchWordList = QStringLiteral("Licht|");
  f.state.Search.OpenedFromSearch = -1;
  TextWindow* w = f.open(3);
  EXPECT_EQ(w->State.thisSW_List, QStringLiteral("Licht|"));
  EXPECT_TRUE(f.state.Search.SearchWordList.isEmpty());
  EXPECT_EQ(matchWords, QStringLiteral("Licht|"));
  EXPECT_EQ(w->MatchList.size(), 1u);
  // The neighbour is shown without the search: no stale hits stay.
  MTextModul::PreviousArticle(f.state, &f.area);
  EXPECT_TRUE(w->MatchList.empty());
  EXPECT_EQ(history, (QStringList{QStringLiteral("Licht im Advent|b0*3"),
                                  QStringLiteral("Zweiter Artikel|b0*2")}));
}

TEST(TextWindow, HeadingJumpsLandInTheirHeadingLines) {
  ArticleFixture f;
  TextWindow* w = f.open(3);
  platform::RichTextBox& box = w->textfeld();
  w->miniTBClick(QStringLiteral("btnNavDown"));
  EXPECT_EQ(paragraphAtCaret(box), QStringLiteral("Eröffnung"));
  w->miniTBClick(QStringLiteral("btnNavDown"));
  EXPECT_EQ(paragraphAtCaret(box), QStringLiteral("Segen"));
  box.setSelStart(box.textLength() - 1);
  w->miniTBClick(QStringLiteral("btnNavUp"));
  EXPECT_EQ(paragraphAtCaret(box), QStringLiteral("Segen"));

  // Opened from the contents at its second heading.
  f.state.PendingJumpMark = 2;
  TextWindow* second = f.open(3);
  EXPECT_EQ(f.state.PendingJumpMark, 0);
  EXPECT_EQ(paragraphAtCaret(second->textfeld()), QStringLiteral("Segen"));
}

TEST(TextWindow, ReRenderingKeepsTheFirstVisibleLine) {
  ArticleFixture f;
  TextWindow* w = f.open(3);
  w->miniTBClick(QStringLiteral("btnNavDown"));
  w->miniTBClick(QStringLiteral("btnNavDown"));
  const int before = w->textfeld().firstVisibleLine();
  ASSERT_GT(before, 0);
  MTextModul::RefreshAllTextWindows(f.state, &f.area);
  EXPECT_EQ(w->textfeld().firstVisibleLine(), before);
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b0*3"));
}

TEST(TextWindow, EachKindOfLinkReachesItsEntryPoint) {
  ArticleFixture f;
  QStringList calls;
  f.state.ArticleHooks.ShowPicture = [&](const QString& n) {
    calls << QStringLiteral("Bild ") + n;
  };
  f.state.ArticleHooks.OpenBibleReference = [&](const QString& r) {
    calls << QStringLiteral("Bibel ") + r;
  };
  f.state.ArticleHooks.ShowAuthor = [&](const QString& n, int) {
    calls << QStringLiteral("Autor ") + n;
    return 0;
  };
  TextWindow* w = f.open(3);
  platform::RichTextBox& box = w->textfeld();
  const QString text = box.text();
  // Points the pointer at a character of the link text and clicks there.
  const auto clickOn = [&](const QString& linkText) {
    const qsizetype at = text.indexOf(linkText);
    ASSERT_GE(at, 0) << linkText.toStdString();
    box.setSelStart(static_cast<int>(at) + 1);
    QTextCursor c = box.textCursor();
    const QPoint p = box.cursorRect(c).center();
    w->textMouseMoved(p);
    ASSERT_EQ(box.mousePointer(), platform::RichTextBox::MousePointer::Custom)
        << linkText.toStdString();
    w->textClicked();
  };
  clickOn(QStringLiteral("Abb. k1"));
  clickOn(QStringLiteral("Mt 24,37-44"));
  clickOn(QStringLiteral("Maier"));
  EXPECT_EQ(calls, (QStringList{QStringLiteral("Bild Abb. k1"), QStringLiteral("Bibel Mt 24,37-44"),
                                QStringLiteral("Autor Maier")}));

  clickOn(QStringLiteral("<2>"));
  EXPECT_EQ(paragraphAtCaret(box), QStringLiteral("<2> Segen und Entlassung."));
  EXPECT_GT(w->State.lastSelPosition, 0);

  // Plain text shows the normal pointer.
  box.setSelStart(2);
  w->textMouseMoved(box.cursorRect(box.textCursor()).center());
  EXPECT_EQ(box.mousePointer(), platform::RichTextBox::MousePointer::Default);
}

// "Lesezeichen anlegen" has no place inside a link: a click that leaves the
// caret in one switches both of its tools off, a click in plain text on.
TEST(TextWindow, ACaretInALinkSwitchesTheBookmarkToolsOff) {
  ArticleFixture f;
  QStringList bible;
  f.state.ArticleHooks.OpenBibleReference = [&](const QString& r) { bible << r; };
  TextWindow* w = f.open(3);
  platform::RichTextBox& box = w->textfeld();
  QWidget* viewport = box.viewport();
  const auto clickAt = [&](const QString& words, int into) {
    const int at = static_cast<int>(box.text().indexOf(words)) + into;
    QTextCursor c(box.document());
    c.setPosition(box.fromLegacy(at));
    const QRect r = box.cursorRect(c);
    const QPoint p(r.left() + 1, r.center().y());
    const QPoint g = viewport->mapToGlobal(p);
    QMouseEvent move(QEvent::MouseMove, p, g, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
    return box.selStart() - (at - into);
  };
  const QStringList bookmarkTools{QStringLiteral("MenuNavCBookmark"),
                                  QStringLiteral("BookmarkIcon")};
  for (const QString& t : bookmarkTools) f.tools.setEnabled(t, true);
  ASSERT_EQ(clickAt(QStringLiteral("Mt 24,37-44"), 3), 3);
  for (const QString& t : bookmarkTools) EXPECT_FALSE(f.tools.isEnabled(t)) << t.toStdString();
  EXPECT_EQ(bible, QStringList{QStringLiteral("Mt 24,37-44")});
  ASSERT_EQ(clickAt(QStringLiteral("Zeile 3 des"), 2), 2);
  for (const QString& t : bookmarkTools) EXPECT_TRUE(f.tools.isEnabled(t)) << t.toStdString();
}

TEST(TextWindow, ProgramSelectionsNeverBecomeTextMarkers) {
  ArticleFixture f;
  TextWindow* w = f.open(1);
  f.state.TextMarkerMode = true;
  platform::RichTextBox& box = w->textfeld();
  box.setSelStart(2);
  box.setSelLength(4);
  EXPECT_TRUE(f.state.TextMarkerMode);
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("Kopieren")));
  box.setSelStart(0);
  EXPECT_FALSE(f.tools.isEnabled(QStringLiteral("Kopieren")));
}

TEST(TextWindow, ClosingSwitchesTheArticleToolsOff) {
  ArticleFixture f;
  TextWindow* w = f.open(1);
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuNavDown")));
  f.tools.setEnabled(QStringLiteral("MenuNote"), false);
  w->subWindow()->close();
  EXPECT_FALSE(f.tools.isEnabled(QStringLiteral("MenuNavDown")));
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuNote")));
}

TEST(TextWindow, MissingModuleShowsAnEmptyArticle) {
  ArticleFixture f;
  TextWindow* w = MTextModul::OpenArticle(f.state, &f.area, 1, 7);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->State.thisTitle.isEmpty());
  EXPECT_EQ(w->State.thisRef, QStringLiteral("b7*1"));
  EXPECT_TRUE(w->links().values().empty());
}

}  // namespace
}  // namespace article

namespace article {
namespace {

TEST(TextWindowTools, ActivationFollowsSearchAndFamilyDeactivationLeavesHistory) {
  ArticleFixture f;
  TextWindow* first = f.open(1);
  first->State.thisSearch = QStringLiteral("Licht");
  first->State.ShowNewMatchList = false;
  first->SActivate();
  for (const char* t : {"Find2", "Find3", "MenuSerachAgainBack", "MenuSearchNewItemList",
                        "MenuSearchWordAgain", "MenuNavGoTo", "MenuNavGoBack", "Weiter"})
    EXPECT_TRUE(f.tools.isEnabled(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(f.tools.isChecked(QStringLiteral("MenuSearchNewItemList")));
  for (const char* t : {"Kopieren", "MenuEditCopy", "TCCopy", "MenuEDitCut", "MenuNoteSave"})
    EXPECT_FALSE(f.tools.isEnabled(QString::fromUtf8(t))) << t;

  // A second window takes over; the first one's tools went off with it, and
  // the new one, without a search, has none of the search tools.
  f.tools.setEnabled(QStringLiteral("MenuEDitCut"), true);
  TextWindow* second = f.open(2);
  ASSERT_NE(second, first);
  for (const char* t : {"Find2", "Find3", "MenuSearchWordAgain", "MenuSearchNewItemList"})
    EXPECT_FALSE(f.tools.isEnabled(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuNavDown")));

  second->subWindow()->close();
  first->subWindow()->close();
  for (const char* t : {"MenuNavNext", "Drucken", "MenuNavGoTo", "Find2", "TCCopy"})
    EXPECT_FALSE(f.tools.isEnabled(QString::fromUtf8(t))) << t;
  for (const char* t : {"History", "MenuNavHistory", "MenuNote"})
    EXPECT_TRUE(f.tools.isEnabled(QString::fromUtf8(t))) << t;
}

TEST(TextWindowTools, BookmarkToolWithoutPositionSaysSoAndPrintingGoesByCopies) {
  ArticleFixture f;
  TextWindow* w = f.open(3);
  w->miniTBClick(QStringLiteral("bok"));
  ASSERT_EQ(f.dialogs.messages().size(), 1);
  EXPECT_TRUE(f.dialogs.messages()[0].endsWith(
      QStringLiteral("sondern nur zum gesamten Artikel angelegt.")));

  QList<QList<int>> printed;
  f.state.ArticleHooks.PrintRichText = [&](QPrinter* printer, const QString& rtf, int l, int t,
                                           int r, int b, bool isKGL) {
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf")));
    if (printer) {
      EXPECT_EQ(printer->copyCount(), 1);
    }
    printed.append({l, t, r, b, isKGL ? 1 : 0, printer ? 1 : 0});
    return true;
  };
  f.dialogs.answerPrinter(2);
  w->PrintText();
  f.dialogs.cancel(platform::ScriptedDialogs::Kind::Printer);
  w->PrintText();
  w->PrintText1();
  EXPECT_EQ(printed, (QList<QList<int>>{{1500, 1500, 2000, 1500, 1, 1},
                                        {1500, 1500, 2000, 1500, 1, 1},
                                        {1500, 1500, 1500, 1500, 1, 0}}));
  // Into a file three copies are one: the file is written once.
  printed.clear();
  f.dialogs.answerPrinter(3, QDir::temp().filePath(QStringLiteral("corvana-copies.pdf")));
  w->PrintText();
  EXPECT_EQ(printed.size(), 1);
}

TEST(TextWindowTools, MarkerModeShowsTheUpArrowAndAClickFollowsNoLink) {
  ArticleFixture f;
  int pictures = 0;
  f.state.ArticleHooks.ShowPicture = [&](const QString&) { ++pictures; };
  TextWindow* w = f.open(3);
  platform::RichTextBox& box = w->textfeld();
  box.setSelStart(static_cast<int>(box.text().indexOf(QStringLiteral("Abb. k1"))) + 1);
  const QPoint onLink = box.cursorRect(box.textCursor()).center();
  f.state.TextMarkerMode = true;
  w->textMouseMoved(onLink);
  EXPECT_EQ(box.mousePointer(), platform::RichTextBox::MousePointer::UpArrow);
  w->textClicked();
  EXPECT_EQ(pictures, 0);
  f.state.TextMarkerMode = false;
  w->textMouseMoved(onLink);
  w->textClicked();
  EXPECT_EQ(pictures, 1);
}

TEST(TextWindowTools, ReRenderingOneArticleLeavesTheOthers) {
  ArticleFixture f;
  QStringList history;
  f.state.ArticleHooks.AddHistoryEntry = [&](const QString&, const QString& ref) {
    history << ref;
  };
  f.open(1);
  f.open(3);
  history.clear();
  MTextModul::RefreshTextWindowsOfArticle(f.state, &f.area, QStringLiteral(" b0*1 "));
  EXPECT_EQ(history, QStringList{QStringLiteral("b0*1")});
}

// How far two pictures lie apart: the mean difference of their channels,
// 0 to 255; 255 for pictures of different sizes.
double apart(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 255;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      for (int shift : {0, 8, 16, 24})
        sum += std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff));
    }
  return sum / (4.0 * x.width() * x.height());
}

// The pictures of the small toolbar, as its buttons show them: each tool
// its own, and in every further window opened each tool the picture it has
// in the first (a picture scaled to the bar may differ by a fraction of a
// pixel from one drawing to the next, so it is told by the nearest one).
TEST(TextWindowTools, TheMiniToolbarShowsEachToolsOwnPictureInEveryWindow) {
  ArticleFixture f;
  const QStringList pictured{QStringLiteral("btnNavDown"), QStringLiteral("btnNavUp"),
                             QStringLiteral("nok"), QStringLiteral("bok")};
  const auto pictures = [&](TextWindow* w) {
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("miniTB"));
    std::vector<QImage> shown;
    if (!bar) return shown;
    for (const QString& tool : pictured) {
      QWidget* button = bar->widgetForAction(w->miniTools().action(tool));
      auto* b = qobject_cast<QToolButton*>(button);
      shown.push_back(b ? b->icon().pixmap(bar->iconSize()).toImage() : QImage());
    }
    return shown;
  };
  std::vector<QImage> first;
  for (int article : {1, 2, 3}) {
    TextWindow* w = f.open(article);
    ASSERT_NE(w, nullptr);
    const std::vector<QImage> shown = pictures(w);
    ASSERT_EQ(shown.size(), 4u) << article;
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_FALSE(shown[i].isNull()) << article << " " << pictured[i].toStdString();
      for (size_t k = 0; k < i; ++k)
        EXPECT_GT(apart(shown[i], shown[k]), 5.0)
            << article << ": " << pictured[i].toStdString() << " shows the picture of "
            << pictured[k].toStdString();
    }
    if (first.empty()) first = shown;
    for (size_t i = 0; i < shown.size(); ++i) {
      size_t nearest = 0;
      for (size_t k = 1; k < first.size(); ++k)
        if (apart(shown[i], first[k]) < apart(shown[i], first[nearest])) nearest = k;
      EXPECT_EQ(pictured[nearest], pictured[i]) << "window " << article;
    }
  }
}

// The style keeps what it draws of a scroll bar in the application's pixmap
// cache under the key of the scroll bar's palette. The text's scroll bars
// of every article window opened after another closed have the same key,
// so closed windows leave none of their pictures behind there; the text
// still shows its background colour.
TEST(TextWindowTools, EveryNewWindowDrawsItsScrollBarsUnderTheSameKey) {
  ArticleFixture f;
  std::set<qint64> vertical;
  std::set<qint64> horizontal;
  for (int cycle = 0; cycle < 3; ++cycle) {
    TextWindow* w = f.open(3);
    ASSERT_NE(w, nullptr);
    platform::RichTextBox& text = w->textfeld();
    QCoreApplication::processEvents();
    ASSERT_TRUE(text.verticalScrollBar()->isVisible());
    vertical.insert(text.verticalScrollBar()->palette().cacheKey());
    horizontal.insert(text.horizontalScrollBar()->palette().cacheKey());
    // Lines end at 70 % of the width: the bottom right corner is background.
    const QImage shown = text.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 3, shown.height() - 3), QColor(255, 255, 212));
    ASSERT_TRUE(w->subWindow()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(vertical.size(), 1u);
  EXPECT_EQ(horizontal.size(), 1u);
}

TEST(TextWindowTools, SplitterDragStaysBetweenItsLimits) {
  ArticleFixture f;
  TextWindow* w = f.open(3);
  w->subWindow()->resize(800, 600);
  w->State.ShowNewMatchList = true;
  w->SResize();
  w->State.Prozent = 0.75f;
  w->State.alreadyOpen = true;
  ASSERT_TRUE(w->SList2()->isVisible());
  const QPoint zone(w->SList2()->x() + 40, w->SList2()->y() - 4);
  QMouseEvent press(QEvent::MouseButtonPress, zone, w->mapToGlobal(zone), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  EXPECT_TRUE(w->State.Drag_Flag);
  const QPoint top(zone.x(), 5 + w->SList2()->y() / 4);
  QMouseEvent move(QEvent::MouseMove, top, w->mapToGlobal(top), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(w, &move);
  EXPECT_FLOAT_EQ(w->State.Prozent, 0.35f);
  QMouseEvent release(QEvent::MouseButtonRelease, top, w->mapToGlobal(top), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
  EXPECT_FALSE(w->State.Drag_Flag);
}

}  // namespace
}  // namespace article

namespace article {
namespace {

TEST(TextWindowTools, ALinkCoversItsTextAlsoUnderADigitTitle) {
  // The library's spans meet the shown text (see the alignment test of the
  // rich-text control), whatever the title begins with: a link under the
  // title "1. Advent" covers exactly its reference, not the blank before it
  // with its last character cut off.
  ArticleFixture f;
  using namespace testkit::markup;
  auto m = testkit::periodicalIssue(testkit::Family::Tisander, 2, 1, 2009);
  m.article({.title = "1. Advent",
             .headings = {},
             .authors = "",
             .text = title("1. Advent") + paragraph("Lies " + bible("Mt 5,3") + " heute.")});
  m.article({.title = "Advent",
             .headings = {},
             .authors = "",
             .text = title("Advent") + paragraph("Lies " + bible("Mt 5,3") + " heute.")});
  testkit::writeModule(f.program, m);
  f.state.Modules->ScanModules();
  const auto row = f.state.Modules->moduleTable().FindModuleByFolder(QStringLiteral("b2"));
  ASSERT_TRUE(row);
  for (int art : {1, 2}) {
    TextWindow* w = MTextModul::OpenArticle(f.state, &f.area, art, *row);
    const int at = static_cast<int>(w->textfeld().text().indexOf(QStringLiteral("Mt 5,3")));
    ASSERT_EQ(w->links().values().size(), 2u);
    EXPECT_EQ(w->links().values()[0] - 1, at) << art;
    EXPECT_EQ(w->links().values()[1] - w->links().values()[0], 6) << art;
  }
  // Only KGL articles offer go-to.
  EXPECT_FALSE(f.tools.isEnabled(QStringLiteral("MenuNavGoTo")));
}

TEST(TextWindowTools, ShowingAgainFromASearchHighlightsTheWindowsOwnWords) {
  ArticleFixture f;
  QStringList highlighted;
  f.state.ArticleHooks.HighlightTerms = [&](const QByteArray& rtf, const QString& words) {
    highlighted << words;
    return rtf;
  };
  TextWindow* w = f.open(3);
  EXPECT_TRUE(highlighted.isEmpty());
  w->State.thisSW_List = QStringLiteral("Segen|");
  f.state.Search.SearchWordList = QStringLiteral("anderes|");
  f.state.Search.OpenedFromSearch = -1;
  MTextModul::ShowArticle(f.state, &f.area, 3, 0);
  EXPECT_EQ(highlighted, QStringList{QStringLiteral("Segen|")});
  EXPECT_EQ(f.state.Search.SearchWordList, QStringLiteral("anderes|"));
  EXPECT_EQ(f.state.Search.OpenedFromSearch, 0);
  // Shown normally: no highlighting.
  MTextModul::ShowArticle(f.state, &f.area, 3, 0);
  EXPECT_EQ(highlighted.size(), 1);
}

TEST(TextWindowTools, ClosingInTheBackgroundKeepsTheActiveWindowsTools) {
  ArticleFixture f;
  TextWindow* first = f.open(1);
  f.open(2);
  first->subWindow()->close();
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("MenuNavNext")));
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("Drucken")));
}

TEST(TextWindowTools, ArticleWindowsGoWithTheMainWindow) {
  ArticleFixture f;
  auto main = std::make_unique<shell::MainWindow>(
      core::Environment{f.q(f.program), f.q(f.dir.file("appdata"))},
      core::Services{&f.dialogs, &f.launcher, &f.library, &f.printer, nullptr});
  main->show();
  ASSERT_NE(MTextModul::OpenArticle(main->state(), main->mdiArea(), 1, 0), nullptr);
  ASSERT_NE(MTextModul::OpenArticle(main->state(), main->mdiArea(), 2, 0), nullptr);
  main.reset();  // no window reaches for the state or tools that went first
}

TEST(TextWindowTools, TheMouseOverALinkAndItsClickFollowIt) {
  ArticleFixture f;
  QStringList references;
  f.state.ArticleHooks.OpenBibleReference = [&](const QString& r) { references << r; };
  TextWindow* w = f.open(3);
  platform::RichTextBox& box = w->textfeld();
  box.setSelStart(static_cast<int>(box.text().indexOf(QStringLiteral("Mt 24,37-44"))) + 3);
  const QPoint p = box.cursorRect(box.textCursor()).center();
  box.setSelStart(0);
  QWidget* view = box.viewport();
  const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, p, view->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &e);
  };
  send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(box.mousePointer(), platform::RichTextBox::MousePointer::Custom);
  EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(references, QStringList{QStringLiteral("Mt 24,37-44")});
  EXPECT_EQ(box.selLength(), 0);
}

}  // namespace
}  // namespace article
