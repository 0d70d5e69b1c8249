#include "testkit/module_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/paths.h"
#include "testkit/temp_dir.h"

namespace testkit {
namespace {

struct FamilyFacts {
  const char* text;     // in line 1 of the table of contents and in the label
  const char* key;      // picture names and module keys
  int baseYear;         // picture number = year - base year
  const char* product;  // product name and group name
  const char* kind;
};

FamilyFacts facts(Family family) {
  switch (family) {
    case Family::Kalvoriten: return {"KGL", "kgl", 2003, "Kalvoriten", "mro_o"};
    case Family::Tisander: return {"TiS", "tis", 2007, "Der Tisander", "mro_r"};
    case Family::Morovelle: return {"MrO", "mro", 2001, "Morovelle", "mro_g"};
    case Family::CdSeries: break;
  }
  return {"", "zh", 0, "", "zh_cd"};
}

const char* const kCdGroup = "CD-ROM \xC2\xBBZirbelhof\xC2\xAB Liturgie ";  // UTF-8 » «

std::string cp(const std::string& utf8) { return common::utf8ToCp1252(utf8); }

// Line breaks of an article become CR LF (a CR already there stays single).
std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string crLfFile(const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  lines.reserve(utf8Lines.size());
  for (const auto& l : utf8Lines) lines.push_back(cp(l));
  return common::joinLinesCrLf(lines);
}

bool isPeriodical(const ModuleSpec& m) { return m.family != Family::CdSeries; }

std::vector<std::string> shippedConfig(const ModuleSpec& m) {
  return m.config ? *m.config : moduleConfig(m);
}

std::string label(const ModuleSpec& m) {
  const auto lines = shippedConfig(m);
  return lines.empty() ? std::string() : lines[0];
}

// The year of a periodical label ("KGL 3/2005"), or nothing.
std::optional<int> labelYear(const std::string& text) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  int year = 0;
  if (std::sscanf(text.c_str() + slash + 1, "%d", &year) != 1) return std::nullopt;
  return year;
}

std::string defaultArticleText(const ArticleSpec& a) {
  std::string t = markup::title(a.title);
  if (a.headings.empty()) t += markup::paragraph("Text des Beitrags.");
  for (const auto& h : a.headings) {
    t += markup::heading(h);
    t += markup::paragraph("Text zum Abschnitt \xE2\x80\x9E" + h + "\xE2\x80\x9C.");
  }
  return t;
}

// The Bible references of an article text: what stands between "|V" and
// the next code.
std::vector<std::string> bibleLinks(const std::string& text) {
  std::vector<std::string> refs;
  for (size_t p = text.find("|V"); p != std::string::npos; p = text.find("|V", p + 2)) {
    const size_t end = text.find_first_of("|\n", p + 2);
    refs.push_back(text.substr(p + 2, end == std::string::npos ? std::string::npos : end - p - 2));
  }
  return refs;
}

std::vector<std::string> authorNames(const ModuleSpec& m) {
  std::vector<std::string> names;
  for (const ArticleSpec* a : m.articles()) {
    size_t start = 0;
    while (start <= a->authors.size() && !a->authors.empty()) {
      const size_t slash = a->authors.find('/', start);
      std::string name =
          a->authors.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  }
  return names;
}

std::vector<RtfParagraph> defaultInfo(const ModuleSpec& m) {
  const auto config = shippedConfig(m);
  std::vector<RtfParagraph> page;
  page.push_back({{config.size() > 0 ? config[0] : ""}});
  if (config.size() > 4) page.push_back({{config[4]}});
  if (config.size() > 3) page.push_back({{"Produkt: " + config[3]}});
  page.push_back(
      {{std::string(isPeriodical(m) ? "Diese Ausgabe" : "Dieser Band") + " enth\xC3\xA4lt " +
        std::to_string(m.articles().size()) + " Beitr\xC3\xA4ge."}});
  return page;
}

// The information window records a link from its second character only
// when it starts the page, so the pages begin with a line of plain text.
std::vector<RtfParagraph> defaultContributors(const ModuleSpec& m) {
  std::vector<RtfParagraph> page{
      {{std::string(isPeriodical(m) ? "An dieser Ausgabe" : "An diesem Band") +
        " haben mitgearbeitet:"}}};
  for (const auto& name : authorNames(m)) page.push_back({{name, true}});
  return page;
}

std::vector<RtfParagraph> defaultTextSources(const ModuleSpec& m) {
  std::vector<RtfParagraph> page{{{"Die Texte dieser Sammlung:"}}};
  for (const ArticleSpec* a : m.articles())
    page.push_back({{a->title, true}, {": Originalbeitrag."}});
  return page;
}

std::vector<RtfParagraph> defaultPictureSources(const ModuleSpec& m) {
  std::vector<RtfParagraph> page;
  for (const auto& p : m.pictures)
    page.push_back({{"Abb. " + p.code + " (" + p.description + "): Zeichnung der Redaktion."}});
  return page;
}

std::vector<RtfParagraph> defaultBibleReferences(const ModuleSpec& m) {
  std::vector<RtfParagraph> page;
  for (const ArticleSpec* a : m.articles()) {
    const std::string text = a->text.empty() ? defaultArticleText(*a) : a->text;
    for (const auto& ref : bibleLinks(text))
      page.push_back({{ref + " \xE2\x80\x93 "}, {a->title, true}});
  }
  return page;
}

// The cover shown for the module in the overview: a band in the family's
// colour, an emblem, and one stripe per issue.
Image moduleCover(const ModuleSpec& m) {
  uint32_t top = 0x3A5A8C, bottom = 0xC8D8F0, emblem = 0xF0C040;
  switch (m.family) {
    case Family::Kalvoriten: top = 0x7A1E2C, bottom = 0xF2D9C8, emblem = 0xF4E3B0; break;
    case Family::Tisander: top = 0x1E5A3A, bottom = 0xD8EED8, emblem = 0xFFFFFF; break;
    case Family::Morovelle: top = 0x4B2A6E, bottom = 0xE6DCF2, emblem = 0xF0C040; break;
    case Family::CdSeries: break;
  }
  Image cover(90, 120);
  cover.verticalGradient(top, bottom);
  cover.fillRect(0, 0, 90, 22, top);
  cover.fillRect(8, 8, 74, 3, emblem);
  if (m.family == Family::CdSeries) {
    cover.fillCircle(45, 70, 30, 0xE8E8E8);
    cover.fillCircle(45, 70, 8, top);
    cover.fillCircle(45, 70, 3, bottom);
  } else {
    cover.fillRect(42, 38, 6, 50, emblem);  // a cross
    cover.fillRect(30, 52, 30, 6, emblem);
  }
  const int marks = isPeriodical(m) ? std::clamp(m.year % 10, 1, 9) : m.volume + 1;
  for (int i = 0; i < marks; ++i) cover.fillRect(10 + i * 8, 106, 5, 5, top);
  return cover;
}

// A small drawing for a picture without its own: sky, hills and a sun
// whose colours follow the picture code.
Image defaultPicture(const std::string& code) {
  uint32_t h = 2166136261u;
  for (unsigned char c : code) h = (h ^ c) * 16777619u;
  Image pic(160, 120);
  pic.verticalGradient(0x6FA8DC, 0xDDEEFF);
  pic.fillCircle(40 + static_cast<int>(h % 80), 34, 14, 0xF6C945);
  for (int x = 0; x < 160; ++x) {
    const int ridge = 80 + static_cast<int>(12.0 * std::sin((x + static_cast<int>(h % 60)) / 17.0));
    pic.fillRect(x, ridge, 1, 120 - ridge, 0x4E8B3A);
  }
  pic.fillRect(70, 62, 20, 30, 0x8B5A2B);  // a small chapel
  pic.fillRect(77, 44, 6, 18, 0x8B5A2B);
  pic.fillRect(74, 48, 12, 3, 0x8B5A2B);
  pic.fillRect(76, 76, 8, 16, 0x3B2A1A);
  return pic;
}

}  // namespace

std::string familyText(Family family) { return facts(family).text; }

ModuleSpec& ModuleSpec::section(std::string text) {
  contents.push_back({ContentsEntry::Kind::Section, std::move(text), {}});
  return *this;
}

ModuleSpec& ModuleSpec::subSection(std::string text) {
  contents.push_back({ContentsEntry::Kind::SubSection, std::move(text), {}});
  return *this;
}

ModuleSpec& ModuleSpec::endSubSection() {
  contents.push_back({ContentsEntry::Kind::EndSubSection, {}, {}});
  return *this;
}

ModuleSpec& ModuleSpec::article(ArticleSpec a) {
  contents.push_back({ContentsEntry::Kind::Article, {}, std::move(a)});
  return *this;
}

ModuleSpec& ModuleSpec::picture(PictureSpec p) {
  pictures.push_back(std::move(p));
  return *this;
}

std::vector<const ArticleSpec*> ModuleSpec::articles() const {
  std::vector<const ArticleSpec*> list;
  for (const auto& e : contents)
    if (e.kind == ContentsEntry::Kind::Article) list.push_back(&e.article);
  return list;
}

ModuleSpec periodicalIssue(Family family, int folderNumber, int issue, int year) {
  if (family == Family::CdSeries) throw std::invalid_argument("the CD series has volumes");
  ModuleSpec m;
  m.family = family;
  m.folderNumber = folderNumber;
  m.issue = issue;
  m.year = year;
  return m;
}

ModuleSpec cdVolume(int folderNumber, int cdNumber, int volume, std::string title,
                    std::string topic) {
  ModuleSpec m;
  m.family = Family::CdSeries;
  m.folderNumber = folderNumber;
  m.cdNumber = cdNumber;
  m.volume = volume;
  m.volumeTitle = std::move(title);
  m.volumeTopic = std::move(topic);
  return m;
}

std::string moduleFolderName(const ModuleSpec& m) {
  return std::string("b").append(std::to_string(m.folderNumber));
}

std::vector<std::string> moduleConfig(const ModuleSpec& m) {
  const std::string folder = moduleFolderName(m);
  if (!isPeriodical(m)) {
    const std::string c = std::to_string(m.cdNumber), v = std::to_string(m.volume);
    return {m.volumeTitle,
            "zh" + c + "b0" + v + ".bmp",
            folder,
            m.volumeTopic,
            kCdGroup + c,
            "zh_cd",
            "zh" + c + "_" + v};
  }
  const FamilyFacts f = facts(m.family);
  const std::string year = std::to_string(m.year);
  const std::string issue = std::to_string(m.issue);
  return {std::string(f.text) + " " + issue + "/" + year,
          std::string(f.key) + std::to_string(m.year - f.baseYear) + ".bmp",
          folder,
          f.product,
          std::string(f.product) + " " + year,
          f.kind,
          std::string(f.key) + issue + (year.size() >= 2 ? year.substr(year.size() - 2) : year)};
}

std::string contentsLineOne(const ModuleSpec& m) {
  if (m.firstContentsLine) return *m.firstContentsLine;
  if (isPeriodical(m))
    return "|O" + familyText(m.family) + " " + std::to_string(m.issue) + "/" +
           std::to_string(m.year);
  if (m.contents.empty()) return {};
  const auto& e = m.contents.front();
  switch (e.kind) {
    case ContentsEntry::Kind::Section: return "|O" + e.text;
    case ContentsEntry::Kind::SubSection: return "|Q" + e.text;
    case ContentsEntry::Kind::EndSubSection: return "|-";
    case ContentsEntry::Kind::Article: return (e.article.topLevel ? "|C" : "|T") + e.article.title;
  }
  return {};
}

std::string contentsFile(const ModuleSpec& m) {
  std::vector<std::string> lines;
  for (const auto& e : m.contents) {
    switch (e.kind) {
      case ContentsEntry::Kind::Section: lines.push_back("|O" + e.text); break;
      case ContentsEntry::Kind::SubSection: lines.push_back("|Q" + e.text); break;
      case ContentsEntry::Kind::EndSubSection: lines.push_back("|-"); break;
      case ContentsEntry::Kind::Article:
        lines.push_back((e.article.topLevel ? "|C" : "|T") + e.article.title);
        for (const auto& h : e.article.headings) lines.push_back("|U" + h);
        if (!e.article.authors.empty()) lines.push_back("|A" + e.article.authors);
        break;
    }
  }
  // A periodical issue names itself in line 1; a CD volume's line 1 is its
  // first entry, which an override replaces.
  if (isPeriodical(m)) {
    lines.insert(lines.begin(), contentsLineOne(m));
  } else if (m.firstContentsLine) {
    if (lines.empty())
      lines.push_back(*m.firstContentsLine);
    else
      lines.front() = *m.firstContentsLine;
  }
  return crLfFile(lines);
}

std::vector<std::string> articleTexts(const ModuleSpec& m) {
  std::vector<std::string> texts;
  for (const ArticleSpec* a : m.articles())
    texts.push_back(cp(withCrLf(a->text.empty() ? defaultArticleText(*a) : a->text)));
  return texts;
}

bool picturesInSharedFolder(const ModuleSpec& m) {
  const std::string l = label(m);
  return l.find("KGL") != std::string::npos || l == "0";
}

std::string rtfDocument(const std::vector<RtfParagraph>& paragraphs) {
  auto escape = [](const std::string& utf8) {
    std::string out;
    for (char ch : cp(utf8)) {
      const auto b = static_cast<unsigned char>(ch);
      if (ch == '\\' || ch == '{' || ch == '}') {
        out += '\\';
        out += ch;
      } else if (b >= 0x80) {
        static const char* hex = "0123456789abcdef";
        out += "\\'";
        out += hex[b >> 4];
        out += hex[b & 15];
      } else {
        out += ch;
      }
    }
    return out;
  };
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
      "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "\\pard\\plain\\f0\\fs20\\cf1 ";
  for (const auto& para : paragraphs) {
    for (const auto& run : para)
      rtf += run.link ? "\\cf2\\ul " + escape(run.text) + "\\ulnone\\cf1 " : escape(run.text);
    rtf += "\\par\r\n";
  }
  rtf += "}";
  return rtf;
}

std::string writeModule(const std::string& contentRoot, const ModuleSpec& m) {
  const std::string folder = common::joinPath(contentRoot, moduleFolderName(m));
  auto put = [&](const std::string& name, const std::string& bytes) {
    writeFile(common::joinPath(folder, name), bytes);
  };
  const auto config = shippedConfig(m);
  const auto articles = articleTexts(m);

  put("inhalt.cbs", contentsFile(m));
  if (m.writeConfig) put("config.tqx", crLfFile(config));
  put("text.cbs", crLfFile({std::to_string(articles.size()), label(m)}));
  put("data.cbs", crLfFile({std::to_string(m.wordListLastIndex)}));
  writeArticleData(folder, articles, m.substitution, static_cast<uint32_t>(m.folderNumber) + 1);

  put("info.rtf", rtfDocument(m.info.empty() ? defaultInfo(m) : m.info));
  const std::string contributorsPage =
      rtfDocument(m.contributors.empty() ? defaultContributors(m) : m.contributors);
  put("com_mit.rtf", contributorsPage);
  put("com_text.rtf", rtfDocument(m.textSources.empty() ? defaultTextSources(m) : m.textSources));
  put("com_bild.rtf",
      rtfDocument(m.pictureSources.empty() ? defaultPictureSources(m) : m.pictureSources));
  put("com_bibst.rtf",
      rtfDocument(m.bibleReferences.empty() ? defaultBibleReferences(m) : m.bibleReferences));

  // Older issues of two periodicals have their contributor page replaced at
  // start-up by the shared one; the shared one is the same page.
  const std::string l = label(m);
  const bool contributorFamily =
      l.find("MrO") != std::string::npos || l.find("KGL") != std::string::npos;
  if (const auto year = labelYear(l); contributorFamily && year && *year < 2007) {
    std::string name = l;
    std::replace(name.begin(), name.end(), ' ', '_');
    std::replace(name.begin(), name.end(), '/', '_');
    const char* sub = l.find("MrO") != std::string::npos ? "xrk/mro_cnt" : "xrk/kgl_cnt";
    writeFile(common::joinPath(common::joinPath(contentRoot, sub), name + ".rtf"),
              contributorsPage);
  }

  if (!m.pictures.empty()) {
    const std::string picFolder =
        picturesInSharedFolder(m) ? common::joinPath(contentRoot, "xrk") : folder;
    std::string catalogue =
        common::readFileBytes(common::joinPath(picFolder, "pic.cbs")).value_or("");
    for (const auto& p : m.pictures) {
      const std::string jpeg = encodeJpeg(p.image.empty() ? defaultPicture(p.code) : p.image);
      writeFile(common::joinPath(picFolder, p.code + ".jpg"), jpeg);
      writeFile(common::joinPath(picFolder, "p" + p.code + ".jpg"), jpeg);
      catalogue += cp(p.code + " " + p.description) + "\r\n";
    }
    writeFile(common::joinPath(picFolder, "pic.cbs"), catalogue);
  }

  if (!m.readingYears.empty()) {
    std::vector<std::string> lines;
    for (const auto& [title, code] : m.readingYears) {
      lines.push_back("|T" + title);
      lines.push_back("|K" + code);
    }
    const std::string bytes = crLfFile(lines);
    put("ljinfo.cbs", bytes);
    // The source the program copies from: line 1 without "|OMrO ", "/" as "_".
    std::string issueText = contentsLineOne(m);
    for (size_t p; (p = issueText.find("|OMrO ")) != std::string::npos;) issueText.erase(p, 6);
    std::replace(issueText.begin(), issueText.end(), '/', '_');
    writeFile(common::joinPath(contentRoot, "xrk/ljinfo" + issueText + ".cbs"), bytes);
  }

  if (m.writeModulePicture && config.size() > 1 && common::isPlainFileName(config[1]))
    writeFile(common::joinPath(contentRoot, config[1]), encodeBmp(moduleCover(m)));

  for (const auto& [name, bytes] : m.extraFiles) put(name, bytes);
  return folder;
}

namespace markup {
std::string title(const std::string& text) { return "|U 1" + text + "\n"; }
std::string heading(const std::string& text) { return "|U 2" + text + "\n"; }
std::string subheading(const std::string& text) { return "|U 5" + text + "\n"; }
std::string paragraph(const std::string& text) { return "|N" + text + "\n"; }
std::string indented(const std::string& text) { return "|Q" + text + "\n"; }
std::string bullet(const std::string& text) { return "|Z" + text + "\n"; }
std::string direction(const std::string& text) { return "|M" + text + "\n"; }
std::string spoken(const std::string& text) { return "|O" + text + "\n"; }
std::string italic(const std::string& text) { return "|I" + text + "|N"; }
std::string bold(const std::string& text) { return "|B" + text + "|N"; }
std::string bible(const std::string& reference) { return "|V" + reference + "|Y"; }
std::string authorLine(const std::string& name) { return "|a" + name + "\n"; }
std::string jump(int mark) { return "|S<" + std::to_string(mark) + ">|Y"; }
std::string pictureLink(const std::string& code) { return "|PAbb. " + code + "\n"; }
}  // namespace markup

}  // namespace testkit
