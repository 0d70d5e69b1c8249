#pragma once

#include <QString>

namespace platform {

// Answers the start-up question "can a default printer be named?".
class PrinterProbe {
 public:
  virtual ~PrinterProbe() = default;
  virtual bool defaultPrinterAvailable() = 0;
};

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

// A probe with a fixed answer, for tests and tools.
class FixedPrinterProbe final : public PrinterProbe {
 public:
  explicit FixedPrinterProbe(bool available) : available_(available) {}
  bool defaultPrinterAvailable() override { return available_; }

 private:
  bool available_;
};

}  // namespace platform
