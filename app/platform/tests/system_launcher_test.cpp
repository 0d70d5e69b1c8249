#include "platform/system_launcher.h"
#include "platform/program_folder.h"
#include "platform/tests/qt_app.h"

#include "testkit/temp_dir.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Blanks, quotes and shell characters in a path stay inside the one argument:
// a shell would split this name at its blanks and run the part after ";".
TEST(SystemLauncher, StartsTheProgramWithItsArgumentsAsGivenWithoutAShell) {
  ensureQtApplication();
  const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
  if (touch.isEmpty()) GTEST_SKIP() << "no touch on the PATH";
  testkit::TempDir dir;
  const std::string name = "KQ Corvana; touch geteilt 'x' $(echo y).chm";
  const std::filesystem::path target = dir.file(name);

  platform::SystemLauncher launcher;
  ASSERT_TRUE(launcher.startProgram(touch, {QString::fromStdString(target.string())}));
  // The program is not waited for; give the detached process time to finish.
  const QDeadlineTimer deadline(10000);
  while (!std::filesystem::exists(target) && !deadline.hasExpired()) QThread::msleep(10);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(dir.file("geteilt")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);

  EXPECT_FALSE(launcher.startProgram(QString::fromStdString(dir.file("fehlt")), {}));
  EXPECT_FALSE(launcher.startProgram(QString(), {}));
}

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

TEST(ProgramFolder, IsCorvanaHomeWhenSetElseTheExecutablesFolder) {
  ensureQtApplication();
  testkit::TempDir dir;
  const QString home = QString::fromStdString(dir.file("Programme/KQ Corvana"));
  {
    ScopedEnv env("CORVANA_HOME", (home + QStringLiteral("//")).toUtf8());
    EXPECT_EQ(platform::programFolder(), home + u'/');
  }
  {
    ScopedEnv env("CORVANA_HOME", QByteArray());
    EXPECT_EQ(platform::programFolder(), platform::executableFolder());
    EXPECT_TRUE(platform::executableFolder().endsWith(u'/'));
  }
}

}  // namespace
