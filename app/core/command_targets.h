#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace core {

// The entry points through which the command dispatch reaches the windows
// and procedures of the other parts of the program. Each part fills its own
// members when the main window is built; a member left empty makes its
// command do nothing (unfilled() names those).
//
// The dispatch has already tested the kind of the active child window where
// a command needs one; the entry points act on the active child window of
// the main window themselves.
struct CommandTargets {
  // Extras menu
  std::function<void()> OpenDataImExPort;    // user-data export/import `DataImExPort`
  std::function<void()> OpenModuleManager;   // module manager `frm_zh_control`
  std::function<void()> ShowDisplayOptions;  // `Foptions`, modal
  std::function<void()> ShowProgramOptions;  // `POptions`, modal
  std::function<void()> ShowBibelSt;         // Bible-reference dialog, modal
  std::function<void()> ShowBibVostikon;     // concordance dialog, modal

  // Commands on the active window (clipboard, export, note font)
  std::function<void()> Copy;
  std::function<void()> Cut;     // active note window
  std::function<void()> Delete;  // active note window
  std::function<void()> Paste;   // active note window
  std::function<void()> Selectall;
  std::function<void()> Export;
  std::function<void()> NoteFont;  // active note window

  // Window menu
  std::function<void()> CloseAllWindows;
  std::function<void()> MinimiseAllWindows;
  std::function<void()> CloseActiveWindow;
  std::function<void()> MinimiseActiveWindow;
  std::function<void()> TileSideBySide;
  std::function<void()> TileOneAboveOther;
  std::function<void()> Cascade;

  // Help menu and leaving the program
  std::function<void()> ShowHelp;
  std::function<void()> OpenProductWebPage;
  std::function<void()> ShowProductInformation;  // `Order`, modal
  std::function<void()> ShowAbout;               // `frmAbout`, modal
  std::function<void()> ShowHandbookNotice;      // `DHandbuch`, modal
  std::function<void()> Exit;                    // "Beenden"

  // Navigation
  std::function<void()> ShowHistory;  // `DHistory`, modal
  std::function<void()> ShowGoTo;     // `DGoTo`, modal
  std::function<void()> NextArticle;
  std::function<void()> PreviousArticle;
  // The next or previous heading from `position` (direction 0 next, 1
  // previous) in the heading list `list`; -1 when none qualifies, 0 when the
  // list is empty.
  std::function<double(double position, int direction, const QString& list)> FindJumpMark;

  // Bookmarks, text markers, notes
  std::function<void()> ShowBookmarkDialog;   // `wndBookmark1`, modal
  std::function<void()> ShowBookmarkManager;  // `BookmarkManage`, modal
  std::function<void()> ShowMarkerManager;    // `TextMarkerWindows`, modal
  std::function<void(const QString& thisRef, const QString& caption)> OpenNoteForArticle;
  // Stores the note (its title, key and RTF text) and answers its slot in
  // the notes index; 0 when nothing was stored (the user has been told why).
  std::function<int(const QString& title, const QString& noteKey, const QString& rtf)> StoreNote;
  std::function<void()> SaveNoteAs;
  std::function<void()> PrintNote;  // active note window: printer dialog, then print
  std::function<void()> SearchInNote;
  std::function<void()> SearchInNoteAgain;
  std::function<void()> ShowNotesList;  // `DNotes`, modal

  // Overview and information windows
  std::function<void()> ReopenOverview;  // closes an open overview, shows a new one
  // Fills the overview's contents tree with the group of module row `row`
  // and switches it to its contents view.
  std::function<void(int row)> ShowGroupContents;
  std::function<void()> OverviewBack;  // `NewBook.btnback_R`
  std::function<void()> OverviewNext;  // `NewBook.btnnext_R`
  // Page 0 contributors, 1 text sources, 2 picture sources, 3 Bible
  // references; shows the information window.
  std::function<void(int page)> ShowBookInfo;
  std::function<void()> ShowAuthorRegister;
  std::function<void()> ShowAbbreviations;  // `ShortCuts`
  std::function<void()> ShowBibView;        // Bible-reference index, Kalvoriten
  std::function<void()> ShowBibViewTS;      // Bible-reference index, Der Tisander
  std::function<void()> ShowSwView;         // keyword index

  // Search
  std::function<void()> ShowSearchDialog;  // `SearchDialog`, modal
  std::function<void(int forward)> GotoNeighbourHit;
  std::function<void(int forward)> GotoNeighbourBookHit;
  std::function<void()> SelectHitInActiveWindow;

  // The names of the members still empty.
  QStringList unfilled() const;
};

}  // namespace core
