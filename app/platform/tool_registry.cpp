#include "platform/tool_registry.h"

#include <QAction>
#include <QIcon>
#include <QSignalBlocker>
#include <QVariant>

namespace platform {

namespace {
constexpr char kCategoryProperty[] = "category";
}

ToolRegistry::ToolRegistry(QObject* parent) : QObject(parent) {}

QAction* ToolRegistry::add(const QString& name, const QString& caption) {
  if (QAction* existing = action(name)) return existing;
  auto* act = new QAction(caption, this);
  connectTool(name, act);
  return act;
}

QAction* ToolRegistry::adopt(const QString& name, QAction* act) {
  if (QAction* existing = action(name)) return existing;
  if (!act) return nullptr;
  connectTool(name, act);
  return act;
}

void ToolRegistry::connectTool(const QString& name, QAction* act) {
  act->setObjectName(name);
  connect(act, &QAction::triggered, this, [this, act, name](bool checkedNow) {
    // Qt has already turned the mark over; the command decides from the state
    // before the click and sets the marks itself.
    if (act->isCheckable()) {
      const QSignalBlocker quiet(act);
      act->setChecked(!checkedNow);
    }
    emit clicked(name);
  });
  // An adopted action may go with its menu before the registry goes.
  connect(act, &QObject::destroyed, this, [this, name] {
    actions_.remove(name);
    names_.removeOne(name);
  });
  actions_.insert(name, act);
  names_ << name;
}

QAction* ToolRegistry::action(const QString& name) const { return actions_.value(name, nullptr); }

bool ToolRegistry::setEnabled(const QString& name, bool enabled) {
  QAction* act = action(name);
  if (!act) return false;
  act->setEnabled(enabled);
  return true;
}

bool ToolRegistry::isEnabled(const QString& name) const {
  const QAction* act = action(name);
  return act && act->isEnabled();
}

bool ToolRegistry::setChecked(const QString& name, bool checked) {
  QAction* act = action(name);
  if (!act) return false;
  act->setCheckable(true);
  act->setChecked(checked);
  return true;
}

bool ToolRegistry::isChecked(const QString& name) const {
  const QAction* act = action(name);
  return act && act->isChecked();
}

bool ToolRegistry::setCaption(const QString& name, const QString& caption) {
  QAction* act = action(name);
  if (!act) return false;
  act->setText(caption);
  return true;
}

QString ToolRegistry::caption(const QString& name) const {
  const QAction* act = action(name);
  return act ? act->text() : QString();
}

bool ToolRegistry::setVisible(const QString& name, bool visible) {
  QAction* act = action(name);
  if (!act) return false;
  act->setVisible(visible);
  return true;
}

bool ToolRegistry::isVisible(const QString& name) const {
  const QAction* act = action(name);
  return act && act->isVisible();
}

bool ToolRegistry::setCheckTool(const QString& name, bool checkTool) {
  QAction* act = action(name);
  if (!act) return false;
  act->setCheckable(checkTool);
  return true;
}

bool ToolRegistry::isCheckTool(const QString& name) const {
  const QAction* act = action(name);
  return act && act->isCheckable();
}

bool ToolRegistry::setToolTip(const QString& name, const QString& toolTip) {
  QAction* act = action(name);
  if (!act) return false;
  act->setToolTip(toolTip);
  return true;
}

QString ToolRegistry::toolTip(const QString& name) const {
  const QAction* act = action(name);
  return act ? act->toolTip() : QString();
}

bool ToolRegistry::setCategory(const QString& name, const QString& category) {
  QAction* act = action(name);
  if (!act) return false;
  act->setProperty(kCategoryProperty, category);
  return true;
}

QString ToolRegistry::category(const QString& name) const {
  const QAction* act = action(name);
  return act ? act->property(kCategoryProperty).toString() : QString();
}

bool ToolRegistry::setIcon(const QString& name, const QIcon& icon) {
  QAction* act = action(name);
  if (!act) return false;
  act->setIcon(icon);
  return true;
}

bool ToolRegistry::trigger(const QString& name) {
  QAction* act = action(name);
  // Qt refuses a click only on an action disabled by itself; a tool is also
  // out of reach while it is hidden.
  if (!act || !act->isEnabled() || !act->isVisible()) return false;
  act->trigger();
  return true;
}

}  // namespace platform
