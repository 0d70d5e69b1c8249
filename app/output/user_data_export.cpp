#include "output/user_data_export.h"

#include "annotations/annotation_stores.h"
#include "core/app_state.h"
#include "core/import_information.h"
#include "core/module_def.h"
#include "output/user_file_ops.h"
#include "platform/cp1252_text.h"
#include "platform/write_failure.h"

#include "common/atomic_file.h"
#include "common/paths.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace output {

UserDataExport::Target UserDataExport::exportFolder(const QString& chosen) {
  const QString trimmed = chosen.trimmed();
  if (trimmed.isEmpty())
    return {std::nullopt, QStringLiteral("Es wurde kein Zielverzeichnis angegeben.")};
  if (!QDir::isAbsolutePath(trimmed))
    return {std::nullopt,
            QStringLiteral("Der Pfad \"%1\" ist unvollständig: Er muss mit \"/\" beginnen.")
                .arg(trimmed)};
  const QString target = core::joinPath(QDir::cleanPath(trimmed), QStringLiteral("ZH_Export"));
  // Folder by folder, so that the message names the one that stands in the
  // way and why.
  namespace fs = std::filesystem;
  fs::path prefix;
  for (const fs::path& part : fs::path(target.toStdString())) {
    prefix /= part;
    const QString shown = QString::fromStdString(prefix.string());
    std::error_code ec;
    const fs::file_status status = fs::status(prefix, ec);
    if (fs::is_directory(status)) continue;
    if (fs::exists(status))
      return {std::nullopt,
              QStringLiteral("\"%1\" ist eine Datei und kein Verzeichnis.").arg(shown)};
    if (!fs::create_directory(prefix, ec) && ec)
      return {std::nullopt,
              QStringLiteral("Das Verzeichnis \"%1\" konnte nicht angelegt werden. ").arg(shown) +
                  // The folder above is the one that did not take it.
                  platform::folderFailureCause(
                      QString::fromStdString(prefix.parent_path().string()), ec.value())};
  }
  return {target, QString()};
}

bool UserDataExport::hasEarlierExport(const QString& exportFolder) const {
  return findFileIgnoringCase(exportFolder, QStringLiteral("_findex.tqx")).has_value();
}

void UserDataExport::removeLeftovers(const QString& exportFolder) {
  static const QStringList names = {
      QStringLiteral("_findex.tqx"), QStringLiteral("cindex.tqx"), QStringLiteral("zh_1.tqx"),
      QStringLiteral("zh_2.tqx"),    QStringLiteral("zh_3.tqx"),   QStringLiteral("zh_n.tqx"),
      QStringLiteral("zh_u_1.tqx"),  QStringLiteral("zh_u_2.tqx"), QStringLiteral("zh_u_3.tqx")};
  const qsizetype suffix = qsizetype(common::kTemporarySuffix.size()) + 6;
  for (const QString& name : files_.listFiles(exportFolder)) {
    if (name.size() <= suffix) continue;
    const QString base = name.chopped(suffix);
    if (!names.contains(base) && !annotations::NoteIndexTable::isNoteFileName(base)) continue;
    if (!common::isTemporaryNameOf(name.toStdString(), base.toStdString())) continue;
    const QString path = core::joinPath(exportFolder, name);
    if (isRegularFileNotLink(path)) files_.remove(path);
  }
}

UserDataExport::Result UserDataExport::run(const QString& exportFolder,
                                           const UserDataGroups& groups) {
  Result result;
  QStringList& lines = result.indexLines;
  auto fail = [&result] { ++result.failures; };
  auto target = [&exportFolder](const QString& name) { return core::joinPath(exportFolder, name); };
  auto copyInto = [&](const QString& from, const QString& name) {
    if (!files_.copy(from, target(name))) fail();
  };

  if (!files_.makeFolder(exportFolder)) fail();
  removeLeftovers(exportFolder);
  // The earlier index goes first: while the copies are replaced one by one
  // the folder lists nothing, so an export ended half way is never read as
  // the earlier one with some of its copies new (bookmarks of one export
  // with the markers of the other). An index that stays would do just that.
  if (const auto earlier = findFileIgnoringCase(exportFolder, QStringLiteral("_findex.tqx"));
      earlier && !files_.remove(*earlier)) {
    ++result.failures;
    return result;
  }
  lines << QStringLiteral("ZH4;") << QStringLiteral("CIndex.tqx");
  // The registry of the running program holds only the reset line; the
  // module table tells which module stands in which folder.
  const std::string registry =
      state_.Modules ? core::ImportInformation::ModuleRegistryBytes(state_.Modules->moduleTable())
                     : std::string();
  if (!files_.write(target(QStringLiteral("cindex.tqx")), registry)) fail();

  if (groups[SettingsGroup]) {
    copyInto(core::joinPath(state_.UserPath, QStringLiteral("settings.dat")),
             QStringLiteral("zh_1.tqx"));
    copyInto(core::joinPath(state_.UserPath, QStringLiteral("pdata.cbs")),
             QStringLiteral("zh_2.tqx"));
    copyInto(core::joinPath(state_.UserPath, QStringLiteral("bdata.cbs")),
             QStringLiteral("zh_3.tqx"));
    lines << QStringLiteral("zh_1.tqx") << QStringLiteral("zh_2.tqx") << QStringLiteral("zh_3.tqx");
  }
  if (groups[NotesGroup]) {
    copyInto(core::joinPath(state_.NotesPath, QStringLiteral("ndata.cbs")),
             QStringLiteral("zh_n.tqx"));
    lines << QStringLiteral("zh_n.tqx");
    const auto& notes = annotations::AnnotationStores::of(state_).notes;
    for (const annotations::NoteEntry& note : notes.entries()) {
      const QString& name = note.file2;
      if (name.isEmpty()) continue;
      // Only a note file's own form may become a path: anything else in the
      // index could read or replace a file outside the two folders.
      if (!annotations::NoteIndexTable::isNoteFileName(name) ||
          !common::isPlainFileName(name.toStdString())) {
        fail();
        continue;
      }
      copyInto(core::joinPath(state_.NotesPath, name), name);
      lines << name;
    }
  }
  if (groups[AnnotationGroup]) {
    // Bookmarks and markers belong together: a copy of either that failed
    // must not leave the earlier export's beside the new other one, so it
    // goes, and the import takes no marker without its bookmarks.
    auto copyPairInto = [&](const QString& from, const QString& name) {
      if (files_.copy(from, target(name))) return;
      fail();
      if (const auto stale = findFileIgnoringCase(exportFolder, name)) files_.remove(*stale);
    };
    copyPairInto(core::joinPath(state_.UserPath, QStringLiteral("bookmark.cbs")),
                 QStringLiteral("zh_u_1.tqx"));
    copyPairInto(core::joinPath(state_.UserPath, QStringLiteral("textmarker.cbs")),
                 QStringLiteral("zh_u_2.tqx"));
    copyInto(core::joinPath(state_.UserPath, QStringLiteral("tmarker.dat")),
             QStringLiteral("zh_u_3.tqx"));
    lines << QStringLiteral("zh_u_1.tqx") << QStringLiteral("zh_u_2.tqx")
          << QStringLiteral("zh_u_3.tqx");
  }

  // The index goes last and whole, so an earlier export stays readable
  // until the new one stands.
  std::string index;
  for (const QString& line : lines) index += platform::toCp1252(line) + "\r\n";
  if (!files_.write(target(QStringLiteral("_findex.tqx")), index)) fail();
  return result;
}

}  // namespace output
