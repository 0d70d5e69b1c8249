#include <gtest/gtest.h>

#include "core/bib_access_module.h"
#include "article/bib_vostikon.h"
#include "article/bibel_st.h"
#include "article/bible_bridge.h"
#include "article/bible_commands.h"
#include "article/navigation_commands.h"
#include "article/smmb_frm_tip.h"
#include "core/tests/core_fixture.h"
#include "platform/launcher.h"
#include "platform/system_launcher.h"
#include "platform/tests/qt_app.h"
#include "platform/user_settings_store.h"
#include "testkit/program_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace {

using article::ProgramStart;
using article::WindowStyle;
using platform::MessageIcon;
using platform::MessageResult;

const QString kTitle =
    QStringLiteral("corvana: das digitale Arbeitsprogramm für Liturgie und Verkündigung");

// A launcher for which only the programs in `present` exist.
class ProgramsLauncher final : public platform::Launcher {
 public:
  std::set<QString> present;
  std::vector<ProgramStart> started;  // every start tried, style not known here
  QStringList opened;

  bool startProgram(const QString& program, const QStringList& arguments) override {
    started.push_back({program, arguments, WindowStyle::NormalFocus});
    return present.count(program) > 0;
  }
  bool open(const QString& target) override {
    opened << target;
    return true;
  }
  QStringList commandLines() const {
    QStringList lines;
    for (const auto& s : started) lines << s.commandLine();
    return lines;
  }
};

// The table of edge cases: Mt 40, 1 Kor 46, Joh with blanks around its code,
// Ps 19 and Gen with the small code 1.
void loadBooks(core::BibAccessModule& names, const testkit::TempDir& dir) {
  testkit::writeFile(dir.file("content/bib_inf.cbs"),
                     testkit::bibleBookFile({{"40", {"Mt", "Matth\xC3\xA4us"}},
                                             {"46", {"1 Kor", "1Kor"}},
                                             {" 43 ", {"Joh"}},
                                             {"19", {"Ps"}},
                                             {"1", {"Gen"}}}));
  names.LoadBibInfo(QString::fromStdString(dir.file("content")));
}

TEST(BibleCommands, KindOneTakesTheReferenceWithoutBlanks) {
  const ProgramStart start =
      article::BibleProgramStart(QStringLiteral("/opt/bibel/vostiwin"),
                                 QStringLiteral("1 Kor 13,1-13"), WindowStyle::MinimizedFocus);
  EXPECT_EQ(start.commandLine(), QStringLiteral("/opt/bibel/vostiwin /bs:1Kor13,1-13"));
  EXPECT_EQ(start.arguments, QStringList{QStringLiteral("/bs:1Kor13,1-13")});
  EXPECT_EQ(start.style, WindowStyle::MinimizedFocus);
}

TEST(BibleCommands, ConcordanceReferenceFromALink) {
  testkit::TempDir dir;
  core::BibAccessModule names;
  loadBooks(names, dir);
  const std::pair<const char*, const char*> cases[] = {
      {"Mt 5,3-12", "40 5,3"},     {"1 Kor 13", "46 13,1"},
      {"Xy 3,4", " 3,4"},          {"Ps 23", "19 23,1"},
      {"Mt 5,3a", "40 5,3"},       {"Joh 3,16", "43 3,16"},
      {"Ps23,1", " Ps23,1"},       {"Mt 5,", "40 5,"},
      {"1 Kor13,4", " 1 Kor13,4"}, {"Matth\xC3\xA4us 5,3", "40 5,3"},
      {"Gen 1,1", "1 Gen 1,1"},  // a code of 2 or less keeps the book
  };
  for (const auto& [link, reference] : cases)
    EXPECT_EQ(article::ConcordanceReferenceFromLink(QString::fromUtf8(link), names),
              QString::fromUtf8(reference))
        << link;
}

TEST(BibleCommands, ConcordanceReferenceFromTheDialogAndTheStarts) {
  testkit::TempDir dir;
  core::BibAccessModule names;
  loadBooks(names, dir);
  EXPECT_EQ(article::ConcordanceReferenceFromDialog(QStringLiteral(" Mt "), QStringLiteral(" 3 "),
                                                    QStringLiteral("16 "), names),
            QStringLiteral("40 3,16"));
  EXPECT_EQ(article::ConcordanceReferenceFromDialog(QStringLiteral("Xy"), QStringLiteral("3"),
                                                    QStringLiteral("16"), names),
            QStringLiteral(" 3,16"));
  // The dialog takes the code as it is stored and drops the book whatever
  // the code.
  EXPECT_EQ(article::ConcordanceReferenceFromDialog(QStringLiteral("Gen"), QStringLiteral("1"),
                                                    QStringLiteral("1"), names),
            QStringLiteral("1 1,1"));

  const ProgramStart viewer =
      article::ConcordanceStart(QStringLiteral("/opt/KQ Corvana/"),
                                QStringLiteral("/daten/vostikon/bibel"), QStringLiteral("40 5,3"));
  EXPECT_EQ(viewer.program, QStringLiteral("/opt/KQ Corvana/vostishow.exe"));
  EXPECT_EQ(viewer.arguments,
            (QStringList{QStringLiteral("/daten/vostikon/bibel"), QStringLiteral("40"),
                         QStringLiteral("5,3")}));
  EXPECT_EQ(viewer.commandLine(),
            QStringLiteral("/opt/KQ Corvana/vostishow.exe /daten/vostikon/bibel 40 5,3"));
  EXPECT_EQ(viewer.style, WindowStyle::MinimizedFocus);

  const ProgramStart bridge =
      article::BridgeStart(QStringLiteral("/opt/smmb/"), QStringLiteral("Joh3,16"));
  EXPECT_EQ(bridge.commandLine(), QStringLiteral("/opt/smmb/smmb_if.exe /bs:Joh3,16"));
  EXPECT_EQ(bridge.style, WindowStyle::NormalFocus);

  const auto updaters =
      article::UpdaterStarts(QStringLiteral("/x/Programme/KQ Corvana/SMMB_Package"));
  EXPECT_EQ(updaters[0].program,
            QStringLiteral("/x/Programme/KQ Corvana/SMMB_Package/smmb_update.exe"));
  EXPECT_EQ(updaters[1].program,
            QStringLiteral("/x/Program Files/KQ Corvana/SMMB_Package/smmb_update.exe"));
  EXPECT_EQ(updaters[1].style, WindowStyle::MinimizedFocus);
}

TEST(BibleCommands, TheKindComesFromTheOption) {
  const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"", 0},
                                               {"5", 0}, {"0", 0}, {"x", 0}, {" 2", 2}};
  for (const auto& [itype, kind] : cases)
    EXPECT_EQ(article::BibleKind(QString::fromLatin1(itype)), kind) << itype;
}

// The bridge over a program folder under ".../Programme/KQ Corvana", a
// launcher that knows which programs exist, scripted dialogs and a settings
// store of its own.
class BibleBridgeTest : public ::testing::Test, public CoreFixture {
 protected:
  BibleBridgeTest()
      : store(QString::fromStdString(dir.file("settings.conf"))), bridge(state, nullptr) {
    ensureQtApplication();
    state.services.launcher = &programs;
    state.ProgramPath = q(program) + u'/';
    state.SmmbPackagePath = q(program) + QStringLiteral("/SMMB_Package");
    state.ProgramOptions.interface1 = QStringLiteral("active");
    state.ProgramOptions.int_bible = QStringLiteral("/opt/bibel/vostiwin");
    loadBooks(state.BibAccess, dir);
    bridge.setWinIniPath(winIni());
    bridge.setSettingsStore(&store);
    bridge.setHintWindow([this] { ++hintsShown; });
  }

  QString winIni() const { return q(dir.file("config/win.ini")); }
  void writeWinIni(const std::string& text) {
    testkit::writeFile(dir.file("config/win.ini"), text);
  }
  void setKind(const char* itype) { state.ProgramOptions.itype = QString::fromLatin1(itype); }

  QString kind3Text() const {
    return QStringLiteral(
               "Die Option \"direktes Aufschlagen der Bibelstellen\" ist nicht aktiviert.\r\n"
               "\r\nWenn Sie in \"%1\" auf eine Bibelstelle klicken, so können Sie sich den "
               "jeweiligen Schrifttext direkt anzeigen lassen. \r\nVoraussetzung dafür ist, dass "
               "Sie eines der Programme \"Quarnel-Bibel plus/Vostiwin\", \"Vostikon\" oder "
               "\"Selvanor Multimedia Bibel\" installiert haben. Die Vorgehensweise zur "
               "Anbindung dieser Programme an \"%1\" finden Sie im Menü unter \"Extras\" > "
               "\"Programmeinstellung\", Details dazu enthält die Online-Hilfe von \"%1\".")
        .arg(kTitle);
  }

  ProgramsLauncher programs;
  platform::UserSettingsStore store;
  article::BibleBridge bridge;
  int hintsShown = 0;
};

TEST_F(BibleBridgeTest, ALinkOpensTheReferenceByKind) {
  writeWinIni("[TQX_SMMB]\r\napp= /opt/smmb \r\n");
  programs.present = {QStringLiteral("/opt/bibel/vostiwin"),
                      QStringLiteral("/opt/smmb/smmb_if.exe"),
                      state.ProgramPath + QStringLiteral("vostishow.exe")};
  // Links look at the kind only, not at whether the Bible program is on.
  state.ProgramOptions.interface1 = QStringLiteral("not active");
  for (const char* itype : {"1", "2", "4", "", "7"}) {
    setKind(itype);
    bridge.FollowLink(QStringLiteral("1 Kor 13,1-13"));
  }
  EXPECT_EQ(
      programs.commandLines(),
      (QStringList{QStringLiteral("/opt/bibel/vostiwin /bs:1Kor13,1-13"),
                   state.ProgramPath + QStringLiteral("vostishow.exe /opt/bibel/vostiwin 46 13,1"),
                   QStringLiteral("/opt/smmb/smmb_if.exe /bs:1Kor13,1-13")}));
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(hintsShown, 0);

  setKind("3");
  bridge.FollowLink(QStringLiteral("1 Kor 13,1-13"));
  EXPECT_EQ(programs.started.size(), 3u);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].icon, MessageIcon::Information);
  EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Information"));
  EXPECT_EQ(dialogs.asked()[0].text, kind3Text());
}

TEST_F(BibleBridgeTest, AFailedStartOfKindsOneAndTwoGivesThePathMessage) {
  for (const char* itype : {"1", "2"}) {
    setKind(itype);
    bridge.FollowLink(QStringLiteral("Ps 23"));
  }
  state.ProgramOptions.int_bible.clear();
  setKind("1");
  bridge.FollowLink(QStringLiteral("Ps 23"));  // no program named at all
  const QString path =
      QStringLiteral("Warnung|Der angegebene Pfad für das Bibeltextprogramm ist falsch.");
  EXPECT_EQ(dialogs.messages(), (QStringList{path, path, path}));
  for (const auto& question : dialogs.asked()) EXPECT_EQ(question.icon, MessageIcon::Critical);
}

TEST_F(BibleBridgeTest, KindFourWithoutABridgeFolderShowsTheHint) {
  setKind("4");
  bridge.FollowLink(QStringLiteral("Joh 3,16"));  // no win.ini
  writeWinIni("[TQX_SMMB]\r\nother=1\r\n");
  bridge.FollowLink(QStringLiteral("Joh 3,16"));  // no key "app"
  writeWinIni("[TQX_SMMB]\r\napp=   \r\n");
  bridge.FollowLink(QStringLiteral("Joh 3,16"));  // only blanks
  EXPECT_EQ(hintsShown, 3);
  EXPECT_TRUE(programs.started.empty());
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(bridge.GetBridgePath(), QStringLiteral("/"));
}

TEST_F(BibleBridgeTest, AMissingBridgeProgramLeadsToTheUpdate) {
  setKind("4");
  writeWinIni("[TQX_SMMB]\r\napp=/opt/smmb\r\n");
  const auto updaters = article::UpdaterStarts(state.SmmbPackagePath);
  ASSERT_NE(updaters[0].program, updaters[1].program);
  const QString question = kTitle + u'|' + article::BibleMessages::updateQuestion();
  const QString failed = kTitle + QStringLiteral("|Die Aktualisierung ist fehlgeschlagen. NF");
  const QString started =
      kTitle + QStringLiteral(
                   "|Die Aktualisierung wurde gestartet. Beim erneuten Aufruf einer "
                   "Bibelstelle wird die 'Selvanor Multimedia Bibel' gestartet.");
  struct Case {
    const char* name;
    MessageResult answer;
    std::set<QString> present;
    QStringList messages;
    size_t starts;  // bridge program and updaters tried
  };
  const Case cases[] = {
      {"No", MessageResult::No, {}, {question}, 1},
      {"no updater", MessageResult::Yes, {}, {question, failed}, 3},
      {"the updater in Program Files",
       MessageResult::Yes,
       {updaters[1].program},
       {question, started},
       3},
      {"the updater in the package folder",
       MessageResult::Yes,
       {updaters[0].program},
       {question, started},
       2},
  };
  for (const auto& c : cases) {
    platform::ScriptedDialogs script;
    state.services.dialogs = &script;
    programs.started.clear();
    programs.present = c.present;
    script.answerMessage(c.answer);
    bridge.FollowLink(QStringLiteral("Joh 3, 16"));
    EXPECT_EQ(script.messages(), c.messages) << c.name;
    ASSERT_EQ(programs.started.size(), c.starts) << c.name;
    EXPECT_EQ(programs.started[0].commandLine(),
              QStringLiteral("/opt/smmb/smmb_if.exe /bs:Joh3,16"))
        << c.name;
    EXPECT_TRUE(script.problems().isEmpty()) << c.name;
    if (script.asked().size() == 2) {
      EXPECT_EQ(script.asked()[1].icon,
                c.messages[1] == failed ? MessageIcon::Critical : MessageIcon::Information);
    }
    EXPECT_EQ(script.asked()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(script.asked()[0].icon, MessageIcon::None);
    state.services.dialogs = &dialogs;
  }
  EXPECT_TRUE(question.contains(QStringLiteral("geschlossen ist.\r\n\r\nSoll die Aktualisierung")));
}

TEST_F(BibleBridgeTest, TheDialogsStartOnlyWhileTheBibleProgramIsOn) {
  programs.present = {QStringLiteral("/opt/bibel/vostiwin"),
                      state.ProgramPath + QStringLiteral("vostishow.exe")};
  setKind("1");
  state.ProgramOptions.interface1 = QStringLiteral("not active");
  bridge.BibelStOpen(QStringLiteral("Joh 3,16"));
  state.ProgramOptions.interface1 = QStringLiteral("active ");
  bridge.BibelStOpen(QStringLiteral("Joh 3,16"));
  EXPECT_TRUE(programs.started.empty());

  state.ProgramOptions.interface1 = QStringLiteral("active");
  bridge.BibelStOpen(QStringLiteral(" Joh 3, 16 "));
  bridge.BibVostikonOpen(QStringLiteral("Joh"), QStringLiteral("3"), QStringLiteral("16"));
  setKind("2");
  bridge.BibelStOpen(QStringLiteral("Joh 3,16"));
  bridge.BibVostikonOpen(QStringLiteral("Mt"), QStringLiteral(" 5"), QStringLiteral("3 "));
  setKind("3");
  bridge.BibelStOpen(QStringLiteral("Joh 3,16"));
  bridge.BibVostikonOpen(QStringLiteral("Mt"), QStringLiteral("5"), QStringLiteral("3"));
  EXPECT_EQ(programs.commandLines(),
            (QStringList{
                QStringLiteral("/opt/bibel/vostiwin /bs:Joh3,16"),
                state.ProgramPath + QStringLiteral("vostishow.exe /opt/bibel/vostiwin 40 5,3")}));
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(BibleBridgeTest, TheDialogsThroughTheirButtonsAndKeys) {
  programs.present = {QStringLiteral("/opt/bibel/vostiwin"),
                      state.ProgramPath + QStringLiteral("vostishow.exe")};
  setKind("1");
  article::BibelSt typed(bridge, state.ProgramOptions.itype);
  typed.show();
  EXPECT_EQ(typed.windowTitle(), QStringLiteral("Bibelstelle aufschlagen"));
  EXPECT_TRUE(typed.VOSTIWINSt->isEnabled());
  typed.VOSTIWINSt->setText(QStringLiteral("Ps 23"));
  typed.Command1->click();
  EXPECT_TRUE(typed.isVisible());  // stays open after a start
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&typed, &escape);
  EXPECT_FALSE(typed.isVisible());

  article::BibelSt forConcordance(bridge, QStringLiteral("2"));
  EXPECT_FALSE(forConcordance.VOSTIWINSt->isEnabled());

  setKind("2");
  article::BibVostikon picked(bridge);
  picked.show();
  EXPECT_EQ(picked.windowTitle(), QStringLiteral("Bibelstelle"));
  EXPECT_EQ(picked.Book->count(), 74);
  EXPECT_EQ(picked.Book->itemText(46), QString());
  EXPECT_EQ(picked.Book->itemText(47), QStringLiteral("Mt"));
  EXPECT_EQ(picked.Book->itemText(73), QStringLiteral("Offb"));
  EXPECT_EQ(picked.Book->currentText(), QStringLiteral("Gen"));
  EXPECT_EQ(picked.kap->text(), QStringLiteral("1"));
  EXPECT_EQ(picked.vers->text(), QStringLiteral("1"));
  picked.Book->setCurrentIndex(picked.Book->findText(QStringLiteral("Joh")));
  picked.kap->setText(QStringLiteral("3"));
  picked.vers->setText(QStringLiteral("16"));
  picked.Command1->click();
  picked.Book->setEditText(QStringLiteral("Matthäus"));  // typed, not picked
  picked.Command1->click();
  EXPECT_TRUE(picked.isVisible());
  picked.Command2->click();
  EXPECT_FALSE(picked.isVisible());

  const QString viewer = state.ProgramPath + QStringLiteral("vostishow.exe /opt/bibel/vostiwin ");
  EXPECT_EQ(programs.commandLines(), (QStringList{QStringLiteral("/opt/bibel/vostiwin /bs:Ps23"),
                                                  viewer + QStringLiteral("43 3,16"),
                                                  viewer + QStringLiteral("40 3,16")}));
}

TEST_F(BibleBridgeTest, TheHintWindowKeepsTheChoiceToShowItAgain) {
  EXPECT_TRUE(article::sMMB_frmTip::ShowsAgain(store));
  {
    article::sMMB_frmTip tip(state, store);
    tip.show();
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Hinweis: Selvanor Multimedia Bibel"));
    EXPECT_TRUE(tip.chkLoadTipsAtStartup->isChecked());
    EXPECT_EQ(tip.chkLoadTipsAtStartup->text(), QStringLiteral("Hinweis erneut anzeigen."));
    emit tip.Label3->linkActivated(article::sMMB_frmTip::webAddress());
    EXPECT_EQ(programs.opened, QStringList{article::sMMB_frmTip::webAddress()});
    tip.chkLoadTipsAtStartup->click();
    EXPECT_EQ(store.value(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), {}),
              QStringLiteral("0"));
    tip.cmdOK->click();
    EXPECT_FALSE(tip.isVisible());
  }
  EXPECT_FALSE(article::sMMB_frmTip::ShowsAgain(store));
  // Kind 4 without a bridge folder now shows nothing (the window is not even
  // made, so nothing waits for a user here).
  article::BibleBridge plain(state, nullptr);
  plain.setWinIniPath(winIni());
  plain.setSettingsStore(&store);
  setKind("4");
  plain.FollowLink(QStringLiteral("Joh 3,16"));
  EXPECT_TRUE(programs.started.empty());

  article::sMMB_frmTip again(state, store);
  again.chkLoadTipsAtStartup->click();
  again.chkLoadTipsAtStartup->click();
  EXPECT_TRUE(article::sMMB_frmTip::ShowsAgain(store));
}

// The program of kind 1 is a small script of the test's own: the reference,
// shell characters and all, arrives as one argument and nothing of it runs.
TEST_F(BibleBridgeTest, AReferenceWithShellCharactersArrivesAsOneArgument) {
  const std::string script = dir.file("bin/bibel.sh");
  const std::string out = dir.file("received.txt");
  const std::string witness = dir.file("injected");
  testkit::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + out +
                                 ".part\"\nmv \"" + out + ".part\" \"" + out + "\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  platform::SystemLauncher system;
  state.services.launcher = &system;
  state.ProgramOptions.int_bible = q(script);
  setKind("1");
  const QString reference = QStringLiteral("Joh 3,16;>%1 $(>%1) `>%1` | & \"'").arg(q(witness));
  bridge.FollowLink(reference);

  QElapsedTimer waited;
  waited.start();
  while (!std::filesystem::exists(out) && waited.elapsed() < 10000) QThread::msleep(20);
  QFile file(q(out));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], QStringLiteral("1"));
  EXPECT_EQ(lines[1], QStringLiteral("/bs:") + QString(reference).remove(u' '));
  EXPECT_FALSE(std::filesystem::exists(witness));
  EXPECT_TRUE(dialogs.asked().empty());
}

// Every kind through the real process start, to programs of the test's own
// that write down the words they were given: the words of the command line
// arrive one by one, a folder with a blank as one.
TEST_F(BibleBridgeTest, EachKindsProgramReceivesTheWordsOfItsCommandLine) {
  const std::string received = dir.file("received.txt");
  auto recorder = [&](const std::string& path) {
    testkit::writeFile(path, "#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do "
                             "printf '[%s]\\n' \"$a\"; done; } > \"" +
                                 received + ".part\"\nmv \"" + received + ".part\" \"" +
                                 received + "\"\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  };
  const std::string bible = dir.file("bin/vostiwin");
  const std::string bridgeFolder = dir.file("smmb bridge");
  recorder(bible);
  recorder(program + "/vostishow.exe");
  recorder(bridgeFolder + "/smmb_if.exe");
  writeWinIni("[TQX_SMMB]\r\napp=" + bridgeFolder + "\r\n");
  platform::SystemLauncher system;
  state.services.launcher = &system;
  const QString concordance = q(dir.file("vostikon daten"));

  struct Case {
    const char* kind;
    std::function<void()> act;
    QStringList words;
  };
  const Case cases[] = {
      {"1", [&] { bridge.FollowLink(QStringLiteral("1 Kor 13,1-13")); },
       {QStringLiteral("/bs:1Kor13,1-13")}},
      {"1", [&] { bridge.BibelStOpen(QStringLiteral(" Joh 3, 16 ")); },
       {QStringLiteral("/bs:Joh3,16")}},
      {"2", [&] { bridge.FollowLink(QStringLiteral("1 Kor 13,1-13")); },
       {concordance, QStringLiteral("46"), QStringLiteral("13,1")}},
      {"2", [&] { bridge.FollowLink(QStringLiteral("Mt 24,37-44")); },
       {concordance, QStringLiteral("40"), QStringLiteral("24,37")}},
      {"2", [&] { bridge.FollowLink(QStringLiteral("Xy 3,4")); },
       {concordance, QStringLiteral("3,4")}},
      {"2",
       [&] { bridge.BibVostikonOpen(QStringLiteral("Joh"), QStringLiteral(" 3"), QStringLiteral("16 ")); },
       {concordance, QStringLiteral("43"), QStringLiteral("3,16")}},
      {"4", [&] { bridge.FollowLink(QStringLiteral("Joh 3, 16")); },
       {QStringLiteral("/bs:Joh3,16")}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(received);
    setKind(c.kind);
    state.ProgramOptions.int_bible = c.kind == std::string("2") ? concordance : q(bible);
    c.act();
    QElapsedTimer waited;
    waited.start();
    while (!std::filesystem::exists(received) && waited.elapsed() < 10000) QThread::msleep(20);
    QFile file(q(received));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.kind;
    QStringList expected{QString::number(c.words.size())};
    for (const QString& word : c.words) expected << u'[' + word + u']';
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts), expected)
        << "kind " << c.kind << ": " << c.words.join(u'|').toStdString();
  }
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(hintsShown, 0);
}

}  // namespace
