#include "output/foptions.h"

#include "article/tests/article_fixture.h"
#include "core/application.h"
#include "output/tests/options_fixture.h"
#include "platform/cp1252_text.h"
#include "platform/rich_text_box.h"
#include "testkit/user_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using output::Foptions;

// "settings.dat" with the standard values, changed by `change` (line index
// from 0 -> text).
std::string settingsFile(const std::vector<std::pair<int, std::string>>& change = {}) {
  std::vector<std::string> lines = testkit::standardDisplaySettingsLines();
  for (const auto& [line, text] : change) lines[static_cast<size_t>(line)] = text;
  return testkit::crlfLines(lines);
}

// Lines of the file, counted from 0, for element p.
int entryLine(int p) { return p; }
int styleLine(int p) { return 10 + p; }
int redLine(int p) { return 20 + 3 * p; }
int sizeLine(int p) { return 50 + p; }

TEST(Foptions, OpeningReadsBothFilesAndShowsTheHeading) {
  OptionsFixture f;
  // Memory holds other values than the files: opening reads them again.
  f.state.TextBackColour = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  f.state.FoptionsResetScope = 2;
  const auto before = f.files();
  Foptions dialog(f.state, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bildschirmdarstellung"));
  EXPECT_EQ(f.state.FoptionsResetScope, -1);
  EXPECT_EQ(f.state.TextBackColour, core::standardBackColour());
  EXPECT_EQ(dialog.aindex, 1);
  EXPECT_TRUE(dialog.TType[1]->isChecked());
  EXPECT_EQ(dialog.TType[1]->text(), QStringLiteral("Überschrift"));
  EXPECT_EQ(dialog.FList->currentText(), QStringLiteral("Verdana"));
  EXPECT_EQ(dialog.FSize->currentText(), QStringLiteral("20"));
  EXPECT_EQ(dialog.CScrollR->value(), 128);
  EXPECT_EQ(dialog.FW[0]->text(), QStringLiteral("128"));
  EXPECT_EQ(dialog.FW[2]->text(), QStringLiteral("0"));
  EXPECT_EQ(dialog.TPreview->text(), QStringLiteral("Vorschau"));
  EXPECT_EQ(dialog.TPreview->palette().color(QPalette::Text), QColor(128, 0, 0));
  EXPECT_EQ(dialog.TPreview->palette().color(QPalette::Base), QColor(255, 255, 212));
  EXPECT_EQ(dialog.TPreview->font().pointSizeF(), 20.0);
  EXPECT_EQ(dialog.TPreview->font().family(), QStringLiteral("Verdana"));
  EXPECT_FALSE(dialog.RTFPreview->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.FSize->count(), 16);
  EXPECT_EQ(dialog.FSize->itemText(4), QStringLiteral("12"));
  EXPECT_EQ(dialog.CScrollR->pageStep(), 10);
  EXPECT_EQ(dialog.CScrollB->maximum(), 255);
  EXPECT_EQ(f.files(), before);
  EXPECT_TRUE(f.dialogs.messages().isEmpty());
}

// Keys as the keyboard gives them, to the widget that has the focus.
void typeKeys(const QString& text) {
  for (const QChar c : text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &release);
  }
}

// The dialog as the user opens it: the keys start on the chosen element;
// a size typed for "Normaler Text", however large, shows in the sample but
// leaves the dialog at its size with its buttons inside it.
TEST(Foptions, KeepsItsSizeWhateverSizeTheSampleShows) {
  OptionsFixture f;
  Foptions dialog(f.state, nullptr);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), dialog.TType[1]);
  const QSize designed = dialog.size();
  ASSERT_LE(designed.width(), 1024);
  ASSERT_LE(designed.height(), 700);

  clickAt(dialog.TType[4], dialog.TType[4]->rect().center());
  ASSERT_TRUE(dialog.TType[4]->isChecked());
  for (const char* size : {"72", "200", "999", "9"}) {
    dialog.FSize->setFocus(Qt::MouseFocusReason);
    QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &all);
    typeKeys(QString::fromLatin1(size));
    QApplication::processEvents();
    EXPECT_EQ(dialog.TPreview->font().pointSizeF(), QString::fromLatin1(size).toDouble()) << size;
    EXPECT_EQ(dialog.size(), designed) << size;
    for (QPushButton* b : {dialog.Command2, dialog.Command3, dialog.Command4, dialog.Command5}) {
      const QRect at(b->mapTo(&dialog, QPoint(0, 0)), b->size());
      EXPECT_TRUE(b->isVisible() && dialog.rect().contains(at))
          << size << ": " << b->text().toStdString();
    }
    const QRect sample(dialog.TPreview->mapTo(&dialog, QPoint(0, 0)), dialog.TPreview->size());
    EXPECT_TRUE(dialog.rect().contains(sample)) << size;
    EXPECT_GE(dialog.TPreview->height(), 40) << size;
  }
}

TEST(Foptions, LeavingTheBackgroundWritesItAndAbbrechenKeepsThatButNotTheTextChange) {
  OptionsFixture f;
  const std::string settings = f.read("settings.dat");
  Foptions dialog(f.state, nullptr);
  dialog.TType[10]->setChecked(true);
  EXPECT_FALSE(dialog.FList->isEnabled());
  EXPECT_EQ(dialog.CScrollB->value(), 212);
  dialog.setColourBars(250, 240, 230);
  EXPECT_EQ(dialog.TPreview->palette().color(QPalette::Base), QColor(250, 240, 230));
  EXPECT_EQ(f.read("bdata.cbs"), "255\r\n255\r\n212\r\n");
  dialog.TType[4]->setChecked(true);
  EXPECT_EQ(f.read("bdata.cbs"), "250\r\n240\r\n230\r\n");
  EXPECT_TRUE(dialog.FList->isEnabled());
  EXPECT_EQ(f.read("settings.dat"), settings);

  dialog.FSize->setEditText(QStringLiteral("15"));
  dialog.TType[5]->setChecked(true);
  EXPECT_EQ(f.state.DisplaySettings[5][4], QStringLiteral("30"));
  dialog.Command5->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(f.state.DisplaySettings[5][4], QStringLiteral("20"));
  EXPECT_EQ(f.read("bdata.cbs"), "250\r\n240\r\n230\r\n");
  EXPECT_EQ(f.read("settings.dat"), settings);
}

TEST(Foptions, UebernehmenWritesOnlyTheFileOfTheChosenElement) {
  {
    OptionsFixture f;
    const std::string settings = f.read("settings.dat");
    Foptions dialog(f.state, nullptr);
    dialog.show();
    dialog.TType[10]->setChecked(true);
    dialog.CScrollG->setValue(100);
    dialog.Command3->click();
    EXPECT_EQ(f.read("bdata.cbs"), "255\r\n100\r\n212\r\n");
    EXPECT_EQ(f.read("settings.dat"), settings);
    EXPECT_EQ(f.library.readSettingCalls, 0);
    EXPECT_TRUE(dialog.isVisible());
  }
  {
    OptionsFixture f;
    const std::string background = f.read("bdata.cbs");
    Foptions dialog(f.state, nullptr);
    dialog.TType[3]->setChecked(true);
    dialog.CScrollG->setValue(100);
    dialog.Command3->click();
    EXPECT_EQ(f.read("settings.dat"), settingsFile({{redLine(3) + 1, "100"}}));
    EXPECT_EQ(f.read("bdata.cbs"), background);
    EXPECT_EQ(f.library.readSettingCalls, 1);
  }
}

TEST(Foptions, SchliessenOnTheBackgroundTakesItsBarsAndWritesBothFiles) {
  OptionsFixture f;
  // Leading blanks are read and not written: a rewritten file loses them.
  f.write("settings.dat", " " + settingsFile());
  Foptions dialog(f.state, nullptr);
  dialog.TType[10]->setChecked(true);
  dialog.setColourBars(200, 201, 202);
  dialog.Command4->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(f.read("bdata.cbs"), "200\r\n201\r\n202\r\n");
  EXPECT_EQ(f.read("settings.dat"), settingsFile());
  EXPECT_EQ(f.library.readSettingCalls, 1);
}

TEST(Foptions, OneStyleIsStoredUnderlineBeforeItalicBeforeBold) {
  struct Case {
    bool bold, italic, underline;
    std::string stored;
  } cases[] = {{false, false, false, "plain"},
               {true, false, false, "b"},
               {true, true, false, "i"},
               {true, false, true, "u"},
               {false, true, true, "u"}};
  OptionsFixture f;
  Foptions dialog(f.state, nullptr);
  dialog.TType[2]->setChecked(true);
  for (const Case& c : cases) {
    dialog.setStyleBoxes(c.bold, c.italic, c.underline);
    EXPECT_EQ(dialog.TPreview->font().bold(), c.bold);
    EXPECT_EQ(dialog.TPreview->font().underline(), c.underline);
    dialog.Command3->click();
    EXPECT_EQ(f.read("settings.dat"), settingsFile({{styleLine(2), c.stored}})) << c.stored;
  }
}

TEST(Foptions, StandardForTheChosenElementResetsItAndOnlyIt) {
  OptionsFixture f;
  Foptions dialog(f.state, nullptr);
  // Element 0 takes a size and a style, which the reset undoes: size 0.
  dialog.TType[0]->setChecked(true);
  dialog.FSize->setEditText(QStringLiteral("14"));
  dialog.FSBold->setChecked(true);
  dialog.Command3->click();
  EXPECT_EQ(f.read("settings.dat"),
            settingsFile(
                {{entryLine(0), "fcharset0 Verdana"}, {styleLine(0), "b"}, {sizeLine(0), "28"}}));
  answerResetQuestion(0);
  dialog.Command2->click();
  EXPECT_EQ(f.state.FoptionsResetScope, 1);
  EXPECT_EQ(dialog.aindex, 0);
  EXPECT_EQ(dialog.FSize->currentText(), QStringLiteral("0"));
  EXPECT_FALSE(dialog.FSBold->isChecked());
  EXPECT_EQ(f.read("settings.dat"), settingsFile({{entryLine(0), "fcharset0 Verdana"}}));
  EXPECT_EQ(f.library.readSettingCalls, 2);

  // The background alone: the bars and the file.
  dialog.TType[10]->setChecked(true);
  dialog.setColourBars(1, 2, 3);
  answerResetQuestion(0);
  dialog.Command2->click();
  EXPECT_EQ(dialog.CScrollB->value(), 212);
  EXPECT_EQ(f.read("bdata.cbs"), "255\r\n255\r\n212\r\n");
}

TEST(Foptions, StandardForAllResetsOneToNineAndTheBackgroundAndShowsTheHeading) {
  struct Case {
    const char* shownBefore;
    int element;
  } cases[] = {{"the background", 10}, {"element 0", 0}, {"element 7", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownBefore);
    OptionsFixture f;
    // Non-standard values on disk: element 0 and 9 and the background.
    f.write(
        "settings.dat",
        settingsFile(
            {{sizeLine(0), "30"}, {redLine(9), "7"}, {sizeLine(9), "44"}, {styleLine(9), "i"}}));
    f.write("bdata.cbs", "10\r\n20\r\n30\r\n");
    Foptions dialog(f.state, nullptr);
    dialog.TType[static_cast<size_t>(c.element)]->setChecked(true);
    dialog.setColourBars(90, 91, 92);  // changed, not yet stored
    answerResetQuestion(1);
    dialog.Command2->click();
    EXPECT_EQ(f.state.FoptionsResetScope, 2);
    EXPECT_EQ(dialog.aindex, 1);
    EXPECT_TRUE(dialog.TType[1]->isChecked());
    EXPECT_EQ(dialog.FSize->currentText(), QStringLiteral("20"));
    EXPECT_EQ(dialog.CScrollR->value(), 128);
    EXPECT_TRUE(dialog.FList->isEnabled());
    EXPECT_EQ(f.read("bdata.cbs"), "255\r\n255\r\n212\r\n");
    EXPECT_EQ(f.state.TextBackColour, core::standardBackColour());
    EXPECT_EQ(dialog.TPreview->palette().color(QPalette::Base), QColor(255, 255, 212));
    // Element 0 keeps what it had; nothing else keeps a changed value.
    EXPECT_EQ(f.read("settings.dat"), settingsFile({{sizeLine(0), "30"}}));
    EXPECT_EQ(f.state.DisplaySettings[5][0], QStringLiteral("30"));
    // Leaving element 1 now stores its own values.
    dialog.TType[2]->setChecked(true);
    dialog.Command4->click();
    EXPECT_EQ(f.read("settings.dat"), settingsFile({{sizeLine(0), "30"}}));
    EXPECT_EQ(f.read("bdata.cbs"), "255\r\n255\r\n212\r\n");
  }
}

TEST(Foptions, ACancelledQuestionResetsNothingAfterAnEarlierReset) {
  OptionsFixture f;
  Foptions dialog(f.state, nullptr);
  dialog.TType[3]->setChecked(true);
  dialog.CScrollR->setValue(50);
  answerResetQuestion(0);
  dialog.Command2->click();
  EXPECT_EQ(dialog.CScrollR->value(), 128);
  const std::string afterReset = f.read("settings.dat");
  dialog.CScrollR->setValue(77);
  answerResetQuestion(-1);
  dialog.Command2->click();
  EXPECT_EQ(f.state.FoptionsResetScope, -1);
  EXPECT_EQ(dialog.CScrollR->value(), 77);
  EXPECT_EQ(f.read("settings.dat"), afterReset);
}

TEST(Foptions, EscAndTheCloseBoxTouchNeitherMemoryNorFiles) {
  for (bool esc : {true, false}) {
    SCOPED_TRACE(esc ? "Esc" : "close box");
    OptionsFixture f;
    const auto before = f.files();
    Foptions dialog(f.state, nullptr);
    dialog.show();
    dialog.CScrollR->setValue(60);
    dialog.TType[2]->setChecked(true);  // element 1 now red 60 in memory
    dialog.FSize->setEditText(QStringLiteral("9"));
    if (esc)
      pressKey(dialog.FList->lineEdit(), Qt::Key_Escape);  // the dialog sees it first
    else
      dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.files(), before);
    EXPECT_EQ(f.state.DisplayColours[3], QStringLiteral("60"));
    EXPECT_EQ(f.state.DisplaySettings[5][2], QStringLiteral("28"));
    EXPECT_EQ(f.library.readSettingCalls, 0);
  }
}

TEST(Foptions, AFontTheSampleCannotTakeLeavesTheElementAndTheDialogGoesOn) {
  // A name code page 1252 cannot hold: the sample keeps its font.
  {
    OptionsFixture f;
    Foptions dialog(f.state, nullptr);
    dialog.FList->setEditText(QStringLiteral("思源黑体"));
    EXPECT_EQ(dialog.TPreview->font().family(), QStringLiteral("Verdana"));
    dialog.CScrollG->setValue(64);
    dialog.Command3->click();
    EXPECT_EQ(f.read("settings.dat"), settingsFile({{redLine(1) + 1, "64"}}));
    EXPECT_TRUE(f.dialogs.messages().isEmpty());
  }
  // A name the font table cannot give back: the core says so, the element
  // keeps its values, and "Schließen" still writes both files and closes.
  {
    OptionsFixture f;
    f.write("bdata.cbs", " 255\r\n255\r\n212\r\n");
    Foptions dialog(f.state, nullptr);
    dialog.FList->setEditText(QStringLiteral("Meine;Schrift"));
    dialog.CScrollG->setValue(64);
    dialog.Command4->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.dialogs.messages(),
              QStringList{QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und "
                                         "Verkündigung|Fehler beim Wählen der Schriftart")});
    EXPECT_EQ(f.read("settings.dat"), settingsFile());
    EXPECT_EQ(f.read("bdata.cbs"), "255\r\n255\r\n212\r\n");
    EXPECT_EQ(f.library.readSettingCalls, 1);
  }
}

TEST(Foptions, TheFontListOffersOnlyNamesTheSettingsFileCanHold) {
  OptionsFixture f;
  Foptions dialog(f.state, nullptr);
  ASSERT_GT(dialog.FList->count(), 0);
  int storable = 0;
  for (const QString& family : QFontDatabase::families())
    if (platform::fromCp1252(platform::toCp1252(family)) == family) ++storable;
  EXPECT_EQ(dialog.FList->count(), storable);
  for (int i = 0; i < dialog.FList->count(); ++i) {
    const QString name = dialog.FList->itemText(i);
    EXPECT_EQ(platform::fromCp1252(platform::toCp1252(name)), name);
  }
}

TEST(Foptions, MissingShortOrUnwritableFilesAreReportedAndTheDialogStaysUsable) {
  OptionsFixture f;
  f.state.DisplaySettings[5][1] = QStringLiteral("40");
  f.state.DisplayColours[3] = QStringLiteral("128");
  f.write("settings.dat", "fswiss Verdana\r\nplain\r\n");
  std::filesystem::remove(f.user + "bdata.cbs");
  std::filesystem::create_directories(f.user + "bdata.cbs/belegt");
  Foptions dialog(f.state, nullptr);
  ASSERT_EQ(f.dialogs.messages().size(), 2);
  EXPECT_TRUE(f.dialogs.messages()[0].contains(QStringLiteral("bdata.cbs")));
  EXPECT_TRUE(f.dialogs.messages()[1].contains(QStringLiteral("unvollständig")));
  EXPECT_EQ(dialog.aindex, 1);
  EXPECT_EQ(dialog.FSize->currentText(), QStringLiteral("20"));

  // The background cannot be written: said so, the folder in its place stays.
  dialog.TType[10]->setChecked(true);
  dialog.TType[1]->setChecked(true);
  EXPECT_EQ(f.dialogs.messages().size(), 3);
  EXPECT_TRUE(std::filesystem::is_directory(f.user + "bdata.cbs/belegt"));
  // The settings file is written whole.
  dialog.Command3->click();
  const std::string written = f.read("settings.dat");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 60);
  EXPECT_TRUE(dialog.isEnabled());
}

TEST(Foptions, SchliessenWritesBothFilesAndRedrawsTheOpenArticleWhereItStood) {
  ArticleFixture a;
  a.state.UserPath = QString::fromStdString(a.user);
  std::ofstream(a.user + "bdata.cbs", std::ios::binary) << " 255\r\n 255\r\n 212\r\n";
  article::TextWindow* w = a.open(3);
  w->miniTBClick(QStringLiteral("btnNavDown"));
  w->miniTBClick(QStringLiteral("btnNavDown"));
  const int firstLine = w->textfeld().firstVisibleLine();
  ASSERT_GT(firstLine, 0);
  ASSERT_FALSE(w->textfeld().textRtf().contains(QStringLiteral("\\red0\\green160\\blue0")));

  Foptions dialog(a.state, &a.area);
  dialog.TType[2]->setChecked(true);  // the article's headings
  dialog.setColourBars(0, 160, 0);
  dialog.FSize->setEditText(QStringLiteral("18"));
  dialog.Command4->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  std::ifstream in(a.user + "settings.dat", std::ios::binary);
  const std::string settings{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(settings,
            settingsFile({{redLine(2) + 1, "160"}, {redLine(2) + 2, "0"}, {sizeLine(2), "36"}}));
  std::ifstream bin(a.user + "bdata.cbs", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bin), std::istreambuf_iterator<char>()),
            "255\r\n255\r\n212\r\n");
  const QString rtf = w->textfeld().textRtf();
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\red0\\green160\\blue0"))) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs36\\cf")));
  EXPECT_EQ(w->textfeld().firstVisibleLine(), firstLine);
}

}  // namespace
