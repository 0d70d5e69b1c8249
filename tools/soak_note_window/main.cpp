// Opens and closes the note of an article again and again in the running
// program and prints how much memory the program holds every so many
// cycles: the heap in use (glibc's count of allocated bytes), the resident
// size, and the note windows and widgets still there. A window that leaves
// something behind when it closes shows as growth that does not level off.
//
//   CORVANA_HOME=<program folder> corvana_soak_note_window [CYCLES] [EVERY]
#include "annotations/note_window.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/text_library.h"
#include "platform/qt_translations.h"
#include "platform/qt_dialogs.h"
#include "platform/system_launcher.h"
#include "platform/system_printer_probe.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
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

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KQ_Corvana"));
  QApplication::setOrganizationName(QStringLiteral("Tamrisoft"));
  platform::installGermanQtTranslations();
  const int cycles = argc > 1 ? std::stoi(argv[1]) : 200;
  const int every = argc > 2 ? std::stoi(argv[2]) : 25;

  // The program's own message boxes; the question whether to save the note
  // on closing is answered "Nein" as soon as it shows.
  platform::QtDialogs dialogs;
  QTimer answer;
  answer.setInterval(1);
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
  });
  answer.start();
  platform::SystemLauncher launcher;
  core::TextLibrary textLibrary;
  platform::SystemPrinterProbe printer;
  shell::MainWindow window(core::Environment::fromSystem(),
                           core::Services{&dialogs, &launcher, &textLibrary, &printer, nullptr});
  window.setSplashMilliseconds(0);
  window.setProductInformation([] {});
  if (!window.MDIForm_Load()) return 1;
  window.show();
  settle();

  core::AppState& state = window.state();
  article::TextWindow* article = article::MTextModul::OpenArticle(state, window.mdiArea(), 1, 0);
  if (!article) {
    std::fprintf(stderr, "no article to annotate\n");
    return 1;
  }
  settle();
  const QString ref = article->State.thisRef;
  const QString caption = article->caption();

  std::printf("cycle\theap_kib\trss_kib\tnote_windows\twidgets\n");
  for (int cycle = 0; cycle <= cycles; ++cycle) {
    if (cycle % every == 0) {
      std::printf("%d\t%zu\t%ld\t%lld\t%lld\n", cycle, mallinfo2().uordblks / 1024, residentKiB(),
                  static_cast<long long>(window.findChildren<annotations::NoteWindow*>().size()),
                  static_cast<long long>(QApplication::allWidgets().size()));
      std::fflush(stdout);
    }
    if (cycle == cycles) break;
    state.ArticleHooks.OpenNoteForArticle(ref, caption);
    settle();
    annotations::NoteWindow* note = annotations::NoteWindow::active(window.mdiArea());
    if (!note || !note->subWindow()) {
      std::fprintf(stderr, "cycle %d: no note window opened\n", cycle);
      return 1;
    }
    note->subWindow()->close();
    settle();
  }
  // Ends without taking the program down, so that a heap profiler run over
  // the soak lists what the cycles left behind among what was never freed.
  std::fflush(stdout);
  _exit(0);
}
