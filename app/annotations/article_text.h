#pragma once

#include <QSizeF>
#include <QTextCursor>

#include <memory>

namespace platform {
class RichTextBox;
}

namespace annotations {

// Puts the bookmark signs and the text markers of an article into its shown
// text as one change of the document. Positions are the control's (CR LF
// two characters). While the batch lasts the text is not laid out; the
// control lays it out afresh afterwards, from the top, as after a new
// document, instead of once after every sign and marker.
class ArticleTextBatch {
 public:
  explicit ArticleTextBatch(platform::RichTextBox& box);
  ~ArticleTextBatch();
  ArticleTextBatch(const ArticleTextBatch&) = delete;
  ArticleTextBatch& operator=(const ArticleTextBatch&) = delete;

  // Inserts the sign at pos: the character "2" in the bookmark font, grey,
  // 18 pt, on the format of the insertion point.
  void insertSign(int pos);
  // Bold, underlined and in the colour over [start, end).
  void mark(int start, int end, const QColor& colour);

 private:
  platform::RichTextBox& box_;
  QTextCursor cursor_;
  QSizeF pageSize_;
};

// A hidden copy of the shown text, with the same selection, without the
// bookmark signs: the signs mark places for the reader and never become part
// of what the user copies or exports.
std::unique_ptr<platform::RichTextBox> withoutBookmarkSigns(const platform::RichTextBox& shown);

}  // namespace annotations
