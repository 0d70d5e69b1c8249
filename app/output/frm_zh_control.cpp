#include "output/frm_zh_control.h"

#include "core/app_state.h"
#include "core/import_information.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "output/frm_zh_prop.h"
#include "output/module_removal.h"
#include "output/user_file_ops.h"
#include "overview/new_book.h"
#include "platform/dialogs.h"
#include "core/main_window_access.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace output {

namespace {

constexpr int kKeyRole = Qt::UserRole;

// The four legend pictures: a booklet in the family's colour, and a disc
// for the CD series.
QIcon legendPicture(const QString& key) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (key == QStringLiteral("zh_cd")) {
    p.setPen(QColor(90, 90, 110));
    p.setBrush(QColor(200, 205, 225));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
  } else {
    // The colours of the families' tiles in the overview.
    const QColor colour = key == QStringLiteral("mro_g")   ? QColor(46, 90, 160)
                          : key == QStringLiteral("mro_o") ? QColor(230, 130, 20)
                                                           : QColor(190, 40, 40);
    p.setPen(colour.darker(140));
    p.setBrush(colour);
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setPen(Qt::white);
    p.drawLine(QPointF(6, 5), QPointF(11, 5));
    p.drawLine(QPointF(6, 8), QPointF(11, 8));
  }
  return QIcon(pixmap);
}

struct LegendEntry {
  const char* key;
  const char* text;
};
const LegendEntry kLegend[4] = {{"mro_g", "Ausgabe von »Morovelle«"},
                                {"mro_o", "Ausgabe von »Kalvoriten«"},
                                {"mro_r", "Ausgabe von »Tisander«"},
                                {"zh_cd", "CD der Reihe »Zirbelhof Liturgie«"}};

}  // namespace

QString modulePictureKey(const core::ModuleRow& row) {
  for (const LegendEntry& entry : kLegend)
    if (row.kind() == QLatin1String(entry.key)) return row.kind();
  const QString label = row.label().toLower();
  QString key = QStringLiteral("zh_cd");
  if (label.contains(QStringLiteral("kgl"))) key = QStringLiteral("mro_o");
  if (label.contains(QStringLiteral("mro"))) key = QStringLiteral("mro_g");
  if (label.contains(QStringLiteral("tis"))) key = QStringLiteral("mro_r");
  return key;
}

frm_zh_control::frm_zh_control(core::AppState& state, QMdiArea* area, QWidget* parent,
                               std::shared_ptr<UserFileOps> files)
    : QDialog(parent),
      state_(state),
      area_(area),
      files_(files ? std::move(files) : std::make_shared<UserFileOps>()) {
  setObjectName(QStringLiteral("frm_zh_control"));
  setWindowTitle(QStringLiteral("Modul-/Ausgabenverwaltung"));
  for (const LegendEntry& entry : kLegend)
    ListPics.insert(QLatin1String(entry.key), legendPicture(QLatin1String(entry.key)));

  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Übersicht aller eingebundenen Module und Ausgaben:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(Label1);
  auto* lists = new QHBoxLayout;
  List2 = new QTreeWidget(this);
  List2->setObjectName(QStringLiteral("List2"));
  List2->setHeaderHidden(true);
  List2->setRootIsDecorated(false);
  List2->setMinimumSize(300, 260);
  lists->addWidget(List2, 3);
  pList = new QListWidget(this);
  pList->setObjectName(QStringLiteral("pList"));
  pList->setSelectionMode(QAbstractItemView::NoSelection);
  pList->setFocusPolicy(Qt::NoFocus);
  pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lists->addWidget(pList, 0);
  layout->addLayout(lists);
  auto* buttons = new QHBoxLayout;
  delbutton = new QPushButton(QStringLiteral("Modul/Ausgabe entfernen"), this);
  delbutton->setObjectName(QStringLiteral("delbutton"));
  delbutton->setEnabled(false);
  buttons->addWidget(delbutton);
  buttons->addStretch();
  Command2 = new QPushButton(QStringLiteral("OK"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  // Enter closes the manager; removing a module takes a deliberate click or
  // the space bar on the button.
  delbutton->setAutoDefault(false);
  Command2->setDefault(true);
  buttons->addWidget(Command2);
  layout->addLayout(buttons);
  resize(560, 360);

  connect(List2, &QTreeWidget::itemClicked, this, [this] { List2_Click(); });
  connect(List2, &QTreeWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
  connect(delbutton, &QPushButton::clicked, this, [this] { delbutton_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  Form_Load();
}

frm_zh_control::~frm_zh_control() = default;

void frm_zh_control::Form_Load() {
  resetApp = false;
  pList->clear();
  for (const LegendEntry& entry : kLegend) {
    auto* item = new QListWidgetItem(ListPics.value(QLatin1String(entry.key)),
                                     QString::fromUtf8(entry.text));
    item->setData(kKeyRole, QLatin1String(entry.key));
    pList->addItem(item);
  }
  // The legend shows its texts whole.
  pList->setFixedWidth(pList->sizeHintForColumn(0) + 2 * pList->frameWidth() + 8);
  List2->clear();
  if (!state_.Modules) return;
  const core::ModuleTable& table = state_.Modules->moduleTable();
  for (int r = 0; r <= table.ModuleLastRow(); ++r) {
    const core::ModuleRow* row = table.rowAt(r);
    if (!row) continue;
    auto* node = new QTreeWidgetItem(List2, QStringList{row->label()});
    node->setData(0, kKeyRole, QStringLiteral("k%1").arg(r));
    node->setIcon(0, ListPics.value(modulePictureKey(*row)));
  }
}

void frm_zh_control::List2_Click() { delbutton->setEnabled(List2->currentItem() != nullptr); }

void frm_zh_control::List2_DblClick() {
  const QTreeWidgetItem* node = List2->currentItem();
  if (!node || !state_.Modules) return;
  const int row = node->data(0, kKeyRole).toString().mid(1).toInt();
  const core::ModuleRow* module = state_.Modules->moduleTable().rowAt(row);
  if (!module) return;
  frm_zh_prop properties(this);
  properties.fill(*module);
  if (showProperties)
    showProperties(properties);
  else
    properties.exec();
}

void frm_zh_control::cannotRemove() {
  if (state_.services.dialogs)
    state_.services.dialogs->message(
        this, QStringLiteral("Das gewählte Modul konnte nicht entfernt werden."),
        platform::MessageIcon::Critical, platform::MessageButtons::Ok, core::productTitle());
}

bool frm_zh_control::closeWindows() {
  if (closeContentWindows) return closeContentWindows();
  if (!area_) return true;
  QWidget* overview = overview::FindOverview(area_);
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    if (overview && sub->widget() == overview) continue;
    if (!sub->close()) return false;
  }
  return true;
}

void frm_zh_control::delbutton_Click() {
  delbutton->setEnabled(false);
  const QTreeWidgetItem* node = List2->currentItem();
  if (!node || !state_.Modules) return;
  platform::Dialogs* dialogs = state_.services.dialogs;
  if (!dialogs) return;
  if (List2->topLevelItemCount() == 1) {
    dialogs->message(this,
                     QStringLiteral("Es muss mindestens ein Modul/Ausgabe eingebunden sein. Daher "
                                    "kann der gewählte Eintrag nicht entfernt werden!"),
                     platform::MessageIcon::Critical, platform::MessageButtons::Ok,
                     core::productTitle());
    return;
  }
  if (dialogs->message(this,
                       QStringLiteral("Soll die Ausgabe '") + node->text(0) +
                           QStringLiteral("' wirklich endgültig gelöscht werden?"),
                       platform::MessageIcon::Critical, platform::MessageButtons::YesNoDefaultNo,
                       core::productTitle()) != platform::MessageResult::Yes)
    return;
  const int row = node->data(0, kKeyRole).toString().mid(1).toInt();
  const core::ModuleRow* module = state_.Modules->moduleTable().rowAt(row);
  // The folder is the one the scan found: "b" and its number, directly in
  // the content root.
  if (!module || !core::ImportInformation::moduleFolderNumber(module->folder())) {
    cannotRemove();
    return;
  }
  const QString folder =
      core::withTrailingSlash(core::joinPath(state_.ContentPath, module->folder()));
  // Open windows hold rows of the module table the rescan renumbers.
  if (!closeWindows()) return;
  if (!files_->isWritableFolder(folder)) {
    cannotRemove();
    return;
  }
  if (!RemoveModuleFiles(*files_, folder).removed) {
    cannotRemove();
    return;
  }
  dialogs->message(this,
                   QStringLiteral("Das gewählte Modul wurde entfernt.\r\n\r\n") +
                       core::productTitle() + QStringLiteral(" wird nun neu initialisiert."),
                   platform::MessageIcon::Information, platform::MessageButtons::Ok,
                   core::productTitle());
  (void)state_.Modules->InitModules();
  Form_Load();
  resetApp = true;
}

void frm_zh_control::Command2_Click() { accept(); }

void frm_zh_control::done(int result) {
  QDialog::done(result);
  if (std::exchange(finished_, true)) return;
  if (resetApp) {
    if (state_.Modules) state_.Modules->setModulesChanged(true);
    if (reinitialise) reinitialise();
  } else if (showOverview) {
    showOverview();
  }
}

void ShowModuleManager(core::AppState& state, QMdiArea* area, core::MainWindowAccess& main) {
  frm_zh_control dialog(state, area, main.mainWidget());
  dialog.reinitialise = [&main] { main.reinitialise(); };
  // Without a removal the overview is brought back if it was closed, and the
  // window the user was working in stays the active one.
  const QPointer<QMdiSubWindow> before = area ? area->currentSubWindow() : nullptr;
  dialog.showOverview = [&state, area, before] {
    overview::ShowOverview(state, area);
    if (before && area) area->setActiveSubWindow(before);
  };
  dialog.exec();
}

}  // namespace output
