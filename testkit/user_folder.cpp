#include "testkit/user_folder.h"

#include "common/little_endian.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

#include <filesystem>

namespace testkit {

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string programOptionsBytes(const ProgramOptionsFile& o) {
  return crlfLines({"[APOptions]", "interface1=" + o.interface1, "itype=" + o.itype,
                    "int_bible=" + o.int_bible, "interface2=" + o.interface2,
                    "int_text=" + o.int_text, "exit_ok=" + o.exit_ok, "ini_len=" + o.ini_len});
}

std::vector<std::string> standardDisplaySettingsLines() {
  std::vector<std::string> lines{"fswiss Verdana"};
  for (int i = 1; i < 10; ++i) lines.push_back("fcharset0 Verdana");
  for (int i = 0; i < 10; ++i) lines.push_back("plain");
  const int colours[10][3] = {{0, 0, 0},   {128, 0, 0},   {0, 0, 128}, {128, 0, 0}, {0, 0, 0},
                              {0, 0, 128}, {128, 128, 0}, {0, 0, 155}, {0, 0, 0},   {128, 0, 0}};
  for (const auto& rgb : colours)
    for (int c : rgb) lines.push_back(std::to_string(c));
  for (const char* size : {"0", "40", "28", "26", "20", "20", "20", "20", "16", "22"})
    lines.push_back(size);
  return lines;
}

std::string backgroundColourBytes(int red, int green, int blue) {
  return crlfLines({std::to_string(red), std::to_string(green), std::to_string(blue)});
}

std::string markerColoursBytes() {
  return crlfLines({"0", "7,7,255", "255,7,7", "255,255,7", "7,255,7"});
}

std::string smallBitmapBytes() {
  std::string bmp = "BM";
  common::appendInt32LE(bmp, 58);  // file size
  common::appendInt32LE(bmp, 0);
  common::appendInt32LE(bmp, 54);  // pixel data offset
  common::appendInt32LE(bmp, 40);  // header size
  common::appendInt32LE(bmp, 1);   // width
  common::appendInt32LE(bmp, 1);   // height
  common::appendInt16LE(bmp, 1);   // planes
  common::appendInt16LE(bmp, 24);  // bits per pixel
  common::appendInt32LE(bmp, 0);   // no compression
  common::appendInt32LE(bmp, 4);   // pixel data size
  common::appendInt32LE(bmp, 2835);
  common::appendInt32LE(bmp, 2835);
  common::appendInt32LE(bmp, 0);
  common::appendInt32LE(bmp, 0);
  bmp += std::string("\xD4\xFF\xFF\x00", 4);  // one pixel (blue, green, red) and padding
  return bmp;
}

std::vector<NoteFile> defaultNotes() {
  return {{"ndata.cbs", "Predigt|b1_23.rtf|b1_23.rtf|\r\n"},
          {"b1_23.rtf",
           "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 "
           "Gedanken zur Predigt\\par }"}};
}

void writeUserFiles(const std::string& folder, const UserFilesOptions& options) {
  std::filesystem::create_directories(folder);
  for (const char* name : kSeededUserFileNames) {
    const std::string path = common::joinPath(folder, name);
    const std::string n(name);
    if (n == "pdata.cbs") {
      if (options.withProgramOptions) writeFile(path, programOptionsBytes());
    } else if (n == "settings.dat") {
      writeFile(path, crlfLines(standardDisplaySettingsLines()));
    } else if (n == "bdata.cbs") {
      writeFile(path, backgroundColourBytes());
    } else if (n == "tmarker.dat") {
      writeFile(path, markerColoursBytes());
    } else if (n == "back.cbs") {
      writeFile(path, smallBitmapBytes());
    } else {
      writeFile(path, "");  // bookmarks, text markers and the two unread files start empty
    }
  }
  if (options.withNotes)
    for (const NoteFile& note : defaultNotes())
      writeFile(common::joinPath(common::joinPath(folder, "anm"), note.name), note.bytes);
}

void writeSeedFolder(const std::string& programFolder, const SeedOptions& options) {
  std::string seed = programFolder;
  if (options.inStdFolder) {
    seed = common::joinPath(programFolder, "std");
    writeFile(common::joinPath(seed, "install.inf"), "[Version]\r\n");
  }
  writeUserFiles(seed, {options.withProgramOptions, options.withNotes});
}

std::string writeSeededUserFolder(const std::string& appDataFolder) {
  const std::string user =
      common::withTrailingSlash(common::joinPath(appDataFolder, "Tamrisoft/KQ_Corvana/user"));
  writeUserFiles(user, {true, false});
  writeFile(common::joinPath(user, "anm/ndata.cbs"), "");
  return user;
}

}  // namespace testkit
