#include "platform/tool_registry.h"

#include <QAction>

namespace platform {

ToolRegistry::ToolRegistry(QObject* parent) : QObject(parent) {}

QAction* ToolRegistry::add(const QString& name, const QString& caption) {
  if (QAction* existing = action(name)) return existing;
  auto* act = new QAction(caption, this);
  act->setObjectName(name);
  connect(act, &QAction::triggered, this, [this, name] { emit clicked(name); });
  actions_.insert(name, act);
  names_ << name;
  return act;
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

void ToolRegistry::trigger(const QString& name) {
  if (QAction* act = action(name)) act->trigger();
}

}  // namespace platform
