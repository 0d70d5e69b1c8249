#pragma once

#include "platform/printer_probe.h"

#include <QString>

namespace platform {

// The probe of the running program: a printer of the system (CUPS) counts,
// Qt's PDF writer does not. That writer prints only into a file the print
// dialog asks for: on a machine without a printer the print dialog still
// prints into a file, while printing without the dialog is refused with a
// message instead of printing nowhere.
class SystemPrinterProbe final : public PrinterProbe {
 public:
  bool defaultPrinterAvailable() override;
  // The system's default printer, empty when none is installed.
  static QString defaultPrinterName();
};

}  // namespace platform
