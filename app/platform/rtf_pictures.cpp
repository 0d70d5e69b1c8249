#include "platform/rtf_pictures.h"

#include "platform/rtf_units.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <QSet>

#include <algorithm>
#include <optional>

namespace platform::rtf_pictures {
namespace {

// Placeholders are drawn at most this large and scaled by the layout; one
// bit per pixel keeps a file of many of them small.
constexpr int kMaxPlaceholderSide = 512;

bool drawnByQt(const QByteArray& kind) { return kind == "pngblip" || kind == "jpegblip"; }

double clampSide(double side) { return std::clamp(side, 1.0, kMaxShownSide); }

// The picture decoded, when it is of a kind Qt draws, of sensible size, of
// no more than `maxPixels` pixels and not damaged; a null image otherwise.
// The size is read from the header before anything is decoded.
QImage decoded(const QByteArray& kind, const QByteArray& data, qint64 maxPixels) {
  if (!drawnByQt(kind) || data.size() > kMaxDecodedBytes) return QImage();
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, kind == "pngblip" ? "png" : "jpeg");
  const QSize size = reader.size();
  const qint64 limit = std::min(maxPixels, kMaxDecodedPixels);
  if (!size.isValid() || qint64(size.width()) * size.height() > limit) return QImage();
  QImage image;
  if (!reader.read(&image) || qint64(image.width()) * image.height() > limit) return QImage();
  return image;
}

QImage placeholder(QSizeF shown) {
  const int w = std::clamp(static_cast<int>(shown.width()), 2, kMaxPlaceholderSide);
  const int h = std::clamp(static_cast<int>(shown.height()), 2, kMaxPlaceholderSide);
  QImage image(w, h, QImage::Format_Mono);
  image.setColor(0, qRgb(255, 255, 255));
  image.setColor(1, qRgb(128, 128, 128));
  image.fill(0);
  image.setText(QStringLiteral("corvana"), QStringLiteral("placeholder"));
  for (int x = 0; x < w; ++x) {
    image.setPixel(x, 0, 1);
    image.setPixel(x, h - 1, 1);
  }
  for (int y = 0; y < h; ++y) {
    image.setPixel(0, y, 1);
    image.setPixel(w - 1, y, 1);
  }
  return image;
}

// The size a picture is shown with, in document pixels: its goal size in
// twips, else its own size (pixels of a bitmap, 0.01 mm of a metafile),
// each scaled by its \picscalex and \picscaley.
QSizeF shownSize(const Picture& p, const QImage& image) {
  const double sx = std::clamp(p.scalex, 1, 1000) / 100.0;
  const double sy = std::clamp(p.scaley, 1, 1000) / 100.0;
  double w = 0;
  double h = 0;
  if (p.goalw > 0 && p.goalh > 0) {
    w = p.goalw / kTwipsPerDocumentPixel;
    h = p.goalh / kTwipsPerDocumentPixel;
  } else if (!image.isNull()) {
    w = image.width();
    h = image.height();
  } else if (p.picw > 0 && p.pich > 0) {
    const bool bitmap = drawnByQt(p.kind) || p.kind.startsWith("dibitmap") ||
                        p.kind.startsWith("wbitmap");
    const double unit = bitmap ? 1.0 : 96.0 / 2540.0;
    w = p.picw * unit;
    h = p.pich * unit;
  } else {
    w = h = 96;
  }
  return QSizeF(clampSide(w * sx), clampSide(h * sy));
}

QString resourceName(const QByteArray& kind, const QByteArray& data) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(kind);
  hash.addData(data);
  return QStringLiteral("corvana-pict:") + QString::fromLatin1(hash.result().toHex());
}

// A placeholder's name tells the picture it stands for, so that a document
// that gets it from elsewhere (a printout, a paste) never takes one picture
// for another of the same size.
const QString kPlaceholderPrefix = QStringLiteral("corvana-pict:frame-");

QString placeholderName(QSizeF shown, const QString& pictureName) {
  return kPlaceholderPrefix +
         QStringLiteral("%1x%2-").arg(static_cast<int>(shown.width())).arg(static_cast<int>(shown.height())) +
         pictureName.mid(pictureName.indexOf(u':') + 1);
}

bool isPlaceholder(const QImage& image) {
  return image.text(QStringLiteral("corvana")) == QLatin1String("placeholder");
}

QImage imageResource(const QTextDocument& doc, const QString& name) {
  const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(name));
  return resource.typeId() == QMetaType::QImage ? qvariant_cast<QImage>(resource) : QImage();
}

qint64 pixelsOf(const QImage& image) {
  return image.isNull() || isPlaceholder(image) ? 0 : qint64(image.width()) * image.height();
}

// The pixels of the decoded pictures `doc` shows, each image counted once.
qint64 decodedPixels(const QTextDocument& doc) {
  QSet<QString> seen;
  qint64 pixels = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat cf = it.fragment().charFormat();
      if (!isPicture(cf)) continue;
      const QString name = cf.toImageFormat().name();
      if (seen.contains(name)) continue;
      seen.insert(name);
      pixels += pixelsOf(imageResource(doc, name));
    }
  }
  return pixels;
}

// The size the header of a PNG or JPEG gives; invalid for other data.
QSize headerSize(const QByteArray& kind, const QByteArray& data) {
  if (!drawnByQt(kind)) return QSize();
  QBuffer buffer;
  buffer.setData(data);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, kind == "pngblip" ? "png" : "jpeg").size();
}

}  // namespace

bool isPicture(const QTextFormat& format) {
  return format.isImageFormat() && format.hasProperty(kDataProperty);
}

qint64 pixelsLeft(const QTextDocument& doc) {
  return std::max<qint64>(0, kDocumentPixelBudget - decodedPixels(doc));
}

QTextImageFormat formatFor(const Picture& picture, QTextDocument& doc, qint64* pixelBudget) {
  const QString name = resourceName(picture.kind, picture.data);
  // The same picture again shows the image the document already has.
  QImage image = imageResource(doc, name);
  const bool had = !image.isNull();
  if (!had) {
    image = decoded(picture.kind, picture.data, pixelBudget ? *pixelBudget : kMaxDecodedPixels);
    if (pixelBudget) *pixelBudget -= pixelsOf(image);
  }
  const QSizeF shown = shownSize(picture, isPlaceholder(image) ? QImage() : image);
  QTextImageFormat f;
  if (image.isNull() || isPlaceholder(image)) {
    f.setName(placeholderName(shown, name));
    if (!doc.resource(QTextDocument::ImageResource, QUrl(f.name())).isValid())
      doc.addResource(QTextDocument::ImageResource, QUrl(f.name()), placeholder(shown));
  } else {
    f.setName(name);
    if (!had) doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
  }
  f.setWidth(shown.width());
  f.setHeight(shown.height());
  f.setProperty(kKindProperty, picture.kind);
  f.setProperty(kHeaderProperty, picture.header);
  f.setProperty(kDataProperty, picture.data);
  return f;
}

QTextImageFormat formatForImageBytes(const QByteArray& bytes, QTextDocument& doc, QSizeF shown,
                                     qint64* pixelBudget) {
  Picture p;
  p.kind = bytes.startsWith("\xFF\xD8") ? QByteArray("jpegblip") : QByteArray("pngblip");
  p.data = bytes;
  const QSize size = headerSize(p.kind, p.data);
  if (size.isValid() && !size.isEmpty()) {
    p.picw = size.width();
    p.pich = size.height();
  }
  if (shown.isEmpty()) shown = QSizeF(p.picw > 0 ? p.picw : 96, p.pich > 0 ? p.pich : 96);
  shown = QSizeF(clampSide(shown.width()), clampSide(shown.height()));
  p.goalw = static_cast<int>(shown.width() * kTwipsPerDocumentPixel);
  p.goalh = static_cast<int>(shown.height() * kTwipsPerDocumentPixel);
  p.header = "\\" + p.kind + "\\picw" + QByteArray::number(p.picw) + "\\pich" +
             QByteArray::number(p.pich) + "\\picwgoal" + QByteArray::number(p.goalw) +
             "\\pichgoal" + QByteArray::number(p.goalh);
  qint64 left = pixelBudget ? 0 : pixelsLeft(doc);
  return formatFor(p, doc, pixelBudget ? pixelBudget : &left);
}

void restoreResources(QTextDocument& doc, const QTextDocument* from) {
  std::optional<qint64> left;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat cf = it.fragment().charFormat();
      if (!isPicture(cf)) continue;
      const QTextImageFormat f = cf.toImageFormat();
      const QString name = f.name();
      if (doc.resource(QTextDocument::ImageResource, QUrl(name)).isValid()) continue;
      if (!left) left = pixelsLeft(doc);
      const QSizeF shown(f.width(), f.height());
      QImage image = from ? imageResource(*from, name) : QImage();
      if (image.isNull() && !name.startsWith(kPlaceholderPrefix))
        image = decoded(f.property(kKindProperty).toByteArray(),
                        f.property(kDataProperty).toByteArray(), *left);
      // What would take the document beyond its pixels is shown as a frame.
      if (pixelsOf(image) > *left) image = QImage();
      *left -= pixelsOf(image);
      doc.addResource(QTextDocument::ImageResource, QUrl(name),
                      image.isNull() ? placeholder(shown) : image);
    }
  }
}
std::string rtfOf(const QTextFormat& format) {
  if (!isPicture(format)) return std::string();
  const QByteArray header = format.property(kHeaderProperty).toByteArray();
  const QByteArray data = format.property(kDataProperty).toByteArray();
  std::string out = "{\\pict";
  // Only control words go back into the group; the header was read as such.
  for (char c : header)
    if (c != '{' && c != '}') out += c;
  out += "\r\n";
  static constexpr char kHex[] = "0123456789abcdef";
  out.reserve(out.size() + static_cast<size_t>(data.size()) * 2 + data.size() / 32 + 4);
  for (qsizetype i = 0; i < data.size(); ++i) {
    const auto byte = static_cast<unsigned char>(data[i]);
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
    if (i % 64 == 63) out += "\r\n";
  }
  out += "}";
  return out;
}

}  // namespace platform::rtf_pictures
