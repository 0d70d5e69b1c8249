#pragma once

#include "platform/launcher.h"

class QUrl;

namespace platform {

// The Launcher of the running program: QProcess::startDetached and
// QDesktopServices::openUrl.
class SystemLauncher final : public Launcher {
 public:
  bool startProgram(const QString& program, const QStringList& arguments) override;
  bool open(const QString& target) override;

  // The URL `open` hands on for a target: an address as the user wrote it,
  // a path as a file URL (relative paths against the current folder).
  static QUrl targetUrl(const QString& target);
};

}  // namespace platform
