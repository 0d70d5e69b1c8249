#pragma once

#include "core/article_hooks.h"
#include "core/bib_access_module.h"
#include "core/mhistory.h"
#include "core/display_settings.h"
#include "core/program_options.h"
#include "core/search_state.h"
#include "core/installed_issues.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace platform {
class Dialogs;
class Launcher;
class PrinterProbe;
class ToolRegistry;
}  // namespace platform

namespace annotations {
class AnnotationStores;
}  // namespace annotations

namespace core {

class Module_Def;
class TextLibraryCalls;

// Where the program runs: the two folders the start-up starts from.
struct Environment {
  // The installation with its module folders: CORVANA_HOME, else the
  // executable's folder.
  QString programFolder;
  // The user's roaming application-data folder (no trailing "/"); empty when
  // it cannot be determined.
  QString appDataFolder;
  // Whether a file can be made in a folder: 0, else the error number of the
  // attempt (EACCES, EROFS, ENOSPC ...); unset, the folder is tried with a
  // file that is removed at once (permissions alone do not tell: root,
  // read-only mounts).
  std::function<int(const QString& folder)> folderWriteError = nullptr;

  // The environment of the running program.
  static Environment fromSystem();
};

// The services the code modules call instead of the platform. Not owned; the
// main window (or a test) owns them and outlives the state.
struct Services {
  platform::Dialogs* dialogs = nullptr;
  platform::Launcher* launcher = nullptr;
  TextLibraryCalls* textLibrary = nullptr;
  platform::PrinterProbe* printer = nullptr;
  // The main window's tools, once it has them; settings of tools are skipped
  // while there is none.
  platform::ToolRegistry* tools = nullptr;
};

// The program's global values and tables, in one object that the main window
// owns and passes on. Tests build their own over a temporary folder.
// Folder paths end with "/".
struct AppState {
  AppState();
  AppState(Environment env, Services svc);
  AppState(AppState&&) noexcept;
  AppState& operator=(AppState&&) noexcept;
  ~AppState();

  Environment environment;
  Services services;

  // Paths, set by MTextModul::InitApplicationPaths.
  QString ContentPath;      // module folders, shared folder, book list, seed folder
  QString ProgramPath;      // help file, seed marker, bridge package, external programs
  QString UserPath;         // the per-user data folder, or ContentPath
  QString NotesPath;        // UserPath + "anm/"
  QString SmmbPackagePath;  // ProgramPath + "SMMB_Package", no trailing "/"
  QString HelpFilePath;     // ProgramPath + "KQ_Corvana.chm"
  bool NoPrinter = false;
  bool ImportRunning = false;
  bool ExitWithoutAsking = false;

  // Program options of "pdata.cbs".
  ProgramOptionsRecord ProgramOptions;

  // Display settings of "settings.dat" and "bdata.cbs".
  DisplaySettingsTable DisplaySettings;
  DisplayColourList DisplayColours;
  BackColour TextBackColour;
  // The failure of the background file that a start of this run last told,
  // so that a start run again does not tell it twice.
  QString BackgroundFailureTold;
  // The same for the damage of "settings.dat".
  QString SettingsFailureTold;
  // The answer of the reset question of the display options: 1 the chosen
  // element, 2 all elements, -1 none.
  int FoptionsResetScope = -1;

  // The module registry: module table, family facts, book list and issue
  // groups. Made by the start-up's module step for ContentPath.
  std::unique_ptr<Module_Def> Modules;

  // The search option "Trefferliste im Artikelfenster anzeigen"; in memory
  // only, switched on at every start.
  bool ShowHitListOption = true;

  // The state of the last search that article windows and hit stepping share.
  SearchState Search;

  // The installed issues of the periodicals with index lists.
  InstalledIssues Issues;

  // The heading (from 1) at which the next opened article is shown; 0 none.
  int PendingJumpMark = 0;
  // Text-marker mode: the next selection in an article window becomes a
  // text marker.
  bool TextMarkerMode = false;

  // What the article window calls of history, search, pictures, authors and
  // the Bible programs; filled by those parts, empty hooks do nothing.
  core::ArticleHooks ArticleHooks;

  // The notes index, bookmarks, text markers and marker colours.
  std::shared_ptr<annotations::AnnotationStores> Annotations;

  // The Bible book names of "bib_inf.cbs", read at every start-up.
  BibAccessModule BibAccess;
  // The navigation history of the articles shown in this run.
  MHistory History;
};

// folder + "/" + name with doubled separators collapsed; a folder path gets
// its trailing "/" from withTrailingSlash.
QString joinPath(const QString& folder, const QString& name);
QString withTrailingSlash(const QString& folder);
// The folder of a module, "<contentPath><folder>/", from its folder name.
QString moduleFolderPath(const QString& contentPath, const QString& folder);

}  // namespace core
