#pragma once

#include "platform/printer_probe.h"

#include <QString>

namespace platform {

// The probe of the running program. A system printer counts; without one,
// Qt's PDF printer stands in, so printing still reaches the print dialog and
// only a platform whose print support cannot even make a PDF printer counts
// as having no printer.
class SystemPrinterProbe final : public PrinterProbe {
 public:
  bool defaultPrinterAvailable() override;
  // The system's default printer, empty when none is installed.
  static QString defaultPrinterName();
};

}  // namespace platform
