#include "search/search_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <exception>

#include "common/cp1252.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "platform/dialogs.h"
#include "platform/updates_lock.h"
#include "search/full_text_library.h"
#include "search/search_modules.h"

namespace search {

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;

// The dialog's layout is given in twips; 15 twips make a pixel.
QRect twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The images of the hit tree ("n1" title, "n2" subtitle, "n3" author), made
// once: the style reads them from image files.
const QIcon& hitImage(int index) {
  static const std::array<QIcon, 3> images = [] {
    QStyle* style = QApplication::style();
    return std::array<QIcon, 3>{style->standardIcon(QStyle::SP_FileIcon),
                                style->standardIcon(QStyle::SP_FileDialogDetailedView),
                                style->standardIcon(QStyle::SP_DirHomeIcon)};
  }();
  return images[static_cast<size_t>(index)];
}

// A node of the hit tree. Its key and image are kept in the node itself
// rather than as item data: a search fills and empties thousands of nodes.
class HitItem : public QTreeWidgetItem {
 public:
  HitItem(const HitNode& node) : QTreeWidgetItem(QStringList{node.text}), key_(node.key) {
    if (node.image.size() == 2 && node.image[0] == u'n') {
      const int i = node.image[1].digitValue() - 1;
      if (i >= 0 && i < 3) image_ = i;
    }
  }
  QVariant data(int column, int role) const override {
    if (column == 0 && role == kKeyRole) return key_;
    if (column == 0 && role == Qt::DecorationRole && image_ >= 0) return hitImage(image_);
    return QTreeWidgetItem::data(column, role);
  }

 private:
  QString key_;
  int image_ = -1;
};

// The hit number of a hit-tree key: the digits after the leading "k", so
// "k12", "k12a", "k12b" and "k12bi1" all give 12.
int hitNumberOfKey(const QString& key) {
  int n = 0;
  for (int i = 1; i < key.size() && key[i].isDigit() && n < 100000; ++i)
    n = n * 10 + key[i].digitValue();
  return n;
}

}  // namespace

FullTextLibrary& ProgramFullTextLibrary(core::AppState& state) {
  static platform::Dialogs* dialogs = state.services.dialogs;
  static FullTextLibrary library({}, [](const QString& message) {
    if (dialogs)
      dialogs->message(nullptr, message, platform::MessageIcon::Critical,
                       platform::MessageButtons::Ok, QString::fromUtf8(kSearchMessageTitle));
  });
  return library;
}

SearchDialog::SearchDialog(core::AppState& state, FullTextLibrary& library, HitOpener opener,
                           QWidget* parent)
    : QDialog(parent), state_(state), library_(library), opener_(std::move(opener)) {
  setWindowTitle(QStringLiteral("Suchen ..."));
  setModal(true);
  setFixedSize(7095 / 15, 6300 / 15);
  // The layout in twips was drawn for an 8-point dialog font.
  QFont dialogFont = font();
  dialogFont.setPointSizeF(8);
  setFont(dialogFont);

  auto* label1 = new QLabel(
      QStringLiteral("Bitte geben Sie in der folgenden Zeile einen oder mehrere Suchbegriffe ein:"),
      this);
  // Wider than drawn: the sentence needs more room in the fonts here, and
  // nothing stands beside its line of text.
  label1->setGeometry(twips(240, 120, 6615, 375));
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  SearchText = new QComboBox(this);
  SearchText->setEditable(true);
  SearchText->setInsertPolicy(QComboBox::NoInsert);
  // The history is offered by the drop-down list only: an editable combo box
  // would complete the typed text from it, and the completion, not what was
  // typed, would be searched.
  SearchText->setCompleter(nullptr);
  SearchText->setGeometry(twips(240, 360, 5655, 360));
  SearchText->setToolTip(QStringLiteral("Eingabefeld mit History-Liste "));
  // The line edit hands its focus to the combo box, which gets the keys and
  // passes them on by a direct call: the filter has to sit on the combo box.
  SearchText->installEventFilter(this);

  SearchStart = new QPushButton(QStringLiteral("Start ..."), this);
  SearchStart->setGeometry(twips(6000, 360, 855, 375));
  SearchStart->setToolTip(QStringLiteral("Suche nach dem eingegebenen Begriff starten"));
  SearchStart->setDefault(true);

  STypeCaption = new QLabel(QStringLiteral("Suchbegriffe verknüpfen mit:"), this);
  // The caption gets the room its text needs in the dialog's font; the three
  // choices move right as far as it pushes them, and each gets its own room.
  QRect caption = twips(240, 840, 2355, 255);
  caption.setSize(caption.size().expandedTo(STypeCaption->sizeHint()));
  STypeCaption->setGeometry(caption);
  const char* options[3] = {"UND", "ODER", "NICHT"};
  const int lefts[3] = {2860, 3780, 4920};
  const int widths[3] = {795, 975, 975};
  int shift = std::max(0, caption.right() + 8 - twips(lefts[0], 0, 0, 0).x());
  for (int i = 0; i < 3; ++i) {
    STypeValue[i] = new QRadioButton(QString::fromUtf8(options[i]), this);
    QRect choice = twips(lefts[i], 810, widths[i], 315).translated(shift, 0);
    const int wanted = STypeValue[i]->sizeHint().width();
    if (wanted > choice.width()) {
      shift += wanted - choice.width();
      choice.setWidth(wanted);
    }
    STypeValue[i]->setGeometry(choice);
  }
  STypeValue[0]->setChecked(true);

  auto* label2 = new QLabel(QStringLiteral("Verfügbare Texte:"), this);
  label2->setGeometry(twips(240, 1260, 2415, 255));

  SModList = new QTreeWidget(this);
  SModList->setHeaderHidden(true);
  SModList->setGeometry(twips(240, 1500, 6135, 1335));
  SModList->setToolTip(QStringLiteral("Liste aller verfügbaren Module"));

  SelectList = new QToolButton(this);
  SelectList->setGeometry(twips(6480, 1500, 375, 375));
  SelectList->setToolTip(QStringLiteral("Alle verfügbaren Module markieren"));
  SelectList->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  ClearList = new QToolButton(this);
  ClearList->setGeometry(twips(6480, 1860, 375, 375));
  ClearList->setToolTip(QStringLiteral("Auswahl aller verfügbaren Module aufheben"));
  ClearList->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));

  auto* label3 = new QLabel(QStringLiteral("Suchergebnis:"), this);
  label3->setGeometry(twips(240, 3000, 2415, 255));

  SList2 = new QTreeWidget(this);
  SList2->setHeaderHidden(true);
  SList2->setGeometry(twips(240, 3225, 6615, 2175));

  ShowNewMatches = new QCheckBox(QStringLiteral("Trefferliste im Artikelfenster anzeigen"), this);
  ShowNewMatches->setGeometry(twips(300, 5580, 4455, 315));

  Command1 = new QPushButton(QStringLiteral("Schließen"), this);
  Command1->setGeometry(twips(5400, 5520, 1455, 375));
  Command1->setToolTip(QStringLiteral("Fenster schließen"));
  Command1->setAutoDefault(false);

  connect(SearchStart, &QPushButton::clicked, this, [this] { SearchStart_Click(); });
  connect(SearchText, &QComboBox::editTextChanged, this, [this] { STypeStatus(); });
  connect(SearchText, &QComboBox::activated, this, [this] { STypeStatus(); });
  connect(SModList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (!settingChecks_ && column == 0) SModList_NodeCheck(item);
  });
  connect(SelectList, &QToolButton::clicked, this, [this] { SelectList_Click(); });
  connect(ClearList, &QToolButton::clicked, this, [this] { ClearList_Click(); });
  connect(ShowNewMatches, &QCheckBox::toggled, this,
          [this](bool checked) { state_.ShowHitListOption = checked; });
  connect(SList2, &QTreeWidget::itemDoubleClicked, this, [this] { SList2_DblClick(); });
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

  Form_Load();
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::Form_Load() {
  SearchText->addItems(state_.Search.FillSearchHistory());
  SearchText->setEditText(QString());
  settingChecks_ = true;
  if (state_.Modules) {
    QTreeWidgetItem* group = nullptr;
    for (const ModuleSelectNode& node : FillModuleSelectTree(state_.Modules->moduleTable())) {
      auto* item =
          node.parentKey.isEmpty() ? new QTreeWidgetItem(SModList) : new QTreeWidgetItem(group);
      if (node.parentKey.isEmpty()) group = item;
      item->setText(0, node.text);
      item->setData(0, kKeyRole, node.key);
      item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsAutoTristate);
      item->setCheckState(0, Qt::Checked);
      moduleNodes_.push_back(item);
    }
  }
  SModList->expandAll();
  settingChecks_ = false;
  STypeStatus();
  ShowNewMatches->setChecked(state_.ShowHitListOption);
}

QString SearchDialog::nodeKey(const QTreeWidgetItem* item) {
  return item ? item->data(0, kKeyRole).toString() : QString();
}

bool SearchDialog::KeyPassesFilter(QChar ch) {
  if (ch.unicode() < 32 || ch.unicode() == 127) return true;
  unsigned char code = 0;
  if (!common::unicodeToCp1252(ch.unicode(), code)) return false;
  const bool dropped = (code >= 33 && code <= 64) || (code >= 91 && code <= 95) ||
                       (code >= 123 && code <= 128) || (code >= 156 && code <= 191);
  return !dropped;
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SearchText && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts such as paste bring their text past the filter.
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const QString text = key->text();
    if (!shortcut && !text.isEmpty()) {
      for (QChar ch : text) {
        if (!KeyPassesFilter(ch)) {
          STypeStatus();
          return true;
        }
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SearchDialog::STypeStatus() {
  if (FillingTermList) return;
  const bool enabled = SearchText->currentText().trimmed().contains(u' ');
  STypeCaption->setEnabled(enabled);
  for (QRadioButton* option : STypeValue) option->setEnabled(enabled);
}

void SearchDialog::SModList_NodeCheck(QTreeWidgetItem* item) {
  settingChecks_ = true;
  const Qt::CheckState state = item->checkState(0);
  for (int i = 0; i < item->childCount(); ++i) item->child(i)->setCheckState(0, state);
  settingChecks_ = false;
}

void SearchDialog::setAllChecks(bool checked) {
  settingChecks_ = true;
  for (QTreeWidgetItem* item : moduleNodes_)
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  settingChecks_ = false;
}

void SearchDialog::SelectList_Click() { setAllChecks(true); }
void SearchDialog::ClearList_Click() { setAllChecks(false); }

void SearchDialog::refillTermList(const QString& termBoxText) {
  FillingTermList = true;
  SearchText->clear();
  SearchText->addItems(state_.Search.FillSearchHistory());
  SearchText->setEditText(termBoxText);
  SearchText->lineEdit()->selectAll();
  FillingTermList = false;
}

void SearchDialog::showMessage(const SearchMessage& message) {
  if (!state_.services.dialogs) return;
  state_.services.dialogs->message(this, message.text, message.icon, platform::MessageButtons::Ok,
                                   QString::fromUtf8(kSearchMessageTitle));
}

void SearchDialog::SearchStart_Click() {
  SearchRequest request;
  request.typedText = SearchText->currentText();
  for (int i = 0; i < 3; ++i)
    if (STypeValue[i]->isChecked()) request.linkOption = i;
  std::vector<std::pair<QString, bool>> checks;
  checks.reserve(moduleNodes_.size());
  for (const QTreeWidgetItem* item : moduleNodes_)
    checks.emplace_back(nodeKey(item), item->checkState(0) == Qt::Checked);
  static const core::ModuleTable kNoModules;
  request.modules =
      CollectSelectedModules(checks, state_.Modules ? state_.Modules->moduleTable() : kNoModules);

  SearchRunner runner(state_, library_);
  const SearchOutcome outcome = runner.Run(request);
  if (outcome.historyRecorded) refillTermList(outcome.termBoxText);
  switch (outcome.kind) {
    case SearchOutcome::Kind::EmptyTerm: SList2->setFocus(); return;
    case SearchOutcome::Kind::Rejected:
      if (outcome.message) showMessage(*outcome.message);
      return;
    case SearchOutcome::Kind::Searched:
      swort = outcome.swort;
      showHits(outcome);
      SList2->setFocus();
      if (outcome.message) showMessage(*outcome.message);
      return;
  }
}

void SearchDialog::showHits(const SearchOutcome& outcome) {
  platform::UpdatesLock lock(SList2);
  SList2->clear();
  // The runner hangs every node under the top-level node before it; other
  // trees find their parents by key.
  bool underLastRoot = true;
  const QString* rootKey = nullptr;
  for (const HitNode& node : outcome.nodes) {
    if (node.parentKey.isEmpty()) {
      rootKey = &node.key;
    } else if (!rootKey || node.parentKey != *rootKey) {
      underLastRoot = false;
      break;
    }
  }
  QList<QTreeWidgetItem*> roots;
  roots.reserve(static_cast<qsizetype>(outcome.nodes.size()));
  QHash<QString, QTreeWidgetItem*> byKey;
  for (const HitNode& node : outcome.nodes) {
    QTreeWidgetItem* parent = nullptr;
    if (!node.parentKey.isEmpty())
      parent = underLastRoot ? roots.back() : byKey.value(node.parentKey);
    auto* item = new HitItem(node);
    if (parent)
      parent->addChild(item);
    else
      roots << item;
    if (!underLastRoot) byKey.insert(node.key, item);
  }
  SList2->addTopLevelItems(roots);
}

void SearchDialog::SList2_DblClick() {
  QTreeWidgetItem* item = SList2->currentItem();
  if (!item) return;
  if (item->parent() == nullptr && item->text(0) == QString::fromUtf8(kNoHitText)) return;
  const int n = hitNumberOfKey(nodeKey(item));
  if (n < 1 || n > core::SearchState::kMaxHits) return;
  const QString id = state_.Search.SearchResultIds[static_cast<size_t>(n)].trimmed();
  if (id.isEmpty() || id.toLongLong() == 0) return;
  const int lastRow = state_.Modules ? state_.Modules->moduleTable().ModuleLastRow() : -1;
  const auto hit = core::DecodeSearchHitId(id, lastRow);
  if (!hit) return;

  // The dialog goes first; the article window then opens over the main
  // window. The run of a modal dialog ends once this handler returns.
  done(QDialog::Accepted);
  state_.Search.OpenedFromSearch = -1;
  // A step that fails is passed over and the next one runs.
  auto attempt = [](const std::function<void()>& step) {
    try {
      if (step) step();
    } catch (const std::exception&) {
    }
  };
  attempt([&] {
    if (opener_.OpenArticle) opener_.OpenArticle(hit->article, hit->row);
  });
  bool articleWindow = false;
  attempt([&] {
    articleWindow =
        opener_.HandOver && opener_.HandOver(swort, state_.Search.ResultListForArticleWindow());
  });
  if (!articleWindow) return;
  attempt(opener_.FillNewMatchList);
  state_.Search.HitDirection = 1;
  attempt(opener_.SelectHitInActiveWindow);
}

}  // namespace search
