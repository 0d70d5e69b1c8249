// The note search's find and the italic state of a selection.
#include "platform/rich_text_box.h"
#include "platform/tests/qt_app.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RichTextFind, FindsWithoutRegardToCaseInPositionsThatCountAParagraphEndTwice) {
  ensureQtApplication();
  RichTextBox box;
  box.setTextRtf(QStringLiteral("{\\rtf1\\ansi Licht im Advent\\par das LICHT brennt}"));
  struct Case {
    const char* word;
    int from;
    int found;
  };
  for (const Case& c : {Case{"licht", 0, 0}, Case{"licht", 1, 21}, Case{"Licht", 22, -1},
                        Case{"brennt", 0, 27}, Case{"", 0, -1}, Case{"x", 99, -1}}) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(box.find(QString::fromUtf8(c.word), c.from), c.found);
  }
}

TEST(RichTextFind, ItalicIsOnOffOrMixedOverTheSelection) {
  ensureQtApplication();
  RichTextBox box;
  box.setTextRtf(QStringLiteral("{\\rtf1\\ansi ab{\\i cd}}"));
  box.setSelStart(2);
  box.setSelLength(2);
  EXPECT_EQ(box.selItalic(), RichTextBox::TriState::On);
  box.setSelStart(0);
  box.setSelLength(4);
  EXPECT_EQ(box.selItalic(), RichTextBox::TriState::Mixed);
  box.setSelItalic(false);
  EXPECT_EQ(box.selItalic(), RichTextBox::TriState::Off);
}

}  // namespace
}  // namespace platform
