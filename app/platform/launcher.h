#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Starts external programs and opens documents and web addresses. A program
// is always started with its path and an argument list, never through a
// shell, so blanks and quotes in paths cannot split or inject arguments.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // Starts the program without waiting for it; false when it cannot be
  // started (file missing, not executable).
  virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;

  // Opens a document or a web address with the user's registered program.
  // A target with a scheme ("https:", "mailto:", "file:") is an address,
  // anything else a local path. False when nothing could open it.
  virtual bool open(const QString& target) = 0;
};

}  // namespace platform
