#include <gtest/gtest.h>

#include "core/application.h"
#include "platform/tests/qt_app.h"

#include <QStringList>
#include <QWidget>

// Window kinds as the arrangement commands meet them; each records the call
// of its layout member. The stand-in of the article window lives in a
// namespace of its own, beside the real one of the program library.
namespace stand_in {
class TextWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TextWindow(QStringList* log) : log_(log) {}
  Q_INVOKABLE void Text_Resize() { *log_ << objectName(); }

 private:
  QStringList* log_;
};
}  // namespace stand_in

class BookInfo : public QWidget {
  Q_OBJECT
 public:
  explicit BookInfo(QStringList* log) : log_(log) {}
  Q_INVOKABLE void Bookinfo_Resize() { *log_ << objectName(); }

 private:
  QStringList* log_;
};

// Not a content window, although it has a member of that name.
class NewBook : public QWidget {
  Q_OBJECT
 public:
  explicit NewBook(QStringList* log) : log_(log) {}
  Q_INVOKABLE void Text_Resize() { *log_ << objectName(); }

 private:
  QStringList* log_;
};

namespace {

TEST(ResizeAllWindows, CallsEachContentWindowsMemberInOpeningOrderAndPassesOthersOver) {
  ensureQtApplication();
  QStringList log;
  stand_in::TextWindow first(&log);
  first.setObjectName(QStringLiteral("erstes"));
  NewBook overview(&log);
  overview.setObjectName(QStringLiteral("overview"));
  BookInfo info(&log);
  info.setObjectName(QStringLiteral("info"));
  stand_in::TextWindow last(&log);
  last.setObjectName(QStringLiteral("letztes"));
  QWidget plain;

  EXPECT_EQ(core::Application::ResizeAllWindows({&first, &overview, &plain, &info, &last}), 3);
  EXPECT_EQ(log, (QStringList{QStringLiteral("erstes"), QStringLiteral("info"),
                              QStringLiteral("letztes")}));
  EXPECT_EQ(core::Application::ResizeAllWindows({}), 0);
}

}  // namespace

#include "application_windows_test.moc"
