// Every kind of window of the program, opened on the demo content in a main
// window of 1100 x 760 the way a user opens it, then arranged side by side,
// one above the other and overlapping. Each window shown must stand whole
// where it can be reached: a child window inside the visible window area, a
// separate window over the main window; never smaller than what its content
// needs, every control inside its frame, the program's own icon in the
// title bar.
#include "annotations/note_window.h"
#include "article/mtextmodul.h"
#include "article/smmb_frm_tip.h"
#include "article/text_window.h"
#include "core/child_window_placement.h"
#include "core/foptions_std.h"
#include "core/module_def.h"
#include "core/order.h"
#include "core/product_icon.h"
#include "core/product_title.h"
#include "core/text_library.h"
#include "output/frm_zh_prop.h"
#include "output/graphic_window.h"
#include "overview/new_book.h"
#include "platform/child_frame_scroller.h"
#include "platform/fixed_printer_probe.h"
#include "platform/qt_dialogs.h"
#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/window_checks.h"
#include "platform/tool_registry.h"
#include "platform/user_settings_store.h"
#include "search/index_window.h"
#include "shell/main_window.h"
#include "shell/tests/tool_twins.h"
#include "shell/toolbar.h"
#include "testkit/demo_content.h"
#include "testkit/temp_dir.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using shell::MainWindow;

std::string describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::string nameOf(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
  return name.toStdString();
}

bool sameIcon(const QIcon& a, const QIcon& b) {
  return !a.isNull() && !b.isNull() && a.pixmap(16).toImage() == b.pixmap(16).toImage();
}

// A control inside a scrolled view can be scrolled to: a scroll area's
// viewport, or a clipping pane with shown scroll bars beside it (the
// picture). Everything else of a window has to stand inside its frame.
bool scrolledInto(const QWidget* control, const QWidget* window) {
  for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget()) {
    const QWidget* holder = p->parentWidget();
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(holder);
        area && area->viewport() == p)
      return true;
    if (holder)
      for (const QScrollBar* bar : holder->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->isVisibleTo(window)) return true;
  }
  return false;
}

// The frame `frame` holds `content` whole: the frame is at least as large
// as the content needs, and every shown control lies inside it. A child
// window given less room than its content needs shows a part of it and
// reaches the rest with its scroll bars: its controls then lie inside the
// content, which the bars reach whole.
void expectWhole(const std::string& what, const QWidget* frame, const QWidget* content) {
  const QSize frameMinimum = frame->minimumSizeHint().expandedTo(frame->minimumSize());
  EXPECT_GE(frame->width(), frameMinimum.width()) << what << " frame " << describe(frame->geometry());
  EXPECT_GE(frame->height(), frameMinimum.height())
      << what << " frame " << describe(frame->geometry());
  EXPECT_GE(content->width(), content->minimumWidth()) << what;
  EXPECT_GE(content->height(), content->minimumHeight()) << what;
  QRect inside = frame->rect();
  if (const auto* sub = qobject_cast<const QMdiSubWindow*>(frame)) {
    EXPECT_EQ(windowchecks::outOfReach(sub), "") << what;
    const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(sub);
    if (scroller && scroller->scrolls()) inside = QRect(content->pos(), content->size());
  }
  const QRect contentRect(content->mapTo(frame, QPoint(0, 0)), content->size());
  EXPECT_TRUE(inside.contains(contentRect))
      << what << ": content " << describe(contentRect) << " in a frame of " << describe(inside);
  for (const QWidget* control : content->findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisibleTo(frame) || scrolledInto(control, content))
      continue;
    // A dividing line has nothing to reach; it may run on under the border.
    if (auto* line = qobject_cast<const QFrame*>(control);
        line && (line->frameShape() == QFrame::HLine || line->frameShape() == QFrame::VLine))
      continue;
    const QRect r(control->mapTo(frame, QPoint(0, 0)), control->size());
    EXPECT_TRUE(inside.contains(r)) << what << ": " << nameOf(control) << " at " << describe(r)
                                    << " out of reach in a frame of " << describe(inside);
  }
}

// Presses a key where a person's key press goes: to the widget with the
// focus, or to the window when nothing in it has the focus.
void pressKey(QWidget* window, Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != window) target = window;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// The demo content and a main window over it, started as the program starts.
class AllWindowsTest : public ::testing::Test {
 protected:
  AllWindowsTest() {
    testkit::writeFile(appData + "/Tamrisoft/KQ_Corvana/user/appdata.tqx", "AppStart = 1\r\n");
  }

  // The demo content is written once for all cases: drawing its pictures
  // takes long, and no case changes it.
  static void SetUpTestSuite() {
    ensureQtApplication();
    demo() = std::make_unique<testkit::TempDir>();
    testkit::writeDemoProgramFolder(demo()->file("demo"));
  }
  static void TearDownTestSuite() { demo().reset(); }
  static std::unique_ptr<testkit::TempDir>& demo() {
    static std::unique_ptr<testkit::TempDir> dir;
    return dir;
  }

  // Starts the program; with `room`, its main window is made as large as
  // gives its window area that size.
  void start(std::optional<QSize> room = std::nullopt) {
    window.reset();
    window = std::make_unique<MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
        core::Services{&dialogs, &launcher, &library, &printer, nullptr});
    if (room) window->resize(room->width(), room->height() + kMenuAndToolbarHeight);
    window->setSplashMilliseconds(0);
    window->setProductInformation([] {});
    MainWindow* w = window.get();
    window->setOverviewOpener([w] { overview::ShowOverview(w->state(), w->mdiArea()); });
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    settle();
  }

  // The height of the menu bar and the toolbar above the window area.
  static constexpr int kMenuAndToolbarHeight = 58;

  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  QMdiArea* area() const { return window->mdiArea(); }
  platform::ToolRegistry& tools() const { return window->toolbar().tools(); }
  QRect visibleArea() const { return QRect(QPoint(0, 0), area()->viewport()->size()); }

  // A click on a tool, as a person makes it: nothing when it is greyed.
  void click(const char* tool) {
    ASSERT_TRUE(tools().isEnabled(QString::fromUtf8(tool))) << tool << " is greyed";
    tools().trigger(QString::fromUtf8(tool));
    settle();
  }

  // Clicks `tool`, inspects the modal window it brings up with `inspect`
  // and closes it with Escape; further questions on the way are turned
  // down. The caption of the first modal window, empty when none came.
  QString whileModal(const char* tool, const std::function<void(QWidget*)>& inspect) {
    return whileModalOf([&] { click(tool); }, inspect);
  }

  // The same for a modal window that `open` brings up.
  static QString whileModalOf(const std::function<void()>& open,
                              const std::function<void(QWidget*)>& inspect) {
    QString caption;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (caption.isEmpty()) {
        caption = modal->windowTitle();
        inspect(modal);
        pressKey(modal, Qt::Key_Escape);
      }
      if (modal->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
        else
          modal->close();
      }
    });
    poll.start();
    open();
    poll.stop();
    return caption;
  }

  // A separate window stands over the main window, whole, with the icon.
  void expectSeparateWindow(const std::string& what, QWidget* shown) {
    const QRect over = window->frameGeometry();
    EXPECT_TRUE(over.contains(shown->frameGeometry()))
        << what << " at " << describe(shown->frameGeometry()) << ", the main window at "
        << describe(over);
    expectWhole(what, shown, shown);
    expectTextsFit(what, shown);
    EXPECT_TRUE(sameIcon(shown->windowIcon(), core::productIcon())) << what;
  }

  // Every fixed text of the window can be read whole.
  static void expectTextsFit(const std::string& what, const QWidget* shown) {
    EXPECT_EQ(windowchecks::describe(windowchecks::cutTexts(shown)), "") << what;
  }

  // The twins of the tools agree: those of every window, and those of the
  // active window's kind; the window commands are offered.
  void expectTwinsAgree(const std::string& when) {
    EXPECT_EQ(tooltwins::disagreements(area(), tools()), "") << when;
  }

  // The user clicks into each child window in turn; in each, the tools
  // agree. With `everyPair`, each window is also entered from each other
  // one, so that no order of leaving and entering is left out.
  void expectTwinsAgreeInEveryWindow(const std::string& when, bool everyPair = false) {
    expectTwinsAgree(when);
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : area()->subWindowList())
      if (sub->isVisible() && !sub->isMinimized()) shown << sub;
    for (QMdiSubWindow* to : shown) {
      const std::string title = to->windowTitle().toStdString();
      activate(to->widget());
      expectTwinsAgree(when + ", " + title + " active");
      if (!everyPair) continue;
      for (QMdiSubWindow* from : shown) {
        if (from == to) continue;
        activate(from->widget());
        activate(to->widget());
        expectTwinsAgree(when + ", " + title + " active after " +
                         from->windowTitle().toStdString());
      }
    }
  }

  // Every child window shown, and every separate window of the program.
  void expectEveryWindowWhole(const std::string& when) {
    const QRect visible = visibleArea();
    for (QMdiSubWindow* sub : area()->subWindowList()) {
      if (!sub->isVisible() || sub->isMinimized()) continue;
      const std::string what = when + ": " + sub->windowTitle().toStdString();
      EXPECT_TRUE(visible.contains(sub->geometry()))
          << what << " at " << describe(sub->geometry()) << " in an area of "
          << describe(visible);
      expectWhole(what, sub, sub->widget());
      expectTextsFit(what, sub);
      EXPECT_TRUE(sameIcon(sub->windowIcon(), core::productIcon())) << what;
    }
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != window.get() && top->isVisible() && top->parentWidget() == window.get())
        expectSeparateWindow(when + ": " + top->windowTitle().toStdString(), top);
    EXPECT_FALSE(area()->horizontalScrollBar()->isVisible()) << when;
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible()) << when;
  }

  // The named controls each child window shows: an arrangement must not
  // take any of them away for want of room.
  std::map<const QWidget*, QStringList> shownControls() const {
    std::map<const QWidget*, QStringList> shown;
    for (QMdiSubWindow* sub : area()->subWindowList()) {
      if (!sub->isVisible() || sub->isMinimized() || !sub->widget()) continue;
      QStringList& names = shown[sub->widget()];
      for (const QWidget* control :
           sub->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->objectName().isEmpty() && control->isVisibleTo(sub->widget()))
          names << control->objectName();
    }
    return shown;
  }

  void expectControlsKept(const std::map<const QWidget*, QStringList>& before,
                          const std::string& when) {
    const auto now = shownControls();
    for (const auto& [window, names] : before) {
      const auto it = now.find(window);
      if (it == now.end()) continue;
      for (const QString& name : names)
        EXPECT_TRUE(it->second.contains(name))
            << when << ": " << window->windowTitle().toStdString() << " lost "
            << name.toStdString();
    }
  }

  // No window lies over the title bar of another: each can be told apart,
  // grasped and brought forward: tiles lie apart, a cascade shows them all.
  void expectTitleBarsShow(const std::string& when) {
    QList<QMdiSubWindow*> stack;  // from the back to the front
    for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::StackingOrder))
      if (sub->isVisible() && !sub->isMinimized()) stack << sub;
    for (qsizetype i = 0; i < stack.size(); ++i) {
      const int height =
          stack[i]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, stack[i]);
      const QRect bar(stack[i]->geometry().topLeft(), QSize(stack[i]->width(), height));
      for (qsizetype j = i + 1; j < stack.size(); ++j)
        EXPECT_FALSE(stack[j]->geometry().intersects(bar))
            << when << ": " << stack[j]->windowTitle().toStdString() << " at "
            << describe(stack[j]->geometry()) << " lies over the title bar of "
            << stack[i]->windowTitle().toStdString() << " at " << describe(bar);
    }
  }

  QMdiSubWindow* subWindowTitled(const QString& title) const {
    for (QMdiSubWindow* sub : area()->subWindowList())
      if (sub->isVisible() && sub->windowTitle() == title) return sub;
    return nullptr;
  }

  // An article of the demo's first Kalvoriten issue (folder "b0"): the
  // first one has a note and a picture.
  article::TextWindow* openArticle(int article) {
    const std::optional<int> row =
        window->state().Modules->moduleTable().FindModuleByFolder(QStringLiteral("b0"));
    if (!row) return nullptr;
    article::TextWindow* w =
        article::MTextModul::OpenArticle(window->state(), area(), article, *row);
    settle();
    return w;
  }

  // The user clicks into a child window: the main window becomes the active
  // window, and that child window the active one in it.
  void activate(QWidget* child) {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
    settle();
  }

  struct ApplicationFirst {
    ApplicationFirst() { ensureQtApplication(); }
  } applicationFirst;
  testkit::TempDir dir;
  std::string program = demo()->file("demo");
  std::string appData = dir.file("home/.local/share");
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::TextLibrary library;
  platform::FixedPrinterProbe printer{true};
  std::unique_ptr<MainWindow> window;
};

TEST_F(AllWindowsTest, EveryWindowStandsWholeWhenOpenedAndInEachArrangement) {
  // The main window as large as it opens on a screen with room for it.
  start(QSize(1100, 760 - kMenuAndToolbarHeight));
  ASSERT_EQ(window->size(), QSize(1100, 760));
  ASSERT_NE(subWindowTitled(QStringLiteral("Übersicht")), nullptr);
  expectEveryWindowWhole("start");

  // The separate windows that block the main window, each with the tool that
  // opens it and the caption it carries; each is looked at while it is open.
  // They come first: the user-data dialog does not open beside a note.
  ASSERT_NE(openArticle(1), nullptr);
  struct Modal {
    const char* tool;
    const char* caption;
  };
  const Modal modals[] = {
      {"MenuNotesLoad", "Notizen öffnen ..."},
      {"MenuNavCBookmark", "Lesezeichen anlegen"},
      {"MenuNavMBookmark", "Lesezeichen verwalten"},
      {"MenuNavMMarker", "Textmarker verwalten"},
      {"MenuSearchWord", "Suchen ..."},
      {"MenuNavHistory", "History ..."},
      {"MenuExtrasOptionsDisplay", "Bildschirmdarstellung"},
      {"MenuExtrasOptionsProg", "Programmeinstellung"},
      {"Backup", "Anwenderdaten exportieren/importieren"},
      {"Control", "Modul-/Ausgabenverwaltung"},
      {"MenuHelpProgInfo", nullptr},  // "Über" and the product title
  };
  for (const Modal& m : modals) {
    const QString caption = whileModal(m.tool, [&](QWidget* shown) {
      expectSeparateWindow(std::string(m.tool) + " " + shown->windowTitle().toStdString(), shown);
    });
    if (m.caption)
      EXPECT_EQ(caption, QString::fromUtf8(m.caption)) << m.tool;
    else
      EXPECT_FALSE(caption.isEmpty()) << m.tool;
  }

  // The child windows, and the list of abbreviations beside them.
  article::TextWindow* second = openArticle(2);
  ASSERT_NE(second, nullptr);
  click("MenuOverviewMitarbeiter");
  activate(second);
  click("MenuNoteNew");
  click("MenuOverviewAuthor");
  click("OverviewSW");
  click("OverviewBIB");
  click("OV_TS");
  click("MenuOverviewShortCuts");
  // A picture from its link in the first article.
  article::TextWindow* first = nullptr;
  for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::CreationOrder))
    if (auto* text = qobject_cast<article::TextWindow*>(sub->widget()); text && !first)
      first = text;
  ASSERT_NE(first, nullptr);
  activate(first);
  ASSERT_TRUE(window->state().ArticleHooks.ShowPicture);
  window->state().ArticleHooks.ShowPicture(QStringLiteral("Abb. k1"));
  settle();
  // The overview, two articles, module information, note, register, three
  // indexes and the picture.
  int shown = 0;
  for (QMdiSubWindow* sub : area()->subWindowList())
    if (sub->isVisible()) ++shown;
  EXPECT_EQ(shown, 10);
  expectEveryWindowWhole("opened");
  expectTwinsAgreeInEveryWindow("opened", true);
  const auto controls = shownControls();

  for (const char* arrangement : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl"}) {
    // The user picks the article window first and arranges from there.
    activate(second);
    click(arrangement);
    // The window the user works in stays the active one.
    ASSERT_NE(area()->activeSubWindow(), nullptr) << arrangement;
    EXPECT_EQ(area()->activeSubWindow()->widget(), second) << arrangement;
    expectEveryWindowWhole(arrangement);
    expectTitleBarsShow(arrangement);
    expectControlsKept(controls, arrangement);
    expectTwinsAgreeInEveryWindow(arrangement);
  }
}

// The sets of windows the arrangements are tried with.
enum class WindowSet { OverviewAndArticle, OverviewAndTwoArticles, SixWindows, TwentyArticles };

std::string windowSetName(WindowSet set) {
  switch (set) {
    case WindowSet::OverviewAndArticle: return "overview, article";
    case WindowSet::OverviewAndTwoArticles: return "overview, two articles";
    case WindowSet::SixWindows: return "six windows";
    case WindowSet::TwentyArticles: return "twenty articles";
  }
  return {};
}

// The arrangements of the "Fenster" menu as in any program with windows in
// a window area: side by side and one above the other give even tiles that
// cover the area; a tile smaller than its window's content scrolls, and the
// control with each window's focus stays in sight or within reach of the
// frame's bars. Overlapping gives all windows one size, at least half the
// area each way, every title bar in sight; the same after a tiling as fresh.
class ArrangementTest : public AllWindowsTest,
                        public ::testing::WithParamInterface<std::tuple<QSize, WindowSet>> {
 protected:
  QList<QMdiSubWindow*> shown() const {
    QList<QMdiSubWindow*> list;
    for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::CreationOrder))
      if (sub->isVisible() && !sub->isMinimized()) list << sub;
    return list;
  }

  // Opens the windows of `set` as the user opens them, beside the overview
  // the program starts with.
  void openSet(WindowSet set) {
    switch (set) {
      case WindowSet::OverviewAndArticle: ASSERT_NE(openArticle(1), nullptr); break;
      case WindowSet::OverviewAndTwoArticles:
        ASSERT_NE(openArticle(1), nullptr);
        ASSERT_NE(openArticle(2), nullptr);
        break;
      case WindowSet::SixWindows: {
        article::TextWindow* text = openArticle(1);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(openArticle(2), nullptr);
        activate(text);
        click("MenuNoteNew");
        click("MenuOverviewAuthor");
        activate(text);
        click("OverviewSW");
        break;
      }
      case WindowSet::TwentyArticles:
        subWindowTitled(QStringLiteral("Übersicht"))->close();
        settle();
        for (int i = 0; i < 20; ++i) ASSERT_NE(openArticle(1 + i % 2), nullptr);
        break;
    }
  }

  // The user clicks into the window and looks for the control that takes
  // the keys: a part of it shows in the frame, or, where the frame scrolls,
  // it lies on the content its bars reach. "" when so.
  std::string focusOutOfSight(QMdiSubWindow* sub) {
    activate(sub->widget());
    const std::string title = sub->windowTitle().toStdString();
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !sub->isAncestorOf(focus)) return title + ": no control has the focus; ";
    QRect view = sub->contentsRect();
    if (const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(sub);
        scroller && scroller->scrolls()) {
      if (scroller->shownPart().isEmpty()) return title + ": the frame shows nothing; ";
      view = QRect(sub->widget()->pos(), sub->widget()->size());
    }
    const QRect control(focus->mapTo(sub, QPoint(0, 0)), focus->size());
    const QRect seen = control & view;
    if (!focus->isVisible() || seen.width() <= 0 || seen.height() <= 0)
      return title + ": " + nameOf(focus) + " at " + describe(control) + " out of sight of " +
             describe(view) + "; ";
    return {};
  }

  void expectFocusInSight(const std::string& when, const QList<QMdiSubWindow*>& subs) {
    QMdiSubWindow* active = area()->activeSubWindow();
    std::string out;
    for (QMdiSubWindow* sub : subs) out += focusOutOfSight(sub);
    EXPECT_EQ(out, "") << when;
    if (active) activate(active->widget());
  }

  void expectTiles(const std::string& when, const QList<QMdiSubWindow*>& subs, bool sideBySide) {
    const QRect room = visibleArea();
    long long covered = 0;
    QList<int> widths, heights, lefts, tops;
    for (qsizetype i = 0; i < subs.size(); ++i) {
      const QRect place = subs[i]->geometry();
      EXPECT_TRUE(room.contains(place)) << when << ": " << describe(place);
      covered += static_cast<long long>(place.width()) * place.height();
      widths << place.width();
      heights << place.height();
      if (!lefts.contains(place.left())) lefts << place.left();
      if (!tops.contains(place.top())) tops << place.top();
      for (qsizetype j = i + 1; j < subs.size(); ++j)
        EXPECT_FALSE(place.intersects(subs[j]->geometry()))
            << when << ": " << describe(place) << " and " << describe(subs[j]->geometry());
    }
    EXPECT_EQ(covered, static_cast<long long>(room.width()) * room.height()) << when;
    const auto spread = [](const QList<int>& v) {
      return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    EXPECT_LE(spread(widths), 1) << when << ": widths differ";
    EXPECT_LE(spread(heights), 1) << when << ": heights differ";
    if (subs.size() <= 3) {
      // One row of columns side by side, one column of rows one above the
      // other, in the order the windows were opened.
      for (qsizetype i = 1; i < subs.size(); ++i) {
        const QRect before = subs[i - 1]->geometry();
        const QRect place = subs[i]->geometry();
        if (sideBySide) {
          EXPECT_EQ(place.top(), before.top()) << when << " " << i;
          EXPECT_GT(place.left(), before.left()) << when << " " << i;
        } else {
          EXPECT_EQ(place.left(), before.left()) << when << " " << i;
          EXPECT_GT(place.top(), before.top()) << when << " " << i;
        }
      }
    } else if (sideBySide) {
      EXPECT_LT(tops.size(), lefts.size()) << when << ": more rows than columns";
    } else {
      EXPECT_LT(lefts.size(), tops.size()) << when << ": more columns than rows";
    }
    expectFocusInSight(when, subs);
  }

  // The places of the cascade, by window.
  std::vector<std::string> expectCascade(const std::string& when,
                                         const QList<QMdiSubWindow*>& subs) {
    const QRect room = visibleArea();
    std::vector<std::string> places;
    for (QMdiSubWindow* sub : subs) {
      places.push_back(describe(sub->geometry()));
      EXPECT_EQ(sub->size(), subs[0]->size()) << when << ": " << describe(sub->geometry())
                                              << " beside " << describe(subs[0]->geometry());
      EXPECT_GE(2 * sub->width(), room.width()) << when << ": " << describe(sub->geometry());
      EXPECT_GE(2 * sub->height(), room.height()) << when << ": " << describe(sub->geometry());
    }
    // Each title bar in the area. A long cascade starts again at the top
    // left; within each run from there no window lies over the title bar
    // of one before it.
    QList<QMdiSubWindow*> stack;  // from the back to the front
    for (QMdiSubWindow* sub : area()->subWindowList(QMdiArea::StackingOrder))
      if (subs.contains(sub)) stack << sub;
    for (qsizetype i = 0; i < stack.size(); ++i) {
      const int height =
          stack[i]->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, stack[i]);
      const QRect bar(stack[i]->geometry().topLeft(), QSize(stack[i]->width(), height));
      EXPECT_TRUE(room.contains(bar)) << when << ": title bar at " << describe(bar);
      for (qsizetype j = i + 1; j < stack.size() && stack[j]->pos() != room.topLeft(); ++j)
        EXPECT_FALSE(stack[j]->geometry().intersects(bar))
            << when << ": " << describe(stack[j]->geometry()) << " over the title bar at "
            << describe(bar);
    }
    EXPECT_EQ(stack.first()->pos(), room.topLeft()) << when;
    EXPECT_EQ(stack.last(), area()->activeSubWindow()) << when;
    expectFocusInSight(when, subs);
    return places;
  }
};

TEST_P(ArrangementTest, TilesAreEvenAndCascadesOneSize) {
  const auto [room, set] = GetParam();
  const std::string name = windowSetName(set);
  start(room);
  ASSERT_EQ(visibleArea().size(), room) << name;
  openSet(set);
  const QList<QMdiSubWindow*> subs = shown();
  QMdiSubWindow* active = area()->activeSubWindow();
  click("MenuWindowUberl");
  const std::vector<std::string> fresh = expectCascade(name + ", Überlappend", subs);
  for (const char* tool : {"MenuWindowNeb", "MenuWindowUber"}) {
    const std::string when = name + ", " + tool;
    click(tool);
    EXPECT_EQ(area()->activeSubWindow(), active) << when;
    expectTiles(when, subs, std::string(tool) == "MenuWindowNeb");
    click("MenuWindowUberl");
    EXPECT_EQ(expectCascade(when + ", Überlappend", subs), fresh) << when;
  }
}

std::string arrangementName(const ::testing::TestParamInfo<std::tuple<QSize, WindowSet>>& info) {
  const auto [room, set] = info.param;
  std::string name = std::to_string(room.width()) + "x" + std::to_string(room.height()) + "_";
  bool wordStart = true;
  for (const char c : windowSetName(set)) {
    if (c == ' ' || c == ',') {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

// Each set of windows in the window areas of a main window at 800 x 600,
// 1100 x 760 and maximised on a screen of 1280 x 1024; each pair is a case
// of its own, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(
    Areas, ArrangementTest,
    ::testing::Combine(::testing::Values(QSize(800, 542), QSize(1100, 702), QSize(1280, 947)),
                       ::testing::Values(WindowSet::OverviewAndArticle,
                                         WindowSet::OverviewAndTwoArticles,
                                         WindowSet::SixWindows, WindowSet::TwentyArticles)),
    arrangementName);

// However a note is opened, its window stands whole inside the visible area,
// cascaded by the windows already open, and the area needs no scroll bars.
TEST_F(AllWindowsTest, ANoteStandsWholeInsideWhicheverWayItIsOpened) {
  start();
  const char* const ways[] = {"MenuNoteNew", "note", "TCNote", "nok", "MenuNotesLoad"};
  for (const char* way : ways) {
    for (QMdiSubWindow* sub : area()->subWindowList()) {
      if (sub->windowTitle() == QStringLiteral("Übersicht")) continue;
      if (qobject_cast<annotations::NoteWindow*>(sub->widget()))
        dialogs.answerMessage(platform::MessageResult::No);  // not saved
      sub->close();
    }
    settle();
    openArticle(2);
    article::TextWindow* withNote = openArticle(1);  // the article with the demo's note
    ASSERT_NE(withNote, nullptr);
    const QList<QMdiSubWindow*> before = area()->subWindowList();
    const std::string name(way);
    if (name == "nok") {
      QAction* nok = nullptr;
      for (QAction* a : withNote->miniTB()->actions())
        if (a->objectName() == QStringLiteral("nok")) nok = a;
      ASSERT_NE(nok, nullptr);
      ASSERT_TRUE(nok->isEnabled());
      nok->trigger();
      settle();
    } else if (name == "MenuNotesLoad") {
      whileModal(way, [](QWidget* list) {
        auto* notes = list->findChild<QListWidget*>(QStringLiteral("NList"));
        ASSERT_NE(notes, nullptr);
        ASSERT_GT(notes->count(), 0);
        notes->setCurrentRow(0);
        emit notes->itemDoubleClicked(notes->item(0));
      });
      settle();
    } else {
      click(way);
    }
    QMdiSubWindow* note = nullptr;
    for (QMdiSubWindow* sub : area()->subWindowList())
      if (!before.contains(sub) && sub->isVisible()) note = sub;
    if (!note) {
      for (QMdiSubWindow* sub : area()->subWindowList())
        ADD_FAILURE() << way << " open: " << sub->windowTitle().toStdString() << " "
                      << sub->isVisible();
      for (const auto& q : dialogs.asked()) ADD_FAILURE() << q.text.toStdString();
    }
    ASSERT_NE(note, nullptr) << way;
    EXPECT_TRUE(visibleArea().contains(note->geometry()))
        << way << ": " << describe(note->geometry()) << " in " << describe(visibleArea());
    expectWhole(name, note, note->widget());
    for (QMdiSubWindow* other : before)
      EXPECT_NE(other->pos(), note->pos()) << way << " covers the title bar of "
                                           << other->windowTitle().toStdString();
    EXPECT_FALSE(area()->horizontalScrollBar()->isVisible()) << way;
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible()) << way;
    // Its title can be read.
    EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->windowTitle()) + 100)
        << way;
  }
}


// The separate list of abbreviations opens once, over the main window; a
// second click brings it forward, Escape closes it.
TEST_F(AllWindowsTest, TheAbbreviationsOpenOnceOverTheMainWindow) {
  start();
  const auto shown = [] {
    QList<QWidget*> list;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle() == QStringLiteral("Verwendete Abkürzungen"))
        list << top;
    return list;
  };
  click("MenuOverviewShortCuts");
  click("MenuOverviewShortCuts");
  ASSERT_EQ(shown().size(), 1);
  QWidget* list = shown().front();
  expectSeparateWindow("Verwendete Abkürzungen", list);
  // Not over the menu bar and the toolbar.
  EXPECT_GE(list->frameGeometry().top(), area()->mapToGlobal(QPoint(0, 0)).y());
  list->activateWindow();
  pressKey(list, Qt::Key_Escape);
  settle();
  EXPECT_TRUE(shown().isEmpty());
  click("MenuOverviewShortCuts");
  EXPECT_EQ(shown().size(), 1);
}

// ---- every dialog on a small screen ----

// The smallest screen the program serves, and what a window manager adds
// around a dialog on it: a title bar and thin borders.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kTitleBar = 30;
constexpr int kBorder = 4;

// What of `dialog` a 1024 x 768 screen does not show, "" when nothing: a
// frame larger than the screen, a button cut off by the dialog or by a
// pane it stands in.
std::string offTheSmallScreen(const QWidget* dialog) {
  std::string found;
  const QSize frame = dialog->size() + QSize(2 * kBorder, kTitleBar + kBorder);
  if (frame.width() > kScreenWidth || frame.height() > kScreenHeight)
    found += "frame " + std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + "; ";
  for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(dialog) || button->window() != dialog) continue;
    for (const QWidget* holder = button->parentWidget(); holder; holder = holder->parentWidget()) {
      const QRect r(button->mapTo(holder, QPoint(0, 0)), button->size());
      if (!holder->rect().contains(r)) {
        found += "\"" + button->text().toStdString() + "\" at " + describe(r) + " in " +
                 nameOf(holder) + " of " + describe(holder->rect()) + "; ";
        break;
      }
      if (holder == dialog) break;
    }
  }
  return found;
}

// What a field the user types into holds.
QString contentOf(const QWidget* field) {
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
  if (const auto* rich = qobject_cast<const QTextEdit*>(field)) return rich->toPlainText();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return plain->toPlainText();
  return {};
}

// Types `text` into every field of `dialog` the user can type into, key by
// key to the widget with the focus, over what the field held. The number
// of fields typed into, and of those that took any of it (a field may take
// digits only, or a few characters).
std::pair<int, int> typeIntoEveryField(QWidget* dialog, const QString& text) {
  int typed = 0;
  int took = 0;
  dialog->activateWindow();
  QApplication::setActiveWindow(dialog);
  for (QWidget* field : dialog->findChildren<QWidget*>()) {
    const auto* line = qobject_cast<QLineEdit*>(field);
    const auto* rich = qobject_cast<QTextEdit*>(field);
    const auto* plain = qobject_cast<QPlainTextEdit*>(field);
    const bool typable = (line && !line->isReadOnly()) || (rich && !rich->isReadOnly()) ||
                         (plain && !plain->isReadOnly());
    if (!typable || !field->isVisibleTo(dialog) || !field->isEnabled() || field->window() != dialog)
      continue;
    const QString before = contentOf(field);
    field->setFocus(Qt::TabFocusReason);
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != dialog) continue;
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(target, &all);
    for (const QChar c : text) {
      // The key of a Latin-1 character is its capital's code.
      const int key = c.toUpper().unicode();
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &release);
    }
    ++typed;
    if (contentOf(field) != before) ++took;
  }
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  return {typed, took};
}

// What a user may type: a large number (a size, a count) and a long line
// with a word longer than any field.
const QStringList& typedInputs() {
  static const QStringList inputs{
      QStringLiteral("999"),
      QStringLiteral("Fürbitten für die Gemeinde und alle, die in ihr Dienst tun, "
                     "Gottesdienstvorbereitungsunterlagensammlungsverzeichnisablage"
                     "Kalvoriten2005KGL3/2005Predigten ") +
          QString(40, u'x')};
  return inputs;
}

// Every dialog of the program, opened the way the user opens it (its menu
// tool, or the command of the dialog it is asked from), stands on a screen
// of 1024 x 768 with all its buttons, also after the user typed a large
// number and a long line into each of its fields.
TEST_F(AllWindowsTest, EveryDialogFitsASmallScreenWhateverIsTypedIntoIt) {
  start();
  window->resize(kScreenWidth, kScreenHeight - kTitleBar);
  settle();
  ASSERT_NE(openArticle(1), nullptr);
  const auto check = [](const std::string& what, QWidget* shown) {
    EXPECT_EQ(offTheSmallScreen(shown), "") << what << " as opened";
    int typed = 0;
    int took = 0;
    for (const QString& input : typedInputs()) {
      const auto [fields, changed] = typeIntoEveryField(shown, input);
      typed += fields;
      took += changed;
      EXPECT_EQ(offTheSmallScreen(shown), "")
          << what << " after typing " << input.left(20).toStdString() << " into " << fields;
    }
    if (typed > 0) {
      EXPECT_GT(took, 0) << what << ": no field took what was typed";
    }
  };

  // The program's own dialogs, by the tools that open them.
  struct Opened {
    const char* tool;
    const char* itype;  // the Bible program option the tool needs, or none
  };
  const Opened byTool[] = {
      {"MenuNotesLoad", nullptr},
      {"MenuNavCBookmark", nullptr},
      {"MenuNavMBookmark", nullptr},
      {"MenuNavMMarker", nullptr},
      {"MenuSearchWord", nullptr},
      {"MenuNavHistory", nullptr},
      {"MenuNavGoTo", nullptr},
      {"MenuExtrasOptionsDisplay", nullptr},
      {"MenuExtrasOptionsProg", nullptr},
      {"Backup", nullptr},
      {"Control", nullptr},
      {"MenuHelpProgInfo", nullptr},
      {"MenuHelpHB", nullptr},
      {"MenuExtrasBible", "1"},
      {"MenuExtrasBible", "2"},
  };
  for (const Opened& o : byTool) {
    if (o.itype) {
      // As the program options leave it with a Bible program chosen.
      window->state().ProgramOptions.itype = QString::fromLatin1(o.itype);
      window->state().ProgramOptions.interface1 = QStringLiteral("active");
      tools().setEnabled(QString::fromUtf8(o.tool), true);
    }
    const std::string what = std::string(o.tool) + (o.itype ? o.itype : "");
    const QString caption = whileModal(o.tool, [&](QWidget* shown) {
      check(what + " " + shown->windowTitle().toStdString(), shown);
    });
    EXPECT_FALSE(caption.isEmpty()) << what << " opened no dialog";
  }

  // Dialogs asked from other dialogs, at start or by the Bible program.
  platform::UserSettingsStore tipSettings(QString::fromStdString(dir.file("tips.ini")));
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>> made{
      {"FoptionsStd",
       [&] {
         return std::make_unique<core::FoptionsStd>(window->state().FoptionsResetScope,
                                                    window.get());
       }},
      {"frm_zh_prop", [&] { return std::make_unique<output::frm_zh_prop>(window.get()); }},
      {"Order", [&] { return std::make_unique<core::Order>(window->state(), window.get()); }},
      {"sMMB_frmTip",
       [&] {
         return std::make_unique<article::sMMB_frmTip>(window->state(), tipSettings, window.get());
       }},
  };
  for (const auto& [name, make] : made) {
    std::unique_ptr<QDialog> dialog = make();
    dialog->show();
    settle();
    check(name, dialog.get());
  }

  // The questions and choosers every window asks through the dialog service.
  platform::QtDialogs real;
  const QString longText =
      QStringLiteral("Die Datei ") + QDir::homePath() + u'/' + QString(300, u'a') +
      QStringLiteral(".rtf konnte nicht gelesen werden. ") +
      QStringLiteral("Bitte prüfen Sie, ob sie noch vorhanden ist. ").repeated(20);
  QPrinter printer;
  const std::pair<const char*, std::function<void()>> service[] = {
      {"message",
       [&] {
         real.message(window.get(), longText, platform::MessageIcon::Exclamation,
                      platform::MessageButtons::YesNoCancel, core::productTitle());
       }},
      {"inputBox",
       [&] {
         real.inputBox(window.get(), QStringLiteral("Name des Lesezeichens:"), core::productTitle(),
                       QStringLiteral("Advent"));
       }},
      {"openFileName",
       [&] {
         real.openFileName(window.get(), QStringLiteral("Öffnen"), QDir::homePath(),
                           QStringLiteral("RTF-Dateien (*.rtf)"));
       }},
      {"saveFileName",
       [&] {
         real.saveFileName(window.get(), QStringLiteral("Speichern unter"), QStringLiteral("*.rtf"),
                           QStringLiteral("RTF-Dateien (*.rtf)"));
       }},
      {"chooseFont", [&] { real.chooseFont(window.get(), QStringLiteral("Schriftart"), QFont()); }},
      {"chooseColour", [&] { real.chooseColour(window.get(), QStringLiteral("Farbe"), Qt::red); }},
      {"choosePrinter", [&] { real.choosePrinter(window.get(), printer); }},
      {"browseForFolder",
       [&] { real.browseForFolder(window.get(), QStringLiteral("Ordner wählen")); }},
  };
  for (const auto& entry : service) {
    const std::string name = entry.first;
    const QString caption = whileModalOf(entry.second, [&](QWidget* shown) { check(name, shown); });
    EXPECT_FALSE(caption.isEmpty()) << name << " showed nothing";
  }
}

}  // namespace
