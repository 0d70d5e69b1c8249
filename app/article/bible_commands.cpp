#include "article/bible_commands.h"

#include "core/bib_access_module.h"
#include "core/app_state.h"
#include "core/file_api.h"
#include "core/global_fe_functions.h"
#include "core/product_title.h"

#include "common/numbers.h"

namespace article {
namespace {

using core::GlobalFEFunctions::RemoveBlanks;
using core::GlobalFEFunctions::TrimBlanks;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One verse: ",1" when there is no comma, else cut at the first character
// after the first comma that is no digit.
QString oneVerse(const QString& reference) {
  const qsizetype comma = reference.indexOf(u',');
  if (comma < 0) return reference + QStringLiteral(",1");
  qsizetype end = comma + 1;
  while (end < reference.size() && isDigit(reference[end])) ++end;
  return reference.left(end);
}

// A code that reads as a number of 2 or less keeps the book in the reference.
bool keepsBook(const QString& code) {
  bool isNumber = false;
  const double value = TrimBlanks(code).toDouble(&isNumber);
  return isNumber && value <= 2;
}

QString quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

QString ProgramStart::commandLine() const {
  QString line = program;
  for (const QString& argument : arguments) line += u' ' + argument;
  return line;
}

int BibleKind(const QString& itype) {
  // Read as a number, as the command dispatch reads it to choose the dialog.
  const int kind = common::readLenientInt(itype.toStdString());
  return kind >= 1 && kind <= 4 ? kind : 0;
}

ProgramStart BibleProgramStart(const QString& intBible, const QString& reference,
                               WindowStyle style) {
  return {intBible, {QStringLiteral("/bs:") + RemoveBlanks(reference)}, style};
}

QString ConcordanceReferenceFromLink(const QString& reference, const core::BibAccessModule& books) {
  QString r = oneVerse(reference);
  QString code;
  qsizetype blank = r.indexOf(u' ');
  if (blank >= 0 && blank <= 1) blank = r.indexOf(u' ', blank + 1);
  if (blank >= 0) {
    code = books.NormalizeBookName(r.left(blank));
    if (!keepsBook(code)) r = r.mid(blank + 1);
  }
  return TrimBlanks(code) + u' ' + r;
}

QString ConcordanceReferenceFromDialog(const QString& book, const QString& chapter,
                                       const QString& verse, const core::BibAccessModule& books) {
  return books.NormalizeBookName(TrimBlanks(book)) + u' ' + TrimBlanks(chapter) + u',' +
         TrimBlanks(verse);
}

ProgramStart ConcordanceStart(const QString& programPath, const QString& intBible,
                              const QString& concordanceReference) {
  // The viewer takes its command line word by word: the concordance folder,
  // the book code, chapter and verse. A book it does not know leaves no word
  // for its code, as blanks in a row make none.
  QStringList arguments{core::FileAPI::ShortPathName(intBible)};
  arguments << concordanceReference.split(u' ', Qt::SkipEmptyParts);
  return {core::joinPath(programPath, QStringLiteral("vostishow.exe")), arguments,
          WindowStyle::MinimizedFocus};
}

ProgramStart BridgeStart(const QString& bridgeFolder, const QString& reference) {
  return {bridgeFolder + QStringLiteral("smmb_if.exe"),
          {QStringLiteral("/bs:") + reference},
          WindowStyle::NormalFocus};
}

std::array<ProgramStart, 2> UpdaterStarts(const QString& smmbPackagePath) {
  QString second = smmbPackagePath;
  second.replace(QStringLiteral("/Programme/"), QStringLiteral("/Program Files/"));
  return {ProgramStart{core::joinPath(smmbPackagePath, QStringLiteral("smmb_update.exe")),
                       {},
                       WindowStyle::MinimizedFocus},
          ProgramStart{core::joinPath(second, QStringLiteral("smmb_update.exe")),
                       {},
                       WindowStyle::MinimizedFocus}};
}

namespace BibleMessages {

QString pathMessage() {
  return QStringLiteral("Der angegebene Pfad für das Bibeltextprogramm ist falsch.");
}

QString kind3Message() {
  const QString title = quoted(core::productTitle());
  return QStringLiteral("Die Option ") +
         quoted(QStringLiteral("direktes Aufschlagen der Bibelstellen")) +
         QStringLiteral(" ist nicht aktiviert.\r\n\r\nWenn Sie in ") + title +
         QStringLiteral(
             " auf eine Bibelstelle klicken, so können Sie sich den jeweiligen "
             "Schrifttext direkt anzeigen lassen. \r\n"
             "Voraussetzung dafür ist, dass Sie eines der Programme ") +
         quoted(QStringLiteral("Quarnel-Bibel plus/Vostiwin")) + QStringLiteral(", ") +
         quoted(QStringLiteral("Vostikon")) + QStringLiteral(" oder ") +
         quoted(QStringLiteral("Selvanor Multimedia Bibel")) +
         QStringLiteral(
             " installiert haben. Die Vorgehensweise zur Anbindung dieser Programme an ") +
         title + QStringLiteral(" finden Sie im Menü unter ") + quoted(QStringLiteral("Extras")) +
         QStringLiteral(" > ") + quoted(QStringLiteral("Programmeinstellung")) +
         QStringLiteral(", Details dazu enthält die Online-Hilfe von ") + title + u'.';
}

QString updateQuestion() {
  return QStringLiteral(
      "Um die Schnittstelle zur Selvanor Multimedia Bibel (SMMB) zu nutzen, müssen einige Dateien "
      "aktualisiert werden. Bitte stellen Sie sicher, dass die SMMB zurzeit geschlossen "
      "ist.\r\n\r\n"
      "Soll die Aktualisierung jetzt durchgeführt werden?");
}

QString updateStarted() {
  return QStringLiteral(
      "Die Aktualisierung wurde gestartet. Beim erneuten Aufruf einer Bibelstelle wird die "
      "'Selvanor Multimedia Bibel' gestartet.");
}

QString updateFailed(const QString& outcome) {
  return QStringLiteral("Die Aktualisierung ist fehlgeschlagen. ") + outcome;
}

}  // namespace BibleMessages
}  // namespace article
