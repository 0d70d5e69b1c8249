#include "testkit/index_lists.h"

#include "common/cp1252.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {

std::string indexHeadingLine(const std::string& utf8Text, const std::vector<int>& slots) {
  std::string line = common::utf8ToCp1252(utf8Text) + "*";
  for (int s : slots) line += "|" + std::to_string(s) + "+";
  return line;
}

std::string indexEntryLine(const std::string& utf8Text, const std::vector<IndexElement>& elements) {
  std::string line = common::utf8ToCp1252(utf8Text);
  for (const IndexElement& e : elements)
    line += "|x+" + std::to_string(e.slot) + "+" + std::to_string(e.article);
  return line + "|";
}

void writeIndexList(const std::string& programFolder, const std::string& fileName,
                    const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  writeFile(common::joinPath(common::joinPath(programFolder, "xrk"), fileName), bytes);
}

void writeDemoIndexLists(const std::string& programFolder) {
  constexpr int kKgl3 = 9, kKgl4 = 10, kTis1 = 7;
  // An issue of 2004 that the demo does not have: its lines stay hidden.
  constexpr int kKgl2004 = 2;
  writeIndexList(
      programFolder, "swlst.tqx",
      {indexHeadingLine("A", {kKgl3, kKgl4}),
       indexEntryLine("Advent", {{kKgl3, 1}, {kKgl3, 2}, {kKgl3, 3}}),
       indexEntryLine("Adventsfenster", {{kKgl3, 3}}),
       indexHeadingLine("G", {kKgl3, kKgl4, kKgl2004}),
       indexEntryLine("Gebet", {{kKgl2004, 4}, {kKgl3, 2}}),
       indexEntryLine("Gemeinde", {{kKgl3, 1}, {kKgl3, 3}}), indexHeadingLine("H", {kKgl4}),
       indexEntryLine("Hirten", {{kKgl4, 2}}), indexHeadingLine("K", {kKgl3, kKgl4}),
       indexEntryLine("Krippe", {{kKgl3, 3}, {kKgl4, 1}, {kKgl4, 2}}),
       indexEntryLine("Krippenspiel", {{kKgl4, 2}}), indexHeadingLine("L", {kKgl3}),
       indexEntryLine("Licht", {{kKgl3, 1}, {kKgl4, 1}}), indexHeadingLine("P", {kKgl2004}),
       indexEntryLine("Prozession", {{kKgl2004, 1}}), indexHeadingLine("W", {kKgl3, kKgl4}),
       indexEntryLine("Wachsamkeit", {{kKgl3, 1}, {kKgl3, 2}}),
       indexEntryLine("Weihnachten", {{kKgl4, 1}, {kKgl4, 2}})});
  writeIndexList(
      programFolder, "biblst.tqx",
      {indexHeadingLine("Jesaja", {kKgl3, kKgl4}), indexEntryLine("Jes 2,1-5", {{kKgl3, 1}}),
       indexEntryLine("Jes 52,7-10", {{kKgl4, 1}}), indexHeadingLine("Matth\xC3\xA4us", {kKgl3}),
       indexEntryLine("Mt 24,37-44", {{kKgl3, 1}, {kKgl3, 2}}), indexHeadingLine("Lukas", {kKgl4}),
       indexEntryLine("Lk 2,1-14", {{kKgl4, 1}, {kKgl4, 2}}), indexHeadingLine("Johannes", {kKgl4}),
       indexEntryLine("Joh 1,1-18", {{kKgl4, 1}}), indexHeadingLine("R\xC3\xB6mer", {kKgl3}),
       indexEntryLine("R\xC3\xB6m 13,11-14", {{kKgl3, 1}})});
  writeIndexList(programFolder, "biblst_ts.tqx",
                 {indexHeadingLine("Markus", {kTis1}), indexEntryLine("Mk 1,7-11", {{kTis1, 1}}),
                  indexHeadingLine("Johannes", {kTis1}), indexEntryLine("Joh 2,1-11", {{kTis1, 2}}),
                  indexHeadingLine("R\xC3\xB6mer", {kTis1}),
                  indexEntryLine("R\xC3\xB6m 6,3-4", {{kTis1, 1}})});
}

}  // namespace testkit
