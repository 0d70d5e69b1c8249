#include "annotations/annotation_stores.h"

#include "common/atomic_file.h"
#include "common/file_unit.h"
#include "common/lines.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "core/user_data_recovery.h"
#include "platform/cp1252_text.h"
#include "platform/dialogs.h"
#include "platform/write_failure.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

#include <signal.h>

#include <cerrno>
#include <memory>
#include <optional>

namespace annotations {

AnnotationStores::AnnotationStores()
    : writer_([](const QString& path, std::string_view bytes) {
        return common::replaceFileAtomically(QFile::encodeName(path).toStdString(), bytes);
      }) {}

AnnotationStores::~AnnotationStores() = default;

AnnotationStores& AnnotationStores::of(core::AppState& state) {
  if (!state.Annotations) state.Annotations = std::make_shared<AnnotationStores>();
  return *state.Annotations;
}

QString AnnotationStores::lockFileName() { return core::userFolderLockName(); }

namespace {

// Whether the program named in the lock file still runs. A lock of another
// machine (a shared folder) counts as held.
bool heldByRunningProgram(const QLockFile& lock) {
  qint64 pid = 0;
  QString host;
  QString application;
  if (!lock.getLockInfo(&pid, &host, &application)) return true;
  if (host != QSysInfo::machineHostName() || pid <= 0) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

bool AnnotationStores::lockUserFolder(const QString& userPath) {
  const QString folder = QDir::cleanPath(userPath);
  if (lock_ && lockedFolder_ == folder) return true;
  lock_.reset();
  lockedFolder_.clear();
  auto lock = std::make_unique<QLockFile>(core::joinPath(folder, lockFileName()));
  // Stale only when the program that wrote it is gone, never by its age: the
  // first program may run for days.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    // Only a lock held by another program refuses the writes; a folder that
    // takes no lock file takes no other file either, and each write says so.
    // That includes a lock left by a program that has ended, which a
    // read-only folder does not let go: no other program holds it.
    lockRefused_ = lock->error() == QLockFile::LockFailedError && heldByRunningProgram(*lock);
    return !lockRefused_;
  }
  lock_ = std::move(lock);
  lockedFolder_ = folder;
  lockRefused_ = false;
  return true;
}

core::Outcome AnnotationStores::mayWrite(const core::AppState& state) const {
  if (lockRefused_ || state.ImportRunning) return core::Outcome::failure(userDataBusyMessage());
  return core::Outcome::success();
}

void AnnotationStores::setWriter(Writer writer) {
  if (writer) writer_ = std::move(writer);
}

core::Outcome AnnotationStores::write(const core::AppState& state, StoreKind kind,
                                      const QString& path, std::string_view bytes) const {
  if (core::Outcome may = mayWrite(state); !may) return may;
  errno = 0;
  if (!writer_(path, bytes))
    return core::Outcome::failure(
        saveFailedMessage(kind, platform::writeFailureCause(path, errno)));
  return core::Outcome::success();
}

core::Outcome AnnotationStores::commit(const core::AppState& state, StoreKind kind,
                                       const std::vector<StoreChange>& changes) const {
  if (core::Outcome may = mayWrite(state); !may) return may;
  const QString folder = state.UserPath;
  std::vector<common::FileChange> unit;
  for (const StoreChange& c : changes) {
    const QString name = c.path.startsWith(folder) ? c.path.mid(folder.size()) : QString();
    if (folder.isEmpty() || !core::isUnitFileName(name)) {
      unit.clear();
      break;
    }
    unit.push_back({QFile::encodeName(name).toStdString(), c.bytes});
  }
  // The first step that fails names the cause; putting files back after it
  // may fail as well and must not hide it.
  struct FirstFailure {
    QString path;
    int error = 0;
  };
  auto first = std::make_shared<std::optional<FirstFailure>>();
  common::FileUnitOps ops = common::FileUnitOps::standard();
  ops.write = [this, first](const std::string& path, std::string_view bytes) {
    errno = 0;
    if (writer_(QFile::decodeName(path.c_str()), bytes)) return true;
    if (!*first) *first = FirstFailure{QFile::decodeName(path.c_str()), errno};
    return false;
  };
  ops.remove = [first](const std::string& path) {
    if (common::removeFile(path)) return true;
    // A file already gone is what a removal wants; it is no cause.
    if (errno != ENOENT && !*first) *first = FirstFailure{QFile::decodeName(path.c_str()), errno};
    return false;
  };
  bool written = true;
  if (unit.size() == changes.size()) {
    written = common::commitFiles(QFile::encodeName(folder).toStdString(), unit, ops);
  } else {
    // Files outside the user folder's own names: one after the other.
    for (const StoreChange& c : changes)
      written = written && (c.bytes ? ops.write(QFile::encodeName(c.path).toStdString(), *c.bytes)
                                    : ops.remove(QFile::encodeName(c.path).toStdString()));
  }
  if (written) return core::Outcome::success();
  const FirstFailure failure = first->value_or(FirstFailure{folder, 0});
  return core::Outcome::failure(
      saveFailedMessage(kind, platform::writeFailureCause(failure.path, failure.error)));
}

QString saveFailedMessage(StoreKind kind, const QString& cause) {
  QString head;
  switch (kind) {
    case StoreKind::Notes: head = QStringLiteral("Die Notiz konnte nicht gespeichert werden."); break;
    case StoreKind::Bookmarks:
      head = QStringLiteral("Das Lesezeichen konnte nicht gespeichert werden.");
      break;
    case StoreKind::Markers:
      head = QStringLiteral("Der Textmarker konnte nicht gespeichert werden.");
      break;
    case StoreKind::Palette:
      head = QStringLiteral("Die Textmarkerfarbe konnte nicht gespeichert werden.");
      break;
  }
  return cause.isEmpty() ? head : head + u' ' + cause;
}

QString userDataBusyMessage() {
  return QStringLiteral(
      "Notizen, Lesezeichen und Textmarker werden bereits in einem anderen Programmfenster "
      "bearbeitet und können hier nicht gespeichert werden.");
}

void tell(core::AppState& state, const core::Outcome& outcome) {
  if (outcome || !state.services.dialogs) return;
  state.services.dialogs->message(nullptr, outcome.error, platform::MessageIcon::Exclamation,
                                  platform::MessageButtons::Ok,
                                  core::productTitle() + QStringLiteral(" - Hinweis"));
}

std::optional<FolderArticle> folderArticleOf(const core::AppState& state,
                                             const QString& articleRef) {
  if (!state.Modules) return std::nullopt;
  QString ref = articleRef;
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  const auto article = core::GlobalFEFunctions::RefArticleNo(articleRef);
  if (!row || !article) return std::nullopt;
  const core::ModuleRow* module = state.Modules->moduleTable().rowAt(*row);
  if (!module || module->folder().isEmpty()) return std::nullopt;
  return FolderArticle{module->folder(), *article};
}

std::optional<QString> folderArticleKey(const core::AppState& state, const QString& articleRef) {
  const auto found = folderArticleOf(state, articleRef);
  if (!found) return std::nullopt;
  return found->folder + u'*' + QString::number(found->article);
}

std::optional<QString> noteKeyOf(const core::AppState& state, const QString& articleRef) {
  const auto found = folderArticleOf(state, articleRef);
  if (!found) return std::nullopt;
  return found->folder + u'_' + QString::number(found->article);
}

std::string fixedField(const QString& text, int width) {
  std::string bytes = platform::toCp1252(text);
  bytes.resize(static_cast<size_t>(width), ' ');
  return bytes;
}

bool fitsField(const QString& text, int width) {
  return platform::toCp1252(text).size() <= static_cast<size_t>(width);
}

QString fieldText(std::string_view bytes) {
  size_t from = 0;
  size_t to = bytes.size();
  while (from < to && bytes[from] == ' ') ++from;
  while (to > from && bytes[to - 1] == ' ') --to;
  return platform::fromCp1252(bytes.substr(from, to - from));
}

QString fieldRoundTrip(const QString& text, int width) {
  return fieldText(fixedField(text, width));
}

}  // namespace annotations
