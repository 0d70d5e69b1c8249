#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace core {

class TableOfContents;

// The titles of a module's articles as its table of contents numbers them:
// article n is the n-th line holding "|T" or "|C", and its title is that line
// without its first two characters. Index n holds the title of article n;
// index 0 is empty; the table is exactly as long as the file has articles.
// One function for the search, the index windows and printing, so a hit is
// named by the same title everywhere.
std::vector<QString> ArticleTitles(const TableOfContents& contents);
// The same over the lines of a table of contents.
std::vector<QString> ArticleTitles(const QStringList& contentsLines);

}  // namespace core
