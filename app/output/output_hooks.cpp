#include "output/output_hooks.h"

#include "article/text_window.h"
#include "core/app_state.h"
#include "core/drucken.h"
#include "output/drucken.h"
#include "output/graphics.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/rtf_reader.h"

#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QTextDocument>

namespace output {

Graphics* InstallOutput(core::AppState& state, QMdiArea* area) {
  auto* graphics = new Graphics(state, area);
  QPointer<Graphics> guard(graphics);
  state.ArticleHooks.ShowPicture = [guard](const QString& link) {
    if (guard) guard->ShowPicture(link);
  };
  state.ArticleHooks.PrintRichText = [guard, &state](QPrinter* printer, const QString& rtf,
                                                     int left, int top, int right, int bottom,
                                                     bool /*isKGL*/) {
    if (!guard) return false;
    article::TextWindow* window = article::activeTextWindow(guard->area());
    const QString ref = window ? window->thisRef() : QString();
    const platform::PrintJobFactory jobs =
        printer ? guard->printers().jobsFor(*printer) : guard->printers().jobsWithoutDialog(window);
    if (!jobs) return false;
    QTextDocument document;
    platform::readRtf(platform::rtfBytesFromString(rtf), document);
    // The pages chosen in the print dialog; a printout without the dialog
    // prints every page.
    const QPageRanges pages = printer && printer->printRange() == QPrinter::PageRange
                                  ? printer->pageRanges()
                                  : QPageRanges();
    const TextPrintResult printed =
        Drucken::PrintRichText(state, document, ref, left, top, right, bottom, jobs, pages);
    if (printed) return true;
    if (printed.kind == TextPrintResult::OutsideText) {
      // No further copy: each would say the same.
      if (state.services.dialogs)
        state.services.dialogs->message(window, Drucken::OutsideTextMessage(pages, printed.articlePages),
                                        platform::MessageIcon::Exclamation,
                                        platform::MessageButtons::Ok, core::productTitle());
      return false;
    }
    core::Drucken::ReportPrintFailure(state, window);
    return false;
  };
  return graphics;
}

}  // namespace output
