#include "overview/mro_lesejahr.h"

#include "common/atomic_file.h"
#include "common/lines.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/file_api.h"
#include "core/module_def.h"
#include "core/table_of_contents.h"
#include "core/text_file.h"

#include <QFileInfo>

#include <optional>
#include <set>

namespace overview::MROLesejahr {
namespace {

const QString& cdEditionPrefix() {
  static const QString prefix = QStringLiteral("CD-ROM »Zirbelhof« Liturgie ");
  return prefix;
}

}  // namespace

QString IndexToLesejahr(int index) {
  switch (index) {
    case 0: return QStringLiteral("Lesejahr A");
    case 1: return QStringLiteral("Lesejahr B");
    case 2: return QStringLiteral("Lesejahr C");
    case 3: return QStringLiteral("Lesejahr A-B-C");
    case 4:
    case 5:
    case 6:
    case 7: return cdEditionPrefix() + QString::number(index - 3);
    default: return {};
  }
}

int LesejahrToIndex(const QString& caption) {
  for (int i = 0; i < kCaptionCount; ++i)
    if (caption == IndexToLesejahr(i)) return i;
  return 0;
}

bool IsLesejahrCaption(const QString& caption) {
  for (int i = 0; i < kCaptionCount; ++i)
    if (caption == IndexToLesejahr(i)) return true;
  return false;
}

QString LesejahrIn(const QStringList& lines, const QString& title) {
  QString result;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    line.remove(QStringLiteral("|T"));
    if (line != title || i + 1 >= lines.size()) continue;
    // The code line is read as the pair's second line; reading goes on after it.
    const QString& next = lines[++i];
    if (next.contains(QStringLiteral("|K"))) result = QString(next).remove(QStringLiteral("|K"));
  }
  if (result == u"1") return IndexToLesejahr(0);
  if (result == u"2") return IndexToLesejahr(1);
  if (result == u"3") return IndexToLesejahr(2);
  if (result == u"123") return IndexToLesejahr(3);
  return result;
}

QStringList ReadLjInfo(const QString& moduleFolder) {
  const auto path =
      common::resolveCaseInsensitive(moduleFolder.toStdString(), std::string("ljinfo.cbs"));
  if (!path) return {};
  return core::readTextLines(QString::fromStdString(*path)).value_or(QStringList());
}

QString GetLesejahr(const core::AppState& state, const QString& title, int row) {
  if (!state.Modules) return {};
  const auto folder = state.Modules->GetModulePath(row);
  if (!folder) return {};
  return LesejahrIn(ReadLjInfo(*folder), title);
}

namespace {

// Where a Morovelle issue's reading years come from: the file of the shared
// folder "xrk" named after the issue. Nothing for other modules and for an
// issue that keeps its own "lsinfo.cbs".
std::optional<QString> ljInfoSource(const core::AppState& state, const QString& first,
                                    const QString& moduleFolder) {
  static const QString kMrO = QStringLiteral("|OMrO ");
  if (!first.startsWith(kMrO)) return std::nullopt;
  if (common::resolveCaseInsensitive(moduleFolder.toStdString(), std::string("lsinfo.cbs")))
    return std::nullopt;
  QString issue = first;
  issue.remove(kMrO).replace(u'/', u'_');
  const QString sourceName = QStringLiteral("ljinfo") + issue + QStringLiteral(".cbs");
  if (!common::isPlainFileName(sourceName.toStdString())) return std::nullopt;
  return QString::fromStdString(common::joinPath(
      common::joinPath(state.ContentPath.toStdString(), "xrk"), sourceName.toStdString()));
}

QString ljInfoTarget(const QString& moduleFolder) {
  return QString::fromStdString(common::joinPath(moduleFolder.toStdString(), "ljinfo.cbs"));
}

}  // namespace

bool InstallLjInfo(core::AppState& state, const QString& moduleFolder) {
  const auto first = core::TableOfContents::readFirstLine(moduleFolder);
  if (!first) return false;
  // Only the Morovelle issues have reading years; every other module would
  // name a source that cannot exist.
  const auto source = ljInfoSource(state, *first, moduleFolder);
  if (!source) return true;
  if (!QFileInfo::exists(*source)) {
    // Each group load would otherwise repeat the same message.
    static std::set<QString> reported;
    if (!reported.insert(*source).second) return true;
  }
  core::FileAPI::CopyFileChecked(state, *source, ljInfoTarget(moduleFolder));
  return true;
}

int InstallMissingLjInfo(core::AppState& state) {
  if (!state.Modules) return 0;
  int installed = 0;
  const core::ModuleTable& table = state.Modules->moduleTable();
  for (int row = 0; row < table.size(); ++row) {
    const auto folder = state.Modules->GetModulePath(row);
    if (!folder) continue;
    if (common::resolveCaseInsensitive(folder->toStdString(), std::string("ljinfo.cbs"))) continue;
    const auto first = core::TableOfContents::readFirstLine(*folder);
    if (!first) continue;
    const auto source = ljInfoSource(state, *first, *folder);
    // An issue without a source has no reading years; that is no fault.
    if (!source || !QFileInfo::exists(*source)) continue;
    // Quietly, as every step of the start after the paths: a program folder
    // that cannot be written would otherwise bring the same error at every
    // start, and the issue only goes without its reading years.
    const auto bytes = common::readFileBytes(source->toStdString());
    if (bytes && common::replaceFileAtomically(ljInfoTarget(*folder).toStdString(), *bytes))
      ++installed;
  }
  return installed;
}

core::MrOFunctions::LjInfoInstaller Installer(core::AppState& state) {
  return [&state](const QString& moduleFolder) { InstallLjInfo(state, moduleFolder); };
}

}  // namespace overview::MROLesejahr
