#pragma once

#include "platform/print_job.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace core {
struct AppState;
}

namespace output {

// The printer the print commands print on. A printer chosen in a print
// dialog stays chosen while the program runs and also serves the commands
// that print without a dialog; the system's default printer is left as it
// is. Without a chosen printer those commands print on the system's default
// printer, and where the system has none they show the print dialog once
// (its PDF writer needs a file name). A printout into a file shows the
// dialog again each time, so that no file is replaced without asking.
class PrinterChoice {
 public:
  explicit PrinterChoice(core::AppState& state);
  ~PrinterChoice();

  // Tests print through this instead of a printer (every job from it).
  platform::PrintJobFactory jobFactoryOverride;

  // Remembers the printer chosen in a dialog and answers its jobs.
  platform::PrintJobFactory jobsFor(QPrinter& chosen);
  // The jobs of a printout without a dialog; nullptr when the user
  // cancelled the print dialog that had to be shown.
  platform::PrintJobFactory jobsWithoutDialog(QWidget* owner);

  bool hasChoice() const { return chosen_ != nullptr; }
  // How many jobs a printout of `copies` copies on `printer` makes: one per
  // copy, and one only into a file (each job would write the same file).
  static int jobCount(const QPrinter& printer, int copies);

 private:
  core::AppState& state_;
  std::unique_ptr<QPrinter> chosen_;
};

}  // namespace output
