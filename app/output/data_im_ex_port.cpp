#include "output/data_im_ex_port.h"

#include "core/app_state.h"
#include "core/main_window_access.h"
#include "core/mod_browse_for_folder.h"
#include "core/product_title.h"
#include "output/user_data_import.h"
#include "output/user_file_ops.h"
#include "platform/write_failure.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace output {

namespace {

const char* const kGroupCaptions[3] = {"Programmeinstellungen, Bildschirmdarstellung", "Notizen",
                                       "Textmarker, Lesezeichen"};

QString noteWindowOpenText() {
  return QStringLiteral(
      "Bevor Sie Anwenderdaten exportieren oder importieren können, schließen Sie bitte alle "
      "Notizfenster.");
}

QString closingSentences() {
  return QStringLiteral(
      "Damit die Änderungen wirksam werden, wird nun das Programm geschlossen. Bitte starten Sie "
      "das Programm anschließend erneut.");
}

QString exportFailedText() {
  return QStringLiteral(
      "Beim Exportieren der Dateien ist ein Fehler aufgetreten.\r\n\r\n(Mögliche Ursachen: "
      "Das Zielverzeichnis könnte bereits Daten enthalten die schreibgeschützt sind. "
      "Weiterhin könnte der Datenträger voll sein. Versuchen Sie bitte die Daten in ein "
      "anderes Verzeichnis/Laufwerk zu exportieren.)");
}

// Items of a message one a line, the first twenty; `quoted`: each in
// quotation marks (titles).
QString namedList(const QStringList& items, bool quoted) {
  constexpr qsizetype kShown = 20;
  QStringList lines;
  for (qsizetype i = 0; i < std::min(items.size(), kShown); ++i)
    lines << (quoted ? u'"' + items[i] + u'"' : items[i]);
  if (items.size() > kShown)
    lines << QStringLiteral("… und %1 weitere.").arg(items.size() - kShown);
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

bool hasOpenNoteWindow(QMdiArea* area) {
  if (!area) return false;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    const QWidget* w = sub->widget();
    if (!w) continue;
    if (w->inherits("annotations::NoteWindow") || w->objectName() == QStringLiteral("NoteWindow"))
      return true;
  }
  return false;
}

DataImExPort::DataImExPort(core::AppState& state, QMdiArea* area, QWidget* parent,
                           std::shared_ptr<UserFileOps> files)
    : QDialog(parent),
      state_(state),
      area_(area),
      files_(files ? std::move(files) : std::make_shared<UserFileOps>()) {
  setObjectName(QStringLiteral("DataImExPort"));
  setWindowTitle(QStringLiteral("Anwenderdaten exportieren/importieren"));
  auto* layout = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  layout->addWidget(SSTab1);

  // The export page.
  auto* exportPage = new QWidget(SSTab1);
  auto* ex = new QVBoxLayout(exportPage);
  Frame1 = new QGroupBox(QStringLiteral("Wählen Sie hier die zu exportierenden Anwenderdaten aus:"),
                         exportPage);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QVBoxLayout(Frame1);
  for (int i = 0; i < 3; ++i) {
    Check1[i] = new QCheckBox(QString::fromUtf8(kGroupCaptions[i]), Frame1);
    Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    Check1[i]->setChecked(true);
    f1->addWidget(Check1[i]);
  }
  ex->addWidget(Frame1);
  Frame2 = new QGroupBox(QStringLiteral("Pfad für die zu exportierenden Dateien:"), exportPage);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QHBoxLayout(Frame2);
  bpfad = new QLineEdit(Frame2);
  bpfad->setObjectName(QStringLiteral("bpfad"));
  bcm = new QPushButton(QStringLiteral("..."), Frame2);
  bcm->setObjectName(QStringLiteral("bcm"));
  bcm->setFixedWidth(32);
  f2->addWidget(bpfad);
  f2->addWidget(bcm);
  ex->addWidget(Frame2);
  Command1 = new QPushButton(QStringLiteral("Exportieren"), exportPage);
  Command1->setObjectName(QStringLiteral("Command1"));
  ex->addWidget(Command1, 0, Qt::AlignRight);
  SSTab1->addTab(exportPage, QStringLiteral("  Exportieren  "));

  // The import page.
  auto* importPage = new QWidget(SSTab1);
  auto* im = new QVBoxLayout(importPage);
  Frame3 = new QGroupBox(QStringLiteral("Pfad für die zu importierenden Dateien:"), importPage);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QHBoxLayout(Frame3);
  npfad = new QLineEdit(Frame3);
  npfad->setObjectName(QStringLiteral("npfad"));
  Command2 = new QPushButton(QStringLiteral("..."), Frame3);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setFixedWidth(32);
  f3->addWidget(npfad);
  f3->addWidget(Command2);
  im->addWidget(Frame3);
  Command4 = new QPushButton(QStringLiteral("Einlesen"), importPage);
  Command4->setObjectName(QStringLiteral("Command4"));
  im->addWidget(Command4, 0, Qt::AlignRight);
  FrameImport =
      new QGroupBox(QStringLiteral("Folgende Elemente stehen zum Import zur Auswahl:"), importPage);
  FrameImport->setObjectName(QStringLiteral("FrameImport"));
  auto* fi = new QVBoxLayout(FrameImport);
  for (int i = 0; i < 3; ++i) {
    importI[i] = new QCheckBox(QString::fromUtf8(kGroupCaptions[i]), FrameImport);
    importI[i]->setObjectName(QStringLiteral("importI_%1").arg(i));
    importI[i]->setChecked(true);
    importI[i]->setEnabled(false);
    fi->addWidget(importI[i]);
  }
  im->addWidget(FrameImport);
  Command5 = new QPushButton(QStringLiteral("Importieren"), importPage);
  Command5->setObjectName(QStringLiteral("Command5"));
  Command5->setEnabled(false);
  im->addWidget(Command5, 0, Qt::AlignRight);
  SSTab1->addTab(importPage, QStringLiteral("  Importieren  "));

  Command3 = new QPushButton(QStringLiteral("Schließen"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  layout->addWidget(Command3, 0, Qt::AlignRight);

  // Return in a path box takes the page's own step with what was typed. The
  // folder chooser never answers it: cancelling the chooser empties the box.
  bcm->setAutoDefault(false);
  Command2->setAutoDefault(false);
  Command1->setDefault(true);
  connect(SSTab1, &QTabWidget::currentChanged, this,
          [this](int page) { (page == 0 ? Command1 : Command4)->setDefault(true); });

  connect(bcm, &QPushButton::clicked, this, [this] { bcm_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

DataImExPort::~DataImExPort() = default;

platform::MessageResult DataImExPort::tell(const QString& text, platform::MessageIcon icon,
                                           bool yesNo) {
  if (!state_.services.dialogs) return platform::MessageResult::No;
  return state_.services.dialogs->message(
      this, text, icon, yesNo ? platform::MessageButtons::YesNo : platform::MessageButtons::Ok,
      core::productTitle());
}

void DataImExPort::tellNoImportFile() {
  tell(QStringLiteral("Im angegebenen Verzeichnis wurde keine Import-Datei für die Anwenderdaten "
                      "von ") +
           core::productTitle() + QStringLiteral(" gefunden."),
       platform::MessageIcon::Critical);
}

bool DataImExPort::Form_Load() {
  if (!hasOpenNoteWindow(area_)) return true;
  tell(noteWindowOpenText(), platform::MessageIcon::Exclamation);
  return false;
}

void DataImExPort::bcm_Click() {
  bpfad->setText(
      core::modBrowseForFolder::BrowseForFolder(state_, this, QStringLiteral("Pfad wählen...")));
}

void DataImExPort::Command2_Click() {
  npfad->setText(
      core::modBrowseForFolder::BrowseForFolder(state_, this, QStringLiteral("Pfad wählen...")));
}

void DataImExPort::Command3_Click() { reject(); }

void DataImExPort::Command1_Click() {
  UserDataGroups groups{};
  for (int i = 0; i < 3; ++i) groups[i] = Check1[i]->isChecked();
  if (!groups[0] && !groups[1] && !groups[2]) {
    tell(QStringLiteral("Sie müssen mindestens ein Element für den Export auswählen."),
         platform::MessageIcon::Critical);
    return;
  }
  // A folder that does not exist yet is made; where that cannot be, the
  // message says why instead of guessing.
  const UserDataExport::Target target = UserDataExport::exportFolder(bpfad->text());
  if (!target.folder) {
    tell(QStringLiteral("Beim Exportieren der Dateien ist ein Fehler aufgetreten.\r\n\r\n") +
             target.problem,
         platform::MessageIcon::Critical);
    return;
  }
  const QString& folder = *target.folder;
  UserDataExport engine(state_, *files_);
  if (engine.hasEarlierExport(folder) &&
      tell(QStringLiteral("Das angegebene Verzeichnis enthält bereits exportierte Elemente. Soll "
                          "der Exportvorgang die bestehenden Daten überschreiben?"),
           platform::MessageIcon::Question, true) != platform::MessageResult::Yes)
    return;
  const auto result = engine.run(folder, groups);
  if (result.failures == 0)
    tell(QStringLiteral("Die gewählten Anwenderdaten wurden erfolgreich exportiert."),
         platform::MessageIcon::Exclamation);
  else if (const QString cause = platform::folderFailureCause(folder, 0); !cause.isEmpty())
    tell(QStringLiteral("Beim Exportieren der Dateien ist ein Fehler aufgetreten.\r\n\r\n") + cause,
         platform::MessageIcon::Critical);
  else
    tell(exportFailedText(), platform::MessageIcon::Critical);
}

void DataImExPort::Command4_Click() {
  const auto offered = UserDataImport::offeredGroups(npfad->text());
  if (!offered) {
    tellNoImportFile();
    return;
  }
  Command5->setEnabled(false);
  for (int i = 0; i < 3; ++i) {
    importI[i]->setChecked((*offered)[i]);
    importI[i]->setEnabled((*offered)[i]);
  }
  if ((*offered)[0] || (*offered)[1] || (*offered)[2]) {
    Command5->setEnabled(true);
    FrameImport->setEnabled(true);
  }
}

void DataImExPort::Command5_Click() {
  UserDataGroups groups{};
  for (int i = 0; i < 3; ++i) groups[i] = importI[i]->isEnabled() && importI[i]->isChecked();
  if (!groups[0] && !groups[1] && !groups[2]) {
    tell(QStringLiteral("Es wurden keine Elemente zum importieren ausgewählt."),
         platform::MessageIcon::Exclamation);
    return;
  }
  // A note window opened meanwhile would write the notes index back over
  // the imported lines when the program closes.
  if (hasOpenNoteWindow(area_)) {
    tell(noteWindowOpenText(), platform::MessageIcon::Exclamation);
    return;
  }
  if (tell(QStringLiteral("Hinweis: Beim Importieren von Anwenderdaten, werden bestehende "
                          "Einstellungen und Eintragungen überschrieben.\r\n\r\nSind Sie sicher, "
                          "dass Sie Anwenderdaten importieren wollen?\r\n\r\nWichtig: Nach "
                          "Abschluss des Importvorganges wird das Programm geschlossen."),
           platform::MessageIcon::Exclamation, true) != platform::MessageResult::Yes)
    return;
  if (!UserDataImport::offeredGroups(npfad->text())) {
    tellNoImportFile();
    return;
  }
  // The stores write nothing from here on: the files on disk are the
  // import's until the program has closed.
  state_.ImportRunning = true;
  UserDataImport engine(state_, *files_);
  // Many or large notes take a while: a bar shows it once a second has
  // passed. The import cannot be broken off half way, so it has no button.
  QProgressDialog progress(QStringLiteral("Die Anwenderdaten werden importiert ..."), QString(), 0,
                           1, this);
  progress.setCancelButton(nullptr);
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(1000);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Work is counted in bytes of notes: the bar shows parts of a thousand.
  progress.setMaximum(1000);
  engine.progress = [&progress](qint64 done, qint64 total) {
    progress.setValue(total > 0 ? static_cast<int>(std::min(done, total) * 1000 / total) : 0);
  };
  const auto result = engine.run(npfad->text(), groups);
  progress.close();
  if (!result.notesAlreadyThere.isEmpty())
    tell(QStringLiteral("Hinweis: Einige Notizen konnten nicht importiert werden, da zu dem "
                        "dazugehörigen Artikel bereits eine Notiz existiert:\r\n\r\n") +
             namedList(result.notesAlreadyThere, true),
         platform::MessageIcon::Exclamation);
  if (result.notTaken == 0 && result.leftOut.isEmpty()) {
    tell(QStringLiteral("Der Import der gewählten Anwenderdaten wurde erfolgreich durchgeführt. ") +
             closingSentences(),
         platform::MessageIcon::Exclamation);
  } else {
    QString text = QStringLiteral("Beim Importieren der Anwenderdaten ist ein Fehler aufgetreten. ");
    if (result.notTaken == 1) text += QStringLiteral("1 Eintrag wurde nicht übernommen. ");
    if (result.notTaken > 1)
      text += QStringLiteral("%1 Einträge wurden nicht übernommen. ").arg(result.notTaken);
    if (!result.leftOut.isEmpty())
      text += QStringLiteral("\r\n\r\n") + namedList(result.leftOut, false) +
              QStringLiteral("\r\n\r\n");
    tell(text + closingSentences(), platform::MessageIcon::Critical);
  }
  state_.ExitWithoutAsking = true;
  accept();
  if (closeMainWindow) closeMainWindow();
}

void ShowDataImExPort(core::AppState& state, QMdiArea* area, core::MainWindowAccess& main) {
  DataImExPort dialog(state, area, main.mainWidget());
  if (!dialog.Form_Load()) return;
  bool closeProgram = false;
  dialog.closeMainWindow = [&closeProgram] { closeProgram = true; };
  dialog.exec();
  if (closeProgram) main.mainWidget()->close();
}

}  // namespace output
