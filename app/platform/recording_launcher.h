#pragma once

#include "platform/launcher.h"

#include <vector>

namespace platform {

// A Launcher for tests: records every call and starts nothing. Whether a call
// succeeds is set by the test.
class RecordingLauncher final : public Launcher {
 public:
  struct Call {
    bool isProgram = false;  // startProgram, else open
    QString target;          // program path or opened target
    QStringList arguments;
  };

  void setSucceeds(bool succeeds) { succeeds_ = succeeds; }
  const std::vector<Call>& calls() const { return calls_; }

  bool startProgram(const QString& program, const QStringList& arguments) override;
  bool open(const QString& target) override;

 private:
  bool succeeds_ = true;
  std::vector<Call> calls_;
};

}  // namespace platform
