#pragma once

#include <QString>

#include <utility>

namespace core {

// The result of a step that either works or fails with a reason the user can
// read (German). Steps that "report to their caller" return one; the caller
// decides whether to show, log or ignore it.
struct [[nodiscard]] Outcome {
  bool ok = true;
  QString error;

  static Outcome success() { return {}; }
  static Outcome failure(QString reason) { return {false, std::move(reason)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace core
