#include "platform/recording_launcher.h"

namespace platform {

bool RecordingLauncher::startProgram(const QString& program, const QStringList& arguments) {
  calls_.push_back(Call{true, program, arguments});
  return succeeds_;
}

bool RecordingLauncher::open(const QString& target) {
  calls_.push_back(Call{false, target, {}});
  return succeeds_;
}

}  // namespace platform
