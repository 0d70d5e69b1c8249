#include "output/drucken.h"

#include "article/mtextmodul.h"
#include "core/app_state.h"
#include "core/article_titles.h"
#include "core/global_fe_functions.h"
#include "core/ini_dec.h"
#include "core/module_def.h"
#include "core/order.h"
#include "core/product_title.h"
#include "core/table_of_contents.h"
#include "output/graphic_window.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <cmath>
#include <memory>
#include <utility>

namespace output {

namespace {

// The hourglass over a window while a picture prints, back to the window's
// own pointer on every way out.
class WaitCursor {
 public:
  explicit WaitCursor(QWidget* widget) : widget_(widget) {
    if (widget_) widget_->setCursor(Qt::WaitCursor);
  }
  ~WaitCursor() {
    if (widget_) widget_->unsetCursor();
  }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  QPointer<QWidget> widget_;
};

const core::ModuleRow* moduleRowOf(const core::AppState& state, int row) {
  if (!state.Modules) return nullptr;
  return state.Modules->moduleTable().rowAt(row);
}

QString noneIsEmpty(const QString& value) {
  return value == QLatin1String("#") ? QString() : value;
}

void blacken(QTextDocument& document) {
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  QTextCharFormat black;
  black.setForeground(QColor(Qt::black));
  cursor.mergeCharFormat(black);
}

}  // namespace

QFont Drucken::headerFont() { return QFont(QStringLiteral("Arial"), 8); }

QString Drucken::GetArticleTitle(const core::AppState& state, int row, int n) {
  const core::ModuleRow* module = moduleRowOf(state, row);
  if (!module || n < 1) return {};
  const auto path = state.Modules->GetModulePath(row);
  if (!path) return {};
  const auto contents = core::TableOfContents::load(*path);
  if (!contents) return {};
  const std::vector<QString> titles = core::ArticleTitles(*contents);
  return static_cast<size_t>(n) < titles.size() ? titles[static_cast<size_t>(n)] : QString();
}

PrintHeader Drucken::HeaderLines(const QString& title, const QString& subtitle,
                                 const QString& author, bool isMrO) {
  QString s = noneIsEmpty(subtitle);
  QString a = noneIsEmpty(author);
  if (s.isEmpty()) {
    s = a;
    a.clear();
  }
  PrintHeader header;
  header.lines = {title, s, isMrO ? QString() : a};
  header.isMrO = isMrO;
  return header;
}

PrintHeader Drucken::PrintHeaderLines(const core::AppState& state, const QString& ref) {
  QString cleaned = ref;
  const auto row = core::GlobalFEFunctions::RefModuleNo(cleaned);
  const auto article = core::GlobalFEFunctions::RefArticleNo(ref);
  if (!row || !article) return {};
  const QString title = GetArticleTitle(state, *row, *article);
  const core::ModuleRow* module = moduleRowOf(state, *row);
  if (!module) return HeaderLines(title, {}, {}, false);
  const article::ArticleInfo info =
      article::MTextModul::ReadArticleInfo(state, title, module->folder());
  return HeaderLines(title, info.ArticleInfoSubtitle, info.ArticleInfoAuthor, info.ArticleInfoMrO);
}

bool Drucken::PrintsInColour(const core::AppState& state) {
  return core::INIDec::ReadIniSetting(state, QStringLiteral("system"), QStringLiteral("printer")) ==
         QLatin1String("color");
}

QString Drucken::PictureFooter(bool isMrO) { return core::Order::address(isMrO ? 0 : 3); }

TextPrintResult Drucken::PrintRichText(const core::AppState& state, const QTextDocument& document,
                                       const QString& thisRef, int L, int T, int R, int B,
                                       const platform::PrintJobFactory& factory,
                                       const QPageRanges& pages) {
  if (!factory) return {TextPrintResult::NotBegun};
  const PrintHeader header = PrintHeaderLines(state, thisRef);
  const QString footer = core::productTitle();

  const std::unique_ptr<platform::PrintJob> job = factory();
  if (!job) return {TextPrintResult::NotBegun};
  job->setFont(headerFont());

  const QSizeF page = job->pageSizeTwips();
  const QSizeF offset = job->printableOffsetTwips();
  const double W = page.width();
  const double H = page.height();
  const double left = L - offset.width();
  const double top = T - offset.height();
  const double right = W - R + offset.width();
  const double bottom = H - B + offset.height();
  const QRectF textRect(left, top + 840, std::max(0.0, right - left),
                        std::max(0.0, bottom - (top + 840)));

  // The printout is made from a copy: blackening and the printer's layout
  // must not reach the article on screen.
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setDocumentMargin(0);
  if (!PrintsInColour(state)) blacken(*copy);

  // The layout's own page count ends the loop: every page shows what the
  // one before left over, and an empty text is one page. It is known
  // before the job begins, so a range beyond the article prints nothing.
  const int count = std::max(1, job->paginate(*copy, textRect.size()));
  if (!pages.isEmpty() && pages.firstPage() > count)
    return {TextPrintResult::OutsideText, count};
  if (!job->begin()) return {TextPrintResult::NotBegun, count};

  const double th = job->TH();
  bool firstSheet = true;
  for (int p = 1; p <= count; ++p) {
    // A page outside the chosen range is skipped; the printed ones keep
    // their numbers of the whole article.
    if (!pages.isEmpty() && !pages.contains(p)) continue;
    if (!std::exchange(firstSheet, false)) job->newPage();
    job->drawDocumentPage(*copy, p - 1, textRect);
    job->drawText(left, top - th, header.lines[0]);
    job->drawText(left, top, header.lines[1]);
    job->drawText(left, top + th, header.lines[2]);
    const double footerY = (H - bottom - th) / 2 + bottom;
    job->drawText(left, footerY, footer);
    const QString number = QStringLiteral("Seite ") + QString::number(p);
    job->drawText(W - job->textWidth(number) - left, footerY, number);
  }
  job->end();
  return {TextPrintResult::Printed, count};
}

QString Drucken::OutsideTextMessage(const QPageRanges& pages, int articlePages) {
  const QString has = articlePages == 1
                          ? QStringLiteral("Der Artikel hat nur eine Seite.")
                          : QStringLiteral("Der Artikel hat nur %1 Seiten.").arg(articlePages);
  QString chosen;
  if (pages.firstPage() == pages.lastPage())
    chosen = QStringLiteral("Die gewählte Seite %1 gibt es darin nicht").arg(pages.firstPage());
  else
    chosen = QStringLiteral("Die gewählten Seiten %1 bis %2 gibt es darin nicht")
                 .arg(pages.firstPage())
                 .arg(pages.lastPage());
  return has + u' ' + chosen + QStringLiteral(", darum wurde nichts gedruckt.");
}

bool Drucken::PrintPicture(const core::AppState& state, const QImage& picture,
                           const QString& thisPicRef, const platform::PrintJobFactory& factory,
                           QWidget* busy) {
  if (!factory) return false;
  const PrintHeader header = PrintHeaderLines(state, thisPicRef);
  const QString footer = PictureFooter(header.isMrO);

  const std::unique_ptr<platform::PrintJob> job = factory();
  if (!job) return false;
  job->setFont(headerFont());
  const WaitCursor hourglass(busy);
  if (!job->begin()) return false;

  const QSizeF page = job->pageSizeTwips();
  const double W = page.width();
  const double H = page.height();
  const double cx = std::round(W / 2);
  const double cy = H / 2;
  // 300 dots per inch, centred; a picture larger than the page is not
  // scaled down.
  const double w = picture.width() * 1440.0 / 300.0;
  const double h = picture.height() * 1440.0 / 300.0;
  if (!picture.isNull()) job->drawImage(QRectF(cx - w / 2, cy - h / 2, w, h), picture);

  const double th = job->TH();
  job->drawText(1500, 1500 - th, header.lines[0]);
  job->drawText(1500, 1500, header.lines[1]);
  job->drawText(1500, 1500 + th, header.lines[2]);
  job->drawText(1500, H - th, footer);
  job->end();
  return true;
}

bool Drucken::PrintPicture(const core::AppState& state, GraphicWindow& window,
                           const platform::PrintJobFactory& factory) {
  return PrintPicture(state, window.printbox, window.ThisPicRef, factory, &window);
}

}  // namespace output
