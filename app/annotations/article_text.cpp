#include "annotations/article_text.h"

#include "annotations/bookmark.h"
#include "platform/rich_text_box.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <vector>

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

namespace {

bool isSignFormat(const QTextCharFormat& format) {
  const QString& font = Bookmark::signFont();
  return format.fontFamilies().toStringList().contains(font);
}

}  // namespace

std::unique_ptr<platform::RichTextBox> withoutBookmarkSigns(const platform::RichTextBox& shown) {
  auto copy = std::make_unique<platform::RichTextBox>();
  QTextDocument* doc = shown.document()->clone(copy.get());
  // A cursor of the document keeps its place while characters before it go.
  const QTextCursor shownSelection = shown.textCursor();
  QTextCursor selection(doc);
  selection.setPosition(shownSelection.anchor());
  selection.setPosition(shownSelection.position(), QTextCursor::KeepAnchor);

  const QChar sign = Bookmark::signCharacter().front();
  std::vector<int> signs;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!isSignFormat(fragment.charFormat())) continue;
      const QString text = fragment.text();
      for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == sign) signs.push_back(fragment.position() + static_cast<int>(i));
    }
  }
  QTextCursor cut(doc);
  for (auto at = signs.rbegin(); at != signs.rend(); ++at) {
    cut.setPosition(*at);
    cut.setPosition(*at + 1, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
  }
  copy->setDocument(doc);
  copy->setTextCursor(selection);
  return copy;
}

}  // namespace annotations
