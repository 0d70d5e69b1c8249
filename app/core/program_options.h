#pragma once

#include <QString>

namespace core {

// The program options of "pdata.cbs", as held in memory (`ProgramOptions`).
// Before the file is read every value is empty and `exit_ok` is False.
struct ProgramOptionsRecord {
  QString interface1;    // "active" or "not active": Bible program in use
  QString itype;         // "1".."4": kind of Bible program
  QString int_bible;     // the Bible program (for kind 2 the concordance folder)
  QString interface2;    // "active" or "not_active": word processor in use
  QString int_text;      // the word processor's program file
  bool exit_ok = false;  // ask before leaving the program
  QString ini_len;       // line length of article text, percent of the window width

  // The line length as it is applied to an article window: the number in
  // `ini_len` held to 30..90, and 90 when `ini_len` holds no number. A
  // hand-edited or damaged file must not give a right margin of nothing or
  // of several window widths.
  int lineLengthPercent() const;
};

}  // namespace core
