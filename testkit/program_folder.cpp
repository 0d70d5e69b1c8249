#include "testkit/program_folder.h"

#include <algorithm>
#include <filesystem>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/little_endian.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {
namespace {

std::string crLfFile(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  lines.reserve(utf8Lines.size());
  for (const auto& l : utf8Lines) lines.push_back(common::utf8ToCp1252(l));
  return common::joinLinesCrLf(lines);
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t p; (p = text.find(separator, start)) != std::string::npos; start = p + 1)
    parts.push_back(text.substr(start, p - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::string record128(const std::string& text) {
  std::string r = text.substr(0, 128);
  r.resize(128, ' ');
  return r;
}

// The back button of the picture window: an arrow to the left.
Image backButton() {
  Image img(24, 24, 0xECE9D8);
  for (int x = 4; x <= 12; ++x) {
    const int half = x - 4;
    img.fillRect(x, 12 - half, 1, 2 * half + 1, 0x2050A0);
  }
  img.fillRect(12, 9, 8, 7, 0x2050A0);
  return img;
}

// The default module picture for a row without one: a neutral cover.
Image defaultCover() {
  Image img(90, 120);
  img.verticalGradient(0x505A64, 0xD8DCE0);
  img.fillRect(0, 0, 90, 22, 0x505A64);
  img.fillCircle(45, 68, 24, 0xF4F4F4);
  img.fillRect(42, 50, 6, 36, 0x505A64);
  img.fillRect(33, 60, 24, 6, 0x505A64);
  return img;
}

}  // namespace

std::vector<BibleBook> standardBibleBooks() {
  // Abbreviation, name, further spellings. UTF-8.
  struct Row {
    const char* abbreviation;
    const char* name;
    std::vector<const char*> more;
  };
  const std::vector<Row> oldTestament = {
      {"Gen", "Genesis", {"1 Mose", "1. Mose", "1Mo"}},
      {"Ex", "Exodus", {"2 Mose", "2. Mose", "2Mo"}},
      {"Lev", "Levitikus", {"3 Mose", "3. Mose", "3Mo"}},
      {"Num", "Numeri", {"4 Mose", "4. Mose", "4Mo"}},
      {"Dtn", "Deuteronomium", {"5 Mose", "5. Mose", "5Mo"}},
      {"Jos", "Josua", {}},
      {"Ri", "Richter", {"Ri."}},
      {"Rut", "Rut", {"Ruth"}},
      {"1 Sam", "1 Samuel", {"1Sam", "1. Samuel"}},
      {"2 Sam", "2 Samuel", {"2Sam", "2. Samuel"}},
      {"1 K\xC3\xB6n", "1 K\xC3\xB6nige", {"1K\xC3\xB6n", "1. K\xC3\xB6nige"}},
      {"2 K\xC3\xB6n", "2 K\xC3\xB6nige", {"2K\xC3\xB6n", "2. K\xC3\xB6nige"}},
      {"1 Chr", "1 Chronik", {"1Chr", "1. Chronik"}},
      {"2 Chr", "2 Chronik", {"2Chr", "2. Chronik"}},
      {"Esra", "Esra", {"Esr"}},
      {"Neh", "Nehemia", {}},
      {"Tob", "Tobit", {"Tobias"}},
      {"Jdt", "Judit", {"Judith"}},
      {"Est", "Ester", {"Esther"}},
      {"1 Makk",
       "1 Makkab\xC3\xA4"
       "er",
       {"1Makk"}},
      {"2 Makk",
       "2 Makkab\xC3\xA4"
       "er",
       {"2Makk"}},
      {"Ijob", "Ijob", {"Hiob", "Job"}},
      {"Ps", "Psalmen", {"Psalm", "Ps."}},
      {"Spr",
       "Sprichw\xC3\xB6rter",
       {"Sprueche",
        "Spr\xC3\xBC"
        "che"}},
      {"Koh", "Kohelet", {"Prediger", "Pred"}},
      {"Hld", "Hoheslied", {"Hohelied"}},
      {"Weish", "Weisheit", {"Weish."}},
      {"Sir", "Jesus Sirach", {"Sirach"}},
      {"Jes", "Jesaja", {}},
      {"Jer", "Jeremia", {}},
      {"Klgl", "Klagelieder", {}},
      {"Bar", "Baruch", {}},
      {"Ez", "Ezechiel", {"Hesekiel", "Hes"}},
      {"Dan", "Daniel", {}},
      {"Hos", "Hosea", {}},
      {"Joel", "Joel", {}},
      {"Am", "Amos", {}},
      {"Obd", "Obadja", {}},
      {"Jona", "Jona", {"Jon"}},
      {"Mi", "Micha", {}},
      {"Nah", "Nahum", {}},
      {"Hab", "Habakuk", {}},
      {"Zef", "Zefanja", {}},
      {"Hag", "Haggai", {}},
      {"Sach", "Sacharja", {}},
      {"Mal", "Maleachi", {}},
  };
  const std::vector<Row> newTestament = {
      {"Mt", "Matth\xC3\xA4us", {"Matth", "Mat"}},
      {"Mk", "Markus", {"Mark"}},
      {"Lk", "Lukas", {"Luk"}},
      {"Joh", "Johannes", {}},
      {"Apg", "Apostelgeschichte", {}},
      {"R\xC3\xB6m", "R\xC3\xB6mer", {"R\xC3\xB6merbrief"}},
      {"1 Kor", "1 Korinther", {"1Kor", "1. Korinther"}},
      {"2 Kor", "2 Korinther", {"2Kor", "2. Korinther"}},
      {"Gal", "Galater", {}},
      {"Eph", "Epheser", {}},
      {"Phil", "Philipper", {}},
      {"Kol", "Kolosser", {}},
      {"1 Thess", "1 Thessalonicher", {"1Thess"}},
      {"2 Thess", "2 Thessalonicher", {"2Thess"}},
      {"1 Tim", "1 Timotheus", {"1Tim"}},
      {"2 Tim", "2 Timotheus", {"2Tim"}},
      {"Tit", "Titus", {}},
      {"Phlm", "Philemon", {}},
      {"Hebr",
       "Hebr\xC3\xA4"
       "er",
       {"Heb"}},
      {"Jak", "Jakobus", {}},
      {"1 Petr", "1 Petrus", {"1Petr"}},
      {"2 Petr", "2 Petrus", {"2Petr"}},
      {"1 Joh", "1 Johannes", {"1Joh"}},
      {"2 Joh", "2 Johannes", {"2Joh"}},
      {"3 Joh", "3 Johannes", {"3Joh"}},
      {"Jud", "Judas", {}},
      {"Offb", "Offenbarung", {"Apk", "Off"}},
  };
  std::vector<BibleBook> books;
  auto add = [&](const std::vector<Row>& rows, int firstCode) {
    int code = firstCode;
    for (const auto& r : rows) {
      BibleBook b{std::to_string(code++), {r.abbreviation, r.name}};
      for (const char* s : r.more) b.spellings.push_back(s);
      books.push_back(std::move(b));
    }
  };
  add(oldTestament, 101);
  add(newTestament, 201);
  return books;
}

std::string bibleBookFile(const std::vector<BibleBook>& books) {
  std::vector<std::string> lines;
  for (const auto& b : books) {
    std::string line = b.code;
    for (const auto& s : b.spellings) line += "|" + s;
    lines.push_back(line);
  }
  return crLfFile(lines);
}

std::vector<Abbreviation> standardAbbreviations() {
  return {
      {"A", "Alle", ""},
      {"V", "Vorsteherin oder Vorsteher des Gottesdienstes", ""},
      {"L", "Lektorin oder Lektor", ""},
      {"K", "Kantorin oder Kantor", ""},
      {"Lj", "Lesejahr",
       "Mit dem ersten Adventssonntag beginnt jeweils ein neues Lesejahr (A, B oder C)."},
      {"Ev", "Evangelium", ""},
      {"Abb.", "Abbildung", ""},
      {"vgl.", "vergleiche", ""},
      {"Str.", "Strophe", ""},
      {"Fb", "F\xC3\xBCrbitten", ""},
  };
}

std::string abbreviationFile(const std::vector<Abbreviation>& list) {
  std::vector<std::string> lines;
  for (const auto& a : list) {
    lines.push_back(a.abbreviation);
    lines.push_back(a.explanation);
    lines.push_back(a.more);
  }
  return crLfFile(lines);
}

std::vector<size_t> moduleRows(const std::vector<ModuleSpec>& modules) {
  std::vector<std::string> keys;
  for (const auto& m : modules) {
    const auto config = m.config ? *m.config : moduleConfig(m);
    const std::string label = config.size() > 0 ? config[0] : "";
    const std::string group = config.size() > 4 ? config[4] : "";
    keys.push_back(common::cp1252ToLower(common::utf8ToCp1252(group + " ~ " + label)));
  }
  // The scan meets the folders in ascending folder number; rows with equal
  // keys keep that order.
  std::vector<size_t> rows(modules.size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i] = i;
  std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
    return modules[a].folderNumber < modules[b].folderNumber;
  });
  std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
    return keys[a] < keys[b];  // byte order, as unsigned characters
  });
  return rows;
}

AuthorRegister buildAuthorRegister(const std::vector<std::string>& contentsFilesByRow) {
  // Names in order of first appearance, each with its entries "row|title".
  std::vector<std::pair<std::string, std::vector<std::string>>> names;
  auto find = [&](const std::string& name) {
    return std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
  };
  std::string currentTitle;  // carries over from one module to the next
  for (size_t row = 0; row < contentsFilesByRow.size(); ++row) {
    const auto lines = common::splitLines(contentsFilesByRow[row]);
    for (const auto& line : lines) {
      if (line.find("|A") == std::string::npos) continue;
      for (const auto& part : splitAt(line.substr(2), '/'))
        if (!part.empty() && find(part) == names.end()) names.push_back({part, {}});
    }
    for (const auto& line : lines) {
      if (line.find("|T") != std::string::npos) currentTitle = line.substr(2);
      if (line.find("|A") == std::string::npos) continue;
      for (const auto& part : splitAt(line.substr(2), '/')) {
        if (part.empty()) continue;
        auto& entries = find(part)->second;
        if (entries.size() < 600) entries.push_back(std::to_string(row) + "|" + currentTitle);
      }
    }
  }
  AuthorRegister reg;
  int32_t count = 0;
  for (const auto& [name, entries] : names) {
    common::appendInt32LE(reg.starts, ++count);
    reg.records += record128(name);
    for (const auto& e : entries) {
      ++count;
      reg.records += record128(e);
    }
  }
  common::appendInt32LE(reg.starts, count + 1);
  return reg;
}

void writeSeedFiles(const std::string& seedFolder) {
  auto put = [&](const std::string& name, const std::string& bytes) {
    writeFile(common::joinPath(seedFolder, name), bytes);
  };
  put("pdata.cbs", crLfFile({"[APOptions]", "interface1=not active", "itype=3", "int_bible=",
                             "interface2=not_active", "int_text=", "exit_ok=False", "ini_len=90"}));
  std::vector<std::string> settings = {"fswiss Verdana"};
  for (int i = 1; i < 10; ++i) settings.push_back("fcharset0 Verdana");
  for (int i = 0; i < 10; ++i) settings.push_back("plain");
  for (const char* c :
       {"0", "0", "0",   "128", "0",   "0", "0", "0", "128", "128", "0", "0", "0",   "0", "0",
        "0", "0", "128", "128", "128", "0", "0", "0", "155", "0",   "0", "0", "128", "0", "0"})
    settings.push_back(c);
  for (const char* s : {"0", "40", "28", "26", "20", "20", "20", "20", "16", "22"})
    settings.push_back(s);
  put("settings.dat", crLfFile(settings));
  put("bdata.cbs", crLfFile({"255", "255", "212"}));
  put("tmarker.dat", crLfFile({"0", "7,7,255", "255,7,7", "255,255,7", "7,255,7"}));
  put("bookmark.cbs", "");
  put("textmarker.cbs", "");
  put("settings.cbs", "");
  put("tdata.cbs", "");
  put("back.cbs", encodeBmp(backButton()));
  put("anm/ndata.cbs", "");
}

void writeProgramFolder(const std::string& root, const ProgramFolderSpec& spec) {
  std::filesystem::create_directories(root);
  auto put = [&](const std::string& name, const std::string& bytes) {
    writeFile(common::joinPath(root, name), bytes);
  };
  for (const auto& m : spec.modules) writeModule(root, m);

  put("bib_inf.cbs", bibleBookFile(spec.bibleBooks));
  put("zhsh.cbs", abbreviationFile(spec.abbreviations));
  put("zh3b02.bmp", encodeBmp(defaultCover()));

  if (spec.authorRegister) {
    std::vector<std::string> contents;
    for (size_t i : moduleRows(spec.modules)) contents.push_back(contentsFile(spec.modules[i]));
    const AuthorRegister reg = buildAuthorRegister(contents);
    put("xrk/author.lst", reg.records);
    put("xrk/author.cbs", reg.starts);
  }
  std::vector<std::string> mappings;
  for (const auto& [spelling, name] : spec.nameMappings) mappings.push_back(spelling + "|" + name);
  put("xrk/eauthor.lst", crLfFile(mappings));

  std::vector<std::string> bookList = spec.bookList;
  if (bookList.empty()) {
    int last = -1;
    while (std::filesystem::is_directory(
        common::joinPath(root, std::string("b").append(std::to_string(last + 1)))))
      ++last;
    bookList.push_back("NULL|NULL.bmp|b" + std::to_string(last) + "|NULL|NULL|");
  }
  put("cbs.dat", crLfFile(bookList));
  for (const auto& [code, folders] : spec.groupFiles) put(code + ".dat", crLfFile(folders));

  switch (spec.seed) {
    case SeedPlace::StdFolder:
      put("std/install.inf", crLfFile({"[Installation]", "Programm=KQ_Corvana", "Version=5.0"}));
      writeSeedFiles(common::joinPath(root, "std"));
      break;
    case SeedPlace::ContentRoot: writeSeedFiles(root); break;
    case SeedPlace::None: break;
  }
}

}  // namespace testkit
