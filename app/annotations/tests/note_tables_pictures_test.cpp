// A note that holds a table and a picture (as a word processor writes it, or
// as an import brings it) keeps both through typing, its save, reopening, a
// copy into a second note and its printout.
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "annotations/tests/windows_fixture.h"
#include "testkit/note_rtf.h"
#include "testkit/temp_dir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace annotations {
namespace {

// How often `word` stands in `rtf` as a control word (not as the start of
// a longer one: "\cell" is not counted in "\cellx").
int controlWords(const std::string& rtf, const std::string& word) {
  int n = 0;
  for (size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1)) {
    const size_t end = at + word.size();
    if (end >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[end]))) ++n;
  }
  return n;
}

std::string hex(const std::string& bytes) {
  return QByteArray::fromStdString(bytes).toHex().toStdString();
}

void expectTableAndPicture(const std::string& saved) {
  EXPECT_EQ(controlWords(saved, "\\pict"), 1);
  EXPECT_EQ(controlWords(saved, "\\pngblip"), 1);
  EXPECT_EQ(controlWords(saved, "\\cell"), 4);
  EXPECT_EQ(controlWords(saved, "\\row"), 2);
  // The picture's data, in the writer's lines of 64 bytes.
  const std::string png = hex(testkit::smallPng());
  EXPECT_NE(saved.find(png.substr(0, 128) + "\r\n" + png.substr(128)), std::string::npos);
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &event);
}

TEST(NoteTablesAndPictures, KeptThroughTypingSaveReopeningAndPrinting) {
  testing::WindowsFixture f;
  const std::string file = "anm/" + f.folder.toStdString() + "_1.rtf";
  testkit::writeFile(f.home(file), testkit::noteRtfWithTableAndPicture());
  const QString text = QString::fromUtf8(testkit::noteTextWithTableAndPicture().c_str());

  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  NoteWindow* w = NoteWindow::active(f.area());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->notizfeld()->text(), text);
  w->notizfeld()->setSelStart(w->notizfeld()->textLength());
  press(w->notizfeld(), Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
  EXPECT_TRUE(w->unsaved);
  w->Toolbar1Click(QStringLiteral("Speichern"));
  EXPECT_FALSE(w->unsaved);
  expectTableAndPicture(f.read(file));
  ASSERT_TRUE(w->subWindow()->close());

  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  NoteWindow* again = NoteWindow::active(f.area());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->notizfeld()->text(), text + u'A');

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
  if (pdftotext.isEmpty() || pdfimages.isEmpty()) GTEST_SKIP() << "poppler-utils fehlen";
  const QString pdf = QString::fromStdString(f.home("notiz.pdf"));
  f.dialogs().answerPrinter(1, pdf);
  again->PrintText();
  // The picture is drawn, and the four cells stand in two rows and two
  // columns: the second column's texts begin at one place.
  const QStringList images =
      run(pdfimages, {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_EQ(images.size(), 1);
  EXPECT_EQ(images[0].split(u' ', Qt::SkipEmptyParts).mid(3, 2),
            (QStringList{QStringLiteral("12"), QStringLiteral("8")}));
  const QStringList lines =
      run(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\n');
  qsizetype first = -1;
  for (qsizetype i = 0; i < lines.size() && first < 0; ++i)
    if (lines[i].trimmed().startsWith(QStringLiteral("Lied"))) first = i;
  ASSERT_GE(first, 0) << lines.join(u'\n').toStdString();
  qsizetype second = first + 1;
  while (second < lines.size() && lines[second].trimmed().isEmpty()) ++second;
  ASSERT_LT(second, lines.size());
  const QString& row1 = lines[first];
  const QString& row2 = lines[second];
  EXPECT_TRUE(row2.trimmed().startsWith(QStringLiteral("Lesung"))) << row2.toStdString();
  EXPECT_EQ(row1.indexOf(QStringLiteral("Lied")), row2.indexOf(QStringLiteral("Lesung")));
  const qsizetype column = row1.indexOf(QStringLiteral("EG 316"));
  EXPECT_GT(column, row1.indexOf(QStringLiteral("Lied")) + 4);
  EXPECT_EQ(column, row2.indexOf(QStringLiteral("Lk 2,1-20"))) << row1.toStdString() << "\n"
                                                               << row2.toStdString();
}

TEST(NoteTablesAndPictures, CopiedIntoASecondNoteTheyAreSavedThere) {
  testing::WindowsFixture f;
  const std::string folder = f.folder.toStdString();
  testkit::writeFile(f.home("anm/" + folder + "_1.rtf"), testkit::noteRtfWithTableAndPicture());
  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  NoteWindow* source = NoteWindow::active(f.area());
  ASSERT_TRUE(source);
  source->notizfeld()->selectAll();
  press(source->notizfeld(), Qt::Key_C, Qt::ControlModifier);

  NoteWindow* target = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(2), QString());
  ASSERT_TRUE(target && target != source);
  target->notizfeld()->setSelStart(target->notizfeld()->textLength());
  press(target->notizfeld(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  press(target->notizfeld(), Qt::Key_V, Qt::ControlModifier);
  const QString pasted = target->notizfeld()->text();
  EXPECT_TRUE(pasted.startsWith(QStringLiteral("Notiz 2 Hallo\r\nVorher\r\n\uFFFC\r\nLied\r\n")))
      << pasted.toStdString();
  target->Toolbar1Click(QStringLiteral("Speichern"));
  EXPECT_FALSE(target->unsaved);
  expectTableAndPicture(f.read("anm/" + folder + "_2.rtf"));
  ASSERT_TRUE(target->subWindow()->close());
  MNotes::OpenNoteWindow(f.state(), f.area(), 2);
  NoteWindow* again = NoteWindow::active(f.area());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->notizfeld()->text(), pasted);
}

// A note with a word processor's table (cells of other widths in its rows,
// borders on some cells, a long body without borders) opens with each cell
// under its column and saves back with the same cells, not larger.
TEST(NoteTablesAndPictures, AWordProcessorsTableKeepsItsCellsAndSize) {
  const auto row = [](const std::vector<std::string>& cells) {
    std::string out = "\\trowd\\trql\\trleft-55\\ltrrow\\trpaddft3\\trpaddt55";
    for (const std::string& c : cells) out += c;
    return out + "\r\n";
  };
  const auto cell = [](const std::string& text) {
    return "\\pard\\plain \\s20\\ql\\intbl\\ltrpar\\widctlpar\\cf0\\f0\\fs24\\lang1031"
           "{\\rtlch \\ltrch\\loch " +
           text + "}\\cell";
  };
  const std::string border =
      "\\clbrdrt\\brdrs\\brdrw10\\brdrcf1\\clbrdrl\\brdrs\\brdrw10\\brdrcf1"
      "\\clbrdrb\\brdrs\\brdrw10\\brdrcf1\\clbrdrr\\brdrs\\brdrw10\\brdrcf1";
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}}\r\n"
      "\\pard\\plain Tabelle\\par\r\n" +
      row({border + "\\cellx3213", border + "\\cellx6426", border + "\\cellx9638"}) +
      cell("A1") + cell("B1") + cell("C1") + "\\row\r\n" +
      row({border + "\\cellx6426", border + "\\cellx9638"}) + cell("A1 breit") +
      cell("{\\b C1 fett}") + "\\row\r\n";
  for (int r = 0; r < 200; ++r)
    rtf += row({"\\cellx3213", "\\cellx6426", "\\cellx9638"}) + cell(std::to_string(r)) +
           cell("Lied") + cell("Ps 23") + "\\row\r\n";
  rtf += "\\pard\\plain Ende\\par\r\n}";

  testing::WindowsFixture f;
  const std::string file = "anm/" + f.folder.toStdString() + "_1.rtf";
  testkit::writeFile(f.home(file), rtf);
  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  NoteWindow* w = NoteWindow::active(f.area());
  ASSERT_TRUE(w);
  // "C1 fett" stands in the third column, under "C1".
  const QString text = w->notizfeld()->text();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Tabelle\r\nA1\r\nB1\r\nC1\r\nA1 breit\r\nC1 fett\r\n0\r\n")))
      << text.left(80).toStdString();
  w->notizfeld()->setSelStart(w->notizfeld()->textLength());
  press(w->notizfeld(), Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
  w->Toolbar1Click(QStringLiteral("Speichern"));
  EXPECT_FALSE(w->unsaved);
  const std::string saved = f.read(file);
  EXPECT_EQ(controlWords(saved, "\\cell"), 3 + 2 + 200 * 3);
  EXPECT_EQ(controlWords(saved, "\\clmrg"), 0);
  EXPECT_EQ(controlWords(saved, "\\clbrdrt"), 5);
  EXPECT_LE(saved.size(), rtf.size());
}

}  // namespace
}  // namespace annotations
