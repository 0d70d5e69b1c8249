#pragma once

#include "annotations/bookmark.h"
#include "annotations/mnotes.h"
#include "annotations/text_marker.h"
#include "core/outcome.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLockFile;

namespace core {
struct AppState;
}

namespace annotations {

// Which store a refused or failed write belongs to; it picks the message.
enum class StoreKind { Notes, Bookmarks, Markers, Palette };

// The notes index, the bookmarks, the text markers and the marker palette of
// the running program, with what guards their files: the lock that keeps a
// second running program from overwriting them, and the writer that replaces
// a file whole or not at all. The application state holds one.
class AnnotationStores {
 public:
  AnnotationStores();
  ~AnnotationStores();
  AnnotationStores(const AnnotationStores&) = delete;
  AnnotationStores& operator=(const AnnotationStores&) = delete;

  // The stores of the state, made on first use.
  static AnnotationStores& of(core::AppState& state);

  NoteIndexTable notes;
  BookmarkTable bookmarks;
  TextMarkerTable markers;
  MarkerPalette palette;

  // Takes the lock file of the user folder; a lock left by a program that
  // ended without releasing it is taken over. False when another running
  // program holds it: from then on every write of the stores is refused.
  // A folder where no lock file can be made refuses nothing here.
  bool lockUserFolder(const QString& userPath);
  bool holdsLock() const { return static_cast<bool>(lock_); }
  bool lockRefused() const { return lockRefused_; }
  static QString lockFileName();

  // Success while the stores may write: refused while another program holds
  // the user folder or a user-data import runs.
  core::Outcome mayWrite(const core::AppState& state) const;

  // Replaces the file with the bytes, whole or not at all. Tests put in a
  // writer that fails.
  using Writer = std::function<bool(const QString& path, std::string_view bytes)>;
  void setWriter(Writer writer);
  // mayWrite, then the writer; the failure names the store and the cause
  // (the writer leaves its error number in errno).
  core::Outcome write(const core::AppState& state, StoreKind kind, const QString& path,
                      std::string_view bytes) const;

  // Files written together: after a crash the next start finds them all old
  // or all new (see common::commitFiles); a failed write leaves them all old.
  struct StoreChange {
    QString path;
    std::optional<std::string> bytes;  // nothing: the file is removed
  };
  core::Outcome commit(const core::AppState& state, StoreKind kind,
                       const std::vector<StoreChange>& changes) const;

 private:
  std::unique_ptr<QLockFile> lock_;
  QString lockedFolder_;
  bool lockRefused_ = false;
  Writer writer_;
};

// The message of a failed rewrite of the store's file: what was not saved,
// then the cause (platform::writeFailureCause).
QString saveFailedMessage(StoreKind kind, const QString& cause);
// The message of a write refused because another program or an import has
// the user data.
QString userDataBusyMessage();

// Shows the reason of a failed outcome once (exclamation, product title with
// " - Hinweis"); nothing for a success or without a dialog service.
void tell(core::AppState& state, const core::Outcome& outcome);

// The module folder of the row that an ArticleRef ("b" row "*" article)
// names, and its article number; nothing when the reference is malformed or
// its row holds no module.
struct FolderArticle {
  QString folder;
  int article = 0;
};
std::optional<FolderArticle> folderArticleOf(const core::AppState& state,
                                             const QString& articleRef);
// "folder*article" (bookmarks, markers) and "folder_article" (notes).
std::optional<QString> folderArticleKey(const core::AppState& state, const QString& articleRef);
std::optional<QString> noteKeyOf(const core::AppState& state, const QString& articleRef);

// The bytes of a text in code page 1252 ("?" for what the code page lacks),
// cut to `width` and filled up with blanks.
std::string fixedField(const QString& text, int width);
// Whether the text fits a field of that width without being cut.
bool fitsField(const QString& text, int width);
// A field read back: code page 1252, without leading and trailing blanks
// (only 0x20; NUL and other controls stay).
QString fieldText(std::string_view bytes);
// The text as a field of that width gives it back after a load.
QString fieldRoundTrip(const QString& text, int width);

}  // namespace annotations
