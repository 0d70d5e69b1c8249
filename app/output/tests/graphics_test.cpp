// Picture opening: the catalogue lookup, the picture folder of each family,
// failures, and the picture window's layout, tools, way back and printing.
#include "output/tests/output_fixture.h"

#include "output/graphic_window.h"
#include "output/graphic_window_layout.h"
#include "output/output_hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace output {
namespace {

TEST(LookupPicture, CodeMatchFirstThenTheLastLineHoldingTheId) {
  const QStringList catalogue{
      QStringLiteral("07 Kirche von außen"), QStringLiteral("12 Foto aus 2007"),
      QStringLiteral("k1 erste Kerze"),      QStringLiteral("   k1 zweite Kerze"),
      QStringLiteral("ab Text mit x"),       QStringLiteral("cd noch ein x hier"),
      QStringLiteral("Bildarchiv"),          QStringLiteral("q"),
      QStringLiteral("zz Letzte q-Zeile")};
  struct Case {
    const char* id;
    const char* code;  // nullptr: nothing found
    const char* description;
  };
  const Case cases[] = {
      // A later description holding the id does not take the picture of the
      // line whose code it is.
      {"07", "07", "Kirche von außen"},
      // No code matches: the last line holding the id anywhere.
      {"2007", "12", "Foto aus 2007"},
      {"x", "cd", "noch ein x hier"},
      // The last of two lines with the code; leading blanks do not count.
      {"k1", "k1", "zweite Kerze"},
      // A line of the one-character id alone is its own code, without text.
      {"q", "q", ""},
      // Found, but the line yields no code.
      {"Bild", nullptr, nullptr},
      {"fehlt", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const auto found = lookupPicture(catalogue, QString::fromUtf8(c.id));
    if (!c.code) {
      EXPECT_FALSE(found.has_value()) << c.id;
      continue;
    }
    ASSERT_TRUE(found.has_value()) << c.id;
    EXPECT_EQ(found->code, QString::fromUtf8(c.code)) << c.id;
    EXPECT_EQ(found->description, QString::fromUtf8(c.description)) << c.id;
  }
}

TEST(LookupPicture, CatalogueBytesInCodePage1252AndLinkTexts) {
  const auto found = lookupPicture(std::string_view("k0 x\r\nk1 Gr\xFC\xDF"
                                                    "e\r\nk2 y"),
                                   QStringLiteral("k1"));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->description, QStringLiteral("Grüße"));
  EXPECT_EQ(pictureIdOfLink(QStringLiteral("Abb. k1")), QStringLiteral("k1"));
  EXPECT_EQ(pictureIdOfLink(QStringLiteral("Abb.  k1 \r")), QStringLiteral("k1"));
  EXPECT_EQ(pictureIdOfLink(QStringLiteral("Abb.")), QString());
  EXPECT_EQ(printVersionOf(QStringLiteral("/prog/xrk/k1.dat")),
            QStringLiteral("/prog/xrk/pk1.jpg"));
  EXPECT_TRUE(picturesInSharedFolder(QStringLiteral("KGL 3/2005")));
  EXPECT_TRUE(picturesInSharedFolder(QStringLiteral("0")));
  EXPECT_FALSE(picturesInSharedFolder(QStringLiteral("kgl 3/2005")));
  EXPECT_FALSE(picturesInSharedFolder(QStringLiteral("TiS 1/2006")));
}

TEST(GraphicLayout, SmallWideTallBothAndTiny) {
  struct Case {
    const char* name;
    int W, H, PW, PH;
    QRect viewport;
    bool hBar, vBar;
    int hMax, vMax;
  };
  // Description 41 high, bars 17, button 25 (margin 8).
  const Case cases[] = {
      // Centred horizontally, and vertically in the height above the text.
      {"small", 480, 500, 200, 150, QRect(140, 155, 200, 150), false, false, 0, 0},
      // Wider: the horizontal bar under a viewport of the full width.
      {"wide", 480, 500, 900, 60, QRect(0, 200, 480, 43), true, false, 420, 17},
      // Taller: the vertical bar; the viewport ends above the description.
      {"tall", 480, 500, 200, 900, QRect(140, 0, 183, 459), false, true, 17, 441},
      {"both", 480, 500, 900, 900, QRect(0, 0, 463, 442), true, true, 437, 458},
  };
  for (const Case& c : cases) {
    GraphicLayoutInput in;
    in.W = c.W;
    in.H = c.H;
    in.PW = c.PW;
    in.PH = c.PH;
    const GraphicLayout l = layoutGraphicWindow(in);
    EXPECT_EQ(l.GWindow, c.viewport) << c.name;
    EXPECT_EQ(l.HScrollVisible, c.hBar) << c.name;
    EXPECT_EQ(l.VScrollVisible, c.vBar) << c.name;
    EXPECT_EQ(l.hMax, c.hMax) << c.name;
    EXPECT_EQ(l.vMax, c.vMax) << c.name;
    // Bars on the viewport's bottom and right edges; the description under
    // it, the button one margin after the description.
    if (c.hBar) {
      EXPECT_EQ(l.HScroll,
                QRect(c.viewport.left(), c.viewport.bottom() + 1, c.viewport.width(), 17))
          << c.name;
    }
    if (c.vBar) {
      EXPECT_EQ(l.VScroll, QRect(c.viewport.right() + 1, c.viewport.top(), 17, c.viewport.height()))
          << c.name;
    }
    const int b = c.hBar ? 17 : 0;
    const int v = c.vBar ? 17 : 0;
    EXPECT_EQ(l.ginfo, QRect(c.viewport.left(), c.viewport.bottom() + 1 + b,
                             c.viewport.width() + v - 25 - 8, 41))
        << c.name;
    EXPECT_EQ(l.TxtShow.topLeft(), QPoint(l.ginfo.right() + 1 + 8, l.ginfo.top() + 8)) << c.name;
  }
  // A window smaller than its bars and description: nothing below 0.
  GraphicLayoutInput tiny;
  tiny.W = 10;
  tiny.H = 20;
  tiny.PW = 200;
  tiny.PH = 150;
  const GraphicLayout l = layoutGraphicWindow(tiny);
  for (const QRect& r : {l.GWindow, l.HScroll, l.VScroll, l.ginfo, l.TxtShow}) {
    EXPECT_GE(r.width(), 0);
    EXPECT_GE(r.height(), 0);
  }
  EXPECT_EQ(l.GWindow.size(), QSize(0, 0));
  EXPECT_GE(l.hMax, 0);
  EXPECT_GE(l.vMax, 0);
}

TEST(ShowPicture, PeriodicalKglFromTheSharedFolderOthersFromTheirModule) {
  OutputFixture f;
  article::TextWindow* text = f.open("b1", 1);
  ASSERT_NE(text, nullptr);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->PicDatName.endsWith(QStringLiteral("/xrk/k1.dat"))) << w->PicDatName.toStdString();
  EXPECT_TRUE(w->printVersionPath().endsWith(QStringLiteral("/xrk/pk1.jpg")));
  EXPECT_EQ(w->PicFileName, QString());
  EXPECT_EQ(w->ThisPicRef, text->thisRef());
  EXPECT_EQ(w->windowTitle(), text->caption());
  EXPECT_EQ(w->description(), QStringLiteral("Kerze am Altar"));
  EXPECT_EQ(w->shownPicture().size(), QSize(200, 150));
  EXPECT_EQ(w->Graphic->size(), QSize(200, 150));
  EXPECT_EQ(f.area.activeSubWindow(), w->subWindow());

  // A Tisander article: its own module folder, whose catalogue may be
  // spelt in capitals.
  const QString folder = f.state.ContentPath + QStringLiteral("b2/");
  ASSERT_TRUE(
      QFile::rename(folder + QStringLiteral("pic.cbs"), folder + QStringLiteral("PIC.CBS")));
  f.open("b2", 1);
  GraphicWindow* t = f.graphics->ShowPicture(QStringLiteral("Abb. t1"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->PicDatName, folder + QStringLiteral("t1.dat"));
  EXPECT_EQ(t->description(), QStringLiteral("Fluss mit Schilf"));
  EXPECT_TRUE(f.dialogs.messages().isEmpty());
}

TEST(ShowPicture, EveryFailureIsTheOneMessageAndNoWindow) {
  OutputFixture f;
  const QString xrk = f.state.ContentPath + QStringLiteral("xrk/");
  ASSERT_TRUE(QFile::remove(xrk + QStringLiteral("k2.jpg")));
  f.open("b1", 1);
  const int before = static_cast<int>(f.area.subWindowList().size());
  for (const char* link : {"Abb. k2", "Abb. zz", "Abb.", "Ab", "Abb. ../k1"})
    EXPECT_EQ(f.graphics->ShowPicture(QString::fromUtf8(link)), nullptr) << link;
  // A catalogue that is gone.
  ASSERT_TRUE(QFile::remove(xrk + QStringLiteral("pic.cbs")));
  EXPECT_EQ(f.graphics->ShowPicture(QStringLiteral("Abb. k1")), nullptr);
  EXPECT_EQ(f.area.subWindowList().size(), before);
  const QString expected = QStringLiteral(
      "Warnung|Fehler beim Öffnen der Abbildung. Bitte informieren Sie die Hotline über diesen "
      "Fehler (E-Mail: hotline@corvana.example).");
  EXPECT_EQ(f.dialogs.messages(), QStringList(6, expected));
  EXPECT_EQ(f.dialogs.asked().front().icon, platform::MessageIcon::Critical);

  // Without an article window as the active child nothing happens at all.
  f.area.closeAllSubWindows();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.graphics->ShowPicture(QStringLiteral("Abb. k1")), nullptr);
  EXPECT_EQ(f.dialogs.messages().size(), 6);
}

TEST(ShowPicture, TheArticleWindowsLinkOpensAWindowEachTime) {
  OutputFixture f;
  InstallOutput(f.state, &f.area);
  f.open("b1", 1);
  ASSERT_TRUE(f.state.ArticleHooks.ShowPicture);
  f.state.ArticleHooks.ShowPicture(QStringLiteral("Abb. k1"));
  f.open("b1", 1);
  f.state.ArticleHooks.ShowPicture(QStringLiteral("Abb. k1"));
  int pictures = 0;
  for (QMdiSubWindow* sub : f.area.subWindowList())
    if (qobject_cast<GraphicWindow*>(sub->widget())) ++pictures;
  EXPECT_EQ(pictures, 2);
  EXPECT_TRUE(f.dialogs.messages().isEmpty());
}

TEST(GraphicWindow, ToolsOnActivationDeactivationAndClosing) {
  OutputFixture f;
  f.open("b1", 1);
  for (const auto& name : f.tools.names()) f.tools.setEnabled(name, false);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w, nullptr);
  const QStringList all{"MenuEdit",
                        "MenuEditCopy",
                        "MenuMainExport",
                        "MenuMainPrint",
                        "Kopieren",
                        "Speichern",
                        "Drucken",
                        "TBCopy",
                        "TBPrint",
                        "TBExport",
                        "F1",
                        "F2",
                        "F3",
                        "MenuWindMiniAll",
                        "MenuWindowCloseAll"};
  for (const QString& t : all) EXPECT_TRUE(f.tools.isEnabled(t)) << t.toStdString();
  // The article's context menu is not the picture's to switch.
  EXPECT_FALSE(f.tools.isEnabled(QStringLiteral("TCCopy")));
  EXPECT_FALSE(f.tools.isEnabled(QStringLiteral("TCPrint")));

  // Another child window comes to the front: the picture's own context
  // menu tools stay on, and so do the commands over all windows.
  f.tools.setEnabled(QStringLiteral("TCPrint"), true);
  auto* other = f.area.addSubWindow(new QWidget);
  other->show();
  f.area.setActiveSubWindow(other);
  for (const QString& t : all) {
    const bool stays = t == QLatin1String("TBCopy") || t == QLatin1String("TBPrint") ||
                       t == QLatin1String("TBExport") || t == QLatin1String("MenuWindMiniAll") ||
                       t == QLatin1String("MenuWindowCloseAll");
    EXPECT_EQ(f.tools.isEnabled(t), stays) << t.toStdString();
  }
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("TCPrint")));
  // Closed in the background: the active window's copy tools are its own.
  f.tools.setEnabled(QStringLiteral("Kopieren"), true);
  w->subWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.tools.isEnabled(QStringLiteral("Kopieren")));

  // Closed while active: copying goes off before the next window comes.
  GraphicWindow* again = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  EXPECT_EQ(again, nullptr);  // the active window is no article window
  f.area.setActiveSubWindow(f.area.subWindowList().front());
  again = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(again, nullptr);
  again->subWindow()->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.tools.isEnabled(QStringLiteral("MenuEditCopy")));
}

TEST(GraphicWindow, ScrollsPopsUpItsMenuAndKeepsAMaximisedSize) {
  OutputFixture f;
  f.open("b1", 1);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k2"));
  ASSERT_NE(w, nullptr);
  w->subWindow()->resize(400, 400);
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->HScroll->isVisibleTo(w));
  EXPECT_FALSE(w->VScroll->isVisibleTo(w));
  w->HScroll->setValue(100);
  EXPECT_EQ(w->Graphic->pos(), QPoint(-100, 0));

  w->Graphic_MouseDown(Qt::LeftButton, QPoint());
  w->Graphic_MouseDown(Qt::RightButton, QPoint());
  EXPECT_EQ(f.popUps, QStringList{QStringLiteral("GraphicPopUp")});

  w->subWindow()->showMaximized();
  QCoreApplication::processEvents();
  const QSize maximised = w->subWindow()->size();
  w->Form_Resize1();
  EXPECT_EQ(w->subWindow()->size(), maximised);
  EXPECT_TRUE(QMetaObject::invokeMethod(w, "Graphic1_Resize"));
}

TEST(GraphicWindow, TxtShowLeadsBackToTheOpenArticleOrOpensItAgain) {
  OutputFixture f;
  article::TextWindow* text = f.open("b1", 1);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w, nullptr);
  f.open("b2", 1);  // another article in front
  f.area.setActiveSubWindow(w->subWindow());
  w->TxtShow->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.area.subWindowList().size(), 2);
  EXPECT_EQ(article::activeTextWindow(&f.area), text);

  // The article window is gone: the article opens in a new one.
  GraphicWindow* w2 = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w2, nullptr);
  const QString ref = w2->ThisPicRef;
  // Held by a guard: the memory of the closed window may well hold the new
  // one, so their addresses say nothing.
  const QPointer<article::TextWindow> closed(text);
  text->subWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(closed.isNull());
  EXPECT_EQ(f.area.subWindowList().size(), 2);
  f.area.setActiveSubWindow(w2->subWindow());
  w2->OpenRelText();
  QCoreApplication::processEvents();
  article::TextWindow* reopened = article::activeTextWindow(&f.area);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->thisRef(), ref);
  EXPECT_EQ(f.area.subWindowList().size(), 2);
  for (QMdiSubWindow* sub : f.area.subWindowList())
    EXPECT_EQ(qobject_cast<GraphicWindow*>(sub->widget()), nullptr);
}

TEST(GraphicWindow, PrintsOneJobPerCopyAndFallsBackToTheShownPicture) {
  OutputFixture f;
  f.open("b1", 1);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w, nullptr);
  f.dialogs.answerPrinter(3);
  w->PrintText();
  ASSERT_EQ(f.jobs.size(), 3u);
  for (const auto& job : f.jobs) {
    EXPECT_EQ(job->begun, 1);
    EXPECT_EQ(job->pages, 1);
    ASSERT_EQ(job->images.size(), 1u);
    EXPECT_EQ(job->images[0].size, QSize(200, 150));
    EXPECT_EQ(job->textsAt(1, 1500 - job->lineHeight),
              QStringList{QStringLiteral("Erster Artikel")});
  }
  // Without a dialog: once, on the printer chosen before.
  w->PrintText1();
  EXPECT_EQ(f.jobs.size(), 4u);
  // A cancelled dialog prints nothing.
  f.dialogs.cancel(platform::ScriptedDialogs::Kind::Printer);
  w->PrintText();
  EXPECT_EQ(f.jobs.size(), 4u);

  // No print version: the picture on screen is printed, not an empty page.
  ASSERT_TRUE(QFile::remove(w->printVersionPath()));
  w->PrintText1();
  ASSERT_EQ(f.jobs.size(), 5u);
  ASSERT_EQ(f.jobs[4]->images.size(), 1u);
  EXPECT_EQ(f.jobs[4]->images[0].size, QSize(200, 150));
  EXPECT_TRUE(f.dialogs.problems().isEmpty())
      << f.dialogs.problems().join(QLatin1Char(';')).toStdString();
}

TEST(GraphicWindow, WithoutASystemPrinterTheDialogNamesOneOnce) {
  OutputFixture f;
  f.printer = platform::FixedPrinterProbe(false);
  f.open("b1", 1);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w, nullptr);
  f.dialogs.answerPrinter(1);
  w->PrintText1();
  w->PrintText1();
  EXPECT_EQ(f.jobs.size(), 2u);
  int asked = 0;
  for (const auto& q : f.dialogs.asked())
    if (q.kind == platform::ScriptedDialogs::Kind::Printer) ++asked;
  EXPECT_EQ(asked, 1);
  // Cancelled at the first time: nothing is printed.
  OutputFixture g;
  g.printer = platform::FixedPrinterProbe(false);
  g.open("b1", 1);
  GraphicWindow* x = g.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(x, nullptr);
  g.dialogs.cancel(platform::ScriptedDialogs::Kind::Printer);
  x->PrintText1();
  EXPECT_TRUE(g.jobs.empty());
}

TEST(ArticlePrinting, TheArticleWindowsCommandsPrintThroughDrucken) {
  OutputFixture f;
  Graphics* installed = InstallOutput(f.state, &f.area);
  installed->printers().jobFactoryOverride = f.recordJobs();
  article::TextWindow* text = f.open("b1", 1);
  ASSERT_NE(text, nullptr);
  f.dialogs.answerPrinter(2);
  text->PrintText();
  ASSERT_EQ(f.jobs.size(), 2u);
  text->PrintText1();
  ASSERT_EQ(f.jobs.size(), 3u);
  for (const auto& job : f.jobs) {
    EXPECT_EQ(job->ended, 1);
    EXPECT_EQ(job->textsAt(1, 1500 - job->lineHeight),
              QStringList{QStringLiteral("Erster Artikel")});
    EXPECT_TRUE(job->documentText.contains(QStringLiteral("Kurzer Text.")));
  }
  // With the dialog the right margin is 2000, without it 1500.
  EXPECT_EQ(f.jobs[0]->documentPages.at(0).rect.right(), 11906 - 2000);
  EXPECT_EQ(f.jobs[2]->documentPages.at(0).rect.right(), 11906 - 1500);
}

// A printer that cannot begin (switched off, not ready): the print
// commands say so once, however many copies were asked for.
TEST(ArticlePrinting, APrintoutThatCannotBeginIsReported) {
  OutputFixture f;
  Graphics* installed = InstallOutput(f.state, &f.area);
  int made = 0;
  installed->printers().jobFactoryOverride = [&made]() -> std::unique_ptr<platform::PrintJob> {
    ++made;
    auto job = std::make_unique<platform::RecordingPrintJob>();
    job->ready = false;
    return job;
  };
  f.graphics->printers().jobFactoryOverride = installed->printers().jobFactoryOverride;
  article::TextWindow* text = f.open("b1", 1);
  ASSERT_NE(text, nullptr);
  f.dialogs.answerPrinter(3);
  text->PrintText();
  text->PrintText1();
  GraphicWindow* picture = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(picture, nullptr);
  f.dialogs.answerPrinter(2);
  picture->PrintText();
  picture->PrintText1();
  EXPECT_EQ(made, 4);
  ASSERT_EQ(f.dialogs.messages().size(), 4);
  for (const QString& message : f.dialogs.messages())
    EXPECT_TRUE(message.contains(QStringLiteral("Der Druck konnte nicht beginnen")))
        << message.toStdString();
}

// The same with Qt's own printer, as the print dialog gives it: a file in a
// folder that does not exist cannot be written, so the printout cannot
// begin. Article and picture say so; nothing is written.
TEST(ArticlePrinting, APrintoutIntoAFileThatCannotBeWrittenIsReported) {
  OutputFixture f;
  Graphics* installed = InstallOutput(f.state, &f.area);
  ASSERT_FALSE(installed->printers().jobFactoryOverride);
  const QString nowhere = f.q(f.dir.file("fehlt/ausdruck.pdf"));
  article::TextWindow* text = f.open("b1", 1);
  ASSERT_NE(text, nullptr);
  f.dialogs.answerPrinter(1, nowhere);
  text->PrintText();
  GraphicWindow* picture = installed->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(picture, nullptr);
  f.dialogs.answerPrinter(1, nowhere);
  picture->PrintText();
  ASSERT_EQ(f.dialogs.messages().size(), 2) << f.dialogs.messages().join(u'\n').toStdString();
  for (const QString& message : f.dialogs.messages())
    EXPECT_TRUE(message.contains(QStringLiteral("Der Druck konnte nicht beginnen")))
        << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// After a printout into a file through the dialog, printing without the
// dialog asks for the file again instead of writing over the one before.
TEST(ArticlePrinting, PrintingIntoAFileAsksForTheFileEachTime) {
  OutputFixture f;
  InstallOutput(f.state, &f.area);  // printing on real (PDF) printers
  article::TextWindow* text = f.open("b1", 1);
  ASSERT_NE(text, nullptr);
  const QString first = f.q(f.dir.file("erster.pdf"));
  const QString second = f.q(f.dir.file("zweiter.pdf"));
  f.dialogs.answerPrinter(1, first);
  text->PrintText();
  QFile written(first);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray before = written.readAll();
  written.close();
  ASSERT_TRUE(before.startsWith("%PDF"));

  f.dialogs.answerPrinter(1, second);
  text->PrintText1();
  int asked = 0;
  for (const auto& q : f.dialogs.asked())
    if (q.kind == platform::ScriptedDialogs::Kind::Printer) ++asked;
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(QFileInfo(second).size() > 0);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), before);
  // Cancelled: nothing is printed anywhere.
  f.dialogs.cancel(platform::ScriptedDialogs::Kind::Printer);
  QFile::remove(second);
  text->PrintText1();
  EXPECT_FALSE(QFileInfo::exists(second));
  EXPECT_TRUE(f.dialogs.problems().isEmpty())
      << f.dialogs.problems().join(QLatin1Char(';')).toStdString();
}

TEST(GraphicWindow, PictureFormatsAndTheBackButtonsIcon) {
  ensureQtApplication();
  const QList<QByteArray> formats = QImageReader::supportedImageFormats();
  EXPECT_TRUE(formats.contains("jpeg"));
  EXPECT_TRUE(formats.contains("bmp"));
  OutputFixture f;
  // "back.cbs" is a bitmap whatever its name says; missing: no icon.
  testkit::writeFile(f.user + "back.cbs", testkit::encodeBmp(testkit::Image(16, 16, 0x336699)));
  f.open("b1", 1);
  GraphicWindow* w = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->TxtShow->icon().isNull());
  EXPECT_EQ(w->TxtShow->toolTip(), QStringLiteral("Zu Abbildung gehörigen Text anzeigen"));
  QFile::remove(f.state.UserPath + QStringLiteral("back.cbs"));
  f.open("b1", 1);
  GraphicWindow* bare = f.graphics->ShowPicture(QStringLiteral("Abb. k1"));
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->TxtShow->icon().isNull());
}

}  // namespace
}  // namespace output
