#pragma once

#include "platform/tests/qt_app.h"

#include <QApplication>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace platform::testing {

// Widget tests need an application object, which goes at the end of the run.
inline void ensureApplication() { ensureQtApplication(); }

// The document's text with every paragraph end as CR LF.
inline QString legacyText(const QTextDocument& doc) {
  QString out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) out += QStringLiteral("\r\n");
    out += b.text();
  }
  return out;
}

// The RTF header the text library writes for ten display elements: font k
// "Font<k>", colour k = (10k, 20k, 25k).
inline std::string libraryHeader() {
  std::string h = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Font0";
  for (int k = 1; k <= 9; ++k)
    h += ";}{\\f" + std::to_string(k) + "\\fswiss Font" + std::to_string(k);
  h += ";}}\n{\\colortbl\\red0\\green0\\blue0";
  for (int k = 1; k <= 9; ++k)
    h += ";\\red" + std::to_string(10 * k) + "\\green" + std::to_string(20 * k) + "\\blue" +
         std::to_string(25 * k);
  h += ";}\n\\deflang1031\\pard\\plain";
  return h;
}

// The N fragment of element 4 with size 24.
inline const char* kNormal = "\\plain\\f4\\fs24\\cf4 ";

}  // namespace platform::testing
