#include <gtest/gtest.h>

#include "core/module_table.h"
#include "shell/first_start.h"
#include "core/startup_sequence.h"
#include "testkit/temp_dir.h"

#include <QFile>

#include <filesystem>
#include <stdexcept>

namespace {

using core::Outcome;
using core::StartupSequence;

TEST(StartupSequence, RunsInTheFixedOrderWhateverOrderTheStepsWereProvidedIn) {
  StartupSequence sequence;
  const QStringList order = StartupSequence::order();
  ASSERT_EQ(order.size(), 27);
  // Every other step, provided back to front.
  QStringList provided;
  for (qsizetype i = order.size() - 1; i >= 0; i -= 2) {
    EXPECT_TRUE(sequence.provide(order[i], [] { return Outcome::success(); }));
    provided.prepend(order[i]);
  }
  EXPECT_FALSE(sequence.provide(QStringLiteral("NoSuchStep"), [] { return Outcome::success(); }));

  const auto report = sequence.run();
  EXPECT_TRUE(report.completed);
  EXPECT_EQ(report.ran, provided);
  EXPECT_TRUE(report.failed.isEmpty());
  QStringList missing = order;
  for (const QString& name : provided) missing.removeOne(name);
  EXPECT_EQ(sequence.missing(), missing);
}

// A failure up to the paths step stops the start-up; any later one is
// passed over, whether the step reports it or throws.
TEST(StartupSequence, FailuresStopOnlyUpToThePathsStep) {
  struct Case {
    const char* failing;
    bool throws;
    bool completed;
  };
  const Case cases[] = {
      {"frmSplash.Show", false, false},
      {"MTextModul.InitApplicationPaths", false, false},
      {"MTextModul.InitApplicationPaths", true, false},
      {"DeleteRefreshMarker", false, true},
      {"Module_Def.InitModules", true, true},
      {"Bookmark.LoadBookmarks", false, true},
      {"NewBook.Show", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.failing) + (c.throws ? " (throws)" : ""));
    StartupSequence sequence;
    for (const QString& name : StartupSequence::order()) {
      const bool fails = name == QLatin1String(c.failing);
      const bool throws = c.throws;
      sequence.provide(name, [fails, throws]() -> Outcome {
        if (!fails) return Outcome::success();
        if (throws) throw std::runtime_error("kaputt");
        return Outcome::failure(QStringLiteral("gescheitert"));
      });
    }
    const auto report = sequence.run();
    EXPECT_EQ(report.completed, c.completed);
    EXPECT_EQ(report.failed, QStringList{QString::fromLatin1(c.failing)});
    EXPECT_FALSE(report.error.isEmpty());
    const qsizetype at = StartupSequence::order().indexOf(QString::fromLatin1(c.failing));
    EXPECT_EQ(report.ran.size(), c.completed ? StartupSequence::order().size() : at + 1);
  }
}

TEST(FirstStart, ProductInformationWhenNoMarkerOrFewModules) {
  struct Case {
    int mro, kgl, tis, cd;
    bool marker;
    bool shown;
  };
  const Case cases[] = {
      {3, 3, 3, 2, false, true},  // first start: the marker is missing
      {0, 2, 0, 0, true, false},  // two issues of one periodical
      {1, 1, 1, 0, true, true},   // one issue of each periodical, no CD volume
      {0, 0, 0, 0, true, true},   // nothing installed
      {0, 0, 0, 1, true, false},  // one CD volume
      {1, 1, 2, 0, true, false},
  };
  for (const Case& c : cases) {
    core::FamilyFound families;
    families.MrOCount = static_cast<int16_t>(c.mro);
    families.KGLCount = static_cast<int16_t>(c.kgl);
    families.TiSCount = static_cast<int16_t>(c.tis);
    families.CDCount = static_cast<int16_t>(c.cd);
    EXPECT_EQ(shell::FirstStart::ProductInformationNeeded(families, c.marker), c.shown)
        << c.mro << " " << c.kgl << " " << c.tis << " " << c.cd << " marker " << c.marker;
  }
}

TEST(FirstStart, MarkerIsWrittenAsOneLineAndAnUnwritableFolderCountsAsMissing) {
  testkit::TempDir dir;
  const QString user = QString::fromStdString(dir.path()) + QStringLiteral("/");
  EXPECT_FALSE(shell::FirstStart::MarkerPresent(user));
  testkit::writeFile(dir.file("appdata.tqx"),
                     "alter Inhalt, viel l\xe4nger als die neue Zeile\r\n");
  ASSERT_TRUE(shell::FirstStart::WriteMarker(user));
  EXPECT_TRUE(shell::FirstStart::MarkerPresent(user));
  QFile marker(QString::fromStdString(dir.file("appdata.tqx")));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll(), QByteArray("AppStart = 1\r\n"));

  // A user folder that is a file: nothing can be written there, not even by root.
  testkit::writeFile(dir.file("nofolder"), "x");
  const QString broken = QString::fromStdString(dir.file("nofolder")) + QStringLiteral("/");
  EXPECT_FALSE(shell::FirstStart::WriteMarker(broken));
  EXPECT_FALSE(shell::FirstStart::MarkerPresent(broken));
}

TEST(FirstStart, RefreshMarkerIsRemovedAndAMissingOneIsNoError) {
  testkit::TempDir dir;
  const QString root = QString::fromStdString(dir.path());
  testkit::writeFile(dir.file("refresh.tqx"), "beliebig");
  EXPECT_TRUE(shell::FirstStart::DeleteRefreshMarker(root));
  EXPECT_FALSE(std::filesystem::exists(dir.file("refresh.tqx")));
  EXPECT_TRUE(shell::FirstStart::DeleteRefreshMarker(root));
}

}  // namespace
