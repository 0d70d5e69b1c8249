#include "output/graphic_window.h"

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/main_window_access.h"
#include "core/app_state.h"
#include "core/drucken.h"
#include "core/global_fe_functions.h"
#include "output/drucken.h"
#include "output/graphics.h"
#include "platform/child_activation.h"
#include "platform/child_focus.h"
#include "platform/dialogs.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"

#include "common/paths.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace output {

namespace {

// Tools the window switches on the main window (the other tools keep their
// state): on activation all of these, on deactivation all but the three of
// the picture's own context menu and the commands over all windows, which
// the next window finds offered. The article's context menu is the
// article's: a picture leaves its copy and print tools as the article set
// them, or leaving the picture would grey them in the article beneath.
constexpr const char* kActivateTools[] = {"MenuEdit",
                                          "MenuEditCopy",
                                          "MenuMainExport",
                                          "MenuMainPrint",
                                          "Kopieren",
                                          "Speichern",
                                          "Drucken",
                                          "TBCopy",
                                          "TBPrint",
                                          "TBExport",
                                          "F1",
                                          "F2",
                                          "F3",
                                          "MenuWindMiniAll",
                                          "MenuWindowCloseAll"};
constexpr std::string_view kKeptTools[] = {"TBCopy", "TBPrint", "TBExport", "MenuWindMiniAll",
                                           "MenuWindowCloseAll"};
constexpr const char* kLoadTools[] = {"MenuEdit", "MenuEditCopy", "Kopieren", "F1", "F2", "F3"};
constexpr const char* kUnloadTools[] = {"MenuEditCopy", "Kopieren"};

// Design sizes in twips.
constexpr int kInfoHeight = 615;
constexpr int kButtonSize = 375;
constexpr int kBarSize = 255;

QImage readBackIcon(const QString& userPath) {
  if (userPath.isEmpty()) return {};
  const auto path = common::resolveCaseInsensitive(userPath.toStdString(), "back.cbs");
  if (!path) return {};
  // The file's name says nothing of its format; its content does.
  QImageReader reader(QString::fromStdString(*path));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace

GraphicWindow::GraphicWindow(Graphics& graphics, QWidget* parent)
    : QWidget(parent), graphics_(&graphics), tools_(graphics.state().services.tools) {
  setObjectName(QStringLiteral("GraphicWindow"));
  setWindowTitle(QStringLiteral("Grafik"));
  setAttribute(Qt::WA_DeleteOnClose);

  const auto px = [this](int twips) {
    return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
  };

  Line1 = new QFrame(this);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setGeometry(0, 0, 4000, 1);
  GWindow = new QWidget(this);
  GWindow->setObjectName(QStringLiteral("GWindow"));
  Graphic = new QLabel(GWindow);
  Graphic->setObjectName(QStringLiteral("Graphic"));
  Graphic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Graphic->installEventFilter(this);
  HScroll = new QScrollBar(Qt::Horizontal, this);
  HScroll->setObjectName(QStringLiteral("HScroll"));
  VScroll = new QScrollBar(Qt::Vertical, this);
  VScroll->setObjectName(QStringLiteral("VScroll"));
  HScroll->resize(HScroll->width(), px(kBarSize));
  VScroll->resize(px(kBarSize), VScroll->height());
  ginfo = new QTextEdit(this);
  ginfo->setObjectName(QStringLiteral("ginfo"));
  ginfo->setReadOnly(true);
  ginfo->setFont(QFont(QStringLiteral("Tahoma"), 9));
  ginfo->resize(ginfo->width(), px(kInfoHeight));
  TxtShow = new QToolButton(this);
  TxtShow->setObjectName(QStringLiteral("TxtShow"));
  TxtShow->setToolTip(QStringLiteral("Zu Abbildung gehörigen Text anzeigen"));
  TxtShow->resize(px(kButtonSize), px(kButtonSize));
  TxtShow->setAutoRaise(false);

  connect(HScroll, &QScrollBar::valueChanged, this,
          [this](int value) { Graphic->move(-value, Graphic->y()); });
  connect(VScroll, &QScrollBar::valueChanged, this,
          [this](int value) { Graphic->move(Graphic->x(), -value); });
  connect(TxtShow, &QToolButton::clicked, this, &GraphicWindow::OpenRelText);
  if (QMdiArea* area = graphics.area())
    platform::ChildActivation::watch(
        area, this, [this] { onSubWindowActivated(subWindow()); },
        [this] { onSubWindowActivated(nullptr); });

  Form_Load();
}

GraphicWindow::~GraphicWindow() = default;

QMdiSubWindow* GraphicWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void GraphicWindow::setTool(const char* name, bool enabled) {
  if (tools_) tools_->setEnabled(QString::fromUtf8(name), enabled);
}

void GraphicWindow::Form_Load() {
  platform::UpdatesLock lock(this);
  const QImage icon = readBackIcon(graphics_->state().UserPath);
  if (!icon.isNull()) TxtShow->setIcon(QPixmap::fromImage(icon));
  layoutFlag_ = 0;
  resize(480, 640);
  layoutFlag_ = 1;
  resize(480, 533);
  Form_Resize();
  for (const char* t : kLoadTools) setTool(t, true);
}

void GraphicWindow::setPicture(const QImage& picture) {
  picture_ = picture;
  Graphic->setPixmap(QPixmap::fromImage(picture));
  Graphic->resize(picture.size());
  Graphic->move(0, 0);
  Form_Resize();
}

void GraphicWindow::setDescription(const QString& text) { ginfo->setPlainText(text); }
QString GraphicWindow::description() const { return ginfo->toPlainText(); }

void GraphicWindow::Form_Resize() {
  if (layoutFlag_ == 0) return;
  if (QMdiSubWindow* sub = subWindow(); sub && sub->isMinimized()) return;
  GraphicLayoutInput in;
  in.W = width();
  in.H = height();
  in.PW = Graphic->width();
  in.PH = Graphic->height();
  in.DH = ginfo->height();
  in.barHeight = HScroll->height();
  in.barWidth = VScroll->width();
  in.buttonWidth = TxtShow->width();
  in.buttonHeight = TxtShow->height();
  layout_ = layoutGraphicWindow(in);

  GWindow->setGeometry(layout_.GWindow);
  HScroll->setVisible(layout_.HScrollVisible);
  HScroll->setGeometry(layout_.HScroll);
  VScroll->setVisible(layout_.VScrollVisible);
  VScroll->setGeometry(layout_.VScroll);
  ginfo->setGeometry(layout_.ginfo);
  TxtShow->setGeometry(layout_.TxtShow);
  HScroll->setRange(0, layout_.hMax);
  HScroll->setPageStep(std::max(1, layout_.hLargeChange));
  VScroll->setRange(0, layout_.vMax);
  VScroll->setPageStep(std::max(1, layout_.vLargeChange));
}

void GraphicWindow::Form_Resize1() {
  QMdiSubWindow* sub = subWindow();
  if (sub && !sub->isMaximized() && !sub->isMinimized()) {
    const double perPixel = 1440.0 / std::max(1, logicalDpiY());
    const int DH = ginfo->height();
    const int PH = Graphic->height();
    const int PW = Graphic->width();
    const double heightTwips = DH * 15.5 + PH * 16 + 300;
    const double widthTwips = PW * 15.6;
    QSize size(static_cast<int>(std::lround(widthTwips / perPixel)),
               static_cast<int>(std::lround(heightTwips / perPixel)));
    // A picture larger than the window area gets a window that fits in it
    // and scrolls, placed where it can be seen whole.
    QMdiArea* area = graphics_ ? graphics_->area() : nullptr;
    const QSize room = area ? area->viewport()->size() : size;
    size = size.boundedTo(room).expandedTo(sub->minimumSizeHint());
    sub->resize(size);
    sub->move(std::clamp(sub->x(), 0, std::max(0, room.width() - size.width())),
              std::clamp(sub->y(), 0, std::max(0, room.height() - size.height())));
  }
  Form_Resize();
}

void GraphicWindow::Graphic1_Resize() { platform::ChildFocus::give(this); }

void GraphicWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

bool GraphicWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Graphic && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    Graphic_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void GraphicWindow::Graphic_MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
  if (button != Qt::RightButton) return;
  const QString band = QStringLiteral("GraphicPopUp");
  if (graphics_ && graphics_->popUp)
    graphics_->popUp(band, globalPos);
  else if (auto* main = core::MainWindowAccess::of(this))
    main->popUpMenu(band, globalPos);
}

// ---- activation ----

void GraphicWindow::onSubWindowActivated(QMdiSubWindow* window) {
  const bool mine = window && window == subWindow();
  if (mine && !active_) {
    active_ = true;
    Form_Activate();
  } else if (!mine && active_) {
    active_ = false;
    Form_Deactivate();
  }
}

void GraphicWindow::Form_Activate() {
  for (const char* t : kActivateTools) setTool(t, true);
}

void GraphicWindow::Form_Deactivate() {
  for (const char* t : kActivateTools)
    if (std::find(std::begin(kKeptTools), std::end(kKeptTools), t) == std::end(kKeptTools))
      setTool(t, false);
}

void GraphicWindow::Form_Unload() {
  for (const char* t : kUnloadTools) setTool(t, false);
}

// The window area activates the next window as soon as this one starts to
// go; unloading here, before that, leaves the next window's tools as it
// sets them. A window closed in the background leaves the active one's.
void GraphicWindow::closeEvent(QCloseEvent* event) {
  QMdiArea* area = graphics_ ? graphics_->area() : nullptr;
  const bool current = !area || !area->activeSubWindow() || area->activeSubWindow() == subWindow();
  if (active_ || current) Form_Unload();
  active_ = false;
  QWidget::closeEvent(event);
}

// ---- back to the article ----

void GraphicWindow::OpenRelText() {
  if (!graphics_) return;
  QMdiArea* area = graphics_->area();
  if (!area) return;
  core::AppState& state = graphics_->state();
  article::TextWindow* found = nullptr;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
    auto* text = qobject_cast<article::TextWindow*>(sub->widget());
    if (text && text->thisRef() == ThisPicRef) {
      found = text;
      break;
    }
  }
  QMdiSubWindow* sub = subWindow();
  if (found) {
    // The picture window goes, and its article comes to the front.
    QPointer<QMdiSubWindow> target = found->subWindow();
    if (sub)
      sub->close();
    else
      close();
    if (target) area->setActiveSubWindow(target);
    return;
  }
  if (ThisPicRef.isEmpty()) return;
  QString ref = ThisPicRef;
  const auto article = core::GlobalFEFunctions::RefArticleNo(ref);
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  if (sub)
    sub->close();
  else
    close();
  if (article && row) article::MTextModul::OpenArticle(state, area, *article, *row);
}

// ---- printing ----

QString GraphicWindow::printVersionPath() const { return printVersionOf(PicDatName); }

void GraphicWindow::loadPrintbox() {
  QImageReader reader(printVersionPath());
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  printbox = image.isNull() ? picture_ : image;
}

void GraphicWindow::PrintText() {
  if (!graphics_) return;
  core::AppState& state = graphics_->state();
  if (!state.services.dialogs) return;
  loadPrintbox();
  QPrinter printer(QPrinter::HighResolution);
  printer.setCopyCount(1);
  if (!state.services.dialogs->choosePrinter(this, printer)) return;
  const int copies = PrinterChoice::jobCount(printer, printer.copyCount());
  const platform::PrintJobFactory jobs = graphics_->printers().jobsFor(printer);
  for (int i = 0; i < copies; ++i) {
    if (!Drucken::PrintPicture(state, *this, jobs)) {
      core::Drucken::ReportPrintFailure(state, this);
      return;
    }
  }
}

void GraphicWindow::PrintText1() {
  if (!graphics_) return;
  loadPrintbox();
  const platform::PrintJobFactory jobs = graphics_->printers().jobsWithoutDialog(this);
  if (jobs && !Drucken::PrintPicture(graphics_->state(), *this, jobs))
    core::Drucken::ReportPrintFailure(graphics_->state(), this);
}

}  // namespace output
