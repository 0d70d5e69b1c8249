// The text library's answer as the article window takes it apart: any bytes
// must split, give heading and link positions and be searched for headings
// and links without a crash or a read past the end.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "article/article_answer.h"
#include "article/link_list.h"
#include "article/sprungmarken.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const int mark = size > 0 ? data[0] % 12 : 0;
  const article::ArticleAnswer answer = article::SplitAnswer(bytes, mark);
  if (answer.rtf.size() > bytes.size()) __builtin_trap();

  for (int direction : {article::Sprungmarken::Next, article::Sprungmarken::Previous})
    article::Sprungmarken::FindJumpMark(answer.jumpPosition, direction, answer.JumpPosList);

  article::LinkList links;
  const QString title = QString::fromLatin1(answer.rtf.left(4));
  links.ReadArray(answer.spanList, title.isEmpty() ? QChar() : title.front());
  links.ModifyLinkList(answer.jumpPosition, 1);
  article::ShiftJumpPosList(answer.JumpPosList, answer.jumpPosition, 1);
  article::RTF_API::FindLinkRange(answer.jumpPosition, links.values(), links.LinkLastIndex());

  const QString text = QString::fromLatin1(bytes);
  const QString cleaned = article::CleanLinkText(text);
  article::ClassifyLink(cleaned);
  article::PictureNameOfLink(cleaned);
  article::BibleReferenceOfLink(text, 0, mark);
  article::FollowAuthorLink(
      text, [](const QString&) { return -1; }, [](const QString& n) { return n.left(40); });
  return 0;
}
