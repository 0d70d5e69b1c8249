#pragma once

// Child windows and entry points that record what the commands do with
// them, for the tests of the command dispatch and the window commands.

#include "platform/rich_text_box.h"
#include "core/child_access.h"
#include "core/command_targets.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <ostream>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace shell_test {

// An article window: its text box, references and search state.
class FakeArticle : public QWidget, public core::ArticleAccess {
 public:
  explicit FakeArticle(QStringList* log, QWidget* parent = nullptr)
      : QWidget(parent), log_(log), box_(new platform::RichTextBox(this)) {
    setProperty("childKind", QStringLiteral("TextWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_);
  }

  QString ref = QStringLiteral("b2*5");
  QString title = QStringLiteral("Psalm 23");
  QString search;
  QString results;
  QString jumps = QStringLiteral("12|40|");
  double lastSel = 0;
  bool matchList = false;

  QWidget* window() override { return this; }
  platform::RichTextBox& textfeld() override { return *box_; }
  QString thisRef() const override { return ref; }
  QString caption() const override { return title; }
  QString thisSearch() const override { return search; }
  QString thisResultList() const override { return results; }
  QString JumpPosList() const override { return jumps; }
  double lastSelPosition() const override { return lastSel; }
  bool ShowNewMatchList() const override { return matchList; }
  void setShowNewMatchList(bool show) override {
    matchList = show;
    *log_ << QStringLiteral("ShowNewMatchList=%1").arg(show ? 1 : 0);
  }
  void SResize() override { *log_ << QStringLiteral("SResize"); }
  void PrintText() override { *log_ << QStringLiteral("article.PrintText"); }
  void PrintText1() override {
    *log_ << (updatesEnabled() ? QStringLiteral("article.PrintText1")
                               : QStringLiteral("article.PrintText1(locked)"));
  }
  void setMiniToolEnabled(const QString& tool, bool enabled) override {
    *log_ << QStringLiteral("%1:%2=%3").arg(title, tool).arg(enabled ? 1 : 0);
  }

 private:
  QStringList* log_;
  platform::RichTextBox* box_;
};

// A note window: text, title box, focus and slot; it can refuse to close,
// as a note whose save question is cancelled does.
class FakeNote : public QWidget, public core::NoteAccess {
 public:
  explicit FakeNote(QStringList* log, QWidget* parent = nullptr)
      : QWidget(parent),
        log_(log),
        box_(new platform::RichTextBox(this)),
        caption_(new QLineEdit(this)) {
    setProperty("childKind", QStringLiteral("NoteWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(box_);
  }

  FocusedControl focus = FocusedControl::Text;
  QString ref = QStringLiteral("b2*5");
  QString noteRef = QStringLiteral("b2*5");
  int slot = 0;
  bool refuseClose = false;
  int closeAsked = 0;

  QWidget* window() override { return this; }
  platform::RichTextBox& notizfeld() override { return *box_; }
  QLineEdit& NCaption() override { return *caption_; }
  FocusedControl focusedControl() const override { return focus; }
  QString thisRef() const override { return ref; }
  QString ThisNoteRef() const override { return noteRef; }
  int NArray_Number() const override { return slot; }
  void setNArray_Number(int s) override {
    slot = s;
    *log_ << QStringLiteral("NArray_Number=%1").arg(s);
  }
  void setUnsaved(bool unsaved) override {
    *log_ << QStringLiteral("unsaved=%1").arg(unsaved ? 1 : 0);
  }
  void setOwnToolEnabled(const QString& tool, bool enabled) override {
    *log_ << QStringLiteral("note:%1=%2").arg(tool).arg(enabled ? 1 : 0);
  }
  bool askBeforeClosing() override {
    *log_ << QStringLiteral("note:ask");
    return !refuseClose;
  }
  void forgetClosingAnswer() override { *log_ << QStringLiteral("note:forget"); }

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closeAsked;
    if (refuseClose)
      event->ignore();
    else
      event->accept();
  }

 private:
  QStringList* log_;
  platform::RichTextBox* box_;
  QLineEdit* caption_;
};

// A picture window.
class FakePicture : public QWidget, public core::PictureAccess {
 public:
  explicit FakePicture(QStringList* log, QWidget* parent = nullptr) : QWidget(parent), log_(log) {
    setProperty("childKind", QStringLiteral("GraphicWindow"));
  }

  QImage shown;
  QString datName;

  QWidget* window() override { return this; }
  QImage shownPicture() const override { return shown; }
  QString PicDatName() const override { return datName; }
  void PrintText() override { *log_ << QStringLiteral("picture.PrintText"); }
  void PrintText1() override {
    *log_ << (updatesEnabled() ? QStringLiteral("picture.PrintText1")
                               : QStringLiteral("picture.PrintText1(locked)"));
  }
  void OpenRelText() override { *log_ << QStringLiteral("picture.OpenRelText"); }

 private:
  QStringList* log_;
};

// A window of another kind, named by its kind property ("NewBook", "bibViewTS" ...).
inline QWidget* kindWindow(const char* kind, QWidget* parent = nullptr) {
  auto* w = new QWidget(parent);
  w->setProperty("childKind", QString::fromLatin1(kind));
  return w;
}

// Every entry point writes its name and arguments to the log.
inline void recordAll(core::CommandTargets& t, QStringList* log) {
  const auto rec = [log](const char* name) {
    return [log, name] { *log << QString::fromLatin1(name); };
  };
  t.OpenDataImExPort = rec("OpenDataImExPort");
  t.OpenModuleManager = rec("OpenModuleManager");
  t.ShowDisplayOptions = rec("ShowDisplayOptions");
  t.ShowProgramOptions = rec("ShowProgramOptions");
  t.ShowBibelSt = rec("ShowBibelSt");
  t.ShowBibVostikon = rec("ShowBibVostikon");
  t.Copy = rec("Copy");
  t.Cut = rec("Cut");
  t.Delete = rec("Delete");
  t.Paste = rec("Paste");
  t.Selectall = rec("Selectall");
  t.Export = rec("Export");
  t.NoteFont = rec("NoteFont");
  t.CloseAllWindows = rec("CloseAllWindows");
  t.MinimiseAllWindows = rec("MinimiseAllWindows");
  t.CloseActiveWindow = rec("CloseActiveWindow");
  t.MinimiseActiveWindow = rec("MinimiseActiveWindow");
  t.TileSideBySide = rec("TileSideBySide");
  t.TileOneAboveOther = rec("TileOneAboveOther");
  t.Cascade = rec("Cascade");
  t.ShowHelp = rec("ShowHelp");
  t.OpenProductWebPage = rec("OpenProductWebPage");
  t.ShowProductInformation = rec("ShowProductInformation");
  t.ShowAbout = rec("ShowAbout");
  t.ShowHandbookNotice = rec("ShowHandbookNotice");
  t.Exit = rec("Exit");
  t.ShowHistory = rec("ShowHistory");
  t.ShowGoTo = rec("ShowGoTo");
  t.NextArticle = rec("NextArticle");
  t.PreviousArticle = rec("PreviousArticle");
  t.FindJumpMark = [log](double pos, int direction, const QString& list) {
    *log << QStringLiteral("FindJumpMark(%1,%2,%3)").arg(pos).arg(direction).arg(list);
    return 12.0;
  };
  t.ShowBookmarkDialog = rec("ShowBookmarkDialog");
  t.ShowBookmarkManager = rec("ShowBookmarkManager");
  t.ShowMarkerManager = rec("ShowMarkerManager");
  t.OpenNoteForArticle = [log](const QString& ref, const QString& caption) {
    *log << QStringLiteral("OpenNoteForArticle(%1,%2)").arg(ref, caption);
  };
  t.StoreNote = [log](const QString& title, const QString& key, const QString& rtf) {
    *log << QStringLiteral("StoreNote(%1,%2,%3)")
                .arg(title, key, rtf.startsWith(QLatin1String("{\\rtf")) ? "RTF" : rtf);
    return 4;
  };
  t.SaveNoteAs = rec("SaveNoteAs");
  t.PrintNote = rec("PrintNote");
  t.SearchInNote = rec("SearchInNote");
  t.SearchInNoteAgain = rec("SearchInNoteAgain");
  t.ShowNotesList = rec("ShowNotesList");
  t.ReopenOverview = rec("ReopenOverview");
  t.ShowGroupContents = [log](int row) {
    *log << QStringLiteral("ShowGroupContents(%1)").arg(row);
  };
  t.OverviewBack = rec("OverviewBack");
  t.OverviewNext = rec("OverviewNext");
  t.ShowBookInfo = [log](int page) { *log << QStringLiteral("ShowBookInfo(%1)").arg(page); };
  t.ShowAuthorRegister = rec("ShowAuthorRegister");
  t.ShowAbbreviations = rec("ShowAbbreviations");
  t.ShowBibView = rec("ShowBibView");
  t.ShowBibViewTS = rec("ShowBibViewTS");
  t.ShowSwView = rec("ShowSwView");
  t.ShowSearchDialog = rec("ShowSearchDialog");
  t.GotoNeighbourHit = [log](int forward) {
    *log << QStringLiteral("GotoNeighbourHit(%1)").arg(forward);
  };
  t.GotoNeighbourBookHit = [log](int forward) {
    *log << QStringLiteral("GotoNeighbourBookHit(%1)").arg(forward);
  };
  t.SelectHitInActiveWindow = rec("SelectHitInActiveWindow");
}

}  // namespace shell_test
