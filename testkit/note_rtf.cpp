#include "testkit/note_rtf.h"

namespace testkit {
namespace {

std::string hex(const std::string& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += kHex[b >> 4];
    out += kHex[b & 15];
    if (i % 64 == 63) out += "\r\n";
  }
  return out;
}

}  // namespace

std::string smallPng() {
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x42,
      0x86, 0x89, 0xa6, 0x00, 0x00, 0x00, 0x1c, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x38,
      0xa0, 0xa0, 0x80, 0x86, 0x14, 0x1c, 0x0e, 0xa0, 0x21, 0x06, 0x3a, 0x2b, 0xc2, 0x14, 0xc2,
      0xd4, 0x46, 0x67, 0x45, 0x00, 0xfc, 0x8e, 0x66, 0x01, 0xd9, 0x49, 0x6b, 0x9b, 0x00, 0x00,
      0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(kPng), sizeof kPng);
}

std::string noteRtfWithTableAndPicture(const std::string& png) {
  const std::string row =
      "\\trowd\\trgaph108\\trleft0\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
      "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx1500"
      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
      "\\clbrdrr\\brdrs\\brdrw10\\cellx4500\r\n";
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 "
         "Arial;}}\r\n{\\*\\generator Textverarbeitung 1.0;}\\viewkind4\\uc1\r\n"
         "\\pard\\sa120\\f0\\fs24 Vorher\\par\r\n"
         "\\pard {\\*\\shppict{\\pict{\\*\\picprop}\\pngblip\\picw12\\pich8\\picwgoal1800"
         "\\pichgoal1200\r\n" +
         hex(png) +
         "}}{\\nonshppict{\\pict\\wmetafile8\\picw317\\pich212\\picwgoal1800\\pichgoal1200 "
         "0100090000036e00000000004500000000000400000003010800050000000b0200000000}}\\par\r\n" +
         row + "\\pard\\intbl Lied\\cell EG 316\\cell\\row\r\n" + row +
         "\\pard\\intbl {\\b Lesung}\\cell Lk 2,1-20\\cell\\row\r\n"
         "\\pard Nachher\\par\r\n}";
}

std::string noteTextWithTableAndPicture() {
  return "Vorher\r\n\xEF\xBF\xBC\r\nLied\r\nEG 316\r\nLesung\r\nLk 2,1-20\r\nNachher\r\n";
}

}  // namespace testkit
