#include "platform/rtf_code_pages.h"

#include "common/cp1252.h"

#include <iconv.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform::rtf_code_pages {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The converter names of the code pages we read.
const char* converterName(int codePage) {
  switch (codePage) {
    case 437: return "CP437";
    case 850: return "CP850";
    case 874: return "CP874";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 1361: return "JOHAB";
    case 10000: return "MACINTOSH";
    default: return nullptr;
  }
}

// One open converter to UTF-32 per code page, with what it has answered.
class Converter {
 public:
  explicit Converter(const char* name) : cd_(iconv_open("UTF-32LE", name)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The single character the bytes stand for; U+FFFD for none or several.
  char32_t convert(const unsigned char* bytes, size_t count) {
    if (!ok()) return kReplacement;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 4> in{};
    std::memcpy(in.data(), bytes, count);
    std::array<char, 16> out{};
    char* inPtr = in.data();
    size_t inLeft = count;
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
      return kReplacement;
    // Code page 1258 holds a base letter back until it knows whether a
    // combining mark follows: flush it.
    iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
    if (out.size() - outLeft != 4) return kReplacement;
    const auto* u = reinterpret_cast<const unsigned char*>(out.data());
    const char32_t c =
        char32_t{u[0]} | (char32_t{u[1]} << 8) | (char32_t{u[2]} << 16) | (char32_t{u[3]} << 24);
    return c == 0 && bytes[0] != 0 ? kReplacement : c;
  }

  std::array<char16_t, 256>& singleBytes() {
    if (!single_) {
      single_ = std::make_unique<std::array<char16_t, 256>>();
      for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t c = b < 0x80 ? char32_t{b} : convert(&byte, 1);
        (*single_)[b] = c > 0xFFFF ? static_cast<char16_t>(kReplacement) : static_cast<char16_t>(c);
      }
    }
    return *single_;
  }

  std::unordered_map<unsigned, char32_t> pairs;

 private:
  iconv_t cd_;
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
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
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
  return codePage == kWestern || codePage == kSymbol || converterName(codePage) != nullptr;
}

bool isDoubleByte(int codePage) {
  return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
         codePage == 1361;
}

bool isLeadByte(int codePage, unsigned char b) {
  switch (codePage) {
    case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950: return b >= 0x81 && b <= 0xFE;
    case 1361: return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xF9);
    default: return false;
  }
}

char16_t decodeByte(int codePage, unsigned char byte) {
  if (codePage == kSymbol) return byte;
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
  const unsigned char bytes[2] = {lead, trail};
  const char32_t ch = c->convert(bytes, 2);
  c->pairs.emplace(key, ch);
  return ch;
}

}  // namespace platform::rtf_code_pages
