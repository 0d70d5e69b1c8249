#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace article {

// The range found by a link hit test: start (1-based, as the library counts)
// and length.
struct LinkHit {
  int start = -1;
  int length = -1;
  bool operator==(const LinkHit&) const = default;
};

// The link ranges of the shown article: values 2k and 2k + 1 are the start
// and the end of link k, 1-based in the library's count. A character at the
// 0-based position p lies in link k when start - 1 <= p < end - 1.
class LinkList {
 public:
  // Replaces the ranges from the span list after "#'" ("value|" entries,
  // without the answer's terminating NUL). An article without spans leaves
  // no ranges, so the links of the previous article never stay active on a
  // new text. `firstChar` is the first character of the article's title.
  void ReadArray(const QString& list, QChar firstChar);
  // After one character was inserted (t = 1) or removed (t = 0) at the
  // 0-based position pos: every value greater than pos moves with the text.
  void ModifyLinkList(int pos, int t);
  void clear() { values_.clear(); }

  const std::vector<int>& values() const { return values_; }
  // Index of the last value; 0 when there is none.
  int LinkLastIndex() const { return values_.empty() ? 0 : static_cast<int>(values_.size()) - 1; }

 private:
  std::vector<int> values_;
};

// How much every link value of an article moves. The text library's spans
// meet the shown text for every title, also one that begins with a digit:
// moving them would cut the last character off every link of such an
// article (a Bible reference "Mt 5,3" would be followed as "Mt 5,").
int LinkValueAdjustment(QChar firstTitleChar);

namespace RTF_API {
// The first complete pair of `values` (up to index lastIndex) that holds the
// 0-based position `pos`.
std::optional<LinkHit> FindLinkRange(int pos, const std::vector<int>& values, int lastIndex);
}  // namespace RTF_API

// The heading positions after one character was inserted (t = 1) at the
// 0-based position pos: entries at pos or later grow by one (written with a
// leading blank); other values of t leave them.
QString ShiftJumpPosList(const QString& list, int pos, int t);

// What a link does, told from its text.
enum class LinkKind { Picture, Jump, Bible, Author };

// `cleaned`: the link text after TrimCR, TrimCRAll and without blanks at
// both ends.
LinkKind ClassifyLink(const QString& cleaned);
// The link text cleaned as above.
QString CleanLinkText(const QString& linkText);
// The picture name of a picture link: the text after the first "-> ",
// trimmed, without tab characters and line ends.
QString PictureNameOfLink(const QString& cleaned);
// The one line of a Bible link that the bridge gets: the part before the
// line break when the caret stands before it, else the part after it.
// `linkStart` is the link's 0-based position, `caret` the caret's.
QString BibleReferenceOfLink(const QString& linkText, int linkStart, int caret);
// The position at which an in-text jump lands: the 1-based position of the
// first CR LF followed by `mark` in the plain text; 0 when there is none.
int JumpTargetOfLink(const QString& plainText, const QString& mark);
// Looks up an author link in the author register: the name as it stands
// (two names joined by " und " become "name/name", " (Predigt)" goes), then
// its mapped form, then the mapped part before "(" and before ",".
// `showAuthor` answers -1 when it found nothing.
void FollowAuthorLink(const QString& linkText, const std::function<int(const QString&)>& showAuthor,
                      const std::function<QString(const QString&)>& mapName);

}  // namespace article
