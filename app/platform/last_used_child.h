#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace platform {

// When the active child window of a window area closes (or is hidden), the
// child window used before it becomes the active one, as in every program
// with child windows: not the first one in the order of opening, which the
// keyboard focus would otherwise wander to. Minimised windows are passed
// over.
class LastUsedChild : public QObject {
  Q_OBJECT

 public:
  static void install(QMdiArea* area);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit LastUsedChild(QMdiArea* area);
  void activated(QMdiSubWindow* sub);
  void activateLastUsed(const QPointer<QMdiSubWindow>& gone,
                        const QList<QPointer<QMdiSubWindow>>& order);

  QMdiArea* area_;
  QList<QPointer<QMdiSubWindow>> used_;  // the last used first
};

}  // namespace platform
