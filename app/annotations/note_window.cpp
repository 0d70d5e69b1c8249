#include "annotations/note_window.h"

#include "annotations/d_notes.h"
#include "annotations/mnotes.h"
#include "annotations/note_window_access.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/main_window_access.h"
#include "core/app_state.h"
#include "core/child_window_placement.h"
#include "core/drucken.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "platform/child_activation.h"
#include "platform/child_focus.h"
#include "platform/dialogs.h"
#include "platform/list_label_painter.h"
#include "platform/paged_print.h"
#include "platform/rtf_pictures.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace annotations {
namespace {

QPointer<QWidget>& focusedControl() {
  static QPointer<QWidget> control;
  return control;
}

// A letter as the icon of a format tool.
QIcon letterIcon(const QString& letter, bool bold, bool italic, bool underline) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(14);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
  return QIcon(pixmap);
}

// The icons of the note window's tools, made once and shared by every note
// window. Icons made anew for each window would each get their own pictures
// in the application's pixmap cache as the window is drawn, and those stay
// there after the window has closed, so every note opened would leave its
// icons behind until the cache is full. Owned by the application, so they
// go before it does.
class NoteIcons : public QObject {
 public:
  static const NoteIcons& shared() {
    static QPointer<NoteIcons> icons;
    if (!icons) icons = new NoteIcons(qApp);
    return *icons;
  }

  QIcon save, list, font, bold, underline, italic, search, searchAgain, link;

 private:
  explicit NoteIcons(QObject* parent) : QObject(parent) {
    const QStyle* style = QApplication::style();
    save = style->standardIcon(QStyle::SP_DialogSaveButton);
    list = style->standardIcon(QStyle::SP_FileDialogListView);
    font = letterIcon(QStringLiteral("A"), false, false, false);
    bold = letterIcon(QStringLiteral("F"), true, false, false);
    underline = letterIcon(QStringLiteral("U"), false, false, true);
    italic = letterIcon(QStringLiteral("K"), false, true, false);
    search = style->standardIcon(QStyle::SP_FileDialogContentsView);
    searchAgain = style->standardIcon(QStyle::SP_ArrowForward);
    link = style->standardIcon(QStyle::SP_FileLinkIcon);
  }
};

struct OwnTool {
  const char* name;
  const char* tip;
};

// The band's tools in their order; the four "Tool" entries carry nothing.
constexpr OwnTool kOwnTools[] = {
    {"Speichern", "Notiz speichern"},
    {"Tool2", ""},
    {"notizen_liste 1", "Liste der verfügbaren Notizen anzeigen"},
    {"Tool4", ""},
    {"font", "Schriftart"},
    {"Fett", "Fett"},
    {"Unterstrichen", "Unterstrichen"},
    {"Tool8", ""},
    {"Kursiv", "Kursiv"},
    {"Weitersuchen", "Notiz durchsuchen"},
    {"Tool11", ""},
    {"Suchen", "Weitersuchen"},
};

// Tools of the note's own toolbar and the main window's tools for the same
// command: while the note is the active window, the main one follows its
// twin, so the menu never offers what the note's toolbar refuses.
struct OwnTwin {
  const char* own;
  const char* main;
};
constexpr OwnTwin kOwnTwins[] = {
    {"Speichern", "MenuNoteSave"},
    {"font", "MenuNoteFont"},
    {"Weitersuchen", "MenuNoteSearchStart"},
    {"Suchen", "MenuNoteSearchAgain"},
};

int twipsToPixels(int twips, int dpi) { return twips * dpi / 1440; }

}  // namespace

QWidget* FocusedNoteControl() { return focusedControl().data(); }

NoteWindow::NoteWindow(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QWidget(parent), state_(state), area_(area), tools_(state.services.tools) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Notiz"));
  setMinimumSize(260, 180);

  toolbar1_ = new platform::ToolRegistry(this);
  toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
  band1_ = new QToolBar(this);
  band1_->setObjectName(QStringLiteral("Band1"));
  band1_->setWindowTitle(QStringLiteral("Notizen - Symbolleiste"));
  band1_->setIconSize(QSize(16, 16));
  for (const OwnTool& t : kOwnTools) {
    const QString name = QString::fromUtf8(t.name);
    QAction* act = toolbar1_->add(name);
    if (name.startsWith(QLatin1String("Tool"))) {
      act->setSeparator(true);
    } else {
      toolbar1_->setToolTip(name, QString::fromUtf8(t.tip));
    }
    band1_->addAction(act);
  }
  for (const OwnTwin& twin : kOwnTwins)
    connect(toolbar1_->action(QString::fromUtf8(twin.own)), &QAction::enabledChanged, this,
            [this, main = twin.main](bool enabled) {
              if (active_) setMainTool(main, enabled);
            });
  const NoteIcons& icons = NoteIcons::shared();
  toolbar1_->setIcon(QStringLiteral("Speichern"), icons.save);
  toolbar1_->setIcon(QStringLiteral("notizen_liste 1"), icons.list);
  toolbar1_->setIcon(QStringLiteral("font"), icons.font);
  toolbar1_->setIcon(QStringLiteral("Fett"), icons.bold);
  toolbar1_->setIcon(QStringLiteral("Unterstrichen"), icons.underline);
  toolbar1_->setIcon(QStringLiteral("Kursiv"), icons.italic);
  toolbar1_->setIcon(QStringLiteral("Weitersuchen"), icons.search);
  toolbar1_->setIcon(QStringLiteral("Suchen"), icons.searchAgain);
  // The band offers no customisation: no menu of its own on a right click.
  band1_->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(toolbar1_, &platform::ToolRegistry::clicked, this, &NoteWindow::Toolbar1Click);

  NCaption_ = new QLineEdit(this);
  NCaption_->setObjectName(QStringLiteral("NCaption"));
  QFont captionFont(QStringLiteral("Arial"));
  captionFont.setPointSizeF(9);
  captionFont.setBold(true);
  NCaption_->setFont(captionFont);
  NCaption_->setToolTip(QStringLiteral("Titel der aktuellen Notiz"));

  notizfeld_ = new platform::RichTextBox(this);
  notizfeld_->setObjectName(QStringLiteral("notizfeld"));
  // A note keeps the tables and pictures put into it.
  notizfeld_->setRtfLayout(platform::RtfLayout::Full);
  QFont textFont(QStringLiteral("Arial"));
  textFont.setPointSizeF(9.75);
  notizfeld_->setFont(textFont);
  notizfeld_->document()->setDefaultFont(textFont);

  NLink_ = new QToolButton(this);
  NLink_->setObjectName(QStringLiteral("NLink"));
  NLink_->setIcon(icons.link);
  NLink_->setToolTip(QStringLiteral("Zur Notiz gehörigen Text anzeigen"));
  const int side = twipsToPixels(375, logicalDpiX());
  NLink_->setFixedSize(side, side);
  connect(NLink_, &QToolButton::clicked, this, &NoteWindow::NLink_Click);

  for (QWidget* w : {static_cast<QWidget*>(NCaption_), static_cast<QWidget*>(notizfeld_)})
    w->installEventFilter(this);
  connect(NCaption_, &QLineEdit::textChanged, this, &NoteWindow::captionEdited);
  connect(notizfeld_, &QTextEdit::textChanged, this, &NoteWindow::textEdited);
  connect(notizfeld_, &platform::RichTextBox::keyPressed, this, &NoteWindow::textEdited);
  connect(notizfeld_, &platform::RichTextBox::selChange, this, &NoteWindow::onSelChange);
  connect(notizfeld_, &platform::RichTextBox::contextMenuRequested, this, [this](QPoint p) {
    if (auto* main = core::MainWindowAccess::of(this))
      main->popUpMenu(QStringLiteral("NotePopUp"), notizfeld_->viewport()->mapToGlobal(p));
  });

  // The main window's commands reach the window through this object.
  new NoteWindowAccess(this);
  Form_Load();
}

NoteWindow::~NoteWindow() {
  if (FocusedNoteControl() == NCaption_ || FocusedNoteControl() == notizfeld_)
    focusedControl() = nullptr;
}

NoteWindow* NoteWindow::create(core::AppState& state, QMdiArea* area) {
  if (!area) return nullptr;
  auto* w = new NoteWindow(state, area);
  QMdiSubWindow* sub = area->addSubWindow(w);
  const QSize room = area->viewport()->size();
  w->watchActivation();
  core::ChildWindowPlacement::ShowNew(
      area, sub,
      QSize(std::clamp(room.width() / 2, 360, 640), std::clamp(room.height() * 2 / 3, 300, 560)));
  // The keys go into the note's text, not into its title above it.
  w->notizfeld_->setFocus();
  return w;
}

NoteWindow* NoteWindow::active(QMdiArea* area) {
  if (!area) return nullptr;
  QMdiSubWindow* sub = area->currentSubWindow();
  return sub ? qobject_cast<NoteWindow*>(sub->widget()) : nullptr;
}

QList<NoteWindow*> NoteWindow::all(QMdiArea* area) {
  QList<NoteWindow*> windows;
  if (!area) return windows;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
    if (auto* note = qobject_cast<NoteWindow*>(sub->widget())) windows << note;
  return windows;
}

platform::Dialogs* NoteWindow::CmDialog1() const { return state_.services.dialogs; }

QMdiSubWindow* NoteWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

std::optional<QString> NoteWindow::articleRef() const {
  const qsizetype sep = thisRef.indexOf(u'_');
  if (sep <= 0 || !state_.Modules) return std::nullopt;
  const auto row = state_.Modules->moduleTable().FindModuleByFolder(thisRef.left(sep));
  bool ok = false;
  const int article = thisRef.mid(sep + 1).toInt(&ok);
  if (!row || !ok) return std::nullopt;
  return article::MTextModul::ArticleRef(*row, article);
}

void NoteWindow::Note_Resize() { platform::ChildFocus::give(this, notizfeld_); }

// ---- tools ----

void NoteWindow::setMainTool(const char* name, bool enabled) {
  if (tools_) tools_->setEnabled(QString::fromUtf8(name), enabled);
}

void NoteWindow::setOwnTool(const char* name, bool enabled) {
  toolbar1_->setEnabled(QString::fromUtf8(name), enabled);
}

bool NoteWindow::textEmpty() const { return notizfeld_->textLength() == 0; }

void NoteWindow::switchMainTools(NoteEvent event) {
  for (const NoteToolRow& row : kNoteMainTools) {
    switch (row.at(event)) {
      case ToolSwitch::Untouched: break;
      case ToolSwitch::On: setMainTool(row.tool, true); break;
      case ToolSwitch::Off: setMainTool(row.tool, false); break;
      case ToolSwitch::OnUnlessEmpty: setMainTool(row.tool, !textEmpty()); break;
    }
  }
}

void NoteWindow::Form_Load() {
  switchMainTools(NoteEvent::Load);
  setOwnTool("Speichern", false);
  setOwnTool("Suchen", !textEmpty());
  setOwnTool("Weitersuchen", !textEmpty());
  setOwnTool("notizen_liste 1", tools_ && tools_->isEnabled(QStringLiteral("NoteList")));
  NArray_Number = 0;
  unsaved = false;
}

void NoteWindow::Form_Activate() {
  switchMainTools(NoteEvent::Activate);
  for (const char* t : {"Fett", "Kursiv", "Unterstrichen", "font", "Suchen"}) setOwnTool(t, false);
  setOwnTool("Weitersuchen", !textEmpty());
  setOwnTool("notizen_liste 1", tools_ && tools_->isEnabled(QStringLiteral("NoteList")));
  for (const OwnTwin& twin : kOwnTwins)
    setMainTool(twin.main, toolbar1_->isEnabled(QString::fromUtf8(twin.own)));
}

void NoteWindow::watchActivation() {
  // Told in turn with the other child windows: the window left first, the
  // window entered after it.
  platform::ChildActivation::watch(
      area_, this,
      [this] {
        if (closing_ || active_) return;
        active_ = true;
        Form_Activate();
      },
      [this] {
        if (closing_ || !active_) return;
        active_ = false;
        switchMainTools(NoteEvent::Deactivate);
      });
}

// ---- edits, selection, focus ----

void NoteWindow::captionEdited() {
  unsaved = true;
  setOwnTool("Speichern", true);
}

void NoteWindow::textEdited() {
  unsaved = true;
  setOwnTool("Speichern", true);
  const bool any = !textEmpty();
  setMainTool("MenuNoteSearchStart", any);
  setMainTool("MenuNoteSearchAgain", false);
  setOwnTool("Weitersuchen", any);
  setOwnTool("Suchen", false);
}

void NoteWindow::onSelChange() {
  const bool selected = notizfeld_->selLength() > 0;
  for (const char* t : {"Kopieren", "MenuEditCopy", "MenuEDitCut", "TNCopy", "TNCut", "TCCopy"})
    setMainTool(t, selected);
  for (const char* t : {"Fett", "Kursiv", "Unterstrichen", "font"}) setOwnTool(t, selected);
  if (selected && !suchtext.isEmpty()) setOwnTool("Suchen", true);
  if (!selected && suchtext.isEmpty()) setOwnTool("Suchen", false);
}

bool NoteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == NCaption_ && event->type() == QEvent::KeyPress) captionEdited();
  if (watched == NCaption_ || watched == notizfeld_) {
    if (event->type() == QEvent::FocusIn) {
      focusedControl() = static_cast<QWidget*>(watched);
    } else if (event->type() == QEvent::FocusOut) {
      // A menu or a dialog borrowing the focus leaves the control in charge:
      // the edit commands it leads to act on it.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
          focusedControl() == watched)
        focusedControl() = nullptr;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- toolbar ----

void NoteWindow::Toolbar1Click(const QString& name) {
  if (name == QLatin1String("Speichern")) {
    SaveNote();
  } else if (name == QLatin1String("notizen_liste 1")) {
    DNotes::showModal(state_, area_);
  } else if (name == QLatin1String("font")) {
    // The font dialog is the main window's, over the active note window.
    if (tools_) tools_->trigger(QStringLiteral("MenuNoteFont"));
  } else if (name == QLatin1String("Fett") || name == QLatin1String("Unterstrichen") ||
             name == QLatin1String("Kursiv")) {
    toggleFormat(name);
  } else if (name == QLatin1String("Weitersuchen")) {
    MNotes::SearchInNote(state_, *this);
  } else if (name == QLatin1String("Suchen")) {
    MNotes::SearchInNoteAgain(state_, *this);
  }
}

void NoteWindow::toggleFormat(const QString& tool) {
  using TriState = platform::RichTextBox::TriState;
  TriState current = TriState::Mixed;
  if (tool == QLatin1String("Fett"))
    current = notizfeld_->selBold();
  else if (tool == QLatin1String("Unterstrichen"))
    current = notizfeld_->selUnderline();
  else
    current = notizfeld_->selItalic();
  // A selection that mixes both states keeps them.
  if (current == TriState::Mixed) return;
  const bool on = current == TriState::Off;
  if (tool == QLatin1String("Fett"))
    notizfeld_->setSelBold(on);
  else if (tool == QLatin1String("Unterstrichen"))
    notizfeld_->setSelUnderline(on);
  else
    notizfeld_->setSelItalic(on);
}

bool NoteWindow::SaveNote() {
  const MNotes::Stored stored =
      MNotes::StoreNote(state_, NCaption_->text(), thisRef, notizfeld_->textRtf());
  if (!stored.outcome) return false;
  NArray_Number = stored.slot;
  if (const auto ref = articleRef(); ref && area_) {
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
      auto* shown = qobject_cast<article::TextWindow*>(sub->widget());
      if (!shown || shown->State.thisRef != *ref) continue;
      shown->setMiniToolEnabled(QStringLiteral("nok"), true);
      break;
    }
  }
  unsaved = false;
  setOwnTool("Speichern", false);
  setOwnTool("notizen_liste 1", true);
  return true;
}

// ---- link to the article ----

void NoteWindow::NLink_Click() {
  const auto ref = articleRef();
  if (!ref) {
    if (CmDialog1())
      CmDialog1()->message(this,
                           QStringLiteral("Das zur Notiz gehörige Buch ist nicht installiert."),
                           platform::MessageIcon::Exclamation, platform::MessageButtons::Ok,
                           QStringLiteral("Hinweis"));
    return;
  }
  if (!area_) return;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
    auto* shown = qobject_cast<article::TextWindow*>(sub->widget());
    if (!shown || shown->State.thisRef != *ref) continue;
    area_->setActiveSubWindow(sub);
    return;
  }
  QString key = *ref;
  const auto row = core::GlobalFEFunctions::RefModuleNo(key);
  const auto article = core::GlobalFEFunctions::RefArticleNo(*ref);
  if (row && article) article::MTextModul::OpenArticle(state_, area_, *article, *row);
}

// ---- files and printing ----

bool NoteWindow::loadNoteFile(const QString& path) {
  if (notizfeld_->loadFile(path)) return true;
  notizfeld_->clear();
  return false;
}

void NoteWindow::markLoaded() {
  unsaved = false;
  setOwnTool("Speichern", false);
}

namespace {

// Whether the file a printout into a file goes to can be written. The
// document's own printing begins on the printer without telling whether it
// could, so a file that cannot be written is found out before.
bool canWriteOutputFile(const QPrinter& printer) {
  const QString name = printer.outputFileName();
  if (name.isEmpty()) return true;
  const QFileInfo file(name);
  if (file.exists()) return file.isFile() && file.isWritable();
  const QFileInfo folder(file.absolutePath());
  return folder.isDir() && folder.isWritable();
}

}  // namespace

void NoteWindow::PrintText() {
  if (!CmDialog1()) return;
  QPrinter printer;
  printer.setCopyCount(1);
  const bool selection = notizfeld_->selLength() > 0;
  if (selection) printer.setPrintRange(QPrinter::Selection);
  if (!CmDialog1()->choosePrinter(this, printer)) return;
  if (!printer.isValid() || !canWriteOutputFile(printer)) {
    core::Drucken::ReportPrintFailure(state_, this);
    return;
  }
  QTextDocument doc;
  doc.setDefaultFont(notizfeld_->document()->defaultFont());
  if (selection && printer.printRange() == QPrinter::Selection) {
    QTextCursor(&doc).insertFragment(notizfeld_->textCursor().selection());
  } else {
    std::unique_ptr<QTextDocument> whole(notizfeld_->document()->clone());
    QTextCursor(&doc).insertFragment(QTextDocumentFragment(whole.get()));
  }
  // The pictures' images are resources of the note's own document: the
  // printout shows the same images, never decodes them again.
  platform::rtf_pictures::restoreResources(doc, notizfeld_->document());
  platform::ListLabelPainter::prepareForPrint(doc);
  // Each copy goes to the printer on its own, page by page.
  const int copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  printer.setPrintRange(QPrinter::AllPages);
  for (int i = 0; i < copies; ++i) platform::printKeepingRowsAndPictures(doc, printer);
}

// ---- close and layout ----

bool NoteWindow::QueryClose() {
  if (closeAnswered_ || !unsaved || !CmDialog1()) return true;
  const platform::MessageResult answer =
      CmDialog1()->message(this, QStringLiteral("Möchten Sie die aktuelle Notiz speichern ?"),
                           platform::MessageIcon::None, platform::MessageButtons::YesNoCancel,
                           QStringLiteral("Nachfrage"));
  // A note that could not be stored stays open with its text, as after Cancel.
  if ((answer == platform::MessageResult::Yes && !SaveNote()) ||
      (answer != platform::MessageResult::Yes && answer != platform::MessageResult::No))
    return false;
  closeAnswered_ = true;
  return true;
}

void NoteWindow::closeEvent(QCloseEvent* event) {
  if (!QueryClose()) {
    event->ignore();
    keepOpen();
    return;
  }
  closing_ = true;
  switchMainTools(NoteEvent::Close);
  if (FocusedNoteControl() == NCaption_ || FocusedNoteControl() == notizfeld_)
    focusedControl() = nullptr;
  emit noteClosed(this);
  event->accept();
}

void NoteWindow::keepOpen() {
  // The windows closed beside this one (all windows, the end of the program)
  // switch their tools off; the note that stays is still the active window
  // and takes its tools back once they are gone.
  QTimer::singleShot(0, this, [this] {
    if (area_ && area_->currentSubWindow() == subWindow()) {
      active_ = true;
      Form_Activate();
    }
  });
}

void NoteWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutControls();
}

void NoteWindow::layoutControls() {
  if (isMinimized() || (subWindow() && subWindow()->isMinimized())) return;
  const int dx = logicalDpiX();
  const int dy = logicalDpiY();
  band1_->setGeometry(0, 0, width(), std::max(band1_->sizeHint().height(), twipsToPixels(390, dy)));
  const int top = std::max(twipsToPixels(405, dy), band1_->height() + 2);
  const int left = twipsToPixels(120, dx);
  const int captionWidth = std::max(0, width() - twipsToPixels(270, dx) - NLink_->width());
  NCaption_->setGeometry(left, top, captionWidth, NLink_->height());
  NLink_->move(left + captionWidth + twipsToPixels(30, dx), top);
  const int textTop = std::max(twipsToPixels(800, dy), top + NLink_->height() + 2);
  notizfeld_->setGeometry(left, textTop, std::max(0, width() - twipsToPixels(240, dx)),
                          std::max(0, height() - textTop));
}

}  // namespace annotations
