#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

#include "search/search_runner.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
struct AppState;
}

namespace search {

class FullTextLibrary;

// What opening a hit needs of the article windows.
struct HitOpener {
  // `MTextModul.OpenArticle`: the article (from 1) of the module row in a
  // new article window, which becomes the active child window.
  std::function<void(int article, int row)> OpenArticle;
  // When the active child window is an article window: gives it the term
  // (`thisSearch`) and the hit ids (`thisResultList`) and answers true.
  std::function<bool(const QString& thisSearch, const QString& thisResultList)> HandOver;
  // `NewMatchList.FillNewMatchList`: the new window's hit-list pane.
  std::function<void()> FillNewMatchList;
  // `MSearch.SelectHitInActiveWindow`: the first occurrence of a search word.
  std::function<void()> SelectHitInActiveWindow;
};

// The search dialog "Suchen ...": the term with its history, the link
// options, the modules to search, the hit tree; a double click on a hit
// closes the dialog and opens the article.
class SearchDialog : public QDialog {
  Q_OBJECT
 public:
  SearchDialog(core::AppState& state, FullTextLibrary& library, HitOpener opener,
               QWidget* parent = nullptr);
  ~SearchDialog() override;

  // The last accepted term as typed (trimmed), handed to the article window.
  QString swort;

  // Enables the link options and their label when the trimmed term holds a
  // blank; does nothing while the run refills the term box.
  void STypeStatus();

  // The event handlers, callable as the user's acts.
  void SearchStart_Click();
  void SelectList_Click();
  void ClearList_Click();
  void SList2_DblClick();

  // A typed character passes the term box's filter: its code page 1252 code
  // is none of 33-64, 91-95, 123-128, 156-191 (a character without a code
  // is dropped as well). Control characters pass.
  static bool KeyPassesFilter(QChar ch);

  // Controls, for the window's own layout and for tests.
  QComboBox* SearchText = nullptr;
  QPushButton* SearchStart = nullptr;
  QLabel* STypeCaption = nullptr;
  QRadioButton* STypeValue[3] = {nullptr, nullptr, nullptr};
  QTreeWidget* SModList = nullptr;
  QToolButton* SelectList = nullptr;
  QToolButton* ClearList = nullptr;
  QTreeWidget* SList2 = nullptr;
  QCheckBox* ShowNewMatches = nullptr;
  QPushButton* Command1 = nullptr;

  // The key of a tree node (hit tree or module tree).
  static QString nodeKey(const QTreeWidgetItem* item);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void SModList_NodeCheck(QTreeWidgetItem* item);
  void setAllChecks(bool checked);
  void refillTermList(const QString& termBoxText);
  void showHits(const SearchOutcome& outcome);
  void showMessage(const SearchMessage& message);

  core::AppState& state_;
  FullTextLibrary& library_;
  HitOpener opener_;
  bool FillingTermList = false;
  // Set while the program itself changes check boxes, so that only the
  // user's clicks run SModList_NodeCheck.
  bool settingChecks_ = false;
  std::vector<QTreeWidgetItem*> moduleNodes_;  // in the order added
};

// The full-text library of the running program, loaded once; a failure to
// load it is told through the state's dialogs.
FullTextLibrary& ProgramFullTextLibrary(core::AppState& state);

}  // namespace search
