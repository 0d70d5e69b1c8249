// The widget-free parts of the article window: the answer's cleaning and
// splitting, heading marks, link ranges and link texts.
#include "article/article_answer.h"
#include "article/link_list.h"
#include "article/mtextmodul.h"
#include "article/sprungmarken.h"
#include "article/text_window_layout.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace article {
namespace {

QByteArray withNul(const char* text) { return QByteArray(text) + QByteArray(1, '\0'); }

TEST(SplitAnswer, CleansAndSplitsTheLibraryAnswer) {
  struct Case {
    const char* name;
    QByteArray answer;
    QByteArray rtf;
    bool jumpTools;
    QString jumps;
    QString spans;
  };
  const std::vector<Case> cases = {
      {"empty article", withNul("{\\rtf1 \\par }#||#||##'"), "{\\rtf1 \\par }", true, "", ""},
      {"junk and blanks before the document", withNul("xx  {\\rtf1 a\\par }#||#||#3|#'"),
       "{\\rtf1 a\\par }", true, "3|", ""},
      {"heading pilcrow becomes the blank that ends \\cf1, others go",
       withNul("{\\rtf1\\plain\\f1\\cf1\xB6Titel\\par A\xB6 B\\par }#||#||#1|#'4|9|"),
       "{\\rtf1\\plain\\f1\\cf1 Titel\\par A B\\par }", true, "1|", "4|9|"},
      {"pilcrows side by side, and one inside a control word",
       withNul("{\\rtf1\\cf1\xB6\xB6x\\c\xB6"
               "f1\xB6y\xB6}#||#||##'"),
       "{\\rtf1\\cf1 x\\cf1y}", true, "", ""},
      {"no lists at all", withNul("{\\rtf1 a}"), "{\\rtf1 a}", false, "", ""},
      {"answer without its NUL", QByteArray("{\\rtf1 a}#||#||#7|#'1|2|"), "{\\rtf1 a}", true, "7|",
       "1|2|"},
      {"nothing", QByteArray(), "", false, "", ""},
  };
  for (const Case& c : cases) {
    const ArticleAnswer a = SplitAnswer(c.answer, 0);
    EXPECT_EQ(a.rtf, c.rtf) << c.name;
    EXPECT_EQ(a.hasSpanMark, c.jumpTools) << c.name;
    EXPECT_EQ(a.JumpPosList, c.jumps) << c.name;
    EXPECT_EQ(a.spanList, c.spans) << c.name;
  }
}

TEST(SplitAnswer, HighlightsOnlyTheDocumentAndPicksThePendingHeading) {
  const QByteArray answer = withNul("{\\rtf1 Gott\\par }#||#||#120|480|15|120|480|#'5|9|");
  QByteArray seen;
  const ArticleAnswer a = SplitAnswer(answer, 2, [&](const QByteArray& rtf) {
    seen = rtf;
    return QByteArray("{\\rtf1 \\b Gott\\b0\\par }");
  });
  EXPECT_EQ(seen, QByteArray("{\\rtf1 Gott\\par }"));
  EXPECT_EQ(a.rtf, QByteArray("{\\rtf1 \\b Gott\\b0\\par }"));
  EXPECT_EQ(a.jumpPosition, 480);
  EXPECT_EQ(a.spanList, QStringLiteral("5|9|"));
}

TEST(SplitAnswer, TitleIsTheFirstLineOrTheWholeText) {
  EXPECT_EQ(TitleOfText(QStringLiteral("Titel\r\nText")), QStringLiteral("Titel"));
  EXPECT_EQ(TitleOfText(QStringLiteral("nur eine Zeile")), QStringLiteral("nur eine Zeile"));
  EXPECT_EQ(TitleOfText(QString()), QString());
}

TEST(Sprungmarken, GetJumpMarksPicksPiecesAfterTheMarker) {
  const QByteArray answer = withNul("{x}#||#||#120|480|15|120|480|#'7|12|");
  struct Case {
    int mark;
    const char* piece;
  };
  for (const Case& c : {Case{1, "120"}, Case{2, "480"}, Case{5, "480"}, Case{6, "#'7"},
                        Case{7, "12"}, Case{40, "0"}})
    EXPECT_EQ(Sprungmarken::GetJumpMarks(answer, c.mark), QString::fromLatin1(c.piece)) << c.mark;
  EXPECT_EQ(Sprungmarken::GetJumpMarks("{x}#||#||#", 1), QStringLiteral("1"));
}

TEST(Sprungmarken, FindJumpMarkTakesThePiecesInListOrder) {
  const QString example = QStringLiteral("120|480|15|120|480|");
  struct Case {
    const char* name;
    QString list;
    double position;
    int direction;
    double result;
  };
  const std::vector<Case> cases = {
      {"next from 200", example, 200, Sprungmarken::Next, 480},
      {"previous from 200", example, 200, Sprungmarken::Previous, 120},
      {"next prefers the level-2 list", example, 10, Sprungmarken::Next, 120},
      {"previous after the last heading", example, 900, Sprungmarken::Previous, 480},
      {"nothing after the last", example, 900, Sprungmarken::Next, -1},
      {"one-digit first entry counts as the start", QStringLiteral("5|40|"), 20,
       Sprungmarken::Previous, 0},
      {"empty list next", QString(), 20, Sprungmarken::Next, 0},
      {"empty list previous", QString(), 20, Sprungmarken::Previous, 0},
      {"shifted entries with a blank", QStringLiteral("12| 21|"), 15, Sprungmarken::Next, 21},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Sprungmarken::FindJumpMark(c.position, c.direction, c.list), c.result) << c.name;
}

TEST(Sprungmarken, AlignAddsWhatTheDocumentShowsBeforeEachHeading) {
  // Two headings; before the second a picture arrow (3), an author
  // paragraph (2) and a fixed blank (1) show characters the count misses.
  const QByteArray rtf =
      "{\\rtf1\\plain\\f1\\fs40\\cf1 T\\par\\pard \\plain\\f7\\fs20\\cf7\\ul -> Abb"
      "\\par\\pard \\plain\\f5\\fs20\\cf5\\ul Maier\\pard\\plain\\ x"
      "\\plain\\f2\\fs28\\cf2 Zwei\\par }";
  EXPECT_EQ(Sprungmarken::AlignJumpPositions(rtf, QStringLiteral("30|1|30|")),
            QStringLiteral("36|1|36|"));
  // Styles that do not match the list one to one leave it as it is.
  EXPECT_EQ(Sprungmarken::AlignJumpPositions("{\\rtf1 x}", QStringLiteral("30|")),
            QStringLiteral("30|"));
  // A position beyond any text, from a damaged answer, stays as it came.
  EXPECT_EQ(Sprungmarken::AlignJumpPositions("{\\rtf1\\pard\\plain\\ x\\plain\\f2\\fs28 Zwei}",
                                             QStringLiteral("4e22|")),
            QStringLiteral("4e22|"));
}

TEST(LinkList, ReadArrayTakesThePairsWhateverTheTitleBeginsWith) {
  const QString spans = QStringLiteral("12|30|45|60|");
  struct Case {
    QChar first;
    std::vector<int> values;
  };
  for (const Case& c :
       {Case{u'1', {12, 30, 45, 60}}, Case{u'9', {12, 30, 45, 60}}, Case{u'0', {12, 30, 45, 60}},
        Case{u'L', {12, 30, 45, 60}}, Case{QChar(), {12, 30, 45, 60}}}) {
    LinkList list;
    list.ReadArray(spans, c.first);
    EXPECT_EQ(list.values(), c.values) << int{c.first.unicode()};
    EXPECT_EQ(list.LinkLastIndex(), 3);
  }
  // Each entry is read as a number is read from the library's lists: blanks
  // before it, decimals rounded, an empty entry or one that begins with
  // another character is 0.
  LinkList lenient;
  lenient.ReadArray(QStringLiteral("12| 7||8.6|\u00FC5|-3|1e2|"), u'A');
  EXPECT_EQ(lenient.values(), (std::vector<int>{12, 7, 0, 9, 0, -3, 100}));
  // An article without spans leaves none of the previous article's links.
  LinkList list;
  list.ReadArray(spans, u'A');
  list.ReadArray(QString(), u'A');
  EXPECT_TRUE(list.values().empty());
  EXPECT_FALSE(RTF_API::FindLinkRange(15, list.values(), list.LinkLastIndex()));
}

TEST(LinkList, HitTestCoversStartToEndMinusOne) {
  const std::vector<int> values = {12, 30, 45};  // the third value has no partner
  for (int p = 11; p <= 28; ++p) {
    const auto hit = RTF_API::FindLinkRange(p, values, 2);
    ASSERT_TRUE(hit) << p;
    EXPECT_EQ(*hit, (LinkHit{12, 18}));
  }
  EXPECT_FALSE(RTF_API::FindLinkRange(10, values, 2));
  EXPECT_FALSE(RTF_API::FindLinkRange(29, values, 2));
  EXPECT_FALSE(RTF_API::FindLinkRange(46, values, 2));
}

TEST(LinkList, AnInsertedSignShiftsLinksHeadingsAfterIt) {
  LinkList list;
  list.ReadArray(QStringLiteral("12|30|"), u'A');
  list.ModifyLinkList(20, 1);
  EXPECT_EQ(list.values(), (std::vector<int>{12, 31}));
  list.ModifyLinkList(20, 0);
  EXPECT_EQ(list.values(), (std::vector<int>{12, 30}));
  EXPECT_EQ(ShiftJumpPosList(QStringLiteral("19|20|"), 20, 1), QStringLiteral("19| 21|"));
  EXPECT_EQ(ShiftJumpPosList(QStringLiteral("19|20|"), 20, 0), QStringLiteral("19|20|"));
  EXPECT_EQ(ShiftJumpPosList(QString(), 20, 1), QString());
}

TEST(LinkList, TheLinkTextDecidesWhatALinkDoes) {
  struct Case {
    const char* text;
    LinkKind kind;
  };
  for (const Case& c : {Case{"-> Abb. k1", LinkKind::Picture}, Case{"Mt 24,37-44", LinkKind::Bible},
                        Case{"<12>", LinkKind::Jump}, Case{"Maier", LinkKind::Author},
                        Case{"Psalm 0", LinkKind::Author}, Case{"<3> Joh 1", LinkKind::Jump}})
    EXPECT_EQ(ClassifyLink(QString::fromUtf8(c.text)), c.kind) << c.text;
  EXPECT_EQ(PictureNameOfLink(QStringLiteral("-> \tAbb. k1 ")), QStringLiteral("Abb. k1"));
  EXPECT_EQ(CleanLinkText(QStringLiteral("  Maier\r\n")), QStringLiteral("Maier"));
}

TEST(LinkList, ABibleLinkOverALineBreakGivesTheClickedLine) {
  const QString link = QStringLiteral("Mt 5,3\r\nLk 6,20");
  EXPECT_EQ(BibleReferenceOfLink(link, 100, 102), QStringLiteral("Mt 5,3"));
  EXPECT_EQ(BibleReferenceOfLink(link, 100, 110), QStringLiteral("Lk 6,20"));
  EXPECT_EQ(BibleReferenceOfLink(QStringLiteral("Joh 3,16"), 0, 3), QStringLiteral("Joh 3,16"));
}

TEST(LinkList, InTextJumpsFindTheMarkAtALineStart) {
  const QString text = QStringLiteral("<2> oben\r\nText <2>\r\n<2> Ziel");
  EXPECT_EQ(JumpTargetOfLink(text, QStringLiteral("<2>")), 19);
  EXPECT_EQ(JumpTargetOfLink(text, QStringLiteral("<7>")), 0);
}

TEST(LinkList, AuthorLinksAreLookedUpStepByStep) {
  QStringList asked;
  const auto lookUp = [&](const QString& found) {
    return [&asked, found](const QString& name) {
      asked << name;
      return name == found ? 0 : -1;
    };
  };
  const auto map = [](const QString& name) { return name + QStringLiteral("*"); };
  FollowAuthorLink(QStringLiteral("Anna Beispiel und Bernd Muster (Predigt)\r\n"),
                   lookUp(QStringLiteral("Anna Beispiel/Bernd Muster")), map);
  EXPECT_EQ(asked, QStringList{QStringLiteral("Anna Beispiel/Bernd Muster")});

  asked.clear();
  FollowAuthorLink(QStringLiteral("Maier, Hans (Pfarrer)"), lookUp(QString()), map);
  EXPECT_EQ(asked, (QStringList{QStringLiteral("Maier, Hans (Pfarrer)"),
                                QStringLiteral("Maier, Hans (Pfarrer)*"),
                                QStringLiteral("Maier, Hans*"), QStringLiteral("Maier*")}));
}

TEST(TextWindowLayout, PanesFollowTheHitListAndTheSplitter) {
  TextWindowLayoutInput in;
  in.width = 9000;
  in.height = 6000;
  in.miniTBWidth = 1500;
  TextWindowLayout l = ComputeTextWindowLayout(in);
  EXPECT_FALSE(l.hitListShown);
  EXPECT_EQ(l.leer, QRect(120, 375, 8760, 5505));
  EXPECT_EQ(l.textfeld, QRect(375, 410, 8495, 5435));
  EXPECT_EQ(l.miniTBLeft, 120 + 8760 - 1500);

  in.ShowNewMatchList = true;
  l = ComputeTextWindowLayout(in);
  EXPECT_TRUE(l.hitListShown);
  EXPECT_EQ(l.leer.height(), 6000 - 2375);
  EXPECT_EQ(l.SList2.height(), 1760);
  EXPECT_EQ(l.SList2.top(), 375 + 3625 + 120);

  in.alreadyOpen = true;
  in.Prozent = 0.75f;
  l = ComputeTextWindowLayout(in);
  const int t = 4129;  // (6000 - 495) * 0.75, rounded
  EXPECT_EQ(l.leer.height(), t - 375);
  EXPECT_EQ(l.SList2.top(), t + 120);
  EXPECT_EQ(l.SList2.height(), 6000 - 495 - t + 255);

  in.height = 2000;  // too low for the hit list
  EXPECT_FALSE(ComputeTextWindowLayout(in).hitListShown);
  EXPECT_DOUBLE_EQ(SplitterShare(100, 6000), 0.35);
  EXPECT_DOUBLE_EQ(SplitterShare(5400, 6000), 0.75);
}

}  // namespace
}  // namespace article

namespace article {
namespace {

TEST(NewArticleWindow, StandsWhollyInsideTheWindowAreaAndCascades) {
  struct Case {
    QSize room;
    int open;
    QRect expected;
  };
  // Four fifths of the room, moved on by 24 pixels per open window while the
  // free space allows, and never beyond the right or bottom edge.
  for (const Case& c :
       {Case{{1100, 700}, 0, {0, 0, 880, 560}}, Case{{1100, 700}, 1, {24, 24, 880, 560}},
        Case{{1100, 700}, 5, {120, 120, 880, 560}},
        Case{{1100, 700}, 6, {0, 0, 880, 560}},    // 140 free: 5 steps, then over
        Case{{500, 400}, 3, {0, 0, 480, 360}},     // the minimum size, 20 free
        Case{{300, 200}, 2, {0, 0, 300, 200}}}) {  // smaller than the minimum
    const QRect r = MTextModul::NewWindowGeometry(c.room, c.open);
    EXPECT_EQ(r, c.expected) << c.room.width() << "x" << c.room.height() << " " << c.open;
    EXPECT_TRUE(QRect(QPoint(0, 0), c.room).contains(r));
  }
}

}  // namespace
}  // namespace article
