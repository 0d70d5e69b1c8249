// Tables and pictures of notes: read into real tables and pictures, shown,
// copied, pasted and written back without losing any of them.
#include "platform/paged_print.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_lists.h"
#include "platform/rtf_pictures.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/tests/rich_text_test_support.h"
#include "testkit/note_rtf.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

class RtfTablesAndPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::ensureApplication(); }
};

QTextTable* tableOf(const QTextBlock& b) { return QTextCursor(b).currentTable(); }

// A paragraph's text, bold text between "*", each picture as
// "<kind WxH>" with the size it is shown at.
QString paragraphShape(const QTextBlock& b) {
  QString out;
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    const QTextCharFormat cf = f.charFormat();
    if (cf.isImageFormat()) {
      const QTextImageFormat image = cf.toImageFormat();
      for (int i = 0; i < f.length(); ++i)
        out += QStringLiteral("<%1 %2x%3>")
                   .arg(QString::fromLatin1(image.property(rtf_pictures::kKindProperty)
                                                .toByteArray()))
                   .arg(image.width())
                   .arg(image.height());
      continue;
    }
    out += cf.fontWeight() >= QFont::DemiBold ? u'*' + f.text() + u'*' : f.text();
  }
  return out;
}

// The document's structure, each paragraph as `paragraphShape` gives it.
QString shape(const QTextDocument& doc) {
  return testing::shapeLines(doc, paragraphShape).join(u'\n');
}

std::unique_ptr<QTextDocument> readFull(const std::string& rtf) {
  auto doc = std::make_unique<QTextDocument>();
  readRtf(rtf, *doc, RtfLayout::Full);
  return doc;
}

std::string hexOf(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

// The data of each {\pict ...} group of RTF written by the writer, as bytes.
std::vector<std::string> writtenPictures(const std::string& rtf) {
  std::vector<std::string> out;
  for (size_t at = rtf.find("{\\pict"); at != std::string::npos;
       at = rtf.find("{\\pict", at + 1)) {
    const size_t end = rtf.find('}', at);
    const size_t dataStart = rtf.find("\r\n", at);
    std::string hex;
    for (size_t i = dataStart + 2; i < end; ++i)
      if (rtf[i] != '\r' && rtf[i] != '\n') hex += rtf[i];
    out.push_back(QByteArray::fromHex(QByteArray::fromStdString(hex)).toStdString());
  }
  return out;
}

std::string doc(const std::string& body) {
  return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + body + "}";
}

std::string pict(const std::string& words, const std::string& data) {
  return "{\\pict" + words + " " + hexOf(data) + "}";
}

// A PNG whose header claims `w` x `h` pixels; its pixel data is missing.
std::string pngClaiming(uint32_t w, uint32_t h) {
  QByteArray ihdr("IHDR");
  for (uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) ihdr += static_cast<char>((v >> shift) & 0xFF);
  }
  ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
  // CRC-32 of the chunk's type and data, as PNG readers check it.
  uint32_t crc = 0xFFFFFFFF;
  for (char c : ihdr) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc ^= 0xFFFFFFFF;
  std::string png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
  png += ihdr.toStdString();
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((crc >> shift) & 0xFF);
  return png;
}

QString noteText() { return QString::fromUtf8(testkit::noteTextWithTableAndPicture().c_str()); }

TEST_F(RtfTablesAndPictures, TablesAreReadAsTablesWithTheirCellsFormatsAndWidths) {
  struct Case {
    const char* name;
    std::string rtf;
    QString shape;
  };
  const std::vector<Case> cases = {
      {"a word processor's note", testkit::noteRtfWithTableAndPicture(),
       "Vorher\n<pngblip 120x80>\n[Lied|EG 316/*Lesung*|Lk 2,1-20]\nNachher\n"},
      {"merged cells",
       doc("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl Titel\\cell\\cell "
           "C\\cell\\row\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell "
           "c\\cell\\row\\pard Ende"),
       "\n[Titel{2}|C/a|b|c]\nEnde"},
      {"a table first in the document and rows of more cells",
       doc("\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\trowd\\cellx1000\\cellx2000\\pard\\intbl "
           "B\\cell C\\par D\\cell\\row\\pard Danach\\par"),
       "\n[A|/B|C\nD]\nDanach\n"},
      {"a nested table flattened into its cell",
       doc("\\trowd\\cellx3000\\cellx6000\\pard\\intbl Links\\cell \\pard\\intbl\\itap2 "
           "Innen1\\nestcell Innen2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000"
           "\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\itap1\\cell\\trowd\\cellx3000\\cellx6000"
           "\\row\\pard Danach\\par"),
       "\n[Links|Innen1\tInnen2\t\n]\nDanach\n"},
      {"hidden text around cell and row ends",
       doc("\\trowd\\cellx3000\\cellx6000\\pard\\intbl Psalm{\\v  verborgen\\cell}{\\b Lied}"
           "{\\deleted  alt\\cell}{\\v\\row}\\pard Danach\\par"),
       "\n[Psalm|*Lied*]\nDanach\n"},
      {"text after a cell's paragraph end and the paragraph's properties reset",
       doc("\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\par C\\pard\\row D"),
       "\n[A|B\nC]\nD"},
      {"two tables apart",
       doc("Vor\\par\\trowd\\cellx1000\\pard\\intbl 1\\cell\\row\\pard Mitte\\par"
           "\\trowd\\cellx1000\\pard\\intbl 2\\cell\\row\\pard "),
       "Vor\n[1]\nMitte\n[2]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shape(*readFull(c.rtf)).toStdString(), c.shape.toStdString());
  }

  // The columns are as wide as the row definition says (twips / 15).
  const auto note = readFull(testkit::noteRtfWithTableAndPicture());
  QTextTable* table = nullptr;
  for (QTextBlock b = note->begin(); b.isValid() && !table; b = b.next()) table = tableOf(b);
  ASSERT_TRUE(table);
  const QVector<QTextLength> widths = table->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 2);
  EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 100));
  EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 200));
}

// A list that goes on after a table numbers on as the file says; the
// table's paragraphs get no number, and a numbered level whose text is
// empty or blank shows no label.
TEST_F(RtfTablesAndPictures, ListsAroundATableNumberAsTheFileSays) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\*\\listtable"
      "{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
      "{\\levelnumbers\\'01;}}\\listid1}"
      "{\\list\\listtemplateid2{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'00;}"
      "{\\levelnumbers;}}\\listid2}"
      "{\\list\\listtemplateid3{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02  ;}"
      "{\\levelnumbers;}}\\listid3}}"
      "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}"
      "{\\listoverride\\listid2\\listoverridecount0\\ls2}"
      "{\\listoverride\\listid3\\listoverridecount0\\ls3}}"
      "{\\listtext 1.\\tab}\\pard\\ls1 Eins\\par {\\listtext 2.\\tab}\\pard\\ls1 Zwei\\par "
      "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\row "
      "{\\listtext 3.\\tab}\\pard\\ls1 Drei\\par\\pard\\ls2 Leer\\par\\pard\\ls3 Blank\\par}";
  const auto labels = [](const QTextDocument& d) {
    QStringList out;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
      out << rtf_lists::shownLabel(b) + u'|' + b.text();
    return out;
  };
  EXPECT_EQ(labels(*readFull(rtf)),
            (QStringList{"1.|Eins", "2.|Zwei", "|A", "|B", "3.|Drei", "|Leer", "|Blank", "|"}));
  QTextDocument flat;
  readRtf(rtf, flat);
  EXPECT_EQ(labels(flat),
            (QStringList{"1.|Eins", "2.|Zwei", "|A\tB\t", "3.|Drei", "|Leer", "|Blank", "|"}));
}

TEST_F(RtfTablesAndPictures, ArticlesKeepTheirFlatLayout) {
  QTextDocument flat;
  readRtf(testkit::noteRtfWithTableAndPicture(), flat);
  EXPECT_EQ(testing::legacyText(flat).toStdString(),
            "Vorher\r\n\r\nLied\tEG 316\t\r\nLesung\tLk 2,1-20\t\r\nNachher\r\n");
}

TEST_F(RtfTablesAndPictures, PicturesAreShownAtTheirSizeOrAsAFramedPlaceholder) {
  const std::string png = testkit::smallPng();
  struct Case {
    const char* name;
    std::string group;
    const char* kind;
    QSizeF shown;
    QSize image;  // of the resource drawn: the decoded picture or a placeholder
    bool decoded;
  };
  const std::vector<Case> cases = {
      {"goal size", pict("\\pngblip\\picw12\\pich8\\picwgoal1800\\pichgoal1200", png), "pngblip",
       {120, 80}, {12, 8}, true},
      {"scaled", pict("\\pngblip\\picwgoal1800\\pichgoal1200\\picscalex50\\picscaley200", png),
       "pngblip", {60, 160}, {12, 8}, true},
      {"own size", pict("\\pngblip\\picw12\\pich8", png), "pngblip", {12, 8}, {12, 8}, true},
      {"binary data", "{\\pict\\pngblip\\picwgoal300\\pichgoal150\\bin" +
                          std::to_string(png.size()) + " " + png + "}",
       "pngblip", {20, 10}, {12, 8}, true},
      {"metafile in 0.01 mm", pict("\\wmetafile8\\picw2540\\pich1270", "\x01\x00\x09\x00"),
       "wmetafile8", {96, 48}, {96, 48}, false},
      {"enhanced metafile", pict("\\emfblip\\picwgoal3000\\pichgoal1500", "EMF data"), "emfblip",
       {200, 100}, {200, 100}, false},
      {"damaged PNG", pict("\\pngblip\\picwgoal1500\\pichgoal750", "\x89PNG broken"), "pngblip",
       {100, 50}, {100, 50}, false},
      {"hostile size words",
       pict("\\pngblip\\picw2000000000\\pich2000000000\\picscalex1000", "broken"), "pngblip",
       {rtf_pictures::kMaxShownSide, rtf_pictures::kMaxShownSide}, {512, 512}, false},
      {"a PNG that claims 100000 x 100000 pixels",
       pict("\\pngblip\\picwgoal1500\\pichgoal1500", pngClaiming(100000, 100000)), "pngblip",
       {100, 100}, {100, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto d = readFull(doc("A" + c.group + "B"));
    ASSERT_EQ(testing::legacyText(*d), QStringLiteral("A\uFFFCB"));
    QTextCursor at(d.get());
    at.setPosition(2);
    const QTextImageFormat f = at.charFormat().toImageFormat();
    ASSERT_TRUE(rtf_pictures::isPicture(f));
    EXPECT_EQ(f.property(rtf_pictures::kKindProperty).toByteArray(), QByteArray(c.kind));
    EXPECT_EQ(QSizeF(f.width(), f.height()), c.shown);
    const QImage image =
        qvariant_cast<QImage>(d->resource(QTextDocument::ImageResource, QUrl(f.name())));
    EXPECT_EQ(image.size(), c.image);
    if (c.decoded) {
      EXPECT_EQ(image.pixelColor(0, 0).red(), 0xc0);  // the red quarter
    }
  }
  // Pictures of RTF read for an article are left out, as before.
  QTextDocument flat;
  readRtf(doc("A" + pict("\\pngblip", png) + "B"), flat);
  EXPECT_EQ(testing::legacyText(flat), QStringLiteral("AB"));
}

TEST_F(RtfTablesAndPictures, PicturesAreWrittenBackByteForByte) {
  const std::string png = testkit::smallPng();
  const std::string wmf("\x01\x00\x09\x00\x00\x03{}\\\x00\xff", 12);
  const std::string emf = std::string(300, 'Z') + "Ende";
  const auto d = readFull(doc("{\\*\\shppict" +
                              pict("{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip\\picw12"
                                   "{\\*\\blipuid 0123}\\pich8",
                                   png) +
                              "}" +
                              "{\\nonshppict" + pict("\\wmetafile8", "fallback") + "}" +
                              pict("\\wmetafile8\\picw100\\pich50\\picwgoal600\\pichgoal300", wmf) +
                              pict("\\emfblip\\picscalex75", emf)));
  const std::string written = writeRtf(*d);
  EXPECT_EQ(writtenPictures(written), (std::vector<std::string>{png, wmf, emf}));
  // The words of each group go back as they came.
  for (const char* words : {"{\\pict\\pngblip\\picw12\\pich8\r\n",
                            "{\\pict\\wmetafile8\\picw100\\pich50\\picwgoal600\\pichgoal300\r\n",
                            "{\\pict\\emfblip\\picscalex75\r\n"})
    EXPECT_NE(written.find(words), std::string::npos) << words;
}

TEST_F(RtfTablesAndPictures, WrittenTablesAndPicturesReadBackToTheSameDocument) {
  const std::vector<std::string> sources = {
      testkit::noteRtfWithTableAndPicture(),
      doc("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl Titel\\cell\\cell "
          "C\\cell\\row\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell\\cell "
          "c\\cell\\row\\pard Ende"),
      doc("\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\pard\\par\\par\\trowd\\cellx2000\\pard"
          "\\intbl " +
          pict("\\pngblip", testkit::smallPng()) + "\\par {\\b fett}\\cell\\row"),
  };
  for (const std::string& source : sources) {
    const auto first = readFull(source);
    const std::string written = writeRtf(*first);
    const auto second = readFull(written);
    EXPECT_EQ(shape(*second).toStdString(), shape(*first).toStdString()) << written;
    EXPECT_EQ(writeRtf(*second), written);
  }
}

TEST_F(RtfTablesAndPictures, PositionsCountEveryCellAsAParagraph) {
  RichTextBox box;
  box.setRtfLayout(RtfLayout::Full);
  box.setTextRtfBytes(testkit::noteRtfWithTableAndPicture());
  EXPECT_EQ(box.text().toStdString(), noteText().toStdString());
  EXPECT_EQ(box.textLength(), noteText().size());
  // Each position names the letter that Text has there, and back.
  for (int p = 0; p <= box.textLength(); ++p) {
    const int q = box.fromLegacy(p);
    const bool onLf = p > 0 && noteText()[p - 1] == u'\r';
    if (!onLf) {
      EXPECT_EQ(box.toLegacy(q), p) << p;
    }
  }
  const int cell = box.find(QStringLiteral("EG 316"), 0);
  box.setSelStart(cell);
  box.setSelLength(6);
  EXPECT_EQ(box.selText(), QStringLiteral("EG 316"));
  QTextTable* table = box.textCursor().currentTable();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->cellAt(box.textCursor().selectionStart()).column(), 1);
  // Typing in a cell keeps the table and moves what follows by one.
  box.setSelStart(box.find(QStringLiteral("Lk"), 0));
  box.setSelText(QStringLiteral("X"));
  EXPECT_EQ(box.find(QStringLiteral("Nachher"), 0), noteText().indexOf(QStringLiteral("Nachher")) + 1);
  EXPECT_NE(box.textRtf().indexOf(QStringLiteral("XLk 2,1-20\\cell")), -1);
}

TEST_F(RtfTablesAndPictures, CopiedAsRtfAndPastedIntoAnotherNoteTheyStay) {
  RichTextBox from;
  from.setRtfLayout(RtfLayout::Full);
  from.setTextRtfBytes(testkit::noteRtfWithTableAndPicture());
  from.selectAll();
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(&from, &copy);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasFormat(QStringLiteral("text/rtf")));

  RichTextBox to;
  to.setRtfLayout(RtfLayout::Full);
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(&to, &paste);
  EXPECT_EQ(shape(*to.document()).toStdString(), shape(*from.document()).toStdString());
  // The pasted picture is drawn: its image is a resource of the new note.
  QTextCursor at(to.document());
  at.setPosition(to.fromLegacy(noteText().indexOf(QChar(0xFFFC)) + 1));
  EXPECT_FALSE(qvariant_cast<QImage>(to.document()->resource(
                                         QTextDocument::ImageResource,
                                         QUrl(at.charFormat().toImageFormat().name())))
                   .isNull());
  EXPECT_EQ(writtenPictures(to.textRtf().toStdString()),
            std::vector<std::string>{testkit::smallPng()});
}

TEST_F(RtfTablesAndPictures, PastedHtmlKeepsItsTableAndPictures) {
  const QByteArray png = QByteArray::fromStdString(testkit::smallPng());
  QImage beside(4, 2, QImage::Format_RGB32);
  beside.fill(Qt::green);
  auto data = std::make_unique<QMimeData>();
  data->setHtml(QStringLiteral("<p>Bild:</p><p><img src=\"data:image/png;base64,%1\" width=\"24\" "
                               "height=\"16\"></p><table border=\"1\"><tr><td>A</td><td><b>B</b>"
                               "</td></tr><tr><td>C</td><td>D</td></tr></table><p>Ende</p>")
                    .arg(QString::fromLatin1(png.toBase64())));
  QApplication::clipboard()->setMimeData(data.release());

  RichTextBox box;
  box.setRtfLayout(RtfLayout::Full);
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(&box, &paste);
  const QString pasted = shape(*box.document());
  EXPECT_TRUE(pasted.contains(QStringLiteral("<pngblip 24x16>"))) << pasted.toStdString();
  EXPECT_TRUE(pasted.contains(QStringLiteral("[A|*B*/C|D]"))) << pasted.toStdString();
  // The note's save keeps them.
  const std::string saved = box.textRtf().toStdString();
  EXPECT_EQ(writtenPictures(saved), std::vector<std::string>{png.toStdString()});
  EXPECT_EQ(shape(*readFull(saved)).toStdString(), pasted.toStdString());

  // A web page's picture at an address stands beside the HTML as an image.
  auto web = std::make_unique<QMimeData>();
  web->setHtml(QStringLiteral("<img src=\"https://example.org/bild.png\">"));
  web->setImageData(beside);
  QApplication::clipboard()->setMimeData(web.release());
  RichTextBox other;
  other.setRtfLayout(RtfLayout::Full);
  QApplication::sendEvent(&other, &paste);
  EXPECT_EQ(shape(*other.document()), QStringLiteral("<pngblip 4x2>"));
}

TEST_F(RtfTablesAndPictures, PastedHtmlJpegIsShownAndKeptAsJpegAndUnreadableImagesStayApart) {
  QImage photo(30, 20, QImage::Format_RGB32);
  photo.fill(QColor(200, 30, 30));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(photo.save(&buffer, "JPEG", 95));
  QImage beside(4, 2, QImage::Format_RGB32);
  beside.fill(Qt::green);
  auto data = std::make_unique<QMimeData>();
  data->setHtml(QStringLiteral("<p><img src=\"data:image/jpeg;base64,%1\"></p>"
                               "<p><img src=\"https://example.org/a.png\"> und "
                               "<img src=\"https://example.org/b.png\"></p>")
                    .arg(QString::fromLatin1(jpeg.toBase64())));
  data->setImageData(beside);
  QApplication::clipboard()->setMimeData(data.release());

  RichTextBox box;
  box.setRtfLayout(RtfLayout::Full);
  QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(&box, &paste);
  // The photo is drawn decoded, at its size.
  QTextCursor at(box.document());
  at.setPosition(1);
  const QTextImageFormat f = at.charFormat().toImageFormat();
  ASSERT_TRUE(rtf_pictures::isPicture(f));
  EXPECT_EQ(f.property(rtf_pictures::kKindProperty).toByteArray(), QByteArray("jpegblip"));
  const QImage shown =
      qvariant_cast<QImage>(box.document()->resource(QTextDocument::ImageResource, QUrl(f.name())));
  ASSERT_EQ(shown.size(), QSize(30, 20));
  EXPECT_GT(shown.pixelColor(15, 10).red(), 150);
  EXPECT_LT(shown.pixelColor(15, 10).green(), 80);
  // It is saved as the JPEG it is; the two images that could not be had
  // do not both become the one beside the HTML.
  const std::string saved = box.textRtf().toStdString();
  EXPECT_NE(saved.find("{\\pict\\jpegblip"), std::string::npos) << saved.substr(0, 200);
  const std::vector<std::string> pictures = writtenPictures(saved);
  EXPECT_EQ(pictures, std::vector<std::string>{jpeg.toStdString()});
}

// A row of a word processor's table with the row words such writers put
// before its cells; `cells` holds each cell's words up to its \cellx.
std::string wordProcessorRow(const std::vector<std::string>& cells) {
  std::string row =
      "\\trowd\\trql\\trleft-55\\ltrrow\\trpaddft3\\trpaddt55\\trpaddfl3\\trpaddl55\\trpaddfb3"
      "\\trpaddb55\\trpaddfr3\\trpaddr55";
  for (const std::string& cell : cells) row += cell;
  return row + "\r\n";
}

// A cell's paragraph as such writers put it, with its text in a group.
std::string wordProcessorCell(const std::string& text) {
  return "\\pard\\plain \\s20\\rtlch\\af7\\afs24\\alang1081 \\ltrch\\lang1031\\langfe2052\\hich"
         "\\af3\\loch\\ql\\intbl\\ltrpar\\widctlpar\\cf0\\f3\\fs24\\lang1031{\\rtlch \\ltrch\\loch " +
         text + "}\\cell";
}

const std::string kAllBorders =
    "\\clbrdrt\\brdrs\\brdrw10\\brdrcf1\\clbrdrl\\brdrs\\brdrw10\\brdrcf1"
    "\\clbrdrb\\brdrs\\brdrw10\\brdrcf1\\clbrdrr\\brdrs\\brdrw10\\brdrcf1";

int countWord(const std::string& rtf, const std::string& word) {
  int n = 0;
  for (size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1)) {
    const size_t end = at + word.size();
    if (end >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[end]))) ++n;
  }
  return n;
}

// The note's control loads `rtf` and saves it: the bytes its save writes.
std::string loadedAndSaved(const std::string& rtf, RichTextBox& box) {
  box.setRtfLayout(RtfLayout::Full);
  box.setTextRtfBytes(rtf);
  return rtfBytesFromString(box.textRtf());
}

// A word processor writes a cell that spans columns as a row of fewer,
// wider cells; the table's columns are the edges of all its rows.
TEST_F(RtfTablesAndPictures, CellsStandWhereTheirEdgesPutThemAndAreSavedSo) {
  const std::string c1 = "\\cellx3213", c2 = "\\cellx6426", c3 = "\\cellx9638";
  struct Case {
    const char* name;
    std::string rtf;
    QString shape;
    int cells;  // in the saved note
  };
  const std::vector<Case> cases = {
      {"wider cells in the second and third rows",
       doc(wordProcessorRow({kAllBorders + c1, kAllBorders + c2, kAllBorders + c3}) +
           wordProcessorCell("A1") + wordProcessorCell("B1") + wordProcessorCell("C1") + "\\row" +
           wordProcessorRow({kAllBorders + c2, kAllBorders + c3}) +
           wordProcessorCell("A2 breit") + wordProcessorCell("{\\b C2 fett}") + "\\row" +
           wordProcessorRow({kAllBorders + c1, kAllBorders + c3}) + wordProcessorCell("A3") +
           wordProcessorCell("B3 breit") + "\\row\\pard Danach\\par"),
       "\n[A1|B1|C1/A2 breit{2}|*C2 fett*/A3|B3 breit{2}]\nDanach\n", 7},
      {"a heading over the whole table, its columns split by the rows below",
       doc(wordProcessorRow({c3}) + wordProcessorCell("\\u220?berschrift") + "\\row" +
           wordProcessorRow({c1, c2, c3}) + wordProcessorCell("A") + wordProcessorCell("B") +
           wordProcessorCell("C") + "\\row\\pard Danach\\par"),
       "\n[\u00DCberschrift{3}/A|B|C]\nDanach\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextBox box;
    const std::string saved = loadedAndSaved(c.rtf, box);
    EXPECT_EQ(shape(*box.document()).toStdString(), c.shape.toStdString());
    // Saved as it came: a spanning cell is one wider cell, nothing is added.
    EXPECT_EQ(countWord(saved, "\\cell"), c.cells) << saved;
    EXPECT_EQ(countWord(saved, "\\cellx"), c.cells) << saved;
    EXPECT_EQ(countWord(saved, "\\clmgf") + countWord(saved, "\\clmrg"), 0) << saved;
    EXPECT_EQ(shape(*readFull(saved)).toStdString(), c.shape.toStdString());
  }
}

// Borders are read per cell and side and written only where a cell has
// them: a note of tables without borders stays as small as it came.
TEST_F(RtfTablesAndPictures, CellsKeepTheBordersTheyHaveAndNoOthers) {
  const std::string bottomOnly = "\\clbrdrb\\brdrs\\brdrw10\\brdrcf1\\clbrdrt\\brdrnone";
  const std::string mixed =
      wordProcessorRow({kAllBorders + "\\cellx2000", bottomOnly + "\\cellx4000", "\\cellx6000"}) +
      wordProcessorCell("Rahmen") + wordProcessorCell("Unten") + wordProcessorCell("Ohne") +
      "\\row";
  // A row between two others whose cells all have borders.
  const std::string framed =
      wordProcessorRow({kAllBorders + "\\cellx2000", kAllBorders + "\\cellx4000",
                        kAllBorders + "\\cellx6000"}) +
      wordProcessorCell("A") + wordProcessorCell("B") + wordProcessorCell("C") + "\\row";
  const std::string source = doc(mixed + framed + mixed + "\\pard Danach\\par");
  RichTextBox box;
  const std::string saved = loadedAndSaved(source, box);
  EXPECT_EQ(countWord(saved, "\\clbrdrt"), 1 + 3 + 1) << saved;
  EXPECT_EQ(countWord(saved, "\\clbrdrl"), 1 + 3 + 1) << saved;
  EXPECT_EQ(countWord(saved, "\\clbrdrb"), 2 + 3 + 2) << saved;
  EXPECT_EQ(countWord(saved, "\\clbrdrr"), 1 + 3 + 1) << saved;
  // Read again and saved, each cell keeps the sides it had.
  RichTextBox again;
  EXPECT_EQ(loadedAndSaved(saved, again), saved);

  // A long table without borders as a word processor writes it: saved,
  // the note is not larger than its source.
  std::string rows;
  for (int r = 0; r < 300; ++r)
    rows += wordProcessorRow({"\\cellx3213", "\\cellx6426", "\\cellx9638"}) +
            wordProcessorCell("Zeile " + std::to_string(r)) + wordProcessorCell("Lied") +
            wordProcessorCell("Ps 23") + "\\row";
  const std::string borderless = doc(rows + "\\pard Danach\\par");
  RichTextBox other;
  const std::string small = loadedAndSaved(borderless, other);
  EXPECT_EQ(countWord(small, "\\clbrdrt"), 0);
  EXPECT_LE(small.size(), borderless.size());
}

// Rows of more cells than a table has columns (a pasted spreadsheet, or a
// row of a hundred thousand cells that froze the note window for minutes):
// no cell's text is lost, and the cells a note gives its tables stay few
// enough to be laid out in seconds. Rows a little too wide go on in rows
// below; the surplus of very many such cells comes after the table.
TEST_F(RtfTablesAndPictures, RowsOfTooManyCellsKeepEveryTextAndOpenInSeconds) {
  // A row of `cells` cells, each defined and holding "<prefix><number>".
  const auto wideRow = [](const std::string& prefix, int cells, QStringList& texts) {
    std::string row = "\\trowd";
    for (int c = 1; c <= cells; ++c) row += "\\cellx" + std::to_string(c * 100);
    row += "\\pard\\intbl ";
    for (int c = 1; c <= cells; ++c) {
      row += prefix + std::to_string(c) + "\\cell ";
      texts << QString::fromStdString(prefix) + QString::number(c);
    }
    return row + "\\row";
  };
  // What the note shows, in its order: each cell's and each paragraph's
  // text, split at tabs; how many of them stand in tables and how many
  // cells its tables have.
  struct Shown {
    QStringList texts;
    int textsInTables = 0;
    int cells = 0;
  };
  const auto shownIn = [](const QTextDocument& d) {
    Shown shown;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
      QTextTable* table = tableOf(b);
      for (const QString& t : b.text().split(u'\t')) {
        if (t.isEmpty()) continue;
        shown.texts << t;
        if (table) ++shown.textsInTables;
      }
      if (table) {
        EXPECT_LE(table->columns(), 64);
        if (b.position() == table->cellAt(b.position()).firstPosition()) ++shown.cells;
      }
    }
    return shown;
  };
  // Cells of wide tables a note lays out in a second or two.
  constexpr int kFewCells = 5000;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> rows;  // each row's prefix and cells
    bool allInTables;  // rows a little too wide stay tables as a whole
  };
  const std::vector<Case> cases = {
      {"a row of 200 cells", {{"Z", 200}}, true},
      {"a row of 10,000 cells", {{"Z", 10000}}, false},
      {"two rows of 4,000 cells", {{"A", 4000}, {"B", 4000}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList expected;
    std::string body;
    for (const auto& [prefix, cells] : c.rows) body += wideRow(prefix, cells, expected);
    expected << QStringLiteral("Danach");
    RichTextBox box;
    const std::string saved = loadedAndSaved(doc(body + "\\pard Danach\\par"), box);
    RichTextBox reopened;
    loadedAndSaved(saved, reopened);
    for (const RichTextBox* opened : {&box, &reopened}) {
      const Shown shown = shownIn(*opened->document());
      EXPECT_EQ(shown.texts, expected);
      if (c.allInTables) {
        EXPECT_EQ(shown.textsInTables, expected.size() - 1);
      }
      EXPECT_LE(shown.cells, kFewCells);
      // What follows the row is a paragraph of its own.
      EXPECT_TRUE(opened->text().endsWith(QStringLiteral("\r\nDanach\r\n")));
    }
  }
}

// Where tables end and what is in them, for the table's own words.
TEST_F(RtfTablesAndPictures, TableEndsAsItsWordsSay) {
  struct Case {
    const char* name;
    std::string rtf;
    QString shape;
  };
  const std::vector<Case> cases = {
      {"a table that ends the document",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx1000\\pard\\intbl A\\cell\\row}",
       "\n[A]\n"},
      {"a row in a group and a paragraph after it",
       doc("{\\trowd\\cellx1000\\pard\\intbl A\\cell\\row}\\par Danach"), "\n[A]\n\nDanach"},
      {"paragraphs of nesting level 0",
       doc("\\trowd\\cellx1000\\intbl A\\cell\\row\\itap0 Danach\\par"), "\n[A]\nDanach\n"},
      {"a paragraph reset in a nested row",
       doc("\\trowd\\cellx3000\\cellx6000\\pard\\intbl Links\\cell\\pard\\intbl\\itap2 "
           "Innen\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\pard\\nestrow}"
           "{\\nonesttables\\par}\\pard\\intbl\\itap1 Rechts\\cell\\row\\pard Danach\\par"),
       "\n[Links|Innen\t\nRechts]\nDanach\n"},
      {"edges beyond the numbers' range",
       doc("\\trowd\\cellx-100\\cellx2147483647\\pard\\intbl A\\cell B\\cell\\row\\pard Danach"),
       "\n[A|B]\nDanach"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RichTextBox box;
    const std::string saved = loadedAndSaved(c.rtf, box);
    EXPECT_EQ(shape(*box.document()).toStdString(), c.shape.toStdString());
    // Saved and read again, nothing is added.
    EXPECT_EQ(shape(*readFull(saved)).toStdString(), c.shape.toStdString()) << saved;
  }
}

// An embedded object (an equation, a chart) shows the picture of its
// result; the note keeps that picture, the article shows neither.
TEST_F(RtfTablesAndPictures, AnEmbeddedObjectShowsAndKeepsItsResultPicture) {
  const std::string object =
      doc("Formel: {\\object\\objemb{\\*\\objclass Equation.3}\\objw240\\objh160"
          "{\\*\\objdata 01050000020000000b0000004571756174696f6e2e33}"
          "{\\result {\\*\\shppict" +
          pict("\\pngblip\\picw12\\pich8", testkit::smallPng()) +
          "}{\\nonshppict{\\pict\\wmetafile8 0100}}}} Ende\\par");
  RichTextBox box;
  const std::string saved = loadedAndSaved(object, box);
  EXPECT_EQ(shape(*box.document()).toStdString(), "Formel: <pngblip 12x8> Ende\n");
  EXPECT_EQ(writtenPictures(saved), std::vector<std::string>{testkit::smallPng()});
  EXPECT_EQ(shape(*readFull(saved)).toStdString(), "Formel: <pngblip 12x8> Ende\n");

  // Pasted from another program, it stays too.
  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("text/rtf"), QByteArray::fromStdString(object));
  RichTextBox pasted;
  pasted.setRtfLayout(RtfLayout::Full);
  ASSERT_TRUE(pasted.insertRtfFrom(data.get()));
  EXPECT_EQ(writtenPictures(pasted.textRtf().toStdString()),
            std::vector<std::string>{testkit::smallPng()});

  QTextDocument flat;
  readRtf(object, flat);
  EXPECT_EQ(testing::legacyText(flat).toStdString(), "Formel:  Ende\r\n");
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(RtfTablesAndPictures, PrintedRowsAndPicturesAreNeverCutByTheEndOfAPage) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
  if (pdftotext.isEmpty() || pdfimages.isEmpty()) GTEST_SKIP() << "poppler-utils fehlen";
  // Rows of three lines in their first cell, enough for several page ends;
  // pictures of half a page and one taller than a page.
  std::string body;
  for (int i = 0; i < 30; ++i) body += "Absatz " + std::to_string(i) + "\\par ";
  for (int i = 1; i <= 60; ++i) {
    const std::string n = std::to_string(i);
    body += "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Z" + n + "a\\par Z" + n +
            "b\\par Z" + n + "c\\cell W" + n + "\\cell\\row ";
  }
  const std::string png = testkit::smallPng();
  for (int i = 0; i < 4; ++i)
    body += "\\pard Bild " + std::to_string(i) + "\\par " +
            pict("\\pngblip\\picwgoal6000\\pichgoal6000", png) + "\\par ";
  body += pict("\\pngblip\\picwgoal6000\\pichgoal40000", png) + "\\par Ende";
  const auto d = readFull(doc(body));

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printKeepingRowsAndPictures(*d, printer);

  // The page each row's lines are printed on.
  std::vector<std::vector<int>> pagesOfRow(61);
  int pages = 0;
  for (int page = 1;; ++page) {
    const QString number = QString::number(page);
    const QString text =
        run(pdftotext, {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                        QStringLiteral("-")});
    if (text.trimmed().isEmpty()) break;
    pages = page;
    static const QRegularExpression line(QStringLiteral("\\b[ZW](\\d+)[abc]?\\b"));
    for (auto m = line.globalMatch(text); m.hasNext();)
      pagesOfRow[m.next().captured(1).toInt()].push_back(page);
  }
  ASSERT_GE(pages, 4);
  for (int row = 1; row <= 60; ++row) {
    ASSERT_EQ(pagesOfRow[row].size(), 4u) << row;
    EXPECT_EQ(std::count(pagesOfRow[row].begin(), pagesOfRow[row].end(), pagesOfRow[row][0]), 4)
        << "row " << row << " crosses the end of page " << pagesOfRow[row][0];
  }
  // Each picture is drawn once: one cut by a page end is drawn on both pages.
  const QStringList images = run(pdfimages, {QStringLiteral("-list"), pdf})
                                 .split(u'\n', Qt::SkipEmptyParts)
                                 .mid(2);
  EXPECT_EQ(images.size(), 5) << images.join(u'\n').toStdString();
}

}  // namespace
}  // namespace platform
