#pragma once

#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "output/graphics.h"
#include "platform/recording_print_job.h"
#include "platform/tool_registry.h"
#include "testkit/program_folder.h"
#include "testkit/program_state.h"

#include <QMdiArea>

#include <memory>
#include <string>
#include <vector>

// Hands every call on to a recording job that the test keeps after the
// printout has let go of its job.
class KeptPrintJob : public platform::PrintJob {
 public:
  explicit KeptPrintJob(platform::RecordingPrintJob& to) : to_(to) {}
  bool begin() override { return to_.begin(); }
  bool newPage() override { return to_.newPage(); }
  void end() override { to_.end(); }
  QSizeF pageSizeTwips() const override { return to_.pageSizeTwips(); }
  QSizeF printableOffsetTwips() const override { return to_.printableOffsetTwips(); }
  void setFont(const QFont& font) override { to_.setFont(font); }
  void drawText(double x, double y, const QString& text) override { to_.drawText(x, y, text); }
  double textWidth(const QString& text) const override { return to_.textWidth(text); }
  double TH() const override { return to_.TH(); }
  int paginate(QTextDocument& document, const QSizeF& page) override {
    return to_.paginate(document, page);
  }
  void drawDocumentPage(QTextDocument& document, int page, const QRectF& rect) override {
    to_.drawDocumentPage(document, page, rect);
  }
  void drawImage(const QRectF& rect, const QImage& image) override { to_.drawImage(rect, image); }

 private:
  platform::RecordingPrintJob& to_;
};

// A program folder with an issue of each periodical and a CD volume, the
// built text library, and a window area with the main tools the picture
// window switches. Print jobs are recorded.
struct OutputFixture : testkit::ProgramState {
  static testkit::Image picture(int w, int h, uint32_t colour) {
    testkit::Image image(w, h, 0xFFFFFF);
    image.fillRect(w / 4, h / 4, w / 2, h / 2, colour);
    return image;
  }

  static std::vector<testkit::ModuleSpec> modules() {
    using namespace testkit::markup;
    auto kgl = testkit::periodicalIssue(testkit::Family::Kalvoriten, 1, 3, 2005);
    kgl.section("Gottesdienste");
    kgl.article({.title = "Erster Artikel",
                 .headings = {"Anfang"},
                 .authors = "Anna Beispiel",
                 .text = title("Erster Artikel") + paragraph("Kurzer Text.") + pictureLink("k1") +
                         paragraph("Danach.")});
    kgl.article({.title = "Zweiter Artikel", .headings = {}, .authors = "", .text = {}});
    kgl.picture(
        {.code = "k1", .description = "Kerze am Altar", .image = picture(200, 150, 0xCC2200)});
    kgl.picture({.code = "k2", .description = "Breites Bild", .image = picture(900, 60, 0x2244AA)});

    auto tis = testkit::periodicalIssue(testkit::Family::Tisander, 2, 1, 2006);
    tis.section("Andachten");
    tis.article({.title = "Am Fluss",
                 .headings = {},
                 .authors = "Tom Beispiel",
                 .text = title("Am Fluss") + paragraph("Wasser.") + pictureLink("t1")});
    tis.picture(
        {.code = "t1", .description = "Fluss mit Schilf", .image = picture(120, 80, 0x228833)});

    auto mro = testkit::periodicalIssue(testkit::Family::Morovelle, 3, 12, 2004);
    mro.section("Predigten");
    mro.article({.title = "Advent",
                 .headings = {"Kein Untertitel"},
                 .authors = "Maria Muster",
                 .text = title("Advent") + paragraph("Text.") + pictureLink("m1")});
    mro.picture({.code = "m1", .description = "Stern", .image = picture(60, 60, 0xDDAA00)});

    auto cd = testkit::cdVolume(4, 1, 2, "Werkbuch", "Gottesdienste");
    cd.section("Teil");
    cd.article({.title = "Vorwort", .headings = {}, .authors = "", .text = {}, .topLevel = true});
    cd.article({.title = "Hauptteil", .headings = {"Mitte"}, .authors = "Eva Autor", .text = {}});
    return {kgl, tis, mro, cd};
  }

  OutputFixture() : ProgramState(specOf(modules())) {
    state.UserPath = q(user);
    state.TextBackColour = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("212")};
    state.ProgramOptions.ini_len = QStringLiteral("70");
    for (const char* t : {"MenuEdit",
                          "MenuEditCopy",
                          "MenuMainExport",
                          "MenuMainPrint",
                          "Kopieren",
                          "Speichern",
                          "Drucken",
                          "TCCopy",
                          "TCPrint",
                          "TBCopy",
                          "TBPrint",
                          "TBExport",
                          "F1",
                          "F2",
                          "F3",
                          "MenuWindMiniAll",
                          "MenuWindowCloseAll",
                          "MenuOverviewIndex",
                          "MenuNoteExport",
                          "MenuNoteFont",
                          "MenuNoteNew",
                          "MenuNoteSave",
                          "MenuNoteSearchAgain",
                          "MenuNoteSearchStart",
                          "MenuOverviewBildnachweis",
                          "MenuOverviewMitarbeiter",
                          "MenuOverviewTextnachweis",
                          "MenuOverviewBibel",
                          "MenuNavNext",
                          "MenuNavPre",
                          "Weiter",
                          "Zurück",
                          "note",
                          "BookmarkIcon",
                          "MenuNavDown",
                          "MenuNavUp",
                          "MenuNavGoTo",
                          "MenuNavGoBack",
                          "MenuNavTMarker",
                          "MenuNavCBookmark",
                          "TMarkerCreate",
                          "Find2",
                          "Find3",
                          "MenuSearchWordAgain",
                          "MenuSerachAgainBack",
                          "MenuSearchNewItemList",
                          "MenuNote",
                          "History",
                          "MenuNavHistory",
                          "MenuEDitCut",
                          "MenuEditDelete",
                          "MenuEditPaste"})
      tools.add(QString::fromUtf8(t));
    area.resize(1000, 800);
    area.show();
    graphics = new output::Graphics(state, &area);
    graphics->popUp = [this](const QString& band, const QPoint&) { popUps << band; };
    graphics->printers().jobFactoryOverride = recordJobs();
  }
  OutputFixture(const OutputFixture&) = delete;
  OutputFixture& operator=(const OutputFixture&) = delete;

  int row(const char* folder) const {
    return state.Modules->moduleTable().FindModuleByFolder(QString::fromUtf8(folder)).value_or(-1);
  }
  QString ref(const char* folder, int article) const {
    return article::MTextModul::ArticleRef(row(folder), article);
  }
  article::TextWindow* open(const char* folder, int article) {
    return article::MTextModul::OpenArticle(state, &area, article, row(folder));
  }

  // A job factory whose jobs land in `jobs`.
  platform::PrintJobFactory recordJobs() {
    return [this]() -> std::unique_ptr<platform::PrintJob> {
      jobs.push_back(std::make_unique<platform::RecordingPrintJob>());
      return std::make_unique<KeptPrintJob>(*jobs.back());
    };
  }

  output::Graphics* graphics = nullptr;  // owned by the area
  QStringList popUps;
  std::vector<std::unique_ptr<platform::RecordingPrintJob>> jobs;
};
