#pragma once

#include "annotations/annotation_stores.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "output/user_file_ops.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "testkit/annotation_files.h"
#include "testkit/module_writer.h"
#include "testkit/temp_dir.h"
#include "testkit/user_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One installation in a temporary folder: a content root with modules at
// chosen folders and a user folder with the standard user files.
struct Installation {
  Installation(testkit::TempDir& dir, const std::string& name,
               const std::vector<testkit::ModuleSpec>& modules)
      : program(dir.file(name + "/programm")), user(dir.file(name + "/user")) {
    ensureQtApplication();
    for (const auto& m : modules) testkit::writeModule(program, m);
    testkit::writeUserFiles(user, {.withProgramOptions = true, .withNotes = false});
    QDir().mkpath(q(user + "/anm"));
    testkit::writeFile(user + "/anm/ndata.cbs", "");
    state = core::AppState(core::Environment{q(program), q(dir.file(name + "/appdata"))},
                           core::Services{&dialogs, nullptr, nullptr, nullptr, nullptr});
    state.ContentPath = q(program + "/");
    state.UserPath = q(user + "/");
    state.NotesPath = q(user + "/anm/");
    rescan();
  }

  void rescan() {
    state.Modules = std::make_unique<core::Module_Def>(state.ContentPath);
    state.Modules->ScanModules();
  }
  // The stores as the next start loads them.
  void reload() {
    auto& s = annotations::AnnotationStores::of(state);
    s.notes.parse(readOr(user + "/anm/ndata.cbs"));
    s.bookmarks.parse(readOr(user + "/bookmark.cbs"));
    s.markers.parse(readOr(user + "/textmarker.cbs"));
  }
  annotations::AnnotationStores& stores() { return annotations::AnnotationStores::of(state); }

  static std::string readOr(const std::string& path) {
    return QFile::exists(q(path)) ? testkit::readFile(path) : std::string();
  }
  static QString q(const std::string& s) { return QString::fromStdString(s); }

  std::string program;
  std::string user;
  platform::ScriptedDialogs dialogs;
  core::AppState state;
};

// Every file under a folder with its bytes (links as "-> target"), for
// "nothing else changed" checks.
inline std::map<QString, std::string> snapshot(const QString& root, const QString& except = {}) {
  std::map<QString, std::string> files;
  QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!except.isEmpty() && path.startsWith(except)) continue;
    const QFileInfo info(path);
    files[path] = info.isSymLink() ? "-> " + info.symLinkTarget().toStdString()
                                   : testkit::readFile(path.toStdString());
  }
  return files;
}

// File operations whose chosen calls fail.
class FailingOps : public output::UserFileOps {
 public:
  std::function<bool(const QString&)> failWrite = [](const QString&) { return false; };
  // The removal with this number (from 0) fails; -1 none.
  int failRemoveAt = -1;
  bool writable = true;
  int removes = 0;

  bool write(const QString& path, std::string_view bytes) override {
    if (failWrite(path)) return false;
    return UserFileOps::write(path, bytes);
  }
  bool remove(const QString& path) override {
    if (removes++ == failRemoveAt) return false;
    return UserFileOps::remove(path);
  }
  bool isWritableFolder(const QString& path) override {
    return writable && UserFileOps::isWritableFolder(path);
  }
};
