#include "core/foptions_std.h"
#include "platform/tests/qt_app.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(FoptionsStd, OkTakesTheChosenScopeAndAbbrechenLeavesItAlone) {
  ensureQtApplication();
  int scope = -1;
  {
    core::FoptionsStd window(scope);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Nachfrage"));
    EXPECT_TRUE(window.option(0)->isChecked());
    window.okButton()->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
  }
  EXPECT_EQ(scope, 1);
  {
    core::FoptionsStd window(scope);
    window.option(1)->setChecked(true);
    window.okButton()->click();
  }
  EXPECT_EQ(scope, 2);
  {
    core::FoptionsStd window(scope);
    window.option(0)->setChecked(true);
    window.cancelButton()->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
  }
  EXPECT_EQ(scope, 2);
  {
    // Neither option chosen: OK leaves the earlier answer.
    core::FoptionsStd window(scope);
    window.option(0)->setAutoExclusive(false);
    window.option(0)->setChecked(false);
    window.okButton()->click();
  }
  EXPECT_EQ(scope, 2);
}

}  // namespace
