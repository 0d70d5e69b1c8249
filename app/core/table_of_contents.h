#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// The module's product family, told by the first five characters of line 1
// of its table of contents.
enum class ModuleFamily { KGL, TiS, MrO, CdVolume };

// A module's table of contents "inhalt.cbs": one entry per line, a code ("|"
// and a letter or "-") and the entry's text. Codes are found anywhere in a
// line, and the text is the line without its first two characters; article n
// of the module is the n-th line holding "|T" or "|C".
class TableOfContents {
 public:
  static constexpr const char* kFileName = "inhalt.cbs";

  // The codes in the order in which readers that look for several test them.
  enum class Code {
    EndSubHeading,
    Heading,
    SubHeading,
    Article,
    TopArticle,
    ArticleHeading,
    Author,
    None
  };

  // Reads the file of a module folder (its name in any case); nothing when
  // the folder has no readable table of contents.
  static std::optional<TableOfContents> load(const QString& moduleFolder);
  // From the file's bytes (code page 1252; CR LF, LF or no final line end).
  static TableOfContents fromBytes(std::string_view bytes);
  static TableOfContents fromLines(QStringList lines) {
    TableOfContents toc;
    toc.lines_ = std::move(lines);
    return toc;
  }
  // Line 1 alone, without reading the rest of the file; empty for an empty
  // file, nothing when there is no readable file.
  static std::optional<QString> readFirstLine(const QString& moduleFolder);

  const QStringList& lines() const { return lines_; }
  // Line 1, empty when the file is empty.
  QString firstLine() const { return lines_.isEmpty() ? QString() : lines_.front(); }

  // Number of article lines ("|T" or "|C").
  int articleCount() const;
  // Index in lines() of article n (from 1); nothing when there is no such article.
  std::optional<int> articleLineIndex(int n) const;

  static bool hasCode(const QString& line, QChar letter);
  static bool isArticleLine(const QString& line);
  // The first code the line holds, in the order "|-", "|O", "|Q", "|T", "|C", "|U", "|A".
  static Code firstCode(const QString& line);
  static QString entryText(const QString& line) { return line.mid(2); }

  static ModuleFamily familyOf(const QString& firstLine);

 private:
  QStringList lines_;
};

}  // namespace core
