// Runs the note cycle of a day's work again and again in the running
// program and prints how much memory the program holds every so many
// cycles. One cycle opens an article, opens its note (a note that holds a
// table and a picture), types a word into it and takes it back out, saves
// the note with its own tool and closes every window with "Alle Fenster
// schließen". Nothing is printed. The columns:
//
//   cycle         the cycles done (the first line before any)
//   heap_kib      the heap in use: glibc's count of allocated bytes, in KiB
//   rss_kib       the resident size of the process, in KiB
//   windows       the child windows still open in the window area
//   widgets       the widgets of the whole application
//   objects       the objects below the application and the main window
//
// A window that leaves something behind when it closes shows as growth that
// does not level off.
//
// The article is the ARTICLE-th (from 1) of the module in row ROW.
//
//   CORVANA_HOME=<program folder> corvana_soak_note_window [CYCLES] [EVERY] [ROW] [ARTICLE]
#include "annotations/note_window.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/product_icon.h"
#include "core/text_library.h"
#include "overview/new_book.h"
#include "platform/bookmark_symbol_font.h"
#include "platform/keys_back.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"
#include "platform/rich_text_box.h"
#include "platform/system_launcher.h"
#include "platform/system_printer_probe.h"
#include "platform/tool_registry.h"
#include "shell/main_window.h"
#include "testkit/note_rtf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>
#include <fstream>
#include <string>

namespace {

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}


void press(Qt::Key key, const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return;
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(focus, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(focus, &up);
}

// A word typed at the end of the note and taken back out again with the
// backspace key, so the note keeps its size from cycle to cycle.
void typeAndTakeBack(annotations::NoteWindow& note) {
  platform::RichTextBox* box = note.notizfeld();
  box->setFocus();
  box->setSelStart(box->textLength());
  const QString word = QStringLiteral(" Amen");
  for (QChar c : word)
    press(c == u' ' ? Qt::Key_Space : static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A')),
          QString(c));
  for (qsizetype i = 0; i < word.size(); ++i) press(Qt::Key_Backspace, QString());
}

// A picture of the size of a small photo, so that whatever keeps a copy of
// it shows in the heap.
std::string photo() {
  QImage image(320, 240, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png.toStdString();
}

long long objectsBelow(const QObject* root) {
  return root->findChildren<QObject*>().size();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KQ_Corvana"));
  QApplication::setOrganizationName(QStringLiteral("Tamrisoft"));
  QApplication::setWindowIcon(core::productIcon());
  platform::installGermanQtTranslations();
  platform::registerBookmarkSymbolFont();
  const int cycles = argc > 1 ? std::stoi(argv[1]) : 400;
  const int every = argc > 2 ? std::stoi(argv[2]) : 25;
  // The demo's "Licht in der Dunkelheit": a text long enough for scroll bars.
  const int row = argc > 3 ? std::stoi(argv[3]) : 3;
  const int articleNo = argc > 4 ? std::stoi(argv[4]) : 1;

  // The program's own message boxes: the question before all windows close
  // is answered "Ja", any other (a note's save question) "Nein"; a message
  // that asks nothing is closed.
  platform::QtDialogs dialogs;
  QTimer answer;
  answer.setInterval(1);
  QObject::connect(&answer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    const bool closeAll = box->text().contains(QStringLiteral("alle Fenster"));
    QAbstractButton* b = box->button(closeAll ? QMessageBox::Yes : QMessageBox::No);
    if (!b) {
      // A message with nothing to decide: read and closed.
      std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
      b = box->escapeButton() ? box->escapeButton()
                              : static_cast<QAbstractButton*>(box->defaultButton());
    }
    if (b) b->click();
  });
  answer.start();
  platform::SystemLauncher launcher;
  core::TextLibrary textLibrary;
  platform::SystemPrinterProbe printer;
  shell::MainWindow window(core::Environment::fromSystem(),
                           core::Services{&dialogs, &launcher, &textLibrary, &printer, nullptr});
  window.setSplashMilliseconds(0);
  window.setProductInformation([] {});
  // As the program starts: the overview stands as the first child window.
  window.setOverviewOpener([&window] { overview::ShowOverview(window.state(), window.mdiArea()); });
  platform::returnKeysToMainWindow(&window);
  if (!window.MDIForm_Load()) return 1;
  window.show();
  core::AppState& state = window.state();
  QMdiArea* area = window.mdiArea();

  // The cycles run in the program's own event loop, one step after the
  // other, so windows are drawn and what is deleted later is deleted as in
  // the program.
  int cycle = 0;
  qsizetype standing = 0;
  QPointer<annotations::NoteWindow> note;
  const auto fail = [](const char* what, int at) {
    std::fprintf(stderr, "cycle %d: %s\n", at, what);
    std::fflush(stderr);
    _exit(1);
  };
  const auto report = [&] {
    std::printf("%d\t%zu\t%ld\t%lld\t%lld\t%lld\n", cycle, mallinfo2().uordblks / 1024,
                residentKiB(), static_cast<long long>(area->subWindowList().size()),
                static_cast<long long>(QApplication::allWidgets().size()),
                objectsBelow(&app) + objectsBelow(&window));
    std::fflush(stdout);
  };
  const std::vector<std::function<void()>> steps = {
      [&] {
        article::TextWindow* a = article::MTextModul::OpenArticle(state, area, articleNo, row);
        if (!a) fail("no article opened", cycle);
        if (cycle < 0) std::fprintf(stderr, "article: %s\n", qPrintable(a->caption()));
      },
      [&] {
        window.DispatchToolClick(QStringLiteral("MenuNoteNew"));
        note = annotations::NoteWindow::active(area);
        if (!note) fail("no note window opened", cycle);
      },
      [&] {
        // Before the first cycle the note gets its table and picture; every
        // cycle then loads them from its file.
        if (cycle < 0)
          note->notizfeld()->setTextRtfBytes(testkit::noteRtfWithTableAndPicture(photo()));
        else if (note->notizfeld()->text().count(QChar(0xFFFC)) != 1)
          fail("the note came without its picture", cycle);
        else
          typeAndTakeBack(*note);
      },
      [&] {
        note->Toolbar1().trigger(QStringLiteral("Speichern"));
        if (note->unsaved) fail("the note was not saved", cycle);
      },
      [&] { window.DispatchToolClick(QStringLiteral("MenuWindowCloseAll")); },
  };
  std::size_t step = 0;
  QTimer next;
  next.setSingleShot(true);
  next.setInterval(0);
  QObject::connect(&next, &QTimer::timeout, [&] {
    if (step < steps.size()) {
      steps[step++]();
      next.start();
      return;
    }
    // A cycle is done once all its windows are gone.
    if (area->subWindowList().size() > standing || !note.isNull()) {
      next.start();
      return;
    }
    step = 0;
    if (cycle < 0) std::printf("cycle\theap_kib\trss_kib\twindows\twidgets\tobjects\n");
    ++cycle;
    if (cycle % every == 0 || cycle == 1) report();
    if (cycle == cycles) {
      std::fflush(stdout);
      // Ends without taking the program down, so that a heap profiler run
      // over the soak lists what the cycles left behind among what was
      // never freed.
      _exit(0);
    }
    next.start();
  });
  // What "Alle Fenster schließen" leaves standing (the overview), once it
  // stands.
  QTimer::singleShot(0, [&] {
    standing = area->subWindowList().size();
    cycle = -1;
    next.start();
  });
  return app.exec();
}
