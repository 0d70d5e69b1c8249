#include "platform/system_printer_probe.h"

#include <QPrinterInfo>

namespace platform {

QString SystemPrinterProbe::defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

bool SystemPrinterProbe::defaultPrinterAvailable() {
  // A system whose printers have no default still prints on the first.
  return !defaultPrinterName().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

}  // namespace platform
