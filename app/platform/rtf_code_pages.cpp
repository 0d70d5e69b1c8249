#include "platform/rtf_code_pages.h"

#include "common/cp1252.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform::rtf_code_pages {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The converter names of the code pages we read besides 1252.
const char* converterName(int codePage) {
  switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    case 932:
    case kMacJapanese: return "windows-932";
    case 936: return "windows-936";
    case 949: return "windows-949";
    case 950: return "windows-950";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    default: return nullptr;
  }
}

// Qt's converter of one code page, with what it has answered.
class Converter {
 public:
  explicit Converter(const char* name) : name_(name) {}

  bool ok() const { return QStringDecoder(name_).isValid(); }

  // The single character the bytes stand for; U+FFFD for none or several.
  // A fresh decoder each time: no state of an earlier call may carry over.
  char32_t convert(const char* bytes, qsizetype count) const {
    QStringDecoder decoder(name_);
    QString s = decoder.decode(QByteArrayView(bytes, count));
    s += decoder.decode(QByteArrayView());
    if (decoder.hasError() || s.isEmpty()) return kReplacement;
    if (s.size() == 1) return s.front().unicode();
    if (s.size() == 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
      return QChar::surrogateToUcs4(s[0], s[1]);
    return kReplacement;
  }

  const std::array<char16_t, 256>& singleBytes() {
    if (!single_) {
      single_ = std::make_unique<std::array<char16_t, 256>>();
      for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const char32_t c = b < 0x80 ? char32_t(b) : convert(&byte, 1);
        (*single_)[static_cast<size_t>(b)] =
            c > 0xFFFF ? static_cast<char16_t>(kReplacement) : static_cast<char16_t>(c);
      }
    }
    return *single_;
  }

  std::unordered_map<unsigned, char32_t> pairs;

 private:
  const char* name_;
  std::unique_ptr<std::array<char16_t, 256>> single_;
};

std::mutex& converterMutex() {
  static std::mutex m;
  return m;
}

// Held for the whole run of the program: a document names few code pages.
Converter* converterFor(int codePage) {
  static std::map<int, std::unique_ptr<Converter>> converters;
  auto& slot = converters[codePage];
  if (!slot) {
    const char* name = converterName(codePage);
    if (!name) return nullptr;
    slot = std::make_unique<Converter>(name);
  }
  return slot->ok() ? slot.get() : nullptr;
}

}  // namespace

std::optional<int> ofCharset(int charset) {
  switch (charset) {
    case 0: return kWestern;
    case 2: return kSymbol;
    case 77: return 10000;
    case 78: return kMacJapanese;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return std::nullopt;
  }
}

bool isKnown(int codePage) {
  return codePage == kWestern || codePage == kSymbol || codePage == kUtf8 ||
         converterName(codePage) != nullptr;
}

bool isDoubleByte(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
         codePage == kMacJapanese;
}

bool isLeadByte(int codePage, unsigned char b) {
  switch (codePage) {
    case 932:
    case kMacJapanese: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    default: return false;
  }
}

char16_t decodeByte(int codePage, unsigned char byte) {
  if (codePage == kSymbol) return byte;
  if (codePage == kMacJapanese) {
    // The single bytes the Mac adds to Shift-JIS.
    switch (byte) {
      case 0x80: return u'\\';
      case 0xA0: return u'\u00A0';
      case 0xFD: return u'\u00A9';
      case 0xFE: return u'\u2122';
      case 0xFF: return u'\u2026';
      default: break;
    }
  }
  if (byte < 0x80 || codePage == kWestern || !converterName(codePage))
    return common::cp1252ToUnicode(byte);
  std::lock_guard lock(converterMutex());
  Converter* c = converterFor(codePage);
  return c ? c->singleBytes()[byte] : common::cp1252ToUnicode(byte);
}

char32_t decodePair(int codePage, unsigned char lead, unsigned char trail) {
  std::lock_guard lock(converterMutex());
  Converter* c = converterFor(codePage);
  if (!c) return kReplacement;
  const unsigned key = (unsigned{lead} << 8) | trail;
  const auto found = c->pairs.find(key);
  if (found != c->pairs.end()) return found->second;
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  const char32_t ch = c->convert(bytes, 2);
  c->pairs.emplace(key, ch);
  return ch;
}

}  // namespace platform::rtf_code_pages
