#include "shell/tool_icons.h"

#include "shell/tool_catalog.h"

#include <QIcon>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace shell {

namespace {

// Each picture is drawn on a 32 x 32 grid and scaled to the size asked for.
using Draw = void (*)(QPainter&);

const QColor kInk(0x33, 0x3a, 0x44);
const QColor kLine(0x6b, 0x73, 0x80);
const QColor kPaper(Qt::white);
const QColor kBlue(0x2f, 0x6f, 0xbf);
const QColor kSky(0xbf, 0xe0, 0xf7);
const QColor kGreen(0x2e, 0x9d, 0x52);
const QColor kRed(0xc8, 0x37, 0x2d);
const QColor kYellow(0xf5, 0xc5, 0x18);
const QColor kNote(0xfb, 0xe5, 0x8a);
const QColor kGold(0xe0, 0xb0, 0x20);

void stroke(QPainter& p, const QColor& color, qreal width) {
  p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
}

void outlined(QPainter& p, const QColor& fill, const QColor& line = kInk, qreal width = 1.5) {
  p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

// A sheet with a folded corner.
void page(QPainter& p, const QRectF& r, const QColor& fill = kPaper) {
  const qreal fold = std::min<qreal>(6, r.width() / 3);
  QPolygonF sheet;
  sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
        << r.bottomRight() << r.bottomLeft();
  outlined(p, fill);
  p.drawPolygon(sheet);
  p.drawPolyline(QPolygonF{QPointF(r.right() - fold, r.top()),
                           QPointF(r.right() - fold, r.top() + fold),
                           QPointF(r.right(), r.top() + fold)});
}

// Lines of text inside a rectangle, every `step` units.
void textLines(QPainter& p, const QRectF& r, qreal step = 4) {
  stroke(p, kLine, 1.5);
  for (qreal y = r.top(); y <= r.bottom(); y += step)
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, qreal width = 4) {
  const QLineF shaft(from, to);
  const qreal len = shaft.length();
  const QPointF unit = (to - from) / len;
  const QPointF normal(-unit.y(), unit.x());
  const qreal head = width * 1.8;
  const QPointF base = to - unit * head;
  stroke(p, color, width);
  p.drawLine(from, base);
  p.setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(color);
  p.drawPolygon(QPolygonF{to, base + normal * head * 0.85, base - normal * head * 0.85});
}

void magnifier(QPainter& p, QPointF centre, qreal radius) {
  const QPointF grip = centre + QPointF(radius * 0.7, radius * 0.7);
  stroke(p, kInk, radius * 0.55);
  p.drawLine(grip, grip + QPointF(radius * 0.85, radius * 0.85));
  outlined(p, kSky, kInk, 2.2);
  p.drawEllipse(centre, radius, radius);
}

void pen(QPainter& p, QPointF tip, QPointF end, const QColor& body) {
  const QLineF line(tip, end);
  const QPointF unit = (end - tip) / line.length();
  const QPointF start = tip + unit * 5;
  stroke(p, kInk, 7);
  p.drawLine(start, end);
  stroke(p, body, 4.5);
  p.drawLine(start, end);
  const QPointF normal(-unit.y(), unit.x());
  outlined(p, QColor(0xf0, 0xd9, 0xb5), kInk, 1.2);
  p.drawPolygon(QPolygonF{tip, start + normal * 3.2, start - normal * 3.2});
}

void window(QPainter& p, const QRectF& r) {
  outlined(p, kPaper);
  p.drawRect(r);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawRect(QRectF(r.left(), r.top(), r.width(), 4));
  stroke(p, kInk, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

void ribbon(QPainter& p, qreal x, qreal width, qreal bottom, const QColor& color) {
  outlined(p, color, kInk, 1.2);
  p.drawPolygon(QPolygonF{QPointF(x, 3), QPointF(x + width, 3), QPointF(x + width, bottom),
                          QPointF(x + width / 2, bottom - width * 0.6), QPointF(x, bottom)});
}

void yellowNote(QPainter& p, const QRectF& r) {
  outlined(p, kNote, QColor(0x9c, 0x86, 0x2c));
  p.drawRect(r);
}

void drawExport(QPainter& p) {
  page(p, QRectF(3, 3, 18, 25));
  textLines(p, QRectF(7, 11, 9, 12));
  arrow(p, QPointF(12, 20), QPointF(30, 20), kGreen, 4);
}

void drawPrint(QPainter& p) {
  page(p, QRectF(9, 2, 14, 11));
  outlined(p, QColor(0x9a, 0xa3, 0xad));
  p.drawRoundedRect(QRectF(2, 11, 28, 13), 2.5, 2.5);
  outlined(p, kPaper);
  p.drawRect(QRectF(8, 19, 16, 11));
  textLines(p, QRectF(11, 23, 10, 4), 3);
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(26, 15), 1.8, 1.8);
}

void drawCut(QPainter& p) {
  stroke(p, kInk, 2.6);
  p.drawLine(QPointF(11, 20), QPointF(23, 3));
  p.drawLine(QPointF(21, 20), QPointF(9, 3));
  outlined(p, Qt::transparent, kRed, 2.6);
  p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
  p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
}

void drawCopy(QPainter& p) {
  page(p, QRectF(3, 2, 16, 20));
  textLines(p, QRectF(6, 9, 8, 8));
  page(p, QRectF(13, 10, 16, 20));
  textLines(p, QRectF(16, 17, 9, 9));
}

void drawPaste(QPainter& p) {
  outlined(p, QColor(0xb0, 0x7a, 0x3c));
  p.drawRoundedRect(QRectF(4, 5, 20, 25), 2, 2);
  outlined(p, QColor(0x9a, 0xa3, 0xad));
  p.drawRoundedRect(QRectF(9, 2, 10, 6), 1.5, 1.5);
  page(p, QRectF(12, 11, 17, 19));
  textLines(p, QRectF(15, 18, 10, 8));
}

void drawDelete(QPainter& p) {
  stroke(p, kRed, 5.5);
  p.drawLine(QPointF(7, 7), QPointF(25, 25));
  p.drawLine(QPointF(25, 7), QPointF(7, 25));
}

void drawNext(QPainter& p) { arrow(p, QPointF(3, 16), QPointF(29, 16), kBlue, 6.5); }
void drawPrevious(QPainter& p) { arrow(p, QPointF(29, 16), QPointF(3, 16), kBlue, 6.5); }

void drawParagraphDown(QPainter& p) {
  page(p, QRectF(2, 3, 17, 26));
  textLines(p, QRectF(5, 9, 9, 16));
  arrow(p, QPointF(25, 4), QPointF(25, 29), kBlue, 4.5);
}

void drawParagraphUp(QPainter& p) {
  page(p, QRectF(2, 3, 17, 26));
  textLines(p, QRectF(5, 9, 9, 16));
  arrow(p, QPointF(25, 28), QPointF(25, 3), kBlue, 4.5);
}

void drawHistory(QPainter& p) {
  outlined(p, kPaper, kInk, 2.2);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  stroke(p, kInk, 2.6);
  p.drawLine(QPointF(16, 16), QPointF(16, 7.5));
  stroke(p, kRed, 2.6);
  p.drawLine(QPointF(16, 16), QPointF(22.5, 19.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (int h = 0; h < 12; h += 3) {
    const qreal a = h * std::numbers::pi / 6;
    p.drawEllipse(QPointF(16 + 10.5 * std::sin(a), 16 - 10.5 * std::cos(a)), 1.2, 1.2);
  }
}

void drawBookmarkNew(QPainter& p) {
  ribbon(p, 6, 13, 29, kRed);
  stroke(p, kGreen, 3.2);
  p.drawLine(QPointF(25, 3), QPointF(25, 15));
  p.drawLine(QPointF(19, 9), QPointF(31, 9));
}

void drawBookmarks(QPainter& p) {
  ribbon(p, 2, 8, 27, kRed);
  ribbon(p, 12, 8, 29, kBlue);
  ribbon(p, 22, 8, 25, kGreen);
}

void drawMarker(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawRect(QRectF(2, 22, 20, 7));
  pen(p, QPointF(9, 24), QPointF(29, 4), kYellow);
}

void drawMarkerManage(QPainter& p) {
  page(p, QRectF(4, 2, 24, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  for (qreal y : {8.0, 15.0, 22.0}) p.drawRect(QRectF(7, y, 16, 4.5));
  stroke(p, kInk, 1.2);
  for (qreal y : {10.25, 17.25, 24.25}) p.drawLine(QPointF(8, y), QPointF(22, y));
}

void drawFind(QPainter& p) { magnifier(p, QPointF(13, 13), 9.5); }

void drawFindNext(QPainter& p) {
  magnifier(p, QPointF(11, 11), 7.5);
  arrow(p, QPointF(26, 4), QPointF(26, 30), kGreen, 4.5);
}

void drawFindPrevious(QPainter& p) {
  magnifier(p, QPointF(11, 11), 7.5);
  arrow(p, QPointF(26, 30), QPointF(26, 4), kGreen, 4.5);
}

void drawOverview(QPainter& p) {
  outlined(p, QColor(0x8a, 0x4f, 0x24));
  p.drawPolygon(QPolygonF{QPointF(1, 9), QPointF(16, 12), QPointF(31, 9), QPointF(31, 28),
                          QPointF(16, 30), QPointF(1, 28)});
  outlined(p, kPaper);
  p.drawPolygon(QPolygonF{QPointF(3, 6), QPointF(15.5, 9), QPointF(15.5, 27), QPointF(3, 24)});
  p.drawPolygon(QPolygonF{QPointF(16.5, 9), QPointF(29, 6), QPointF(29, 24), QPointF(16.5, 27)});
  stroke(p, kLine, 1.3);
  for (qreal y : {12.0, 16.0, 20.0}) {
    p.drawLine(QPointF(5.5, y - 2), QPointF(13, y));
    p.drawLine(QPointF(19, y), QPointF(26.5, y - 2));
  }
}

void drawRegister(QPainter& p) {
  outlined(p, kBlue);
  p.drawEllipse(QPointF(10, 9), 5, 5);
  QPainterPath body;
  body.moveTo(2, 29);
  body.cubicTo(2, 15, 18, 15, 18, 29);
  body.closeSubpath();
  p.drawPath(body);
  stroke(p, kInk, 2.6);
  for (qreal y : {8.0, 15.0, 22.0, 29.0}) p.drawLine(QPointF(22, y), QPointF(30, y));
}

void drawNoteNew(QPainter& p) {
  yellowNote(p, QRectF(3, 4, 20, 24));
  textLines(p, QRectF(6, 10, 12, 12));
  pen(p, QPointF(14, 25), QPointF(30, 7), QColor(0xe6, 0x7e, 0x22));
}

void drawNoteSave(QPainter& p) {
  outlined(p, kBlue);
  p.drawRoundedRect(QRectF(3, 3, 26, 26), 2.5, 2.5);
  outlined(p, kPaper);
  p.drawRect(QRectF(8, 3, 16, 10));
  outlined(p, QColor(0x9a, 0xa3, 0xad));
  p.drawRect(QRectF(9, 19, 14, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRect(QRectF(18, 5, 3, 6));
}

void drawFont(QPainter& p) {
  stroke(p, kInk, 4);
  p.drawLine(QPointF(5, 27), QPointF(16, 4));
  p.drawLine(QPointF(16, 4), QPointF(27, 27));
  stroke(p, kInk, 3);
  p.drawLine(QPointF(10, 18), QPointF(22, 18));
  stroke(p, kRed, 2.5);
  p.drawLine(QPointF(3, 30.5), QPointF(29, 30.5));
}

void drawNoteList(QPainter& p) {
  yellowNote(p, QRectF(11, 2, 19, 19));
  yellowNote(p, QRectF(7, 6, 19, 19));
  yellowNote(p, QRectF(3, 10, 19, 19));
  textLines(p, QRectF(6, 15, 12, 10));
}

void drawFindInNote(QPainter& p) {
  yellowNote(p, QRectF(2, 2, 20, 24));
  textLines(p, QRectF(5, 8, 12, 12));
  magnifier(p, QPointF(21, 20), 6.5);
}

void drawTileSideBySide(QPainter& p) {
  window(p, QRectF(2, 5, 13, 22));
  window(p, QRectF(17, 5, 13, 22));
}

void drawTileStacked(QPainter& p) {
  window(p, QRectF(3, 2, 26, 13));
  window(p, QRectF(3, 17, 26, 13));
}

void drawCascade(QPainter& p) {
  window(p, QRectF(2, 2, 18, 15));
  window(p, QRectF(7, 8, 18, 15));
  window(p, QRectF(12, 14, 18, 15));
}

void drawBible(QPainter& p) {
  outlined(p, QColor(0x7b, 0x1e, 0x1e));
  p.drawRoundedRect(QRectF(5, 2, 22, 28), 2, 2);
  stroke(p, QColor(0x4a, 0x10, 0x10), 2);
  p.drawLine(QPointF(9, 3), QPointF(9, 29));
  stroke(p, kGold, 3);
  p.drawLine(QPointF(18, 7), QPointF(18, 24));
  p.drawLine(QPointF(13, 12), QPointF(23, 12));
}

void drawWordProcessor(QPainter& p) {
  page(p, QRectF(3, 2, 20, 27));
  textLines(p, QRectF(6, 9, 13, 16));
  pen(p, QPointF(15, 26), QPointF(30, 9), kBlue);
}

void drawHelp(QPainter& p) {
  outlined(p, kBlue, QColor(0x1f, 0x4f, 0x8f));
  p.drawEllipse(QPointF(16, 16), 14, 14);
  QPainterPath mark;
  mark.moveTo(11.5, 12.5);
  mark.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
  mark.cubicTo(20.5, 15.5, 16, 16, 16, 20);
  stroke(p, kPaper, 3.5);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(16, 24.5), 2.2, 2.2);
}

void drawWeb(QPainter& p) {
  outlined(p, kSky, kBlue, 2);
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 16), 6, 13.5);
  p.drawLine(QPointF(16, 2.5), QPointF(16, 29.5));
  p.drawLine(QPointF(2.5, 16), QPointF(29.5, 16));
  p.drawLine(QPointF(5, 9), QPointF(27, 9));
  p.drawLine(QPointF(5, 23), QPointF(27, 23));
}

void drawContents(QPainter& p) {
  page(p, QRectF(4, 2, 24, 28));
  for (qreal y : {10.0, 15.0, 20.0, 25.0}) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(9, y), 1.7, 1.7);
    stroke(p, kLine, 1.6);
    p.drawLine(QPointF(12.5, y), QPointF(24, y));
  }
}

void drawPictureText(QPainter& p) {
  outlined(p, kSky);
  p.drawRect(QRectF(2, 3, 21, 17));
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawPolygon(
      QPolygonF{QPointF(3, 19), QPointF(10, 9), QPointF(15, 15), QPointF(18, 12), QPointF(22, 19)});
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(18, 7.5), 2.3, 2.3);
  page(p, QRectF(15, 13, 15, 18));
  textLines(p, QRectF(18, 20, 8, 8));
}

struct ToolPicture {
  const char* tool;
  Draw draw;
  const char* theme;  // standard icon name, or nullptr
};

// Tools that run the same command share a picture.
const ToolPicture kPictures[] = {
    {tool::MenuMainExport, drawExport, "document-save-as"},
    {tool::Speichern, drawExport, "document-save-as"},
    {tool::TCExport, drawExport, "document-save-as"},
    {tool::TBExport, drawExport, "document-save-as"},
    {tool::MenuMainPrint, drawPrint, "document-print"},
    {tool::Drucken, drawPrint, "document-print"},
    {tool::TCPrint, drawPrint, "document-print"},
    {tool::TBPrint, drawPrint, "document-print"},
    {tool::MenuEDitCut, drawCut, "edit-cut"},
    {tool::TNCut, drawCut, "edit-cut"},
    {tool::MenuEditCopy, drawCopy, "edit-copy"},
    {tool::Kopieren, drawCopy, "edit-copy"},
    {tool::TCCopy, drawCopy, "edit-copy"},
    {tool::TNCopy, drawCopy, "edit-copy"},
    {tool::TBCopy, drawCopy, "edit-copy"},
    {tool::MenuEditPaste, drawPaste, "edit-paste"},
    {tool::TNPaste, drawPaste, "edit-paste"},
    {tool::MenuEditDelete, drawDelete, "edit-delete"},
    {tool::TNDel, drawDelete, "edit-delete"},
    {tool::MenuNavNext, drawNext, "go-next"},
    {tool::Weiter, drawNext, "go-next"},
    {tool::MenuNavPre, drawPrevious, "go-previous"},
    {tool::Zurueck, drawPrevious, "go-previous"},
    {tool::MenuNavDown, drawParagraphDown, "go-down"},
    {tool::MenuNavUp, drawParagraphUp, "go-up"},
    {tool::MenuNavHistory, drawHistory, "document-open-recent"},
    {tool::History, drawHistory, "document-open-recent"},
    {tool::MenuNavCBookmark, drawBookmarkNew, "bookmark-new"},
    {tool::BookmarkIcon, drawBookmarkNew, "bookmark-new"},
    {tool::MenuNavMBookmark, drawBookmarks, nullptr},
    {tool::BookmarkMgrIcon, drawBookmarks, nullptr},
    {tool::MenuNavTMarker, drawMarker, nullptr},
    {tool::TMarkerCreate, drawMarker, nullptr},
    {tool::MenuNavMMarker, drawMarkerManage, nullptr},
    {tool::TMarkerM, drawMarkerManage, nullptr},
    {tool::MenuSearchWord, drawFind, "edit-find"},
    {tool::Suchen, drawFind, "edit-find"},
    {tool::TCSearch, drawFind, "edit-find"},
    {tool::MenuSearchWordAgain, drawFindNext, nullptr},
    {tool::Find2, drawFindNext, nullptr},
    {tool::MenuNoteSearchAgain, drawFindNext, nullptr},
    {tool::MenuSerachAgainBack, drawFindPrevious, nullptr},
    {tool::Find3, drawFindPrevious, nullptr},
    {tool::MenuOverviewBuch1, drawOverview, "document-open"},
    {tool::Oeffnen, drawOverview, "document-open"},
    {tool::MenuOverviewAuthor, drawRegister, nullptr},
    {tool::MenuNoteNew, drawNoteNew, nullptr},
    {tool::note, drawNoteNew, nullptr},
    {tool::TCNote, drawNoteNew, nullptr},
    {tool::MenuNoteSave, drawNoteSave, "document-save"},
    {tool::MenuNoteFont, drawFont, "preferences-desktop-font"},
    {tool::MenuNotesLoad, drawNoteList, nullptr},
    {tool::NoteList, drawNoteList, nullptr},
    {tool::MenuNoteSearchStart, drawFindInNote, nullptr},
    {tool::MenuWindowNeb, drawTileSideBySide, nullptr},
    {tool::F1, drawTileSideBySide, nullptr},
    {tool::MenuWindowUber, drawTileStacked, nullptr},
    {tool::F2, drawTileStacked, nullptr},
    {tool::MenuWindowUberl, drawCascade, nullptr},
    {tool::F3, drawCascade, nullptr},
    {tool::MenuExtrasBible, drawBible, nullptr},
    {tool::Bible, drawBible, nullptr},
    {tool::TCBible, drawBible, nullptr},
    {tool::MenuExtrasText, drawWordProcessor, "accessories-text-editor"},
    {tool::Text, drawWordProcessor, "accessories-text-editor"},
    {tool::TCTextprog, drawWordProcessor, "accessories-text-editor"},
    {tool::TBText, drawWordProcessor, "accessories-text-editor"},
    {tool::MenuHelpHelp, drawHelp, "help-contents"},
    {tool::Hilfe, drawHelp, "help-contents"},
    {tool::MenuHelpInet, drawWeb, nullptr},
    {tool::TCopenContent, drawContents, nullptr},
    {tool::TGText, drawPictureText, nullptr},
};

const ToolPicture* pictureOf(const QString& toolName) {
  for (const ToolPicture& pic : kPictures)
    if (toolName == QString::fromUtf8(pic.tool)) return &pic;
  return nullptr;
}

QPixmap render(Draw draw, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  draw(p);
  return pm;
}

}  // namespace

QIcon ToolIcons::drawn(const QString& toolName) {
  const ToolPicture* pic = pictureOf(toolName);
  if (!pic) return {};
  QIcon icon;
  // The sizes menus and toolbars ask for; the disabled look is derived.
  for (int size : {16, 22, 24, 32, 48}) icon.addPixmap(render(pic->draw, size));
  return icon;
}

QString ToolIcons::themeName(const QString& toolName) {
  const ToolPicture* pic = pictureOf(toolName);
  return pic && pic->theme ? QString::fromLatin1(pic->theme) : QString();
}

QIcon ToolIcons::icon(const QString& toolName) {
  const QString theme = themeName(toolName);
  QIcon own = drawn(toolName);
  if (theme.isEmpty() || own.isNull()) return own;
  return QIcon::fromTheme(theme, own);
}

}  // namespace shell
