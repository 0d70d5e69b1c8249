#pragma once

#include "output/printer_choice.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string_view>

class QMdiArea;

namespace core {
struct AppState;
}

namespace output {

class GraphicWindow;

// A picture of the catalogue "pic.cbs": its code (the base name of its
// files) and its description.
struct PictureEntry {
  QString code;
  QString description;
};

// The catalogue line of picture `id`: the last line whose code equals the
// id; when no code does, the last line that holds the id anywhere. The code
// is the text before the line's first blank (a line of the id alone, under
// four characters, is its own code), the description the line from its
// fourth character on; leading blanks of the line do not count. Nothing for
// an empty id, an id no line holds, or a line that yields no code.
std::optional<PictureEntry> lookupPicture(const QStringList& lines, const QString& id);
// The same over the catalogue's bytes (code page 1252; CR LF or LF).
std::optional<PictureEntry> lookupPicture(std::string_view catalogue, const QString& id);

// The picture id of a picture link's text ("Abb. k1" -> "k1"): without its
// first five characters and without blanks and carriage returns at its ends.
QString pictureIdOfLink(const QString& linkText);

// Where a module's pictures lie: the shared folder "xrk" for a module whose
// label holds "KGL" or is "0", else the module folder.
bool picturesInSharedFolder(const QString& label);

// The print version of a picture from its `PicDatName`: the folder, "p",
// and the file name with ".dat" replaced by ".jpg".
QString printVersionOf(const QString& picDatName);

// Opens pictures of picture links in picture windows of the main window's
// window area, and keeps what the picture windows share: the chosen
// printer and the main window's context menus. One per main window.
class Graphics : public QObject {
  Q_OBJECT

 public:
  Graphics(core::AppState& state, QMdiArea* area);

  // Graphics.ShowPicture: the picture of the link in the active article
  // window, in a new picture window (the window; nullptr when the picture
  // could not be shown, which the user was told, or when the active child
  // window is no article window).
  GraphicWindow* ShowPicture(const QString& linkText);

  // The load-error message of a picture that cannot be shown.
  static QString loadErrorMessage();

  PrinterChoice& printers() { return printers_; }
  core::AppState& state() { return state_; }
  QMdiArea* area() const;

  // Shows a band of the main window's toolbar as a context menu.
  std::function<void(const QString& band, const QPoint& globalPos)> popUp;

 private:
  void showLoadError();

  core::AppState& state_;
  QPointer<QMdiArea> area_;
  PrinterChoice printers_;
};

}  // namespace output
