// The demo's annotations meet their article: opened in an article window,
// the signs stand before the two headings, the markers lie on their texts and
// the note indicator is lit.
#include "annotations/annotation_stores.h"
#include "annotations/annotation_windows.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "core/text_library.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "testkit/demo_content.h"
#include "testkit/display_settings.h"
#include "testkit/temp_dir.h"

#include <QMdiArea>

#include <gtest/gtest.h>

namespace annotations {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

TEST(DemoSeed, ANoteTwoBookmarksAndThreeMarkersOnTheFirstAdventArticle) {
  ensureQtApplication();
  testkit::TempDir dir;
  const std::string program = dir.file("demo");
  testkit::writeDemoProgramFolder(program);
  const std::string settings = dir.file("settings") + "/";
  testkit::writeDisplaySettings(settings, testkit::standardDisplaySettings());
  core::TextLibrary library;
  library.setAppPath(q(settings));
  library.readSetting();
  platform::ScriptedDialogs dialogs;
  platform::ToolRegistry tools;
  core::AppState state(core::Environment{q(program), q(dir.file("appdata"))},
                       core::Services{&dialogs, nullptr, &library, nullptr, &tools});
  state.ContentPath = q(program + "/");
  // The seed folder is what every new user folder starts with.
  state.UserPath = q(program + "/std/");
  state.NotesPath = q(program + "/std/anm/");
  state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
  state.Modules->setWriteDescriptionFiles(false);
  state.Modules->ScanModules();
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, &tools));
  ASSERT_TRUE(TextMarker::LoadMarkerColors(state));
  ASSERT_TRUE(Bookmark::LoadBookmarks(state));
  ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  AnnotationStores& stores = AnnotationStores::of(state);
  EXPECT_EQ(stores.notes.count(), 1);
  EXPECT_EQ(stores.bookmarks.BookmarkCount(), 2);
  ASSERT_EQ(stores.markers.MarkerCount(), 3);
  InstallArticleHooks(state);

  QMdiArea area;
  area.resize(900, 700);
  area.show();
  const auto row = state.Modules->moduleTable().FindModuleByFolder(QStringLiteral("b0"));
  ASSERT_TRUE(row);
  article::TextWindow* w = article::MTextModul::OpenArticle(state, &area, 1, *row);
  ASSERT_TRUE(w);
  const QString text = w->textfeld().text();
  EXPECT_EQ(text.mid(165, 11), QString::fromUtf8("2Eröffnung\r"));
  EXPECT_EQ(text.mid(825, 11), QString::fromUtf8("2Fürbitten\r"));
  for (const TextMarkerRecord& m : stores.markers.entries())
    EXPECT_EQ(text.mid(m.start, m.end - m.start), m.text);
  EXPECT_TRUE(w->miniTools().isEnabled(QStringLiteral("nok")));
  EXPECT_TRUE(w->miniTools().isEnabled(QStringLiteral("bok")));
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'\n').toStdString();
}

}  // namespace
}  // namespace annotations
