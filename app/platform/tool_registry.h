#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QIcon;

namespace platform {

// The tools of a window by name: one QAction per tool, which the window
// places in every menu, toolbar and context menu that names the tool, so
// enabling, checking, captioning or hiding it by name reaches every place at
// once. A click on any of them is reported once, with the tool's name.
// The main window has one registry; child windows with small toolbars of
// their own have theirs.
//
// Check marks belong to the program, not to the user's click: when a
// checkable tool is clicked, the registry puts back the mark it had before
// the click and then reports the click, so the command reads the state before
// the click with isChecked() and sets the marks itself. A tool that is not
// enabled reports no click.
class ToolRegistry : public QObject {
  Q_OBJECT

 public:
  explicit ToolRegistry(QObject* parent = nullptr);

  // Adds the tool (or returns the existing one). The registry owns the action.
  QAction* add(const QString& name, const QString& caption = QString());
  // Registers an action made elsewhere (the title entry of a menu, which opens
  // the menu) under the name; the caller keeps ownership. Returns the tool's
  // action: the existing one when the name is already taken.
  QAction* adopt(const QString& name, QAction* action);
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
  // A check tool shows a check mark (off until set).
  bool setCheckTool(const QString& name, bool checkTool);
  bool isCheckTool(const QString& name) const;
  bool setToolTip(const QString& name, const QString& toolTip);
  QString toolTip(const QString& name) const;
  // A grouping label without effect on behaviour; kept as the action's
  // property "category".
  bool setCategory(const QString& name, const QString& category);
  QString category(const QString& name) const;
  bool setIcon(const QString& name, const QIcon& icon);

  // Clicks the tool as the user would; true when the click was reported
  // (the tool exists and is enabled).
  bool trigger(const QString& name);

 signals:
  void clicked(const QString& name);

 private:
  void connectTool(const QString& name, QAction* act);

  QHash<QString, QAction*> actions_;
  QStringList names_;
};

}  // namespace platform
