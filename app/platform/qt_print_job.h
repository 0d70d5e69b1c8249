#pragma once

#include "platform/print_job.h"

#include <QPainter>

#include <memory>

class QPrinter;

namespace platform {

// A print job on a QPrinter: a painter scaled to twips whose origin is the
// printable area (for a printer that prints the full sheet, the PDF writer
// among them, the sheet itself).
class QtPrintJob : public PrintJob {
 public:
  // Prints on `printer`, which must outlive the job.
  explicit QtPrintJob(QPrinter& printer);
  // Prints on a printer of its own.
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer);
  ~QtPrintJob() override;

  // A job that writes a PDF file of A4 pages.
  static std::unique_ptr<QtPrintJob> toPdf(const QString& path);

  bool begin() override;
  bool newPage() override;
  void end() override;
  QSizeF pageSizeTwips() const override;
  QSizeF printableOffsetTwips() const override;
  void setFont(const QFont& font) override;
  void drawText(double x, double y, const QString& text) override;
  double textWidth(const QString& text) const override;
  double TH() const override;
  int paginate(QTextDocument& document, const QSizeF& pageTwips) override;
  void drawDocumentPage(QTextDocument& document, int page, const QRectF& rect) override;
  void drawImage(const QRectF& rect, const QImage& image) override;

  QPrinter& printer() { return *printer_; }

 private:
  double dpiX() const;
  double dpiY() const;
  // The resolution documents are laid out at.
  double layoutDpiX() const;
  double layoutDpiY() const;

  std::unique_ptr<QPrinter> owned_;
  QPrinter* printer_;
  QPainter painter_;
  QFont font_;
  bool active_ = false;
};

}  // namespace platform
