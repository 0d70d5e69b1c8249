#pragma once

#include "platform/print_job.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

namespace platform {

// A print job that only records what it is asked to print, for tests. Text
// is measured with a fixed width per character and line height, so expected
// positions follow from the page size alone.
class RecordingPrintJob : public PrintJob {
 public:
  struct Text {
    int page;  // from 1
    double x, y;
    QString text;
    QFont font;
  };
  struct DocumentPage {
    int page;     // the job's page, from 1
    int docPage;  // the document's page, from 0
    QRectF rect;
  };
  struct Image {
    int page;
    QRectF rect;
    QSize size;
  };

  explicit RecordingPrintJob(QSizeF pageTwips = {11906, 16838}, QSizeF offsetTwips = {0, 0});

  // Answers for the job: begin fails when not ready.
  bool ready = true;
  double charWidth = 100;   // twips per character of textWidth
  double lineHeight = 180;  // TH

  // What was printed.
  int begun = 0;
  int ended = 0;
  int pages = 0;  // pages started (the first by begin)
  std::vector<Text> texts;
  std::vector<DocumentPage> documentPages;
  std::vector<Image> images;
  QSizeF paginatedPage;           // the page size of the last paginate, in twips
  QString documentText;           // the plain text of the last paginated document
  QList<QColor> documentColours;  // the text colours in it, each once

  bool begin() override;
  bool newPage() override;
  void end() override;
  QSizeF pageSizeTwips() const override { return page_; }
  QSizeF printableOffsetTwips() const override { return offset_; }
  void setFont(const QFont& font) override { font_ = font; }
  void drawText(double x, double y, const QString& text) override;
  double textWidth(const QString& text) const override { return charWidth * text.size(); }
  double TH() const override { return lineHeight; }
  int paginate(QTextDocument& document, const QSizeF& pageTwips) override;
  void drawDocumentPage(QTextDocument& document, int page, const QRectF& rect) override;
  void drawImage(const QRectF& rect, const QImage& image) override;

  // The texts printed at y on page `page`.
  QStringList textsAt(int page, double y) const;

 private:
  QSizeF page_;
  QSizeF offset_;
  QFont font_;
};

}  // namespace platform
