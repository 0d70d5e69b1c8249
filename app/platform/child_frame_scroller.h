#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace platform {

// Lets a child window of the window area become smaller than its content
// needs without cutting anything off: the content keeps the size it needs,
// the frame shows a part of it, and scroll bars inside the frame, the mouse
// wheel and the keyboard focus reach the rest. Where the frame is large
// enough the content fills it as before and no scroll bar shows.
//
// The content stays the frame's own widget (the frame's `widget()` and the
// content's parent do not change); only the frame no longer sizes it by its
// layout.
class ChildFrameScroller : public QObject {
  Q_OBJECT

 public:
  // The scroller of `sub`, made on the first call. Nothing without a
  // content widget.
  static ChildFrameScroller* install(QMdiSubWindow* sub);
  // The scroller of `sub`, if it has one.
  static ChildFrameScroller* of(const QMdiSubWindow* sub);

  // The size a content widget needs to show everything: its own minimum
  // where one was set, else what its layout asks for.
  static QSize contentMinimum(const QWidget* content);

  QScrollBar* horizontalBar() const { return horizontal_.data(); }
  QScrollBar* verticalBar() const { return vertical_.data(); }
  // The part of the content the frame shows, in the content's coordinates.
  QRect shownPart() const { return shown_; }
  // Whether the frame shows only a part of its content.
  bool scrolls() const;
  // Moves the shown part as little as needed to show `control`, a control
  // of the content (its top left where it is larger than the shown part).
  // Across, a control whose left edge is in sight leaves the view where it
  // is: the content's left part stays in view.
  void bringIntoView(QWidget* control);
  // Whether some of `control`, a control of the content, is in view.
  bool showsAnyOf(const QWidget* control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ChildFrameScroller(QMdiSubWindow* sub, QWidget* content);
  void place();

  // Guarded: the frame tells of focus changes and events while it is
  // taken down.
  QPointer<QWidget> sub_;
  QPointer<QWidget> content_;
  QPointer<QScrollBar> horizontal_;
  QPointer<QScrollBar> vertical_;
  QRect shown_;
  bool placing_ = false;
};

}  // namespace platform
