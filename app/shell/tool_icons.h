#pragma once

#include <QString>

class QIcon;

namespace shell {

// The pictures of the tools that have one. A desktop's icon theme gives the
// icon where it has a fitting standard one; everything else, and everything
// on a machine without any icon theme, is drawn by the program itself, so
// every icon button always shows a picture of its own.
class ToolIcons {
 public:
  // The icon of the tool: the theme's, else the drawn one. A null icon for a
  // tool without a picture.
  static QIcon icon(const QString& toolName);
  // The drawn icon alone, as a machine without an icon theme shows it.
  static QIcon drawn(const QString& toolName);
  // The standard theme name tried first; empty when none fits the command.
  static QString themeName(const QString& toolName);
};

}  // namespace shell
