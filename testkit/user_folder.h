#pragma once

#include <string>
#include <vector>

namespace testkit {

// The nine default user files an installation seeds a new user folder with.
inline constexpr const char* kSeededUserFileNames[9] = {
    "back.cbs",     "bdata.cbs", "bookmark.cbs",   "pdata.cbs",  "settings.cbs",
    "settings.dat", "tdata.cbs", "textmarker.cbs", "tmarker.dat"};

// The lines of "pdata.cbs" (values exactly as written after "key=").
struct ProgramOptionsFile {
  std::string interface1 = "not active";
  std::string itype = "3";
  std::string int_bible;
  std::string interface2 = "not_active";
  std::string int_text;
  std::string exit_ok = "False";
  std::string ini_len = "90";
};
// "[APOptions]" and the seven "key=value" lines, each ended by CR LF.
std::string programOptionsBytes(const ProgramOptionsFile& options = {});

// The sixty lines of a standard "settings.dat": font entries, styles,
// colours, sizes in half points.
std::vector<std::string> standardDisplaySettingsLines();
// Lines of code page 1252 text, each ended by CR LF.
std::string crlfLines(const std::vector<std::string>& lines);

// "bdata.cbs": three lines R, G, B.
std::string backgroundColourBytes(int red = 255, int green = 255, int blue = 212);
// "tmarker.dat": the current marker colour and the four marker colours.
std::string markerColoursBytes();
// A 1 x 1 bitmap ("back.cbs").
std::string smallBitmapBytes();

// The notes an installation seeds: "ndata.cbs" and one note file.
struct NoteFile {
  std::string name;
  std::string bytes;
};
std::vector<NoteFile> defaultNotes();

struct UserFilesOptions {
  bool withProgramOptions = true;  // false: no "pdata.cbs"
  bool withNotes = true;           // "anm/" with the default notes
};
// Writes the nine user files (and "anm/") into `folder`.
void writeUserFiles(const std::string& folder, const UserFilesOptions& options = {});

struct SeedOptions {
  bool inStdFolder = true;  // "std/" with "install.inf", else the program folder itself
  bool withProgramOptions = true;
  bool withNotes = true;
};
// Writes the seed of a program folder.
void writeSeedFolder(const std::string& programFolder, const SeedOptions& options = {});

// The user folder of an application-data folder as it is after the first
// start: <appData>/Tamrisoft/KQ_Corvana/user/ with the nine files and
// "anm/ndata.cbs". Returns its path with a trailing "/".
std::string writeSeededUserFolder(const std::string& appDataFolder);

}  // namespace testkit
