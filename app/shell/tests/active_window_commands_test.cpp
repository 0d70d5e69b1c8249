#include <gtest/gtest.h>

#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"
#include "shell/active_window_commands.h"
#include "shell/tests/command_fakes.h"
#include "testkit/temp_dir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QMimeData>

#include <memory>
#include <string>

namespace {

using platform::RichTextBox;
using shell::ActiveWindowCommands;
using shell_test::FakeArticle;
using shell_test::FakeNote;
using shell_test::FakePicture;

const QString kArticleRtf = QStringLiteral(
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Der {\\b Herr} ist mein Hirte.\\par Zweite Zeile}");

class ActiveWindowCommandsTest : public ::testing::Test {
 protected:
  ActiveWindowCommandsTest() {
    article.textfeld().setTextRtf(kArticleRtf);
    note.notizfeld().setTextRtf(QStringLiteral("Notiz: "));
    note.notizfeld().setSelStart(7);
  }

  QString clipboardText() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
  }
  bool clipboardEmpty() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return !data || data->formats().isEmpty();
  }

  struct QtFirst {
    QtFirst() { ensureQtApplication(); }
  } qtFirst;
  QStringList log;
  platform::ScriptedDialogs dialogs;
  FakeArticle article{&log};
  FakeNote note{&log};
  FakePicture picture{&log};
  std::unique_ptr<QWidget> overview{shell_test::kindWindow("NewBook")};
  QWidget* active = nullptr;
  ActiveWindowCommands commands{[this] { return active; }, &dialogs, nullptr};
};

TEST_F(ActiveWindowCommandsTest, CopiedArticleTextPastesFormattedIntoANote) {
  active = &article;
  article.textfeld().setSelStart(4);
  article.textfeld().setSelLength(4);  // "Herr", bold
  commands.Copy();
  EXPECT_EQ(clipboardText(), QStringLiteral("Herr"));
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));

  active = &note;
  commands.Paste();
  RichTextBox& box = note.notizfeld();
  EXPECT_EQ(box.text(), QStringLiteral("Notiz: Herr"));
  box.setSelStart(8);
  box.setSelLength(2);
  EXPECT_EQ(box.selBold(), RichTextBox::TriState::On);
  EXPECT_EQ(article.textfeld().text(), QStringLiteral("Der Herr ist mein Hirte.\r\nZweite Zeile"));

  // Pasted over a selection, the selection goes.
  box.setSelStart(0);
  box.setSelLength(5);
  commands.Paste();
  EXPECT_EQ(box.text(), QStringLiteral("Herr: Herr"));
}

TEST_F(ActiveWindowCommandsTest, CopyOrCutWhereNothingFitsLeavesTheClipboardEmpty) {
  QApplication::clipboard()->setText(QStringLiteral("alt"));
  active = overview.get();
  commands.Copy();
  EXPECT_TRUE(clipboardEmpty());

  QApplication::clipboard()->setText(QStringLiteral("alt"));
  active = &article;
  article.textfeld().setSelStart(0);
  article.textfeld().setSelLength(3);
  commands.Cut();
  EXPECT_TRUE(clipboardEmpty());
  EXPECT_EQ(article.textfeld().selLength(), 3);
  EXPECT_EQ(article.textfeld().text(), QStringLiteral("Der Herr ist mein Hirte.\r\nZweite Zeile"));
}

TEST_F(ActiveWindowCommandsTest, CutMovesTheNoteSelectionToTheClipboard) {
  active = &note;
  note.notizfeld().setSelStart(0);
  note.notizfeld().setSelLength(5);
  commands.Cut();
  EXPECT_EQ(clipboardText(), QStringLiteral("Notiz"));
  EXPECT_EQ(note.notizfeld().text(), QStringLiteral(": "));
}

TEST_F(ActiveWindowCommandsTest, PastedPlainTextAndHostileRtfLandInTheNote) {
  active = &note;
  QApplication::clipboard()->setText(QStringLiteral("Psalm 23"));
  commands.Paste();
  EXPECT_EQ(note.notizfeld().text(), QStringLiteral("Notiz: Psalm 23"));

  // RTF of another program, broken and deeply nested: read by our own
  // reader, which keeps the text and stands the rest.
  std::string hostile = "{\\rtf1\\ansi ";
  for (int i = 0; i < 100000; ++i) hostile += "{";
  hostile += "Tiefe\\bin999999999 {\\*\\unbekannt x}\\u8364? \\'e4";
  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(hostile));
  data->setText(QStringLiteral("anders"));
  QApplication::clipboard()->setMimeData(data.release());
  note.notizfeld().setSelStart(0);
  note.notizfeld().setSelLength(0);
  commands.Paste();
  EXPECT_TRUE(note.notizfeld().text().startsWith(QStringLiteral("Tiefe")))
      << note.notizfeld().text().toStdString();
  EXPECT_TRUE(note.notizfeld().text().endsWith(QStringLiteral("Notiz: Psalm 23")));
}

TEST_F(ActiveWindowCommandsTest, DeleteRemovesTheSelectionOrTheCharacterRightOfTheCaret) {
  active = &note;
  RichTextBox& box = note.notizfeld();
  box.setTextRtf(QStringLiteral("Abendmahl"));
  struct Case {
    int start, length;
    const char* left;
  };
  const Case cases[] = {
      {0, 0, "bendmahl"},  // nothing selected: the character right of the caret
      {0, 1, "endmahl"},   // one character selected: that one
      {0, 3, "mahl"},      // longer selection
      {4, 0, "mahl"},      // at the end: nothing goes
  };
  for (const Case& c : cases) {
    box.setSelStart(c.start);
    box.setSelLength(c.length);
    commands.Delete();
    EXPECT_EQ(box.text(), QString::fromLatin1(c.left)) << c.start << "," << c.length;
    EXPECT_EQ(box.selLength(), 0);
  }

  note.focus = core::NoteAccess::FocusedControl::Caption;
  note.NCaption().setText(QStringLiteral("Titel"));
  note.NCaption().setCursorPosition(0);
  commands.Delete();
  EXPECT_EQ(note.NCaption().text(), QStringLiteral("itel"));
  EXPECT_EQ(box.text(), QStringLiteral("mahl"));

  note.focus = core::NoteAccess::FocusedControl::None;
  commands.Delete();
  EXPECT_EQ(note.NCaption().text(), QStringLiteral("itel"));
  active = &article;
  commands.Delete();
  EXPECT_EQ(article.textfeld().text().left(3), QStringLiteral("Der"));
}

TEST_F(ActiveWindowCommandsTest, SelectAllInArticleAndNote) {
  for (QWidget* window : {static_cast<QWidget*>(&article), static_cast<QWidget*>(&note)}) {
    active = window;
    commands.Selectall();
  }
  EXPECT_EQ(article.textfeld().selLength(), article.textfeld().textLength());
  EXPECT_EQ(note.notizfeld().selText(), QStringLiteral("Notiz: "));
}

TEST_F(ActiveWindowCommandsTest, ArticleExportChoosesTheFormatByTheEndingInAnyCase) {
  testkit::TempDir dir;
  active = &article;
  struct Case {
    const char* chosen;
    const char* written;
    bool rtf;
  };
  const Case cases[] = {
      {"a.rtf", "a.rtf", true},  {"b.txt", "b.txt", false},        {"c.RTF", "c.RTF", true},
      {"d.TXT", "d.TXT", false}, {"Predigt", "Predigt.rtf", true},
  };
  for (const Case& c : cases) {
    dialogs.answerSaveFile(QString::fromStdString(dir.file(c.chosen)));
    commands.Export();
    const std::string bytes = testkit::readFile(dir.file(c.written));
    if (c.rtf)
      EXPECT_EQ(bytes.rfind("{\\rtf", 0), 0u) << c.chosen;
    else
      EXPECT_EQ(bytes, "Der Herr ist mein Hirte.\r\nZweite Zeile") << c.chosen;
  }
  EXPECT_EQ(dialogs.asked().front().title, QStringLiteral("Text speichern unter ..."));
  EXPECT_TRUE(dialogs.messages().isEmpty());

  // An existing file is replaced; one that cannot be written is reported.
  testkit::writeFile(dir.file("alt.txt"), "alt");
  dialogs.answerSaveFile(QString::fromStdString(dir.file("alt.txt")));
  commands.Export();
  EXPECT_NE(testkit::readFile(dir.file("alt.txt")), "alt");
  dialogs.answerSaveFile(QString::fromStdString(dir.file("fehlt/x.rtf")));
  commands.Export();
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(
      dialogs.messages().front().startsWith(QStringLiteral("Fehler|Der Text konnte nicht")));

  // Cancelled: nothing written, nothing said.
  dialogs.cancel(platform::ScriptedDialogs::Kind::SaveFile);
  commands.Export();
  EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(ActiveWindowCommandsTest, PictureExportSavesThePrintVersionOrTheShownPicture) {
  testkit::TempDir dir;
  const QString folder = QString::fromStdString(dir.path()) + QStringLiteral("/b3/");
  QDir().mkpath(folder);
  QImage print(40, 30, QImage::Format_RGB32);
  print.fill(Qt::red);
  ASSERT_TRUE(print.save(folder + QStringLiteral("pabc12.jpg"), "JPG"));
  picture.datName = folder + QStringLiteral("abc12.dat");
  picture.shown = QImage(10, 8, QImage::Format_RGB32);
  picture.shown.fill(Qt::blue);
  active = &picture;

  dialogs.answerSaveFile(QString::fromStdString(dir.file("bild")));
  commands.Export();
  EXPECT_EQ(QImage(QString::fromStdString(dir.file("bild.bmp"))).size(), QSize(40, 30));
  EXPECT_EQ(dialogs.asked().back().title, QStringLiteral("Bild speichern unter ..."));

  // Without the print version the picture shown is saved.
  picture.datName = folder + QStringLiteral("fehlt.dat");
  dialogs.answerSaveFile(QString::fromStdString(dir.file("klein.bmp")));
  commands.Export();
  EXPECT_EQ(QImage(QString::fromStdString(dir.file("klein.bmp"))).size(), QSize(10, 8));

  // With no picture at all the user is told and asked nothing.
  picture.shown = QImage();
  const size_t asked = dialogs.asked().size();
  commands.Export();
  ASSERT_EQ(dialogs.asked().size(), asked + 1);
  EXPECT_EQ(dialogs.messages().back(),
            QStringLiteral("Fehler|Das Bild konnte nicht geladen werden."));
}

TEST_F(ActiveWindowCommandsTest, NoteFontAppliesTheChosenFontAndColourOrNothingOnCancel) {
  active = &note;
  RichTextBox& box = note.notizfeld();
  box.setTextRtf(QStringLiteral("Gnade und Friede"));
  box.setSelStart(0);
  box.setSelLength(5);

  dialogs.cancel(platform::ScriptedDialogs::Kind::Font);
  commands.NoteFont();
  EXPECT_EQ(box.selBold(), RichTextBox::TriState::Off);

  QFont chosen(QStringLiteral("DejaVu Serif"), 14);
  chosen.setBold(true);
  chosen.setItalic(true);
  dialogs.answerFont(chosen);
  dialogs.answerColour(QColor(Qt::red));
  commands.NoteFont();
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selLength(), 5);
  EXPECT_EQ(box.selBold(), RichTextBox::TriState::On);
  EXPECT_EQ(box.selFontName().value_or(QString()), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(box.selFontSize().value_or(0), 14.0);
  EXPECT_EQ(box.selColor().value_or(Qt::black), QColor(Qt::red));
  box.setSelStart(6);
  box.setSelLength(3);
  EXPECT_EQ(box.selBold(), RichTextBox::TriState::Off);
  EXPECT_TRUE(dialogs.scriptDone());

  // Other windows: no dialog.
  active = &article;
  commands.NoteFont();
  EXPECT_TRUE(dialogs.problems().isEmpty());
}

}  // namespace
