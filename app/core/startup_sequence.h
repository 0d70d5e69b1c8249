#pragma once

#include "core/outcome.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace core {

// The start-up of the program as a fixed list of named steps. Each subsystem
// provides the steps it owns under their names; the order is fixed here, not
// by the order in which the steps are provided. A step nobody provided is
// passed over (and listed by missing()).
//
// The steps up to and including the paths step are the program's footing: a
// failure there stops the sequence and is handed to the caller, which tells
// the user. Every step after it runs with its failures absorbed: a step that
// fails, or throws, is left where it failed and the next step runs.
class StartupSequence {
 public:
  using Step = std::function<core::Outcome()>;

  // The names, in the order they run.
  static const QStringList& order();
  // The last step whose failure stops the sequence.
  static const QString& pathsStep();

  // Provides (or replaces) the step of that name. False, and nothing kept,
  // for a name that is not in the order.
  bool provide(const QString& name, Step step);
  bool isProvided(const QString& name) const;
  // The names of the order nobody provided, in order.
  QStringList missing() const;

  struct Report {
    // False when a step up to the paths step failed; the later steps did not run.
    bool completed = true;
    QStringList ran;     // every step that was called, in order
    QStringList failed;  // the steps that failed, in order
    // The reason of the failure that stopped the sequence (or of the last
    // absorbed one).
    QString error;
  };

  Report run() const;

 private:
  std::map<QString, Step> steps_;
};

}  // namespace core
