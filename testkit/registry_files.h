#pragma once

#include <array>
#include <string>
#include <vector>

// Writers of the content registry's files: the book list "cbs.dat", the
// issue group files, module description files and the information page of
// a CD volume. Texts are given in UTF-8 and written in code page 1252, every
// line ended by CR LF.
namespace testkit {

// One line of "cbs.dat": the group code and "#" when one is given, then every
// field followed by "|".
std::string bookListLine(const std::vector<std::string>& fields, const std::string& groupCode = {});

// "cbs.dat" of the content root.
void writeBookList(const std::string& contentRoot, const std::vector<std::string>& lines);

// The group file "<code>.dat" of the content root: one module folder per line.
void writeGroupFile(const std::string& contentRoot, const std::string& code,
                    const std::vector<std::string>& folders);

// The bytes of a description file "config.tqx": label, picture, folder,
// product, group title, kind key, module key.
std::string moduleConfigBytes(const std::array<std::string, 7>& lines);

// A small RTF page with the text as one paragraph; "\", "{" and "}" escaped,
// characters beyond ASCII as "\'xx" of code page 1252.
std::string infoRtf(const std::string& utf8Text);

// The information page of volume `volume` (0 to 4) of CD `cd` (1 to 4) of the
// series: it names the volume's title as the catalogue searches it.
std::string cdVolumeInfoRtf(int cd, int volume);

}  // namespace testkit
