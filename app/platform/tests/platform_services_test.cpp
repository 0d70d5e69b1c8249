#include "platform/recording_launcher.h"
#include "platform/scripted_dialogs.h"
#include "platform/system_launcher.h"
#include "platform/tests/qt_app.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"
#include "platform/user_settings_store.h"

#include "testkit/temp_dir.h"

#include <QAction>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ToolRegistry, SetsEveryStateByNameAndReportsClicksWithTheName) {
  ensureQtApplication();
  platform::ToolRegistry tools;
  tools.add(QStringLiteral("Bible"), QStringLiteral("Bibel"));
  tools.add(QStringLiteral("MenuNavTMarker"));
  QStringList clicked;
  QObject::connect(&tools, &platform::ToolRegistry::clicked,
                   [&](const QString& name) { clicked << name; });

  EXPECT_TRUE(tools.setEnabled(QStringLiteral("Bible"), false));
  tools.trigger(QStringLiteral("Bible"));  // a disabled tool cannot be clicked
  EXPECT_TRUE(tools.setEnabled(QStringLiteral("Bible"), true));
  tools.action(QStringLiteral("Bible"))->trigger();  // as a menu entry or button would
  EXPECT_TRUE(tools.setChecked(QStringLiteral("MenuNavTMarker"), true));
  EXPECT_TRUE(tools.setCaption(QStringLiteral("Bible"), QStringLiteral("Bibelprogramm")));
  EXPECT_TRUE(tools.setVisible(QStringLiteral("MenuNavTMarker"), false));

  EXPECT_EQ(clicked, QStringList{QStringLiteral("Bible")});
  EXPECT_TRUE(tools.isChecked(QStringLiteral("MenuNavTMarker")));
  EXPECT_FALSE(tools.isVisible(QStringLiteral("MenuNavTMarker")));
  EXPECT_EQ(tools.caption(QStringLiteral("Bible")), QStringLiteral("Bibelprogramm"));
  EXPECT_EQ(tools.add(QStringLiteral("Bible")), tools.action(QStringLiteral("Bible")));
  // An unknown tool changes nothing and is not made up.
  EXPECT_FALSE(tools.setEnabled(QStringLiteral("Unbekannt"), true));
  EXPECT_FALSE(tools.contains(QStringLiteral("Unbekannt")));
  EXPECT_EQ(tools.names(),
            (QStringList{QStringLiteral("Bible"), QStringLiteral("MenuNavTMarker")}));
}

TEST(ToolRegistry, ACheckToolKeepsItsMarkAndAnAdoptedToolLeavesWithItsOwner) {
  ensureQtApplication();
  platform::ToolRegistry tools;
  tools.add(QStringLiteral("bok"));
  EXPECT_TRUE(tools.setCheckTool(QStringLiteral("bok"), true));
  QList<bool> seen;  // the mark as the command reads it
  QObject::connect(&tools, &platform::ToolRegistry::clicked,
                   [&](const QString& name) { seen << tools.isChecked(name); });
  tools.trigger(QStringLiteral("bok"));
  tools.setChecked(QStringLiteral("bok"), true);
  tools.trigger(QStringLiteral("bok"));
  EXPECT_EQ(seen, (QList<bool>{false, true}));
  EXPECT_TRUE(tools.isChecked(QStringLiteral("bok")));

  auto* owned = new QAction(QStringLiteral("Datei"));
  EXPECT_EQ(tools.adopt(QStringLiteral("MenuMain"), owned), owned);
  EXPECT_EQ(tools.adopt(QStringLiteral("MenuMain"), nullptr), owned);
  EXPECT_TRUE(tools.setEnabled(QStringLiteral("MenuMain"), false));
  EXPECT_FALSE(owned->isEnabled());
  delete owned;
  EXPECT_FALSE(tools.contains(QStringLiteral("MenuMain")));
  EXPECT_FALSE(tools.setEnabled(QStringLiteral("MenuMain"), true));
  EXPECT_EQ(tools.names(), QStringList{QStringLiteral("bok")});
}

TEST(UpdatesLock, ReleasesOnEveryWayOutAndNests) {
  ensureQtApplication();
  QWidget widget;
  try {
    platform::UpdatesLock outer(&widget);
    {
      platform::UpdatesLock inner(&widget);
      EXPECT_FALSE(widget.updatesEnabled());
    }
    EXPECT_FALSE(widget.updatesEnabled());  // the outer lock still holds
    throw std::runtime_error("Abbruch");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(widget.updatesEnabled());
}

TEST(ScriptedDialogs, AnswersInOrderAndListsWhatItCouldNotAnswer) {
  platform::ScriptedDialogs dialogs;
  dialogs.answerMessage(platform::MessageResult::Yes);
  dialogs.answerFolder(QStringLiteral("/home/anna"));

  EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("Wirklich?"), platform::MessageIcon::Question,
                            platform::MessageButtons::YesNo, QStringLiteral("Titel")),
            platform::MessageResult::Yes);
  // An OK-only box takes no answer from the script.
  dialogs.message(nullptr, QStringLiteral("Hinweis"), platform::MessageIcon::Information,
                  platform::MessageButtons::Ok, QStringLiteral("Titel"));
  EXPECT_EQ(dialogs.inputBox(nullptr, QStringLiteral("Name:"), QString(), QString()),
            std::nullopt);  // out of order: the folder answer is still waiting
  EXPECT_EQ(dialogs.browseForFolder(nullptr, QStringLiteral("Pfad wählen...")),
            QStringLiteral("/home/anna"));

  EXPECT_TRUE(dialogs.scriptDone());
  EXPECT_EQ(dialogs.problems().size(), 1);
  EXPECT_EQ(dialogs.messages(),
            (QStringList{QStringLiteral("Titel|Wirklich?"), QStringLiteral("Titel|Hinweis")}));
  ASSERT_EQ(dialogs.asked().size(), 4u);
  EXPECT_EQ(dialogs.asked()[3].title, QStringLiteral("Pfad wählen..."));
}

TEST(SystemLauncher, AddressesStayAddressesAndPathsBecomeFileUrls) {
  EXPECT_EQ(platform::SystemLauncher::targetUrl(QStringLiteral("https://example.org/a?b=1")),
            QUrl(QStringLiteral("https://example.org/a?b=1")));
  EXPECT_EQ(platform::SystemLauncher::targetUrl(QStringLiteral("mailto:info@example.org")).scheme(),
            QStringLiteral("mailto"));
  EXPECT_EQ(platform::SystemLauncher::targetUrl(QStringLiteral("www.example.org")),
            QUrl(QStringLiteral("https://www.example.org")));
  const QUrl file =
      platform::SystemLauncher::targetUrl(QStringLiteral("/opt/corvana/Mein Handbuch.pdf"));
  EXPECT_TRUE(file.isLocalFile());
  EXPECT_EQ(file.toLocalFile(), QStringLiteral("/opt/corvana/Mein Handbuch.pdf"));
}

TEST(RecordingLauncher, RecordsProgramsWithTheirArgumentListsAndOpenedTargets) {
  platform::RecordingLauncher launcher;
  EXPECT_TRUE(launcher.startProgram(QStringLiteral("/usr/bin/xchm"),
                                    {QStringLiteral("/opt/mit blank/KQ_Corvana.chm")}));
  launcher.setSucceeds(false);
  EXPECT_FALSE(launcher.open(QStringLiteral("https://example.org")));
  ASSERT_EQ(launcher.calls().size(), 2u);
  EXPECT_TRUE(launcher.calls()[0].isProgram);
  EXPECT_EQ(launcher.calls()[0].arguments.size(), 1);
  EXPECT_FALSE(launcher.calls()[1].isProgram);
}

TEST(UserSettingsStore, KeepsValuesBySectionAndKeyAcrossInstances) {
  testkit::TempDir dir;
  const QString file = QString::fromStdString(dir.file("KQ_Corvana.conf"));
  {
    platform::UserSettingsStore store(file);
    EXPECT_EQ(store.value(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                          QStringLiteral("1")),
              QStringLiteral("1"));
    EXPECT_TRUE(store.setValue(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                               QStringLiteral("0")));
  }
  platform::UserSettingsStore again(file);
  EXPECT_EQ(again.value(QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"),
                        QStringLiteral("1")),
            QStringLiteral("0"));
}

}  // namespace
