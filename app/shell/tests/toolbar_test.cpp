#include "shell/toolbar.h"

#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "shell/tool_catalog.h"
#include "shell/tool_icons.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

void ensureApplication() { ensureQtApplication(); }

// A main window with its MDI area and toolbar, and the clicks it reported.
struct ToolbarFixture {
  ToolbarFixture() {
    ensureApplication();
    window = std::make_unique<QMainWindow>();
    area = new QMdiArea(window.get());
    window->setCentralWidget(area);
    toolbar = new shell::Toolbar(window.get(), area);
    QObject::connect(&toolbar->tools(), &platform::ToolRegistry::clicked,
                     [this](const QString& name) {
                       clicks << name;
                       checkedAtClick << toolbar->tools().isChecked(name);
                     });
  }
  platform::ToolRegistry& tools() { return toolbar->tools(); }
  QMdiSubWindow* addChild(const QString& title) {
    QMdiSubWindow* sub = area->addSubWindow(new QLabel(title));
    sub->setWindowTitle(title);
    sub->show();
    return sub;
  }

  std::unique_ptr<QMainWindow> window;
  QMdiArea* area = nullptr;
  shell::Toolbar* toolbar = nullptr;
  QStringList clicks;
  QList<bool> checkedAtClick;
};

// What a band shows, in order: a tool's name or "-" for a separator.
QStringList shown(const QList<QAction*>& actions) {
  QStringList out;
  for (const QAction* a : actions) out << (a->isSeparator() ? u("-") : a->objectName());
  return out;
}

QStringList expected(const shell::BandSpec& band) {
  QStringList out;
  for (const QString& p : band.placements)
    if (p != u(shell::tool::MenuWindowList)) out << (shell::isSeparator(p) ? u("-") : p);
  return out;
}

TEST(Toolbar, MenusAndContextMenusShowTheCatalogue) {
  ToolbarFixture f;
  const QList<QAction*> titles = f.window->menuBar()->actions();
  ASSERT_EQ(titles.size(), 9);
  for (int i = 0; i < titles.size(); ++i) {
    const shell::ToolSpec* entry = shell::findTool(shell::bands()[0].placements[i]);
    EXPECT_EQ(titles[i]->text(), entry->caption);
    EXPECT_EQ(titles[i], f.tools().action(entry->name));
    EXPECT_EQ(titles[i]->menu(), f.toolbar->menu(entry->subBand));
  }

  for (const shell::BandSpec& band : shell::bands()) {
    if (band.kind != shell::BandKind::DropDown && band.kind != shell::BandKind::PopUp) continue;
    SCOPED_TRACE(band.name.toStdString());
    QMenu* menu = f.toolbar->menu(band.name);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), band.name);
    EXPECT_EQ(shown(menu->actions()), expected(band));
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      const shell::ToolSpec* spec = shell::findTool(a->objectName());
      EXPECT_EQ(a, f.tools().action(spec->name));  // the one action of the tool
      EXPECT_EQ(a->text(), spec->caption);
      EXPECT_EQ(a->isCheckable(), spec->checkTool);
      EXPECT_EQ(a->icon().isNull(), !spec->icon) << spec->name.toStdString();
      EXPECT_EQ(a->shortcut(), spec->shortcut);
      EXPECT_EQ(f.tools().category(spec->name), spec->category);
    }
  }
  EXPECT_EQ(f.toolbar->menu(u(shell::band::Band11)), nullptr);
  EXPECT_EQ(f.toolbar->menu(u("SysCustomize")), nullptr);
  // Every tool of the catalogue is a tool of the registry, "menuVideo" too.
  EXPECT_EQ(f.tools().names().size(), qsizetype(shell::tools().size()));
  EXPECT_NE(f.tools().action(u(shell::tool::menuVideo)), nullptr);
}

TEST(Toolbar, IconBarShowsTwentyTwoDistinctIconsWithTheirTooltips) {
  ToolbarFixture f;
  QToolBar* bar = f.toolbar->iconBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->objectName(), u("Band11"));
  EXPECT_FALSE(bar->isMovable());
  EXPECT_FALSE(bar->isFloatable());
  EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  const shell::BandSpec* band = shell::findBand(u("Band11"));
  EXPECT_EQ(shown(bar->actions()), expected(*band));

  std::vector<std::pair<QString, QImage>> drawn;
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    const QString name = a->objectName();
    EXPECT_FALSE(a->icon().isNull()) << name.toStdString();
    EXPECT_EQ(a->toolTip(), shell::findTool(name)->tooltip);
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), a->toolTip());
    // What a machine without an icon theme shows must tell the buttons apart.
    const QImage image = shell::ToolIcons::drawn(name).pixmap(24, 24).toImage();
    for (const auto& [other, seen] : drawn)
      EXPECT_NE(image, seen) << name.toStdString() << " looks like " << other.toStdString();
    drawn.emplace_back(name, image);
  }
  EXPECT_EQ(drawn.size(), 22u);

  // Theme icons, where a desktop has them, must not make two buttons alike.
  QStringList themes;
  for (const auto& [name, image] : drawn) {
    const QString theme = shell::ToolIcons::themeName(name);
    if (theme.isEmpty()) continue;
    EXPECT_FALSE(themes.contains(theme)) << theme.toStdString();
    themes << theme;
  }
}

TEST(Toolbar, OneNameReachesEveryPlacement) {
  ToolbarFixture f;
  QMenu* nav = f.toolbar->menu(u("MenuNav"));
  QMenu* txt = f.toolbar->menu(u("TxtPopUp"));
  auto placed = [](QMenu* menu, const QString& name) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->objectName() == name) return a;
    return nullptr;
  };
  for (const QString& name : {u("MenuNavGoTo"), u("MenuNavGoBack")}) {
    ASSERT_NE(placed(nav, name), nullptr);
    ASSERT_NE(placed(txt, name), nullptr);
    EXPECT_TRUE(f.tools().setEnabled(name, false));
    EXPECT_FALSE(placed(nav, name)->isEnabled());
    EXPECT_FALSE(placed(txt, name)->isEnabled());
  }

  // A menu-bar entry is the title of its menu.
  EXPECT_TRUE(f.tools().setEnabled(u("MenuEdit"), false));
  EXPECT_FALSE(f.window->menuBar()->actions().at(1)->isEnabled());
  EXPECT_FALSE(f.toolbar->menu(u("MenuEdit"))->menuAction()->isEnabled());
  // ... and its commands' keys rest with it.
  EXPECT_TRUE(f.tools().isEnabled(u("MenuEditCopy")));
  EXPECT_TRUE(f.tools().action(u("MenuEditCopy"))->shortcut().isEmpty());
  f.tools().setEnabled(u("MenuEdit"), true);
  EXPECT_EQ(f.tools().action(u("MenuEditCopy"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_FALSE(f.tools().setEnabled(u("Unbekannt"), false));
}

TEST(Toolbar, ClicksReportTheNameOnlyForEnabledToolsAndKeepCheckMarks) {
  ToolbarFixture f;
  // A button of the icon bar, an entry of a menu and one of a context menu.
  auto* copyButton = qobject_cast<QToolButton*>(
      f.toolbar->iconBar()->widgetForAction(f.tools().action(u("Kopieren"))));
  ASSERT_NE(copyButton, nullptr);
  copyButton->click();
  f.tools().action(u("MenuEditCopy"))->trigger();
  EXPECT_TRUE(f.tools().trigger(u("TCCopy")));
  EXPECT_EQ(f.clicks, (QStringList{u("Kopieren"), u("MenuEditCopy"), u("TCCopy")}));

  f.clicks.clear();
  f.tools().setEnabled(u("Kopieren"), false);
  f.tools().setVisible(u("TCCopy"), false);
  copyButton->click();
  EXPECT_FALSE(f.tools().trigger(u("Kopieren")));
  EXPECT_FALSE(f.tools().trigger(u("TCCopy")));
  EXPECT_FALSE(f.tools().trigger(u("Unbekannt")));
  EXPECT_TRUE(f.clicks.isEmpty());

  // The command sees the mark as it was before the click and sets it itself.
  for (const char* name : {"MenuNavTMarker", "TMarkerCreate", "MenuSearchNewItemList"}) {
    for (bool before : {false, true}) {
      SCOPED_TRACE(std::string(name) + (before ? " checked" : " unchecked"));
      f.clicks.clear();
      f.checkedAtClick.clear();
      f.tools().setChecked(u(name), before);
      f.tools().action(u(name))->trigger();
      EXPECT_EQ(f.clicks, QStringList{u(name)});
      EXPECT_EQ(f.checkedAtClick, QList<bool>{before});
      EXPECT_EQ(f.tools().isChecked(u(name)), before);
    }
  }
}

TEST(Toolbar, ContextMenuOpensAtThePointerAndReportsTheChoice) {
  ToolbarFixture f;
  QMenu* popup = f.toolbar->menu(u("NotePopUp"));
  bool wasOpen = false;
  QTimer::singleShot(0, popup, [&] {
    wasOpen = popup->isVisible();
    f.tools().action(u("TNPaste"))->trigger();
    popup->close();
  });
  f.toolbar->popUp(u("NotePopUp"), QPoint(40, 40));
  EXPECT_TRUE(wasOpen);
  EXPECT_EQ(f.clicks, QStringList{u("TNPaste")});

  f.toolbar->popUp(u("MenuEdit"), QPoint(40, 40));  // not a context menu: returns at once
  f.toolbar->popUp(u("Unbekannt"), QPoint(40, 40));
  EXPECT_FALSE(f.toolbar->menu(u("MenuEdit"))->isVisible());
}

TEST(Toolbar, WindowListShowsTheChildWindowsAndActivatesTheChosenOne) {
  ToolbarFixture f;
  QMdiSubWindow* first = f.addChild(u("Artikel 1"));
  QMdiSubWindow* second = f.addChild(u("Notiz & Text"));
  QMdiSubWindow* hidden = f.addChild(u("Versteckt"));
  hidden->hide();
  QMdiSubWindow* third = f.addChild(u("Abbildung"));
  f.area->setActiveSubWindow(second);

  QMenu* menu = f.toolbar->menu(u("MenuWindow"));
  const int fixed = int(menu->actions().size());
  // The windows stand below a separator of their own.
  auto entries = [&] {
    const QList<QAction*> added = menu->actions().mid(fixed);
    EXPECT_TRUE(added.isEmpty() || added.first()->isSeparator());
    return added.mid(1);
  };
  for (int round = 0; round < 2; ++round) {  // shown twice: no entry twice
    emit menu->aboutToShow();
    QStringList texts;
    QList<bool> checked;
    for (QAction* a : entries()) texts << a->text(), checked << a->isChecked();
    EXPECT_EQ(texts, (QStringList{u("Artikel 1"), u("Notiz && Text"), u("Abbildung")}));
    EXPECT_EQ(checked, (QList<bool>{false, true, false}));
  }

  entries().at(2)->trigger();
  EXPECT_EQ(f.area->currentSubWindow(), third);
  first->showMinimized();
  emit menu->aboutToShow();
  entries().at(0)->trigger();
  EXPECT_EQ(f.area->currentSubWindow(), first);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_TRUE(f.clicks.isEmpty());  // the list is no command

  f.tools().setEnabled(u("MenuWindowList"), false);
  emit menu->aboutToShow();
  for (QAction* a : entries()) EXPECT_FALSE(a->isEnabled());
  delete second;
  f.tools().setEnabled(u("MenuWindowList"), true);
  emit menu->aboutToShow();
  EXPECT_EQ(entries().size(), 2);
}

QStringList systemMenuTexts(QMdiSubWindow* sub) {
  QStringList texts;
  for (QAction* a : sub->systemMenu()->actions())
    if (!a->isSeparator() && a->isVisible()) texts << a->text();
  return texts;
}

TEST(Toolbar, ChildWindowsGetTheGermanSystemMenu) {
  ToolbarFixture f;
  const QStringList german{u("Wiederherstellen"), u("Verschieben"), u("Größe ändern"),
                           u("Minimieren"),       u("Maximieren"),  u("Schließen")};
  // Added to the area: the toolbar sees to it.
  QMdiSubWindow* child = f.addChild(u("Artikel"));
  EXPECT_EQ(systemMenuTexts(child), german);
  child->showMaximized();
  EXPECT_EQ(systemMenuTexts(child), german);

  // Made by hand, and given twice.
  QMdiSubWindow loose;
  shell::Toolbar::germanSystemMenu(&loose);
  shell::Toolbar::germanSystemMenu(&loose);
  EXPECT_EQ(systemMenuTexts(&loose), german);
  shell::Toolbar::germanSystemMenu(nullptr);
}

}  // namespace
