#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

namespace platform {

// The tools of a window by name: one QAction per tool, which the window
// places in every menu, toolbar and context menu that names the tool, so
// enabling, checking, captioning or hiding it by name reaches every place at
// once. A click on any of them is reported once, with the tool's name.
// The main window has one registry; child windows with small toolbars of
// their own have theirs.
class ToolRegistry : public QObject {
  Q_OBJECT

 public:
  explicit ToolRegistry(QObject* parent = nullptr);

  // Adds the tool (or returns the existing one). The registry owns the action.
  QAction* add(const QString& name, const QString& caption = QString());
  // The tool's action; nullptr when there is no tool of that name.
  QAction* action(const QString& name) const;
  bool contains(const QString& name) const { return actions_.contains(name); }
  // Names in the order the tools were added.
  const QStringList& names() const { return names_; }

  // Each setter returns false, and changes nothing, when there is no tool of
  // that name; each getter then answers false or empty text.
  bool setEnabled(const QString& name, bool enabled);
  bool isEnabled(const QString& name) const;
  bool setChecked(const QString& name, bool checked);  // makes the tool checkable
  bool isChecked(const QString& name) const;
  bool setCaption(const QString& name, const QString& caption);
  QString caption(const QString& name) const;
  bool setVisible(const QString& name, bool visible);
  bool isVisible(const QString& name) const;

  // Clicks the tool as the user would (only when it is enabled).
  void trigger(const QString& name);

 signals:
  void clicked(const QString& name);

 private:
  QHash<QString, QAction*> actions_;
  QStringList names_;
};

}  // namespace platform
