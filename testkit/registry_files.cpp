#include "testkit/registry_files.h"

#include <stdexcept>

#include "app/core/cd_catalogue.h"
#include "common/cp1252.h"
#include "testkit/temp_dir.h"

namespace testkit {
namespace {

std::string crLfLines(const std::vector<std::string>& utf8Lines) {
  std::string out;
  for (const std::string& line : utf8Lines) out += common::utf8ToCp1252(line) + "\r\n";
  return out;
}

}  // namespace

std::string bookListLine(const std::vector<std::string>& fields, const std::string& groupCode) {
  std::string line = groupCode.empty() ? std::string() : groupCode + "#";
  for (const std::string& field : fields) line += field + "|";
  return line;
}

void writeBookList(const std::string& contentRoot, const std::vector<std::string>& lines) {
  writeFile(contentRoot + "/cbs.dat", crLfLines(lines));
}

void writeGroupFile(const std::string& contentRoot, const std::string& code,
                    const std::vector<std::string>& folders) {
  writeFile(contentRoot + "/" + code + ".dat", crLfLines(folders));
}

std::string moduleConfigBytes(const std::array<std::string, 7>& lines) {
  return crLfLines(std::vector<std::string>(lines.begin(), lines.end()));
}

std::string infoRtf(const std::string& utf8Text) {
  std::string body;
  static const char* kHex = "0123456789abcdef";
  for (unsigned char byte : common::utf8ToCp1252(utf8Text)) {
    if (byte == '\\' || byte == '{' || byte == '}') {
      body += '\\';
      body += static_cast<char>(byte);
    } else if (byte >= 0x80) {
      body += "\\'";
      body += kHex[byte >> 4];
      body += kHex[byte & 15];
    } else {
      body += static_cast<char>(byte);
    }
  }
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 " + body +
         "\\par }";
}

std::string cdVolumeInfoRtf(int cd, int volume) {
  for (const core::CdVolume& row : core::kCdCatalogue)
    if (row.cd == cd && row.volume == volume)
      return infoRtf(std::string("Band ") + std::to_string(volume) + ": " + row.searchedTitle);
  throw std::invalid_argument("no such volume of the CD series");
}

}  // namespace testkit
