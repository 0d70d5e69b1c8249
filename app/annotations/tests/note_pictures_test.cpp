// Pictures of a note as the note window shows, prints and hands them on: a
// wide picture is shown at the note's width, a printout shows the note's own
// images within the note's pixels, and a copy puts on the clipboard exactly
// what is selected.
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "annotations/tests/windows_fixture.h"
#include "platform/tests/rich_text_test_support.h"
#include "platform/rtf_reader.h"
#include "testkit/note_rtf.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace annotations {
namespace {

std::string pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string solidPng(int w, int h, QColor colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return pngOf(image);
}

// As the note's writer writes a picture's data: in lines of 64 bytes.
std::string hexLines(const std::string& bytes) {
  const std::string hex = QByteArray::fromStdString(bytes).toHex().toStdString();
  std::string out;
  for (size_t i = 0; i < hex.size(); i += 128) {
    if (i > 0) out += "\r\n";
    out += hex.substr(i, 128);
  }
  return out;
}

std::string pict(const std::string& words, const std::string& data) {
  return "{\\pict" + words + "\r\n" + hexLines(data) + "}";
}

std::string note(const std::string& body) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs24 " + body + "}";
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &event);
}

NoteWindow* openNote(testing::WindowsFixture& f, const std::string& rtf) {
  testkit::writeFile(f.home("anm/" + f.folder.toStdString() + "_1.rtf"), rtf);
  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  return NoteWindow::active(f.area());
}

// The top of the paragraph that holds `word`, in the text field's pixels.
int topOf(platform::RichTextBox& box, const QString& word) {
  QTextCursor at(box.document());
  at.setPosition(box.fromLegacy(box.find(word, 0)));
  return box.cursorRect(at).top();
}

TEST(NotePictures, AWidePictureIsShownAtTheNotesWidthAndSavedAsItCame) {
  testing::WindowsFixture f;
  // A picture of 3000 x 3000 document pixels (15 twips each) first.
  const std::string group =
      pict("\\pngblip\\picw12\\pich8\\picwgoal45000\\pichgoal45000", testkit::smallPng());
  NoteWindow* w = openNote(f, note(group + "\\par Erste Zeile\\par Zweite Zeile\\par"));
  ASSERT_TRUE(w);
  w->subWindow()->resize(600, 500);
  f.area()->resize(1000, 800);
  QApplication::processEvents();
  platform::RichTextBox* box = w->notizfeld();
  box->setSelStart(0);
  const int width = box->viewport()->width();
  ASSERT_LT(width, 600);
  // The picture stands as wide as the text, as tall (it is square): the
  // first line of text follows it, not 3000 pixels down.
  const int wide = topOf(*box, QStringLiteral("Erste"));
  EXPECT_GT(wide, width / 2);
  EXPECT_LT(wide, width + 40);
  // A narrower window shows it narrower.
  w->subWindow()->resize(400, 500);
  QApplication::processEvents();
  box->setSelStart(0);
  const int narrow = topOf(*box, QStringLiteral("Erste"));
  EXPECT_LT(narrow, wide - 150);
  EXPECT_LT(narrow, box->viewport()->width() + 40);

  // The note saves the picture with the sizes it came with.
  box->setSelStart(box->textLength());
  press(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
  w->Toolbar1Click(QStringLiteral("Speichern"));
  ASSERT_FALSE(w->unsaved);
  const std::string saved = f.read("anm/" + f.folder.toStdString() + "_1.rtf");
  EXPECT_NE(saved.find(group), std::string::npos) << saved.substr(0, 300);
}

TEST(NotePictures, PicturesBeyondTheNotesPixelsPrintAsTheirOwnFrames) {
  const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
  if (pdfimages.isEmpty()) GTEST_SKIP() << "poppler-utils fehlen";
  testing::WindowsFixture f;
  // Two grey pictures take all but 4,000 of a note's 64 M pixels; the red
  // and the blue picture after them, of one size, are shown as frames.
  QImage grey(6000, 5333, QImage::Format_Grayscale8);
  std::string body;
  for (int shade : {90, 160}) {
    grey.fill(shade);
    body += pict("\\pngblip\\picw6000\\pich5333\\picwgoal3000\\pichgoal2666", pngOf(grey)) +
            "\\par ";
  }
  for (QColor colour : {QColor(Qt::red), QColor(Qt::blue)})
    body += "Bild\\par " + pict("\\pngblip\\picw100\\pich100", solidPng(100, 100, colour)) + "\\par ";
  NoteWindow* w = openNote(f, note(body + "Ende\\par"));
  ASSERT_TRUE(w);
  platform::RichTextBox* box = w->notizfeld();
  // The part with the red and the blue picture is printed.
  box->setSelStart(box->find(QStringLiteral("Bild"), 0));
  box->setSelLength(box->textLength() - box->selStart());

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("notiz.pdf"));
  f.dialogs().answerPrinter(1, pdf);
  w->PrintText();
  // Each of the two is printed as the frame the note shows for it, never
  // the one picture for the other.
  run(pdfimages, {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("bild"))});
  QStringList centres;
  for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("bild*.png")}, QDir::Files,
                                                        QDir::Name)) {
    const QImage image(dir.filePath(name));
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    centres << (c == Qt::white ? QStringLiteral("frame") : c.name());
  }
  EXPECT_EQ(centres.join(u' ').toStdString(), "frame frame");
}

// ---- copy ----

// What a copied part holds, read back: one line per paragraph outside
// tables, a table as "[" its rows "]", rows separated by "/", cells by "|",
// a picture as "#"; and the font family of every run of text.
struct Read {
  QString shape;
  QStringList families;
};

Read readBack(const QByteArray& rtf) {
  QTextDocument doc;
  platform::readRtf(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())), doc,
                    platform::RtfLayout::Full);
  Read out;
  const auto paragraph = [&out](const QTextBlock& b) {
    QString text;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat cf = it.fragment().charFormat();
      if (cf.isImageFormat()) {
        text += QString(it.fragment().length(), u'#');
        continue;
      }
      text += it.fragment().text();
      const QStringList families = cf.fontFamilies().toStringList();
      const QString family = families.isEmpty() ? QStringLiteral("?") : families.first();
      if (!out.families.contains(family)) out.families << family;
    }
    return text;
  };
  QStringList lines = platform::testing::shapeLines(doc, paragraph);
  // The paragraph end after the last paragraph read makes an empty one, and
  // a document that begins with a table has an empty paragraph before it.
  while (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
  if (lines.size() > 1 && lines[0].isEmpty() && lines[1].startsWith(u'[')) lines.removeFirst();
  out.shape = lines.join(u'\n');
  return out;
}

TEST(NoteCopy, TheClipboardHoldsExactlyTheSelectedPartInTheNotesFont) {
  testing::WindowsFixture f;
  NoteWindow* w = openNote(f, testkit::noteRtfWithTableAndPicture());
  ASSERT_TRUE(w);
  platform::RichTextBox* box = w->notizfeld();
  // "Vorher\r\n<picture>\r\nLied\r\nEG 316\r\nLesung\r\nLk 2,1-20\r\nNachher\r\n"
  const QString text = box->text();
  // A selection that reaches into a table takes in the whole table, as the
  // note shows it selected; one inside a table takes the cells it spans.
  struct Case {
    const char* name;
    QString from;  // the selection starts where this stands
    int fromOffset;
    QString to;  // and ends where this stands, plus toOffset
    int toOffset;
    QString shape;
    QString plain;  // the clipboard's plain text; not looked at when empty
  };
  const QString table = QStringLiteral("[Lied|EG 316/Lesung|Lk 2,1-20]");
  const std::vector<Case> cases = {
      {"a word", QStringLiteral("Vorher"), 0, QStringLiteral("Vorher"), 6,
       QStringLiteral("Vorher"), QStringLiteral("Vorher")},
      {"a word in a cell", QStringLiteral("EG"), 0, QStringLiteral("EG"), 2, QStringLiteral("EG"),
       QStringLiteral("EG")},
      {"a line and its picture", QStringLiteral("Vorher"), 0, QStringLiteral("Lied"), -2,
       QStringLiteral("Vorher\n#"), QStringLiteral("Vorher\n")},
      {"the cells of one column", QStringLiteral("EG 316"), 0, QStringLiteral("Lk 2,1-20"), 2,
       QStringLiteral("[EG 316/Lk 2,1-20]"), QString()},
      {"from the start into the table", QStringLiteral("Vorher"), 0, QStringLiteral("EG 316"), 2,
       QStringLiteral("Vorher\n#\n") + table, QString()},
      {"from the table to the end", QStringLiteral("Lesung"), 0, QStringLiteral("Nachher"), 7,
       table + QStringLiteral("\nNachher"), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int from = static_cast<int>(text.indexOf(c.from)) + c.fromOffset;
    const int to = static_cast<int>(text.indexOf(c.to)) + c.toOffset;
    box->setSelStart(from);
    box->setSelLength(to - from);
    QApplication::clipboard()->clear();
    press(box, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasFormat(QStringLiteral("text/rtf")));
    const Read read = readBack(copied->data(QStringLiteral("text/rtf")));
    EXPECT_EQ(read.shape.toStdString(), c.shape.toStdString());
    EXPECT_EQ(read.families, QStringList{QStringLiteral("Arial")});
    // The plain text has no character for a picture.
    EXPECT_FALSE(copied->text().contains(QChar::ObjectReplacementCharacter));
    if (!c.plain.isEmpty()) {
      EXPECT_EQ(copied->text().toStdString(), c.plain.toStdString());
    }
  }
}

}  // namespace
}  // namespace annotations
