#pragma once

#include "output/graphic_window_layout.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QMdiSubWindow;
class QScrollBar;
class QTextEdit;
class QToolButton;

namespace platform {
class ToolRegistry;
}

namespace output {

class Graphics;

// The picture window: one picture of an article with its description, in a
// child window of the main window. It scrolls a picture larger than itself,
// prints the picture's print version, and leads back to its article.
// Made by Graphics::ShowPicture.
class GraphicWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GraphicWindow(Graphics& graphics, QWidget* parent = nullptr);
  ~GraphicWindow() override;

  // The ArticleRef of the article window the picture was opened from.
  QString ThisPicRef;
  // Always empty; kept for the callers that set it.
  QString PicFileName;
  // Picture folder, picture code and ".dat"; the print version's name
  // comes from it.
  QString PicDatName;
  // `printbox`: the picture that printing and export use, loaded from the
  // print version before each printout.
  QImage printbox;

  // The shown picture (`Graphic`) and the description (`ginfo`).
  void setPicture(const QImage& picture);
  QImage shownPicture() const { return picture_; }
  void setDescription(const QString& text);
  QString description() const;

  // The same as a click on `TxtShow`: back to the picture's article.
  void OpenRelText();
  // Sizes the window to its picture and description, then lays it out.
  void Form_Resize1();
  // Gives the window the focus, which activates it.
  Q_INVOKABLE void Graphic1_Resize();
  // Prints the print version after the print dialog, once per copy.
  void PrintText();
  // Prints the print version once, without a dialog.
  void PrintText1();

  // The print version's path (see printVersionOf) and loading it into
  // `printbox`; a print version that cannot be loaded leaves the shown
  // picture there, so a printout never lacks its picture.
  QString printVersionPath() const;
  void loadPrintbox();

  // The right mouse button on the picture: the context menu "GraphicPopUp".
  void Graphic_MouseDown(Qt::MouseButton button, const QPoint& globalPos);

  // Controls, for the tests and the commands.
  QWidget* GWindow = nullptr;
  QLabel* Graphic = nullptr;
  QScrollBar* HScroll = nullptr;
  QScrollBar* VScroll = nullptr;
  QTextEdit* ginfo = nullptr;
  QToolButton* TxtShow = nullptr;
  QFrame* Line1 = nullptr;

  QMdiSubWindow* subWindow() const;
  // The layout last applied; the flag is set once the window was loaded.
  const GraphicLayout& layout() const { return layout_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  void Form_Deactivate();
  void Form_Unload();
  void onSubWindowActivated(QMdiSubWindow* window);
  void setTool(const char* name, bool enabled);

  QPointer<Graphics> graphics_;
  QPointer<platform::ToolRegistry> tools_;
  QImage picture_;
  GraphicLayout layout_;
  int layoutFlag_ = 0;
  bool active_ = false;
};

}  // namespace output
