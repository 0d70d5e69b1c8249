#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace search {

// The program's side of the full-text library libcorvana_ft.so. The library
// is loaded by file name from the executable's folder at the first call and
// stays loaded. Every block it hands over is copied and released at once.
//
// When the library or one of its functions cannot be found, the failure is
// reported once and every lookup finds nothing: StartSearch gives no hit
// list, ReturnPos -5 and GetWord the empty text.
class FullTextLibrary {
 public:
  using FailureReport = std::function<void(const QString& message)>;

  // libraryFolder: the folder of libcorvana_ft.so, ending with "/"; empty
  // for the executable's folder. report: shown the message when loading
  // fails; without one the message goes to the log.
  explicit FullTextLibrary(QString libraryFolder = {}, FailureReport report = {});
  ~FullTextLibrary();
  FullTextLibrary(const FullTextLibrary&) = delete;
  FullTextLibrary& operator=(const FullTextLibrary&) = delete;

  // The module folder, ending with "/".
  int SetSearchModulePath(const QString& folder);
  // The hit list of the word: one byte per article, the article's number;
  // nothing when the word is not in the module's word list.
  std::optional<std::string> StartSearch(int lastIndex, const QString& word);
  // A line of list 1 (forward) or 2 (reversed words) that begins with the
  // prefix, or -5.
  int ReturnPos(int lastIndex, const QString& prefix, const QString& pattern, int list);
  // The word on that line of the list loaded last.
  QString GetWord(int line);
  int FreeMemSearch();

  // Loads the library if that has not been tried yet; false when it is
  // missing.
  bool isAvailable();

 private:
  struct Api;
  const Api* api();

  QString libraryFolder_;
  FailureReport report_;
  bool tried_ = false;
  std::unique_ptr<Api> api_;
};

}  // namespace search
