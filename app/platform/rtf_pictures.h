#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextFormat>

#include <string>

class QImage;
class QTextDocument;
class QTextImageFormat;

namespace platform {

// Pictures of a note as the RTF reader, the writer and the control share
// them. A picture is one character of the text (U+FFFC) whose format is a
// QTextImageFormat that carries the picture itself: its kind as RTF names it
// ("pngblip", "jpegblip", "wmetafile8", "emfblip", ...), the control words
// of its {\pict ...} group as they were read and its data bytes. The format
// thus carries the picture through copies, fragments and clones of the
// document; the image the layout draws is a resource of the document, made
// from the format again wherever it is missing (restoreResources).
//
// Pictures that Qt draws (PNG and JPEG of sensible size) are shown decoded;
// every other kind, and data beyond kMaxDecodedBytes, is shown as a framed
// placeholder of the picture's size and written back byte for byte.
namespace rtf_pictures {

inline constexpr int kKindProperty = QTextFormat::UserProperty + 0x5201;
inline constexpr int kHeaderProperty = QTextFormat::UserProperty + 0x5202;
inline constexpr int kDataProperty = QTextFormat::UserProperty + 0x5203;

// Data beyond this is kept and written back, never decoded.
inline constexpr qsizetype kMaxDecodedBytes = 32 * 1024 * 1024;
// Decoded images beyond this many pixels are not decoded (a PNG header can
// claim any size).
inline constexpr qint64 kMaxDecodedPixels = 40'000'000;
// Decoded pictures of one document, in pixels, on every path that gives it
// pictures (reading, pasting, printing); beyond it pictures are placeholders.
inline constexpr qint64 kDocumentPixelBudget = 64'000'000;
// The largest side a picture is shown with, in document pixels.
inline constexpr double kMaxShownSide = 4000;

// What the reader found in one {\pict ...} group.
struct Picture {
  QByteArray kind;    // "pngblip", "wmetafile8", ...; empty: no kind word
  QByteArray header;  // the group's control words, as read
  QByteArray data;
  // Sizes of the group: \picw, \pich (pixels for bitmaps, 0.01 mm for
  // metafiles), \picwgoal, \pichgoal (twips), \picscalex, \picscaley (%).
  int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

// True for a format this module made (a picture that is written back).
bool isPicture(const QTextFormat& format);

// The picture as a character format of `doc`, with the image it shows added
// to the document's resources. With `pixelBudget`, a decoded picture takes
// its pixels from it, and one beyond what is left is shown as a placeholder;
// its size is read before it is decoded. A picture the document already
// shows takes no pixels again.
QTextImageFormat formatFor(const Picture& picture, QTextDocument& doc,
                           qint64* pixelBudget = nullptr);

// What is left of kDocumentPixelBudget beside the pictures `doc` shows.
qint64 pixelsLeft(const QTextDocument& doc);

// A picture of PNG or JPEG bytes (a pasted image), shown at `shownSize`
// document pixels or, when empty, at its own size; decoded within
// `pixelBudget`, or within what is left of the document's when null.
QTextImageFormat formatForImageBytes(const QByteArray& bytes, QTextDocument& doc,
                                     QSizeF shownSize = QSizeF(),
                                     qint64* pixelBudget = nullptr);

// Adds the shown image of every picture of `doc` whose image the document
// lacks (after a fragment was inserted or the document was cloned): the
// image `from` shows under the same name (shared, not copied), else the
// picture decoded; within what is left of the document's pixels, beyond
// them a placeholder.
void restoreResources(QTextDocument& doc, const QTextDocument* from = nullptr);

// The {\pict ...} group of a picture format, for the writer; empty for a
// format that carries no picture.
std::string rtfOf(const QTextFormat& format);

}  // namespace rtf_pictures
}  // namespace platform
