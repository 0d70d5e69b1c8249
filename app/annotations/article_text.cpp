#include "annotations/article_text.h"

#include "annotations/bookmark.h"
#include "platform/rich_text_box.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace annotations {

ArticleTextBatch::ArticleTextBatch(platform::RichTextBox& box)
    : box_(box), cursor_(box.document()), pageSize_(box.document()->pageSize()) {
  cursor_.beginEditBlock();
  // A document without a page size is not laid out on a change.
  box_.document()->setPageSize(QSizeF());
}

ArticleTextBatch::~ArticleTextBatch() {
  cursor_.endEditBlock();
  box_.document()->setPageSize(pageSize_);
}

void ArticleTextBatch::insertSign(int pos) {
  const int at = box_.fromLegacy(pos);
  cursor_.setPosition(at);
  cursor_.insertText(Bookmark::signCharacter());
  cursor_.setPosition(at);
  cursor_.setPosition(at + 1, QTextCursor::KeepAnchor);
  QTextCharFormat sign;
  sign.setFontFamilies(QStringList{Bookmark::signFont()});
  sign.setForeground(QColor(125, 125, 125));
  sign.setFontPointSize(18);
  cursor_.mergeCharFormat(sign);
}

void ArticleTextBatch::mark(int start, int end, const QColor& colour) {
  cursor_.setPosition(box_.fromLegacy(start));
  cursor_.setPosition(box_.fromLegacy(end), QTextCursor::KeepAnchor);
  QTextCharFormat marker;
  marker.setFontWeight(QFont::Bold);
  marker.setFontUnderline(true);
  marker.setForeground(colour);
  cursor_.mergeCharFormat(marker);
}

}  // namespace annotations
