#pragma once

#include "core/child_access.h"

#include <QObject>

namespace article {
class TextWindow;
}

namespace shell {

// The commands' view of an article window: a small object that the window
// holds as its child, so it lives exactly as long as the window.
class TextWindowAccess : public QObject, public core::ArticleAccess {
  Q_OBJECT

 public:
  // The window's access object, made at the first call.
  static TextWindowAccess* of(article::TextWindow* window);

  QWidget* window() override;
  platform::RichTextBox& textfeld() override;
  QString thisRef() const override;
  QString caption() const override;
  QString thisSearch() const override;
  QString thisResultList() const override;
  QString JumpPosList() const override;
  double lastSelPosition() const override;
  bool ShowNewMatchList() const override;
  void setShowNewMatchList(bool show) override;
  void SResize() override;
  void PrintText() override;
  void PrintText1() override;
  void setMiniToolEnabled(const QString& tool, bool enabled) override;

 private:
  explicit TextWindowAccess(article::TextWindow* window);
  article::TextWindow* window_;
};

}  // namespace shell
