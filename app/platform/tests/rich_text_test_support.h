#pragma once

#include "platform/tests/qt_app.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>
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

// The document's structure, a line for each paragraph outside tables as
// `paragraph` gives it; a table as "[" its rows "]", rows separated by "/",
// cells by "|", the paragraphs of a cell by "\n" and a cell over several
// columns followed by "{span}".
inline QStringList shapeLines(const QTextDocument& doc,
                              const std::function<QString(const QTextBlock&)>& paragraph) {
  QStringList lines;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextTable* table = QTextCursor(b).currentTable();
    if (!table) {
      lines << paragraph(b);
      continue;
    }
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        if (cell.row() != r || cell.column() != c) continue;
        QStringList paragraphs;
        for (QTextBlock p = doc.findBlock(cell.firstPosition());
             p.isValid() && p.position() <= cell.lastPosition(); p = p.next())
          paragraphs << paragraph(p);
        QString text = paragraphs.join(u'\n');
        if (cell.columnSpan() > 1) text += QStringLiteral("{%1}").arg(cell.columnSpan());
        cells << text;
      }
      rows << cells.join(u'|');
    }
    lines << u'[' + rows.join(u'/') + u']';
    b = doc.findBlock(table->lastPosition());
  }
  return lines;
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
