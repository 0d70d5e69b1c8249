#pragma once

namespace platform {

// Answers the start-up question "can a default printer be named?".
class PrinterProbe {
 public:
  virtual ~PrinterProbe() = default;
  virtual bool defaultPrinterAvailable() = 0;
};

}  // namespace platform
