#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QImage;
class QTextDocument;

namespace platform {

// One print job on a printer, in twips (1440 per inch) with the origin at
// the printable area. Printing code talks to this instead of a device, so
// tests can record what would reach the paper and the program can print to
// a real printer or a PDF file.
class PrintJob {
 public:
  virtual ~PrintJob() = default;

  // Starts the job; false when there is no printer or it is not ready, and
  // then nothing else of the job may be called but the destructor.
  virtual bool begin() = 0;
  // Ends the current page and starts the next.
  virtual bool newPage() = 0;
  // Ends the job; the output is complete afterwards.
  virtual void end() = 0;

  // Width and height of the printable area, and its offset from the sheet's
  // top left corner.
  virtual QSizeF pageSizeTwips() const = 0;
  virtual QSizeF printableOffsetTwips() const = 0;

  // The font of drawText, textWidth and TH.
  virtual void setFont(const QFont& font) = 0;
  // Draws one line of text whose top lies at y.
  virtual void drawText(double x, double y, const QString& text) = 0;
  virtual double textWidth(const QString& text) const = 0;
  // The height of one line of "X".
  virtual double TH() const = 0;

  // Lays the document out in pages of the given size and answers the number
  // of pages; drawDocumentPage then draws page `page` (from 0) into `rect`.
  // The document must not be shown anywhere: its layout is the job's.
  virtual int paginate(QTextDocument& document, const QSizeF& pageTwips) = 0;
  virtual void drawDocumentPage(QTextDocument& document, int page, const QRectF& rect) = 0;

  // Draws the picture stretched into `rect`.
  virtual void drawImage(const QRectF& rect, const QImage& image) = 0;
};

// Makes the job of one printout; a printout that makes several jobs (one
// per copy) asks once per job. Nullptr: no printer.
using PrintJobFactory = std::function<std::unique_ptr<PrintJob>()>;

}  // namespace platform
