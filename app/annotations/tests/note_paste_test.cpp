// RTF pasted from a word processor into a note: its numbered list keeps its
// numbers through the note's save, close and reopening.
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "annotations/tests/windows_fixture.h"
#include "platform/tests/drawn_text.h"
#include "testkit/real_world_rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace annotations {
namespace {

// The label before each paragraph of the note ("" for none), as drawn.
QStringList labels(const platform::RichTextBox& box) {
  QStringList out;
  for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
    out << (b.textList() ? b.textList()->itemText(b) : QString());
  return out;
}

// The note's lines as the control draws them, a list label and its item's
// text joined by "|".
std::string drawn(QWidget& box) {
  return platform::testing::drawnLines(box).join(u'\n').toStdString();
}

// The note of article 1 in the active window, its text field with the keys
// and the caret on a new line after its text, as the user leaves it before
// pasting; nullptr when the field did not get the keys. `size` resizes the
// note's window first.
NoteWindow* noteReadyForAPaste(testing::WindowsFixture& f, QSize size = {}) {
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  if (!w) return nullptr;
  if (size.isValid()) {
    w->subWindow()->resize(size);
    QApplication::processEvents();
  }
  f.a.area.activateWindow();
  QApplication::setActiveWindow(&f.a.area);
  w->notizfeld()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  if (focus != w->notizfeld()) return nullptr;
  w->notizfeld()->setSelStart(w->notizfeld()->textLength());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(focus, &enter);
  return w;
}

TEST(NotePaste, AWordProcessorsNumberedListKeepsItsNumbersThroughSaveAndReopening) {
  testing::WindowsFixture f;
  std::string rtf;
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases())
    if (QString::fromUtf8(c.name).startsWith(QStringLiteral("word processor's list"))) rtf = c.rtf;
  ASSERT_FALSE(rtf.empty());

  NoteWindow* w = noteReadyForAPaste(f);
  ASSERT_TRUE(w) << "the note's text field did not get the keys";
  QWidget* focus = QApplication::focusWidget();
  ASSERT_EQ(focus, w->notizfeld());

  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(rtf));
  data->setText(QStringLiteral("Eingang Gruss Lied"));
  QApplication::clipboard()->setMimeData(data.release());
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(focus, &paste);

  const QString text = QString::fromUtf8(
      "Notiz 1 Hallo\r\nEingang\r\nGruß\r\nLied\r\nZwischentext\r\nLesung\r\nPsalm\r\nEnde\r\n");
  const QStringList shown{"", "1.", "a)", "b)", "", "2.", "a)", "", ""};
  EXPECT_EQ(w->notizfeld()->text(), text);
  EXPECT_EQ(labels(*w->notizfeld()), shown);
  EXPECT_TRUE(w->unsaved);

  w->Toolbar1Click(QStringLiteral("Speichern"));
  EXPECT_FALSE(w->unsaved);
  ASSERT_TRUE(w->subWindow()->close());
  ASSERT_EQ(f.openWindows(), 0);

  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  NoteWindow* again = NoteWindow::active(f.area());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->notizfeld()->text(), text);
  EXPECT_EQ(labels(*again->notizfeld()), shown);
}

// A word processor's lists that go on from earlier numbers (3., c), IV.)
// are drawn with those numbers in the note, written with them and drawn
// with them again after the note is reopened; an item added to such a list
// takes the next number.
TEST(NotePaste, ListsThatGoOnFromEarlierNumbersKeepThemThroughSaveAndReopening) {
  testing::WindowsFixture f;
  const testkit::RtfCase* source = nullptr;
  const std::vector<testkit::RtfCase> cases = testkit::realWorldRtfCases();
  for (const testkit::RtfCase& c : cases)
    if (QString::fromUtf8(c.name).startsWith(QStringLiteral("lists that go on"))) source = &c;
  ASSERT_TRUE(source);

  NoteWindow* w = noteReadyForAPaste(f, QSize(700, 800));
  ASSERT_TRUE(w) << "the note's text field did not get the keys";
  QWidget* focus = QApplication::focusWidget();
  ASSERT_EQ(focus, w->notizfeld());
  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(source->rtf));
  QApplication::clipboard()->setMimeData(data.release());
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(focus, &paste);

  const QString text = QStringLiteral("Notiz 1 Hallo\r\n") + QString::fromStdString(source->text);
  const QStringList shown{QStringLiteral("Notiz 1 Hallo"),
                          QStringLiteral("Fortsetzung der Gottesdienstordnung:"),
                          QStringLiteral("3.|Predigt"),
                          QStringLiteral("4.|Fürbitten"),
                          QStringLiteral("5.|Segen"),
                          QStringLiteral("Abkündigungen:"),
                          QStringLiteral("c)|Kollekte für die Diakonie"),
                          QStringLiteral("d)|Gemeindefest am Sonntag"),
                          QStringLiteral("IV.|Ausblick"),
                          QStringLiteral("V.|Nächste Woche"),
                          QStringLiteral("Ende")};
  EXPECT_EQ(w->notizfeld()->text(), text);
  EXPECT_EQ(drawn(*w->notizfeld()), shown.join(u'\n').toStdString());

  w->Toolbar1Click(QStringLiteral("Speichern"));
  EXPECT_FALSE(w->unsaved);
  // Other programs read the numbers from the list table and the labels.
  const std::string file = f.read("anm/" + f.folder.toStdString() + "_1.rtf");
  for (const char* part :
       {"\\levelstartat3", "\\levelstartat4", "{\\listtext 3.\\tab}", "{\\listtext 5.\\tab}",
        "{\\listtext c)\\tab}", "{\\listtext d)\\tab}", "{\\listtext IV.\\tab}"})
    EXPECT_NE(file.find(part), std::string::npos) << part;
  ASSERT_TRUE(w->subWindow()->close());
  ASSERT_EQ(f.openWindows(), 0);

  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  NoteWindow* again = NoteWindow::active(f.area());
  ASSERT_TRUE(again);
  again->subWindow()->resize(700, 800);
  QApplication::processEvents();
  EXPECT_EQ(again->notizfeld()->text(), text);
  EXPECT_EQ(drawn(*again->notizfeld()), shown.join(u'\n').toStdString());

  // The printout shows the same numbers.
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    const QString pdf = QString::fromStdString(f.home("notiz.pdf"));
    f.dialogs().answerPrinter(1, pdf);
    again->PrintText();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString printed = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* part :
         {"Fortsetzung der Gottesdienstordnung: 3. Predigt 4. Fürbitten 5. Segen",
          "c) Kollekte für die Diakonie d) Gemeindefest am Sonntag",
          "IV. Ausblick V. Nächste Woche Ende"})
      EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << "\n"
                                                             << printed.toStdString();
  }

  // A new item after "Segen" is number 6; the lettered list keeps c) and d).
  again->notizfeld()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  again->notizfeld()->setSelStart(again->notizfeld()->find(QStringLiteral("Segen"), 0) + 5);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(QApplication::focusWidget(), &enter);
  QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::ShiftModifier, QStringLiteral("D"));
  QApplication::sendEvent(QApplication::focusWidget(), &d);
  QStringList edited = shown;
  edited.insert(5, QStringLiteral("6.|D"));
  EXPECT_EQ(drawn(*again->notizfeld()), edited.join(u'\n').toStdString());
}

}  // namespace
}  // namespace annotations
