#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writers of the user's annotation files, byte by byte from their layouts and
// independent of the program's own codecs: the notes index "ndata.cbs", the
// bookmarks "bookmark.cbs" and the text markers "textmarker.cbs". Texts are
// code page 1252 bytes.
namespace testkit {

struct NoteLine {
  std::string title;
  std::string file;  // "b1_23.rtf"
};
// "title|file|file|" CR LF per note.
std::string notesIndexBytes(const std::vector<NoteLine>& notes);

struct BookmarkSpec {
  std::string label;
  std::string key;       // "b1*23"
  std::string type;      // "0" text position, "1" whole article
  std::string position;  // "120", "-1"
  std::string title;
};
// 794 bytes: label 255, key 10, type 1, position 16, title 512; blank-filled,
// a longer value cut.
std::string bookmarkRecordBytes(const BookmarkSpec& b);
std::string bookmarkFileBytes(const std::vector<BookmarkSpec>& bookmarks);

struct MarkerSpec {
  std::string title;
  int16_t colour = 0;
  std::string key;  // "b1*23"
  int16_t start = 0;
  int16_t end = 0;
  int16_t reserved = 0;
  std::string text;
};
// 660 bytes: title 128, colour, key 12, start, end, reserved, text 512;
// integers 16-bit little-endian.
std::string textMarkerRecordBytes(const MarkerSpec& m);
std::string textMarkerFileBytes(const std::vector<MarkerSpec>& markers);

// A record never written: every byte NUL.
std::string zeroRecord(size_t size);

// The demo's annotations on the first article of the first Kalvoriten issue
// (folder "b0"): a note, two bookmarks and three text markers, written into
// the seed folder so every new user folder starts with them.
void writeDemoAnnotations(const std::string& seedFolder);

}  // namespace testkit
