#include "core/keyed_tree.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace core {
namespace {

constexpr int kEntryRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

QPixmap drawIcon(const QString& image) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const auto square = [&](QColor fill) {
    p.setPen(fill.darker(160));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
  };
  if (image == QLatin1String("n0")) {
    p.setPen(QColor(0x8a, 0x6a, 0x2a));
    p.setBrush(QColor(0xe8, 0xc0, 0x60));
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 6, 2));
  } else if (image == QLatin1String("n8")) {
    p.setPen(QColor(0x8a, 0x7a, 0x4a));
    p.setBrush(QColor(0xf4, 0xe4, 0xb0));
    p.drawRect(QRectF(3.5, 5.5, 11, 8));
  } else if (image == QLatin1String("n1")) {
    p.setPen(QColor(0x50, 0x60, 0x80));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    for (int y = 4; y < 13; y += 3) p.drawLine(5, y, 11, y);
  } else if (image == QLatin1String("n2")) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x7a, 0x3a));
    p.drawPolygon(QPolygonF({QPointF(5, 4), QPointF(12, 8), QPointF(5, 12)}));
  } else if (image == QLatin1String("n3")) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6a, 0x4a, 0x8a));
    p.drawEllipse(QRectF(5, 2, 6, 6));
    p.drawRoundedRect(QRectF(3, 9, 10, 6), 3, 3);
  } else if (image == QLatin1String("mro_g")) {
    square(QColor(0x2b, 0x5a, 0x9a));
  } else if (image == QLatin1String("mro_o")) {
    square(QColor(0xc0, 0x6a, 0x20));
  } else if (image == QLatin1String("mro_r")) {
    square(QColor(0xa0, 0x2a, 0x2a));
  } else if (image == QLatin1String("zh_cd")) {
    p.setPen(QColor(0x60, 0x60, 0x70));
    p.setBrush(QColor(0xd8, 0xd8, 0xe8));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6, 6, 4, 4));
  }
  return pm;
}

// Measures an entry at the width of its column: the tree view asks for a
// row's height without saying how wide the row is, so a wrapping entry would
// get the height of one line.
class ColumnWidthDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto* view = qobject_cast<const QTreeView*>(parent());
    if (!view || !view->wordWrap()) return QStyledItemDelegate::sizeHint(option, index);
    int depth = view->rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++depth;
    int width = view->columnWidth(index.column());
    if (index.column() == 0) width -= depth * view->indentation();
    QStyleOptionViewItem measured(option);
    measured.rect = QRect(0, 0, std::max(1, width), std::max(1, option.rect.height()));
    measured.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(measured, index);
  }
};

}  // namespace

KeyedTree::KeyedTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setUniformRowHeights(true);
  setExpandsOnDoubleClick(false);
}

void KeyedTree::setWrapsEntries(bool wrap) {
  setWordWrap(wrap);
  setUniformRowHeights(!wrap);
  if (wrap && !dynamic_cast<ColumnWidthDelegate*>(itemDelegate()))
    setItemDelegate(new ColumnWidthDelegate(this));
}

void KeyedTree::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  // A new width wraps the entries anew.
  if (wordWrap()) scheduleDelayedItemsLayout();
}

QIcon KeyedTree::iconFor(const QString& imageKey) {
  static QHash<QString, QIcon> cache;
  if (imageKey.isEmpty()) return QIcon();
  auto it = cache.find(imageKey);
  if (it == cache.end()) it = cache.insert(imageKey, QIcon(drawIcon(imageKey)));
  return *it;
}

QTreeWidgetItem* KeyedTree::makeItem(const QString& key, const QString& text, const QString& image,
                                     int entry) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, text);
  item->setIcon(0, iconFor(image));
  item->setData(0, kEntryRole, entry);
  item->setData(0, kKeyRole, key);
  item->setData(0, kImageRole, image);
  return item;
}

bool KeyedTree::addNode(const QString& parentKey, const QString& key, const QString& text,
                        const QString& image) {
  QTreeWidgetItem* parent = nullptr;
  if (!parentKey.isEmpty()) {
    parent = itemByKey(parentKey);
    if (!parent) return false;
  }
  if (!key.isEmpty() && byKey_.contains(key)) return false;
  QTreeWidgetItem* item = makeItem(key, text, image, -1);
  if (parent)
    parent->addChild(item);
  else
    addTopLevelItem(item);
  if (!key.isEmpty()) byKey_.insert(key, item);
  return true;
}

void KeyedTree::clearTree() {
  byKey_.clear();
  clear();
}

void KeyedTree::showContents(const ContentsTree& tree) {
  clearTree();
  std::vector<QTreeWidgetItem*> items(static_cast<size_t>(tree.size()), nullptr);
  QList<QTreeWidgetItem*> top;
  // Children are added before their parents go into the tree, which keeps
  // the control from laying out every single insertion.
  for (int i = 0; i < tree.size(); ++i) {
    const ContentsTree::Node& n = tree.node(i);
    QTreeWidgetItem* item = makeItem(n.key, n.text, n.image, i);
    if (n.bold) {
      QFont f = item->font(0);
      f.setBold(true);
      item->setFont(0, f);
    }
    items[static_cast<size_t>(i)] = item;
    if (n.parent >= 0)
      items[static_cast<size_t>(n.parent)]->addChild(item);
    else
      top.append(item);
    if (!n.key.isEmpty()) byKey_.insert(n.key, item);
  }
  addTopLevelItems(top);
  for (int i = 0; i < tree.size(); ++i)
    if (tree.node(i).expanded) items[static_cast<size_t>(i)]->setExpanded(true);
}

QTreeWidgetItem* KeyedTree::itemByKey(const QString& key) const { return byKey_.value(key); }

int KeyedTree::entryIndex(const QTreeWidgetItem* item) {
  if (!item) return -1;
  bool ok = false;
  const int i = item->data(0, kEntryRole).toInt(&ok);
  return ok ? i : -1;
}

QString KeyedTree::key(const QTreeWidgetItem* item) {
  return item ? item->data(0, kKeyRole).toString() : QString();
}

QString KeyedTree::imageKey(const QTreeWidgetItem* item) {
  return item ? item->data(0, kImageRole).toString() : QString();
}

QString KeyedTree::fullPath(const QTreeWidgetItem* item) {
  QStringList parts;
  for (; item; item = item->parent()) parts.append(item->text(0));
  std::reverse(parts.begin(), parts.end());
  return parts.join(u'\\');
}

}  // namespace core
