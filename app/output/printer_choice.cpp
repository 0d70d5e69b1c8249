#include "output/printer_choice.h"

#include "core/app_state.h"
#include "platform/dialogs.h"
#include "platform/printer_probe.h"
#include "platform/qt_print_job.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace output {

namespace {

// A printer with the settings of `from`: device or file, paper and
// orientation; one copy.
std::unique_ptr<QPrinter> copyOf(const QPrinter& from) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(from.outputFormat());
  if (from.outputFormat() == QPrinter::NativeFormat) printer->setPrinterName(from.printerName());
  printer->setOutputFileName(from.outputFileName());
  printer->setPageLayout(from.pageLayout());
  printer->setColorMode(from.colorMode());
  printer->setDuplex(from.duplex());
  printer->setFullPage(from.fullPage());
  printer->setCopyCount(1);
  return printer;
}

void preparePdf(QPrinter& printer) {
  // The PDF writer has no unprintable border: its printable area is the sheet.
  if (printer.outputFormat() == QPrinter::PdfFormat) printer.setFullPage(true);
}

}  // namespace

PrinterChoice::PrinterChoice(core::AppState& state) : state_(state) {}
PrinterChoice::~PrinterChoice() = default;

int PrinterChoice::jobCount(const QPrinter& printer, int copies) {
  if (!printer.outputFileName().isEmpty()) return 1;
  return std::max(1, copies);
}

platform::PrintJobFactory PrinterChoice::jobsFor(QPrinter& chosen) {
  chosen.setCopyCount(1);
  chosen_ = copyOf(chosen);
  if (jobFactoryOverride) return jobFactoryOverride;
  preparePdf(chosen);
  return [&chosen]() -> std::unique_ptr<platform::PrintJob> {
    return std::make_unique<platform::QtPrintJob>(chosen);
  };
}

platform::PrintJobFactory PrinterChoice::jobsWithoutDialog(QWidget* owner) {
  const bool systemPrinter = state_.services.printer
                                 ? state_.services.printer->defaultPrinterAvailable()
                                 : !QPrinterInfo::defaultPrinter().isNull();
  // A file is asked for every time: printing into the file of the printout
  // before without asking would replace it.
  const bool intoFile = chosen_ && !chosen_->outputFileName().isEmpty();
  if (intoFile || (!chosen_ && !systemPrinter)) {
    // No printer to print on without asking: the dialog names one (or a file).
    if (!state_.services.dialogs) return nullptr;
    std::unique_ptr<QPrinter> printer =
        chosen_ ? copyOf(*chosen_) : std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setCopyCount(1);
    if (!state_.services.dialogs->choosePrinter(owner, *printer)) return nullptr;
    chosen_ = copyOf(*printer);
  }
  if (jobFactoryOverride) return jobFactoryOverride;
  std::shared_ptr<const QPrinter> settings;
  if (chosen_) settings = copyOf(*chosen_);
  return [settings]() -> std::unique_ptr<platform::PrintJob> {
    auto printer =
        settings ? copyOf(*settings) : std::make_unique<QPrinter>(QPrinter::HighResolution);
    preparePdf(*printer);
    return std::make_unique<platform::QtPrintJob>(std::move(printer));
  };
}

}  // namespace output
