// The note window: its tools as the note is loaded, activated, left and
// closed; the unsaved state and the close question; format toggles, the
// search and the export; the notes list and the note of an article.
#include "annotations/note_window.h"
#include "annotations/d_notes.h"
#include "annotations/mnotes.h"
#include "annotations/notes.h"
#include "annotations/tests/windows_fixture.h"
#include "common/atomic_file.h"
#include "core/application.h"
#include "platform/qt_dialogs.h"
#include "platform/tests/page_filling.h"
#include "platform/tests/pdf_content.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace annotations {
namespace {

using platform::MessageResult;
using testing::typeInto;
using testing::WindowsFixture;

QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(NoteWindowTools, TheBandHoldsTheToolsInTheirOrderWithTheCrossedSearchNames) {
  WindowsFixture f;
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  EXPECT_EQ(w->Band1()->actions().size(), 12);
  EXPECT_EQ(w->Toolbar1().names(),
            (QStringList{"Speichern", "Tool2", "notizen_liste 1", "Tool4", "font", "Fett",
                         "Unterstrichen", "Tool8", "Kursiv", "Weitersuchen", "Tool11", "Suchen"}));
  EXPECT_EQ(w->Toolbar1().toolTip(QStringLiteral("Weitersuchen")), u8("Notiz durchsuchen"));
  EXPECT_EQ(w->Toolbar1().toolTip(QStringLiteral("Suchen")), u8("Weitersuchen"));
  EXPECT_EQ(w->Band1()->windowTitle(), u8("Notizen - Symbolleiste"));
  EXPECT_EQ(w->windowTitle(), u8("Notiz"));
}

// What each moment does to a main tool: "+" on, "-" off, "." untouched.
struct ExpectedSwitch {
  const char* tool;
  const char* load;
  const char* activate;
  const char* deactivate;
  const char* close;
};
// Where the documented table and the twins of a command disagree, the twins
// win: the note of the article ("MenuNoteNew", like "note") stays off in a
// note; save and font follow the note's own save and font tools, which are
// off in a clean note with nothing selected; cut and the note's copy are off
// with copy until text is selected; the toolbar prints the note as the menu
// does.
constexpr ExpectedSwitch kExpected[] = {
    {"MenuNote", "+", "+", "+", "+"},
    {"MenuNoteNew", "-", "-", "-", "-"},
    {"MenuNoteSave", "-", "-", "-", "-"},
    {"MenuNoteExport", "+", "+", "-", "-"},
    {"MenuMainPrint", "+", "+", "-", "-"},
    {"Drucken", "+", "+", "-", "-"},
    {"MenuNoteFont", "-", "-", "-", "-"},
    {"MenuNoteSearchStart", "-", "-", "-", "-"},  // on* with an empty note
    {"MenuNoteSearchAgain", "-", "-", "-", "-"},
    {"note", ".", ".", ".", "-"},
    {"MenuEdit", "+", "+", "-", "-"},
    {"MenuEditPaste", "-", "+", "-", "-"},
    {"MenuEditDelete", "-", "+", "-", "-"},
    {"MenuEDitCut", "-", "-", "-", "-"},
    {"MenuEditCopy", ".", "-", ".", "."},
    {"Kopieren", ".", "-", ".", "."},
    {"TCCopy", ".", "-", "-", "."},
    {"TNCopy", ".", "-", ".", "."},
    {"TNCut", "-", "-", "-", "-"},
    {"F1", "+", "+", "-", "-"},
    {"F2", "+", "+", "-", "-"},
    {"F3", "+", "+", "-", "-"},
};

// Runs the moment twice, from all tools on and from all off, and reads what
// it did to each tool.
std::map<QString, QString> observe(WindowsFixture& f, const std::function<void()>& before,
                                   const std::function<void()>& moment) {
  std::map<QString, QString> seen;
  std::map<QString, bool> fromOn;
  for (bool start : {true, false}) {
    before();
    for (const ExpectedSwitch& e : kExpected) f.tools().setEnabled(u8(e.tool), start);
    moment();
    for (const ExpectedSwitch& e : kExpected) {
      const bool now = f.tools().isEnabled(u8(e.tool));
      if (start)
        fromOn[u8(e.tool)] = now;
      else
        seen[u8(e.tool)] = fromOn[u8(e.tool)] && now     ? QStringLiteral("+")
                           : !fromOn[u8(e.tool)] && !now ? QStringLiteral("-")
                                                         : QStringLiteral(".");
    }
  }
  return seen;
}

TEST(NoteWindowTools, EachMomentSwitchesTheMainToolsAsTheTableSays) {
  WindowsFixture f;
  auto* other = f.area()->addSubWindow(new QWidget);
  other->show();
  QPointer<NoteWindow> w;
  QMdiSubWindow* sub = nullptr;
  const auto nothing = [] {};
  const std::map<QString, QString> load = observe(f, nothing, [&] {
    delete w.data();
    w = new NoteWindow(f.state(), f.area());
  });
  sub = f.area()->addSubWindow(w);
  w->watchActivation();
  sub->show();
  const auto activateWindow = [&](QMdiSubWindow* which) {
    f.area()->setActiveSubWindow(which);
    QApplication::processEvents();
  };
  const auto activate = observe(
      f, [&] { activateWindow(other); }, [&] { activateWindow(sub); });
  const auto deactivate = observe(
      f, [&] { activateWindow(sub); }, [&] { activateWindow(other); });
  const auto close = observe(
      f,
      [&] {
        if (!w) {
          w = NoteWindow::create(f.state(), f.area());
          sub = w->subWindow();
        }
      },
      [&] { ASSERT_TRUE(sub->close()); });
  for (const ExpectedSwitch& e : kExpected) {
    SCOPED_TRACE(e.tool);
    EXPECT_EQ(load.at(u8(e.tool)), u8(e.load));
    EXPECT_EQ(activate.at(u8(e.tool)), u8(e.activate));
    EXPECT_EQ(deactivate.at(u8(e.tool)), u8(e.deactivate));
    EXPECT_EQ(close.at(u8(e.tool)), u8(e.close));
  }
}

TEST(NoteWindowTools, SearchToolsFollowWhetherTheNoteHasTextAndTheSelection) {
  WindowsFixture f;
  f.tools().setEnabled(QStringLiteral("NoteList"), true);
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  platform::ToolRegistry& own = w->Toolbar1();
  EXPECT_FALSE(own.isEnabled(QStringLiteral("Weitersuchen")));
  EXPECT_FALSE(f.tools().isEnabled(QStringLiteral("MenuNoteSearchStart")));
  EXPECT_TRUE(own.isEnabled(QStringLiteral("notizen_liste 1")));
  typeInto(*w, QStringLiteral("A"));
  EXPECT_TRUE(own.isEnabled(QStringLiteral("Weitersuchen")));
  EXPECT_TRUE(f.tools().isEnabled(QStringLiteral("MenuNoteSearchStart")));
  EXPECT_FALSE(own.isEnabled(QStringLiteral("Fett")));
  w->notizfeld()->setSelStart(0);
  w->notizfeld()->setSelLength(1);
  for (const char* t : {"Fett", "Kursiv", "Unterstrichen", "font"})
    EXPECT_TRUE(own.isEnabled(u8(t))) << t;
  for (const char* t : {"Kopieren", "MenuEditCopy", "MenuEDitCut", "TNCut", "TCCopy"})
    EXPECT_TRUE(f.tools().isEnabled(u8(t))) << t;
  w->notizfeld()->clear();
  EXPECT_FALSE(own.isEnabled(QStringLiteral("Weitersuchen")));
  EXPECT_FALSE(f.tools().isEnabled(QStringLiteral("MenuNoteSearchStart")));
}

TEST(NoteWindowEdits, AnyKeyMakesTheNoteUnsavedAndCancelKeepsItOpenUntilNo) {
  WindowsFixture f;
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QStringLiteral("x"));
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->unsaved);
  EXPECT_FALSE(w->Toolbar1().isEnabled(QStringLiteral("Speichern")));
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QCoreApplication::sendEvent(w->notizfeld(), &left);
  EXPECT_TRUE(w->unsaved);
  EXPECT_TRUE(w->Toolbar1().isEnabled(QStringLiteral("Speichern")));

  const std::string index = f.read("anm/ndata.cbs");
  f.dialogs().answerMessage(MessageResult::Cancel);
  EXPECT_FALSE(w->subWindow()->close());
  EXPECT_TRUE(w->unsaved);
  f.dialogs().answerMessage(MessageResult::Cancel);
  EXPECT_FALSE(w->subWindow()->close());
  f.dialogs().answerMessage(MessageResult::No);
  EXPECT_TRUE(w->subWindow()->close());
  EXPECT_EQ(f.dialogs().messages().size(), 3);
  EXPECT_EQ(f.dialogs().messages().front(),
            u8("Nachfrage|Möchten Sie die aktuelle Notiz speichern ?"));
  EXPECT_EQ(f.read("anm/ndata.cbs"), index);
}

TEST(NoteWindowEdits, ACleanNoteClosesWithoutAQuestionAndYesStoresANewNote) {
  WindowsFixture f;
  NoteWindow* clean = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(2), QString());
  EXPECT_TRUE(clean->subWindow()->close());
  EXPECT_TRUE(f.dialogs().asked().empty());

  (void)MNotes::DeleteNote(f.state(), 3);  // article 3 has no note now
  article::TextWindow* shown = f.a.open(3);
  EXPECT_FALSE(shown->miniTools().isEnabled(QStringLiteral("nok")));
  NoteWindow* fresh =
      Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(3), QStringLiteral("Licht im Advent"));
  EXPECT_EQ(fresh->NCaption()->text(), u8("Licht im Advent"));
  EXPECT_TRUE(fresh->unsaved);  // the title is an edit
  f.dialogs().answerMessage(MessageResult::Yes);
  EXPECT_TRUE(fresh->subWindow()->close());
  const std::string k = f.folder.toStdString();
  EXPECT_EQ(f.read("anm/ndata.cbs"), "Predigt|" + k + "_1.rtf|" + k + "_1.rtf|\r\nAndacht|" + k +
                                         "_2.rtf|" + k + "_2.rtf|\r\nLicht im Advent|" + k +
                                         "_3.rtf|" + k + "_3.rtf|\r\n");
  EXPECT_TRUE(shown->miniTools().isEnabled(QStringLiteral("nok")));
}

TEST(NoteWindowEdits, AFailingNoteWriteKeepsTheWindowOpenAndUnsaved) {
  WindowsFixture f;
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  typeInto(*w, QStringLiteral(" mehr"));
  f.stores().setWriter([](const QString&, std::string_view) { return false; });
  EXPECT_FALSE(w->SaveNote());
  EXPECT_TRUE(w->unsaved);
  EXPECT_TRUE(w->Toolbar1().isEnabled(QStringLiteral("Speichern")));
  f.dialogs().answerMessage(MessageResult::Yes);
  EXPECT_FALSE(w->subWindow()->close());
  EXPECT_TRUE(w->unsaved);
  EXPECT_EQ(f.openWindows(), 1);
  // A blank title is refused the same way.
  f.stores().setWriter(nullptr);
  w->NCaption()->setText(QStringLiteral("  "));
  EXPECT_FALSE(w->SaveNote());
  EXPECT_TRUE(w->unsaved);
}

TEST(NoteWindowEdits, AFormatToolFlipsAUniformSelectionAndLeavesAMixedOne) {
  WindowsFixture f;
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  platform::RichTextBox& box = *w->notizfeld();
  typeInto(*w, QStringLiteral("abc def"));
  box.setSelStart(0);
  box.setSelLength(3);
  w->Toolbar1Click(QStringLiteral("Fett"));
  EXPECT_EQ(box.selBold(), platform::RichTextBox::TriState::On);
  box.setSelStart(0);
  box.setSelLength(7);
  for (const char* t : {"Fett", "Kursiv", "Unterstrichen"}) {
    w->Toolbar1Click(u8(t));
    w->Toolbar1Click(u8(t));
  }
  EXPECT_EQ(box.selBold(), platform::RichTextBox::TriState::Mixed);
  EXPECT_EQ(box.selItalic(), platform::RichTextBox::TriState::Off);
  EXPECT_EQ(box.selUnderline(), platform::RichTextBox::TriState::Off);
  w->Toolbar1Click(QStringLiteral("Kursiv"));
  EXPECT_EQ(box.selItalic(), platform::RichTextBox::TriState::On);
}

TEST(NoteSearch, FindsFromTheCaretWithoutRegardToCaseAndSaysWhenNoMoreFollows) {
  WindowsFixture f;
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  typeInto(*w, QStringLiteral("Hallo Welt\r\nhallo wieder"));
  platform::RichTextBox& box = *w->notizfeld();
  w->Toolbar1Click(QStringLiteral("Suchen"));  // no word yet: nothing
  EXPECT_TRUE(f.dialogs().asked().empty());
  box.setSelStart(0);
  f.dialogs().answerInput(QStringLiteral("HALLO"));
  w->Toolbar1Click(QStringLiteral("Weitersuchen"));
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selLength(), 5);
  EXPECT_TRUE(w->Toolbar1().isEnabled(QStringLiteral("Suchen")));
  EXPECT_TRUE(f.tools().isEnabled(QStringLiteral("MenuNoteSearchAgain")));
  w->Toolbar1Click(QStringLiteral("Suchen"));
  EXPECT_EQ(box.selStart(), 12);  // after CR LF
  w->Toolbar1Click(QStringLiteral("Suchen"));
  EXPECT_EQ(box.selStart(), 12);
  EXPECT_EQ(f.dialogs().messages().last(), u8("Hinweis|Das Suchwort wurde nicht nochmal gefunden"));
  f.dialogs().answerInput(QStringLiteral("fehlt"));
  w->Toolbar1Click(QStringLiteral("Weitersuchen"));
  EXPECT_TRUE(f.dialogs().messages().last().endsWith(u8("|Das Suchwort wurde nicht gefunden")));
}

TEST(NoteExport, TheEndingDecidesWithoutRegardToCaseAndANameWithoutOneGetsRtf) {
  WindowsFixture f;
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  typeInto(*w, u8("\r\nÄnderung"));
  const std::string text = f.home("export.TXT");
  f.dialogs().answerSaveFile(QString::fromStdString(text));
  MNotes::SaveNoteAs(f.state(), *w);
  EXPECT_EQ(testkit::readFile(text), "Notiz 1 Hallo\r\n\xC4nderung");
  f.dialogs().answerSaveFile(QString::fromStdString(f.home("ohne")));
  MNotes::SaveNoteAs(f.state(), *w);
  EXPECT_EQ(testkit::readFile(f.home("ohne.rtf")).substr(0, 5), "{\\rtf");
  f.dialogs().answerSaveFile(QString::fromStdString(f.home("fehlt/x.rtf")));
  MNotes::SaveNoteAs(f.state(), *w);
  EXPECT_TRUE(f.dialogs().messages().last().contains(u8("konnte nicht")));
  EXPECT_EQ(f.dialogs().asked().front().title, u8("Text speichern unter ..."));
}

// While it lives: runs `act` on the next file dialog once it has the keys.
class OnTheNextFileDialog {
 public:
  explicit OnTheNextFileDialog(std::function<void(QFileDialog&)> act) : act_(std::move(act)) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isAncestorOf(QApplication::focusWidget())) return;
      poll_.stop();
      act_(*dialog);
    });
    poll_.start();
  }

 private:
  std::function<void(QFileDialog&)> act_;
  QTimer poll_;
};

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString()) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &up);
}

// Types `text` key by key into the widget that has the keys, over what it
// holds.
void typeKeys(const QString& text) {
  press(Qt::Key_A, Qt::ControlModifier);
  for (const QChar c : text) press(c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// The export in the program's own file dialog: it opens with "*.rtf" in the
// user's documents and later in the folder used last, and a name given
// without an ending gets the ending of the filter the user chose.
TEST(NoteExport, TheFileDialogStartsInTheUsersFolderAndTheChosenFilterGivesTheEnding) {
  WindowsFixture f;
  platform::QtDialogs real;
  f.state().services.dialogs = &real;
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  ASSERT_NE(w, nullptr);
  const QString folder = QString::fromStdString(f.home("Export"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!QFileInfo(documents).isDir()) documents = QDir::homePath();

  QStringList started, named;
  auto saveAs = [&](const QString& name, bool asText) {
    const OnTheNextFileDialog answer([&, name, asText](QFileDialog& dialog) {
      started << dialog.directory().absolutePath();
      auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(edit, nullptr);
      ASSERT_NE(types, nullptr);
      named << edit->text();
      if (asText) {
        types->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down);
      }
      edit->setFocus(Qt::TabFocusReason);
      typeKeys(folder + u'/' + name);
      ASSERT_EQ(edit->text(), folder + u'/' + name);
      press(Qt::Key_Return);
    });
    MNotes::SaveNoteAs(f.state(), *w);
  };
  saveAs(QStringLiteral("notiz"), true);
  saveAs(QStringLiteral("zweite"), false);
  EXPECT_EQ(started, (QStringList{QDir(documents).absolutePath(), folder}));
  EXPECT_EQ(named, (QStringList{QStringLiteral("*.rtf"), QStringLiteral("*.rtf")}));
  EXPECT_EQ(testkit::readFile((folder + QStringLiteral("/notiz.txt")).toStdString()),
            "Notiz 1 Hallo");
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/notiz.rtf")));
  EXPECT_EQ(testkit::readFile((folder + QStringLiteral("/zweite.rtf")).toStdString()).substr(0, 5),
            "{\\rtf");
}

// The print command of the active note, into a PDF file chosen in the print
// dialog: the file holds the note with what the user added, every line of
// a note of several pages once on its page. The lines are counted where the
// PDF draws them: a text tool would merge a line drawn twice at one place.
TEST(NotePrinting, IntoAPdfFileThroughThePrintDialog) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils fehlen";
  const auto run = [](const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  WindowsFixture f;
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  ASSERT_NE(w, nullptr);
  typeInto(*w, u8("\r\nFürbitten für die Gemeinde"));
  const QString pdf = QString::fromStdString(f.home("notiz.pdf"));
  f.dialogs().answerPrinter(1, pdf);
  Notes::PrintActiveNote(f.area());
  EXPECT_EQ(run(pdftotext, {pdf, QStringLiteral("-")}).simplified().toStdString(),
            "Notiz 1 Hallo Fürbitten für die Gemeinde 1");

  // Paragraphs of several lines, enough for page breaks inside them and for
  // at least three pages in whatever face the machine gives the note's font.
  const QSizeF sheet = page_filling::pageSizeFromPdfinfo(run(pdfinfo, {pdf}));
  ASSERT_FALSE(sheet.isEmpty());
  const page_filling::LineBounds bounds(
      w->notizfeld()->textCursor().charFormat().font().resolve(
          w->notizfeld()->document()->defaultFont()),
      sheet);
  const QStringList paragraphs = bounds.paragraphsBeyond(2, [](int i) {
    QString paragraph = QStringLiteral("Bitte %1:").arg(i);
    for (int k = 0; k < 12; ++k)
      paragraph += QStringLiteral(" Wort %1.%2 für den ganzen Raum.").arg(i).arg(k);
    return paragraph;
  });
  const QString longer = QStringLiteral("\r\n") + paragraphs.join(QStringLiteral("\r\n"));
  const QStringList expected =
      QStringList{QStringLiteral("Notiz 1 Hallo Fürbitten für die Gemeinde")} + paragraphs;
  typeInto(*w, longer);
  const QString second = QString::fromStdString(f.home("lang.pdf"));
  f.dialogs().answerPrinter(1, second);
  Notes::PrintActiveNote(f.area());
  const QList<QByteArray> pages = pdf_content::pageContents(second);
  ASSERT_GE(pages.size(), 3);
  EXPECT_TRUE(run(pdfinfo, {second}).contains(QStringLiteral("Pages:           %1").arg(pages.size())));
  for (qsizetype p = 0; p < pages.size(); ++p) {
    const QList<QByteArray> runs = pdf_content::textRuns(pages[p]);
    ASSERT_GT(runs.size(), 5) << "page " << p + 1;
    const QList<QByteArray> twice = pdf_content::repeatedRuns(runs);
    EXPECT_TRUE(twice.isEmpty()) << "page " << p + 1 << ": " << twice.join("\n").toStdString();
  }
  // Every paragraph once, in order; each page ends with its number.
  QString printed;
  for (qsizetype page = 1; page <= pages.size(); ++page) {
    const QString number = QString::number(page);
    QString text = run(pdftotext, {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                   second, QStringLiteral("-")})
                       .simplified();
    ASSERT_TRUE(text.endsWith(u' ' + number)) << "page " << page;
    printed += text.chopped(number.size()) + u' ';
  }
  EXPECT_EQ(printed.simplified().split(QRegularExpression(QStringLiteral(" (?=Bitte \\d+:)"))),
            expected);
  EXPECT_TRUE(f.dialogs().problems().isEmpty());
}

// A note with an ordinary numbered list, a bulleted list and a list that goes
// on from an earlier number, printed: each item's label once, the last list
// with its own numbers. Read from the runs the PDF draws as well, since a
// text tool merges a label drawn twice at nearly one place.
TEST(NotePrinting, ListLabelsArePrintedOnceWithTheListsOwnNumbers) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils fehlen";
  WindowsFixture f;
  testkit::writeFile(f.home("anm/" + f.key(1).toStdString() + ".rtf"),
                     "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
                     "\\pard\\f0\\fs20 Ablauf:\\par"
                     "{\\listtext 1.\\tab}\\pard\\ls1\\fi-360\\li720\\f0 Eingang\\par"
                     "{\\listtext 2.\\tab}\\pard\\ls1\\fi-360\\li720 Lesung\\par"
                     "\\pard Gebete:\\par"
                     "{\\listtext\\f1\\'b7\\tab}\\pard\\ls2\\fi-360\\li720\\f0 Dank\\par"
                     "{\\listtext\\f1\\'b7\\tab}\\pard\\ls2\\fi-360\\li720 Bitte\\par"
                     "\\pard Fortsetzung:\\par"
                     "{\\listtext 7.\\tab}\\pard\\ls3\\fi-360\\li720 Segen\\par"
                     "{\\listtext 8.\\tab}\\pard\\ls3\\fi-360\\li720 Sendung\\par}");
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  ASSERT_NE(w, nullptr);
  const QString pdf = QString::fromStdString(f.home("listen.pdf"));
  f.dialogs().answerPrinter(1, pdf);
  Notes::PrintActiveNote(f.area());

  QProcess p;
  p.start(pdftotext, {pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  // Bullets are drawn as dots, not as text.
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).simplified().toStdString(),
            "Ablauf: 1. Eingang 2. Lesung Gebete: Dank Bitte Fortsetzung: 7. Segen 8. Sendung 1");
  const QList<QByteArray> pages = pdf_content::pageContents(pdf);
  ASSERT_EQ(pages.size(), 1);
  const QList<QByteArray> twice = pdf_content::overdrawnRuns(pdf_content::textRuns(pages[0]));
  EXPECT_TRUE(twice.isEmpty()) << twice.join("\n").toStdString();
  EXPECT_TRUE(f.dialogs().problems().isEmpty());
}

// A note printed into a file that cannot be written (its folder is gone):
// the printout cannot begin, and the user is told so.
TEST(NotePrinting, IntoAFileThatCannotBeWrittenSaysSo) {
  WindowsFixture f;
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  ASSERT_NE(w, nullptr);
  const QString nowhere = QString::fromStdString(f.home("fehlt/notiz.pdf"));
  f.dialogs().answerPrinter(1, nowhere);
  Notes::PrintActiveNote(f.area());
  ASSERT_EQ(f.dialogs().messages().size(), 1);
  EXPECT_TRUE(f.dialogs().messages()[0].contains(QStringLiteral("Der Druck konnte nicht beginnen")));
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST(NoteOpening, TheNoteOfAnArticleOpensOnceAndIsRestoredFromMinimised) {
  WindowsFixture f;
  NoteWindow* first = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QStringLiteral("T"));
  EXPECT_EQ(first->NCaption()->text(), u8("Predigt"));
  EXPECT_EQ(first->notizfeld()->text(), u8("Notiz 1 Hallo"));
  EXPECT_EQ(first->NArray_Number, 1);
  EXPECT_EQ(first->thisRef, f.key(1));
  first->subWindow()->showMinimized();
  Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(2), QStringLiteral("T"));
  EXPECT_EQ(Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QStringLiteral("T")), first);
  EXPECT_FALSE(first->subWindow()->isMinimized());
  EXPECT_EQ(NoteWindow::active(f.area()), first);
  EXPECT_EQ(f.openWindows(), 2);
  // The list's opening finds the same window.
  MNotes::OpenNoteWindow(f.state(), f.area(), 1);
  EXPECT_EQ(f.openWindows(), 2);
}

TEST(NoteOpening, AListedNoteWhoseFileCannotBeReadOpensEmptyAndKeepsItsEntry) {
  WindowsFixture f;
  std::filesystem::remove(f.home("anm/" + f.key(2).toStdString() + ".rtf"));
  MNotes::OpenNoteWindow(f.state(), f.area(), 2);
  NoteWindow* w = NoteWindow::active(f.area());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->NCaption()->text(), u8("Andacht"));
  EXPECT_TRUE(w->notizfeld()->text().isEmpty());
  EXPECT_FALSE(w->unsaved);
  EXPECT_TRUE(
      f.dialogs().messages().last().endsWith(u8("|Die Notizdatei konnte nicht gelesen werden.")));
  EXPECT_EQ(f.stores().notes.count(), 3);
}

TEST(NotesList, ListsDeletesOnlyOnYesAndRefreshesTheIndicatorsOnlyOnClose) {
  WindowsFixture f;
  int writes = 0;
  f.stores().setWriter([&writes](const QString& path, std::string_view bytes) {
    ++writes;
    return common::replaceFileAtomically(QFile::encodeName(path).toStdString(), bytes);
  });
  article::TextWindow* shown = f.a.open(2);
  ASSERT_TRUE(shown->miniTools().isEnabled(QStringLiteral("nok")));
  const std::string k = f.folder.toStdString();
  {
    DNotes list(f.state(), f.area());
    ASSERT_EQ(list.NList()->count(), 3);
    EXPECT_EQ(list.NList()->item(1)->text(), u8("Andacht"));
    EXPECT_FALSE(list.NClear()->isEnabled());
    list.NList()->setCurrentRow(1);
    EXPECT_TRUE(list.NClear()->isEnabled());
    f.dialogs().answerMessage(MessageResult::No);
    list.NClear_Click();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(list.NList()->count(), 3);
    EXPECT_FALSE(list.NClear()->isEnabled());
    EXPECT_EQ(f.dialogs().messages().last(),
              u8("Warnung|Wollen Sie wirklich die aktuelle Notiz löschen ?\r\n\r\nTitel der Notiz: "
                 "Andacht"));
    list.NList()->setCurrentRow(1);
    f.dialogs().answerMessage(MessageResult::Yes);
    list.NClear_Click();
    EXPECT_EQ(list.NList()->count(), 2);
    EXPECT_EQ(f.read("anm/ndata.cbs"), "Predigt|" + k + "_1.rtf|" + k + "_1.rtf|\r\nLied|" + k +
                                           "_3.rtf|" + k + "_3.rtf|\r\n");
    EXPECT_FALSE(std::filesystem::exists(f.home("anm/" + k + "_2.rtf")));
    list.reject();  // Esc
    list.afterClose();
    EXPECT_TRUE(shown->miniTools().isEnabled(QStringLiteral("nok")));
  }
  DNotes again(f.state(), f.area());
  again.NClose()->click();
  again.afterClose();
  EXPECT_FALSE(shown->miniTools().isEnabled(QStringLiteral("nok")));
}

TEST(NotesList, ADoubleClickOpensTheChosenNote) {
  WindowsFixture f;
  DNotes list(f.state(), f.area());
  emit list.NList()->itemDoubleClicked(list.NList()->item(2));
  EXPECT_EQ(list.slotToOpen(), 3);
  list.afterClose();
  NoteWindow* w = NoteWindow::active(f.area());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->NCaption()->text(), u8("Lied"));
  EXPECT_EQ(w->ThisNoteRef, f.ref(3));
}

TEST(NoteOpening, ANoteEditedWhileItsArticleIsShownAnewAndItsEntryDeletedStillSaves) {
  WindowsFixture f;
  article::TextWindow* shown = f.a.open(1);
  NoteWindow* w = Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());
  typeInto(*w, QStringLiteral(" und mehr"));
  article::MTextModul::RefreshAllTextWindows(f.state(), f.area());
  f.a.area.setActiveSubWindow(shown->subWindow());
  Notes::OpenNoteForArticle(f.state(), f.area(), f.ref(1), QString());  // never reloads
  EXPECT_EQ(w->notizfeld()->text(), u8("Notiz 1 Hallo und mehr"));
  EXPECT_TRUE(w->unsaved);
  DNotes list(f.state(), f.area());
  list.NList()->setCurrentRow(0);
  f.dialogs().answerMessage(MessageResult::Yes);
  list.NClear_Click();
  list.NClose()->click();
  list.afterClose();
  EXPECT_FALSE(shown->miniTools().isEnabled(QStringLiteral("nok")));
  EXPECT_EQ(w->notizfeld()->text(), u8("Notiz 1 Hallo und mehr"));
  ASSERT_TRUE(w->SaveNote());
  const std::string k = f.folder.toStdString();
  EXPECT_EQ(f.read("anm/ndata.cbs"), "Andacht|" + k + "_2.rtf|" + k + "_2.rtf|\r\nLied|" + k +
                                         "_3.rtf|" + k + "_3.rtf|\r\nPredigt|" + k + "_1.rtf|" + k +
                                         "_1.rtf|\r\n");
  EXPECT_NE(f.read("anm/" + k + "_1.rtf").find("und mehr"), std::string::npos);
  EXPECT_TRUE(shown->miniTools().isEnabled(QStringLiteral("nok")));
  EXPECT_EQ(w->NArray_Number, 3);
}

}  // namespace
}  // namespace annotations

namespace annotations {
namespace {

TEST(NoteWindowLayout, TheResizeOfAllWindowsReachesTheNoteByNameAndTheControlsKeepTheirPlaces) {
  testing::WindowsFixture f;
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  w->subWindow()->resize(600, 400);
  EXPECT_EQ(core::Application::ResizeAllWindows({w}), 1);
  const int dpi = w->logicalDpiX();
  EXPECT_EQ(w->NCaption()->x(), 120 * dpi / 1440);
  EXPECT_EQ(w->NLink()->width(), 375 * dpi / 1440);
  // The link button's right edge lies 120 twips from the window's border.
  EXPECT_NEAR(w->width() - (w->NLink()->x() + w->NLink()->width()), 120 * dpi / 1440, 1);
  EXPECT_EQ(w->notizfeld()->width(), w->width() - 240 * dpi / 1440);
  EXPECT_EQ(w->notizfeld()->geometry().bottom(), w->height() - 1);
  EXPECT_GT(w->notizfeld()->y(), w->NCaption()->geometry().bottom());
}

}  // namespace
}  // namespace annotations

namespace annotations {
namespace {

TEST(NoteWindowTools, LeavingANoteForAnArticleKeepsTheToolsTheArticleSwitchesOn) {
  testing::WindowsFixture f;
  article::TextWindow* shown = f.a.open(1);
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  QApplication::processEvents();
  f.area()->setActiveSubWindow(shown->subWindow());
  QApplication::processEvents();
  for (const char* t : {"MenuMainPrint", "MenuNoteNew", "F1", "MenuEdit"})
    EXPECT_TRUE(f.tools().isEnabled(QString::fromUtf8(t))) << t;
  EXPECT_FALSE(f.tools().isEnabled(QStringLiteral("MenuNoteSave")));
  f.area()->setActiveSubWindow(w->subWindow());
  QApplication::processEvents();
  // Saving is offered once there is something to save.
  EXPECT_FALSE(f.tools().isEnabled(QStringLiteral("MenuNoteSave")));
  typeInto(*w, QStringLiteral("Neu"));
  EXPECT_TRUE(f.tools().isEnabled(QStringLiteral("MenuNoteSave")));
}

}  // namespace
}  // namespace annotations

namespace annotations {
namespace {

TEST(NoteWindowFocus, TheFocusedNoteControlFollowsTheTitleAndTheTextAndGoesWithTheFocus) {
  testing::WindowsFixture f;
  NoteWindow* w = NoteWindow::create(f.state(), f.area());
  QLineEdit elsewhere(&f.a.area);
  elsewhere.show();
  f.a.area.activateWindow();
  QApplication::setActiveWindow(&f.a.area);
  w->NCaption()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(FocusedNoteControl(), w->NCaption());
  w->notizfeld()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(FocusedNoteControl(), w->notizfeld());
  elsewhere.setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(FocusedNoteControl(), nullptr);
}

}  // namespace
}  // namespace annotations
