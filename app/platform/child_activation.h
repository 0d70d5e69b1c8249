#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform {

// Tells the child windows of one window area when they become the active
// child and when they stop being it. After every change of the active child
// the window left is told first and the window entered after it, whatever
// order the windows were opened in and whatever order the area's signals
// reach them: what one window switches off on leaving never undoes what the
// next one switches on.
class ChildActivation : public QObject {
  Q_OBJECT

 public:
  // `child` is the widget inside its frame; it may be added to the area
  // later. `entered` runs when its frame becomes the active child, `left`
  // when another frame (or none) does. The watch ends with `child`.
  static void watch(QMdiArea* area, QWidget* child, std::function<void()> entered,
                    std::function<void()> left);

 private:
  explicit ChildActivation(QMdiArea* area);
  static ChildActivation* of(QMdiArea* area);
  void changed();

  struct Watch {
    QPointer<QWidget> child;
    std::function<void()> entered;
    std::function<void()> left;
  };

  QMdiArea* area_;
  QPointer<QWidget> current_;  // the child inside the active frame
  std::vector<Watch> watches_;
  bool running_ = false;
  bool again_ = false;
};

}  // namespace platform
