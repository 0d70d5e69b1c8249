#pragma once

#include "annotations/annotation_stores.h"
#include "annotations/annotation_windows.h"
#include "annotations/note_window.h"
#include "article/tests/article_fixture.h"
#include "platform/rich_text_box.h"
#include "testkit/annotation_files.h"

#include <QLineEdit>
#include <QMdiSubWindow>

#include <string>

namespace annotations::testing {

// The article fixture's module (three articles in one Kalvoriten issue) with
// a user folder holding three notes on its articles, loaded into the stores
// as the start-up loads them, and the main tools the note windows switch.
struct WindowsFixture {
  WindowsFixture() {
    for (const char* t : {"NoteList", "MenuNotesLoad", "TNCut", "TNCopy"})
      a.tools.add(QString::fromUtf8(t))->setEnabled(false);
    folder = a.state.Modules->moduleTable().rowAt(0)->folder();
    const std::string f = folder.toStdString();
    testkit::writeFile(home("anm/ndata.cbs"), testkit::notesIndexBytes({{"Predigt", f + "_1.rtf"},
                                                                        {"Andacht", f + "_2.rtf"},
                                                                        {"Lied", f + "_3.rtf"}}));
    for (int i = 1; i <= 3; ++i)
      testkit::writeFile(home("anm/" + f + "_" + std::to_string(i) + ".rtf"),
                         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Notiz " +
                             std::to_string(i) + " Hallo}");
    a.state.UserPath = q(home(""));
    a.state.NotesPath = q(home("anm/"));
    (void)MNotes::LoadNotesIndex(a.state, &a.tools);
    (void)TextMarker::LoadMarkerColors(a.state);
    (void)Bookmark::LoadBookmarks(a.state);
    (void)TextMarker::LoadTextMarkers(a.state);
    // The article windows show the notes, signs and markers as in the program.
    InstallArticleHooks(a.state);
  }

  static QString q(const std::string& s) { return QString::fromStdString(s); }
  std::string home(const std::string& name) const { return a.dir.file("home/" + name); }
  std::string read(const std::string& name) const { return testkit::readFile(home(name)); }
  QString key(int article) const { return folder + u'_' + QString::number(article); }
  QString ref(int article) const { return QStringLiteral("b0*%1").arg(article); }
  AnnotationStores& stores() { return AnnotationStores::of(a.state); }
  core::AppState& state() { return a.state; }
  platform::ScriptedDialogs& dialogs() { return a.dialogs; }
  platform::ToolRegistry& tools() { return a.tools; }
  QMdiArea* area() { return &a.area; }
  // The sub-windows still open.
  int openWindows() const { return static_cast<int>(a.area.subWindowList().size()); }

  ArticleFixture a;
  QString folder;
};

// A note window with a fresh title, as the user leaves it after typing.
inline void typeInto(NoteWindow& w, const QString& text) {
  w.notizfeld()->setFocus();
  w.notizfeld()->setSelStart(w.notizfeld()->textLength());
  w.notizfeld()->insertPlainText(text);
}

}  // namespace annotations::testing
