#include "search/module2.h"

#include "common/cp1252.h"
#include "common/lines.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/article_info.h"
#include "core/article_titles.h"
#include "core/module_def.h"
#include "core/module_file_cache.h"
#include "core/module_table.h"
#include "core/table_of_contents.h"
#include "core/text_file.h"

namespace search {
namespace {

struct Range {
  const char* abbreviation;
  int firstYear;
  int lastYear;
};

Range rangeOf(Periodical p) {
  return p == Periodical::KGL ? Range{"KGL", 2004, 2009} : Range{"TiS", 2008, 2012};
}

core::IssueTable& tableOf(core::AppState& state, Periodical p) {
  return p == Periodical::KGL ? state.Issues.Kgl : state.Issues.Tis;
}

}  // namespace

ContentsFacts::Contents& ContentsFacts::contentsOf(int row) {
  auto it = byRow_.find(row);
  if (it != byRow_.end()) return *it;
  Contents c;
  const core::ModuleRow* mod = state_.Modules ? state_.Modules->moduleTable().rowAt(row) : nullptr;
  if (mod) {
    ++filesRead_;
    const QString folder = core::moduleFolderPath(state_.ContentPath, mod->folder());
    if (auto file = state_.Modules->files().contents(folder)) {
      c.readable = true;
      c.lines = file->contents.lines();
      c.titles = file->titles;
    }
  }
  return *byRow_.insert(row, std::move(c));
}

QString ContentsFacts::title(int row, int article) {
  const Contents& c = contentsOf(row);
  if (article < 1 || static_cast<size_t>(article) >= c.titles.size()) return {};
  return c.titles[static_cast<size_t>(article)];
}

ArticleFacts::Info ContentsFacts::info(int row, const QString& title) {
  Contents& c = contentsOf(row);
  if (!c.readable) return {};
  auto it = c.infoByTitle.find(title);
  if (it != c.infoByTitle.end()) return *it;
  const core::ArticleInfo found = core::ReadArticleInfo(c.lines, title);
  return *c.infoByTitle.insert(title, Info{found.ArticleInfoSubtitle, found.ArticleInfoAuthor});
}

namespace Module2 {

int LeadingNumber(const QString& text) {
  long long value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') break;
    value = std::min(value * 10 + (c.unicode() - '0'), 1000000000LL);
  }
  return static_cast<int>(value);
}

int IssueSlot(Periodical p, int issue, int year) {
  const Range r = rangeOf(p);
  if (issue < 1 || issue > 6 || year < r.firstYear || year > r.lastYear) return 0;
  return (year - r.firstYear) * 6 + issue;
}

int LastSlot(Periodical p) { return p == Periodical::KGL ? 36 : 30; }

void ScanIssues(Periodical p, const core::ModuleTable& table, core::IssueTable& into) {
  for (int s = 0; s <= 50; ++s) {
    into.installed[static_cast<size_t>(s)] = false;
    into.module[static_cast<size_t>(s)].clear();
  }
  const Range r = rangeOf(p);
  for (int row = 0; row <= table.ModuleLastRow(); ++row) {
    const QString& label = table.rowAt(row)->label();
    for (int year = r.firstYear; year <= r.lastYear; ++year)
      for (int issue = 1; issue <= 6; ++issue) {
        const QString name =
            QStringLiteral("%1 %2/%3").arg(QLatin1String(r.abbreviation)).arg(issue).arg(year);
        if (!label.contains(name)) continue;
        const auto slot = static_cast<size_t>(IssueSlot(p, issue, year));
        into.installed[slot] = true;
        into.module[slot] = QString::number(row);
      }
  }
}

void ScanKglIssues(core::AppState& state) {
  static const core::ModuleTable empty;
  ScanIssues(Periodical::KGL, state.Modules ? state.Modules->moduleTable() : empty,
             state.Issues.Kgl);
}

void ScanTisIssues(core::AppState& state) {
  static const core::ModuleTable empty;
  ScanIssues(Periodical::TiS, state.Modules ? state.Modules->moduleTable() : empty,
             state.Issues.Tis);
}

bool IsEntryInstalled(const core::IssueTable& table, const QString& text) {
  // "|s+" marks a heading's issues, "+s+" an entry's.
  static const auto marks = [] {
    std::array<std::array<QString, 2>, 51> m;
    for (int s = 1; s <= 50; ++s) {
      m[static_cast<size_t>(s)][0] = u'|' + QString::number(s) + u'+';
      m[static_cast<size_t>(s)][1] = u'+' + QString::number(s) + u'+';
    }
    return m;
  }();
  const size_t kind = text.contains(u'*') ? 0 : 1;
  for (size_t s = 1; s <= 50; ++s)
    if (table.installed[s] && text.contains(marks[s][kind])) return true;
  return false;
}

bool IsKglEntryInstalled(const core::AppState& state, const QString& text) {
  return IsEntryInstalled(state.Issues.Kgl, text);
}

bool IsTisEntryInstalled(const core::AppState& state, const QString& text) {
  return IsEntryInstalled(state.Issues.Tis, text);
}

QStringList ReadListFile(const QString& path) {
  auto lines = core::readTextLines(path);
  return lines ? *lines : QStringList();
}

QStringList ListLinesFromBytes(std::string_view bytes) {
  QStringList out;
  for (const std::string& line : common::splitLines(bytes))
    out << QString::fromStdU16String(common::cp1252ToUtf16(line));
  return out;
}

namespace {

// The articles of the entry on `line` (numbered `n` from 1); with a null
// sink, only whether there is one.
bool entryArticles(const QString& line, const QString& n, const QString& entryKey,
                   Periodical p, const core::IssueTable& issues, ArticleFacts* facts,
                   IndexTreeSink* sink) {
  const int lastSlot = LastSlot(p);
  const QStringList fields = line.split(u'|');
  bool any = false;
  // Fields 1 to the one before the last; the text after the last "|" is
  // never read.
  for (qsizetype idx = 1; idx + 1 < fields.size(); ++idx) {
    const QStringList parts = fields[idx].split(u'+');
    if (parts.size() < 3) continue;
    // The element's own issue decides, never a further mark in it.
    const int slot = LeadingNumber(parts[1]);
    if (slot < 1 || slot > lastSlot || !issues.installed[static_cast<size_t>(slot)]) continue;
    any = true;
    if (!sink) return true;
    const int article = LeadingNumber(parts[2]);
    const int row = LeadingNumber(issues.module[static_cast<size_t>(slot)]);
    const QString base = QStringLiteral("itemMain") + n + u'&' + QString::number(idx);
    const QString target = u'|' + QString::number(row) + u'*' + QString::number(article);
    const QString title = facts->title(row, article);
    const QString articleKey = base + u'a' + target;
    if (!sink->add(entryKey, articleKey, title, QStringLiteral("article"), false)) continue;
    const ArticleFacts::Info info = facts->info(row, title);
    if (info.subtitle.size() > 1)
      sink->add(articleKey, base + u'b' + target, info.subtitle, QStringLiteral("info"), false);
    if (info.author.size() > 1)
      sink->add(articleKey, base + QStringLiteral("author"), info.author, QStringLiteral("author"),
                false);
  }
  return any;
}

}  // namespace

IndexBuildReport BuildIndexTree(const QStringList& lines, Periodical p, const core::IssueTable& issues,
                                const QString& headingImage, ArticleFacts& facts,
                                IndexTreeSink& sink, DeferredEntries* deferred) {
  IndexBuildReport report;
  if (deferred) {
    deferred->lines = lines;
    deferred->periodical = p;
    deferred->issues = issues;
    deferred->lineOfEntry.clear();
    deferred->withArticles.clear();
  }
  QString lastHeading;  // an entry before any shown heading goes to the top
  long long lineNumber = 0;
  for (const QString& line : lines) {
    const QString n = QString::number(++lineNumber);
    if (line.contains(u'*')) {
      if (!IsEntryInstalled(issues, line)) {
        ++report.skippedLines;
        continue;
      }
      const QString key = QStringLiteral("lastMain") + n;
      if (sink.add(QString(), key, line.left(line.indexOf(u'*')), headingImage, true))
        lastHeading = key;
      ++report.shownLines;
      continue;
    }
    if (!IsEntryInstalled(issues, line)) {
      ++report.skippedLines;
      continue;
    }
    const QString entryKey = QStringLiteral("itemMain") + n + QStringLiteral("&0");
    if (!sink.add(lastHeading, entryKey, line.left(line.indexOf(u'|')), QStringLiteral("chapter"),
                  false)) {
      ++report.skippedLines;
      continue;
    }
    ++report.shownLines;
    if (deferred) {
      deferred->lineOfEntry.insert(entryKey, static_cast<qsizetype>(lineNumber - 1));
      if (entryArticles(line, n, entryKey, p, issues, nullptr, nullptr))
        deferred->withArticles.insert(entryKey);
    } else {
      entryArticles(line, n, entryKey, p, issues, &facts, &sink);
    }
  }
  return report;
}

void AddEntryArticles(const DeferredEntries& deferred, const QString& entryKey,
                      ArticleFacts& facts, IndexTreeSink& sink) {
  const auto it = deferred.lineOfEntry.constFind(entryKey);
  if (it == deferred.lineOfEntry.cend() || *it < 0 || *it >= deferred.lines.size()) return;
  entryArticles(deferred.lines[*it], QString::number(*it + 1), entryKey, deferred.periodical,
                deferred.issues, &facts, &sink);
}

QString ListFileName(IndexKind kind) {
  switch (kind) {
    case IndexKind::Bib: return QStringLiteral("biblst.tqx");
    case IndexKind::Sw: return QStringLiteral("swlst.tqx");
    case IndexKind::BibTs: return QStringLiteral("biblst_ts.tqx");
  }
  return {};
}

Periodical PeriodicalOf(IndexKind kind) {
  return kind == IndexKind::BibTs ? Periodical::TiS : Periodical::KGL;
}

IndexBuildReport LoadList(core::AppState& state, IndexKind kind, IndexTreeSink& sink,
                          DeferredEntries* deferred) {
  const std::string folder = core::joinPath(state.ContentPath, QStringLiteral("xrk")).toStdString();
  const auto file = common::resolveCaseInsensitive(folder, ListFileName(kind).toStdString());
  const QStringList lines = file ? ReadListFile(QString::fromStdString(*file)) : QStringList();
  if (kind == IndexKind::Sw) ScanKglIssues(state);
  const Periodical p = PeriodicalOf(kind);
  ContentsFacts facts(state);
  return BuildIndexTree(lines, p, tableOf(state, p),
                        kind == IndexKind::Sw ? QStringLiteral("info") : QStringLiteral("bible"),
                        facts, sink, deferred);
}

}  // namespace Module2
}  // namespace search
