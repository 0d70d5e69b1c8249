#pragma once
// What a user sees of a window, measured the way the window is drawn: the
// texts that do not fit the room they are given (in the font each widget
// draws with) and the frames that are missing. Shared by the tests of every
// window.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QWidget>

#include "platform/child_frame_scroller.h"

#include <string>
#include <vector>

namespace windowchecks {

// One text that the user cannot read whole.
struct CutText {
  QString widget;  // object name, or class name where the widget has none
  QString text;
  int needed = 0;  // pixels the text needs
  int room = 0;    // pixels it has
};

inline QString nameOf(const QObject* o) {
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                   : o->objectName();
}

// A label's text without the access-key marks it does not show.
inline QString shownText(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

namespace detail {

inline void checkLabel(const QLabel* label, std::vector<CutText>& cut) {
  const QString text = label->text();
  if (text.isEmpty() || Qt::mightBeRichText(text) || label->textFormat() == Qt::RichText) return;
  const int m = label->margin();
  const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  if (label->wordWrap()) {
    // Wrapped lines need the height the label asks for at its width.
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height()) cut.push_back({nameOf(label), text, needed, label->height()});
    return;
  }
  const QFontMetrics fm(label->font());
  int widest = 0;
  for (const QString& line : text.split(u'\n'))
    widest = std::max(widest, fm.horizontalAdvance(shownText(line)));
  if (widest > room.width()) cut.push_back({nameOf(label), text, widest, room.width()});
}

inline void checkButton(const QAbstractButton* button, std::vector<CutText>& cut) {
  // Check boxes and radio buttons: the box, the gap and the text side by side.
  if (!qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button))
    return;
  if (button->text().isEmpty()) return;
  const int needed = button->sizeHint().width();
  if (needed > button->width()) cut.push_back({nameOf(button), button->text(), needed, button->width()});
}

inline void checkGroupBox(const QGroupBox* box, std::vector<CutText>& cut) {
  if (box->title().isEmpty()) return;
  const QFontMetrics fm(box->font());
  const int needed = fm.horizontalAdvance(shownText(box->title()));
  const int room = box->contentsRect().width();
  if (needed > room) cut.push_back({nameOf(box), box->title(), needed, room});
}

// The shown cells of an item view: each text with its decoration must lie
// within its cell and within the part of the view the user sees.
inline void checkItems(const QAbstractItemView* view, const QModelIndex& parent,
                       std::vector<CutText>& cut) {
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  const auto* tree = qobject_cast<const QTreeView*>(view);
  const QRect seen = view->viewport()->rect();
  for (int row = 0; row < model->rowCount(parent); ++row) {
    if (tree && tree->isRowHidden(row, parent)) continue;
    for (int column = 0; column < model->columnCount(parent); ++column) {
      if (tree && tree->isColumnHidden(column)) continue;
      const QModelIndex index = model->index(row, column, parent);
      const QString text = index.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      const QRect cell = view->visualRect(index);
      if (!cell.isValid()) continue;
      QStyleOptionViewItem option;
      option.initFrom(view);
      option.rect = cell;
      option.font = view->font();
      const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
      option.decorationSize =
          view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
      const bool wraps = tree && tree->wordWrap();
      if (wraps) option.features |= QStyleOptionViewItem::WrapText;
      const int right = std::min(cell.right(), seen.right());
      const int room = std::max(0, right - cell.left() + 1);
      option.rect.setWidth(room);
      const QSize needed = view->itemDelegateForIndex(index)->sizeHint(option, index);
      const QString where = nameOf(view) + QStringLiteral(" row %1").arg(row);
      if (needed.width() > room)
        cut.push_back({where, text, needed.width(), room});
      else if (wraps && needed.height() > cell.height())
        cut.push_back({where + QStringLiteral(" (height)"), text, needed.height(), cell.height()});
    }
    const QModelIndex first = model->index(row, 0, parent);
    if (tree && model->hasChildren(first) && tree->isExpanded(first)) checkItems(view, first, cut);
  }
}

}  // namespace detail

// Whether the rows of lists and trees count: a window's fixed texts, or its
// content as well.
enum class Rows { Skip, Check };

// Every text shown in `window` and its children that is cut: labels, check
// boxes, radio buttons, frame titles and, with Rows::Check, the rows of lists
// and trees. Hidden widgets are left out.
inline std::vector<CutText> cutTexts(const QWidget* window, Rows rows = Rows::Skip) {
  std::vector<CutText> cut;
  QList<const QWidget*> widgets{window};
  for (const QWidget* w : window->findChildren<const QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    if (!w->isVisibleTo(window) && w != window) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w))
      detail::checkLabel(label, cut);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
      detail::checkButton(button, cut);
    else if (const auto* box = qobject_cast<const QGroupBox*>(w))
      detail::checkGroupBox(box, cut);
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(w);
             view && rows == Rows::Check && !qobject_cast<const QHeaderView*>(w))
      detail::checkItems(view, view->rootIndex(), cut);
  }
  return cut;
}

// For a failure message: one line per cut text.
inline std::string describe(const std::vector<CutText>& cut) {
  std::string lines;
  for (const CutText& c : cut)
    lines += c.widget.toStdString() + ": \"" + c.text.toStdString() + "\" needs " +
             std::to_string(c.needed) + " px, has " + std::to_string(c.room) + "\n";
  return lines;
}

// What of a child window's content the user cannot reach, "" when nothing:
// the content has at least the size it needs, and the frame shows it whole,
// or shows a part inside its borders with scroll bars that reach the rest.
inline std::string outOfReach(const QMdiSubWindow* sub) {
  const QWidget* content = sub->widget();
  if (!content) return {};
  std::string found;
  const auto say = [&](const QString& what) {
    found += (nameOf(content) + QStringLiteral(": ") + what + QStringLiteral("; ")).toStdString();
  };
  const auto text = [](const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  const QSize need = platform::ChildFrameScroller::contentMinimum(content);
  if (content->width() < need.width() || content->height() < need.height())
    say(QStringLiteral("squeezed to %1x%2").arg(content->width()).arg(content->height()));
  const QRect inner = sub->contentsRect();
  const QRect placed(content->pos(), content->size());
  const platform::ChildFrameScroller* scroller = platform::ChildFrameScroller::of(sub);
  if (!scroller || !scroller->scrolls()) {
    if (!inner.contains(placed)) say(QStringLiteral("at ") + text(placed) + " in " + text(inner));
    return found;
  }
  const QRect part = scroller->shownPart();
  const QRect shown(content->mapTo(sub, part.topLeft()), part.size());
  if (!inner.contains(shown)) say(QStringLiteral("shows ") + text(shown) + " in " + text(inner));
  // Each bar reaches from one end of the content to the other; without a
  // bar the content fits that way.
  const QScrollBar* across = scroller->horizontalBar();
  const QScrollBar* down = scroller->verticalBar();
  const int reachedWidth = part.width() + (across->isVisibleTo(sub) ? across->maximum() : 0);
  const int reachedHeight = part.height() + (down->isVisibleTo(sub) ? down->maximum() : 0);
  if (reachedWidth < content->width() || reachedHeight < content->height())
    say(QStringLiteral("bars reach %1x%2 of %3x%4")
            .arg(reachedWidth)
            .arg(reachedHeight)
            .arg(content->width())
            .arg(content->height()));
  for (const QScrollBar* bar : {across, down})
    if (bar->isVisibleTo(sub) && !inner.contains(bar->geometry()))
      say(QStringLiteral("bar at ") + text(bar->geometry()));
  return found;
}

}  // namespace windowchecks
