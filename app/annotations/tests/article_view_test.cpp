// The entry points the article window calls, on a bare rich-text box.
#include "annotations/tests/annotations_fixture.h"

#include "testkit/annotation_files.h"

#include <gtest/gtest.h>

namespace annotations {
namespace {

using testing::FakeArticleView;
using testing::u8;
using Tri = platform::RichTextBox::TriState;

const QStringList kParagraphs = {u8("Licht in der Dunkelheit"),
                                 u8("Ein Gottesdienst zum ersten Adventssonntag."),
                                 u8("Die F\u00fcrbitten stehen unter Nummer f\u00fcnf.")};

class ArticleViewTest : public ::testing::Test, public testing::StoreFixture {
 protected:
  void SetUp() override {
    view.textfeld().setTextRtf(testing::plainRtf(kParagraphs));
    original = view.textfeld().text();
  }
  struct Format {
    Tri bold;
    Tri underline;
    std::optional<QColor> colour;
    std::optional<QString> font;
    std::optional<double> size;
  };
  Format formatAt(int pos) {
    platform::RichTextBox& box = view.textfeld();
    box.setSelStart(pos);
    box.setSelLength(1);
    return {box.selBold(), box.selUnderline(), box.selColor(), box.selFontName(),
            box.selFontSize()};
  }
  QString withoutSigns(QString text) const { return text.remove(u'2'); }

  FakeArticleView view{ref(u8("b7"), 1), u8("Licht in der Dunkelheit")};
  QString original;
};

TEST_F(ArticleViewTest, SignsStandAtTheirShownPositionsInCreationOrder) {
  write("bookmark.cbs", testkit::bookmarkFileBytes({{"A", "b7*1", "0", "30", "T"},
                                                    {"Anderer", "b12*1", "0", "3", "U"},
                                                    {"B", "b7*1", "0", "10", "T"},
                                                    {"Ganz", "b7*1", "1", "-1", "T"}}));
  ASSERT_TRUE(Bookmark::LoadBookmarks(state));
  Bookmark::ShowBookmarksInArticle(state, &view, u8("b7*1"));
  const QString text = view.textfeld().text();
  EXPECT_EQ(withoutSigns(text), original);
  EXPECT_EQ(text.mid(31, 1), u8("2"));  // A, moved on by B's sign
  EXPECT_EQ(text.mid(10, 1), u8("2"));
  for (int pos : {10, 31}) {
    const Format f = formatAt(pos);
    EXPECT_EQ(f.font, u8("Wingdings"));
    EXPECT_EQ(f.colour, QColor(125, 125, 125));
    EXPECT_EQ(f.size, 18.0);
  }
  EXPECT_EQ(view.linkCalls, (std::vector<std::pair<int, int>>{{30, 1}, {10, 1}}));
  EXPECT_TRUE(view.tools[u8("bok")]);
  EXPECT_EQ(Bookmark::FirstBookmarkPos(state, u8("b7*1")), 10);
}

TEST_F(ArticleViewTest, ToolBokFollowsTheArticlesBookmarks) {
  write("bookmark.cbs", testkit::bookmarkFileBytes({{"Ganz", "b7*1", "1", "-1", "T"}}));
  ASSERT_TRUE(Bookmark::LoadBookmarks(state));
  Bookmark::ShowBookmarksInArticle(state, &view, u8("b7*1"));
  EXPECT_TRUE(view.tools[u8("bok")]);
  EXPECT_EQ(view.textfeld().text(), original);
  EXPECT_TRUE(view.linkCalls.empty());
  Bookmark::ShowBookmarksInArticle(state, &view, u8("b7*2"));
  EXPECT_FALSE(view.tools[u8("bok")]);
  Bookmark::ShowBookmarksInArticle(state, nullptr, u8("b7*1"));  // no article window: nothing
}

TEST_F(ArticleViewTest, MarkersAreFormattedOverTheirRanges) {
  write("textmarker.cbs", testkit::textMarkerFileBytes({
                              {"T", 1, "b7*1", 25, 28, 0, "Ein"},
                              {"T", 2, "b7*1", 27, 31, 0, "n Go"},    // later wins where they meet
                              {"T", 0, "b7*1", 50, 40, 0, "falsch"},  // end before start
                              {"T", 0, "b7*1", 900, 950, 0, "hinter"},  // beyond the text
                              {"T", 3, "b12*1", 0, 5, 0, "anderer"},
                              {"T", 3, "b7*1", 108, 500, 0, "bis zum Ende"},
                          }));
  ASSERT_TRUE(TextMarker::LoadMarkerColors(state));
  ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  TextMarker::ShowMarkersInArticle(state, &view, u8("b7*1"));
  EXPECT_EQ(view.textfeld().selStart(), 1);
  EXPECT_EQ(view.textfeld().selLength(), 0);
  const int length = view.textfeld().textLength();
  const QColor red(255, 7, 7), yellow(255, 255, 7), green(7, 255, 7);
  for (int pos = 0; pos < length; ++pos) {
    if (view.textfeld().text().at(pos) == u'\r' || view.textfeld().text().at(pos) == u'\n')
      continue;
    const Format f = formatAt(pos);
    const bool marked = (pos >= 25 && pos < 31) || pos >= 108;
    EXPECT_EQ(f.bold, marked ? Tri::On : Tri::Off) << pos;
    EXPECT_EQ(f.underline, marked ? Tri::On : Tri::Off) << pos;
    if (pos >= 25 && pos < 27) {
      EXPECT_EQ(f.colour, red) << pos;
    } else if (pos >= 27 && pos < 31) {
      EXPECT_EQ(f.colour, yellow) << pos;
    } else if (pos >= 108) {
      EXPECT_EQ(f.colour, green) << pos;
    }
  }
  EXPECT_EQ(view.textfeld().text(), original);
}

TEST_F(ArticleViewTest, ABookmarkAtTheCaretIsWrittenThenSigned) {
  write("textmarker.cbs", testkit::textMarkerFileBytes({{"T", 0, "b7*1", 20, 25, 0, "a"},
                                                        {"T", 0, "b7*1", 10, 30, 0, "b"},
                                                        {"T", 0, "b7*1", 5, 20, 0, "c"}}));
  ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  ASSERT_TRUE(Bookmark::LoadBookmarks(state));
  view.textfeld().setSelStart(20);
  ASSERT_TRUE(Bookmark::AddBookmark(state, &view, Bookmark::kCursor, u8("  Eingang  "),
                                    u8(" Licht in der Dunkelheit ")));
  platform::RichTextBox& box = view.textfeld();
  EXPECT_EQ(box.selStart(), 20);
  EXPECT_EQ(box.selLength(), 1);
  EXPECT_EQ(box.selText(), u8("2"));
  EXPECT_EQ(box.selFontName(), u8("Wingdings"));
  EXPECT_EQ(box.selBold(), Tri::Off);
  EXPECT_EQ(withoutSigns(box.text()), original);
  EXPECT_EQ(view.linkCalls, (std::vector<std::pair<int, int>>{{20, 1}}));
  EXPECT_TRUE(view.tools[u8("bok")]);
  EXPECT_EQ(read("bookmark.cbs"), testkit::bookmarkFileBytes(
                                      {{"Eingang", "b7*1", "0", "20", "Licht in der Dunkelheit"}}));
  EXPECT_EQ(read("textmarker.cbs"),
            testkit::textMarkerFileBytes({{"T", 0, "b7*1", 21, 26, 0, "a"},
                                          {"T", 0, "b7*1", 10, 31, 0, "b"},
                                          {"T", 0, "b7*1", 5, 20, 0, "c"}}));
  // A bookmark of the whole article leaves the text and the markers.
  const std::string markers = read("textmarker.cbs");
  ASSERT_TRUE(Bookmark::AddBookmark(state, &view, Bookmark::kWholeArticle, u8("Ganz"), u8("T")));
  EXPECT_EQ(read("textmarker.cbs"), markers);
  EXPECT_EQ(view.linkCalls.size(), 1u);
  EXPECT_EQ(read("bookmark.cbs"),
            testkit::bookmarkFileBytes({{"Eingang", "b7*1", "0", "20", "Licht in der Dunkelheit"},
                                        {"Ganz", "b7*1", "1", "-1", "T"}}));
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ArticleViewTest, TheSelectionBecomesAMarker) {
  ASSERT_TRUE(TextMarker::LoadTextMarkers(state));
  stores().palette.setCurrent(2);
  platform::RichTextBox& box = view.textfeld();
  box.setSelStart(13);  // "Dunkelheit", the line break and "Ein Go"
  box.setSelLength(18);
  ASSERT_EQ(box.selText(), u8("Dunkelheit\r\nEin Go"));
  TextMarker::MarkSelection(state, &view);
  EXPECT_EQ(read("textmarker.cbs"),
            testkit::textMarkerFileBytes(
                {{"Licht in der Dunkelheit", 2, "b7*1", 13, 31, 0, "Dunkelheit / Ein Go"}}));
  const Format f = formatAt(30);
  EXPECT_EQ(f.bold, Tri::On);
  EXPECT_EQ(f.underline, Tri::On);
  EXPECT_EQ(f.colour, QColor(255, 255, 7));
  // Blanks and line breaks make no marker and stay as they were.
  box.setSelStart(68);
  box.setSelLength(2);
  ASSERT_EQ(box.selText(), u8("\r\n"));
  TextMarker::MarkSelection(state, &view);
  EXPECT_EQ(TextMarker::MarkerCount(state), 1);
  EXPECT_EQ(formatAt(70).bold, Tri::Off);
  TextMarker::MarkSelection(state, nullptr);
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ArticleViewTest, NoteIndicatorLightsForAListedNoteOnly) {
  write("anm/ndata.cbs", testkit::notesIndexBytes({{"Predigt", "b12_1.rtf"}}));
  ASSERT_TRUE(MNotes::LoadNotesIndex(state, nullptr));
  // A file that appears after the start is on disk only: the indicator
  // asks the index. (One there at the start is listed by the start.)
  write("anm/b7_1.rtf", "{\\rtf1 nicht gelistet}");
  FakeArticleView listed(ref(u8("b12"), 1), u8("Eins"));
  MNotes::UpdateNoteIndicator(state, &listed, listed.thisID());
  EXPECT_TRUE(listed.tools[u8("nok")]);
  MNotes::UpdateNoteIndicator(state, &view, view.thisID());
  EXPECT_FALSE(view.tools[u8("nok")]);
  FakeArticleView gone(u8("b99*1"), u8("Eins"));  // a row no module holds
  MNotes::UpdateNoteIndicatorOf(state, &gone, gone.thisID());
  EXPECT_FALSE(gone.tools[u8("nok")]);
  MNotes::UpdateNoteIndicator(state, nullptr, listed.thisID());
}

}  // namespace
}  // namespace annotations
