#include "platform/child_focus.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace platform {
namespace {

QMdiSubWindow* frameAround(const QWidget* w) {
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
    if (p->isWindow()) break;
  }
  return nullptr;
}

// The content widget of a child window, from itself or anything inside it.
QWidget* contentOf(QWidget* w) {
  if (!w) return nullptr;
  if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
  QMdiSubWindow* sub = frameAround(w);
  return sub ? sub->widget() : nullptr;
}

bool canTakeFocus(const QWidget* control, const QWidget* content) {
  return control && content && content->isAncestorOf(control) &&
         control->focusPolicy() != Qt::NoFocus && control->isEnabled() &&
         control->isVisibleTo(content);
}

// The memory of one child window, a child of its frame so that it goes
// with it.
class Memory : public QObject {
 public:
  explicit Memory(QMdiSubWindow* sub) : QObject(sub) {
    setObjectName(QStringLiteral("ChildFocusMemory"));
  }
  static Memory* of(const QMdiSubWindow* sub, bool make) {
    if (!sub) return nullptr;
    if (auto* existing = sub->findChild<Memory*>(QStringLiteral("ChildFocusMemory"),
                                                 Qt::FindDirectChildrenOnly))
      return existing;
    return make ? new Memory(const_cast<QMdiSubWindow*>(sub)) : nullptr;
  }
  QPointer<QWidget> control;
  // While the frame changes its state, the focus it hands around is not the
  // user's.
  int holding = 0;
};

class FocusMemoryWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      // Becoming the active window or ceasing to be one hands no focus
      // around: only maximising, minimising and restoring do.
      const auto* change = static_cast<QWindowStateChangeEvent*>(event);
      auto* widget = qobject_cast<QWidget*>(watched);
      const Qt::WindowStates mask = ~Qt::WindowStates(Qt::WindowActive);
      if (widget && (change->oldState() & mask) != (widget->windowState() & mask))
        keepThroughStateChange(watched);
      return false;
    }
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    QMdiSubWindow* sub = frameAround(control);
    // The container itself and the frame's own buttons are no control the
    // user works in.
    if (!sub || !sub->widget() || !canTakeFocus(control, sub->widget())) return false;
    Memory* memory = Memory::of(sub, true);
    if (memory->holding == 0) memory->control = control;
    return false;
  }

 private:
  // Maximising and restoring a frame hands the focus to its first control
  // on the way; the control the user worked in gets it back after.
  static void keepThroughStateChange(QObject* watched) {
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (!sub || !sub->mdiArea() || sub->mdiArea()->currentSubWindow() != sub) return;
    const QPointer<QWidget> kept = ChildFocus::remembered(sub->widget());
    if (!kept) return;
    const QPointer<QMdiSubWindow> frame(sub);
    const QPointer<Memory> memory(Memory::of(sub, true));
    ++memory->holding;
    QTimer::singleShot(0, sub, [frame, kept, memory] {
      if (memory) --memory->holding;
      if (!frame || !kept || frame->isMinimized() || !frame->mdiArea() ||
          frame->mdiArea()->currentSubWindow() != frame || !canTakeFocus(kept, frame->widget()))
        return;
      kept->setFocus(Qt::ActiveWindowFocusReason);
    });
  }
};

}  // namespace

void ChildFocus::watch() {
  static QPointer<FocusMemoryWatch> installed;
  if (installed || !qApp) return;
  installed = new FocusMemoryWatch(qApp);
  qApp->installEventFilter(installed);
}

QWidget* ChildFocus::remembered(const QWidget* window) {
  QWidget* content = contentOf(const_cast<QWidget*>(window));
  if (!content) return nullptr;
  const Memory* memory = Memory::of(qobject_cast<QMdiSubWindow*>(content->parentWidget()), false);
  if (!memory || !canTakeFocus(memory->control, content)) return nullptr;
  return memory->control;
}

void ChildFocus::give(QWidget* window, QWidget* fallback) {
  watch();
  QWidget* content = contentOf(window);
  if (!content) {
    if (window) window->setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* target = remembered(content);
  if (!target && canTakeFocus(fallback, content)) target = fallback;
  if (!target)
    for (QWidget* w = content->nextInFocusChain(); w && w != content; w = w->nextInFocusChain())
      if ((w->focusPolicy() & Qt::TabFocus) && canTakeFocus(w, content)) {
        target = w;
        break;
      }
  // The window gets the focus back: its frame shows what it showed.
  (target ? target : content)->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace platform
