#pragma once

#include "platform/printer_probe.h"

namespace platform {

// A probe with a fixed answer, for tests and tools.
class FixedPrinterProbe final : public PrinterProbe {
 public:
  explicit FixedPrinterProbe(bool available) : available_(available) {}
  bool defaultPrinterAvailable() override { return available_; }

 private:
  bool available_;
};

}  // namespace platform
