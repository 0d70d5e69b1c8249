// RTF pasted from a word processor into a note: its numbered list keeps its
// numbers through the note's save, close and reopening.
#include "annotations/mnotes.h"
#include "annotations/note_window.h"
#include "annotations/notes.h"
#include "annotations/tests/windows_fixture.h"
#include "testkit/real_world_rtf.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMimeData>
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

TEST(NotePaste, AWordProcessorsNumberedListKeepsItsNumbersThroughSaveAndReopening) {
  testing::WindowsFixture f;
  std::string rtf;
  for (const testkit::RtfCase& c : testkit::realWorldRtfCases())
    if (QString::fromUtf8(c.name).startsWith(QStringLiteral("word processor's list"))) rtf = c.rtf;
  ASSERT_FALSE(rtf.empty());

  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  ASSERT_TRUE(w);
  f.a.area.activateWindow();
  QApplication::setActiveWindow(&f.a.area);
  w->notizfeld()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_EQ(focus, w->notizfeld());
  w->notizfeld()->setSelStart(w->notizfeld()->textLength());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(focus, &enter);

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

}  // namespace
}  // namespace annotations
