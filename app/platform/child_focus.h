#pragma once

class QWidget;

namespace platform {

// The keyboard focus of the child windows of a window area. Each child
// window remembers the control inside it that had the focus last (the
// article text, the note text or its title, the tree); giving the window
// the focus gives it to that control again, never to the window's
// container, which takes no keys. Arranging, maximising and restoring the
// windows thus leave the user's typing where it was.
class ChildFocus {
 public:
  // Starts remembering, for the whole application; once is enough.
  static void watch();
  // The control of the child window around `window` (its content widget or
  // any widget inside it) that had the focus last, if it is still there and
  // can take the focus.
  static QWidget* remembered(const QWidget* window);
  // Gives the child window around `window` the focus: to its remembered
  // control, else to `fallback`, else to its first control that takes the
  // focus by the keyboard.
  static void give(QWidget* window, QWidget* fallback = nullptr);
};

}  // namespace platform
