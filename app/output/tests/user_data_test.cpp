#include "output/user_data_export.h"
#include "output/user_data_import.h"
#include "user_data_fixture.h"

#include "core/import_information.h"
#include "testkit/note_rtf.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using output::UserDataExport;
using output::UserDataImport;
using testkit::BookmarkSpec;
using testkit::MarkerSpec;
using testkit::NoteLine;

namespace {

testkit::ModuleSpec withArticles(testkit::ModuleSpec m) {
  m.section("Teil");
  m.article({.title = "Erster", .headings = {}, .authors = "", .text = {}});
  m.article({.title = "Zweiter", .headings = {}, .authors = "", .text = {}});
  return m;
}
testkit::ModuleSpec kgl(int n) {
  return withArticles(testkit::periodicalIssue(testkit::Family::Kalvoriten, n, 3, 2005));
}
testkit::ModuleSpec tis(int n) {
  return withArticles(testkit::periodicalIssue(testkit::Family::Tisander, n, 1, 2006));
}
testkit::ModuleSpec mro(int n) {
  return withArticles(testkit::periodicalIssue(testkit::Family::Morovelle, n, 12, 2004));
}
testkit::ModuleSpec cd(int n, const char* title = "Werkbuch") {
  return withArticles(testkit::cdVolume(n, 1, 2, title, "Gottesdienste"));
}

std::string noteRtf(const std::string& word) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 " + word + "}";
}

// Installation A's annotations: notes, bookmarks and markers in several
// modules (A: KGL b0, TiS b1, MrO b2, CD b3).
void seedAnnotations(Installation& a) {
  testkit::writeFile(
      a.user + "/anm/ndata.cbs",
      testkit::notesIndexBytes(
          {{"Predigt", "b0_1.rtf"}, {"Andacht", "b1_2.rtf"}, {"Vorwort", "b3_1.rtf"}}));
  testkit::writeFile(a.user + "/anm/b0_1.rtf", noteRtf("Eins"));
  testkit::writeFile(a.user + "/anm/b1_2.rtf", noteRtf("Zwei"));
  testkit::writeFile(a.user + "/anm/b3_1.rtf", noteRtf("Drei"));
  testkit::writeFile(a.user + "/bookmark.cbs",
                     testkit::bookmarkFileBytes({{"Anfang", "b0*1", "0", "12", "Erster"},
                                                 {"Ganz", "b2*1", "1", "-1", "Advent"},
                                                 {"Zweite", "b0*2", "0", "5", "Zweiter"}}));
  testkit::writeFile(a.user + "/textmarker.cbs",
                     testkit::textMarkerFileBytes({{"Erster", 1, "b1*1", 3, 9, 0, "Wasser"},
                                                   {"Zweiter", 2, "b3*2", 0, 4, 0, "Vorw"}}));
  a.reload();
}

QStringList noteNames(Installation& i) {
  QStringList names;
  for (const auto& e : i.stores().notes.entries()) names << e.file2;
  return names;
}
QStringList bookmarkKeys(Installation& i) {
  QStringList keys;
  for (const auto& e : i.stores().bookmarks.entries()) keys << e.key + u'/' + e.label;
  return keys;
}
QStringList markerKeys(Installation& i) {
  QStringList keys;
  for (const auto& r : i.stores().markers.entries()) keys << r.key + u'/' + r.text;
  return keys;
}

struct UserDataTest : ::testing::Test {
  testkit::TempDir dir;
  Installation a{dir, "a", {kgl(0), tis(1), mro(2), cd(3)}};
  output::UserFileOps files;
  QString exportRoot = QString::fromStdString(dir.file("sicherung"));
  QString exportFolder = exportRoot + "/ZH_Export";

  UserDataTest() { QDir().mkpath(exportRoot); }

  UserDataExport::Result exportAll(Installation& from) {
    return UserDataExport(from.state, files).run(exportFolder, {true, true, true});
  }
};

}  // namespace

TEST_F(UserDataTest, RoundTripToAnotherInstallationMapsEveryRecord) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);

  // B has the same modules in other folders, and one more.
  Installation b(dir, "b", {cd(0), mro(1), cd(2, "Anderes"), kgl(3), tis(4)});
  const auto result = UserDataImport(b.state, files).run(exportFolder, {true, true, true});
  EXPECT_TRUE(result.indexFound);
  EXPECT_EQ(result.notTaken, 0);
  EXPECT_TRUE(result.notesAlreadyThere.isEmpty());
  EXPECT_TRUE(result.leftOut.isEmpty());

  b.reload();
  EXPECT_EQ(noteNames(b), (QStringList{"b3_1.rtf", "b4_2.rtf", "b0_1.rtf"}));
  EXPECT_EQ(b.stores().notes.entries()[0].title, "Predigt");
  EXPECT_EQ(testkit::readFile(b.user + "/anm/b4_2.rtf"), noteRtf("Zwei"));
  EXPECT_EQ(bookmarkKeys(b), (QStringList{"b3*1/Anfang", "b1*1/Ganz", "b3*2/Zweite"}));
  EXPECT_EQ(b.stores().bookmarks.entries()[0].position, "12");
  EXPECT_EQ(markerKeys(b), (QStringList{"b4*1/Wasser", "b0*2/Vorw"}));
  EXPECT_EQ(b.stores().markers.entries()[0].end, 9);
  for (const char* name : {"settings.dat", "pdata.cbs", "bdata.cbs", "tmarker.dat"})
    EXPECT_EQ(testkit::readFile(b.user + "/" + name), testkit::readFile(a.user + "/" + name))
        << name;
}

// A note that holds a table and a picture comes into the other
// installation as it was written, its picture's bytes included.
TEST_F(UserDataTest, ANoteWithATableAndAPictureArrivesWhole) {
  const std::string note = testkit::noteRtfWithTableAndPicture();
  testkit::writeFile(a.user + "/anm/ndata.cbs", testkit::notesIndexBytes({{"Ablauf", "b0_1.rtf"}}));
  testkit::writeFile(a.user + "/anm/b0_1.rtf", note);
  a.reload();
  ASSERT_EQ(exportAll(a).failures, 0);

  Installation b(dir, "b", {mro(0), kgl(1)});
  const auto result = UserDataImport(b.state, files).run(exportFolder, {true, true, true});
  EXPECT_EQ(result.notTaken, 0);
  b.reload();
  ASSERT_EQ(noteNames(b), (QStringList{"b1_1.rtf"}));
  const std::string arrived = testkit::readFile(b.user + "/anm/b1_1.rtf");
  EXPECT_EQ(arrived, note);
  EXPECT_NE(arrived.find("\\pngblip"), std::string::npos);
  EXPECT_NE(arrived.find("\\cell"), std::string::npos);
}

TEST_F(UserDataTest, FullTablesSurviveTheRoundTrip) {
  // As many notes, bookmarks and markers as the tables hold, over four modules.
  std::vector<NoteLine> notes;
  for (int i = 1; i <= 499; ++i) {
    const std::string name = "b" + std::to_string(i % 4) + "_" + std::to_string(i) + ".rtf";
    notes.push_back({"Notiz " + std::to_string(i), name});
    testkit::writeFile(a.user + "/anm/" + name, noteRtf(std::to_string(i)));
  }
  testkit::writeFile(a.user + "/anm/ndata.cbs", testkit::notesIndexBytes(notes));
  std::vector<BookmarkSpec> bookmarks;
  for (int i = 0; i < 501; ++i)
    bookmarks.push_back({"L" + std::to_string(i),
                         "b" + std::to_string(i % 4) + "*" + std::to_string(i), "0",
                         std::to_string(i), "T"});
  testkit::writeFile(a.user + "/bookmark.cbs", testkit::bookmarkFileBytes(bookmarks));
  std::vector<MarkerSpec> markers;
  for (int i = 0; i < 256; ++i)
    markers.push_back({"T", int16_t(i % 4), "b" + std::to_string(i % 4) + "*" + std::to_string(i),
                       int16_t(i), int16_t(i + 5), 0, "M" + std::to_string(i)});
  testkit::writeFile(a.user + "/textmarker.cbs", testkit::textMarkerFileBytes(markers));
  a.reload();
  ASSERT_EQ(exportAll(a).failures, 0);

  // A's b0..b3 stand in B's b3, b4, b1, b0.
  Installation b(dir, "b", {cd(0), mro(1), cd(2, "Anderes"), kgl(3), tis(4)});
  const auto result = UserDataImport(b.state, files).run(exportFolder, {true, true, true});
  EXPECT_EQ(result.notTaken, 0);
  b.reload();
  const std::map<QString, QString> mapped = {
      {"b0", "b3"}, {"b1", "b4"}, {"b2", "b1"}, {"b3", "b0"}};
  auto translated = [&mapped](const QString& key, QChar sep) {
    const qsizetype at = key.indexOf(sep);
    return mapped.at(key.left(at)) + key.mid(at);
  };
  ASSERT_EQ(b.stores().notes.count(), 499);
  for (int i = 0; i < 499; ++i) {
    const QString from = QString::fromStdString(notes[size_t(i)].file);
    EXPECT_EQ(b.stores().notes.entries()[size_t(i)].file2, translated(from, u'_'));
    EXPECT_EQ(testkit::readFile(b.user + "/anm/" + translated(from, u'_').toStdString()),
              noteRtf(std::to_string(i + 1)));
  }
  ASSERT_EQ(b.stores().bookmarks.BookmarkCount(), 501);
  for (int i = 0; i < 501; ++i)
    EXPECT_EQ(b.stores().bookmarks.entries()[size_t(i)].key,
              translated(QString::fromStdString(bookmarks[size_t(i)].key), u'*'));
  ASSERT_EQ(b.stores().markers.MarkerCount(), 256);
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(b.stores().markers.entries()[size_t(i)].key,
              translated(QString::fromStdString(markers[size_t(i)].key), u'*'));
}

TEST_F(UserDataTest, RestoreOntoEmptiedAndOntoUnchangedUserData) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);
  const auto notesBefore = noteNames(a);
  const auto bookmarksBefore = bookmarkKeys(a);
  const auto markersBefore = markerKeys(a);

  // Importing into the same data takes nothing twice; a note here with the
  // same bytes is no conflict and no hint.
  auto again = UserDataImport(a.state, files).run(exportFolder, {true, true, true});
  EXPECT_EQ(again.notTaken, 0);
  EXPECT_TRUE(again.notesAlreadyThere.isEmpty());
  a.reload();
  EXPECT_EQ(noteNames(a), notesBefore);
  EXPECT_EQ(bookmarkKeys(a), bookmarksBefore);
  EXPECT_EQ(markerKeys(a), markersBefore);

  // A note changed since the export keeps its text here; the hint names it.
  testkit::writeFile(a.user + "/anm/b3_1.rtf", noteRtf("Neu"));
  again = UserDataImport(a.state, files).run(exportFolder, {false, true, false});
  EXPECT_EQ(again.notTaken, 0);
  EXPECT_EQ(again.notesAlreadyThere, QStringList{"Vorwort"});
  EXPECT_EQ(testkit::readFile(a.user + "/anm/b3_1.rtf"), noteRtf("Neu"));

  // The user data lost: no bookmark file at all, an empty notes index.
  QFile::remove(Installation::q(a.user + "/bookmark.cbs"));
  QFile::remove(Installation::q(a.user + "/textmarker.cbs"));
  for (const char* n : {"b0_1.rtf", "b1_2.rtf", "b3_1.rtf"})
    QFile::remove(Installation::q(a.user + "/anm/" + n));
  testkit::writeFile(a.user + "/anm/ndata.cbs", "");
  a.reload();
  const auto restored = UserDataImport(a.state, files).run(exportFolder, {true, true, true});
  EXPECT_EQ(restored.notTaken, 0);
  EXPECT_TRUE(restored.notesAlreadyThere.isEmpty());
  a.reload();
  EXPECT_EQ(noteNames(a), notesBefore);
  EXPECT_EQ(bookmarkKeys(a), bookmarksBefore);
  EXPECT_EQ(markerKeys(a), markersBefore);
  EXPECT_EQ(testkit::readFile(a.user + "/anm/b3_1.rtf"), noteRtf("Drei"));
}

TEST_F(UserDataTest, AnExportWithTheResetLineOnlyKeepsTheFolders) {
  // What an export of a registry reset at start-up carries: no module names.
  QDir().mkpath(exportFolder);
  const std::string e = exportFolder.toStdString();
  testkit::writeFile(e + "/_findex.tqx",
                     "ZH4;\r\nCIndex.tqx\r\nzh_n.tqx\r\nb2_7.rtf\r\n"
                     "zh_u_1.tqx\r\nzh_u_2.tqx\r\nzh_u_3.tqx\r\n");
  testkit::writeFile(e + "/cindex.tqx", "NULL|NULL.bmp|b3|NULL|NULL|\r\n");
  // The same note twice: the second is the first one's file, already taken.
  testkit::writeFile(e + "/zh_n.tqx",
                     testkit::notesIndexBytes({{"Alt", "b2_7.rtf"}, {"Doppelt", "b2_7.rtf"}}));
  testkit::writeFile(e + "/B2_7.RTF", noteRtf("Alt"));
  testkit::writeFile(e + "/zh_u_1.tqx",
                     testkit::bookmarkFileBytes({{"Merk", "b3*4", "1", "-1", "T"}}));
  testkit::writeFile(e + "/zh_u_2.tqx",
                     testkit::textMarkerFileBytes({{"T", 0, "b1*2", 1, 2, 0, "x"}}));
  testkit::writeFile(e + "/zh_u_3.tqx", testkit::markerColoursBytes());

  const auto result = UserDataImport(a.state, files).run(exportFolder, {true, true, true});
  EXPECT_EQ(result.notTaken, 0);
  EXPECT_TRUE(result.notesAlreadyThere.isEmpty());
  a.reload();
  EXPECT_EQ(noteNames(a), QStringList{"b2_7.rtf"});
  EXPECT_EQ(a.stores().notes.entries()[0].title, "Alt");
  EXPECT_EQ(testkit::readFile(a.user + "/anm/b2_7.rtf"), noteRtf("Alt"));
  EXPECT_EQ(bookmarkKeys(a), QStringList{"b3*4/Merk"});
  EXPECT_EQ(markerKeys(a), QStringList{"b1*2/x"});
}

TEST_F(UserDataTest, RecordsOfAModuleNotInstalledHereAreCounted) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);
  // C lacks the CD volume (A's b3): its note and marker are left out.
  Installation c(dir, "c", {kgl(0), tis(1), mro(2)});
  const auto result = UserDataImport(c.state, files).run(exportFolder, {false, true, true});
  EXPECT_EQ(result.notTaken, 2);
  c.reload();
  EXPECT_EQ(noteNames(c), (QStringList{"b0_1.rtf", "b1_2.rtf"}));
  EXPECT_EQ(markerKeys(c), QStringList{"b1*1/Wasser"});
  // Group 0 was not chosen: the settings stay.
  EXPECT_EQ(testkit::readFile(c.user + "/settings.dat"),
            testkit::crlfLines(testkit::standardDisplaySettingsLines()));
}

TEST_F(UserDataTest, TheIndexListsTheChosenGroups) {
  seedAnnotations(a);
  const QStringList head{"ZH4;", "CIndex.tqx"};
  const QStringList settings{"zh_1.tqx", "zh_2.tqx", "zh_3.tqx"};
  const QStringList notes{"zh_n.tqx", "b0_1.rtf", "b1_2.rtf", "b3_1.rtf"};
  const QStringList marks{"zh_u_1.tqx", "zh_u_2.tqx", "zh_u_3.tqx"};
  struct Case {
    output::UserDataGroups groups;
    QStringList lines;
  };
  for (const Case& c :
       {Case{{true, false, false}, head + settings}, Case{{false, true, false}, head + notes},
        Case{{false, false, true}, head + marks},
        Case{{true, false, true}, head + settings + marks},
        Case{{true, true, true}, head + settings + notes + marks}}) {
    const auto result = UserDataExport(a.state, files).run(exportFolder, c.groups);
    EXPECT_EQ(result.failures, 0);
    std::string expected;
    for (const QString& l : c.lines) expected += l.toStdString() + "\r\n";
    EXPECT_EQ(testkit::readFile(exportFolder.toStdString() + "/_findex.tqx"), expected);
    for (const QString& l : c.lines.mid(2))
      EXPECT_TRUE(QFileInfo::exists(exportFolder + "/" + l)) << l.toStdString();
  }
  // The registry copy names the modules, not the reset line.
  const std::string cindex = testkit::readFile(exportFolder.toStdString() + "/cindex.tqx");
  EXPECT_NE(cindex.find("|b3|"), std::string::npos);
  EXPECT_EQ(cindex.find("NULL"), std::string::npos);
  EXPECT_EQ(testkit::readFile(exportFolder.toStdString() + "/b1_2.rtf"), noteRtf("Zwei"));
}

TEST_F(UserDataTest, AFailedCopyIsListedCountedAndKeepsTheEarlierCopy) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);
  const std::string earlier = testkit::readFile(exportFolder.toStdString() + "/zh_u_3.tqx");
  QFile::remove(Installation::q(a.user + "/anm/b1_2.rtf"));
  QFile::remove(Installation::q(a.user + "/tmarker.dat"));
  const auto result = exportAll(a);
  EXPECT_EQ(result.failures, 2);
  EXPECT_TRUE(result.indexLines.contains("b1_2.rtf"));
  EXPECT_TRUE(result.indexLines.contains("zh_u_3.tqx"));
  EXPECT_EQ(testkit::readFile(exportFolder.toStdString() + "/zh_u_3.tqx"), earlier);
}

TEST_F(UserDataTest, OnlyAnAbsoluteFolderTakesAnExport) {
  for (const char* text : {"", "   ", "relativ/ordner"})
    EXPECT_FALSE(UserDataExport::exportFolder(QString::fromUtf8(text)).folder) << text;
  EXPECT_FALSE(QFileInfo::exists("relativ"));
  EXPECT_EQ(UserDataExport::exportFolder("  " + exportRoot + "/  ").folder, exportFolder);
  for (const char* text : {"", "relativ", "/gibt/es/nicht"})
    EXPECT_FALSE(UserDataImport::offeredGroups(QString::fromUtf8(text))) << text;
}

TEST_F(UserDataTest, AMaliciousExportTouchesNothingOutsideTheUserFolder) {
  seedAnnotations(a);
  const std::string root = dir.path();
  // Files the import must not reach.
  testkit::writeFile(root + "/evil.rtf", "unberührt");
  testkit::writeFile(root + "/a/evil.rtf", "unberührt");
  testkit::writeFile(root + "/abs.rtf", "unberührt");
  QDir().mkpath(exportFolder);
  const std::string e = exportFolder.toStdString();
  testkit::writeFile(e + "/_findex.tqx",
                     "ZH4;\r\nCIndex.tqx\r\nzh_1.tqx\r\nzh_2.tqx\r\n"
                     "zh_3.tqx\r\nzh_n.tqx\r\nzh_u_1.tqx\r\nzh_u_2.tqx\r\n"
                     "zh_u_3.tqx\r\n");
  testkit::writeFile(e + "/cindex.tqx", "");
  testkit::writeFile(e + "/zh_1.tqx", "");                   // empty: not 60 lines
  testkit::writeFile(e + "/zh_2.tqx", "[Anders]\r\n");       // not the program options
  testkit::writeFile(e + "/zh_3.tqx", "rot\r\n1\r\n2\r\n");  // not three numbers
  testkit::writeFile(e + "/zh_u_3.tqx", "");
  testkit::writeFile(e + "/zh_n.tqx",
                     "a|../../evil.rtf|../../evil.rtf|\r\n"
                     "b|" +
                         root + "/abs.rtf|" + root +
                         "/abs.rtf|\r\n"
                         "c|..\\x.rtf|..\\x.rtf|\r\n"
                         "kurz\r\n"
                         "d|b1_9.rtf|b1_9.rtf|\r\n");  // listed, but its file is missing
  testkit::writeFile(e + "/evil.rtf", "böse");
  std::vector<BookmarkSpec> bookmarks = {
      {"lang", "b0*1234567", "0", "1", "T"},  // 10 characters, fine
      {"ohne", "b01234", "0", "1", "T"},      // no "*"
      {"text", "bx*12", "0", "1", "T"}};      // no folder number
  for (int i = 0; i < 600; ++i)
    bookmarks.push_back({"Z" + std::to_string(i), "b2*" + std::to_string(i), "1", "-1", "T"});
  testkit::writeFile(e + "/zh_u_1.tqx", testkit::bookmarkFileBytes(bookmarks));
  testkit::writeFile(e + "/zh_u_2.tqx", "");

  const auto outside = snapshot(QString::fromStdString(root), Installation::q(a.user + "/"));
  const std::string settings = testkit::readFile(a.user + "/settings.dat");
  const std::string options = testkit::readFile(a.user + "/pdata.cbs");
  const auto result = UserDataImport(a.state, files).run(exportFolder, {true, true, true});

  EXPECT_EQ(snapshot(QString::fromStdString(root), Installation::q(a.user + "/")), outside);
  EXPECT_EQ(testkit::readFile(a.user + "/settings.dat"), settings);
  EXPECT_EQ(testkit::readFile(a.user + "/pdata.cbs"), options);
  a.reload();
  EXPECT_EQ(noteNames(a), (QStringList{"b0_1.rtf", "b1_2.rtf", "b3_1.rtf"}));
  // 3 bookmarks were there: 498 of the 601 fitting ones go in.
  EXPECT_EQ(a.stores().bookmarks.BookmarkCount(), 501);
  EXPECT_FALSE(QFileInfo::exists(Installation::q(a.user + "/evil.rtf")));
  // 4 settings files, 4 note lines, 2 keys, 103 bookmarks beyond the table.
  EXPECT_EQ(result.notTaken, 4 + 5 + 2 + 103);
}

TEST_F(UserDataTest, AMaliciousNotesIndexMakesTheExportTouchNothingOutside) {
  const std::string root = dir.path();
  testkit::writeFile(root + "/geheim.rtf", "geheim");
  testkit::writeFile(exportFolder.toStdString() + "/../../ziel.rtf", "bleibt");
  a.stores().notes.parse(
      "a|../../geheim.rtf|../../geheim.rtf|\r\n"
      "b|" +
      root + "/geheim.rtf|" + root + "/geheim.rtf|\r\n");
  const auto outside = snapshot(QString::fromStdString(root), exportFolder);
  // Such lines list no note, so no file of theirs is copied.
  EXPECT_EQ(a.stores().notes.count(), 0);
  const auto result = UserDataExport(a.state, files).run(exportFolder, {false, true, false});
  EXPECT_EQ(result.failures, 0);
  EXPECT_EQ(snapshot(QString::fromStdString(root), exportFolder), outside);
  EXPECT_EQ(QDir(exportFolder).entryList(QDir::Files),
            (QStringList{"_findex.tqx", "cindex.tqx", "zh_n.tqx"}));
}

TEST_F(UserDataTest, ALinkIsReplacedAndAFailedWriteKeepsTheOldFile) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);
  const std::string outsideFile = dir.file("fremd.dat");
  testkit::writeFile(outsideFile, "fremd");
  QFile::remove(Installation::q(a.user + "/settings.dat"));
  ASSERT_TRUE(QFile::link(Installation::q(outsideFile), Installation::q(a.user + "/settings.dat")));
  const std::string options = testkit::readFile(a.user + "/pdata.cbs");

  FailingOps failing;
  failing.failWrite = [](const QString& path) { return path.endsWith("pdata.cbs"); };
  const auto result = UserDataImport(a.state, failing).run(exportFolder, {true, false, false});
  EXPECT_EQ(result.notTaken, 1);
  EXPECT_EQ(testkit::readFile(outsideFile), "fremd");
  EXPECT_FALSE(QFileInfo(Installation::q(a.user + "/settings.dat")).isSymLink());
  EXPECT_EQ(testkit::readFile(a.user + "/settings.dat"),
            testkit::crlfLines(testkit::standardDisplaySettingsLines()));
  EXPECT_EQ(testkit::readFile(a.user + "/pdata.cbs"), options);
}

TEST_F(UserDataTest, KeysThatWouldGrowPastTheirFieldAreNotCut) {
  QDir().mkpath(exportFolder);
  const std::string e = exportFolder.toStdString();
  testkit::writeFile(e + "/_findex.tqx", "ZH4;\r\nzh_u_1.tqx\r\nzh_u_2.tqx\r\n");
  // In the export the KGL issue is b0; here it is b10.
  testkit::writeFile(e + "/cindex.tqx", "KGL 3/2005|x.bmp|b0|KGL 2005|k|\r\n");
  testkit::writeFile(e + "/zh_u_1.tqx",
                     testkit::bookmarkFileBytes({{"passt", "b0*123456", "1", "-1", "T"},
                                                 {"zulang", "b0*1234567", "1", "-1", "T"}}));
  testkit::writeFile(e + "/zh_u_2.tqx",
                     testkit::textMarkerFileBytes({{"T", 0, "b0*12345678", 1, 2, 0, "passt"},
                                                   {"T", 0, "b0*123456789", 1, 2, 0, "lang"}}));
  Installation d(dir, "d",
                 {cd(0), cd(1, "B"), cd(2, "C"), cd(3, "D"), cd(4, "E"), cd(5, "F"), cd(6, "G"),
                  cd(7, "H"), cd(8, "I"), cd(9, "J"), kgl(10)});
  const auto result = UserDataImport(d.state, files).run(exportFolder, {false, false, true});
  EXPECT_EQ(result.notTaken, 2);
  d.reload();
  EXPECT_EQ(bookmarkKeys(d), QStringList{"b10*123456/passt"});
  EXPECT_EQ(markerKeys(d), QStringList{"b10*12345678/passt"});
}

TEST_F(UserDataTest, NotesAppendedToAnIndexWithoutALastLineEndAreAllListed) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);
  // The same modules in the same folders; the user's own index ends without
  // a line end, as a hand-edited one may.
  Installation b(dir, "b", {kgl(0), tis(1), mro(2), cd(3)});
  testkit::writeFile(b.user + "/anm/ndata.cbs", "Eigene|b2_1.rtf|b2_1.rtf|");
  testkit::writeFile(b.user + "/anm/b2_1.rtf", noteRtf("Eigene"));
  const auto result = UserDataImport(b.state, files).run(exportFolder, {false, true, false});
  EXPECT_EQ(result.notTaken, 0);
  b.reload();
  QStringList lines;
  for (const auto& e : b.stores().notes.entries()) lines << e.title + u'|' + e.file2;
  EXPECT_EQ(lines.join(u' ').toStdString(),
            "Eigene|b2_1.rtf Predigt|b0_1.rtf Andacht|b1_2.rtf Vorwort|b3_1.rtf");
}

TEST(ImportInformationTest, ReadModuleRegistryAndMapModuleNumber) {
  ensureQtApplication();
  testkit::TempDir dir;
  testkit::writeFile(dir.file("b0/inhalt.cbs"), "|OKGL 3/2005\r\n|T Eins\r\n");
  testkit::writeFile(dir.file("b1/inhalt.cbs"), "|OTiS 1/2006\r\n");  // neither MrO nor KGL
  testkit::writeFile(dir.file("b2/inhalt.cbs"), "|OMrO 12/2004\r\n");
  testkit::writeFile(dir.file("b4/inhalt.cbs"), "|OKGL 1/2007\r\n");
  testkit::writeFile(dir.file("CBS.DAT"),
                     "Neu|x.bmp|b2|g|k|\r\n"         // replaces the MrO name of b2
                     "Versteckt|x.bmp|b3|#|\r\n"     // "#": skipped
                     "Kurz|x.bmp\r\n"                // no third field
                     "Wort|x.bmp|bxy|\r\n"           // no number
                     "Weit|x.bmp|b101|g|\r\n"        // beyond 100: kept
                     "KGL 3/2005|x.bmp|b7|g|\r\n");  // a second folder of one name
  core::ImportInformation::ModuleNameMap map;
  core::ImportInformation::ReadModuleRegistry(map, QString::fromStdString(dir.path()), 1);
  EXPECT_EQ(
      map.sides[1],
      (std::map<int, QString>{
          {0, "KGL 3/2005"}, {2, "Neu"}, {4, "KGL 1/2007"}, {7, "KGL 3/2005"}, {101, "Weit"}}));
  using core::ImportInformation::MapModuleNumber;
  EXPECT_EQ(MapModuleNumber(map, "KGL 3/2005"), 0);
  EXPECT_EQ(MapModuleNumber(map, "Weit"), 101);
  EXPECT_EQ(MapModuleNumber(map, "kgl 3/2005"), -1);
  EXPECT_EQ(MapModuleNumber(map, ""), -1);
  map.sides[1][9] = "NULL";
  EXPECT_EQ(MapModuleNumber(map, "NULL"), -1);
}

namespace {

// The import takes only regular files of the export folder: a link is not
// followed (and counted), a note must be rich text, and "settings.dat" must
// be one the program's own reader takes line by line.
TEST_F(UserDataTest, AHostileExportFolderIsReadAsTheProgramWroteIt) {
  seedAnnotations(a);
  ASSERT_EQ(exportAll(a).failures, 0);
  const std::string e = exportFolder.toStdString();
  const std::string secret = dir.file("geheim.txt");
  testkit::writeFile(secret, "GEHEIM");
  // The bookmarks of the export are a link to a file outside it, one note
  // is no rich text, and the display settings hold a "}" in a font name.
  QFile::remove(exportFolder + "/zh_u_1.tqx");
  ASSERT_TRUE(QFile::link(QString::fromStdString(secret), exportFolder + "/zh_u_1.tqx"));
  testkit::writeFile(e + "/b1_2.rtf", "GEHEIM, kein RTF");
  std::vector<std::string> settings = testkit::standardDisplaySettingsLines();
  settings[0] = "fswiss Ver}dana";
  testkit::writeFile(e + "/zh_1.tqx", testkit::crlfLines(settings));

  Installation b(dir, "b", {kgl(0), tis(1), mro(2), cd(3)});
  const auto before = snapshot(Installation::q(b.user));
  const auto result = UserDataImport(b.state, files).run(exportFolder, {true, true, true});
  EXPECT_EQ(result.linksRefused, 1);
  // The link, the note, the settings file, and the two markers, which
  // cannot be placed without the bookmarks they were made among.
  EXPECT_EQ(result.notTaken, 5);
  b.reload();
  EXPECT_EQ(noteNames(b), (QStringList{"b0_1.rtf", "b3_1.rtf"}));
  EXPECT_FALSE(QFileInfo::exists(Installation::q(b.user + "/anm/b1_2.rtf")));
  EXPECT_EQ(bookmarkKeys(b), QStringList{});
  EXPECT_EQ(markerKeys(b), QStringList{});
  const auto after = snapshot(Installation::q(b.user));
  EXPECT_EQ(after.at(Installation::q(b.user + "/settings.dat")),
            before.at(Installation::q(b.user + "/settings.dat")));
  for (const auto& [path, bytes] : after)
    EXPECT_EQ(bytes.find("GEHEIM"), std::string::npos) << path.toStdString();
}

}  // namespace
