#pragma once

// What a PDF written by Qt's PDF writer draws, read from its content
// streams rather than from the text a PDF-to-text tool extracts: such a tool
// merges text drawn twice at one place, which on paper looks bold.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>
#include <QString>

#include <cmath>

namespace pdf_content {

// The content streams of a PDF's pages, decoded, in file order (one per
// page in the PDFs Qt writes).
inline QList<QByteArray> pageContents(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QList<QByteArray> pages;
  qsizetype at = 0;
  while ((at = bytes.indexOf("stream", at)) >= 0) {
    const qsizetype dict = bytes.lastIndexOf("<<", at);
    qsizetype begin = at + 6;
    if (bytes.mid(begin, 2) == "\r\n")
      begin += 2;
    else if (bytes.mid(begin, 1) == "\n")
      begin += 1;
    const qsizetype end = bytes.indexOf("endstream", begin);
    if (end < 0) break;
    at = end + 9;
    if (dict < 0 || !bytes.mid(dict, begin - dict).contains("/FlateDecode")) continue;
    // zlib data behind the four bytes of a size hint that qUncompress wants.
    QByteArray packed = QByteArray("\0\0\x10\0", 4) + bytes.mid(begin, end - begin).trimmed();
    const QByteArray content = qUncompress(packed);
    if (content.contains("BT") && content.contains("Tj")) pages << content;
  }
  return pages;
}

// The text runs of a page's content as drawn: each BT ... ET block with the
// transformation in force (the last "cm" before it). Two equal runs draw the
// same glyphs at the same place.
inline QList<QByteArray> textRuns(const QByteArray& content) {
  QList<QByteArray> runs;
  QByteArray matrix;
  const QList<QByteArray> lines = content.split('\n');
  QByteArray run;
  bool inText = false;
  for (const QByteArray& raw : lines) {
    const QByteArray line = raw.trimmed();
    if (!inText && line.endsWith(" cm")) matrix = line;
    if (line == "BT" || line.startsWith("BT ")) {
      inText = true;
      run = matrix + '|';
    }
    if (inText) run += line + '|';
    if (inText && (line == "ET" || line.endsWith(" ET"))) {
      inText = false;
      runs << run;
    }
  }
  return runs;
}

// The runs of `runs` drawn a second time (the start of each, for a message).
inline QList<QByteArray> repeatedRuns(const QList<QByteArray>& runs) {
  QSet<QByteArray> seen;
  QList<QByteArray> twice;
  for (const QByteArray& run : runs)
    if (seen.contains(run))
      twice << run.left(200);
    else
      seen.insert(run);
  return twice;
}

// The runs of `runs` that draw the glyphs of an earlier run again at nearly
// its place: on its baseline, less than `slack` units beside it. A label
// drawn by the layout and once more by hand lands a fraction of a unit
// beside the first, which a text tool merges into one.
inline QList<QByteArray> overdrawnRuns(const QList<QByteArray>& runs, double slack = 2.0) {
  struct Drawn {
    QByteArray matrix;
    double x = 0;
    double y = 0;
    QByteArray glyphs;
  };
  QList<Drawn> seen;
  QList<QByteArray> twice;
  for (const QByteArray& run : runs) {
    Drawn d;
    const QList<QByteArray> parts = run.split('|');
    d.matrix = parts.value(0);
    bool placed = false;
    for (const QByteArray& part : parts) {
      const QList<QByteArray> words = part.simplified().split(' ');
      for (qsizetype i = 0; i < words.size(); ++i) {
        if (!placed && words[i] == "Td" && i >= 2) {
          d.x = words[i - 2].toDouble();
          d.y = words[i - 1].toDouble();
          placed = true;
        }
        if (words[i].startsWith('<')) d.glyphs += words[i];
      }
    }
    if (!placed || d.glyphs.isEmpty()) continue;
    for (const Drawn& e : seen)
      if (e.matrix == d.matrix && e.glyphs == d.glyphs && e.y == d.y &&
          std::abs(e.x - d.x) < slack) {
        twice << run.left(200);
        break;
      }
    seen << d;
  }
  return twice;
}

}  // namespace pdf_content
