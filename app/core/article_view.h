#pragma once

#include <QString>

namespace platform {
class RichTextBox;
}

namespace core {

// What the notes, bookmarks and text markers use of an article window. The
// article window implements it; the stores' entry points take the active
// article window as one of these (nullptr when the active child window is
// no article window), so they can be tested on a bare RichTextBox, and the
// article window reaches them through the article hooks without knowing them.
class ArticleView {
 public:
  virtual ~ArticleView() = default;

  // The article's rich-text box `textfeld`.
  virtual platform::RichTextBox& textfeld() = 0;
  // `thisID`: the ArticleRef of the shown article ("b" row "*" article).
  virtual QString thisID() const = 0;
  // `thisRef`: the same reference as the window keeps it for notes.
  virtual QString thisRef() const = 0;
  // The window's caption (the article title).
  virtual QString caption() const = 0;
  // Enables or disables a tool of the small toolbar `miniTB` ("nok", "bok").
  virtual void setMiniToolEnabled(const QString& tool, bool enabled) = 0;
  // After one character was inserted (t = 1) or removed (t = 0) at the
  // 0-based position pos: keeps the link ranges, heading positions and hit
  // positions on their text.
  virtual void ModifyLinkList(int pos, int t) = 0;
};

}  // namespace core
