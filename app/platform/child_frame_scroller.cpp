#include "platform/child_frame_scroller.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace platform {
namespace {

constexpr int kStep = 20;

// A minimum of 0 means none was set: the layout's hint holds.
int neededExtent(int own, int hint) { return own > 0 ? own : std::max(hint, 0); }

// The position that shows the stretch [from, from + length) in a view of
// `view` starting at `at`, moving as little as possible; its start where it
// is longer than the view.
int showing(int at, int view, int from, int length) {
  if (length >= view || from < at) return from;
  if (from + length > at + view) return from + length - view;
  return at;
}

// Across, a control whose start is in sight stays where it is: a window
// wider than its tile keeps its left edge, with the heading's first letters,
// in view rather than following the rest of a wide text off to the right.
// Only a control wholly beside the view brings its start into view.
int showingAcross(int at, int view, int from, int length) {
  if (from >= at && from < at + view) return at;
  return std::min(showing(at, view, from, length), from);
}

// One watch for the whole application sees the focus come into a control
// with its reason, which the control's frame cannot see, and hands it to
// the scroller of the control's child window, if that has one.
class FocusWatch : public QObject {
 public:
  using QObject::QObject;
  static void ensure() {
    static QPointer<FocusWatch> watch;
    if (watch || !qApp) return;
    watch = new FocusWatch(qApp);
    qApp->installEventFilter(watch);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A click sets the focus on what the user sees already: the view stays
    // under the pointer; so does a window that gets the focus back where the
    // user left it. The keyboard's focus is brought into view. The focus a
    // frame hands to its control when it becomes the active window, or that
    // a window gives itself, comes without a key: the view moves only for a
    // control wholly out of sight.
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                        reason == Qt::ShortcutFocusReason;
    auto* focus = static_cast<QWidget*>(watched);
    for (QWidget* w = focus->parentWidget(); w; w = w->parentWidget())
      if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
        if (ChildFrameScroller* scroller = ChildFrameScroller::of(sub))
          if (byKeys || !scroller->showsAnyOf(focus)) scroller->bringIntoView(focus);
        break;
      }
    return false;
  }
};

}  // namespace

QSize ChildFrameScroller::contentMinimum(const QWidget* content) {
  if (!content) return {};
  // What a layout would leave the content at least: its own minimum where
  // one was set, else its hint, or its size hint where it may not shrink.
  const QSize smart = QLayout::closestAcceptableSize(content, QSize(0, 0));
  const QSize own = content->minimumSize();
  const QSize hint = content->minimumSizeHint();
  return QSize(neededExtent(own.width(), hint.width()), neededExtent(own.height(), hint.height()))
      .expandedTo(smart);
}

ChildFrameScroller* ChildFrameScroller::of(const QMdiSubWindow* sub) {
  return sub ? sub->findChild<ChildFrameScroller*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ChildFrameScroller* ChildFrameScroller::install(QMdiSubWindow* sub) {
  if (!sub || !sub->widget()) return nullptr;
  if (ChildFrameScroller* existing = of(sub)) return existing;
  return new ChildFrameScroller(sub, sub->widget());
}

ChildFrameScroller::ChildFrameScroller(QMdiSubWindow* sub, QWidget* content)
    : QObject(sub), sub_(sub), content_(content) {
  // From now on the content is placed here, not by the frame's layout,
  // which would squeeze it into the frame.
  if (QLayout* layout = sub->layout()) layout->removeWidget(content);
  horizontal_ = new QScrollBar(Qt::Horizontal, sub);
  vertical_ = new QScrollBar(Qt::Vertical, sub);
  for (QScrollBar* bar : {horizontal_.data(), vertical_.data()}) {
    bar->setObjectName(bar == horizontal_ ? QStringLiteral("frameHorizontalBar")
                                          : QStringLiteral("frameVerticalBar"));
    bar->setSingleStep(kStep);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, [this] { place(); });
  }
  sub->installEventFilter(this);
  content->installEventFilter(this);
  FocusWatch::ensure();
  place();
}

bool ChildFrameScroller::scrolls() const {
  if (!sub_ || !horizontal_ || !vertical_) return false;
  return horizontal_->isVisibleTo(sub_) || vertical_->isVisibleTo(sub_);
}

void ChildFrameScroller::place() {
  if (placing_ || !sub_ || !content_ || !horizontal_ || !vertical_) return;
  const QScopedValueRollback<bool> guard(placing_, true);
  const QRect inner = sub_->contentsRect();
  if (sub_->isMinimized() || inner.isEmpty()) {
    horizontal_->hide();
    vertical_->hide();
    return;
  }
  const QSize need = contentMinimum(content_);
  const int barWidth = vertical_->sizeHint().width();
  const int barHeight = horizontal_->sizeHint().height();
  // One bar takes room from the other direction and may call for the other.
  bool across = need.width() > inner.width();
  bool down = need.height() > inner.height();
  if (across && !down) down = need.height() > inner.height() - barHeight;
  if (down && !across) across = need.width() > inner.width() - barWidth;
  const QSize view(std::max(0, inner.width() - (down ? barWidth : 0)),
                   std::max(0, inner.height() - (across ? barHeight : 0)));
  horizontal_->setRange(0, across ? need.width() - view.width() : 0);
  horizontal_->setPageStep(std::max(1, view.width()));
  vertical_->setRange(0, down ? need.height() - view.height() : 0);
  vertical_->setPageStep(std::max(1, view.height()));
  const int x = horizontal_->value();
  const int y = vertical_->value();
  content_->setGeometry(inner.left() - x, inner.top() - y, std::max(view.width(), need.width()),
                        std::max(view.height(), need.height()));
  shown_ = QRect(QPoint(x, y), view);
  // The content reaches beyond the frame's inner area; what lies outside
  // must not cover the title bar, the borders or the bars.
  if (across || down)
    content_->setMask(QRegion(shown_));
  else
    content_->clearMask();
  horizontal_->setGeometry(inner.left(), inner.top() + view.height(), view.width(), barHeight);
  vertical_->setGeometry(inner.left() + view.width(), inner.top(), barWidth, view.height());
  horizontal_->setVisible(across);
  vertical_->setVisible(down);
  horizontal_->raise();
  vertical_->raise();
}

bool ChildFrameScroller::showsAnyOf(const QWidget* control) const {
  if (!control || !content_ || !content_->isAncestorOf(control)) return false;
  return shown_.intersects(QRect(control->mapTo(content_.data(), QPoint(0, 0)), control->size()));
}

void ChildFrameScroller::bringIntoView(QWidget* control) {
  if (!control || !content_ || !scrolls() || !content_->isAncestorOf(control)) return;
  const QRect r(control->mapTo(content_.data(), QPoint(0, 0)), control->size());
  horizontal_->setValue(showingAcross(horizontal_->value(), shown_.width(), r.left(), r.width()));
  vertical_->setValue(showing(vertical_->value(), shown_.height(), r.top(), r.height()));
}

bool ChildFrameScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sub_ && horizontal_ && vertical_) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::LayoutRequest:
      case QEvent::WindowStateChange:
      case QEvent::ContentsRectChange: place(); break;
      case QEvent::Wheel: {
        // A wheel turned over a part of the content that does not scroll
        // itself scrolls the frame.
        auto* wheel = static_cast<QWheelEvent*>(event);
        const bool sideways = wheel->angleDelta().y() == 0 || !vertical_->isVisibleTo(sub_);
        QScrollBar* bar = sideways ? horizontal_.data() : vertical_.data();
        if (bar->isVisibleTo(sub_)) {
          QApplication::sendEvent(bar, event);
          return true;
        }
        break;
      }
      default: break;
    }
  } else if (watched == content_) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::LayoutRequest: place(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
