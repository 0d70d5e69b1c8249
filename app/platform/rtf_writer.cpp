#include "platform/rtf_writer.h"

#include "common/cp1252.h"
#include "platform/rtf_lists.h"
#include "platform/rtf_units.h"

#include <QColor>
#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// What one run of text looks like, as indexes into the tables of the output.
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

  void paragraphStart(std::string& out, const QTextBlock& b) {
    const QTextBlockFormat bf = b.blockFormat();
    out += "\\pard";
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

  void body(std::string& out) {
    for (QTextBlock b = doc_.findBlock(from_); b.isValid() && b.position() <= to_; b = b.next()) {
      paragraphStart(out, b);
      bool any = false;
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const int start = std::max(frag.position(), from_);
        const int end = std::min(frag.position() + frag.length(), to_);
        if (start >= end) continue;
        formatChange(out, collect(frag.charFormat()));
        appendText(out, frag.text().mid(start - frag.position(), end - start), true);
        any = true;
      }
      // An empty paragraph keeps the format that typing into it would get.
      if (!any) formatChange(out, collect(b.charFormat()));
      const int separator = b.position() + b.length() - 1;
      if (separator < to_ && b.next().isValid()) out += "\\par\r\n";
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
  return Writer(doc, from, to).run();
}

std::string plainTextCp1252(const QString& text) {
  return common::utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                   static_cast<size_t>(text.size())));
}

}  // namespace platform
