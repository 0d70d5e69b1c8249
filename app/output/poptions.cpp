#include "output/poptions.h"

#include "common/numbers.h"
#include "core/app_state.h"
#include "core/mod_browse_for_folder.h"
#include "core/mtextmodul.h"
#include "core/product_title.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <cmath>

namespace output {

namespace {

// Design places are in twips; 15 twips are one pixel at 96 dpi.
int px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect place(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

constexpr int kMinLength = 30;
constexpr int kMaxLength = 90;

const QString kNoSettingsNeeded = QStringLiteral("Keine Einstellungen notwendig.");
const QString kChooseFileTitle = QStringLiteral("Datei auswählen ...");
// Programs on Linux carry no ".exe": every file may be one.
const QString kProgramFilter = QStringLiteral("Alle Dateien (*)");

double leadingNumber(const QString& text) { return common::readLenientNumber(text.toStdString()); }

}  // namespace

POptions::POptions(core::AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  buildControls();
  nameControls();
  Form_Load();
}

void POptions::nameControls() {
  // The controls carry their names, for tools that find them by name.
  for (int i = 1; i <= 4; ++i)
    Prog[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Prog%1").arg(i));
  for (int i = 0; i <= 1; ++i)
    tprog[static_cast<size_t>(i)]->setObjectName(QStringLiteral("tprog%1").arg(i));
  const std::pair<QObject*, const char*> named[] = {
      {Frame1, "Frame1"}, {Frame2, "Frame2"},     {Frame3, "Frame3"},     {Frame4, "Frame4"},
      {bpfad, "bpfad"},   {bcm, "bcm"},           {tpfad, "tpfad"},       {tcm, "tcm"},
      {Label1, "Label1"}, {LenF, "LenF"},         {UpDown1, "UpDown1"},   {Label3, "Label3"},
      {pexit, "pexit"},   {Command2, "Command2"}, {Command1, "Command1"}, {Command3, "Command3"}};
  for (const auto& [object, name] : named) object->setObjectName(QString::fromLatin1(name));
}

void POptions::buildControls() {
  setWindowTitle(QStringLiteral("Programmeinstellung"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(px(6120), px(5310));
  QFont text(QStringLiteral("Verdana"));
  text.setPointSizeF(8.25);
  setFont(text);
  QFont buttons(QStringLiteral("Arial"));
  buttons.setPointSizeF(9);

  Frame1 = new QGroupBox(QStringLiteral("Anbindung zum Bibeltextprogramm"), this);
  Frame1->setGeometry(place(120, 120, 5895, 1605));
  // Places in the frames are the dialog's places less the frame's corner;
  // each option reaches to the next one in its row.
  auto prog = [this](int index, const QString& caption, int left, int top, int width) {
    auto* option = new QRadioButton(caption, Frame1);
    option->setGeometry(place(left - 120, top - 120, width, 285));
    option->setToolTip(QStringLiteral("Bibeltextprogramm festlegen"));
    Prog[static_cast<size_t>(index)] = option;
  };
  prog(3, QStringLiteral("Deaktiviert"), 600, 480, 2040 - 600);
  prog(1, QStringLiteral("Quarnel plus/Vostiwin"), 2040, 480, 4320 - 2040);
  prog(2, QStringLiteral("Vostikon"), 4320, 480, 5895 + 120 - 4320 - 60);
  prog(4, QStringLiteral("Selvanor Multimedia Bibel"), 2040, 825, 3500);
  bpfad = new QLineEdit(Frame1);
  bpfad->setGeometry(place(480, 1125, 3975, 285));
  bcm = new QPushButton(QStringLiteral("..."), Frame1);
  bcm->setGeometry(place(480 + 3975 + 60, 1140, 495, 255));
  bcm->setToolTip(QStringLiteral("Pfad des Bibeltextprogramms anhand eines Dialogs auswählen"));

  Frame2 = new QGroupBox(QStringLiteral("Anbindung an die Textverarbeitung"), this);
  Frame2->setGeometry(place(120, 1845, 5895, 1335));
  tprog[0] = new QRadioButton(QStringLiteral("Deaktiviert"), Frame2);
  tprog[0]->setGeometry(place(480, 405, 1440, 285));
  tprog[1] = new QRadioButton(QStringLiteral("Aktiviert"), Frame2);
  tprog[1]->setGeometry(place(1920, 405, 1400, 285));
  for (QRadioButton* option : tprog)
    option->setToolTip(QStringLiteral("Textverarbeitung deaktivieren oder aktivieren"));
  tpfad = new QLineEdit(Frame2);
  tpfad->setGeometry(place(600 - 120, 2685 - 1845, 3975, 285));
  tcm = new QPushButton(QStringLiteral("..."), Frame2);
  tcm->setGeometry(place(480 + 3975 + 60, 2685 - 1845 + 15, 495, 255));
  for (QPushButton* chooser : {bcm, tcm}) chooser->setAutoDefault(false);
  tcm->setToolTip(QStringLiteral("Pfad der Textverarbeitung anhand eines Dialogs auswählen"));

  Frame4 = new QGroupBox(QStringLiteral("Zeilen"), this);
  Frame4->setGeometry(place(120, 3285, 5895, 735));
  Label1 = new QLabel(QStringLiteral("Zeilenlänge (prozentual zur Fenstergröße; 30-90%):"), Frame4);
  Label1->setWordWrap(true);
  Label1->setGeometry(place(240, 255, 4080, 420));
  LenF = new QLineEdit(Frame4);
  LenF->setGeometry(place(4380, 315, 495, 285));
  UpDown1 = new QScrollBar(Qt::Vertical, Frame4);
  UpDown1->setGeometry(place(4875, 330, 255, 255));
  // A vertical bar lowers its value with its upper arrow (and the Up key);
  // a spinner raises it. The bar therefore holds the negative line length.
  UpDown1->setRange(-kMaxLength, -kMinLength);
  UpDown1->setSingleStep(5);
  UpDown1->setPageStep(5);
  UpDown1->setValue(-kMinLength);
  Label3 = new QLabel(QStringLiteral(" %"), Frame4);
  Label3->setGeometry(place(5160, 330, 400, 255));

  Frame3 = new QGroupBox(QStringLiteral("Beenden"), this);
  Frame3->setGeometry(place(120, 4125, 5895, 615));
  pexit = new QCheckBox(QStringLiteral("Beim Beenden des Programmes nachfragen"), Frame3);
  pexit->setGeometry(place(240, 270, 5175, 255));
  pexit->setToolTip(QStringLiteral("Meldung beim Beenden des Programms deaktivieren/aktivieren"));

  auto button = [this, &buttons](const QString& caption, int left) {
    auto* b = new QPushButton(caption, this);
    b->setGeometry(place(left, 4845, 1455, 375));
    b->setFont(buttons);
    b->setAutoDefault(false);
    return b;
  };
  Command2 = button(QStringLiteral("OK"), 1440);
  Command1 = button(QStringLiteral("Übernehmen"), 3000);
  Command3 = button(QStringLiteral("Abbrechen"), 4560);

  for (int i = 1; i <= 4; ++i)
    connect(Prog[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Prog_Click(i);
    });
  for (int i = 0; i <= 1; ++i)
    connect(tprog[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) tprog_Click(i);
    });
  connect(UpDown1, &QScrollBar::valueChanged, this, [this] { UpDown1_Change(); });
  connect(bcm, &QPushButton::clicked, this, [this] { bcm_Click(); });
  connect(tcm, &QPushButton::clicked, this, [this] { tcm_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { validateAndSave(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (validateAndSave()) accept();
  });
  // Esc closes the dialog through reject() as well.
  connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

void POptions::Form_Load() {
  core::ProgramOptionsRecord& o = state_.ProgramOptions;
  const double type = leadingNumber(o.itype);
  // Options exist for the kinds 1 to 4 only; anything else shows as no
  // Bible program.
  int n = 3;
  for (int k = 1; k <= 4; ++k)
    if (type == k) n = k;
  Prog[static_cast<size_t>(n)]->setChecked(true);

  if (o.interface1 != QLatin1String("active")) {
    bpfad->setEnabled(false);
    bcm->setEnabled(false);
  } else {
    bpfad->setEnabled(true);
  }
  if (o.interface2 != QLatin1String("active")) {
    tpfad->setEnabled(false);
    tcm->setEnabled(false);
    tprog[0]->setChecked(true);
  } else {
    tprog[1]->setChecked(true);
  }
  bpfad->setText(o.int_bible);
  tpfad->setText(o.int_text);
  pexit->setChecked(o.exit_ok);
  if (leadingNumber(o.ini_len) > kMaxLength) o.ini_len = QStringLiteral("90");
  // The spinner shows the line length the article windows apply; the
  // field is written with it even when the spinner keeps its start value.
  UpDown1->setValue(-o.lineLengthPercent());
  UpDown1_Change();
}

void POptions::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QDialog::showEvent(event);
}

int POptions::chosenType() const {
  for (int i = 1; i <= 4; ++i)
    if (Prog[static_cast<size_t>(i)]->isChecked()) return i;
  return 0;
}

void POptions::Prog_Click(int index) {
  switch (index) {
    case 1:
    case 2:
      bpfad->setEnabled(true);
      bpfad->clear();
      bcm->setEnabled(true);
      break;
    case 3:
      bpfad->setEnabled(false);
      bpfad->clear();
      bcm->setEnabled(false);
      break;
    case 4:
      bpfad->setEnabled(false);
      bpfad->setText(kNoSettingsNeeded);
      bcm->setEnabled(true);
      break;
    default: break;
  }
}

void POptions::tprog_Click(int index) {
  tcm->setEnabled(index == 1);
  tpfad->setEnabled(index == 1);
}

int POptions::spinnerValue() const { return -UpDown1->value(); }

void POptions::UpDown1_Change() { LenF->setText(u' ' + QString::number(spinnerValue())); }

void POptions::bcm_Click() {
  platform::Dialogs* dialogs = state_.services.dialogs;
  switch (chosenType()) {
    case 1:
      if (dialogs) {
        const QString file =
            dialogs->openFileName(this, kChooseFileTitle, QString(), kProgramFilter);
        if (!file.isEmpty()) bpfad->setText(file);
      }
      break;
    case 2: {
      const QString folder =
          core::modBrowseForFolder::BrowseForFolder(state_, this, QStringLiteral("Vostikon ..."));
      if (!folder.isEmpty()) bpfad->setText(core::joinPath(folder, QStringLiteral("VKU")));
      break;
    }
    case 4:
      if (dialogs)
        dialogs->message(
            this,
            QStringLiteral("Sie haben die Selvanor Multimedia Bibel (SMMB) als "
                           "Bibeltext-Schnittstelle gewählt. Für dieses Programm benötigen Sie "
                           "keine weiteren Einstellungen, da die nötigen Informationen - u.a. "
                           "auch die Pfadangabe - automatisch ermittelt werden."),
            platform::MessageIcon::Information, platform::MessageButtons::Ok, core::productTitle());
      break;
    default: break;
  }
}

void POptions::tcm_Click() {
  if (!state_.services.dialogs) return;
  const QString file =
      state_.services.dialogs->openFileName(this, kChooseFileTitle, QString(), kProgramFilter);
  if (!file.isEmpty()) tpfad->setText(file);
}

bool POptions::validateAndSave() {
  platform::Dialogs* dialogs = state_.services.dialogs;
  auto say = [this, dialogs](const QString& text, platform::MessageIcon icon,
                             const QString& title) {
    if (dialogs) dialogs->message(this, text, icon, platform::MessageButtons::Ok, title);
  };
  const double n = leadingNumber(LenF->text());
  if (!(n >= kMinLength)) {
    say(QStringLiteral("Der Wert für die Zeilenlänge ist zu klein. (Minimum: 30 %)"),
        platform::MessageIcon::None, QStringLiteral("Warnung"));
    return false;
  }
  if (n > kMaxLength) {
    say(QStringLiteral("Der Wert für die Zeilenlänge ist zu groß. (Maximum: 90 %)"),
        platform::MessageIcon::None, QStringLiteral("Warnung"));
    return false;
  }

  const QString hint = QStringLiteral("Hinweis");
  const int type = chosenType();
  if (type == 1 && !QFileInfo(bpfad->text()).isFile())
    say(QStringLiteral("Der angegebene Pfad für das Bibeltextprogramm ist ungültig."),
        platform::MessageIcon::Exclamation, hint);
  if (type == 2) {
    QString folder = bpfad->text();
    for (int i = 0; i < 3 && folder.endsWith(u'/'); ++i) folder.chop(1);
    bpfad->setText(folder);
    // A Linux path names its folder itself; there is no drive part to cut.
    if (!QFileInfo(folder).isDir())
      say(QStringLiteral("Der angegebene Pfad für Vostikon ist ungültig."),
          platform::MessageIcon::Exclamation, hint);
  }
  if (!tprog[0]->isChecked() && !QFileInfo(tpfad->text()).isFile())
    say(QStringLiteral("Der angegebene Pfad für die Textverarbeitung ist ungültig."),
        platform::MessageIcon::Exclamation, hint);

  core::MTextModul::POptionsValues values;
  values.Prog = type;
  values.bpfad = bpfad->text();
  values.tprog0 = tprog[0]->isChecked();
  values.tpfad = tpfad->text();
  values.pexit = pexit->isChecked();
  values.LenF = LenF->text();
  core::MTextModul::TakeOptionsFromDialog(state_, values);
  const core::Outcome saved = core::MTextModul::SaveProgramOptions(state_);
  if (!saved) report(saved.error);
  // Read back in either case, so memory holds what the file holds.
  const core::Outcome loaded = core::MTextModul::LoadProgramOptions(state_);
  if (saved && !loaded) report(loaded.error);
  return saved.ok;
}

void POptions::report(const QString& text) {
  if (state_.services.dialogs)
    state_.services.dialogs->message(this, text, platform::MessageIcon::Critical,
                                     platform::MessageButtons::Ok, core::productTitle());
}

void ShowProgramOptions(core::AppState& state, QMdiArea* /*area*/, QWidget* parent) {
  POptions dialog(state, parent);
  dialog.exec();
}

}  // namespace output
