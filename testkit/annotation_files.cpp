#include "testkit/annotation_files.h"

#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {
namespace {

std::string field(const std::string& text, size_t width) {
  std::string out = text.substr(0, width);
  out.append(width - out.size(), ' ');
  return out;
}

void int16le(std::string& out, int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  out.push_back(static_cast<char>(u & 0xFF));
  out.push_back(static_cast<char>(u >> 8));
}

}  // namespace

std::string notesIndexBytes(const std::vector<NoteLine>& notes) {
  std::string out;
  for (const NoteLine& n : notes) out += n.title + "|" + n.file + "|" + n.file + "|\r\n";
  return out;
}

std::string bookmarkRecordBytes(const BookmarkSpec& b) {
  return field(b.label, 255) + field(b.key, 10) + field(b.type, 1) + field(b.position, 16) +
         field(b.title, 512);
}

std::string bookmarkFileBytes(const std::vector<BookmarkSpec>& bookmarks) {
  std::string out;
  for (const BookmarkSpec& b : bookmarks) out += bookmarkRecordBytes(b);
  return out;
}

std::string textMarkerRecordBytes(const MarkerSpec& m) {
  std::string out = field(m.title, 128);
  int16le(out, m.colour);
  out += field(m.key, 12);
  int16le(out, m.start);
  int16le(out, m.end);
  int16le(out, m.reserved);
  out += field(m.text, 512);
  return out;
}

std::string textMarkerFileBytes(const std::vector<MarkerSpec>& markers) {
  std::string out;
  for (const MarkerSpec& m : markers) out += textMarkerRecordBytes(m);
  return out;
}

std::string zeroRecord(size_t size) { return std::string(size, '\0'); }

void writeDemoAnnotations(const std::string& seedFolder) {
  const std::string title = "Licht in der Dunkelheit";
  const std::string key = "b0*1";
  writeFile(common::joinPath(seedFolder, "anm/ndata.cbs"),
            notesIndexBytes({{"Gedanken zum ersten Advent", "b0_1.rtf"}}));
  writeFile(common::joinPath(seedFolder, "anm/b0_1.rtf"),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0"
            "\\fs20 F\\'fcr die Predigt: das eine Licht am Kranz zeigen und von der Wachsamkeit "
            "erz\\'e4hlen.\\par }");
  // Positions count the text as the article window shows it, CR LF as two
  // characters: a bookmark with the signs of the earlier ones in the text,
  // a marker with all signs in it. The signs stand before the headings
  // "Eröffnung" (165) and "Fürbitten" (824 in the article's own text).
  writeFile(common::joinPath(seedFolder, "bookmark.cbs"),
            bookmarkFileBytes({{"Er\xF6"
                                "ffnung",
                                key, "0", "165", title},
                               {"F\xFCrbitten", key, "0", "825", title}}));
  writeFile(common::joinPath(seedFolder, "textmarker.cbs"),
            textMarkerFileBytes(
                {{title, 0, key, 415, 441, 0, "Ein einziges Licht brennt."},
                 {title, 1, key, 609, 627, 0, "Seid also wachsam!"},
                 {title, 2, key, 1201, 1237, 0, "Der Herr segne euch und beh\xFCte euch."}}));
}

}  // namespace testkit
