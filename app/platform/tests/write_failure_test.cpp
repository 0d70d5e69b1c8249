// A failed write into the user's folders is told with its real cause: what
// the failed step's error number says, else what the folder shows.
#include "platform/write_failure.h"

#include "common/atomic_file.h"
#include "testkit/temp_dir.h"

#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

TEST(WriteFailureCause, TheErrorNumberDecidesAndTheFolderTellsWhereItCannot) {
  const QString file = QStringLiteral("/daten/user/bookmark.cbs");
  const QString folder = QStringLiteral("/daten/user/");
  FolderState sound;
  FolderState readOnly;
  readOnly.readOnlyDisk = true;
  FolderState full;
  full.diskFull = true;
  FolderState locked;
  locked.writable = false;
  FolderState missing;
  missing.exists = false;
  missing.writable = false;
  FolderState blocked = missing;
  blocked.fileInTheWay = QStringLiteral("/daten");
  const struct {
    const char* what;
    int error;
    FolderState state;
    const char* cause;
  } cases[] = {
      {"no permission", EACCES, sound,
       "Es fehlt die Berechtigung, in den Ordner \"/daten/user/\" zu schreiben."},
      {"not permitted", EPERM, sound,
       "Es fehlt die Berechtigung, in den Ordner \"/daten/user/\" zu schreiben."},
      {"read-only disk", EROFS, sound,
       "Der Datenträger des Ordners \"/daten/user/\" ist schreibgeschützt."},
      {"full disk", ENOSPC, sound, "Der Datenträger des Ordners \"/daten/user/\" ist voll."},
      {"quota", EDQUOT, sound, "Der Datenträger des Ordners \"/daten/user/\" ist voll."},
      {"a folder in the file's place", EISDIR, sound,
       "An der Stelle der Datei \"/daten/user/bookmark.cbs\" steht ein Ordner."},
      {"another program", ETXTBSY, sound,
       "Die Datei \"/daten/user/bookmark.cbs\" wird von einem anderen Programm verwendet."},
      // The number tells nothing: the folder does.
      {"disk error on a read-only disk", EIO, readOnly,
       "Der Datenträger des Ordners \"/daten/user/\" ist schreibgeschützt."},
      {"no number, full disk", 0, full, "Der Datenträger des Ordners \"/daten/user/\" ist voll."},
      {"no number, no permission", 0, locked,
       "Es fehlt die Berechtigung, in den Ordner \"/daten/user/\" zu schreiben."},
      {"missing folder", ENOENT, missing, "Der Ordner \"/daten/user/\" ist nicht vorhanden."},
      {"a file in the way", ENOTDIR, blocked, "\"/daten\" ist eine Datei und kein Ordner."},
      {"disk error, sound folder", EIO, sound,
       "Beim Schreiben auf den Datenträger ist ein Fehler aufgetreten."},
      {"nothing known", 0, sound, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(writeFailureCause(file, c.error, c.state), QString::fromUtf8(c.cause));
  }
  // "Another program" is never said for a folder that cannot be written.
  for (const int error : {EACCES, EROFS, ENOSPC, EIO, 0})
    EXPECT_FALSE(writeFailureCause(file, error, locked).contains(QStringLiteral("Programm")));
  EXPECT_EQ(folderFailureCause(folder, EACCES, sound),
            QStringLiteral("Es fehlt die Berechtigung, in den Ordner \"/daten/user/\" zu schreiben."));
}

// The program's own writer leaves the cause for the message, through the
// whole path: a real file in the way (which stops root as well), and the
// failures of a disk that the step watch stands in for.
TEST(WriteFailureCause, TheProgramsOwnWriteLeavesItsCause) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("anm"), "eine Datei, kein Ordner");
  const std::string behind = dir.file("anm/ndata.cbs");
  ASSERT_FALSE(common::replaceFileAtomically(behind, "x"));
  EXPECT_EQ(writeFailureCause(q(behind), errno),
            QStringLiteral("\"%1\" ist eine Datei und kein Ordner.").arg(q(dir.file("anm"))));

  std::filesystem::create_directory(dir.file("bookmark.cbs"));
  ASSERT_FALSE(common::replaceFileAtomically(dir.file("bookmark.cbs"), "x"));
  EXPECT_EQ(writeFailureCause(q(dir.file("bookmark.cbs")), errno),
            QStringLiteral("An der Stelle der Datei \"%1\" steht ein Ordner.")
                .arg(q(dir.file("bookmark.cbs"))));

  const struct {
    int error;
    common::FileStep step;
    const char* end;
  } disks[] = {
      {ENOSPC, common::FileStep::WriteTemp, "\" ist voll."},
      {EROFS, common::FileStep::CreateTemp, "\" ist schreibgeschützt."},
      {EACCES, common::FileStep::Rename, "\" zu schreiben."},
  };
  const std::string target = dir.file("tmarker.dat");
  testkit::writeFile(target, "alt");
  for (const auto& d : disks) {
    common::setFileStepWatch([&d](common::FileStep step, const std::string&) {
      if (step != d.step) return true;
      errno = d.error;
      return false;
    });
    const bool written = common::replaceFileAtomically(target, "neu");
    const int error = errno;
    common::setFileStepWatch(nullptr);
    ASSERT_FALSE(written);
    EXPECT_EQ(error, d.error);
    const QString cause = writeFailureCause(q(target), error);
    EXPECT_TRUE(cause.contains(q(dir.path() + "/"))) << cause.toStdString();
    EXPECT_TRUE(cause.endsWith(QString::fromUtf8(d.end))) << cause.toStdString();
    EXPECT_EQ(testkit::readFile(target), "alt");
  }
}

TEST(WriteFailureCause, AFolderIsProbedAsItStands) {
  testkit::TempDir dir;
  const FolderState here = probeFolder(q(dir.path()));
  EXPECT_TRUE(here.exists);
  EXPECT_TRUE(here.fileInTheWay.isEmpty());
  EXPECT_EQ(tryWriteInFolder(q(dir.path())), 0);

  testkit::writeFile(dir.file("datei"), "x");
  const FolderState below = probeFolder(q(dir.file("datei/user/")));
  EXPECT_FALSE(below.exists);
  EXPECT_EQ(below.fileInTheWay, q(dir.file("datei")));
  EXPECT_NE(tryWriteInFolder(q(dir.file("datei/user/"))), 0);

  const FolderState gone = probeFolder(q(dir.file("fehlt/user")));
  EXPECT_FALSE(gone.exists);
  EXPECT_TRUE(gone.fileInTheWay.isEmpty());
}

}  // namespace
}  // namespace platform
