// The start-up order, the start state of the tools and the links of the
// product information, each written out here as the program's documentation
// lists it, so that two swapped steps or one exchanged name fails.
#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/application.h"
#include "core/order.h"
#include "platform/recording_launcher.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "core/startup_sequence.h"
#include "shell/toolbar.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QSet>

namespace {

QSet<QString> setOf(std::initializer_list<const char*> names) {
  QSet<QString> set;
  for (const char* name : names) set.insert(QString::fromUtf8(name));
  return set;
}

TEST(DocumentedStart, TheTwentySevenStepsRunInThisOrder) {
  // Step 5 of the documented list is the rule that failures are passed over
  // from there on, no step of its own; step 21 names two scans.
  const QStringList documented = {
      "Caption",                             // 1
      "frmSplash.Show",                      // 2
      "frmSplash.Wait",                      // 3
      "MTextModul.InitApplicationPaths",     // 4
      "DeleteRefreshMarker",                 // 6
      "Module_Def.InitModules",              // 7
      "MTextModul.LoadProgramOptions",       // 8
      "MrOFunctions.CountFolderLists",       // 9
      "MNotes.LoadNotesIndex",               // 10
      "Module_Def.InitDataFileNames",        // 11
      "Application.ResetMenus",              // 12
      "Application.LoadBackgroundColour",    // 13
      "TextMarker.LoadMarkerColors",         // 14
      "BibAccessModule.LoadBibInfo",         // 15
      "Bookmark.LoadBookmarks",              // 16
      "TextMarker.LoadTextMarkers",          // 17
      "author.BuildAuthorIndex",             // 18
      "Module_Def.ReplaceContributorPages",  // 19
      "ShowHitListOption",                   // 20
      "Module2.ScanKglIssues",               // 21
      "Module2.ScanTisIssues",               // 21
      "LocaliseKeyNames",                    // 22
      "TestFirstStartMarker",                // 23
      "ShowMainWindow",                      // 24
      "Order.FirstStart",                    // 25
      "NewBook.Show",                        // 26
      "StartupDone",                         // 27
  };
  EXPECT_EQ(core::StartupSequence::order(), documented);
  EXPECT_EQ(core::StartupSequence::pathsStep(), QStringLiteral("MTextModul.InitApplicationPaths"));

  // Provided in reverse, they still run in the documented order.
  core::StartupSequence sequence;
  for (qsizetype i = documented.size() - 1; i >= 0; --i)
    ASSERT_TRUE(sequence.provide(documented[i], [] { return core::Outcome::success(); }));
  EXPECT_EQ(sequence.run().ran, documented);
}

TEST(DocumentedStart, ResetMenusEnablesOneToolAndDisablesTheListedThirtyEight) {
  ensureQtApplication();
  QMainWindow window;
  auto* area = new QMdiArea(&window);
  shell::Toolbar toolbar(&window, area);
  platform::ToolRegistry& tools = toolbar.tools();
  for (const QString& name : tools.names()) tools.setEnabled(name, name != "MenuNote");

  core::Application::ResetMenus(tools);

  const QSet<QString> disabledAtStart = setOf({
      // note menu
      "MenuNoteExport",
      "MenuNoteFont",
      "MenuNoteNew",
      "MenuNoteSave",
      "MenuNoteSearchAgain",
      "MenuNoteSearchStart",
      // file and edit menus
      "MenuMainPrint",
      "MenuEdit",
      "MenuMainExport",
      // overview menu
      "MenuOverviewBildnachweis",
      "MenuOverviewMitarbeiter",
      "MenuOverviewTextnachweis",
      "MenuOverviewBibel",
      "MenuOverviewIndex",
      // navigation menu
      "MenuNavUp",
      "MenuNavDown",
      "MenuNavGoTo",
      "MenuNavGoBack",
      "MenuNavNext",
      "MenuNavPre",
      "MenuNavHistory",
      "MenuNavTMarker",
      "MenuNavCBookmark",
      // search menu
      "MenuSearchWordAgain",
      "MenuSearchNewItemList",
      // icon toolbar
      "History",
      "Drucken",
      "Speichern",
      "Kopieren",
      "F1",
      "F2",
      "F3",
      "Weiter",
      "Zurück",
      "note",
      "Find2",
      "Find3",
      "TMarkerCreate",
  });
  ASSERT_EQ(disabledAtStart.size(), 38);
  // A greyed toolbar button greys the menu entry for the same command with
  // it, and the other way round: the arranging commands, copy, previous hit
  // and the bookmark button are greyed at the start as well.
  const QSet<QString> twinsOfTheListed = setOf({"MenuWindowNeb", "MenuWindowUber",
                                                "MenuWindowUberl", "MenuEditCopy",
                                                "MenuSerachAgainBack", "BookmarkIcon"});
  QSet<QString> disabled;
  for (const QString& name : tools.names())
    if (!tools.isEnabled(name)) disabled.insert(name);
  // Every other tool keeps its state: here, enabled.
  EXPECT_EQ(disabled, disabledAtStart + twinsOfTheListed);
  EXPECT_TRUE(tools.isEnabled(QStringLiteral("MenuNote")));
}

TEST(DocumentedStart, EachLinkOfTheProductInformationOpensItsOwnPage) {
  ensureQtApplication();
  platform::RecordingLauncher launcher;
  core::AppState state(core::Environment{},
                       core::Services{nullptr, &launcher, nullptr, nullptr, nullptr});
  core::Order order(state);
  // Boxes 0 to 2 are the periodicals in this order; link label 3 is the
  // product's page in the header.
  const char* const names[] = {"Morovelle", "Der Tisander", "Kalvoriten"};
  const char* const addresses[] = {
      "https://www.morovelle.example/", "https://www.tisander.example/",
      "https://www.kalvoriten.example/", "https://www.corvana.example/"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(order.cdT[static_cast<size_t>(i)]->text(), QString::fromUtf8(names[i]));
    EXPECT_EQ(order.cdA[static_cast<size_t>(i)]->parentWidget(),
              order.cdT[static_cast<size_t>(i)]->parentWidget())
        << "link " << i << " stands in the box of " << names[i];
  }
  for (int i = 0; i < core::Order::kLinks; ++i) {
    QLabel* link = order.cdA[static_cast<size_t>(i)];
    // A click on the label itself, as the user makes it.
    emit link->linkActivated(QString::fromUtf8(addresses[i]));
    ASSERT_EQ(launcher.calls().size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(launcher.calls().back().target, QString::fromUtf8(addresses[i])) << "link " << i;
    EXPECT_TRUE(link->text().contains(QString::fromUtf8(addresses[i]))) << "link " << i;
  }
}

}  // namespace
