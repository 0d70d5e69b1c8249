#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testkit/article_data.h"
#include "testkit/picture_files.h"

// Writers of one content module folder ("b" and a number) in the content
// root. Every text in these structs is UTF-8; the writers store code page
// 1252 with CR LF line ends.
namespace testkit {

// The four product families; the first three are periodicals, whose table
// of contents begins with "|O", the family text, the issue and the year.
enum class Family { Kalvoriten, Tisander, Morovelle, CdSeries };

// "KGL", "TiS", "MrO"; empty for the CD series.
std::string familyText(Family family);

// One article: its entry in "inhalt.cbs" and its text in the article data.
struct ArticleSpec {
  std::string title{};                  // "|T" line (or "|C" when topLevel)
  std::vector<std::string> headings{};  // "|U" lines: heading k of the article
  std::string authors{};                // "|A" line, several joined by "/"; empty: no line
  // The article's markup ("|" + code letter, "\n" line breaks, stored as
  // CR LF). Empty: a level-1 heading with the title, then per heading a
  // level-2 heading and a short paragraph.
  std::string text{};
  bool topLevel = false;  // "|C": an article outside every heading
};

// One line of the table of contents: a heading line or an article entry.
struct ContentsEntry {
  enum class Kind { Section, SubSection, EndSubSection, Article };
  Kind kind = Kind::Article;
  std::string text{};     // "|O" / "|Q" text; unused for the others
  ArticleSpec article{};  // Kind::Article only
};

// A picture that articles link to with "|PAbb. " + code: a line
// "code description" of the catalogue "pic.cbs" and the files code + ".jpg"
// and the print version "p" + code + ".jpg".
struct PictureSpec {
  std::string code{};  // two characters, as the catalogue's fourth-column description expects
  std::string description{};
  Image image{};  // empty: a small drawing of our own
};

// One paragraph of an RTF page; runs marked as links are blue and
// underlined, the way the information window recognises links.
struct RtfRun {
  std::string text{};
  bool link = false;
};
using RtfParagraph = std::vector<RtfRun>;

// A module folder. Build one with periodicalIssue() or cdVolume() and the
// adders, then writeModule(). Fields left empty get derived content.
struct ModuleSpec {
  Family family = Family::CdSeries;
  int folderNumber = 0;
  int issue = 0;  // periodicals
  int year = 0;
  int cdNumber = 1;  // CD series: CD 1..4, volume 0..4
  int volume = 0;
  std::string volumeTitle;  // CD series: the label
  std::string volumeTopic;  // CD series: the product name

  std::vector<ContentsEntry> contents;  // after line 1 of a periodical issue
  std::vector<PictureSpec> pictures;
  // Reading years of a Morovelle issue: title and code ("1", "2", "3",
  // "123"); written as "ljinfo.cbs" and as its source in "xrk".
  std::vector<std::pair<std::string, std::string>> readingYears;

  // Module information: "info.rtf" and the four pages "com_mit.rtf",
  // "com_text.rtf", "com_bild.rtf", "com_bibst.rtf". Empty: derived from
  // the label, the authors, the titles, the pictures and the Bible links.
  std::vector<RtfParagraph> info, contributors, textSources, pictureSources, bibleReferences;

  // Line 1 of "data.cbs": the number of the last line of the full-text word
  // list; -1 for an empty list. The index writers set it.
  int32_t wordListLastIndex = -1;

  // Deliberate deviations for tests of odd content.
  std::optional<std::string> firstContentsLine;    // replaces the derived line 1
  bool writeConfig = true;                         // false: the scan has to build it
  std::optional<std::vector<std::string>> config;  // ship these lines instead
  bool writeModulePicture = true;                  // the BMP named by config line 1
  Substitution substitution = Substitution::Shuffled;
  std::vector<std::pair<std::string, std::string>> extraFiles;  // name, raw bytes

  ModuleSpec& section(std::string text);
  ModuleSpec& subSection(std::string text);
  ModuleSpec& endSubSection();
  ModuleSpec& article(ArticleSpec a);
  ModuleSpec& picture(PictureSpec p);
  // The articles in article-number order (article n is the n-th entry).
  std::vector<const ArticleSpec*> articles() const;
};

ModuleSpec periodicalIssue(Family family, int folderNumber, int issue, int year);
ModuleSpec cdVolume(int folderNumber, int cdNumber, int volume, std::string title,
                    std::string topic);

// "b" and the folder number.
std::string moduleFolderName(const ModuleSpec& m);
// The seven lines of "config.tqx" as the program derives them (UTF-8):
// label, picture file, folder, product, group title, kind key, module key.
std::vector<std::string> moduleConfig(const ModuleSpec& m);
// Line 1 of the table of contents (UTF-8, without line end).
std::string contentsLineOne(const ModuleSpec& m);
// The bytes of "inhalt.cbs".
std::string contentsFile(const ModuleSpec& m);
// The decoded articles (code page 1252, CR LF), article n at index n - 1.
std::vector<std::string> articleTexts(const ModuleSpec& m);
// True when the pictures of the module lie in the shared folder "xrk"
// (label containing "KGL"), else in the module folder.
bool picturesInSharedFolder(const ModuleSpec& m);

// An RTF document of the paragraphs, code page 1252, with "\", "{", "}"
// escaped and bytes from 0x80 written as \'xx.
std::string rtfDocument(const std::vector<RtfParagraph>& paragraphs);

// Writes the module folder into the content root, with the module's own
// files in "xrk" (pictures of a Kalvoriten issue, the reading-year source,
// the contributor page of an issue before 2007) and its picture in the
// root. Catalogue lines are appended to the picture folder's "pic.cbs".
// Returns the module folder path. Throws when a file cannot be written.
std::string writeModule(const std::string& contentRoot, const ModuleSpec& m);

// Markup helpers for article texts (UTF-8, "\n" line breaks).
namespace markup {
std::string title(const std::string& text);        // "|U 1" level-1 heading line
std::string heading(const std::string& text);      // "|U 2" level-2 heading line
std::string subheading(const std::string& text);   // "|U 5" section heading line
std::string paragraph(const std::string& text);    // "|N" text line
std::string indented(const std::string& text);     // "|Q" indented paragraph line
std::string bullet(const std::string& text);       // "|Z" bulleted line
std::string direction(const std::string& text);    // "|M" stage direction line
std::string spoken(const std::string& text);       // "|O" spoken text line
std::string italic(const std::string& text);       // "|I" text, back to "|N"
std::string bold(const std::string& text);         // "|B" text, back to "|N"
std::string bible(const std::string& reference);   // "|V" reference "|Y"
std::string authorLine(const std::string& name);   // "|a" name: a line that is an author link
std::string jump(int mark);                        // "|S<n>|Y"
std::string pictureLink(const std::string& code);  // "|PAbb. " code: ends the line
}  // namespace markup

}  // namespace testkit
