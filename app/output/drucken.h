#pragma once

#include "platform/print_job.h"

#include <QPageRanges>
#include <QString>

#include <array>

class QImage;
class QTextDocument;
class QWidget;

namespace core {
struct AppState;
}

namespace output {

class GraphicWindow;

// What became of an article's printout.
struct TextPrintResult {
  enum Kind {
    Printed,
    NotBegun,     // no printer, or the printer is not ready
    OutsideText,  // none of the chosen pages is in the article: nothing printed
  };
  Kind kind = Printed;
  int articlePages = 0;  // the article's pages on this printer
  explicit operator bool() const { return kind == Printed; }
};

// The three header lines of a printout and whether the article belongs to
// the periodical MrO (whose pictures name its own web site).
struct PrintHeader {
  std::array<QString, 3> lines;
  bool isMrO = false;
};

// Printing of articles and pictures: a three-line header with the article's
// title, subtitle and author, a footer, and the text or picture between.
// One call prints one copy as one job of `factory`; a job that cannot begin
// (no printer, printer not ready) prints nothing and answers false, so the
// command can tell the user.
class Drucken {
 public:
  // The header and footer font.
  static QFont headerFont();

  // The title of article n of the module in ModuleTable row `row`, as the
  // table of contents numbers its articles; empty when it has fewer.
  static QString GetArticleTitle(const core::AppState& state, int row, int n);

  // The header lines from the title, subtitle and author ("#" for none):
  // line 2 the subtitle, else the author; line 3 the author when line 2 is
  // the subtitle, never for MrO.
  static PrintHeader HeaderLines(const QString& title, const QString& subtitle,
                                 const QString& author, bool isMrO);
  // The header of the article an ArticleRef ("b" row "*" article) names;
  // empty lines when it cannot be read.
  static PrintHeader PrintHeaderLines(const core::AppState& state, const QString& ref);

  // Whether "zh.ini" asks for printing in colour ("system", "printer" exactly
  // "color").
  static bool PrintsInColour(const core::AppState& state);

  // Prints a copy of `document` page by page inside the margins L, T, R, B
  // (twips from the sheet's edges), with the header of the article `thisRef`
  // above and the product title and "Seite p" below every page. The text is
  // black unless PrintsInColour; the document itself stays as it is. With
  // `pages` (the range chosen in the print dialog) only those pages are
  // printed, each with its own number; when the article has none of them the
  // job does not begin, so not even an empty sheet comes out.
  static TextPrintResult PrintRichText(const core::AppState& state, const QTextDocument& document,
                            const QString& thisRef, int L, int T, int R, int B,
                            const platform::PrintJobFactory& factory,
                            const QPageRanges& pages = {});

  // Prints `picture` at 300 dots per inch in the middle of one page (not
  // scaled to fit), with the header of the article `thisPicRef` and the web
  // address as footer. `busy` shows the hourglass while it prints. False when
  // the job could not begin.
  static bool PrintPicture(const core::AppState& state, const QImage& picture,
                           const QString& thisPicRef, const platform::PrintJobFactory& factory,
                           QWidget* busy = nullptr);
  // The same for a picture window: its print version (`printbox`) and
  // `ThisPicRef`.
  static bool PrintPicture(const core::AppState& state, GraphicWindow& window,
                           const platform::PrintJobFactory& factory);

  // The footer of a picture: the periodical's web address for MrO, else the
  // product's.
  static QString PictureFooter(bool isMrO);

  // The message when none of the chosen pages is in the article.
  static QString OutsideTextMessage(const QPageRanges& pages, int articlePages);
};

}  // namespace output
