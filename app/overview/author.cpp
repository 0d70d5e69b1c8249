#include "overview/author.h"

#include "overview/author_entry_table.h"
#include "overview/author_info.h"
#include "overview/author_node_map.h"
#include "overview/author_register.h"
#include "overview/mro_lesejahr.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/article_info.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/module_table.h"
#include "core/table_of_contents.h"
#include "core/text_file.h"
#include "platform/cp1252_text.h"
#include "core/startup_sequence.h"

#include <QDir>
#include <QMdiArea>
#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>

namespace overview::author {
namespace {

using core::GlobalFEFunctions::RemoveBlanks;
using core::GlobalFEFunctions::TrimBlanks;

std::string xrkFile(const QString& contentPath, const char* name) {
  return common::joinPath(common::joinPath(contentPath.toStdString(), "xrk"), name);
}

// The module set the register was built for: folder and label of every
// row, in row order. Stored beside the register, so a module that came or
// went without the module manager's knowledge still leads to a new build.
std::string moduleSetFingerprint(const core::AppState& state) {
  std::vector<std::string> lines;
  if (state.Modules) {
    const core::ModuleTable& table = state.Modules->moduleTable();
    for (int r = 0; r <= table.ModuleLastRow(); ++r)
      lines.push_back(
          platform::toCp1252(table.rowAt(r)->folder() + u'|' + table.rowAt(r)->label()));
  }
  return common::joinLinesCrLf(lines);
}

// The table of contents of a module row; nothing when the row's folder name
// is not a plain name or the file cannot be read.
std::optional<std::string> contentsBytes(const core::AppState& state, int row) {
  const core::ModuleRow* r = state.Modules->moduleTable().rowAt(row);
  if (!r || !common::isPlainFileName(r->folder().toStdString())) return std::nullopt;
  const auto path = common::resolveCaseInsensitive(
      common::joinPath(state.ContentPath.toStdString(), r->folder().toStdString()),
      core::TableOfContents::kFileName);
  if (!path) return std::nullopt;
  return common::readFileBytes(*path);
}

bool isOrderName(const QString& word) {
  static const QStringList orders = {"SJ", "OSB", "SAC", "OMI", "OP", "OFM", "OFMCap."};
  return orders.contains(word);
}

}  // namespace

int CompareText(const QString& a, const QString& b) { return core::compareText(a, b); }

QString AuthorSortKey(const QString& name) {
  const QString cut = name.left(name.indexOf(u'/'));  // the whole name without "/"
  const QStringList w = cut.split(u' ', Qt::KeepEmptyParts);
  const qsizetype m = w.size();
  if (w.front() == u"Familiengottesdienstteam") return w.front();
  if (m <= 2) return w.back() + QStringLiteral(", ") + w.front();
  const bool order = isOrderName(w.back());
  const qsizetype last = order ? m - 1 : m;  // words w1 .. w(last) follow the comma
  QString key = w[last - 1] + QStringLiteral(", ");
  for (qsizetype i = 0; i < last; ++i) key += w[i] + u' ';
  return key;
}

QStringList SortedAuthorNames(const AuthorRegister& reg) {
  std::vector<std::pair<QString, QString>> list;  // key, shown name
  for (int k = 1; k <= reg.authorCount(); ++k) {
    const QString name = reg.name(k).value_or(QString());
    list.emplace_back(AuthorSortKey(name), name);
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
  QStringList names;
  for (const auto& entry : list) names << entry.second;
  return names;
}

QString MapAuthorNameIn(const QStringList& lines, const QString& name) {
  QString result = name;
  for (const QString& line : lines) {
    if (!line.contains(u'|')) continue;
    const QStringList fields = line.split(u'|');
    if (TrimBlanks(fields[0]) == name) result = fields[1];
  }
  return result;
}

QString MapAuthorName(const QString& contentPath, const QString& name) {
  const auto lines =
      core::readTextLines(QString::fromStdString(xrkFile(contentPath, "eauthor.lst")));
  return lines ? MapAuthorNameIn(*lines, name) : name;
}

namespace {

// A module's table of contents as its lines; empty when it cannot be read.
QStringList contentsLinesOf(const core::AppState& state, int row) {
  QStringList lines;
  const auto bytes = contentsBytes(state, row);
  if (!bytes) return lines;
  common::LineReader reader(*bytes);
  while (auto line = reader.next()) lines.push_back(platform::fromCp1252(*line));
  return lines;
}

}  // namespace

QString SubtitleIn(const QStringList& lines, const QString& title) {
  return core::ReadArticleInfo(lines, title).result;
}

void FillAuthorEntries(const core::AppState& state, const std::vector<QString>& block,
                       AuthorEntryTable& entries) {
  entries.ClearEntries();
  if (!state.Modules) return;
  const core::ModuleTable& table = state.Modules->moduleTable();
  // Each module's files are read once per fill, however many of the
  // author's articles it holds.
  std::map<int, QStringList> contents;
  std::map<int, QStringList> readingYears;
  for (size_t i = 1; i < block.size(); ++i) {
    const QString& record = block[i];
    const qsizetype bar = record.indexOf(u'|');
    AuthorEntryTable::Entry e;
    e[AuthorEntryTable::Row] = record.left(bar);
    e[AuthorEntryTable::Title] = bar < 0 ? QString() : record.mid(bar + 1).section(u'|', 0, 0);
    // A register of another module set may name rows that are not in use.
    const auto row = common::readStrictInt(e[AuthorEntryTable::Row].toStdString());
    const core::ModuleRow* module = row ? table.rowAt(*row) : nullptr;
    if (!module) continue;
    const auto folder = state.Modules->GetModulePath(*row);
    if (!contents.count(*row)) contents[*row] = contentsLinesOf(state, *row);
    e[AuthorEntryTable::Subtitle] = SubtitleIn(contents[*row], e[AuthorEntryTable::Title]);
    e[AuthorEntryTable::Label] = module->label();
    e[AuthorEntryTable::Product] = module->product();
    e[AuthorEntryTable::Group] = module->group();
    e[AuthorEntryTable::Kind] = module->kind();
    if (!module->group().toLower().contains(QStringLiteral("zirbelhof"))) {
      if (!readingYears.count(*row))
        readingYears[*row] = folder ? MROLesejahr::ReadLjInfo(*folder) : QStringList();
      const QString year = MROLesejahr::LesejahrIn(readingYears[*row], e[AuthorEntryTable::Title]);
      e[AuthorEntryTable::Subtitle] = year;
      e[AuthorEntryTable::GroupCaption] = year;
    } else {
      e[AuthorEntryTable::GroupCaption] = module->group();
    }
    // Only the eight captions have a group node to go under.
    const QString& caption = e[AuthorEntryTable::GroupCaption];
    if (caption.size() > 2 && MROLesejahr::IsLesejahrCaption(caption))
      entries.groupFlags().set(static_cast<size_t>(MROLesejahr::LesejahrToIndex(caption)));
    if (!entries.add(std::move(e))) break;
  }
  entries.sortByTitle();
}

std::vector<AuthorTreeNode> AuthorTreeNodes(const AuthorEntryTable& entries, bool grouped,
                                            AuthorNodeMap& nodeMap) {
  std::vector<AuthorTreeNode> nodes;
  nodeMap.clear();
  if (grouped) {
    for (int g = 0; g < MROLesejahr::kCaptionCount; ++g) {
      if (!entries.groupFlags().test(static_cast<size_t>(g))) continue;
      const QString caption = MROLesejahr::IndexToLesejahr(g);
      nodes.push_back({RemoveBlanks(caption), {}, caption, QStringLiteral("n0")});
    }
  }
  static const QStringList periodicals = {"Tisander", "Kalvoriten", "Morovelle"};
  for (int i = 0; i < entries.size(); ++i) {
    const auto& e = entries.row(i);
    const QString k = QStringLiteral("k") + QString::number(i + 1);
    QString parent;
    if (grouped) {
      const QString& caption = e[AuthorEntryTable::GroupCaption];
      if (caption.size() < 3 || !MROLesejahr::IsLesejahrCaption(caption)) continue;
      parent = RemoveBlanks(caption);
    }
    nodes.push_back({k, parent, e[AuthorEntryTable::Title], QStringLiteral("n1")});
    if (e[AuthorEntryTable::Subtitle].size() >= 3)
      nodes.push_back({k + u'a', k, e[AuthorEntryTable::Subtitle], QStringLiteral("n2")});
    nodes.push_back({k + u'b', k, e[AuthorEntryTable::Label], QStringLiteral("n2")});
    const QString& product = e[AuthorEntryTable::Product];
    if (product.size() >= 6 && std::none_of(periodicals.begin(), periodicals.end(),
                                            [&](const QString& p) { return product.contains(p); }))
      nodes.push_back({k + u'c', k, product, QStringLiteral("n2")});
    nodes.push_back({k + u'd', k, e[AuthorEntryTable::Group], e[AuthorEntryTable::Kind]});
    nodeMap.set(i + 1, e[AuthorEntryTable::Row], e[AuthorEntryTable::Title]);
  }
  return nodes;
}

std::optional<int> ArticleNumberOfTitle(const QStringList& lines, const QString& title) {
  std::optional<int> found;
  int count = 0;
  const QString wanted = TrimBlanks(title);
  for (const QString& line : lines) {
    if (!core::TableOfContents::isArticleLine(line)) continue;
    ++count;
    if (TrimBlanks(line.mid(2)) == wanted) found = count;
  }
  return found;
}

bool AuthorIndexIsCurrent(const core::AppState& state) {
  const auto records = common::readFileBytes(xrkFile(state.ContentPath, "author.lst"));
  const auto starts = common::readFileBytes(xrkFile(state.ContentPath, "author.cbs"));
  const auto modules = common::readFileBytes(xrkFile(state.ContentPath, "author.set"));
  return records && starts && modules && AuthorRegister::consistent(*records, *starts) &&
         *modules == moduleSetFingerprint(state);
}

core::Outcome BuildAuthorIndex(core::AppState& state) {
  using core::Outcome;
  if (!state.Modules) return Outcome::failure(QStringLiteral("Keine Module eingelesen."));
  if (!state.Modules->ModulesChanged() && AuthorIndexIsCurrent(state)) return Outcome::success();

  std::vector<std::string> contents;
  const int last = state.Modules->moduleTable().ModuleLastRow();
  for (int r = 0; r <= last; ++r) {
    auto bytes = contentsBytes(state, r);
    if (!bytes)
      return Outcome::failure(
          QStringLiteral("Das Autorenregister wurde nicht erneuert: das Inhaltsverzeichnis "
                         "des Moduls \"%1\" ist nicht lesbar.")
              .arg(state.Modules->moduleTable().rowAt(r)->folder()));
    contents.push_back(std::move(*bytes));
  }
  const auto files = AuthorRegister::build(contents);
  if (!files)
    return Outcome::failure(
        QStringLiteral("Das Autorenregister wurde nicht erneuert: die Inhaltsverzeichnisse "
                       "nennen mehr als %1 Autoren.")
            .arg(AuthorRegister::kMaxNames));

  QDir().mkpath(QString::fromStdString(
      common::joinPath(state.ContentPath.toStdString(), std::string("xrk"))));
  // The module set is written last: a register left half-written by a
  // failure does not pass for current at the next start.
  std::string error;
  if (!common::replaceFileAtomically(xrkFile(state.ContentPath, "author.lst"), files->records,
                                     &error) ||
      !common::replaceFileAtomically(xrkFile(state.ContentPath, "author.cbs"), files->starts,
                                     &error) ||
      !common::replaceFileAtomically(xrkFile(state.ContentPath, "author.set"),
                                     moduleSetFingerprint(state), &error))
    return Outcome::failure(
        QStringLiteral("Das Autorenregister konnte nicht geschrieben werden: %1")
            .arg(QString::fromLocal8Bit(error.c_str())));
  return Outcome::success();
}

void ProvideStartupStep(core::StartupSequence& startup, core::AppState& state, QMdiArea* mdiArea) {
  startup.provide(QStringLiteral("author.BuildAuthorIndex"),
                  [&state] { return BuildAuthorIndex(state); });
  InstallArticleHooks(state, mdiArea);
}

void InstallArticleHooks(core::AppState& state, QMdiArea* mdiArea) {
  QPointer<QMdiArea> area(mdiArea);
  state.ArticleHooks.ShowAuthor = [&state, area](const QString& name, int mode) {
    return area ? ShowAuthor(state, area, name, mode) : -1;
  };
  state.ArticleHooks.MapAuthorName = [&state](const QString& name) {
    return MapAuthorName(state.ContentPath, name);
  };
}

int ShowAuthor(core::AppState& state, QMdiArea* mdiArea, const QString& name, int mode) {
  const AuthorRegister reg = AuthorRegister::load(state.ContentPath);
  const auto k = reg.find(name);
  if (!k) return -1;
  AuthorInfo* window = AuthorInfo::find(mdiArea);
  if (!window) window = AuthorInfo::create(state, mdiArea);
  window->FillAuthorTree(reg.block(*k), mode);
  return 1;
}

ArticleOpener DefaultArticleOpener(core::AppState& state) {
  return [&state](int article, int row) {
    if (state.ArticleHooks.OpenArticle) state.ArticleHooks.OpenArticle(article, row);
  };
}

}  // namespace overview::author
