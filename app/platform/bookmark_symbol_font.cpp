#include "platform/bookmark_symbol_font.h"

#include <QFontDatabase>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A TrueType font is a handful of big-endian tables; this one has what
// FreeType and fontconfig need to register it: head, hhea, maxp, OS/2, hmtx,
// cmap, loca, glyf, name and post.

constexpr int kUnitsPerEm = 1000;
constexpr int kAscent = 800;
constexpr int kDescent = 200;
constexpr int kAdvance = 800;

class Bytes {
 public:
  void u8(unsigned v) { data_.push_back(static_cast<char>(v & 0xFF)); }
  void u16(unsigned v) {
    u8(v >> 8);
    u8(v);
  }
  void s16(int v) { u16(static_cast<uint16_t>(static_cast<int16_t>(v))); }
  void u32(uint32_t v) {
    u16(v >> 16);
    u16(v & 0xFFFF);
  }
  void tag(const char* t) { data_.append(t, 4); }
  void raw(const std::string& s) { data_ += s; }
  void padTo4() {
    while (data_.size() % 4) u8(0);
  }
  size_t size() const { return data_.size(); }
  std::string& data() { return data_; }

 private:
  std::string data_;
};

uint32_t checksum(const std::string& table) {
  uint32_t sum = 0;
  for (size_t i = 0; i < table.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < table.size() ? static_cast<unsigned char>(table[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

using Contour = std::vector<std::pair<int, int>>;  // on-curve points, clockwise

// A simple glyph of straight-edged contours.
std::string glyph(const std::vector<Contour>& contours) {
  Bytes g;
  int xMin = 0x7FFF, yMin = 0x7FFF, xMax = -0x8000, yMax = -0x8000;
  for (const Contour& c : contours)
    for (auto [x, y] : c) {
      xMin = std::min(xMin, x);
      yMin = std::min(yMin, y);
      xMax = std::max(xMax, x);
      yMax = std::max(yMax, y);
    }
  g.s16(static_cast<int>(contours.size()));
  g.s16(xMin);
  g.s16(yMin);
  g.s16(xMax);
  g.s16(yMax);
  int end = -1;
  for (const Contour& c : contours) {
    end += static_cast<int>(c.size());
    g.u16(end);
  }
  g.u16(0);  // no instructions
  for (const Contour& c : contours)
    for (size_t i = 0; i < c.size(); ++i) g.u8(0x01);  // on curve, 16-bit deltas
  int last = 0;
  for (const Contour& c : contours)
    for (auto p : c) {
      g.s16(p.first - last);
      last = p.first;
    }
  last = 0;
  for (const Contour& c : contours)
    for (auto p : c) {
      g.s16(p.second - last);
      last = p.second;
    }
  if (g.size() % 2) g.u8(0);
  return g.data();
}

std::string buildFont() {
  const QString family = QStringLiteral("Wingdings");
  // Glyph 0 is the empty .notdef. The blank and the printable ASCII and
  // Latin-1 characters get a glyph each, so font matching takes the font for
  // Latin text; "2" is the bookmark ribbon, the rest a small square.
  std::vector<char16_t> codes;
  for (char16_t c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
  for (char16_t c = 0xA0; c <= 0xFF; ++c) codes.push_back(c);
  const Contour ribbon = {{200, 760}, {600, 760}, {600, -120}, {400, 90}, {200, -120}};
  const Contour square = {{200, 500}, {600, 500}, {600, 100}, {200, 100}};
  std::vector<std::string> glyphs{std::string()};
  for (char16_t c : codes) {
    if (c == u' ' || c == 0xA0)
      glyphs.push_back(std::string());
    else
      glyphs.push_back(glyph({c == u'2' ? ribbon : square}));
  }
  const int numGlyphs = static_cast<int>(glyphs.size());

  std::map<std::string, std::string> tables;

  Bytes glyf, loca;
  for (const std::string& g : glyphs) {
    loca.u16(static_cast<unsigned>(glyf.size() / 2));
    glyf.raw(g);
  }
  loca.u16(static_cast<unsigned>(glyf.size() / 2));
  tables["glyf"] = glyf.data();
  tables["loca"] = loca.data();

  Bytes head;
  head.u32(0x00010000);
  head.u32(0x00010000);
  head.u32(0);  // checkSumAdjustment, set at the end
  head.u32(0x5F0F3CF5);
  head.u16(0x000B);
  head.u16(kUnitsPerEm);
  for (int i = 0; i < 4; ++i) head.u32(0);  // created, modified
  head.s16(0);
  head.s16(-120);
  head.s16(kAdvance);
  head.s16(760);
  head.u16(0);  // macStyle
  head.u16(8);
  head.s16(2);
  head.s16(0);  // short loca offsets
  head.s16(0);
  tables["head"] = head.data();

  Bytes hhea;
  hhea.u32(0x00010000);
  hhea.s16(kAscent);
  hhea.s16(-kDescent);
  hhea.s16(0);
  hhea.u16(kAdvance);
  hhea.s16(0);
  hhea.s16(0);
  hhea.s16(600);
  hhea.s16(1);
  hhea.s16(0);
  hhea.s16(0);
  for (int i = 0; i < 4; ++i) hhea.s16(0);
  hhea.s16(0);
  hhea.u16(numGlyphs);
  tables["hhea"] = hhea.data();

  Bytes maxp;
  maxp.u32(0x00010000);
  maxp.u16(numGlyphs);
  maxp.u16(5);  // most points in a glyph
  maxp.u16(1);  // most contours
  maxp.u16(0);
  maxp.u16(0);
  maxp.u16(2);
  for (int i = 0; i < 8; ++i) maxp.u16(0);
  tables["maxp"] = maxp.data();

  Bytes os2;
  os2.u16(4);
  os2.s16(kAdvance);
  os2.u16(400);
  os2.u16(5);
  os2.u16(0);
  for (int v : {650, 700, 0, 140, 650, 700, 0, 480, 50, 250}) os2.s16(v);
  os2.s16(0);
  for (int i = 0; i < 10; ++i) os2.u8(0);  // panose
  os2.u32(0x00000003);                     // Basic Latin, Latin-1 Supplement
  os2.u32(0);
  os2.u32(0);
  os2.u32(0);
  os2.tag("CRVN");
  os2.u16(0x0040);  // regular
  os2.u16(0x20);
  os2.u16(0xFF);
  os2.s16(kAscent);
  os2.s16(-kDescent);
  os2.s16(0);
  os2.u16(kAscent);
  os2.u16(kDescent);
  os2.u32(0x00000001);  // code page 1252
  os2.u32(0);
  os2.s16(500);
  os2.s16(700);
  os2.u16(0);
  os2.u16(0x20);
  os2.u16(0);
  tables["OS/2"] = os2.data();

  Bytes hmtx;
  for (int i = 0; i < numGlyphs; ++i) {
    hmtx.u16(kAdvance);
    hmtx.s16(i == 0 ? 0 : 200);
  }
  tables["hmtx"] = hmtx.data();

  // cmap: one Unicode subtable of format 4, a segment per run of codes.
  std::vector<std::array<int, 3>> segments;  // first, last, first glyph
  for (size_t i = 0; i < codes.size(); ++i) {
    const int glyphId = static_cast<int>(i) + 1;
    if (!segments.empty() && segments.back()[1] + 1 == codes[i])
      segments.back()[1] = codes[i];
    else
      segments.push_back({codes[i], codes[i], glyphId});
  }
  segments.push_back({0xFFFF, 0xFFFF, 0});
  const int segCount = static_cast<int>(segments.size());
  int searchRange = 2, entrySelector = 0;
  while (searchRange * 2 <= segCount * 2) {
    searchRange *= 2;
    ++entrySelector;
  }
  Bytes sub;
  sub.u16(4);
  sub.u16(16 + 8 * segCount);
  sub.u16(0);
  sub.u16(segCount * 2);
  sub.u16(searchRange);
  sub.u16(entrySelector);
  sub.u16(segCount * 2 - searchRange);
  for (auto& s : segments) sub.u16(s[1]);
  sub.u16(0);
  for (auto& s : segments) sub.u16(s[0]);
  for (auto& s : segments) sub.u16(static_cast<uint16_t>(s[0] == 0xFFFF ? 1 : s[2] - s[0]));
  for (size_t i = 0; i < segments.size(); ++i) sub.u16(0);
  Bytes cmap;
  cmap.u16(0);
  cmap.u16(1);
  cmap.u16(3);
  cmap.u16(1);
  cmap.u32(12);
  cmap.raw(sub.data());
  tables["cmap"] = cmap.data();

  const std::pair<int, QString> names[] = {{1, family},
                                           {2, QStringLiteral("Regular")},
                                           {3, QStringLiteral("corvana Wingdings Regular")},
                                           {4, family},
                                           {5, QStringLiteral("Version 1.0")},
                                           {6, family}};
  Bytes name, strings;
  name.u16(0);
  name.u16(static_cast<unsigned>(std::size(names)));
  name.u16(static_cast<unsigned>(6 + 12 * std::size(names)));
  for (const auto& [id, text] : names) {
    name.u16(3);
    name.u16(1);
    name.u16(0x409);
    name.u16(id);
    name.u16(static_cast<unsigned>(text.size() * 2));
    name.u16(static_cast<unsigned>(strings.size()));
    for (QChar ch : text) strings.u16(ch.unicode());
  }
  name.raw(strings.data());
  tables["name"] = name.data();

  Bytes post;
  post.u32(0x00030000);
  post.u32(0);
  post.s16(-100);
  post.s16(50);
  for (int i = 0; i < 5; ++i) post.u32(0);
  tables["post"] = post.data();

  // The file: offset table, table records sorted by tag, tables 4-aligned.
  const int numTables = static_cast<int>(tables.size());
  int tableSearch = 1, tableSelector = 0;
  while (tableSearch * 2 <= numTables) {
    tableSearch *= 2;
    ++tableSelector;
  }
  Bytes font;
  font.u32(0x00010000);
  font.u16(numTables);
  font.u16(tableSearch * 16);
  font.u16(tableSelector);
  font.u16(numTables * 16 - tableSearch * 16);
  size_t offset = 12 + 16 * static_cast<size_t>(numTables);
  size_t headOffset = 0;
  for (const auto& [tag, data] : tables) {  // std::map sorts the tags
    font.tag(tag.c_str());
    font.u32(checksum(data));
    font.u32(static_cast<uint32_t>(offset));
    font.u32(static_cast<uint32_t>(data.size()));
    if (tag == "head") headOffset = offset;
    offset += (data.size() + 3) / 4 * 4;
  }
  for (const auto& entry : tables) {
    font.raw(entry.second);
    font.padTo4();
  }
  const uint32_t adjustment = 0xB1B0AFBAu - checksum(font.data());
  std::string& out = font.data();
  for (int k = 0; k < 4; ++k)
    out[headOffset + 8 + k] = static_cast<char>((adjustment >> (24 - 8 * k)) & 0xFF);
  return out;
}

}  // namespace

QByteArray bookmarkSymbolFontData() {
  const std::string font = buildFont();
  return QByteArray(font.data(), static_cast<qsizetype>(font.size()));
}

bool registerBookmarkSymbolFont() {
  static const bool registered =
      QFontDatabase::addApplicationFontFromData(bookmarkSymbolFontData()) >= 0;
  return registered;
}

}  // namespace platform
