#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace core {
class BibAccessModule;
}

namespace article {

// How a started program's window comes up. The platform's process start
// cannot choose it; it is kept so the intent of every start stays visible.
enum class WindowStyle { NormalFocus, MinimizedFocus };

// One start of an external program: its path and its arguments, never
// handed to a shell, so a reference with shell characters stays one argument.
struct ProgramStart {
  QString program;
  QStringList arguments;
  WindowStyle style = WindowStyle::NormalFocus;

  // The command line as one text: the program and each argument after a blank.
  QString commandLine() const;
  bool operator==(const ProgramStart&) const = default;
};

// The kind of Bible program of the option `itype`: 1 Quarnel plus/Vostiwin,
// 2 Vostikon, 3 none, 4 Selvanor Multimedia Bibel; 0 for any other value.
int BibleKind(const QString& itype);

// Kind 1: the Bible program `int_bible` with "/bs:" and the reference without
// blanks.
ProgramStart BibleProgramStart(const QString& intBible, const QString& reference,
                               WindowStyle style);

// Kind 2, from a link: the reference cut to one verse (",1" added when it has
// no comma), its book replaced by the book code of `books`, as
// "code reference". A code that reads as the number 0, 1 or 2 keeps the book
// as written behind it; a reference without a book keeps it whole behind an
// empty code.
QString ConcordanceReferenceFromLink(const QString& reference, const core::BibAccessModule& books);

// Kind 2, from the dialog: the book code of `book` as stored, a blank,
// chapter, "," and verse.
QString ConcordanceReferenceFromDialog(const QString& book, const QString& chapter,
                                       const QString& verse, const core::BibAccessModule& books);

// Kind 2: the viewer "vostishow.exe" of the program folder with the
// concordance folder `int_bible` and the words of the concordance reference
// (book code, chapter and verse), minimized.
ProgramStart ConcordanceStart(const QString& programPath, const QString& intBible,
                              const QString& concordanceReference);

// Kind 4: "smmb_if.exe" of the bridge folder (ending with "/") with "/bs:"
// and the reference.
ProgramStart BridgeStart(const QString& bridgeFolder, const QString& reference);

// The updater of the bridge in the package folder, then the same with
// "/Programme/" read as "/Program Files/"; both minimized.
std::array<ProgramStart, 2> UpdaterStarts(const QString& smmbPackagePath);

// The messages of the bridge.
namespace BibleMessages {
QString pathMessage();                         // title "Warnung", error icon
QString kind3Message();                        // title "Information", information icon
QString updateQuestion();                      // product title, Yes/No
QString updateStarted();                       // product title, information icon
QString updateFailed(const QString& outcome);  // product title, error icon
}  // namespace BibleMessages

}  // namespace article
