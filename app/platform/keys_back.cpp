#include "platform/keys_back.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

class KeysBack : public QObject {
 public:
  explicit KeysBack(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || widget == main_ ||
        widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
      return false;
    // Looked at once the closing has run its course: the next modal dialog
    // may already be up, or the window manager may have given the keys on.
    QTimer::singleShot(0, this, [this] {
      if (!main_ || !main_->isVisible() || main_->isMinimized()) return;
      if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
      if (QApplication::activeWindow()) return;
      main_->activateWindow();
    });
    return false;
  }

 private:
  QPointer<QWidget> main_;
};

}  // namespace

void returnKeysToMainWindow(QWidget* mainWindow) {
  if (!mainWindow || !qApp) return;
  qApp->installEventFilter(new KeysBack(mainWindow));
}

}  // namespace platform
