#include "platform/rich_text_box.h"

#include "platform/bookmark_symbol_font.h"
#include "platform/tests/rich_text_test_support.h"
#include "platform/updates_lock.h"
#include "testkit/temp_dir.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing::kNormal;
using testing::libraryHeader;
using TriState = RichTextBox::TriState;

class RichTextBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }

  RichTextBox box_;
};

// ---- positions ----

struct MappingCase {
  const char* rtf;
  QString text;
};

TEST_F(RichTextBoxTest, PositionsCountEveryParagraphEndAsTwo) {
  const MappingCase cases[] = {
      {"{\\rtf1 }", ""},
      {"{\\rtf1 abc}", "abc"},
      {"{\\rtf1 abc\\par <12>}", "abc\r\n<12>"},
      {"{\\rtf1 a\\par\\par bc\\par }", "a\r\n\r\nbc\r\n"},
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(c.rtf);
    box_.setTextRtf(c.rtf);
    ASSERT_EQ(box_.text(), c.text);
    ASSERT_EQ(box_.textLength(), c.text.size());
    const QTextDocument* doc = box_.document();
    // Qt -> legacy: every Qt position is a character or the CR of a paragraph.
    for (int q = 0; q < doc->characterCount(); ++q) {
      const int lp = box_.toLegacy(q);
      const QTextBlock b = doc->findBlock(q);
      if (q < b.position() + b.length() - 1) {
        EXPECT_EQ(c.text[lp], b.text()[q - b.position()]) << q;
      } else if (lp < c.text.size()) {
        EXPECT_EQ(c.text[lp], u'\r') << q;
      }
      EXPECT_EQ(box_.fromLegacy(lp), q);
    }
    // Legacy -> Qt: the LF of a pair lands on the start of the next paragraph.
    for (int lp = 0; lp < c.text.size(); ++lp) {
      if (c.text[lp] != u'\n') continue;
      const int q = box_.fromLegacy(lp);
      EXPECT_EQ(doc->findBlock(q).position(), q) << lp;
      EXPECT_EQ(box_.toLegacy(q), lp + 1);
    }
    // Out of range: the start and the end.
    EXPECT_EQ(box_.fromLegacy(-1), 0);
    EXPECT_EQ(box_.fromLegacy(150000), doc->characterCount() - 1);
    EXPECT_EQ(box_.toLegacy(box_.fromLegacy(150000)), box_.textLength());
  }
}

struct SelectionCase {
  int start, length;
  int readStart, readLength;
  QString selText;
};

TEST_F(RichTextBoxTest, SelectionsInTheCrLfModel) {
  box_.setTextRtf("{\\rtf1 abc\\par\\par defg\\par }");  // "abc\r\n\r\ndefg\r\n"
  const SelectionCase cases[] = {
      {0, 3, 0, 3, "abc"},
      {1, 4, 1, 4, "bc\r\n"},  // across a paragraph end: it counts two
      {2, 6, 2, 6, "c\r\n\r\nd"},
      {4, 2, 5, 2, "\r\n"},        // a start on the LF lands on the next paragraph
      {7, 100, 7, 6, "defg\r\n"},  // a length beyond the end ends at the end
      {150000, 5, 13, 0, ""},      // a start beyond the end is the end
      {-3, 1, 0, 1, "a"},
      {3, 1, 3, 2, "\r\n"},  // half a pair selects the whole pair
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << "," << c.length);
    box_.setSelStart(c.start);
    EXPECT_EQ(box_.selLength(), 0);  // setting the start collapses
    box_.setSelLength(c.length);
    EXPECT_EQ(box_.selStart(), c.readStart);
    EXPECT_EQ(box_.selLength(), c.readLength);
    EXPECT_EQ(box_.selText(), c.selText);
  }
}

TEST_F(RichTextBoxTest, ReplacingTheSelection) {
  box_.setTextRtf("{\\rtf1 abc\\par def}");
  box_.setSelStart(1);
  box_.setSelLength(5);  // "bc\r\nd"
  box_.setSelText("X\r\nY");
  EXPECT_EQ(box_.text(), "aX\r\nYef");
  EXPECT_EQ(box_.selStart(), 5);  // the caret stands after the new text
  EXPECT_EQ(box_.selLength(), 0);
  // The bookmark sequence: insert a sign, select it back.
  box_.setSelStart(2);
  box_.setSelText("2");
  box_.setSelStart(box_.selStart() - 1);
  box_.setSelLength(1);
  EXPECT_EQ(box_.selText(), "2");
  EXPECT_EQ(box_.text(), "aX2\r\nYef");
}

TEST_F(RichTextBoxTest, MarksAtLineStartsAreFoundAfterCrLf) {
  box_.setTextRtfBytes(libraryHeader() + kNormal + "Titel\\par\\pard " + kNormal +
                       "A) erster\\par\\pard " + kNormal + "A) zweiter \\par }");
  const QString text = box_.text();
  EXPECT_EQ(text.left(text.indexOf('\r')), "Titel");
  const int p = text.indexOf("\r\nA)") + 1;  // counted from 1: the LF
  box_.setSelStart(p);                       // lands at the start of the line
  box_.setSelLength(2);
  EXPECT_EQ(box_.selText(), "A)");
  EXPECT_EQ(text.indexOf("\r\nA)", p), text.indexOf("A) zweiter") - 2);
}

// ---- formats ----

TEST_F(RichTextBoxTest, TriStateFormats) {
  box_.setTextRtf("{\\rtf1 ab{\\ul cd}ef\\par {\\ul\\b gh}i}");  // "abcdef\r\nghi"
  struct Case {
    int start, length;
    TriState underline, bold;
  };
  const Case cases[] = {
      {3, 0, TriState::On, TriState::Off},   // caret after an underlined character
      {2, 0, TriState::Off, TriState::Off},  // caret after "b", before "c"
      {5, 0, TriState::Off, TriState::Off},  // caret after "e"
      {8, 0, TriState::On, TriState::On},    // start of a paragraph: the character after
      {2, 2, TriState::On, TriState::Off},
      {1, 2, TriState::Mixed, TriState::Off},
      {8, 3, TriState::Mixed, TriState::Mixed},
      {4, 6, TriState::Mixed, TriState::Mixed},  // across the paragraph end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << "," << c.length);
    box_.setSelStart(c.start);
    box_.setSelLength(c.length);
    EXPECT_EQ(box_.selUnderline(), c.underline);
    EXPECT_EQ(box_.selBold(), c.bold);
  }
}

TEST_F(RichTextBoxTest, SettingFormatsOfTheSelectionAndOfInsertedText) {
  box_.setTextRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}abc{\\cf1 def}}");
  box_.setSelStart(0);
  box_.setSelLength(3);
  EXPECT_EQ(box_.selColor(), box_.palette().color(QPalette::Text));
  box_.setSelLength(4);
  EXPECT_FALSE(box_.selColor().has_value());  // mixed colours
  box_.setSelStart(3);
  box_.setSelLength(3);
  EXPECT_EQ(box_.selColor(), QColor(255, 0, 0));

  box_.setSelStart(0);
  box_.setSelLength(2);
  box_.setSelBold(true);
  box_.setSelUnderline(true);
  box_.setSelColor(QColor(1, 2, 3));
  box_.setSelFontName("DejaVu Serif");
  box_.setSelFontSize(18);
  EXPECT_EQ(box_.selBold(), TriState::On);
  EXPECT_EQ(box_.selUnderline(), TriState::On);
  EXPECT_EQ(box_.selColor(), QColor(1, 2, 3));
  EXPECT_EQ(box_.selFontName(), QString("DejaVu Serif"));
  EXPECT_EQ(box_.selFontSize(), 18.0);
  box_.setSelLength(3);
  EXPECT_EQ(box_.selBold(), TriState::Mixed);
  EXPECT_EQ(box_.selFontName(), std::nullopt);
  EXPECT_EQ(box_.selFontSize(), std::nullopt);
  // With no selection: the character before the caret.
  box_.setSelStart(2);
  EXPECT_EQ(box_.selFontName(), QString("DejaVu Serif"));
  box_.setSelStart(3);
  EXPECT_EQ(box_.selFontSize(), 12.0);  // RTF's standard size, 24 half points

  // With no selection the formats go to the next inserted text.
  box_.setSelStart(150000);
  box_.setSelBold(true);
  box_.setSelFontName("DejaVu Sans Mono");
  box_.setSelFontSize(9);
  box_.setSelText("X");
  box_.setSelStart(box_.selStart() - 1);
  box_.setSelLength(1);
  EXPECT_EQ(box_.selText(), "X");
  EXPECT_EQ(box_.selBold(), TriState::On);
  EXPECT_EQ(box_.selFontName(), QString("DejaVu Sans Mono"));
  EXPECT_EQ(box_.selFontSize(), 9.0);
  const QString rtf = box_.selRtf();
  EXPECT_TRUE(rtf.contains("DejaVu Sans Mono")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("\\fs18")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("\\b")) << rtf.toStdString();
}

TEST_F(RichTextBoxTest, WholeRtfRoundTripsThroughTheControl) {
  const std::string source = libraryHeader() + kNormal +
                             "Gr\xFC\xDF"
                             "e " +
                             "\\plain\\f5\\fs22\\cf5\\ul Autor" + kNormal + "\\ul0  \\par }";
  box_.setTextRtfBytes(source);
  const QString text = box_.text();
  RichTextBox other;
  other.setTextRtf(box_.textRtf());
  EXPECT_EQ(other.text(), text);
  other.setSelStart(6);
  other.setSelLength(5);
  EXPECT_EQ(other.selText(), "Autor");
  EXPECT_EQ(other.selUnderline(), TriState::On);
}

// ---- geometry ----

class RichTextBoxShownTest : public RichTextBoxTest {
 protected:
  void SetUp() override {
    box_.resize(400, 200);
    box_.setLineWrapMode(QTextEdit::NoWrap);
    box_.show();
    QApplication::processEvents();
  }
};

TEST_F(RichTextBoxShownTest, CharacterAtAPointOnKnownGlyphs) {
  box_.setTextRtf("{\\rtf1{\\fonttbl{\\f0 DejaVu Sans Mono;}}\\f0\\fs24 abcdef\\par xy\\par last}");
  QApplication::processEvents();
  const QFont font = box_.document()->begin().begin().fragment().charFormat().font();
  const QFontMetricsF fm(font);
  const double w = fm.horizontalAdvance('a');
  const double margin = box_.document()->documentMargin();
  const double lineHeight = box_.document()->begin().layout()->lineAt(0).height();
  auto at = [&](double column, int line) {
    return QPoint(static_cast<int>(margin + column * w),
                  static_cast<int>(margin + (line + 0.5) * lineHeight));
  };
  struct Case {
    double column;
    int line;
    int expected;
  };
  const Case cases[] = {
      {0.5, 0, 0},  {2.5, 0, 2}, {2.1, 0, 2}, {2.9, 0, 2},  // in the cell of "c"
      {5.5, 0, 5},                                          // "f"
      {20, 0, 6},                                           // past the line end: its CR
      {0.5, 1, 8},  {1.5, 1, 9}, {10, 1, 10},               // "x", "y", CR of line 2
      {2.5, 2, 14},                                         // "s" of "last"
      {1.5, 9, 15},  // below the last line: its last character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.column << "," << c.line);
    EXPECT_EQ(box_.charFromPos(at(c.column, c.line)), c.expected);
  }
}

TEST_F(RichTextBoxShownTest, EndThenPositionBringsItsLineToTheTop) {
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 200; ++i) rtf += "Zeile " + std::to_string(i) + "\\par ";
  rtf += "}";
  box_.setTextRtf(QString::fromStdString(rtf));
  QApplication::processEvents();
  const QString text = box_.text();
  const int line100 = text.indexOf("Zeile 100");
  box_.setSelStart(150000);
  box_.setSelStart(line100);
  EXPECT_EQ(box_.firstVisibleLine(), 100);
  const int top = box_.charFromPos(QPoint(13, 18));
  EXPECT_GE(top, line100);
  EXPECT_LT(top, line100 + 9);

  // Near the end the view stays at the bottom.
  box_.setSelStart(150000);
  box_.setSelStart(text.indexOf("Zeile 198"));
  EXPECT_GT(box_.firstVisibleLine(), 150);
  EXPECT_LT(box_.firstVisibleLine(), 198);
  EXPECT_GT(box_.verticalScrollBar()->value(), box_.verticalScrollBar()->maximum() - 10);
}

TEST_F(RichTextBoxTest, EndThenPositionWhileHiddenScrollsAtTheFirstShow) {
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 200; ++i) rtf += "Zeile " + std::to_string(i) + " mit Text\\par ";
  box_.setTextRtf(QString::fromStdString(rtf + "}"));
  box_.resize(60, 60);  // every line wraps while hidden
  box_.setSelStart(150000);
  box_.setSelStart(box_.text().indexOf("Zeile 100"));
  box_.resize(400, 200);
  box_.show();
  QApplication::processEvents();
  EXPECT_EQ(box_.firstVisibleLine(), 100);
}

// The vertical scroll bar is there exactly when the text is taller than the
// view, and the text is wrapped at the width the view has beside it.
TEST_F(RichTextBoxShownTest, ScrollBarAndWrapWidthFollowEachNewText) {
  box_.setLineWrapMode(QTextEdit::WidgetWidth);
  const auto paragraphs = [](int count, const std::string& size) {
    std::string rtf = "{\\rtf1\\fs" + size + " ";
    for (int i = 0; i < count; ++i) rtf += "Zeile " + std::to_string(i) + " mit etwas Text\\par ";
    return QString::fromStdString(rtf + "}");
  };
  struct Case {
    const char* name;
    QString rtf;
    bool bar;
  };
  const std::vector<Case> cases = {
      {"short text", paragraphs(3, "20"), false},
      {"long text", paragraphs(200, "20"), true},
      {"short again", paragraphs(3, "20"), false},
      // More paragraphs than lines of the standard font fit, but in a tiny font.
      {"many tiny paragraphs", paragraphs(40, "2"), false},
      {"long after tiny", paragraphs(200, "20"), true},
  };
  for (const Case& c : cases) {
    box_.setTextRtf(c.rtf);
    EXPECT_EQ(box_.verticalScrollBar()->isVisible(), c.bar) << c.name;
    EXPECT_EQ(box_.document()->pageSize().width(), box_.viewport()->width()) << c.name;
    QApplication::processEvents();
    EXPECT_EQ(box_.verticalScrollBar()->isVisible(), c.bar) << c.name << ", after the events";
    EXPECT_EQ(box_.document()->pageSize().width(), box_.viewport()->width()) << c.name;
  }
}

TEST_F(RichTextBoxTest, LineBreakInsideAParagraphIsOneCharacter) {
  box_.setTextRtf("{\\rtf1 a\\line b\\par c}");
  EXPECT_EQ(box_.text(), "a\vb\r\nc");
  box_.setSelStart(2);
  box_.setSelLength(1);
  EXPECT_EQ(box_.selText(), "b");
}

TEST_F(RichTextBoxShownTest, RightMarginWrapsAtItsWidthInTwips) {
  box_.setTextRtf("{\\rtf1 " + QString("wort ").repeated(80) + "}");
  box_.setRightMargin(2880);  // two inches
  QApplication::processEvents();
  EXPECT_EQ(box_.rightMargin(), 2880);
  EXPECT_EQ(box_.lineWrapMode(), QTextEdit::FixedPixelWidth);
  EXPECT_EQ(box_.lineWrapColumnOrWidth(), static_cast<int>(2880 / box_.twipsPerPixelX()));
  const QTextLayout* layout = box_.document()->begin().layout();
  ASSERT_GT(layout->lineCount(), 2);
  for (int i = 0; i < layout->lineCount(); ++i)
    EXPECT_LE(layout->lineAt(i).naturalTextWidth(), 2880 / box_.twipsPerPixelX());
  box_.setRightMargin(0);
  EXPECT_EQ(box_.lineWrapMode(), QTextEdit::WidgetWidth);
}

TEST_F(RichTextBoxShownTest, PointersSurviveMouseMoves) {
  box_.setTextRtf("{\\rtf1 Verweis}");
  std::vector<QPoint> moves;
  QObject::connect(&box_, &RichTextBox::mouseMoved,
                   [&](QPoint p, Qt::MouseButtons) { moves.push_back(p); });
  const QPoint at(10, 10);
  auto move = [&] {
    QMouseEvent e(QEvent::MouseMove, at, box_.viewport()->mapToGlobal(at), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box_.viewport(), &e);
  };
  box_.setMousePointer(RichTextBox::MousePointer::UpArrow);
  move();
  EXPECT_EQ(box_.viewport()->cursor().shape(), Qt::UpArrowCursor);
  box_.setMouseIcon(QCursor(Qt::PointingHandCursor));
  box_.setMousePointer(RichTextBox::MousePointer::Custom);
  move();
  EXPECT_EQ(box_.viewport()->cursor().shape(), Qt::PointingHandCursor);
  box_.setMousePointer(RichTextBox::MousePointer::Default);
  move();
  EXPECT_EQ(box_.viewport()->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(moves, std::vector<QPoint>(3, at));
}

TEST_F(RichTextBoxShownTest, SelChangeTellsProgramFromUser) {
  box_.setTextRtf("{\\rtf1 abc\\par def}");
  std::vector<bool> seen;
  QObject::connect(&box_, &RichTextBox::selChange,
                   [&](bool byProgram) { seen.push_back(byProgram); });
  box_.setSelStart(1);
  box_.setSelLength(2);
  box_.setSelStart(1);  // collapses: a change
  box_.setSelStart(1);  // no change, no signal
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));

  seen.clear();
  box_.setFocus();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
  QApplication::sendEvent(&box_, &right);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_EQ(box_.selLength(), 1);

  seen.clear();
  box_.setTextRtf("{\\rtf1 neu}");  // a new document: caret at 0, told as the program's
  EXPECT_EQ(seen, std::vector<bool>{true});
  EXPECT_EQ(box_.selStart(), 0);
}

TEST_F(RichTextBoxTest, BackColour) {
  box_.setBackColor(QColor(255, 255, 212));
  EXPECT_EQ(box_.backColor(), QColor(255, 255, 212));
  EXPECT_EQ(box_.viewport()->palette().color(QPalette::Base), QColor(255, 255, 212));
}

// ---- files ----

TEST_F(RichTextBoxTest, LoadAndSaveFiles) {
  testkit::TempDir dir;
  testkit::writeFile(dir.file("info.rtf"),
                     "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Gr\\'fc\\'dfe\\par "
                     "\\u8364? \\u1488?}trailing");
  ASSERT_TRUE(box_.loadFile(QString::fromStdString(dir.file("info.rtf"))));
  EXPECT_EQ(box_.text(), QString::fromUtf8("Grüße\r\n€ \u05D0"));

  ASSERT_TRUE(box_.saveTextFile(QString::fromStdString(dir.file("a.txt"))));
  EXPECT_EQ(testkit::readFile(dir.file("a.txt")), std::string("Gr\xFC\xDF"
                                                              "e\r\n\x80 ?"));

  ASSERT_TRUE(box_.saveRtfFile(QString::fromStdString(dir.file("a.rtf"))));
  RichTextBox other;
  ASSERT_TRUE(other.loadFile(QString::fromStdString(dir.file("a.rtf"))));
  EXPECT_EQ(other.text(), box_.text());

  // Failures say so and change nothing.
  EXPECT_FALSE(other.loadFile(QString::fromStdString(dir.file("fehlt.rtf"))));
  EXPECT_EQ(other.text(), box_.text());
  EXPECT_FALSE(box_.saveRtfFile(QString::fromStdString(dir.file("kein/ordner.rtf"))));
  EXPECT_FALSE(std::filesystem::exists(dir.file("kein")));
}

TEST(UpdatesLockTest, NestedLocksReleaseAtTheOutermost) {
  testing::ensureApplication();
  QWidget w;
  {
    UpdatesLock outer(&w);
    EXPECT_FALSE(w.updatesEnabled());
    {
      UpdatesLock inner(&w);
      EXPECT_FALSE(w.updatesEnabled());
    }
    EXPECT_FALSE(w.updatesEnabled());
  }
  EXPECT_TRUE(w.updatesEnabled());
  // A window that goes while locked is no fault.
  auto* gone = new QWidget;
  UpdatesLock lock(gone);
  delete gone;
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(RichTextBoxShownTest, BookmarkSignIsOneCharacterShownFromOurSymbolFont) {
  ASSERT_TRUE(registerBookmarkSymbolFont());
  EXPECT_TRUE(QFontDatabase::families().contains("Wingdings"));
  box_.setTextRtf("{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}\\f0 Text}");
  // The sign as the bookmark function sets it.
  box_.setSelStart(2);
  box_.setSelText("2");
  box_.setSelStart(box_.selStart() - 1);
  box_.setSelLength(1);
  box_.setSelFontName("Wingdings");
  box_.setSelColor(QColor(125, 125, 125));
  box_.setSelFontSize(18);
  EXPECT_EQ(box_.text(), "Te2xt");
  EXPECT_EQ(box_.selText(), "2");
  QApplication::processEvents();

  // The "2" is drawn with a glyph of our font, the letters with theirs.
  const QTextBlock block = box_.document()->begin();
  box_.document()->documentLayout()->blockBoundingRect(block);
  auto families = [&](int from, int length) {
    QStringList out;
    for (const QGlyphRun& run : block.layout()->glyphRuns(from, length))
      out.append(run.rawFont().familyName());
    return out;
  };
  const QStringList signFamilies = families(2, 1);
  const QStringList letterFamilies = families(0, 2) + families(3, 2);
  EXPECT_EQ(signFamilies, QStringList{"Wingdings"});
  EXPECT_FALSE(letterFamilies.contains("Wingdings"));

  // Saved and read again, it is still the one character in that font.
  RichTextBox other;
  other.setTextRtf(box_.textRtf());
  EXPECT_EQ(other.text(), "Te2xt");
  other.setSelStart(2);
  other.setSelLength(1);
  EXPECT_TRUE(other.selRtf().contains("Wingdings"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The answer the text library gives for the article (line ends CR LF)
//   "|U 1Titel", "|NText |VJoh 3,16|Y weiter", "|PBild", "|N|aM\xFCller", "|NEnde",
// with its positions counted by hand as the converter counts them, cut before
// "#||#||#" and with the heading's pilcrow made a blank as the article window
// does. Heading list "1|", spans "13|21|30|37|39|45|".
TEST_F(RichTextBoxTest, LibraryCountsMeetTheControlsPositions) {
  const std::string N = kNormal;
  const std::string lineBreak = "\\par\\pard " + N;
  const std::string answer =
      libraryHeader() + "\\plain\\f1\\fs32\\cf1 Titel\r" + lineBreak + N + "Text " +
      "\\plain\\f6\\fs24\\cf6\\ul Joh 3,16" + N + "\\ul0  weiter\r" + lineBreak +
      "\\plain\\f7\\fs24\\cf7\\ul -> Bild\r" + lineBreak + N +
      "\\plain\\f5\\fs24\\cf5\\ul M\xFCller\r" + lineBreak + N + "Ende \\par }";
  box_.setTextRtfBytes(answer);
  EXPECT_EQ(box_.text(),
            QString::fromUtf8("Titel\r\nText Joh 3,16 weiter\r\n-> Bild\r\nMüller\r\nEnde \r\n"));

  struct Span {
    int start, end;
    QString text;
  };
  const Span spans[] = {
      {13, 21, "Joh 3,16"}, {30, 37, "-> Bild"}, {39, 45, QString::fromUtf8("Müller")}};
  for (const Span& s : spans) {
    SCOPED_TRACE(s.text.toStdString());
    // A character p is in the link when start - 1 <= p < end - 1.
    box_.setSelStart(s.start - 1);
    box_.setSelLength(s.end - s.start);
    EXPECT_EQ(box_.selText(), s.text);
    EXPECT_EQ(box_.selUnderline(), TriState::On);
    // The characters around it are no link (unless a paragraph end).
    for (int p : {s.start - 2, s.end - 1}) {
      if (box_.text()[p] == u'\n' || box_.text()[p] == u'\r') continue;
      box_.setSelStart(p);
      box_.setSelLength(1);
      EXPECT_EQ(box_.selUnderline(), TriState::Off) << p;
    }
  }
  // The heading position, used as a caret position, stands in the heading.
  box_.setSelStart(1);
  EXPECT_EQ(box_.text().left(box_.text().indexOf('\r')), "Titel");
  EXPECT_LT(box_.selStart(), 5);
}

}  // namespace
}  // namespace platform
