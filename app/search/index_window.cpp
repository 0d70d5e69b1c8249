#include "search/index_window.h"

#include "article/mtextmodul.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "overview/info_child_window.h"
#include "platform/child_activation.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"
#include "search/module2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace search {
namespace {

constexpr int kTwipsPerPixel = 15;

int px(int twips) { return twips / kTwipsPerPixel; }
QRect px(const QRect& r) { return QRect(px(r.x()), px(r.y()), px(r.width()), px(r.height())); }

QIcon indexIcon(const QString& image) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  if (image == QLatin1String("chapter")) {
    p.setPen(QColor(0x8a, 0x6a, 0x2a));
    p.setBrush(QColor(0xe8, 0xc0, 0x60));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
  } else if (image == QLatin1String("article")) {
    p.setPen(QColor(0x50, 0x60, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    for (int y = 4; y < 13; y += 3) p.drawLine(5, y, 11, y);
  } else if (image == QLatin1String("author")) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x4a, 0x8a));
    p.drawEllipse(QRectF(5, 2, 6, 6));
    p.drawRoundedRect(QRectF(3, 9, 10, 6), 3, 3);
  } else if (image == QLatin1String("bible")) {
    p.setPen(QColor(0x40, 0x20, 0x10));
    p.setBrush(QColor(0x7a, 0x3a, 0x20));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.setPen(QPen(QColor(0xf0, 0xd0, 0x80), 1.5));
    p.drawLine(QPointF(8, 4), QPointF(8, 11));
    p.drawLine(QPointF(5.5, 6.5), QPointF(10.5, 6.5));
  } else if (image == QLatin1String("info")) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x6a, 0xaa));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(8, 7), QPointF(8, 12));
    p.drawPoint(QPointF(8, 4.5));
  }
  return QIcon(pm);
}

QIcon buttonIcon(bool expand) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(Qt::white);
  p.drawRect(2, 2, 11, 11);
  p.drawLine(5, 8, 10, 8);
  if (expand) p.drawLine(8, 5, 8, 10);
  return QIcon(pm);
}

// The builder's nodes, gathered without a widget and then shown at once: the
// tree control lays itself out once, not once per node.
class GatheringSink : public IndexTreeSink {
 public:
  bool add(const QString& parentKey, const QString& key, const QString& text, const QString& image,
           bool expanded) override {
    if (!tree.addNode(parentKey, key, text, image)) return false;
    tree.node(tree.last()).expanded = expanded;
    return true;
  }
  core::ContentsTree tree;
};

// The part of an article key between the first "|" and the next: row "*"
// article.
bool articleOfKey(const QString& key, int& row, int& article) {
  const qsizetype bar = key.indexOf(u'|');
  if (bar < 0) return false;
  qsizetype end = key.indexOf(u'|', bar + 1);
  if (end < 0) end = key.size();
  const QString target = key.mid(bar + 1, end - bar - 1);
  const qsizetype star = target.indexOf(u'*');
  if (star < 0) return false;
  row = Module2::LeadingNumber(target.left(star));
  article = Module2::LeadingNumber(target.mid(star + 1));
  return true;
}

const char* const kWindowTools[] = {"MenuWindowNeb",
                                    "MenuWindowUber",
                                    "MenuWindowUberl",
                                    "MenuWindMiniAll",
                                    "MenuWindowCloseAll",
                                    "F1",
                                    "F2",
                                    "F3"};

}  // namespace

IndexWindowLayout LayoutIndexWindow(IndexKind kind, int innerWidthTwips, int innerHeightTwips) {
  IndexWindowLayout l;
  l.Label1 = QRect(120, 120, kind == IndexKind::Sw ? 1845 : 2010, 225);
  const int treeW = std::max(0, innerWidthTwips - 200);
  const int treeH = std::max(0, innerHeightTwips - 1080);
  l.ItemView = QRect(100, 480, treeW, treeH);
  const int right = l.ItemView.x() + treeW;
  l.Command1 = QRect(std::max(0, right - 2175), 480 + treeH + 120, 2175, 400);
  l.ClearList = QRect(std::max(0, right - 375), 60, 375, 375);
  l.SelectList = QRect(std::max(0, l.ClearList.x() - 375), 60, 375, 375);
  return l;
}

QString IndexWindow::caption(IndexKind kind) {
  switch (kind) {
    case IndexKind::Bib: return QStringLiteral("Bibelstellenverzeichnis: Kalvoriten");
    case IndexKind::Sw: return QStringLiteral("Stichwortverzeichnis: Kalvoriten");
    case IndexKind::BibTs: return QStringLiteral("Bibelstellenverzeichnis: Der Tisander");
  }
  return {};
}

QString IndexWindow::labelText(IndexKind kind) {
  return kind == IndexKind::Sw ? QStringLiteral("Stichwortverzeichnis:")
                               : QStringLiteral("Bibelstellenverzeichnis:");
}

IndexWindow::IndexWindow(core::AppState& state, QMdiArea* area, IndexKind kind, QWidget* parent)
    : QWidget(parent), state_(state), area_(area), kind_(kind) {
  setWindowTitle(caption(kind));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(9);
  Label1_ = new QLabel(labelText(kind), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  QFont bold = arial;
  bold.setBold(true);
  Label1_->setFont(bold);
  SelectList_ = new QToolButton(this);
  SelectList_->setObjectName(QStringLiteral("SelectList"));
  SelectList_->setIcon(buttonIcon(true));
  SelectList_->setToolTip(QStringLiteral("Inhaltsverzeichnis komplett öffnen"));
  ClearList_ = new QToolButton(this);
  ClearList_->setObjectName(QStringLiteral("ClearList"));
  ClearList_->setIcon(buttonIcon(false));
  ClearList_->setToolTip(QStringLiteral("Nur Inhaltsübersicht öffnen"));
  ItemView_ = new core::KeyedTree(this);
  ItemView_->setObjectName(QStringLiteral("ItemView"));
  ItemView_->setFont(arial);
  // A double click opens and closes a heading or an entry, as in every tree;
  // on an article or an author it opens that and leaves the tree as it is
  // (ItemView_DblClick decides).
  ItemView_->setExpandsOnDoubleClick(false);
  Command1_ = new QPushButton(QStringLiteral("Schließen"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setFont(arial);
  setMinimumSize(smallestSize());
  connect(SelectList_, &QToolButton::clicked, this, &IndexWindow::SelectList_Click);
  connect(ClearList_, &QToolButton::clicked, this, &IndexWindow::ClearList_Click);
  connect(Command1_, &QPushButton::clicked, this, [this] {
    if (QMdiSubWindow* sw = subWindow())
      sw->close();
    else
      close();
  });
  connect(ItemView_, &QTreeWidget::itemDoubleClicked, this, &IndexWindow::ItemView_DblClick);
  connect(ItemView_, &QTreeWidget::itemExpanded, this, &IndexWindow::populate);
}

QSize IndexWindow::smallestSize() const {
  // The heading beside its two buttons, the button "Schließen", and a few
  // lines of the tree: a window given less (a tile among many) scrolls its
  // frame rather than squeezing the tree to nothing.
  constexpr int kTreeLines = 6;
  const IndexWindowLayout l = LayoutIndexWindow(kind_, 0, 0);
  const int buttons = px(l.ClearList.width()) + px(l.SelectList.width());
  const int width = std::max(px(l.Label1.x()) + Label1_->sizeHint().width() + buttons,
                             px(l.Command1.width())) +
                    2 * px(l.ItemView.x());
  const int line = ItemView_->fontMetrics().height() + 4;
  const int tree = kTreeLines * line + 2 * ItemView_->frameWidth();
  return {width, tree + px(1080)};
}

QMdiSubWindow* IndexWindow::subWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void IndexWindow::LoadTree() {
  platform::UpdatesLock lock(this);
  GatheringSink sink;
  // Headings and entries are made at once; the articles of an entry, with
  // their subtitles and authors, when the entry is first opened. The tree
  // looks the same, and a big index comes up without making every node.
  build_ = Module2::LoadList(state_, kind_, sink, &deferred_);
  nodes_ = std::move(sink.tree);
  facts_ = std::make_unique<ContentsFacts>(state_);
  populated_.clear();
  ItemView_->showContents(nodes_);
  for (QTreeWidgetItemIterator it(ItemView_); *it; ++it) {
    decorate(*it);
    if (deferred_.withArticles.contains(core::KeyedTree::key(*it)))
      (*it)->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
}

void IndexWindow::decorate(QTreeWidgetItem* item) {
  const QString image = core::KeyedTree::imageKey(item);
  auto icon = icons_.find(image);
  if (icon == icons_.end()) icon = icons_.insert(image, indexIcon(image));
  item->setIcon(0, *icon);
}

void IndexWindow::populate(QTreeWidgetItem* item) {
  const QString key = core::KeyedTree::key(item);
  if (key.isEmpty() || populated_.contains(key)) return;
  int index = nodes_.find(key);
  if (index < 0 || item->childCount() > 0) return;
  populated_.insert(key);
  if (deferred_.lineOfEntry.contains(key) && facts_) {
    GatheringSink into;
    into.tree = std::move(nodes_);
    Module2::AddEntryArticles(deferred_, key, *facts_, into);
    nodes_ = std::move(into.tree);
    index = nodes_.find(key);
  }
  item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  std::vector<int> pending(nodes_.node(index).children);
  for (size_t k = 0; k < pending.size(); ++k) {
    const auto& n = nodes_.node(pending[k]);
    if (!ItemView_->addNode(nodes_.node(n.parent).key, n.key, n.text, n.image)) continue;
    if (QTreeWidgetItem* added = ItemView_->itemByKey(n.key)) decorate(added);
    pending.insert(pending.end(), n.children.begin(), n.children.end());
  }
}

void IndexWindow::populateAll() {
  std::vector<QTreeWidgetItem*> entries;
  for (QTreeWidgetItemIterator it(ItemView_); *it; ++it) entries.push_back(*it);
  for (QTreeWidgetItem* item : entries) populate(item);
}

void IndexWindow::Form_Resize() {
  QMdiSubWindow* sw = subWindow();
  if ((sw && sw->isMinimized()) || isMinimized()) return;
  ++layouts_;
  const IndexWindowLayout l =
      LayoutIndexWindow(kind_, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
  // The drawn width was measured for another font: the heading gets at least
  // the room its text needs, beside the two buttons at the right.
  QRect label = px(l.Label1);
  label.setSize(label.size().expandedTo(Label1_->sizeHint()));
  Label1_->setGeometry(label);
  ItemView_->setGeometry(px(l.ItemView));
  Command1_->setGeometry(px(l.Command1));
  ClearList_->setGeometry(px(l.ClearList));
  SelectList_->setGeometry(px(l.SelectList));
  ClearList_->show();
  SelectList_->show();
}

void IndexWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void IndexWindow::SelectList_Click() {
  platform::UpdatesLock lock(this);
  populateAll();
  ItemView_->expandAll();
  // The first top node in view again, as after a fresh expansion.
  if (ItemView_->topLevelItemCount() > 0) ItemView_->scrollToItem(ItemView_->topLevelItem(0));
  ItemView_->setFocus();
}

void IndexWindow::ClearList_Click() {
  platform::UpdatesLock lock(this);
  ItemView_->collapseAll();
  ItemView_->setFocus();
}

void IndexWindow::ItemView_DblClick() {
  QTreeWidgetItem* item = ItemView_->currentItem();
  if (!item) return;
  const QString key = core::KeyedTree::key(item);
  if (key.isEmpty()) return;
  int row = 0;
  int article = 0;
  const bool opensArticle = key.contains(u'*') && articleOfKey(key, row, article);
  const bool showsAuthor = key.contains(QLatin1String("author")) && state_.ArticleHooks.ShowAuthor;
  if (!opensArticle && !showsAuthor) {
    item->setExpanded(!item->isExpanded());
    return;
  }
  // A failure on the way leaves the window as it was.
  if (opensArticle) {
    try {
      article::MTextModul::OpenArticle(state_, area_, article, row);
    } catch (const std::exception&) {
    }
  }
  if (showsAuthor) {
    try {
      state_.ArticleHooks.ShowAuthor(item->text(0), 0);
    } catch (const std::exception&) {
    }
  }
}

void IndexWindow::setWindowTools(bool enabled) {
  platform::ToolRegistry* tools = state_.services.tools;
  if (!tools) return;
  for (const char* name : kWindowTools) tools->setEnabled(QString::fromUtf8(name), enabled);
}

void IndexWindow::watchActivation() {
  QMdiSubWindow* sw = subWindow();
  if (!sw) return;
  platform::ChildActivation::watch(
      area_, this,
      [this] {
        if (active_) return;
        active_ = true;
        setWindowTools(true);
      },
      [this] {
        if (!active_) return;
        active_ = false;
        setWindowTools(false);
      });
  // Restoring a minimised window lays it out again.
  connect(sw, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            if (before.testFlag(Qt::WindowMinimized) && !now.testFlag(Qt::WindowMinimized))
              Form_Resize();
          });
}

void IndexWindow::closeEvent(QCloseEvent* event) {
  if (active_) setWindowTools(false);
  active_ = false;
  event->accept();
}

IndexWindow* FindIndexWindow(QMdiArea* area, IndexKind kind) {
  if (!area) return nullptr;
  for (QMdiSubWindow* sw : area->subWindowList())
    if (auto* w = qobject_cast<IndexWindow*>(sw->widget()); w && w->kind() == kind) return w;
  return nullptr;
}

IndexWindow* ShowIndexWindow(core::AppState& state, QMdiArea* area, IndexKind kind) {
  if (!area) return nullptr;
  if (IndexWindow* open = FindIndexWindow(area, kind)) {
    QMdiSubWindow* sw = qobject_cast<QMdiSubWindow*>(open->parentWidget());
    if (sw && sw->isMinimized()) sw->showNormal();
    area->setActiveSubWindow(sw);
    open->ItemView()->setFocus();
    return open;
  }
  auto* w = new IndexWindow(state, area, kind);
  QMdiSubWindow* sw = area->addSubWindow(w);
  sw->setAttribute(Qt::WA_DeleteOnClose);
  sw->setWindowTitle(w->windowTitle());
  w->LoadTree();
  w->watchActivation();
  sw->resize(IndexWindow::kWidthTwips / kTwipsPerPixel, IndexWindow::kHeightTwips / kTwipsPerPixel);
  overview::showChildWindow(sw, area);
  w->ItemView()->setFocus();
  return w;
}

void OverviewBIB(core::AppState& state, QMdiArea* area) {
  ShowIndexWindow(state, area, IndexKind::Bib);
}
void OverviewSW(core::AppState& state, QMdiArea* area) {
  ShowIndexWindow(state, area, IndexKind::Sw);
}
void OV_TS(core::AppState& state, QMdiArea* area) {
  ShowIndexWindow(state, area, IndexKind::BibTs);
}

}  // namespace search
