#include "output/foptions.h"

#include "article/mtextmodul.h"
#include "common/numbers.h"
#include "core/app_state.h"
#include "core/application.h"
#include "core/display_settings.h"
#include "core/foptions_std.h"
#include "core/product_title.h"
#include "core/text_library_calls.h"
#include "platform/cp1252_text.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace output {

namespace {

int colourValue(const QString& text) {
  return std::clamp(common::readLenientInt(text.toStdString()), 0, 255);
}

QColor colourOf(const core::BackColour& c) {
  return QColor(colourValue(c.R), colourValue(c.G), colourValue(c.B));
}

bool storableInCp1252(const QString& text) {
  return platform::fromCp1252(platform::toCp1252(text)) == text;
}

}  // namespace

QStringList Foptions::storableFontFamilies() {
  QStringList families;
  for (const QString& family : QFontDatabase::families())
    if (storableInCp1252(family)) families << family;
  return families;
}

Foptions::Foptions(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QDialog(parent), state_(state), area_(area) {
  buildControls();
  nameControls();
  Form_Load();
}

void Foptions::nameControls() {
  // The controls carry their names, for tools that find them by name.
  for (size_t i = 0; i < TType.size(); ++i)
    TType[i]->setObjectName(QStringLiteral("TType%1").arg(i));
  for (size_t i = 0; i < FW.size(); ++i) FW[i]->setObjectName(QStringLiteral("FW%1").arg(i));
  const std::pair<QObject*, const char*> named[] = {
      {Frame1, "Frame1"},     {Label4, "Label4"},         {Command2, "Command2"},
      {Font, "Font"},         {FList, "FList"},           {FSize, "FSize"},
      {FSBold, "FSBold"},     {FSItalic, "FSItalic"},     {FSUnderline, "FSUnderline"},
      {Frame2, "Frame2"},     {CScrollR, "CScrollR"},     {CScrollG, "CScrollG"},
      {CScrollB, "CScrollB"}, {Label1, "Label1"},         {Label2, "Label2"},
      {Label3, "Label3"},     {Frame3, "Frame3"},         {CPreview, "CPreview"},
      {TPreview, "TPreview"}, {RTFPreview, "RTFPreview"}, {Command3, "Command3"},
      {Command4, "Command4"}, {Command5, "Command5"}};
  for (const auto& [object, name] : named) object->setObjectName(QString::fromLatin1(name));
}

void Foptions::buildControls() {
  setWindowTitle(QStringLiteral("Bildschirmdarstellung"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  Frame1 = new QGroupBox(QStringLiteral("Gestaltungselement:"), this);
  const QStringList captions = core::displayElementCaptions();
  for (int i = 0; i <= core::kBackgroundElement; ++i) {
    auto* option = new QRadioButton(captions[i], Frame1);
    option->setToolTip(QStringLiteral("Gestaltungselement auswählen"));
    TType[static_cast<size_t>(i)] = option;
    connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) TType_Click(i);
    });
  }
  Label4 = new QLabel(QStringLiteral("(in Morovelle/Zirbelhof Liturgie)"), Frame1);
  Command2 = new QPushButton(QStringLiteral("Standard ..."), Frame1);
  Command2->setToolTip(QStringLiteral("Einstellungen auf die Standard-Einstellungen zurücksetzen"));
  auto* elements = new QGridLayout(Frame1);
  // Three columns: 1 to 4; 8, 9, 6 (with its note), 7; 5, 10 and 0.
  const int column1[] = {1, 2, 3, 4};
  for (int r = 0; r < 4; ++r) elements->addWidget(TType[static_cast<size_t>(column1[r])], r, 0);
  elements->addWidget(TType[8], 0, 1);
  elements->addWidget(TType[9], 1, 1);
  elements->addWidget(TType[6], 2, 1);
  elements->addWidget(Label4, 3, 1);
  elements->addWidget(TType[7], 4, 1);
  elements->addWidget(TType[5], 0, 2);
  elements->addWidget(TType[10], 1, 2);
  elements->addWidget(TType[0], 3, 2);
  elements->addWidget(Command2, 4, 2, Qt::AlignRight);
  Label4->setContentsMargins(22, 0, 0, 0);

  Font = new QGroupBox(QStringLiteral("Schrift:"), this);
  FList = new QComboBox(Font);
  FList->setEditable(true);
  FList->setInsertPolicy(QComboBox::NoInsert);
  FList->setToolTip(QStringLiteral("Schriftart auswählen"));
  FSize = new QComboBox(Font);
  FSize->setEditable(true);
  FSize->setInsertPolicy(QComboBox::NoInsert);
  FSize->setToolTip(QStringLiteral("Schriftgröße auswählen"));
  FSBold = new QCheckBox(QStringLiteral("Fett"), Font);
  FSItalic = new QCheckBox(QStringLiteral("Kursiv"), Font);
  FSUnderline = new QCheckBox(QStringLiteral("Unterstrichen"), Font);
  auto* font = new QGridLayout(Font);
  font->addWidget(FList, 0, 0, 1, 2);
  font->addWidget(FSize, 0, 2);
  font->addWidget(FSBold, 1, 0);
  font->addWidget(FSItalic, 1, 1);
  font->addWidget(FSUnderline, 1, 2);
  font->setColumnStretch(0, 1);
  font->setColumnStretch(1, 1);

  Frame2 = new QGroupBox(QStringLiteral("Farbe:"), this);
  Label1 = new QLabel(QStringLiteral("Rot"), Frame2);
  Label2 = new QLabel(QStringLiteral("Grün"), Frame2);
  Label3 = new QLabel(QStringLiteral("Blau"), Frame2);
  auto bar = [this] {
    auto* b = new QScrollBar(Qt::Horizontal, Frame2);
    b->setRange(0, 255);
    b->setSingleStep(1);
    b->setPageStep(10);
    b->setMinimumWidth(180);
    connect(b, &QScrollBar::valueChanged, this, [this] { CScroll_Change(); });
    return b;
  };
  CScrollR = bar();
  CScrollG = bar();
  CScrollB = bar();
  auto* colour = new QGridLayout(Frame2);
  QLabel* names[3] = {Label1, Label2, Label3};
  QScrollBar* bars[3] = {CScrollR, CScrollG, CScrollB};
  for (int i = 0; i < 3; ++i) {
    FW[static_cast<size_t>(i)] = new QLabel(QStringLiteral("0"), Frame2);
    FW[static_cast<size_t>(i)]->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("2555")));
    FW[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colour->addWidget(names[i], i, 0);
    colour->addWidget(bars[i], i, 1);
    colour->addWidget(FW[static_cast<size_t>(i)], i, 2);
  }

  Frame3 = new QGroupBox(QStringLiteral("Muster:"), this);
  CPreview = new QFrame(Frame3);
  CPreview->setFrameShape(QFrame::Box);
  CPreview->setAutoFillBackground(true);
  CPreview->setFixedSize(48, 48);
  TPreview = new QLineEdit(QStringLiteral("Vorschau"), Frame3);
  TPreview->setReadOnly(true);
  TPreview->setAlignment(Qt::AlignCenter);
  // The dialog keeps its size whatever size the sample shows: the field asks
  // for no room by its font, and a large sample is shown cut by its frame.
  TPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  TPreview->setMinimumSize(120, 56);
  auto* sample = new QHBoxLayout(Frame3);
  sample->addWidget(CPreview);
  sample->addWidget(TPreview, 1);

  // Never shown: its font table yields the font entry that is stored.
  RTFPreview = new platform::RichTextBox(this);
  RTFPreview->hide();

  Command3 = new QPushButton(QStringLiteral("Übernehmen"), this);
  Command4 = new QPushButton(QStringLiteral("Schließen"), this);
  Command5 = new QPushButton(QStringLiteral("Abbrechen"), this);
  for (QPushButton* b : {Command2, Command3, Command4, Command5}) b->setAutoDefault(false);

  auto* middle = new QHBoxLayout;
  middle->addWidget(Font, 1);
  middle->addWidget(Frame2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command3);
  buttons->addWidget(Command4);
  buttons->addWidget(Command5);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(middle);
  layout->addWidget(Frame3);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // One handler for a typed and a chosen font or size: the edit text
  // changes in both cases.
  connect(FList, &QComboBox::editTextChanged, this, [this] { FList_Change(); });
  connect(FSize, &QComboBox::editTextChanged, this, [this] { FSize_Change(); });
  connect(FSBold, &QCheckBox::toggled, this, [this](bool on) {
    QFont f = TPreview->font();
    f.setBold(on);
    TPreview->setFont(f);
  });
  connect(FSItalic, &QCheckBox::toggled, this, [this](bool on) {
    QFont f = TPreview->font();
    f.setItalic(on);
    TPreview->setFont(f);
  });
  connect(FSUnderline, &QCheckBox::toggled, this, [this](bool on) {
    QFont f = TPreview->font();
    f.setUnderline(on);
    TPreview->setFont(f);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  // Esc and the close box end the dialog through reject(): nothing is
  // stored, written or read.
}

void Foptions::Form_Load() {
  state_.FoptionsResetScope = -1;
  check(core::Application::LoadBackgroundColour(state_));
  check(core::Application::LoadDisplaySettings(state_));
  aindex = -1;
  FList->addItems(storableFontFamilies());
  FList->setCurrentIndex(0);
  FSize->addItems(
      {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
       QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
       QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
       QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")});
  FSize->setCurrentIndex(4);
  CScrollR->setValue(1);
  CScrollR->setValue(0);
  // The sample word takes the sample's font at once, so the font entry is
  // right even when the first element's font is the one already shown.
  FList_Change();
  setSampleBackground();
  TType[1]->setChecked(true);
  // The keys start on the chosen element, not on the first option.
  TType[1]->setFocus();
}

void Foptions::TType_Click(int index) {
  if (aindex == core::kBackgroundElement) {
    takeBackColourFromBars();
    writeBackground();
  } else if (aindex >= 0 && aindex < core::kDisplayElementCount) {
    take(aindex);
  }
  check(core::Application::ShowDisplaySetting(state_, *this, index));
  aindex = index;
}

void Foptions::FList_Change() {
  const QString name = FList->currentText();
  // A name "settings.dat" cannot hold is not taken: the sample and the
  // font entry keep the previous font.
  if (name.isEmpty() || !storableInCp1252(name)) return;
  QFont f = TPreview->font();
  f.setFamily(name);
  TPreview->setFont(f);
  RTFPreview->setPlainText(sampleWord());
  RTFPreview->setSelStart(0);
  RTFPreview->setSelLength(4);
  RTFPreview->setSelFontName(TPreview->font().family());
}

void Foptions::FSize_Change() {
  const double points =
      core::Application::halfPointsFromSizeText(FSize->currentText()).toDouble() / 2;
  // Not a number, or no size: the sample keeps its size.
  if (!(points > 0) || points > 1638) return;
  QFont f = TPreview->font();
  f.setPointSizeF(points);
  TPreview->setFont(f);
}

void Foptions::CScroll_Change() {
  const QColor colour(CScrollR->value(), CScrollG->value(), CScrollB->value());
  QPalette swatch = CPreview->palette();
  swatch.setColor(QPalette::Window, colour);
  CPreview->setPalette(swatch);
  QPalette p = TPreview->palette();
  if (TType[core::kBackgroundElement]->isChecked()) p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Text, colour);
  TPreview->setPalette(p);
  FW[0]->setText(QString::number(colour.red()));
  FW[1]->setText(QString::number(colour.green()));
  FW[2]->setText(QString::number(colour.blue()));
}

int Foptions::chosenTextElement() const {
  for (int i = 0; i < core::kDisplayElementCount; ++i)
    if (TType[static_cast<size_t>(i)]->isChecked()) return i;
  return -1;
}

void Foptions::Command3_Click() {
  const int i = chosenTextElement();
  if (i < 0) {
    takeBackColourFromBars();
    writeBackground();
  } else {
    take(i);
    writeSettings();
  }
  setSampleBackground();
}

void Foptions::Command4_Click() {
  if (aindex == core::kBackgroundElement) takeBackColourFromBars();
  writeBackground();
  if (aindex >= 0 && aindex < core::kDisplayElementCount) take(aindex);
  writeSettings();
  accept();
  if (area_) article::MTextModul::RefreshAllTextWindows(state_, area_);
}

void Foptions::Command5_Click() {
  check(core::Application::LoadBackgroundColour(state_));
  check(core::Application::LoadDisplaySettings(state_));
  reject();
}

void Foptions::Command2_Click() {
  // Asked anew each time, so a cancelled question never repeats the answer
  // of an earlier one.
  state_.FoptionsResetScope = -1;
  {
    core::FoptionsStd question(state_.FoptionsResetScope, this);
    question.exec();
  }
  const int scope = state_.FoptionsResetScope;
  if (scope == 1) {
    const int i = chosenTextElement();
    if (i >= 0) {
      putStandardValues(i);
      take(i);
      writeSettings();
    } else {
      const core::BackColour standard = core::standardBackColour();
      setColourBars(colourValue(standard.R), colourValue(standard.G), colourValue(standard.B));
      takeBackColourFromBars();
      writeBackground();
    }
  } else if (scope == 2) {
    // Element 0 keeps its values.
    for (int i = 1; i < core::kDisplayElementCount; ++i) {
      putStandardValues(i);
      take(i);
      writeSettings();
    }
    state_.TextBackColour = core::standardBackColour();
    writeBackground();
    // Element 1 is chosen without its click: the controls hold element 9's
    // standard values now, and storing them into the element shown before
    // would give it another element's values.
    {
      const QSignalBlocker blocker(TType[1]);
      TType[1]->setChecked(true);
    }
    // The option it replaces reports its unchecking, which no handler acts on.
    check(core::Application::ShowDisplaySetting(state_, *this, 1));
    aindex = 1;
    setSampleBackground();
  }
}

void Foptions::putStandardValues(int i) {
  const QStringList standard = core::standardDisplaySettingsLines();
  const QString& entry = standard[i];
  const qsizetype blank = entry.indexOf(u' ');
  setFontName(blank < 0 ? entry : entry.mid(blank + 1));
  setSizeText(core::Application::sizeTextFromHalfPoints(standard[50 + i]));
  setStyleBoxes(false, false, false);
  setColourBars(colourValue(standard[20 + 3 * i]), colourValue(standard[21 + 3 * i]),
                colourValue(standard[22 + 3 * i]));
}

void Foptions::takeBackColourFromBars() {
  state_.TextBackColour = {QString::number(CScrollR->value()), QString::number(CScrollG->value()),
                           QString::number(CScrollB->value())};
}

void Foptions::setSampleBackground() {
  QPalette p = TPreview->palette();
  p.setColor(QPalette::Base, colourOf(state_.TextBackColour));
  TPreview->setPalette(p);
}

void Foptions::writeBackground() { check(core::Application::SaveBackgroundColour(state_)); }

void Foptions::writeSettings() {
  check(core::Application::SaveDisplaySettings(state_));
  if (state_.services.textLibrary) check(state_.services.textLibrary->ReadSetting());
}

void Foptions::take(int element) {
  // A font entry the sample cannot give has been reported by the core; the
  // element keeps its values and the dialog goes on with its steps.
  static_cast<void>(core::Application::TakeDisplaySetting(state_, *this, element));
}

void Foptions::check(const core::Outcome& outcome) {
  if (outcome || !state_.services.dialogs) return;
  state_.services.dialogs->message(this, outcome.error, platform::MessageIcon::Exclamation,
                                   platform::MessageButtons::Ok, core::productTitle());
}

// core::DisplayOptionsControls

void Foptions::setElementControlsEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{FList, FSize, FSBold, FSItalic, FSUnderline})
    w->setEnabled(enabled);
}

void Foptions::setFontName(const QString& name) { FList->setEditText(name); }

void Foptions::setSizeText(const QString& text) { FSize->setEditText(text); }

QString Foptions::sizeText() const { return FSize->currentText(); }

void Foptions::setStyleBoxes(bool bold, bool italic, bool underline) {
  FSBold->setChecked(bold);
  FSItalic->setChecked(italic);
  FSUnderline->setChecked(underline);
}

bool Foptions::boldTicked() const { return FSBold->isChecked(); }
bool Foptions::italicTicked() const { return FSItalic->isChecked(); }
bool Foptions::underlineTicked() const { return FSUnderline->isChecked(); }

void Foptions::setColourBars(int red, int green, int blue) {
  CScrollR->setValue(red);
  CScrollG->setValue(green);
  CScrollB->setValue(blue);
}

int Foptions::redBar() const { return CScrollR->value(); }
int Foptions::greenBar() const { return CScrollG->value(); }
int Foptions::blueBar() const { return CScrollB->value(); }

void Foptions::setSampleColour(const QColor& colour) {
  QPalette p = TPreview->palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Text, colour);
  TPreview->setPalette(p);
}

QString Foptions::previewRtf() const { return RTFPreview->textRtf(); }

QString Foptions::previewSelectionFontName() {
  RTFPreview->setSelStart(1);
  RTFPreview->setSelLength(RTFPreview->textLength() - 1);
  return RTFPreview->selFontName().value_or(QString());
}

void ShowDisplayOptions(core::AppState& state, QMdiArea* area, QWidget* parent) {
  Foptions dialog(state, area, parent);
  dialog.exec();
}

}  // namespace output
