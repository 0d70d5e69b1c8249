#include "platform/rtf_writer.h"

#include "common/cp1252.h"
#include "platform/rtf_lists.h"
#include "platform/rtf_pictures.h"
#include "platform/rtf_units.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// What one run of text looks like, as indexes into the tables of the output.
// A table's column width where the document gives none, and the width a
// table of relative widths is written for (a page of text), in twips.
constexpr int kDefaultCellTwips = 2000;
constexpr int kTableTwips = 9000;
// No column is written wider than 22 inches, so no row's edges overflow.
constexpr int kMaxCellTwips = 31680;

struct RunFormat {
  int font = 0;
  int halfPoints = kDefaultHalfPoints;
  int colour = 0;  // 0: automatic
  int background = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int vertical = 0;

  bool operator==(const RunFormat&) const = default;
};

class Writer {
 public:
  Writer(const QTextDocument& doc, int from, int to) : doc_(doc) {
    const int end = doc.characterCount() - 1;  // without the last paragraph end
    from_ = std::clamp(from, 0, end);
    to_ = to < 0 ? end : std::clamp(to, from_, end);
    defaultFamily_ = doc.defaultFont().family();
    defaultHalfPoints_ = doc.defaultFont().pointSizeF() > 0
                             ? static_cast<int>(std::lround(doc.defaultFont().pointSizeF() * 2))
                             : kDefaultHalfPoints;
  }

  std::string run() {
    fonts_.push_back(defaultFamily_);
    colours_.push_back(QColor());  // entry 0: automatic
    forEachFragment([this](const QTextCharFormat& f, const QString&) { collect(f); });
    collect(doc_.findBlock(from_).charFormat());

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl";
    for (size_t i = 0; i < fonts_.size(); ++i) {
      out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
      appendText(out, fonts_[i], false);
      out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (size_t i = 1; i < colours_.size(); ++i) {
      const QColor& c = colours_[i];
      out += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
             std::to_string(c.blue()) + ";";
    }
    out += "}\r\n";
    listTables(out);
    out += "\\viewkind4\\uc1";

    body(out);
    out += "}\r\n";
    return out;
  }

 private:
  template <typename F>
  void forEachFragment(F&& visit) const {
    for (QTextBlock b = doc_.findBlock(from_); b.isValid() && b.position() <= to_; b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const int start = std::max(frag.position(), from_);
        const int end = std::min(frag.position() + frag.length(), to_);
        if (start >= end) continue;
        visit(frag.charFormat(), frag.text().mid(start - frag.position(), end - start));
      }
    }
  }

  int fontIndex(const QTextCharFormat& f) {
    const QStringList families = f.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? defaultFamily_ : families.first();
    auto it = std::find(fonts_.begin(), fonts_.end(), family);
    if (it != fonts_.end()) return static_cast<int>(it - fonts_.begin());
    fonts_.push_back(family);
    return static_cast<int>(fonts_.size()) - 1;
  }

  int colourIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return 0;
    const QColor c = brush.color().toRgb();
    for (size_t i = 1; i < colours_.size(); ++i)
      if (colours_[i].rgb() == c.rgb()) return static_cast<int>(i);
    colours_.push_back(c);
    return static_cast<int>(colours_.size()) - 1;
  }

  RunFormat collect(const QTextCharFormat& f) {
    RunFormat r;
    r.font = fontIndex(f);
    const double pt = f.fontPointSize();
    r.halfPoints = pt > 0 ? static_cast<int>(std::lround(pt * 2)) : defaultHalfPoints_;
    r.colour = f.hasProperty(QTextFormat::ForegroundBrush) ? colourIndex(f.foreground()) : 0;
    r.background = f.hasProperty(QTextFormat::BackgroundBrush) ? colourIndex(f.background()) : 0;
    r.bold = f.fontWeight() >= QFont::DemiBold;
    r.italic = f.fontItalic();
    r.underline = f.fontUnderline();
    r.strike = f.fontStrikeOut();
    switch (f.verticalAlignment()) {
      case QTextCharFormat::AlignSuperScript: r.vertical = 1; break;
      case QTextCharFormat::AlignSubScript: r.vertical = -1; break;
      default: r.vertical = 0; break;
    }
    return r;
  }

  static int toTwips(double px) {
    return static_cast<int>(std::lround(px * kTwipsPerDocumentPixel));
  }

  void paragraphStart(std::string& out, const QTextBlock& b, bool inTable = false) {
    const QTextBlockFormat bf = b.blockFormat();
    out += "\\pard";
    if (inTable) out += "\\intbl";
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter)
      out += "\\qc";
    else if (a & Qt::AlignRight)
      out += "\\qr";
    else if (a & Qt::AlignJustify)
      out += "\\qj";
    if (const int li = toTwips(bf.leftMargin())) out += "\\li" + std::to_string(li);
    if (const int ri = toTwips(bf.rightMargin())) out += "\\ri" + std::to_string(ri);
    if (const int fi = toTwips(bf.textIndent())) out += "\\fi" + std::to_string(fi);
    if (const int sb = toTwips(bf.topMargin())) out += "\\sb" + std::to_string(sb);
    if (const int sa = toTwips(bf.bottomMargin())) out += "\\sa" + std::to_string(sa);
    if (QTextList* list = b.textList()) {
      // {\listtext ...} gives the label to readers without lists; ours takes
      // the list's own numbering, so the label adds no characters.
      const auto found = std::find(lists_.begin(), lists_.end(), list);
      if (found != lists_.end()) {
        const size_t n = static_cast<size_t>(found - lists_.begin());
        out += "\\ls" + std::to_string(n + 1) + "\\ilvl0{\\listtext ";
        const int number = starts_[n] + list->itemNumber(b) - firstItems_[n];
        appendText(out, rtf_lists::label(list->format(), number), false);
        out += "\\tab}";
        return;  // after a group's brace no blank is needed, and one would be text
      }
    }
    out += ' ';
  }

  // Each list of the range becomes a list of one level with an override of
  // its own. A part of a list starts at the number its first item has.
  void listTables(std::string& out) {
    for (QTextBlock b = doc_.findBlock(from_); b.isValid() && b.position() <= to_; b = b.next()) {
      QTextList* list = b.textList();
      if (!list || std::find(lists_.begin(), lists_.end(), list) != lists_.end()) continue;
      lists_.push_back(list);
      firstItems_.push_back(list->itemNumber(b));
      starts_.push_back(
          std::min(rtf_lists::start(list->format()) + list->itemNumber(b), rtf_lists::kMaxStart));
    }
    if (lists_.empty()) return;
    out += "{\\*\\listtable";
    for (size_t i = 0; i < lists_.size(); ++i) {
      const QTextListFormat f = lists_[i]->format();
      // A fixed label is the text of a level that shows no number.
      const QString fixed = rtf_lists::fixedLabel(f).left(100);
      const int nfc = fixed.isEmpty() ? rtf_lists::levelFormatOfStyle(f.style()) : 255;
      const std::string id = std::to_string(i + 1);
      out += "\r\n{\\list\\listtemplateid" + id + "\\listsimple{\\listlevel\\levelnfc" +
             std::to_string(nfc) + "\\levelnfcn" + std::to_string(nfc) +
             "\\leveljc0\\levelfollow0\\levelstartat" + std::to_string(starts_[i]) + "{\\leveltext";
      if (!fixed.isEmpty()) {
        appendHexByte(out, static_cast<unsigned char>(fixed.size()));
        appendText(out, fixed, false);
        out += ";}{\\levelnumbers;}";
      } else if (nfc == 23) {
        out += "\\'01\\u8226 ?;}{\\levelnumbers;}";
      } else {
        // The level's text: its length, the text before the number, the
        // number's place (0: this level), the text after it.
        const QString prefix = f.numberPrefix().left(100);
        const QString suffix = f.numberSuffix().left(100);
        appendHexByte(out, static_cast<unsigned char>(1 + prefix.size() + suffix.size()));
        appendText(out, prefix, false);
        out += "\\'00";
        appendText(out, suffix, false);
        out += ";}{\\levelnumbers";
        appendHexByte(out, static_cast<unsigned char>(prefix.size() + 1));
        out += ";}";
      }
      out += "}{\\listname ;}\\listid" + id + "}";
    }
    out += "}\r\n{\\*\\listoverridetable";
    for (size_t i = 0; i < lists_.size(); ++i) {
      const std::string id = std::to_string(i + 1);
      out += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + "}";
    }
    out += "}\r\n";
  }

  void formatChange(std::string& out, const RunFormat& r) {
    if (haveLast_ && r == last_) return;
    last_ = r;
    haveLast_ = true;
    out += "\\plain\\f" + std::to_string(r.font) + "\\fs" + std::to_string(r.halfPoints);
    if (r.colour) out += "\\cf" + std::to_string(r.colour);
    if (r.background) out += "\\highlight" + std::to_string(r.background);
    if (r.bold) out += "\\b";
    if (r.italic) out += "\\i";
    if (r.underline) out += "\\ul";
    if (r.strike) out += "\\strike";
    if (r.vertical > 0) out += "\\super";
    if (r.vertical < 0) out += "\\sub";
    out += ' ';
  }

  // The outermost table a block stands in; nothing outside tables.
  static QTextTable* outerTable(const QTextBlock& b) {
    QTextTable* outer = nullptr;
    for (QTextFrame* f = QTextCursor(b).currentFrame(); f; f = f->parentFrame())
      if (auto* t = qobject_cast<QTextTable*>(f)) outer = t;
    return outer;
  }

  // A paragraph's text and pictures; false when it has none in the range.
  bool paragraphText(std::string& out, const QTextBlock& b) {
    bool any = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const int start = std::max(frag.position(), from_);
      const int end = std::min(frag.position() + frag.length(), to_);
      if (start >= end) continue;
      const QTextCharFormat cf = frag.charFormat();
      formatChange(out, collect(cf));
      const QString text = frag.text().mid(start - frag.position(), end - start);
      if (rtf_pictures::isPicture(cf)) {
        const std::string picture = rtf_pictures::rtfOf(cf);
        for (QChar c : text)
          if (c == QChar::ObjectReplacementCharacter) out += picture;
      } else {
        appendText(out, text, true);
      }
      any = true;
    }
    // An empty paragraph keeps the format that typing into it would get.
    if (!any) formatChange(out, collect(b.charFormat()));
    return any;
  }

  void body(std::string& out) {
    for (QTextBlock b = doc_.findBlock(from_); b.isValid() && b.position() <= to_; b = b.next()) {
      if (QTextTable* table = outerTable(b)) {
        writeTable(out, *table);
        b = doc_.findBlock(table->lastPosition());
        continue;
      }
      paragraphStart(out, b);
      paragraphText(out, b);
      const int separator = b.position() + b.length() - 1;
      if (separator < to_ && b.next().isValid()) out += "\\par\r\n";
    }
  }

  // Whether a cell has a border on each side (top, left, bottom, right):
  // those it was read with, else those the cells of its column were read
  // with for the most part, else the table's own.
  static std::array<bool, 4> cellBorders(const QTextTable& table, const QTextTableCell& cell) {
    const QTextCharFormat cf = cell.format();
    const QTextTableFormat tf = table.format();
    const QByteArray columns = tf.property(kCellBordersProperty).toByteArray();
    int sides = -1;
    if (cf.hasProperty(kCellBordersProperty))
      sides = cf.intProperty(kCellBordersProperty);
    else if (cell.column() < columns.size())
      sides = uint8_t(columns[cell.column()]);
    if (sides >= 0) {
      return {(sides & kBorderTop) != 0, (sides & kBorderLeft) != 0,
              (sides & kBorderBottom) != 0, (sides & kBorderRight) != 0};
    }
    const bool all = tf.border() > 0 && tf.borderStyle() != QTextFrameFormat::BorderStyle_None;
    return {all, all, all, all};
  }

  // A table as rows of cells. Tables nested in a cell are flattened into it:
  // their paragraphs become paragraphs of the cell. A cell that spans
  // columns is one cell reaching to the right edge of its last column, as
  // word processors write it; borders are written only where a cell has them.
  void writeTable(std::string& out, const QTextTable& table) {
    const QTextTableFormat tf = table.format();
    const QVector<QTextLength> widths = tf.columnWidthConstraints();
    std::vector<int> rights;
    int right = 0;
    for (int c = 0; c < table.columns(); ++c) {
      int twips = kDefaultCellTwips;
      if (c < widths.size()) {
        const QTextLength& w = widths[c];
        if (w.type() == QTextLength::FixedLength && w.rawValue() > 0)
          twips = toTwips(std::min(w.rawValue(), kMaxCellTwips / kTwipsPerDocumentPixel));
        else if (w.type() == QTextLength::PercentageLength && w.rawValue() > 0)
          twips = static_cast<int>(kTableTwips * std::min(w.rawValue(), 100.0) / 100);
      }
      right += std::clamp(twips, 1, kMaxCellTwips);
      rights.push_back(right);
    }
    static constexpr const char* kBorderWords[] = {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb",
                                                   "\\clbrdrr"};
    for (int r = 0; r < table.rows(); ++r) {
      out += "\\trowd\\trgaph70\\trleft0";
      for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.column() != c) continue;
        // A cell that spans rows stands in the rows below as a cell that
        // continues it, so the cells after it keep their places.
        if (cell.row() != r) out += "\\clvmrg";
        const std::array<bool, 4> borders = cellBorders(table, cell);
        for (size_t side = 0; side < borders.size(); ++side)
          if (borders[side]) out += std::string(kBorderWords[side]) + "\\brdrs\\brdrw10";
        const int last = std::min(c + cell.columnSpan(), table.columns()) - 1;
        out += "\\cellx" + std::to_string(rights[size_t(last)]);
      }
      out += "\r\n";
      for (int c = 0; c < table.columns(); ++c) {
        const QTextTableCell cell = table.cellAt(r, c);
        if (cell.column() != c) continue;
        if (cell.row() != r) {
          out += "\\pard\\intbl\\cell ";
          continue;
        }
        const int last = cell.lastPosition();
        for (QTextBlock b = doc_.findBlock(cell.firstPosition()); b.isValid() && b.position() <= last;
             b = b.next()) {
          paragraphStart(out, b, true);
          paragraphText(out, b);
          out += b.position() + b.length() - 1 >= last ? "\\cell " : "\\par\r\n";
        }
      }
      out += "\\row\r\n";
    }
  }

  static void appendHexByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }

  static void appendText(std::string& out, const QString& text, bool body) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const char16_t c = text[i].unicode();
      if (c == u'\\' || c == u'{' || c == u'}') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c == u'\t' && body) {
        out += "\\tab ";
      } else if (c == QChar::LineSeparator && body) {
        out += "\\line ";
      } else if (c == u'\u00A0') {
        out += "\\~";
      } else if (c >= 0x20 && c < 0x80) {
        out += static_cast<char>(c);
      } else if (c < 0x20) {
        appendHexByte(out, static_cast<unsigned char>(c));
      } else if (c == QChar::ObjectReplacementCharacter) {
        // An embedded object has no text of its own.
      } else {
        unsigned char byte = 0;
        // The C1 controls share their byte with unassigned places of the
        // code page; they go as \uN so the reader gets them back.
        if (common::unicodeToCp1252(c, byte) && (byte >= 0xA0 || c >= 0x100)) {
          appendHexByte(out, byte);
        } else {
          // "?" stands in for readers that cannot show the character.
          out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
        }
      }
    }
  }

  const QTextDocument& doc_;
  int from_ = 0;
  int to_ = 0;
  QString defaultFamily_;
  int defaultHalfPoints_ = kDefaultHalfPoints;
  std::vector<QString> fonts_;
  std::vector<QColor> colours_;
  RunFormat last_;
  bool haveLast_ = false;
  // The lists of the written range in the order of their first items, the
  // item number of each first item and the number it shows.
  std::vector<QTextList*> lists_;
  std::vector<int> firstItems_;
  std::vector<int> starts_;
};

}  // namespace

std::string writeRtf(const QTextDocument& doc, int from, int to) {
  const int end = doc.characterCount() - 1;
  const int first = std::clamp(from, 0, end);
  const int last = to < 0 ? end : std::clamp(to, first, end);
  // A part that reaches into a table is taken as Qt selects it (whole
  // cells) and written as a document of its own.
  if (first > 0 || last < end) {
    QTextCursor range(const_cast<QTextDocument*>(&doc));
    range.setPosition(first);
    range.setPosition(last, QTextCursor::KeepAnchor);
    bool table = false;
    for (QTextBlock b = doc.findBlock(first); b.isValid() && b.position() <= last && !table;
         b = b.next())
      table = QTextCursor(b).currentTable() != nullptr;
    if (table) {
      QTextDocument part;
      part.setDefaultFont(doc.defaultFont());
      QTextCursor(&part).insertFragment(range.selection());
      return Writer(part, 0, -1).run();
    }
  }
  return Writer(doc, first, last).run();
}

std::string plainTextCp1252(const QString& text) {
  return common::utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                   static_cast<size_t>(text.size())));
}

}  // namespace platform
