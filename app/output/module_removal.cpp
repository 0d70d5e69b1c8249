#include "output/module_removal.h"

#include "common/lines.h"
#include "core/app_state.h"
#include "output/user_file_ops.h"
#include "platform/cp1252_text.h"

#include <QSet>

namespace output {

const QStringList& fixedRemovalSet() {
  static const QStringList set = {QStringLiteral("book.tqx"),     QStringLiteral("bookx.tqx"),
                                  QStringLiteral("inhalt.cbs"),   QStringLiteral("info.rtf"),
                                  QStringLiteral("com_mit.rtf"),  QStringLiteral("com_bib.rtf"),
                                  QStringLiteral("com_text.rtf"), QStringLiteral("com_bild.rtf"),
                                  QStringLiteral("cbsfiles.tqx"), QStringLiteral("config.tqx"),
                                  QStringLiteral("info.rtf"),     QStringLiteral("sf.tqx"),
                                  QStringLiteral("sfv.tqx"),      QStringLiteral("snp.tqx"),
                                  QStringLiteral("sp.tqx"),       QStringLiteral("text.cbs"),
                                  QStringLiteral("data.cbs")};
  return set;
}

bool removalPatternMatches(const QString& pattern, const QString& name) {
  QString p = pattern;
  while (!p.isEmpty() && (p.back() == u' ' || p.back() == u'.')) p.chop(1);
  if (p.isEmpty()) return false;
  const QString pl = p.toCaseFolded();
  const QString nl = name.toCaseFolded();
  // Greedy match with one remembered star: linear in practice, never worse
  // than pattern length times name length.
  qsizetype pi = 0, ni = 0, star = -1, mark = 0;
  while (ni < nl.size()) {
    if (pi < pl.size() && (pl[pi] == u'?' || (pl[pi] != u'*' && pl[pi] == nl[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < pl.size() && pl[pi] == u'*') {
      star = pi++;
      mark = ni;
    } else if (star >= 0) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < pl.size() && pl[pi] == u'*') ++pi;
  return pi == pl.size();
}

namespace {

bool isRefusedLine(const QString& line) {
  QString trimmed = line;
  while (!trimmed.isEmpty() && (trimmed.back() == u' ' || trimmed.back() == u'.')) trimmed.chop(1);
  return trimmed.trimmed().isEmpty() || line.contains(u'/') || line.contains(u'\\') ||
         line.contains(u':') || line.contains(QStringLiteral("..")) || line.contains(QChar(0));
}

}  // namespace

RemovalPlan PlanRemoval(const QStringList& listing,
                        const std::optional<std::string_view>& removalList) {
  RemovalPlan plan;
  QSet<QString> planned;
  auto take = [&](const QString& pattern) {
    for (const QString& name : listing) {
      if (planned.contains(name) || !removalPatternMatches(pattern, name)) continue;
      planned.insert(name);
      plan.targets << name;
    }
  };
  take(QStringLiteral("inhalt.cbs"));
  if (removalList) {
    for (const std::string& raw : common::splitLines(*removalList)) {
      QString line = platform::fromCp1252(raw);
      while (line.endsWith(u'\r')) line.chop(1);
      if (isRefusedLine(line)) {
        plan.refusedLines << line;
        continue;
      }
      take(line);
    }
    take(QStringLiteral("cbsfiles.tqx"));
    take(QStringLiteral("config.tqx"));
  } else {
    for (const QString& name : fixedRemovalSet()) take(name);
  }
  return plan;
}

RemovalResult RemoveModuleFiles(UserFileOps& files, const QString& moduleFolder) {
  RemovalResult result;
  const QStringList listing = files.listFiles(moduleFolder);
  std::optional<std::string> list;
  if (const auto path = findFileIgnoringCase(moduleFolder, QStringLiteral("cbsfiles.tqx")))
    list = files.read(*path);
  const RemovalPlan plan =
      PlanRemoval(listing, list ? std::optional<std::string_view>(*list) : std::nullopt);
  if (plan.targets.isEmpty() ||
      plan.targets.front().compare(QStringLiteral("inhalt.cbs"), Qt::CaseInsensitive) != 0)
    return result;
  for (qsizetype i = 0; i < plan.targets.size(); ++i) {
    const bool gone = files.remove(core::joinPath(moduleFolder, plan.targets[i]));
    if (i == 0 && !gone) return result;
    if (!gone) ++result.filesNotRemoved;
  }
  result.removed = true;
  return result;
}

}  // namespace output
