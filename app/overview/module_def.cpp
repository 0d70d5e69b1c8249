#include "overview/module_def.h"

#include "core/article_titles.h"
#include "core/global_fe_functions.h"
#include "core/module_table.h"
#include "core/table_of_contents.h"

#include "common/paths.h"

namespace overview::Module_Def {
namespace {

using core::TableOfContents;

const QString kZirbelhofSeries = QStringLiteral("»Zirbelhof« Liturgie");

bool hasCode(const QString& line, char letter) {
  return TableOfContents::hasCode(line, QChar::fromLatin1(letter));
}

// Keys as the contents trees write them: the number follows a blank for
// headings, sub-headings and articles, directly for headings in articles.
QString numberedKey(const char* prefix, int n) {
  return QString::fromLatin1(prefix) + QString::number(n);
}

bool isIssueLabel(const QString& label) {
  return label.contains(QLatin1String("KGL")) || label.contains(QLatin1String("MrO")) ||
         label.contains(QLatin1String("TiS"));
}

std::optional<TableOfContents> contentsOf(const QString& contentPath,
                                          const core::ModuleTable& table, int row) {
  const auto folder = table.GetModulePath(contentPath, row);
  if (!folder) return std::nullopt;
  return TableOfContents::load(*folder);
}

void addTitle(LoadedContents& into, const QString& title) {
  if (into.titles.isEmpty()) into.titles.append(QString());
  if (into.titles.size() <= LoadedContents::kMaxTitles) into.titles.append(title);
}

}  // namespace

QString ShortenText(const QString& text, int n) {
  if (n < 3 || text.size() < n) return text;
  return text.left(n - 3) + QStringLiteral("...");
}

void AddTreeNodes(core::TreeSink& tree, const QString& parentKey, const QString& text,
                  const QString& image, const QString& key) {
  if (!text.contains(u'/')) {
    tree.addNode(parentKey, key, text, image);
    return;
  }
  const QStringList parts = text.split(u'/');
  for (int i = 0; i < parts.size(); ++i)
    tree.addNode(parentKey, key.isEmpty() ? QString() : key + u'i' + QString::number(i), parts[i],
                 image);
}

void ReadContentsLines(LoadedContents& into, const QStringList& lines, int row, int& lineNumber,
                       AuthorEntries authors, bool expandHeadings) {
  core::ContentsTree& tree = into.tree;
  // What the entries of a file hang under; each file starts afresh, so no
  // entry of one module hangs under an article of another.
  QString heading, subHeading, article;
  int articleNumber = 0;
  int articleLine = 0;
  for (const QString& line : lines) {
    const int n = ++lineNumber;
    const QString text = TableOfContents::entryText(line);
    if (hasCode(line, '-')) subHeading.clear();
    if (hasCode(line, 'O')) {
      const QString key = numberedKey("k ", n);
      if (tree.addNode(QString(), key, text, QStringLiteral("n0"))) {
        heading = key;
        if (expandHeadings) tree.node(tree.last()).expanded = true;
      }
      subHeading.clear();
    }
    if (hasCode(line, 'Q')) {
      const QString key = numberedKey("kq ", n);
      if (tree.addNode(heading, key, text, QStringLiteral("n8"))) subHeading = key;
    }
    // One line is one article, whichever of the two codes it holds.
    if (TableOfContents::isArticleLine(line)) {
      ++articleNumber;
      articleLine = n;
      addTitle(into, text);
      const QString key = numberedKey("n ", n);
      const QString parent =
          hasCode(line, 'T') ? (!subHeading.isEmpty() ? subHeading : heading) : QString();
      if (tree.addNode(parent, key, text, QStringLiteral("n1"))) {
        tree.node(tree.last()).target = core::EntryTarget{row, articleNumber, 0};
        article = key;
      } else {
        article.clear();
      }
    }
    if (hasCode(line, 'U')) {
      const QString key = numberedKey("nn", n);
      if (tree.addNode(article, key, text, QStringLiteral("n2")) && !article.isEmpty())
        tree.node(tree.last()).target = core::EntryTarget{row, articleNumber, n - articleLine};
    }
    if (hasCode(line, 'A')) {
      if (authors == AuthorEntries::PerName)
        AddTreeNodes(tree, article, text, QStringLiteral("n3"));
      else
        tree.addNode(article, QString(), text, QStringLiteral("n3"));
    }
  }
}

LoadedContents GroupContents(const QString& contentPath, const core::ModuleTable& table, int row) {
  LoadedContents result;
  const core::ModuleRow* r = table.rowAt(row);
  if (!r) return result;
  result.titles.append(QString());
  result.caption = r->group().contains(QLatin1String("Zirbelhof")) ? r->label() : r->group();

  int lineNumber = 0;
  if (!isIssueLabel(r->label())) {
    result.module = row;
    result.titles[0] = r->folder();
    const auto toc = contentsOf(contentPath, table, row);
    if (!toc) {
      result.complete = false;
      return result;
    }
    ReadContentsLines(result, toc->lines(), row, lineNumber, AuthorEntries::PerName, false);
    return result;
  }

  int members = 0;
  for (int k = 0; k < table.size() && members < LoadedContents::kMaxGroupMembers; ++k) {
    const core::ModuleRow* member = table.rowAt(k);
    if (member->group() != r->group()) continue;
    if (members++ == 0) result.module = k;
    result.titles[0] = member->folder();
    const auto toc = contentsOf(contentPath, table, k);
    if (!toc) {
      result.complete = false;
      continue;
    }
    ReadContentsLines(result, toc->lines(), k, lineNumber, AuthorEntries::WholeText, false);
  }
  return result;
}

LoadedContents ModuleContents(const QString& contentPath, const core::ModuleTable& table, int row,
                              bool expandHeadings) {
  LoadedContents result;
  if (!table.rowAt(row)) {
    result.tree.addNode(QString(), QStringLiteral("null"), QString::fromUtf8(kChooseModulePrompt),
                        QString());
    result.tree.node(0).bold = true;
    return result;
  }
  result.module = row;
  result.titles.append(QString::number(row));
  const auto toc = contentsOf(contentPath, table, row);
  if (!toc) {
    result.complete = false;
    return result;
  }
  int lineNumber = 0;
  ReadContentsLines(result, toc->lines(), row, lineNumber, AuthorEntries::PerName, expandHeadings);
  return result;
}

core::ContentsTree ModuleTree(const core::ModuleTable& table) {
  core::ContentsTree tree;
  QString previous;
  QString groupKey;
  for (int r = 0; r < table.size(); ++r) {
    const core::ModuleRow* row = table.rowAt(r);
    const QString& group = row->group();
    if (group.trimmed().isEmpty()) continue;
    if (group != previous || groupKey.isEmpty()) {
      QString image = QStringLiteral("zh_cd");
      if (group.contains(QLatin1String("Morovelle"))) image = QStringLiteral("mro_g");
      if (group.contains(QLatin1String("Kalvoriten"))) image = QStringLiteral("mro_o");
      if (group.contains(QLatin1String("Tisander"))) image = QStringLiteral("mro_r");
      groupKey = QStringLiteral("k") + QString::number(r);
      if (tree.addNode(QString(), groupKey, group, image)) tree.node(tree.last()).expanded = true;
    }
    if (tree.addNode(groupKey, QStringLiteral("config") + QString::number(r),
                     ShortenText(row->label(), 26), QStringLiteral("n0")))
      tree.node(tree.last()).expanded = true;
    previous = group;
  }
  return tree;
}

int FindArticleByTitle(const QString& contentPath, int folderNumber, QString& text) {
  text = core::GlobalFEFunctions::TrimCR(text);
  if (text.isEmpty() || folderNumber < 0) return -1;
  const QString folder = QString::fromStdString(
      common::joinPath(contentPath.toStdString(), "b" + std::to_string(folderNumber)));
  const auto toc = TableOfContents::load(folder);
  if (!toc) return -1;
  // Slot k holds the title of article k; the list is this lookup's own.
  std::vector<QString> titles = core::ArticleTitles(*toc);
  const int count = static_cast<int>(titles.size());
  for (int k = 1; k < count; ++k) {
    // A title that is only this word would be found in every text that
    // mentions it.
    if (titles[k].trimmed() == QLatin1String("Blind")) titles[k] = QStringLiteral("BlindX");
    const QString title = titles[k].trimmed();
    if (!title.isEmpty() && text.contains(title)) return k;
  }
  for (int k = 1; k < count; ++k)
    if (!titles[k].isEmpty() && titles[k].contains(text)) return k;
  return -1;
}

std::vector<int> SelectOverviewModules(const core::ModuleTable& table, const QString& text) {
  std::vector<int> rows;
  const bool cdSeries = text.contains(kZirbelhofSeries);
  const int last = table.ModuleLastRow();
  QString previous;
  for (int k = 0; k <= last; ++k) {
    const int r = cdSeries ? k : last - k;
    const QString& group = table.rowAt(r)->group();
    if (group == previous || !group.contains(text)) continue;
    rows.push_back(r);
    // Every volume of the series is listed, also two of one CD.
    previous = group.contains(kZirbelhofSeries) ? QStringLiteral("_") : group;
  }
  return rows;
}

QString FamilySelectionText(const QString& label) {
  if (label.startsWith(QLatin1String("MrO"))) return QStringLiteral("Morovelle");
  if (label.startsWith(QLatin1String("KGL"))) return QStringLiteral("Kalvoriten");
  if (label.startsWith(QLatin1String("TiS"))) return QStringLiteral("Tisander");
  return kZirbelhofSeries;
}

QString ModulePictureName(const core::ModuleTable& table, int row) {
  const core::ModuleRow* r = table.rowAt(row);
  if (!r) return QString();
  const QString name = r->picture().isEmpty() ? QStringLiteral("zh3b02.bmp") : r->picture();
  // The name comes from the module's description file and must not lead out
  // of the content root.
  if (!common::isPlainFileName(name.toStdString())) return QString();
  return name;
}

Navigation OverviewNavigation(int t, int tabCount) {
  Navigation nav;
  nav.zurueck = nav.btnback = t != 2;
  nav.weiter = nav.btnnext = t != tabCount;
  if (t == 1) nav = Navigation{};
  return nav;
}

}  // namespace overview::Module_Def
