#include "overview/author_info.h"

#include "overview/author_register.h"
#include "overview/info_child_window.h"

#include "common/numbers.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "core/table_of_contents.h"
#include "platform/child_activation.h"
#include "platform/child_focus.h"
#include "platform/dialogs.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

namespace overview {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
constexpr int tw(int pixels) { return pixels * kTwipsPerPixel; }

const QString& chooseText() {
  static const QString text = QStringLiteral("-- bitte hier wählen --");
  return text;
}

void place(QWidget* w, const AuthorInfoLayout::Box& b) {
  w->setGeometry(px(b.left), px(b.top), px(b.width), px(b.height));
  w->setVisible(b.visible);
}

// The images of the tree: group, article, detail line, and the kind keys of
// the modules.
QIcon drawTreeIcon(const QString& key) {
  QColor colour(0x70, 0x70, 0x70);
  if (key == u"n0")
    colour = QColor(0xC0, 0x90, 0x30);
  else if (key == u"n1")
    colour = QColor(0x30, 0x60, 0xB0);
  else if (key == u"mro_g")
    colour = QColor(0x3A, 0x8A, 0x3A);
  else if (key == u"mro_o")
    colour = QColor(0xD0, 0x70, 0x20);
  else if (key == u"mro_r")
    colour = QColor(0xB0, 0x30, 0x30);
  else if (key == u"zh_cd")
    colour = QColor(0x60, 0x40, 0xA0);
  QPixmap pm(12, 12);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setBrush(colour);
  p.setPen(colour.darker());
  if (key == u"n2")
    p.drawEllipse(3, 3, 6, 6);
  else
    p.drawRect(1, 1, 10, 10);
  return QIcon(pm);
}

QIcon treeIcon(const QString& key) {
  static std::map<QString, QIcon> icons;
  auto it = icons.find(key);
  if (it == icons.end()) it = icons.emplace(key, drawTreeIcon(key)).first;
  return it->second;
}

}  // namespace

AuthorInfoLayout AuthorInfoLayout::compute(int W, int H, Widths widths) {
  AuthorInfoLayout l;
  l.label = {1200, 600, widths.label, 255};
  l.combo = {1200, 120, 0, 315};
  l.collapse = {0, 560, widths.collapse, 375};
  l.expand = {0, 560, widths.expand, 375};
  l.tree = {120, 1000, 0, 0};
  l.check = {120, 0, widths.check, 375};
  l.close = {0, 0, widths.close, 375};
  l.tree.width = W - 240;
  l.tree.height = H - 1500;
  l.combo.width = W - 120 - 1200;
  if (H >= 2000) {
    l.close.top = H - 450;
    l.close.visible = l.tree.top + l.tree.height <= l.close.top;
  } else {
    l.close.visible = false;
    l.tree.height = H - 1100;
  }
  l.close.left = W - 120 - l.close.width;
  l.check.top = l.tree.top + l.tree.height + 60;
  l.check.visible = l.check.left + l.check.width < l.close.left;
  l.collapse.left = l.combo.left + l.combo.width - l.collapse.width;
  l.expand.left = l.collapse.left - l.expand.width;
  const bool buttons = l.label.left + l.label.width + 360 <= l.expand.left;
  l.collapse.visible = l.expand.visible = buttons;
  return l;
}

AuthorInfo::AuthorInfo(core::AppState& state, QMdiArea* mdiArea, QWidget* parent)
    : QWidget(parent), state_(state), mdiArea_(mdiArea) {
  setObjectName(QStringLiteral("AuthorInfo"));
  setWindowTitle(QStringLiteral("Register (Autoren/Artikel)"));
  comboCaption_ = new QLabel(QStringLiteral("Auswahl:"), this);
  comboCaption_->setGeometry(px(120), px(150), px(1000), px(255));
  anCaption_ = new QLabel(QStringLiteral("Autor:"), this);
  anCaption_->setGeometry(px(120), px(600), px(1000), px(255));
  aCombo = new QComboBox(this);
  aCombo->setObjectName(QStringLiteral("aCombo"));
  aCombo->addItem(chooseText());
  an = new QLabel(this);
  an->setObjectName(QStringLiteral("an"));
  QFont bold = an->font();
  bold.setBold(true);
  an->setFont(bold);
  ClearList = new QPushButton(QStringLiteral("Nur Inhaltsübersicht öffnen"), this);
  ClearList->setObjectName(QStringLiteral("ClearList"));
  SelectList = new QPushButton(QStringLiteral("Inhaltsverzeichnis komplett öffnen"), this);
  SelectList->setObjectName(QStringLiteral("SelectList"));
  List2 = new QTreeWidget(this);
  List2->setObjectName(QStringLiteral("List2"));
  List2->setHeaderHidden(true);
  List2->setColumnCount(1);
  ASorted = new QCheckBox(
      QStringLiteral(
          "Artikel nach Lesejahr bzw. CD-Ausgabe der Reihe Zirbelhof Liturgie sortieren."),
      this);
  ASorted->setObjectName(QStringLiteral("ASorted"));
  Command2 = new QPushButton(QStringLiteral("Schließen"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setToolTip(QStringLiteral("Fenster schließen"));

  connect(aCombo, &QComboBox::activated, this, [this] { aCombo_Click(); });
  connect(ASorted, &QCheckBox::clicked, this, [this] { ASorted_Click(); });
  connect(ClearList, &QPushButton::clicked, this, [this] { ClearList_Click(); });
  connect(SelectList, &QPushButton::clicked, this, [this] { SelectList_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(List2, &QTreeWidget::itemDoubleClicked, this, [this] { List2_DblClick(); });
  platform::ChildActivation::watch(
      mdiArea_, this, [this] { setWindowTools(true); }, [this] { setWindowTools(false); });
}

AuthorInfo::~AuthorInfo() = default;

AuthorInfo* AuthorInfo::find(QMdiArea* mdiArea) {
  if (!mdiArea) return nullptr;
  for (QMdiSubWindow* sub : mdiArea->subWindowList())
    if (auto* w = qobject_cast<AuthorInfo*>(sub->widget())) return w;
  return nullptr;
}

AuthorInfo* AuthorInfo::create(core::AppState& state, QMdiArea* mdiArea) {
  auto* window = new AuthorInfo(state, mdiArea);
  window->setArticleOpener(author::DefaultArticleOpener(state));
  if (mdiArea) {
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // At least the size of the design; wider where the fonts need it for the
    // check box and the buttons beside the author's name.
    const int needed =
        std::max(px(120) + window->ASorted->sizeHint().width() + px(240) +
                     std::max(px(1200), window->Command2->sizeHint().width()),
                 px(1200) + px(2400) + px(360) + window->SelectList->sizeHint().width() +
                     window->ClearList->sizeHint().width() + px(120));
    // Below that width the layout hides the sorting box or the buttons
    // beside the author's name, below that height the tree shows few rows:
    // the window is never made smaller.
    window->setMinimumSize(needed, px(3600));
    resizeChildWindow(sub, QSize(std::max(px(7830), needed), px(5280)));
    sub->hide();
  } else {
    window->resize(px(7830), px(5280));
  }
  return window;
}

QMdiSubWindow* AuthorInfo::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void AuthorInfo::setWindowTools(bool enabled) {
  if (!state_.services.tools) return;
  for (const char* name : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuWindMiniAll",
                           "MenuWindowCloseAll", "F1", "F2", "F3"})
    state_.services.tools->setEnabled(QString::fromLatin1(name), enabled);
}

void AuthorInfo::FillAuthorTree(const std::vector<QString>& block, int mode) {
  nodeMap.clear();
  entries.ClearEntries();
  refreshAuthor = false;
  {
    platform::UpdatesLock lock(this);
    List2->clear();
    if (block.empty()) return;
    author::FillAuthorEntries(state_, block, entries);
    const auto nodes = author::AuthorTreeNodes(entries, ASorted->isChecked(), nodeMap);
    std::map<QString, QTreeWidgetItem*> byKey;
    for (const auto& node : nodes) {
      QTreeWidgetItem* item = nullptr;
      if (node.parent.isEmpty()) {
        item = new QTreeWidgetItem(List2);
      } else {
        const auto parent = byKey.find(node.parent);
        if (parent == byKey.end()) continue;  // a detail line without its article
        item = new QTreeWidgetItem(parent->second);
      }
      item->setText(0, node.text);
      item->setData(0, Qt::UserRole, node.key);
      item->setIcon(0, treeIcon(node.image));
      byKey[node.key] = item;
    }
  }
  if (mode != 2) FillAuthorCombo();
  an->setText(block.front());
  an->adjustSize();
  if (const int i = aCombo->findText(block.front(), Qt::MatchExactly); i >= 0)
    aCombo->setCurrentIndex(i);
  if (mode != 2) {
    if (QMdiSubWindow* sub = subWindow()) {
      showChildWindow(sub, mdiArea_);
    } else {
      show();
    }
    List2->setFocus();
    refreshAuthor = true;
  }
  Form_Resize();
}

void AuthorInfo::FillAuthorCombo() {
  const QStringList names = author::SortedAuthorNames(AuthorRegister::load(state_.ContentPath));
  aCombo->clear();
  aCombo->addItem(chooseText());
  aCombo->addItems(names);
}

void AuthorInfo::aCombo_Click() {
  if (!refreshAuthor) return;
  author::ShowAuthor(state_, mdiArea_, aCombo->currentText(), 2);
  refreshAuthor = true;
}

void AuthorInfo::ASorted_Click() {
  // An author shown from elsewhere may be missing from the list (a register
  // beyond the list's limit): the view switches for the author shown.
  const QString name = aCombo->currentIndex() > 0 ? aCombo->currentText() : an->text();
  author::ShowAuthor(state_, mdiArea_, name, 2);
  refreshAuthor = true;
}

void AuthorInfo::ClearList_Click() {
  platform::UpdatesLock lock(this);
  List2->collapseAll();
  List2->setFocus();
}

void AuthorInfo::SelectList_Click() {
  platform::UpdatesLock lock(this);
  List2->expandAll();
  List2->scrollToTop();
  List2->setFocus();
}

void AuthorInfo::List2_DblClick() {
  const QTreeWidgetItem* item = List2->currentItem();
  if (!item || item->text(0).isEmpty()) return;
  // In the grouped view the nodes at the top are groups, not articles.
  if (ASorted->isChecked() && !item->parent()) return;
  const QString key = item->data(0, Qt::UserRole).toString();
  const int n = common::readLenientInt(key.mid(1).toStdString());
  const auto node = nodeMap.at(n);
  if (!node) return;
  const auto row = common::readStrictInt(node->row.toStdString());
  std::optional<int> article;
  if (row && state_.Modules)
    if (const auto folder = state_.Modules->GetModulePath(*row))
      if (const auto contents = core::TableOfContents::load(*folder))
        article = author::ArticleNumberOfTitle(contents->lines(),
                                               core::GlobalFEFunctions::TrimBlanks(node->title));
  if (article) {
    if (opener_) opener_(*article, *row);
    return;
  }
  if (state_.services.dialogs)
    state_.services.dialogs->message(this, QStringLiteral("Fehler beim Aufschlagen eines Textes."),
                                     platform::MessageIcon::Critical, platform::MessageButtons::Ok,
                                     QStringLiteral("Fehler"));
}

void AuthorInfo::Command2_Click() {
  if (QMdiSubWindow* sub = subWindow())
    sub->close();
  else
    close();
}

void AuthorInfo::Author_Resize() {
  Form_Resize();
  platform::ChildFocus::give(this);
}

void AuthorInfo::Form_Resize() {
  AuthorInfoLayout::Widths widths;
  widths.label = tw(an->sizeHint().width());
  widths.collapse = tw(ClearList->sizeHint().width());
  widths.expand = tw(SelectList->sizeHint().width());
  widths.check = tw(ASorted->sizeHint().width());
  widths.close = std::max(widths.close, tw(Command2->sizeHint().width()));
  const AuthorInfoLayout l = AuthorInfoLayout::compute(tw(width()), tw(height()), widths);
  place(aCombo, l.combo);
  place(an, l.label);
  place(ClearList, l.collapse);
  place(SelectList, l.expand);
  place(List2, l.tree);
  place(ASorted, l.check);
  place(Command2, l.close);
}

void AuthorInfo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void AuthorInfo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Command2_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

AuthorInfo* ShowAuthorRegister(core::AppState& state, QMdiArea* mdiArea) {
  AuthorInfo* window = AuthorInfo::find(mdiArea);
  if (!window) window = AuthorInfo::create(state, mdiArea);
  window->FillAuthorCombo();
  window->aCombo->setCurrentIndex(0);
  if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    showChildWindow(sub, mdiArea);
  } else {
    window->show();
  }
  window->refreshAuthor = true;
  window->aCombo->setFocus();
  return window;
}

}  // namespace overview
