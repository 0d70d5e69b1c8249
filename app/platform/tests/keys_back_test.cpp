// After a separate window closes, the keys return to the main window, also
// where no window manager hands them back.
#include "platform/keys_back.h"
#include "platform/tests/qt_app.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(KeysBack, TheMainWindowHasTheKeysAgainWhenADialogCloses) {
  ensureQtApplication();
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "not watched");
    QWidget main;
    auto* field = new QLineEdit(&main);
    (new QVBoxLayout(&main))->addWidget(field);
    if (watched) platform::returnKeysToMainWindow(&main);
    main.show();
    main.activateWindow();
    field->setFocus();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &main);

    QDialog dialog(&main);
    dialog.show();
    dialog.activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    dialog.hide();
    settle();
    if (!watched) {
      // Without the watch nothing takes the keys: this is what the watch is for.
      EXPECT_EQ(QApplication::activeWindow(), nullptr);
      continue;
    }
    EXPECT_EQ(QApplication::activeWindow(), &main);
    // A typed key reaches the main window's field.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(target, &press);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
  }
}

}  // namespace
