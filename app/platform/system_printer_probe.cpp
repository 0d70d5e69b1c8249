#include "platform/system_printer_probe.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

QString SystemPrinterProbe::defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

bool SystemPrinterProbe::defaultPrinterAvailable() {
  if (!defaultPrinterName().isEmpty()) return true;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  return pdf.isValid();
}

}  // namespace platform
