#include "platform/rtf_reader.h"

#include "common/cp1252.h"
#include "platform/rtf_code_pages.h"
#include "platform/rtf_lists.h"
#include "platform/rtf_pictures.h"
#include "platform/rtf_units.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace platform {
namespace {

namespace cp = rtf_code_pages;

// Groups deeper than this share the character state of the deepest kept one:
// a file of a million "{" must not cost a million states. Mail programs nest
// a few thousand groups, which are kept. Skipped destinations are skipped at
// any depth.
constexpr size_t kMaxKeptDepth = 8192;
// Parameters are signed 32-bit numbers; longer digit runs are taken as the
// nearest of these. Ids (\listid, \listtemplateid) use the whole range.
constexpr int64_t kParamMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kParamMin = std::numeric_limits<int32_t>::min();
// Sizes beyond this (in half points) are taken as this; a typing error in a
// stored file must not make every line a screen high.
constexpr int kMaxHalfPoints = 800;
constexpr double kMaxIndentTwips = 31680;  // 22 inches

// Properties: of a drawing object ({\*\shpinst ...}), whose only text is its
// text box ({\shptxt ...}). Object: an embedded object ({\object ...}), of
// which only its {\result ...}, what readers show in its place, is read. The
// list table's groups: a list, one level of it, that level's text; the
// override table's groups: an override and one level of it. ListText: the
// label a writer put before a list item; PnBefore and PnAfter: the texts
// around the number of an older writer's {\*\pn ...}.
enum class Destination {
  Text,
  Skip,
  FontTable,
  ColourTable,
  Bullet,
  PnBefore,
  PnAfter,
  Properties,
  ListTable,
  List,
  ListLevel,
  LevelText,
  OverrideTable,
  Override,
  OverrideLevel,
  ListText,
  Picture,
  Object,
};

// How the items of a list are marked. The start counts only where a list
// begins; an item that continues a list takes the next number. `fixed`: the
// text of a list that shows no number, in place of its bullet.
struct ListLook {
  QTextListFormat::Style style = QTextListFormat::ListDisc;
  QString prefix;
  QString suffix;
  QString fixed;
  int start = 1;

  bool sameMarks(const QTextListFormat& f) const {
    return f.style() == style && f.numberPrefix() == prefix && f.numberSuffix() == suffix &&
           rtf_lists::fixedLabel(f) == fixed;
  }
};

// One level of a list of the list table.
struct ListLevel {
  int nfc = 0;
  int start = 1;
  QString text;  // \leveltext: its length, then text with level placeholders 0 to 8
  bool hasText = false;
};

struct ListDefinition {
  int id = 0;
  std::vector<ListLevel> levels;
};

// One level of a list override ({\lfolevel ...}): a start of its own
// (\levelstartat, also inside its level definition) and, with
// \listoverrideformat, a level definition ({\listlevel ...}) that takes the
// place of the list's own level: its number format, text and start.
struct OverrideLevel {
  std::optional<int> start;
  bool format = false;
  std::optional<ListLevel> level;
};

struct ListOverride {
  int listId = 0;
  int ls = 0;
  std::vector<OverrideLevel> levels;
};

// Tables of hostile input stay this small.
constexpr size_t kMaxLists = 4096;
constexpr size_t kMaxListLevels = 9;
constexpr int kMaxListLabel = 64;

struct CharState {
  int font = -1;  // index into the font table; -1: the document's default font
  int halfPoints = kDefaultHalfPoints;
  int colour = -1;  // index into the colour table; -1: automatic
  int background = -1;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int vertical = 0;      // 1 superscript, -1 subscript
  bool hidden = false;   // \v: not shown
  bool deleted = false;  // \deleted: a tracked deletion, not shown

  bool operator==(const CharState&) const = default;
};

struct Group {
  CharState ch;
  Destination dest = Destination::Text;
  int unicodeSkip = 1;     // \ucN: characters that stand in for each \uN
  bool shapeText = false;  // inside a text box's {\shptxt ...}
  bool nestProps = false;  // inside a nested table's {\*\nesttableprops ...}
  bool inTableAtOpen = false;  // \intbl of the paragraph where the group opened
};

// Paragraph properties. They are kept for the whole document rather than per
// group: writers set them after \pard and never rely on a group to restore
// them, and a bullet set inside its {\*\pn ...} group must outlive it.
struct ParagraphState {
  Qt::Alignment align = Qt::AlignLeft;
  int leftTwips = 0;
  int rightTwips = 0;
  int firstTwips = 0;
  int beforeTwips = 0;
  int afterTwips = 0;
  std::optional<ListLook> pn;  // from {\*\pn ...}
  int ls = 0;                  // \lsN: the list override of a list item
  int level = 0;               // \ilvlN
  bool inTable = false;        // \intbl, \itapN (N > 0)
};

// One cell of a table row's definition: its right edge (\cellxN, twips),
// whether it starts (\clmgf) or continues (\clmrg) a horizontal merge, and
// the sides it has a border on (kBorderTop ...).
enum class CellMerge { None, First, Continued };
struct CellDefinition {
  int right = 0;
  CellMerge merge = CellMerge::None;
  uint8_t borders = 0;
};

// Tables of hostile input stay this small: a table has at most this many
// columns, and the cells of a row beyond them go on in a row of their own;
// a table of more cells goes on as a table of its own.
constexpr int kMaxColumns = 64;
// A note lays out a cell of a wide table at many times the cost of a
// paragraph: beyond this many cells in rows of their own, the cells a row
// has beyond the table's columns go on after the table as paragraphs, one
// for as many cells as the table has columns, the cells separated by tabs.
constexpr int kMaxCellsInRowsOfTheirOwn = 2000;
// The width of a cell the row's definition has no edge for.
constexpr int kUndefinedCellTwips = 1440;
// Cell edges (\cellx, twips from the table's left) beyond this are taken as
// this, so that no sum of widths overflows: 64 columns of 22 inches.
constexpr int kMaxEdgeTwips = kMaxColumns * 31680;
constexpr int kMaxTableCells = 10000;
constexpr qint64 kDecodedPixelBudget = rtf_pictures::kDocumentPixelBudget;
constexpr qsizetype kMaxPictureHeader = 4096;

struct FontEntry {
  QString name;
};

struct ColourPart {
  int red = 0, green = 0, blue = 0;
  bool any = false;
};

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

double twipsToPixels(int twips) {
  return std::clamp<double>(twips, -kMaxIndentTwips, kMaxIndentTwips) / kTwipsPerDocumentPixel;
}

class Reader {
 public:
  Reader(std::string_view in, QTextDocument& doc, RtfLayout layout)
      : in_(in), doc_(doc), full_(layout == RtfLayout::Full) {}

  void run() {
    doc_.clear();
    cursor_ = QTextCursor(&doc_);
    const bool undo = doc_.isUndoRedoEnabled();
    doc_.setUndoRedoEnabled(false);
    cursor_.beginEditBlock();
    if (startsAsRtf())
      parseRtf();
    else
      parsePlainText();
    if (depth_ == 0 && endState_) group().ch = *endState_;
    // A table whose last row has ended ends with the document, and what
    // follows it is no row of it.
    if (table_ && (rowEnded_ || !para_.inTable)) {
      endTable();
      para_.inTable = false;
      nestedRow_ = false;
    }
    finishParagraph(false);
    cursor_.endEditBlock();
    doc_.setUndoRedoEnabled(undo);
  }

 private:
  bool startsAsRtf() const {
    size_t i = 0;
    while (i < in_.size() && (in_[i] == ' ' || in_[i] == '\r' || in_[i] == '\n' || in_[i] == '\t'))
      ++i;
    if (i >= in_.size() || in_[i] != '{') return false;
    // Some writers put blanks or line breaks between the brace and \rtf1.
    ++i;
    while (i < in_.size() && isBlank(in_[i])) ++i;
    return in_.substr(i, 4) == "\\rtf";
  }

  static bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

  void parsePlainText() {
    for (size_t i = 0; i < in_.size(); ++i) {
      const unsigned char c = in_[i];
      if (c == '\r' && i + 1 < in_.size() && in_[i + 1] == '\n') continue;
      if (c == '\n' || c == '\r')
        paragraphBreak();
      else
        appendChar(common::cp1252ToUnicode(c));
    }
  }

  void parseRtf() {
    // The document is the group opened by the first "{"; blanks before it
    // are skipped by startsAsRtf.
    while (pos_ < in_.size() && in_[pos_] != '{') ++pos_;
    while (pos_ < in_.size()) {
      if (lead_ && takeTrailByte()) continue;
      const unsigned char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        openGroup();
        skipBlanksBeforeDestination();
      } else if (c == '}') {
        ++pos_;
        closeGroup();
        if (depth_ == 0) return;  // the document's closing brace: ignore the rest
      } else if (c == '\\') {
        ++pos_;
        controlSequence();
      } else {
        const Destination d = dest();
        if (d == Destination::Skip) {
          // The data of a skipped group (pictures and objects of an article)
          // shows nothing: on to the next control word or brace in one go.
          skipData();
          continue;
        }
        if (d == Destination::Picture) {
          pictureData();
          continue;
        }
        ++pos_;
        if (c == '\r' || c == '\n') continue;  // line ends of the RTF source carry no text
        starred_ = false;
        if (c == '\t') {
          textChar(u'\t');
        } else if (c != 0) {
          textByte(c);
        }
      }
    }
  }

  // After a lead byte of a double-byte code page, the next byte is its trail
  // byte, even where it is a "\" or "{" of the RTF's own syntax; writers that
  // escape it write \'hh, \\ or \{. False when what follows is no trail byte:
  // the lead byte is then dropped and the input read as usual.
  bool takeTrailByte() {
    const unsigned char c = in_[pos_];
    if (c == '\r' || c == '\n') {
      ++pos_;
      return true;
    }
    if (c == '\\' && pos_ + 1 < in_.size()) {
      const unsigned char next = in_[pos_ + 1];
      if (next == '\'') return false;  // \'hh: the symbol's reader combines it
      if (next == '\\' || next == '{' || next == '}') {
        pos_ += 2;
        textByte(next);
        return true;
      }
      if (isLetter(next)) {
        dropPendingBytes();
        return false;
      }
      ++pos_;
      textByte(c);
      return true;
    }
    // Trail bytes lie at 0x40 and above; a "}" closes its group.
    if (c < 0x40 || c == '}') {
      dropPendingBytes();
      return false;
    }
    ++pos_;
    textByte(c);
    return true;
  }

  // A blank between "{" and the destination it opens ("{ \fonttbl") is no
  // text of the document.
  void skipBlanksBeforeDestination() {
    size_t i = pos_;
    while (i < in_.size() && isBlank(in_[i])) ++i;
    if (i == pos_ || i + 1 >= in_.size() || in_[i] != '\\') return;
    if (in_[i + 1] == '*') {
      pos_ = i;
      return;
    }
    size_t end = i + 1;
    while (end < in_.size() && isLetter(in_[end])) ++end;
    if (isDestinationWord(in_.substr(i + 1, end - i - 1))) pos_ = i;
  }

  // ---- groups ----

  Group& group() { return stack_.back(); }
  const Group& group() const { return stack_.back(); }

  // The destination in force: a skipped group skips everything inside it,
  // however deep.
  Destination dest() const { return skipFrom_ != 0 ? Destination::Skip : group().dest; }

  void openGroup() {
    ++depth_;
    starred_ = false;
    dropPendingBytes();
    if (stack_.size() < kMaxKeptDepth) {
      stack_.push_back(stack_.back());
      stack_.back().inTableAtOpen = para_.inTable;
    } else {
      ++extraDepth_;
    }
    pendingSkip_ = 0;
  }

  void closeGroup() {
    if (depth_ == 0) return;
    const bool skipped = skipFrom_ != 0 && depth_ >= skipFrom_;
    --depth_;
    if (skipFrom_ > depth_) skipFrom_ = 0;
    pendingSkip_ = 0;
    starred_ = false;
    dropPendingBytes();
    if (extraDepth_ > 0) {
      --extraDepth_;
      return;
    }
    const bool outerKept = stack_.size() > 1;
    const Group& outer = stack_[outerKept ? stack_.size() - 2 : 0];
    if (!skipped) {
      const Destination ended = group().dest;
      if (ended == Destination::FontTable) storeFontName();
      if (ended == Destination::Bullet && outerKept && outer.dest != Destination::Bullet)
        para_.pn = pnLook();
      if (ended == Destination::LevelText && outer.dest != Destination::LevelText) {
        if (ListLevel* level = currentLevel()) {
          level->text = levelText_;
          level->hasText = true;
        }
      }
      if (ended == Destination::Picture && outer.dest != Destination::Picture) insertPicture();
      // A text box ends its last paragraph, so that what follows the shape
      // starts a paragraph of its own.
      if (group().shapeText && outerKept && !outer.shapeText && paragraphHasText())
        paragraphBreak();
    }
    // The document's last paragraph keeps the format in force at its closing brace.
    if (depth_ == 0) endState_ = group().ch;
    // \intbl holds for the paragraphs of its group: "{\trowd ... \row}\par"
    // ends the table before that paragraph. The document's own group keeps
    // a last row that has not ended.
    if (depth_ > 0) para_.inTable = group().inTableAtOpen;
    if (outerKept) stack_.pop_back();
  }

  // ---- control words and symbols ----

  void controlSequence() {
    if (pos_ >= in_.size()) return;
    const unsigned char c = in_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      controlSymbol(c);
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    std::optional<int> param;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    if (pos_ < in_.size() && isDigit(in_[pos_])) {
      // Beyond the range the value stops growing, so nothing overflows; the
      // digits are still read to their end.
      int64_t value = 0;
      while (pos_ < in_.size() && isDigit(in_[pos_])) {
        if (value <= kParamMax) value = value * 10 + (in_[pos_] - '0');
        ++pos_;
      }
      value = std::clamp(negative ? -value : value, kParamMin, kParamMax);
      param = static_cast<int>(value);
    }
    // A blank directly after a control word is its delimiter, nothing more.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    controlWord(word, param);
  }

  void controlSymbol(unsigned char c) {
    if (c == '\r' || c == '\n') {
      // "\" before a line end of the source is a paragraph end in old writers.
      if (dest() == Destination::Text) paragraphMark();
      return;
    }
    if (c == '*') {
      starred_ = true;
      return;
    }
    starred_ = false;
    switch (c) {
      case '\'': {
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0) {
          value = value * 16 + hexValue(in_[pos_]);
          ++pos_;
          ++digits;
        }
        if (digits > 0) textByte(static_cast<unsigned char>(value));
        return;
      }
      case '\\':
      case '{':
      case '}': textByte(c); return;
      case ' ': textChar(u' '); return;
      case '~': textChar(u'\u00A0'); return;
      case '_': textChar(u'\u2011'); return;
      case '\t': textChar(u'\t'); return;
      default:
        // \- (optional hyphen), \: (index entry) and unknown symbols show nothing.
        dropPendingBytes();
        consumeSkippedChar();
        return;
    }
  }

  void consumeSkippedChar() {
    if (pendingSkip_ > 0) --pendingSkip_;
  }

  void setDestination(Destination d) {
    if (extraDepth_ == 0) group().dest = d;
  }

  // Skips the current group with every group inside it.
  void skipGroup() {
    if (skipFrom_ == 0) skipFrom_ = std::max<size_t>(depth_, 1);
  }

  static bool isSkippedDestination(std::string_view w) {
    static constexpr std::string_view kSkipped[] = {
        "stylesheet",   "info",      "pict",
        "object",       "header",    "headerl",
        "headerr",      "headerf",   "footer",
        "footerl",      "footerr",   "footerf",
        "footnote",     "pntext",    "filetbl",
        "revtbl",       "rsidtbl",   "xe",
        "tc",           "txe",       "rxe",
        "nonshppict",   "template",  "fldinst",
        "datafield",    "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl",
        "generator",    "pntxtb",    "pntxta",
        "bkmkstart",    "bkmkend",   "mmathPr",
        "sp",           "sn",        "sv",
        "objdata",      "private",   "comment",
        "author",       "title",     "subject",
        "operator",     "keywords",  "doccomm",
        "company",      "shprslt",   "nonesttables",
    };
    return std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped);
  }

  static bool isDestinationWord(std::string_view w) {
    return w == "rtf" || w == "fonttbl" || w == "colortbl" || w == "pn" || w == "shpinst" ||
           w == "shptxt" || w == "nesttableprops" || w == "listtable" || w == "listoverridetable" ||
           w == "listtext" || isSkippedDestination(w);
  }

  void controlWord(std::string_view w, std::optional<int> param) {
    // \* speaks of the control word right after it: a destination we do
    // not know is then skipped with its group.
    const bool starred = starred_;
    starred_ = false;
    dropPendingBytes();
    const Destination d = dest();

    if (w == "bin") {
      // \binN: N raw bytes (a picture's data) that may hold any brace.
      const size_t n = std::min(static_cast<size_t>(std::max(0, param.value_or(0))),
                                in_.size() - pos_);
      if (d == Destination::Picture) picture_.data.append(in_.data() + pos_, qsizetype(n));
      pos_ += n;
      return;
    }
    if (d == Destination::Skip) return;

    // Destinations.
    if (w == "fonttbl") {
      setDestination(Destination::FontTable);
      fontName_.clear();
      currentFont_ = -1;
      return;
    }
    if (w == "colortbl") {
      setDestination(Destination::ColourTable);
      colourPart_ = {};
      return;
    }
    if (w == "pn") {
      // The bullet or number of the paragraph; its {\pntxtb ...} and
      // {\pntxta ...} groups hold the texts around the number.
      setDestination(Destination::Bullet);
      pn_ = PnState{};
      return;
    }
    if (w == "shpinst") {
      setDestination(Destination::Properties);
      return;
    }
    if (w == "nesttableprops") {
      // Writers put the names of a nested table's cells here too: it is read
      // as text of the cell, and its \nestrow ends the row. Its row
      // definition is the nested table's, not the outer one's.
      setDestination(Destination::Text);
      if (extraDepth_ == 0) group().nestProps = true;
      return;
    }
    if (full_ && d != Destination::Picture) {
      // An embedded object shows its {\result ...}, a picture mostly; its
      // data and class are skipped as destinations of their own.
      if (w == "object") {
        setDestination(Destination::Object);
        return;
      }
      if (w == "result" && d == Destination::Object) {
        setDestination(Destination::Text);
        return;
      }
      if (w == "pict") {
        setDestination(Destination::Picture);
        picture_ = rtf_pictures::Picture{};
        nibble_ = -1;
        return;
      }
      // A picture in the form of newer writers; {\nonshppict ...} holds the
      // same picture for older readers and is skipped.
      if (w == "shppict") {
        setDestination(Destination::Text);
        return;
      }
    }
    if (w == "shptxt") {
      startShapeText();
      return;
    }
    if (w == "listtable") {
      setDestination(Destination::ListTable);
      return;
    }
    if (w == "listoverridetable") {
      setDestination(Destination::OverrideTable);
      return;
    }
    if (w == "listtext") {
      // What readers without lists show before the item: the number we take
      // when the item's list cannot be found.
      setDestination(Destination::ListText);
      listLabel_.clear();
      return;
    }
    if (d == Destination::Bullet && (w == "pntxtb" || w == "pntxta")) {
      pnWord(w, param);
      return;
    }
    if (isSkippedDestination(w)) {
      skipGroup();
      return;
    }

    bool known = false;
    switch (d) {
      case Destination::FontTable: known = fontTableWord(w, param); break;
      case Destination::ColourTable: known = colourTableWord(w, param); break;
      case Destination::Bullet: known = pnWord(w, param); break;
      case Destination::PnBefore:
      case Destination::PnAfter:
      case Destination::LevelText:
      case Destination::ListText: known = labelWord(w, param); break;
      case Destination::ListTable:
      case Destination::List:
      case Destination::ListLevel: known = listTableWord(d, w, param); break;
      case Destination::OverrideTable:
      case Destination::Override:
      case Destination::OverrideLevel: known = overrideTableWord(d, w, param); break;
      case Destination::Properties:
      case Destination::Object: break;
      // A picture's own groups ({\*\picprop ...}, {\*\blipuid ...}) are skipped.
      case Destination::Picture: known = !starred && pictureWord(w, param); break;
      case Destination::Text:
        known = (full_ && tableWord(w, param)) || textWord(w, param) || isKnownInertWord(w);
        if (!known && !starred) consumeSkippedChar();
        break;
      case Destination::Skip: return;
    }
    // \* makes only a destination we do not know ignorable.
    if (!known && starred) skipGroup();
  }

  // Words of the text that change nothing shown here, but that writers mark
  // with \* for older readers: a character style (\csN) in the text, table
  // styles, revision marks.
  static bool isKnownInertWord(std::string_view w) {
    static constexpr std::string_view kInert[] = {
        "cs",         "ds",          "ts",           "tsrowd",      "s",        "insrsid",
        "charrsid",   "rsid",        "pararsid",     "delrsid",     "sectrsid", "lang",
        "langfe",     "langnp",      "langfenp",     "noproof",     "loch",     "hich",
        "dbch",       "af",          "afs",          "rtlch",       "ltrch",    "ltrpar",
        "rtlpar",     "intbl",       "itap",         "cgrid",       "revised",  "revauth",
        "revdttm",    "crauth",      "crdate",       "kerning",     "expnd",    "expndtw",
        "charscalex", "widctlpar",   "nowidctlpar",  "wrapdefault", "faauto",   "aspalpha",
        "aspnum",     "adjustright", "outlinelevel", "keepn",       "keep",
    };
    return std::find(std::begin(kInert), std::end(kInert), w) != std::end(kInert);
  }

  bool pnWord(std::string_view w, std::optional<int> param) {
    if (w == "pntxtb" || w == "pntxta") {
      const bool before = w == "pntxtb";
      setDestination(before ? Destination::PnBefore : Destination::PnAfter);
      (before ? pn_.before : pn_.after).clear();
      if (!before) pn_.hasAfter = true;
      return true;
    }
    if (w == "pnlvlblt") pn_.kind = PnKind::Bullet;
    if (w == "pnlvlbody") pn_.kind = PnKind::Number;
    if (w == "pndec") pn_.style = QTextListFormat::ListDecimal;
    if (w == "pnlcltr") pn_.style = QTextListFormat::ListLowerAlpha;
    if (w == "pnucltr") pn_.style = QTextListFormat::ListUpperAlpha;
    if (w == "pnlcrm") pn_.style = QTextListFormat::ListLowerRoman;
    if (w == "pnucrm") pn_.style = QTextListFormat::ListUpperRoman;
    if (w == "pnstart") pn_.start = param.value_or(1);
    return w.starts_with("pn");
  }

  std::optional<ListLook> pnLook() const {
    ListLook look;
    switch (pn_.kind) {
      case PnKind::None: return std::nullopt;
      case PnKind::Bullet: return look;
      case PnKind::Number:
        look.style = pn_.style;
        look.prefix = pn_.before.left(kMaxListLabel);
        // Our own older files wrote no text after the number.
        look.suffix = pn_.hasAfter ? pn_.after.left(kMaxListLabel) : QStringLiteral(".");
        look.start = std::clamp(pn_.start, 0, rtf_lists::kMaxStart);
        return look;
    }
    return std::nullopt;
  }

  // Inside a label or a level's text only characters count; the font
  // decides their code page. Paragraph words there are the label's own.
  bool labelWord(std::string_view w, std::optional<int> param) {
    if (w == "u" || w == "uc") return textWord(w, param);
    if (w == "f") {
      if (extraDepth_ == 0) group().ch.font = param.value_or(-1);
      return true;
    }
    return false;
  }

  ListDefinition* currentList() { return listInProgress_ ? &lists_.back() : nullptr; }
  OverrideLevel* currentOverrideLevel() {
    return overrideInProgress_ && overrideLevelInProgress_ ? &overrides_.back().levels.back()
                                                           : nullptr;
  }
  // The level definition being read: of a list, or of a level of an override.
  ListLevel* currentLevel() {
    if (levelOfOverride_) {
      OverrideLevel* o = currentOverrideLevel();
      return o && o->level ? &*o->level : nullptr;
    }
    ListDefinition* list = currentList();
    return list && levelInProgress_ ? &list->levels.back() : nullptr;
  }

  bool listTableWord(Destination d, std::string_view w, std::optional<int> param) {
    const int p = param.value_or(0);
    if (d == Destination::ListTable) {
      if (w != "list") return false;
      setDestination(Destination::List);
      listInProgress_ = lists_.size() < kMaxLists;
      levelInProgress_ = false;
      if (listInProgress_) lists_.emplace_back();
      return true;
    }
    ListDefinition* list = currentList();
    if (d == Destination::List) {
      if (w == "listid") {
        if (list) list->id = p;
      } else if (w == "listlevel") {
        setDestination(Destination::ListLevel);
        levelOfOverride_ = false;
        levelInProgress_ = list && list->levels.size() < kMaxListLevels;
        if (levelInProgress_) list->levels.emplace_back();
      } else if (w == "listname") {
        skipGroup();
      } else {
        return false;
      }
      return true;
    }
    // A level's indents and fonts are those of its bullet, not of the text.
    ListLevel* level = currentLevel();
    if (w == "levelnfc" || w == "levelnfcn") {
      if (level) level->nfc = p;
    } else if (w == "levelstartat") {
      const int start = std::clamp(p, 0, rtf_lists::kMaxStart);
      if (level) level->start = start;
      // Inside an override, the level's start is the override's start.
      if (OverrideLevel* o = levelOfOverride_ ? currentOverrideLevel() : nullptr) o->start = start;
    } else if (w == "leveltext") {
      setDestination(Destination::LevelText);
      levelText_.clear();
    } else if (w == "levelnumbers") {
      skipGroup();
    } else {
      return false;
    }
    return true;
  }

  bool overrideTableWord(Destination d, std::string_view w, std::optional<int> param) {
    const int p = param.value_or(0);
    if (d == Destination::OverrideTable) {
      if (w != "listoverride") return false;
      setDestination(Destination::Override);
      overrideLevelInProgress_ = false;
      overrideInProgress_ = overrides_.size() < kMaxLists;
      if (overrideInProgress_) overrides_.emplace_back();
      return true;
    }
    ListOverride* o = overrideInProgress_ ? &overrides_.back() : nullptr;
    if (d == Destination::Override) {
      if (w == "listid") {
        if (o) o->listId = p;
      } else if (w == "ls") {
        if (o) o->ls = p;
      } else if (w == "lfolevel") {
        setDestination(Destination::OverrideLevel);
        overrideLevelInProgress_ = o && o->levels.size() < kMaxListLevels;
        if (overrideLevelInProgress_) o->levels.emplace_back();
      } else {
        return false;
      }
      return true;
    }
    OverrideLevel* level = currentOverrideLevel();
    if (w == "levelstartat") {
      if (level) level->start = std::clamp(p, 0, rtf_lists::kMaxStart);
    } else if (w == "listoverrideformat") {
      if (level) level->format = true;
    } else if (w == "listlevel") {
      // Read as a level of the list table, into the override's level.
      setDestination(Destination::ListLevel);
      levelOfOverride_ = true;
      if (level) level->level.emplace();
    } else {
      return w == "listoverridestartat";
    }
    return true;
  }

  bool fontTableWord(std::string_view w, std::optional<int> param) {
    if (w == "f") {
      storeFontName();
      currentFont_ = param.value_or(0);
      return true;
    }
    if (w == "fcharset") {
      if (currentFont_ >= 0) fontPages_[currentFont_].charset = cp::ofCharset(param.value_or(0));
      return true;
    }
    if (w == "cpg") {
      // A code page of its own supersedes the one of the character set.
      if (currentFont_ >= 0 && param && cp::isKnown(*param))
        fontPages_[currentFont_].codePage = *param;
      return true;
    }
    // The family and pitch do not matter here.
    static constexpr std::string_view kFontWords[] = {
        "fnil", "froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech", "fbidi", "fprq"};
    return std::find(std::begin(kFontWords), std::end(kFontWords), w) != std::end(kFontWords);
  }

  bool colourTableWord(std::string_view w, std::optional<int> param) {
    int* part = w == "red"     ? &colourPart_.red
                : w == "green" ? &colourPart_.green
                : w == "blue"  ? &colourPart_.blue
                               : nullptr;
    if (!part) return false;
    *part = std::clamp(param.value_or(0), 0, 255);
    colourPart_.any = true;
    return true;
  }

  void skipData() {
    const char* p = in_.data() + pos_;
    const char* const end = in_.data() + in_.size();
    while (p != end && *p != '\\' && *p != '{' && *p != '}') ++p;
    pos_ = static_cast<size_t>(p - in_.data());
  }

  // ---- pictures ----

  // The data of a picture: hex digits, read in one go up to the next
  // control word or group.
  void pictureData() {
    while (pos_ < in_.size()) {
      const unsigned char c = in_[pos_];
      if (c == '\\' || c == '{' || c == '}') return;
      ++pos_;
      const int v = hexValue(c);
      if (v < 0) continue;
      if (nibble_ < 0) {
        nibble_ = v;
      } else {
        picture_.data += static_cast<char>(nibble_ * 16 + v);
        nibble_ = -1;
      }
    }
  }

  // The words of a {\pict ...} group are kept as read, so the picture is
  // written back as it came.
  bool pictureWord(std::string_view w, std::optional<int> param) {
    if (picture_.header.size() < kMaxPictureHeader) {
      picture_.header += '\\';
      picture_.header.append(w.data(), qsizetype(w.size()));
      if (param) picture_.header += QByteArray::number(*param);
    }
    static constexpr std::string_view kKinds[] = {"pngblip",  "jpegblip",  "emfblip", "wmetafile",
                                                  "macpict",  "pmmetafile", "dibitmap", "wbitmap"};
    if (picture_.kind.isEmpty() &&
        std::find(std::begin(kKinds), std::end(kKinds), w) != std::end(kKinds)) {
      picture_.kind = QByteArray(w.data(), qsizetype(w.size()));
      if (param) picture_.kind += QByteArray::number(*param);
    }
    const int p = param.value_or(0);
    if (w == "picw") picture_.picw = p;
    if (w == "pich") picture_.pich = p;
    if (w == "picwgoal") picture_.goalw = p;
    if (w == "pichgoal") picture_.goalh = p;
    if (w == "picscalex") picture_.scalex = p;
    if (w == "picscaley") picture_.scaley = p;
    return true;
  }

  void insertPicture() {
    if (picture_.header.isEmpty() && picture_.data.isEmpty()) return;
    flushRun();
    placeCursor();
    rtf_pictures::Picture picture = std::move(picture_);
    picture_ = {};
    cursor_.insertImage(rtf_pictures::formatFor(picture, doc_, &pixelBudget_));
  }

  // ---- tables ----

  // Words of real tables; false for others.
  bool tableWord(std::string_view w, std::optional<int> param) {
    if (w == "intbl") {
      para_.inTable = true;
    } else if (w == "itap") {
      para_.inTable = param.value_or(1) > 0;
    } else if (w == "trowd") {
      if (!group().nestProps) {
        rowDefinition_.clear();
        pendingMerge_ = CellMerge::None;
        pendingBorders_ = 0;
        borderSide_ = 0;
      }
    } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
      // A cell's border on a side; the words after it say how it looks,
      // and some of them that there is none.
      if (!group().nestProps) {
        borderSide_ = w == "clbrdrt"   ? kBorderTop
                      : w == "clbrdrl" ? kBorderLeft
                      : w == "clbrdrb" ? kBorderBottom
                                       : kBorderRight;
        pendingBorders_ |= borderSide_;
      }
    } else if (w == "brdrnone" || w == "brdrnil" || w == "brdrtbl" ||
               (w == "brdrw" && param.value_or(1) <= 0)) {
      pendingBorders_ &= uint8_t(~borderSide_);
    } else if (w.starts_with("brdr") || w.starts_with("trbrdr") || w == "box") {
      // Borders of paragraphs and rows are none of a cell's.
      if (w == "brdrt" || w == "brdrl" || w == "brdrb" || w == "brdrr" || w == "brdrbar" ||
          w == "brdrbtw" || w == "box" || w.starts_with("trbrdr"))
        borderSide_ = 0;
      return false;
    } else if (w == "clmgf" || w == "clmrg") {
      if (!group().nestProps) pendingMerge_ = w == "clmgf" ? CellMerge::First : CellMerge::Continued;
    } else if (w == "cellx") {
      if (!group().nestProps && rowDefinition_.size() < size_t(kMaxColumns))
        rowDefinition_.push_back(CellDefinition{std::clamp(param.value_or(0), 0, kMaxEdgeTwips),
                                                pendingMerge_, pendingBorders_});
      pendingMerge_ = CellMerge::None;
      pendingBorders_ = 0;
      borderSide_ = 0;
    } else if (w == "cell") {
      // Cell and row ends are structure: hidden or deleted text around them
      // never joins two cells or a row with what follows.
      pendingSkip_ = 0;
      endingCell_ = true;
      finishParagraph(false);
      endingCell_ = false;
      cellEnded_ = true;
      nestedRow_ = false;
    } else if (w == "row") {
      pendingSkip_ = 0;
      nestedRow_ = false;
      endRow();
    } else if (w == "nestcell") {
      // Until its row ends, what follows is the nested table's, inside the
      // outer cell, whatever its paragraph properties say.
      nestedRow_ = true;
      return false;
    } else if (w == "nestrow") {
      paragraphBreak();
      nestedRow_ = false;
    } else {
      return false;
    }
    return true;
  }

  // The format of a paragraph read without paragraph properties.
  static const QTextBlockFormat& plainParagraph() {
    static const QTextBlockFormat plain = [] {
      QTextBlockFormat bf;
      bf.setAlignment(Qt::AlignLeft);
      bf.setLeftMargin(0);
      bf.setRightMargin(0);
      bf.setTopMargin(0);
      bf.setBottomMargin(0);
      bf.setTextIndent(0);
      return bf;
    }();
    return plain;
  }

  // Whether a paragraph has `format` already, where a cell's first one
  // also holds its cell's object: setting it again costs as much as a paragraph.
  static bool hasCharFormat(const QTextBlock& block, const QTextCharFormat& format) {
    QTextCharFormat own = block.charFormat();
    own.clearProperty(QTextFormat::ObjectIndex);
    own.clearProperty(QTextFormat::ObjectType);
    return own == format;
  }

  static bool inCell(const QTextBlock& block) {
    return QTextCursor(block).currentTable() != nullptr;
  }

  // Puts the cursor where the paragraph being read belongs: in the cell
  // after the last ended one, in a new row, or after the table when the
  // paragraph is none of its.
  void placeCursor() {
    if (!full_) return;
    if (!endingCell_ && !para_.inTable && !nestedRow_ && !group().nestProps) {
      if (table_) endTable();
      if (surplusCells_ > 0) endSurplusCells();
      return;
    }
    // A row's surplus cells after its table: a tab before each, a paragraph
    // end before each that would start a row of its own.
    if (surplusCells_ > 0) {
      if (cellEnded_) {
        cellEnded_ = false;
        if (surplusCells_++ % kMaxColumns == 0)
          cursor_.insertBlock(cursor_.blockFormat(), formatFor(group().ch));
        else
          cursor_.insertText(QStringLiteral("\t"), formatFor(group().ch));
      }
      return;
    }
    if (!table_) {
      startTable();
      beginRow();
      placeCell();
      return;
    }
    if (rowEnded_) {
      beginRow();
      placeCell();
      return;
    }
    if (cellEnded_) {
      cellEnded_ = false;
      ++cellInRow_;
      placeCell();
    }
  }

  // A table is built as it is read, but so that its cost grows with its
  // size alone: rows are added in growing steps (Qt's table counts its
  // cells anew at every change of its shape), unused ones removed at its
  // end; cells that span columns and the cells' borders are set at its end.
  // Its columns are the edges of all its rows' cells; a cell stands in the
  // column after its left edge, the right edge of the cell before it.
  void startTable() {
    // Qt keeps a paragraph before every table. The empty paragraph a
    // paragraph end before the table opened is that one's: the table goes
    // at the end of the paragraph before it.
    const QTextBlock b = cursor_.block();
    if (b.length() == 1 && b.previous().isValid() && !inCell(b.previous()) && !inCell(b))
      cursor_.deletePreviousChar();
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderBrush(QColor(Qt::gray));
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(4);
    edges_.clear();
    undefinedEdges_.clear();
    int left = 0;
    for (const CellDefinition& cell : rowDefinition_) {
      left = std::max(cell.right, left + 1);
      edges_.push_back(left);
    }
    if (edges_.empty()) {
      edges_.push_back(kUndefinedCellTwips);
      undefinedEdges_.push_back(kUndefinedCellTwips);
    }
    table_ = cursor_.insertTable(1, int(edges_.size()), tf);
    rowsUsed_ = 0;
    placed_.clear();
    rowEnded_ = cellEnded_ = false;
  }

  // The next row of the table, in a table of its own beyond the cells a
  // table may have.
  void beginRow() {
    if ((rowsUsed_ + 1) * table_->columns() > kMaxTableCells) {
      endTable();
      startTable();
    }
    row_ = rowsUsed_++;
    if (row_ >= table_->rows()) {
      // The cells of rows added take the format of the table's end for
      // their paragraphs: that of the paragraph after the table, which
      // gets its own when it ends. The one the row begins with is the one
      // its cells most likely end with.
      QTextCursor after(&doc_);
      after.setPosition(table_->lastPosition() + 1);
      after.setBlockCharFormat(formatFor(group().ch));
      table_->appendRows(std::clamp(
          table_->rows(), 1, std::max(1, kMaxTableCells / table_->columns() - table_->rows())));
    }
    cellInRow_ = 0;
    cellLeft_ = 0;
    inRowOfItsOwn_ = false;
    rowStart_ = placed_.size();
    rowEnded_ = cellEnded_ = false;
  }

  // Puts the cursor into the cell `cellInRow_` of the row: the column after
  // the previous cell's right edge, reaching to its own edge.
  void placeCell() {
    const auto definition = [this]() -> const CellDefinition* {
      const size_t k = size_t(cellInRow_);
      return k < rowDefinition_.size() ? &rowDefinition_[k] : nullptr;
    };
    const auto edgeOf = [&](const CellDefinition* defined) {
      const int right = std::max(defined ? defined->right : cellLeft_ + kUndefinedCellTwips,
                                 cellLeft_ + 1);
      return columnEdge(right, !defined);
    };
    const CellDefinition* defined = definition();
    std::optional<int> edge = edgeOf(defined);
    if (!edge && cellsInRowsOfTheirOwn_ >= kMaxCellsInRowsOfTheirOwn) {
      // The rest of the row goes on after the table, which ends with it.
      endTable();
      surplusCells_ = 1;
      return;
    }
    if (!edge) {
      // No column is left right of the cell before: the row goes on in a
      // row of its own below, laid out as its definition begins.
      beginRow();
      inRowOfItsOwn_ = true;
      defined = definition();
      edge = edgeOf(defined);
      if (!edge) edge = edges_.back();
    }
    const int column =
        int(std::upper_bound(edges_.begin(), edges_.end(), cellLeft_) - edges_.begin());
    placed_.push_back(PlacedCell{row_, cellLeft_, *edge,
                                 defined ? defined->merge : CellMerge::None,
                                 defined ? defined->borders : uint8_t(0), false});
    cellLeft_ = *edge;
    if (inRowOfItsOwn_) ++cellsInRowsOfTheirOwn_;
    cursor_ = table_->cellAt(row_, column).firstCursorPosition();
  }

  // The edge of the table that ends a cell reaching from `cellLeft_` to
  // `right`: `right` itself, a column split or added for it while the
  // table has room, else the nearest edge right of it or the table's last;
  // nothing when no column is right of `cellLeft_`.
  std::optional<int> columnEdge(int right, bool undefined) {
    const auto at = std::lower_bound(edges_.begin(), edges_.end(), right);
    if (at != edges_.end() && *at == right) return right;
    if (int(edges_.size()) < kMaxColumns) {
      // A new column right of the edge before: the cells of the rows so far
      // that cover it stand in the column before and span it at the end.
      const int index = int(at - edges_.begin());
      if (index == int(edges_.size()))
        table_->appendColumns(1);
      else
        table_->insertColumns(index + 1, 1);
      edges_.insert(at, right);
      if (undefined) undefinedEdges_.push_back(right);
      return right;
    }
    if (at != edges_.end()) return *at;
    if (edges_.back() > cellLeft_) return edges_.back();
    return std::nullopt;
  }

  void endRow() {
    if (surplusCells_ > 0) {
      flushRun();
      endSurplusCells();
      return;
    }
    if (!table_) return;
    // Text after the row's last cell end belongs to that cell.
    if (!cellEnded_ && !rowEnded_ && paragraphHasText()) {
      endingCell_ = true;
      finishParagraph(false);
      endingCell_ = false;
    }
    if (!table_) return;
    // Merged cells: the first reaches over those that continue it, which
    // add no cell of their own.
    for (size_t i = rowStart_; i < placed_.size(); ++i) {
      if (placed_[i].merge != CellMerge::First) continue;
      size_t j = i + 1;
      while (j < placed_.size() && placed_[j].merge == CellMerge::Continued &&
             placed_[j].row == placed_[i].row) {
        placed_[i].right = placed_[j].right;
        placed_[j].merge = CellMerge::None;
        placed_[j].covered = true;
        ++j;
      }
    }
    rowEnded_ = true;
    cellEnded_ = false;
  }

  void endTable() {
    QTextTable* table = table_;
    table_ = nullptr;
    rowEnded_ = cellEnded_ = false;
    if (rowsUsed_ < table->rows()) table->removeRows(rowsUsed_, table->rows() - rowsUsed_);
    const auto columnAfter = [this](int edge) {
      return int(std::upper_bound(edges_.begin(), edges_.end(), edge) - edges_.begin());
    };
    // Every cell keeps the sides it has a border on, for the note's save;
    // the table shows its grid as before. The sides most cells of a column
    // have are the column's, in the table's format, and only a cell with
    // others has them in its own: setting a cell's format costs as much as
    // a paragraph.
    const int columns = table->columns();
    std::vector<uint8_t> borders(size_t(rowsUsed_) * size_t(columns), 0);
    for (const PlacedCell& cell : placed_)
      if (!cell.covered)
        borders[size_t(cell.row) * size_t(columns) + size_t(columnAfter(cell.left))] |=
            cell.borders;
    QByteArray usual(columns, 0);
    for (int c = 0; c < columns; ++c) {
      std::array<int, 16> cellsWithSides{};
      for (int r = 0; r < rowsUsed_; ++r)
        ++cellsWithSides[borders[size_t(r) * size_t(columns) + size_t(c)] & 15];
      usual[c] = char(std::max_element(cellsWithSides.begin(), cellsWithSides.end()) -
                      cellsWithSides.begin());
    }
    for (int r = 0; r < rowsUsed_; ++r) {
      for (int c = 0; c < columns; ++c) {
        const uint8_t sides = borders[size_t(r) * size_t(columns) + size_t(c)];
        if (sides == uint8_t(usual[c])) continue;
        QTextTableCell cell = table->cellAt(r, c);
        QTextCharFormat f = cell.format();
        f.setProperty(kCellBordersProperty, int(sides));
        cell.setFormat(f);
      }
    }
    // Cells that reach over several columns.
    for (const PlacedCell& cell : placed_) {
      if (cell.covered) continue;
      const int first = columnAfter(cell.left);
      const int last = int(std::lower_bound(edges_.begin(), edges_.end(), cell.right) - edges_.begin());
      if (last > first && last < columns) table->mergeCells(cell.row, first, 1, last - first + 1);
    }
    // The widths of the columns, where their edges are known and make sense.
    QVector<QTextLength> constraints;
    int left = 0;
    for (const int edge : edges_) {
      const int twips = edge - left;
      left = edge;
      const bool known = std::find(undefinedEdges_.begin(), undefinedEdges_.end(), edge) ==
                         undefinedEdges_.end();
      constraints.push_back(known && twips > 0 && twips <= 31680
                                ? QTextLength(QTextLength::FixedLength, twips / kTwipsPerDocumentPixel)
                                : QTextLength());
    }
    QTextTableFormat tf = table->format();
    tf.setProperty(kCellBordersProperty, usual);
    tf.setColumnWidthConstraints(constraints);
    table->setFormat(tf);
    cursor_.setPosition(table->lastPosition() + 1);
    placed_.clear();
  }

  // The paragraphs of a row's surplus cells end with the row or with a
  // paragraph outside the table; what follows starts a paragraph of its own.
  void endSurplusCells() {
    surplusCells_ = 0;
    cellEnded_ = false;
    if (cursor_.block().length() > 1)
      cursor_.insertBlock(cursor_.blockFormat(), formatFor(group().ch));
  }

  // A text box's text is shown where its shape stands, as paragraphs of its own.
  void startShapeText() {
    if (extraDepth_ == 0) {
      group().dest = Destination::Text;
      group().shapeText = true;
    }
    if (paragraphHasText()) paragraphBreak();
  }

  // Control words of the text; false for a word this reader does not know.
  bool textWord(std::string_view w, std::optional<int> param) {
    CharState& ch = group().ch;
    const int p = param.value_or(1);
    if (w == "par") {
      paragraphMark();
    } else if (w == "pard") {
      para_ = ParagraphState{};
    } else if (w == "plain") {
      ch = CharState{};
    } else if (w == "f") {
      ch.font = param.value_or(-1);
    } else if (w == "fs") {
      ch.halfPoints = p <= 0 || !param ? kDefaultHalfPoints : std::min(p, kMaxHalfPoints);
    } else if (w == "cf") {
      ch.colour = param.value_or(0);
    } else if (w == "highlight" || w == "cb") {
      ch.background = param.value_or(0);
    } else if (w == "b") {
      ch.bold = p != 0;
    } else if (w == "i") {
      ch.italic = p != 0;
    } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" ||
               w == "ulth" || w == "ulwave") {
      ch.underline = p != 0;
    } else if (w == "ulnone") {
      ch.underline = false;
    } else if (w == "strike") {
      ch.strike = p != 0;
    } else if (w == "super") {
      ch.vertical = 1;
    } else if (w == "sub") {
      ch.vertical = -1;
    } else if (w == "nosupersub") {
      ch.vertical = 0;
    } else if (w == "v") {
      ch.hidden = p != 0;
    } else if (w == "deleted") {
      ch.deleted = p != 0;
    } else if (w == "tab") {
      textChar(u'\t');
    } else if (w == "line") {
      textChar(QChar::LineSeparator);
    } else if (w == "cell" || w == "nestcell") {
      // Cell and row ends are structure: hidden or deleted text around them
      // never joins two cells or a row with what follows.
      if (pendingSkip_ > 0)
        --pendingSkip_;
      else
        appendChar(u'\t', true);
    } else if (w == "row" || w == "nestrow") {
      paragraphBreak();
    } else if (w == "sect" || w == "page") {
      // A section or page break ends the paragraph it stands in; one right
      // after a paragraph end (or a section break before a page break) has
      // no paragraph to end.
      if (paragraphHasText()) paragraphMark();
    } else if (w == "qc") {
      para_.align = Qt::AlignHCenter;
    } else if (w == "qr") {
      para_.align = Qt::AlignRight;
    } else if (w == "qj") {
      para_.align = Qt::AlignJustify;
    } else if (w == "ql") {
      para_.align = Qt::AlignLeft;
    } else if (w == "li") {
      para_.leftTwips = param.value_or(0);
    } else if (w == "ri") {
      para_.rightTwips = param.value_or(0);
    } else if (w == "fi") {
      para_.firstTwips = param.value_or(0);
    } else if (w == "sb") {
      para_.beforeTwips = param.value_or(0);
    } else if (w == "sa") {
      para_.afterTwips = param.value_or(0);
    } else if (w == "ls") {
      para_.ls = std::max(0, param.value_or(0));
    } else if (w == "ilvl") {
      para_.level = std::clamp(param.value_or(0), 0, static_cast<int>(kMaxListLevels) - 1);
    } else if (w == "u") {
      if (param) {
        const int v = *param;
        const int unit = v < 0 ? v + 65536 : v;
        if (unit >= 0 && unit <= 0xFFFF) textChar(static_cast<char16_t>(unit));
        pendingSkip_ = group().unicodeSkip;
      }
    } else if (w == "uc") {
      group().unicodeSkip = std::clamp(param.value_or(1), 0, 8);
    } else if (w == "deff") {
      defaultFont_ = param.value_or(0);
      haveCached_ = false;
    } else if (w == "ansi") {
      ansiCodePage_ = cp::kWestern;
    } else if (w == "ansicpg") {
      if (param && cp::isKnown(*param) && *param != cp::kSymbol) ansiCodePage_ = *param;
    } else if (w == "mac") {
      ansiCodePage_ = 10000;
    } else if (w == "pc") {
      ansiCodePage_ = 437;
    } else if (w == "pca") {
      ansiCodePage_ = 850;
    } else if (w == "emdash") {
      textChar(u'\u2014');
    } else if (w == "endash") {
      textChar(u'\u2013');
    } else if (w == "bullet") {
      textChar(u'\u2022');
    } else if (w == "lquote") {
      textChar(u'\u2018');
    } else if (w == "rquote") {
      textChar(u'\u2019');
    } else if (w == "ldblquote") {
      textChar(u'\u201C');
    } else if (w == "rdblquote") {
      textChar(u'\u201D');
    } else {
      // \rtf, \deflang, \viewkind, \deftab ...: nothing to show.
      return false;
    }
    return true;
  }

  // ---- text ----

  // The code page of the bytes read now: that of the font in use (or of the
  // font being defined in the font table), else the document's.
  int codePage() const {
    const int font = dest() == Destination::FontTable
                         ? currentFont_
                         : (group().ch.font < 0 ? defaultFont_ : group().ch.font);
    const auto found = fontPages_.find(font);
    if (found != fontPages_.end()) {
      if (found->second.codePage) return *found->second.codePage;
      if (found->second.charset) return *found->second.charset;
    }
    return ansiCodePage_;
  }

  // A byte of the text, raw or written as \'hh.
  void textByte(unsigned char b) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      dropPendingBytes();
      return;
    }
    const Destination d = dest();
    // A level's text holds its length and the places of the numbers as bytes.
    const bool decoded = d == Destination::Text || d == Destination::FontTable ||
                         d == Destination::ListText || d == Destination::PnBefore ||
                         d == Destination::PnAfter || (d == Destination::LevelText && b >= 0x20);
    if (!decoded) {
      textChar(static_cast<char16_t>(b));  // only "; " counts there
      return;
    }
    const int page = codePage();
    if (page == cp::kUtf8) {
      utf8Byte(b);
      return;
    }
    // Trail bytes lie at 0x40 and above: below, the lead byte stands alone.
    if (lead_ && b < 0x40) dropPendingBytes();
    if (lead_) {
      const unsigned char lead = *lead_;
      dropPendingBytes();
      const char32_t c = cp::decodePair(page, lead, b);
      if (c > 0xFFFF) {
        textChar(QChar::highSurrogate(c));
        textChar(QChar::lowSurrogate(c));
      } else {
        textChar(static_cast<char16_t>(c));
      }
      return;
    }
    if (cp::isDoubleByte(page) && cp::isLeadByte(page, b)) {
      lead_ = b;
      return;
    }
    textChar(cp::decodeByte(page, b));
  }

  // A character of the RTF's text, after the \uN fallback check.
  void textChar(char16_t c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    switch (dest()) {
      case Destination::Text: appendChar(c); return;
      case Destination::FontTable:
        if (c == u';') {
          storeFontName();
          currentFont_ = -1;
        } else {
          fontName_ += QChar(c);
        }
        return;
      case Destination::ColourTable:
        if (c == u';') {
          colours_.push_back(colourPart_.any
                                 ? std::optional<QColor>(
                                       QColor(colourPart_.red, colourPart_.green, colourPart_.blue))
                                 : std::nullopt);
          colourPart_ = {};
          haveCached_ = false;
        }
        return;
      case Destination::LevelText:
        if (levelText_.size() < kMaxListLabel) levelText_ += QChar(c);
        return;
      case Destination::ListText:
        if (listLabel_.size() < kMaxListLabel) listLabel_ += QChar(c);
        return;
      case Destination::PnBefore:
        if (pn_.before.size() < kMaxListLabel) pn_.before += QChar(c);
        return;
      case Destination::PnAfter:
        if (pn_.after.size() < kMaxListLabel) pn_.after += QChar(c);
        return;
      case Destination::Skip:
      case Destination::Bullet:
      case Destination::Properties:
      case Destination::ListTable:
      case Destination::List:
      case Destination::ListLevel:
      case Destination::OverrideTable:
      case Destination::Override:
      case Destination::OverrideLevel:
      case Destination::Picture:
      case Destination::Object: return;
    }
  }

  // A byte of UTF-8 text (a font or document of code page 65001).
  void utf8Byte(unsigned char b) {
    if (b < 0x80) {
      if (utf8Need_ > 0) textChar(u'\uFFFD');  // a sequence cut short
      utf8Need_ = 0;
      textChar(b);
      return;
    }
    if (b < 0xC0) {  // a continuation byte
      if (utf8Need_ == 0) {
        textChar(u'\uFFFD');
        return;
      }
      utf8Value_ = (utf8Value_ << 6) | (b & 0x3F);
      if (--utf8Need_ == 0) {
        const char32_t c = utf8Value_;
        // Overlong forms, surrogates and values beyond Unicode are no characters.
        const bool ok = c >= utf8Min_ && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!ok) {
          textChar(u'\uFFFD');
        } else if (c > 0xFFFF) {
          textChar(QChar::highSurrogate(c));
          textChar(QChar::lowSurrogate(c));
        } else {
          textChar(static_cast<char16_t>(c));
        }
      }
      return;
    }
    if (utf8Need_ > 0) textChar(u'\uFFFD');  // a sequence cut short
    utf8Need_ = 0;
    if (b < 0xE0) {
      utf8Need_ = 1, utf8Value_ = b & 0x1F, utf8Min_ = 0x80;
    } else if (b < 0xF0) {
      utf8Need_ = 2, utf8Value_ = b & 0x0F, utf8Min_ = 0x800;
    } else if (b < 0xF5) {
      utf8Need_ = 3, utf8Value_ = b & 0x07, utf8Min_ = 0x10000;
    } else {
      textChar(u'\uFFFD');
    }
  }

  // A lead byte or an unfinished UTF-8 sequence ends where other input comes.
  void dropPendingBytes() {
    lead_.reset();
    utf8Need_ = 0;
  }

  // `structure`: a cell end, shown whatever hides the text around it.
  void appendChar(QChar c, bool structure = false) {
    if (!structure && (group().ch.hidden || group().ch.deleted)) return;
    // Characters a QTextDocument takes as paragraph or frame marks would add
    // paragraphs the RTF has not got; the paragraph ends are \par alone.
    switch (c.unicode()) {
      case 0:
      case u'\r':
      case u'\n':
      case QChar::ParagraphSeparator:
      case 0xFDD0:  // QTextBeginningOfFrame
      case 0xFDD1:  // QTextEndOfFrame
      case QChar::ObjectReplacementCharacter: return;
      default: break;
    }
    if (!run_.isEmpty() && !(runState_ == group().ch)) flushRun();
    if (run_.isEmpty()) runState_ = group().ch;
    run_ += c;
  }

  void storeFontName() {
    const QString name = fontName_.trimmed();
    if (currentFont_ >= 0 && !name.isEmpty()) {
      fonts_[currentFont_] = FontEntry{name};
      haveCached_ = false;
    }
    fontName_.clear();
  }

  QTextCharFormat formatOf(const CharState& s) const {
    QTextCharFormat f;
    auto font = fonts_.find(s.font < 0 ? defaultFont_ : s.font);
    if (font != fonts_.end()) f.setFontFamilies(QStringList{font->second.name});
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    if (s.strike) f.setFontStrikeOut(true);
    if (s.vertical != 0)
      f.setVerticalAlignment(s.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                            : QTextCharFormat::AlignSubScript);
    if (s.colour >= 0 && s.colour < static_cast<int>(colours_.size()) && colours_[s.colour])
      f.setForeground(*colours_[s.colour]);
    if (s.background > 0 && s.background < static_cast<int>(colours_.size()) &&
        colours_[s.background])
      f.setBackground(*colours_[s.background]);
    return f;
  }

  const QTextCharFormat& formatFor(const CharState& s) {
    if (!haveCached_ || !(cachedState_ == s)) {
      cachedFormat_ = formatOf(s);
      cachedState_ = s;
      haveCached_ = true;
    }
    return cachedFormat_;
  }

  void flushRun() {
    if (run_.isEmpty()) return;
    placeCursor();
    cursor_.insertText(run_, formatFor(runState_));
    run_.clear();
  }

  // \par and \row: a hidden or deleted paragraph mark joins its paragraph
  // with the next, as a word processor shows it.
  void paragraphMark() {
    if (!group().ch.hidden && !group().ch.deleted) paragraphBreak();
  }

  bool paragraphHasText() const { return !run_.isEmpty() || cursor_.block().length() > 1; }

  void paragraphBreak() { finishParagraph(true); }

  // Ends the paragraph under construction: it gets the paragraph properties
  // in force at its end, as RTF has it. With `more`, a new paragraph follows.
  void finishParagraph(bool more) {
    flushRun();
    placeCursor();
    QTextBlockFormat bf;
    bf.setAlignment(para_.align);
    bf.setLeftMargin(std::max(0.0, twipsToPixels(para_.leftTwips)));
    bf.setRightMargin(std::max(0.0, twipsToPixels(para_.rightTwips)));
    bf.setTopMargin(std::max(0.0, twipsToPixels(para_.beforeTwips)));
    bf.setBottomMargin(std::max(0.0, twipsToPixels(para_.afterTwips)));
    // The empty paragraph after the document's last paragraph end is no item.
    bool fromTable = false;
    const std::optional<ListLook> look =
        more || paragraphHasText() ? itemLook(fromTable) : std::nullopt;
    listLabel_.clear();
    // A bullet hangs in the left indent, so its first line needs no indent of its own.
    // A first line further out than the left edge would be cut off.
    if (!look) bf.setTextIndent(std::max(twipsToPixels(para_.firstTwips), -bf.leftMargin()));
    // A cell's paragraph comes with no format of its own, which looks as a
    // plain one read: setting it costs as much as the paragraph.
    const bool plainCell = table_ && !look && bf == plainParagraph() &&
                           cursor_.block().blockFormat().properties().isEmpty();
    if (!plainCell) cursor_.setBlockFormat(bf);
    const QTextCharFormat& cf = formatFor(group().ch);
    if (!full_ || !hasCharFormat(cursor_.block(), cf)) cursor_.setBlockCharFormat(cf);
    if (look) {
      placeInList(*look, fromTable, bf.leftMargin());
      const QTextList* list = cursor_.block().textList();
      if (list && rtf_lists::hasLabelsOfItsOwn(list->format())) {
        QTextBlockFormat own;
        rtf_lists::markOwnLabel(own);
        cursor_.mergeBlockFormat(own);
      }
    }
    if (more) cursor_.insertBlock(QTextBlockFormat(), formatFor(group().ch));
  }

  // ---- lists ----

  // How the paragraph is marked as a list item, if it is one: by its list of
  // the list table (`fromTable`), by an older writer's {\*\pn ...}, or by
  // the label a writer put before it.
  std::optional<ListLook> itemLook(bool& fromTable) const {
    fromTable = false;
    if (para_.ls > 0) {
      if (const std::optional<ItemLevel> found = tableLevel(para_.ls, para_.level)) {
        fromTable = true;
        return lookOfLevel(*found->level, found->start, para_.level);
      }
    }
    if (para_.pn) return para_.pn;
    return lookOfLabel(listLabel_);
  }

  // A level of the tables as list override `ls` shows it, and the number its
  // items start with.
  struct ItemLevel {
    const ListLevel* level;
    int start;
  };

  // The level of list override `ls`; nothing when the tables lack it. A
  // level of the override's own format takes the place of its list's.
  std::optional<ItemLevel> tableLevel(int ls, int level) const {
    const auto at = static_cast<size_t>(level);
    for (const ListOverride& o : overrides_) {
      if (o.ls != ls) continue;
      const OverrideLevel* own = at < o.levels.size() ? &o.levels[at] : nullptr;
      const ListLevel* found = own && own->format && own->level ? &*own->level : nullptr;
      for (const ListDefinition& list : lists_) {
        if (found) break;
        if (list.id == o.listId && at < list.levels.size()) found = &list.levels[at];
      }
      if (!found) return std::nullopt;
      return ItemLevel{found, own && own->start ? *own->start : found->start};
    }
    return std::nullopt;
  }

  static std::optional<ListLook> lookOfLevel(const ListLevel& level, int start, int depth) {
    const std::optional<QTextListFormat::Style> style = rtf_lists::styleOfLevelFormat(level.nfc);
    ListLook look;
    // A level whose text has no place for a number shows that text, also
    // where its format shows no number; a bullet's text is a character of
    // its symbol font, which stays a bullet.
    const QString fixed = fixedLevelText(level.text);
    if (style != QTextListFormat::ListDisc && !fixed.trimmed().isEmpty()) {
      look.fixed = fixed;
      return look;
    }
    if (!style) return std::nullopt;  // a level without a number or bullet
    // A numbered level whose text is empty or blank shows no label at all.
    const QString label = labelOfLevelText(level.text);
    if (level.hasText && *style != QTextListFormat::ListDisc &&
        std::none_of(label.begin(), label.end(), isNumberPlace) && label.trimmed().isEmpty())
      return std::nullopt;
    look.style = *style;
    if (*style != QTextListFormat::ListDisc) splitLevelText(level.text, depth, look);
    look.start = start;
    return look;
  }

  // A level's text: its length, then the text of the label, in which the
  // characters 0 to 8 stand for the numbers of the levels.
  static QString labelOfLevelText(const QString& text) {
    return text.isEmpty() ? QString() : text.mid(1, text.front().unicode());
  }
  static bool isNumberPlace(QChar c) { return c.unicode() < 9; }

  // The label of a level text without a place for a number; empty for others.
  static QString fixedLevelText(const QString& text) {
    const QString label = labelOfLevelText(text);
    return std::any_of(label.begin(), label.end(), isNumberPlace) ? QString() : label;
  }

  // The text right around the level's own number is shown; numbers of
  // outer levels are not.
  static void splitLevelText(const QString& text, int level, ListLook& look) {
    look.suffix = QStringLiteral(".");
    const QString label = labelOfLevelText(text);
    const qsizetype own = label.indexOf(QChar(static_cast<char16_t>(level)));
    if (own < 0) return;
    const QString before = label.left(own);
    if (std::none_of(before.begin(), before.end(), isNumberPlace)) look.prefix = before;
    look.suffix.clear();
    for (qsizetype i = own + 1; i < label.size() && !isNumberPlace(label[i]); ++i)
      look.suffix += label[i];
  }

  // The look of a label such as "1.", "b)", "(iv)" or a bullet; nothing for
  // no label or a word.
  static std::optional<ListLook> lookOfLabel(const QString& raw) {
    const QString label = raw.trimmed();
    if (label.isEmpty()) return std::nullopt;
    ListLook look;
    auto isAsciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    auto isAsciiLetter = [](QChar c) {
      return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    qsizetype i = 0;
    while (i < label.size() && !isAsciiDigit(label[i]) && !isAsciiLetter(label[i])) ++i;
    if (i == label.size()) return look;  // a bullet
    qsizetype j = i;
    const QString token = [&] {
      if (isAsciiDigit(label[i])) {
        while (j < label.size() && isAsciiDigit(label[j])) ++j;
      } else {
        while (j < label.size() && isAsciiLetter(label[j])) ++j;
      }
      return label.mid(i, j - i);
    }();
    look.prefix = label.left(i);
    look.suffix = label.mid(j);
    if (isAsciiDigit(token[0])) {
      look.style = QTextListFormat::ListDecimal;
      look.start =
          token.size() > 4 ? rtf_lists::kMaxStart : std::min(token.toInt(), rtf_lists::kMaxStart);
      return look;
    }
    // A letter standing alone, as "o", is a bullet.
    if (token.size() == 1 && look.prefix.isEmpty() && look.suffix.isEmpty()) return ListLook{};
    const bool upper = token[0].isUpper();
    const QString lower = token.toLower();
    QTextListFormat romanFormat;
    romanFormat.setStyle(QTextListFormat::ListLowerRoman);
    const int value = romanValue(lower);
    // "c.", "d.", "l." and "m." follow "b.", "c.", "k." and "l.".
    const bool roman = value > 0 && rtf_lists::label(romanFormat, value) == lower &&
                       !(lower.size() == 1 && QStringLiteral("cdlm").contains(lower));
    if (roman) {
      look.style = upper ? QTextListFormat::ListUpperRoman : QTextListFormat::ListLowerRoman;
      look.start = value;
      return look;
    }
    if (token.size() != 1) return std::nullopt;
    look.style = upper ? QTextListFormat::ListUpperAlpha : QTextListFormat::ListLowerAlpha;
    look.start = lower[0].unicode() - u'a' + 1;
    return look;
  }

  // The value of lower-case roman digits, not checked for their order; 0 for
  // other letters or a value beyond the numbers lists count.
  static int romanValue(const QString& digits) {
    if (digits.isEmpty() || digits.size() > 16) return 0;
    auto valueOf = [](QChar c) {
      switch (c.unicode()) {
        case u'i': return 1;
        case u'v': return 5;
        case u'x': return 10;
        case u'l': return 50;
        case u'c': return 100;
        case u'd': return 500;
        case u'm': return 1000;
        default: return 0;
      }
    };
    int total = 0;
    for (qsizetype k = 0; k < digits.size(); ++k) {
      const int v = valueOf(digits[k]);
      if (v == 0) return 0;
      const int next = k + 1 < digits.size() ? valueOf(digits[k + 1]) : 0;
      total += v < next ? -v : v;
    }
    return total > 0 && total <= rtf_lists::kMaxStart ? total : 0;
  }

  // Makes the paragraph an item: of the list its list-table list and level
  // has so far (an item of a level starts the deeper levels anew), else of
  // the list of the paragraph before when it looks the same.
  void placeInList(const ListLook& look, bool fromTable, double leftMargin) {
    const QTextBlock block = cursor_.block();
    if (fromTable) {
      const std::pair<int, int> key{para_.ls, para_.level};
      for (auto it = tableLists_.upper_bound(key);
           it != tableLists_.end() && it->first.first == para_.ls;)
        it = tableLists_.erase(it);
      auto found = tableLists_.find(key);
      if (found != tableLists_.end() && found->second && look.sameMarks(found->second->format())) {
        found->second->add(block);
        return;
      }
      tableLists_[key] = createList(look);
      return;
    }
    const QTextBlock prev = block.previous();
    QTextList* list = prev.isValid() ? prev.textList() : nullptr;
    if (list && look.sameMarks(list->format()) && prev.blockFormat().leftMargin() == leftMargin) {
      list->add(block);
      return;
    }
    createList(look);
  }

  QTextList* createList(const ListLook& look) {
    QTextListFormat lf;
    lf.setStyle(look.style);
    lf.setIndent(0);
    lf.setNumberPrefix(look.prefix);
    lf.setNumberSuffix(look.suffix);
    if (look.style != QTextListFormat::ListDisc) rtf_lists::setStart(lf, look.start);
    if (!look.fixed.isEmpty()) rtf_lists::setFixedLabel(lf, look.fixed);
    return cursor_.createList(lf);
  }

  std::string_view in_;
  QTextDocument& doc_;
  const bool full_;  // real tables and pictures
  QTextCursor cursor_;
  size_t pos_ = 0;

  std::vector<Group> stack_{Group{}};
  size_t depth_ = 0;
  size_t extraDepth_ = 0;
  size_t skipFrom_ = 0;  // depth of the skipped group in force; 0: none
  bool starred_ = false;
  int pendingSkip_ = 0;
  std::optional<unsigned char> lead_;  // a lead byte waiting for its trail byte
  std::optional<CharState> endState_;

  int defaultFont_ = 0;
  int ansiCodePage_ = cp::kWestern;
  struct FontPage {
    std::optional<int> charset;   // from \fcharset
    std::optional<int> codePage;  // from \cpg
  };
  std::map<int, FontPage> fontPages_;
  std::map<int, FontEntry> fonts_;
  QString fontName_;
  int currentFont_ = -1;

  ColourPart colourPart_;
  std::vector<std::optional<QColor>> colours_;

  // {\*\pn ...} of the paragraph.
  enum class PnKind { None, Bullet, Number };
  struct PnState {
    PnKind kind = PnKind::None;
    QTextListFormat::Style style = QTextListFormat::ListDecimal;
    int start = 1;
    QString before;
    QString after;
    bool hasAfter = false;
  };
  PnState pn_;
  // The list table and the override table; lists in the document by their
  // override and level.
  std::vector<ListDefinition> lists_;
  std::vector<ListOverride> overrides_;
  bool listInProgress_ = false;
  bool levelInProgress_ = false;
  bool overrideInProgress_ = false;
  bool overrideLevelInProgress_ = false;
  bool levelOfOverride_ = false;  // the level being read is an override's
  QString levelText_;
  QString listLabel_;  // {\listtext ...} of the paragraph
  std::map<std::pair<int, int>, QPointer<QTextList>> tableLists_;
  // An unfinished UTF-8 sequence: bytes still to come, value so far, least value.
  int utf8Need_ = 0;
  char32_t utf8Value_ = 0;
  char32_t utf8Min_ = 0;

  // The {\pict ...} group being read, and a hex digit waiting for its pair.
  rtf_pictures::Picture picture_;
  int nibble_ = -1;
  qint64 pixelBudget_ = kDecodedPixelBudget;
  // The table being read: its columns' right edges (twips, rising) and
  // those of cells without a defined edge, the rows it has used (the others
  // wait for rows to come), its cells so far; its current row, that row's
  // first cell in `placed_`, the current cell's number in the row and its
  // left edge; whether that cell or row has ended; the row definition in
  // force and the cell definition being read.
  struct PlacedCell {
    int row = 0;
    int left = 0;
    int right = 0;
    CellMerge merge = CellMerge::None;
    uint8_t borders = 0;
    bool covered = false;  // continues a merged cell before it
  };
  QPointer<QTextTable> table_;
  std::vector<int> edges_;
  std::vector<int> undefinedEdges_;
  int rowsUsed_ = 0;
  std::vector<PlacedCell> placed_;
  int row_ = 0;
  size_t rowStart_ = 0;
  int cellInRow_ = 0;
  int cellLeft_ = 0;
  bool cellEnded_ = false;
  bool rowEnded_ = false;
  bool endingCell_ = false;  // a \cell ends the paragraph, also one without \intbl
  bool nestedRow_ = false;   // a nested table's row has begun and not ended
  // Whether the current row goes on a row of the source before it; the
  // cells in such rows so far; the number of the current one of a row's
  // surplus cells after its table, counting from 1 (0: none).
  bool inRowOfItsOwn_ = false;
  int cellsInRowsOfTheirOwn_ = 0;
  int surplusCells_ = 0;
  std::vector<CellDefinition> rowDefinition_;
  CellMerge pendingMerge_ = CellMerge::None;
  uint8_t pendingBorders_ = 0;
  uint8_t borderSide_ = 0;  // the side a cell's border words speak of; 0: none

  ParagraphState para_;
  QString run_;
  CharState runState_;
  CharState cachedState_;
  QTextCharFormat cachedFormat_;
  bool haveCached_ = false;
};

}  // namespace

void readRtf(std::string_view rtf, QTextDocument& doc, RtfLayout layout) {
  Reader(rtf, doc, layout).run();
}

std::string rtfBytesFromString(const QString& rtf) {
  std::string out;
  out.reserve(static_cast<size_t>(rtf.size()));
  for (QChar c : rtf) {
    unsigned char b = 0;
    if (common::unicodeToCp1252(c.unicode(), b)) {
      out += static_cast<char>(b);
    } else {
      out += "\\u" + std::to_string(static_cast<int16_t>(c.unicode())) + "?";
    }
  }
  return out;
}

}  // namespace platform
