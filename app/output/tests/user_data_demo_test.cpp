// The user's view on the demo content: a backup brings back a deleted note
// and bookmark after the restart, and a removed module is gone after the
// start-up has run again.
#include "annotations/annotation_stores.h"
#include "annotations/bookmark.h"
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "annotations/text_marker.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/module_def.h"
#include "core/recording_text_library_calls.h"
#include "core/text_library.h"
#include "output/data_im_ex_port.h"
#include "output/frm_zh_control.h"
#include "overview/new_book.h"
#include "platform/fixed_printer_probe.h"
#include "platform/recording_launcher.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "shell/main_window.h"
#include "testkit/demo_content.h"
#include "testkit/temp_dir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

struct DemoProgram {
  // The demo program folder, written by the first user only; each user has
  // a home of their own.
  explicit DemoProgram(testkit::TempDir& dir, const std::string& home = "home")
      : program(dir.file("demo")), appData(dir.file(home + "/.local/share")) {
    ensureQtApplication();
    if (!QFileInfo::exists(QString::fromStdString(program)))
      testkit::writeDemoProgramFolder(program);
    texts = std::make_unique<core::TextLibrary>();
    testkit::writeFile(appData + "/Tamrisoft/KQ_Corvana/user/appdata.tqx", "AppStart = 1\r\n");
  }
  // `withTexts`: the text library itself, so that articles show their text.
  std::unique_ptr<shell::MainWindow> start(bool withTexts = false) {
    core::TextLibraryCalls* calls = &library;
    if (withTexts) calls = texts.get();
    auto window = std::make_unique<shell::MainWindow>(
        core::Environment{QString::fromStdString(program), QString::fromStdString(appData)},
        core::Services{&dialogs, &launcher, calls, &printer, nullptr});
    window->setSplashMilliseconds(0);
    window->setProductInformation([] {});
    shell::MainWindow* w = window.get();
    window->setOverviewOpener([w] { overview::ShowOverview(w->state(), w->mdiArea()); });
    return window;
  }
  std::string program;
  std::string appData;
  platform::ScriptedDialogs dialogs;
  platform::RecordingLauncher launcher;
  core::RecordingTextLibraryCalls library;
  std::unique_ptr<core::TextLibrary> texts;
  platform::FixedPrinterProbe printer{true};
};

QStringList bookmarkLabels(core::AppState& state) {
  QStringList labels;
  for (const auto& e : annotations::AnnotationStores::of(state).bookmarks.entries())
    labels << e.label;
  return labels;
}

article::TextWindow* openArticle(shell::MainWindow& window, int article) {
  const auto row = window.state().Modules->moduleTable().FindModuleByFolder(QStringLiteral("b0"));
  if (!row) return nullptr;
  return article::MTextModul::OpenArticle(window.state(), window.mdiArea(), article, *row);
}
article::TextWindow* openFirstArticle(shell::MainWindow& window) { return openArticle(window, 1); }

// Puts a bookmark by hand at the caret before the words.
void bookmarkBefore(shell::MainWindow& window, article::TextWindow& w, const QString& label,
                    const QString& words) {
  const qsizetype at = w.textfeld().text().indexOf(words);
  ASSERT_GE(at, 0) << words.toStdString();
  w.textfeld().setSelStart(static_cast<int>(at));
  ASSERT_TRUE(annotations::Bookmark::AddBookmark(window.state(), &w, annotations::Bookmark::kCursor,
                                                 label, w.caption()));
}

void mark(shell::MainWindow& window, article::TextWindow& w, const QString& words) {
  const qsizetype at = w.textfeld().text().indexOf(words);
  ASSERT_GT(at, 0) << words.toStdString();
  w.textfeld().setSelStart(static_cast<int>(at));
  w.textfeld().setSelLength(static_cast<int>(words.size()));
  annotations::TextMarker::MarkSelection(window.state(), &w);
}

// What the article window shows under each marker and behind each sign,
// sorted and joined.
std::string markedWords(shell::MainWindow& window, article::TextWindow& w) {
  QStringList words;
  const QString text = w.textfeld().text();
  for (const auto& m : annotations::AnnotationStores::of(window.state()).markers.entries())
    words << text.mid(m.start, m.end - m.start);
  words.sort();
  return words.join(QStringLiteral(" | ")).toStdString();
}
std::string signedWords(shell::MainWindow& window, article::TextWindow& w) {
  QStringList words;
  const QString text = w.textfeld().text();
  const auto& table = annotations::AnnotationStores::of(window.state()).bookmarks;
  for (int slot = 0; slot < table.BookmarkCount(); ++slot)
    if (const auto at = table.shownPosition(slot))
      words << table.slot(slot)->label + u':' + text.mid(*at, 11);
  words.sort();
  return words.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace

// The user-data import takes another user's bookmark placed before this
// user's markers, and markers placed behind a bookmark only this user has:
// after the restart every marker lies on its words and none is there twice.
TEST(UserDataOnTheDemo, AfterAnImportEveryMarkerLiesOnItsWords) {
  testkit::TempDir dir;
  DemoProgram anna(dir, "anna");
  DemoProgram bernd(dir, "bernd");
  const QString backup = QString::fromStdString(dir.file("sicherung"));
  QDir().mkpath(backup);
  {
    auto window = anna.start(true);
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    article::TextWindow* w = openFirstArticle(*window);
    ASSERT_TRUE(w);
    bookmarkBefore(*window, *w, QStringLiteral("Titel"), QStringLiteral("Licht in der Dunkelheit"));
    mark(*window, *w, QStringLiteral("Wachsam sein"));
    output::DataImExPort exporter(window->state(), window->mdiArea(), window.get());
    anna.dialogs.answerFolder(backup);
    exporter.bcm_Click();
    exporter.Command1_Click();
    ASSERT_TRUE(anna.dialogs.messages().last().endsWith("erfolgreich exportiert."));
  }
  std::string before;
  {
    auto window = bernd.start(true);
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    article::TextWindow* w = openFirstArticle(*window);
    ASSERT_TRUE(w);
    bookmarkBefore(*window, *w, QStringLiteral("Lesung"), QStringLiteral("<3> Erste Lesung"));
    before = markedWords(*window, *w);
    ASSERT_EQ(before,
              "Der Herr segne euch und behüte euch. | Ein einziges Licht brennt. | Seid "
              "also wachsam!");
    w->close();

    output::DataImExPort importer(window->state(), window->mdiArea(), window.get());
    importer.closeMainWindow = [&window] { window->close(); };
    importer.npfad->setText(backup + "/ZH_Export");
    importer.Command4_Click();
    bernd.dialogs.answerMessage(platform::MessageResult::Yes);
    importer.Command5_Click();
    ASSERT_TRUE(bernd.dialogs.messages().last().contains("erfolgreich durchgeführt"))
        << bernd.dialogs.messages().last().toStdString();
  }
  auto again = bernd.start(true);
  ASSERT_TRUE(again->MDIForm_Load());
  again->show();
  article::TextWindow* w = openFirstArticle(*again);
  ASSERT_TRUE(w);
  EXPECT_EQ(markedWords(*again, *w), before + " | Wachsam sein");
  // Each sign before its words, the one both users had once.
  EXPECT_EQ(signedWords(*again, *w),
            "Eröffnung:2Eröffnung\r | Fürbitten:2Fürbitten\r | Lesung:2<3> Erste  | "
            "Titel:2Licht in d");
  EXPECT_TRUE(bernd.dialogs.problems().isEmpty())
      << bernd.dialogs.problems().join("\n").toStdString();
}

// A photo pasted into a note makes the note window save several MB of rich
// text. A backup into a chosen folder takes the note to another user, who
// imports from that same folder: the note arrives byte for byte.
TEST(UserDataOnTheDemo, ANoteWithAPhotoComesBackFromTheFolderChosenForTheBackup) {
  testkit::TempDir dir;
  DemoProgram anna(dir, "anna");
  DemoProgram bernd(dir, "bernd");
  const QString backup = QString::fromStdString(dir.file("sicherung"));
  QDir().mkpath(backup);
  std::string saved;
  QString file;
  {
    auto window = anna.start(true);
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    article::TextWindow* w = openArticle(*window, 2);
    ASSERT_TRUE(w);
    annotations::NoteWindow* note = annotations::Notes::OpenNoteForArticle(
        window->state(), window->mdiArea(), w->State.thisRef, w->caption());
    ASSERT_TRUE(note);
    QImage photo(1100, 1000, QImage::Format_RGB32);
    std::mt19937 random(9);
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, random() & 0xFFFFFF);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(photo);
    QApplication::clipboard()->setMimeData(data.release());
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(note->notizfeld(), &paste);
    ASSERT_TRUE(note->notizfeld()->text().contains(QChar(0xFFFC)));
    note->Toolbar1Click(QStringLiteral("Speichern"));
    ASSERT_FALSE(note->unsaved);
    file = note->thisRef + QStringLiteral(".rtf");
    saved = testkit::readFile((window->state().NotesPath + file).toStdString());
    ASSERT_GT(saved.size(), size_t{4} << 20);
    ASSERT_TRUE(note->subWindow()->close());

    output::DataImExPort exporter(window->state(), window->mdiArea(), window.get());
    anna.dialogs.answerFolder(backup);
    exporter.bcm_Click();
    exporter.Command1_Click();
    ASSERT_TRUE(anna.dialogs.messages().last().endsWith("erfolgreich exportiert."));
  }
  {
    auto window = bernd.start(true);
    ASSERT_TRUE(window->MDIForm_Load());
    output::DataImExPort importer(window->state(), window->mdiArea(), window.get());
    importer.closeMainWindow = [&window] { window->close(); };
    importer.npfad->setText(backup);
    importer.Command4_Click();
    ASSERT_TRUE(importer.Command5->isEnabled()) << bernd.dialogs.messages().join("\n").toStdString();
    bernd.dialogs.answerMessage(platform::MessageResult::Yes);
    importer.Command5_Click();
    EXPECT_TRUE(bernd.dialogs.messages().last().contains("erfolgreich durchgeführt"))
        << bernd.dialogs.messages().last().toStdString();
  }
  auto again = bernd.start();
  ASSERT_TRUE(again->MDIForm_Load());
  EXPECT_GT(annotations::MNotes::FindNoteByFile(again->state(), file), 0);
  EXPECT_EQ(testkit::readFile((again->state().NotesPath + file).toStdString()), saved);
  EXPECT_TRUE(bernd.dialogs.problems().isEmpty())
      << bernd.dialogs.problems().join("\n").toStdString();
}

TEST(UserDataOnTheDemo, ABackupBringsBackADeletedNoteAndBookmark) {
  testkit::TempDir dir;
  DemoProgram demo(dir);
  const QString backup = QString::fromStdString(dir.file("sicherung"));
  QDir().mkpath(backup);
  {
    auto window = demo.start();
    ASSERT_TRUE(window->MDIForm_Load());
    window->show();
    core::AppState& state = window->state();
    auto& stores = annotations::AnnotationStores::of(state);
    ASSERT_EQ(stores.notes.count(), 1);
    const QStringList labels = bookmarkLabels(state);
    ASSERT_EQ(labels.size(), 2);

    output::DataImExPort exporter(state, window->mdiArea(), window.get());
    demo.dialogs.answerFolder(backup);
    exporter.bcm_Click();
    exporter.Command1_Click();
    EXPECT_TRUE(demo.dialogs.messages().last().endsWith("erfolgreich exportiert."));

    ASSERT_TRUE(annotations::MNotes::DeleteNote(state, 1).ok);
    ASSERT_TRUE(annotations::Bookmark::DeleteBookmark(state, 1).ok);
    ASSERT_EQ(stores.notes.count(), 0);

    output::DataImExPort importer(state, window->mdiArea(), window.get());
    importer.closeMainWindow = [&window] { window->close(); };
    importer.npfad->setText(backup + "/ZH_Export");
    importer.Command4_Click();
    demo.dialogs.answerMessage(platform::MessageResult::Yes);
    importer.Command5_Click();
    EXPECT_TRUE(demo.dialogs.messages().last().contains("erfolgreich durchgeführt"))
        << demo.dialogs.messages().last().toStdString();
    EXPECT_FALSE(window->isVisible());
  }
  auto again = demo.start();
  ASSERT_TRUE(again->MDIForm_Load());
  auto& stores = annotations::AnnotationStores::of(again->state());
  ASSERT_EQ(stores.notes.count(), 1);
  EXPECT_EQ(stores.notes.entries()[0].file2, "b0_1.rtf");
  EXPECT_EQ(bookmarkLabels(again->state()), (QStringList{"Eröffnung", "Fürbitten"}));
  EXPECT_TRUE(demo.dialogs.problems().isEmpty())
      << demo.dialogs.problems().join("\n").toStdString();
}

TEST(UserDataOnTheDemo, ARemovedModuleIsGoneAfterTheStartUpRanAgain) {
  testkit::TempDir dir;
  DemoProgram demo(dir);
  auto window = demo.start();
  ASSERT_TRUE(window->MDIForm_Load());
  core::AppState& state = window->state();
  const int before = state.Modules->moduleTable().size();
  ASSERT_GT(before, 1);
  const QString label = state.Modules->moduleTable().rowAt(1)->label();

  output::frm_zh_control manager(state, window->mdiArea(), window.get());
  manager.reinitialise = [&window] { window->MDIForm_LoadG(); };
  manager.List2->setCurrentItem(manager.List2->topLevelItem(1));
  manager.List2_Click();
  demo.dialogs.answerMessage(platform::MessageResult::Yes);
  manager.delbutton_Click();
  ASSERT_TRUE(manager.resetApp);
  manager.Command2_Click();

  EXPECT_EQ(window->state().Modules->moduleTable().size(), before - 1);
  EXPECT_FALSE(window->state().Modules->moduleTable().FindModuleByLabel(label));
  EXPECT_NE(overview::FindOverview(window->mdiArea()), nullptr);
}
