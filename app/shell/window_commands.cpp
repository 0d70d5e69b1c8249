#include "shell/window_commands.h"

#include "core/application.h"
#include "core/child_window_placement.h"
#include "platform/child_frame_scroller.h"
#include "platform/dialogs.h"
#include "shell/child_kind.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace shell {
namespace {

bool closedByCloseAll(ChildKind kind) {
  switch (kind) {
    case ChildKind::Article:
    case ChildKind::Picture:
    case ChildKind::Note:
    case ChildKind::BookInfo:
    case ChildKind::AuthorInfo:
    case ChildKind::SwView:
    case ChildKind::BibView: return true;
    default: return false;
  }
}

// Minimise all and close active reach the same windows as close all.
bool reachedByWindowCommands(ChildKind kind) { return closedByCloseAll(kind); }

QList<QPointer<QMdiSubWindow>> subWindows(QMdiArea* area) {
  QList<QPointer<QMdiSubWindow>> list;
  if (!area) return list;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) list << sub;
  return list;
}

}  // namespace

WindowCommands::WindowCommands(QMdiArea* area, platform::Dialogs* dialogs, QWidget* owner)
    : area_(area), dialogs_(dialogs), owner_(owner) {}

void WindowCommands::CmdCloseAllWindows() {
  if (!area_ || !area_->currentSubWindow()) return;
  if (dialogs_ &&
      dialogs_->message(owner_, QStringLiteral("Möchten Sie wirklich alle Fenster schließen ?"),
                        platform::MessageIcon::None, platform::MessageButtons::YesNo,
                        QStringLiteral("Nachfrage")) == platform::MessageResult::No)
    return;
  // Each window is asked once: one that refuses to close is left standing
  // rather than asked again and again.
  for (const QPointer<QMdiSubWindow>& sub : subWindows(area_)) {
    if (!sub || !closedByCloseAll(childKind(sub))) continue;
    sub->close();
  }
}

void WindowCommands::MinimiseAllWindows() {
  for (const QPointer<QMdiSubWindow>& sub : subWindows(area_))
    if (sub && reachedByWindowCommands(childKind(sub))) sub->showMinimized();
}

void WindowCommands::CloseActiveWindow() {
  if (!area_) return;
  QMdiSubWindow* sub = area_->currentSubWindow();
  if (sub && reachedByWindowCommands(childKind(sub))) sub->close();
}

void WindowCommands::MinimiseActiveWindow() {
  if (!area_) return;
  if (QMdiSubWindow* sub = area_->currentSubWindow()) sub->showMinimized();
}

QList<QRect> WindowCommands::tiles(const QRect& area, int count, Arrangement arrangement) {
  QList<QRect> places;
  if (count <= 0 || area.isEmpty()) return places;
  const int lines = count <= 3 ? 1 : static_cast<int>(std::floor(std::sqrt(double(count))));
  const bool columns = arrangement != Arrangement::OneAboveOther;
  // Lines run across the tiling direction: with columns side by side a line
  // is a row of the grid.
  const int perLineBase = count / lines;
  const int longer = count % lines;  // the last lines take one more
  const int extentAcross = columns ? area.height() : area.width();
  const int extentAlong = columns ? area.width() : area.height();
  int done = 0;
  for (int line = 0; line < lines; ++line) {
    const int inLine = perLineBase + (line >= lines - longer ? 1 : 0);
    const int across0 = extentAcross * line / lines;
    const int across1 = extentAcross * (line + 1) / lines;
    for (int i = 0; i < inLine; ++i, ++done) {
      const int along0 = extentAlong * i / inLine;
      const int along1 = extentAlong * (i + 1) / inLine;
      if (columns)
        places << QRect(area.left() + along0, area.top() + across0, along1 - along0,
                        across1 - across0);
      else
        places << QRect(area.left() + across0, area.top() + along0, across1 - across0,
                        along1 - along0);
    }
  }
  return places;
}

namespace {

// Windows in consecutive lines, `counts` of them per line. With `rows` the
// lines are rows of windows side by side, else columns of windows one above
// the other. Nothing when the minimums do not fit.
std::optional<QList<QRect>> linesWithin(const QRect& area, const QList<QSize>& minimums,
                                        const QList<int>& counts, bool rows) {
  const auto along = [rows](QSize s) { return rows ? s.width() : s.height(); };
  const auto across = [rows](QSize s) { return rows ? s.height() : s.width(); };
  const int extentAlong = along(area.size());
  const int extentAcross = across(area.size());
  QList<int> lineAcross;
  int usedAcross = 0;
  int first = 0;
  for (int count : counts) {
    int needAcross = 0;
    int needAlong = 0;
    for (int i = first; i < first + count; ++i) {
      needAcross = std::max(needAcross, across(minimums[i]));
      needAlong += along(minimums[i]);
    }
    if (needAlong > extentAlong) return std::nullopt;
    lineAcross << needAcross;
    usedAcross += needAcross;
    first += count;
  }
  if (usedAcross > extentAcross) return std::nullopt;
  QList<QRect> places;
  const int lines = int(counts.size());
  int at = 0;
  first = 0;
  for (int line = 0; line < lines; ++line) {
    const int spare = extentAcross - usedAcross;
    const int size = lineAcross[line] + spare * (line + 1) / lines - spare * line / lines;
    const int count = counts[line];
    int needAlong = 0;
    for (int i = first; i < first + count; ++i) needAlong += along(minimums[i]);
    const int spareAlong = extentAlong - needAlong;
    int pos = 0;
    for (int k = 0; k < count; ++k) {
      const int length =
          along(minimums[first + k]) + spareAlong * (k + 1) / count - spareAlong * k / count;
      if (rows)
        places << QRect(area.left() + pos, area.top() + at, length, size);
      else
        places << QRect(area.left() + at, area.top() + pos, size, length);
      pos += length;
    }
    at += size;
    first += count;
  }
  return places;
}

bool holdsOne(const QRect& place, QSize minimum) {
  return place.width() >= minimum.width() && place.height() >= minimum.height();
}

bool holds(const QList<QRect>& places, const QList<QSize>& minimums) {
  for (qsizetype i = 0; i < places.size(); ++i)
    if (!holdsOne(places[i], minimums[i])) return false;
  return true;
}

}  // namespace

std::optional<QList<QRect>> WindowCommands::tilesFor(const QRect& area,
                                                     const QList<QSize>& minimums,
                                                     Arrangement arrangement) {
  const int count = int(minimums.size());
  const QList<QRect> standard = tiles(area, count, arrangement);
  if (holds(standard, minimums)) return standard;
  // Beyond a dozen windows the lines are not searched.
  constexpr int kSearched = 12;
  if (count > 1 && count <= kSearched) {
    const bool rows = arrangement != Arrangement::OneAboveOther;
    // The windows in their order, else the largest first: one large window
    // between small ones takes a line of its own only so.
    QList<int> opened;
    for (int i = 0; i < count; ++i) opened << i;
    QList<int> largestFirst = opened;
    std::stable_sort(largestFirst.begin(), largestFirst.end(), [&](int a, int b) {
      return static_cast<long long>(minimums[a].width()) * minimums[a].height() >
             static_cast<long long>(minimums[b].width()) * minimums[b].height();
    });
    for (bool direction : {rows, !rows})
      for (const QList<int>& order : {opened, largestFirst}) {
        QList<QSize> ordered;
        for (int i : order) ordered << minimums[i];
        std::optional<QList<QRect>> best;
        long long bestSmallest = -1;
        // Each bit says whether a new line starts before that window.
        for (unsigned cuts = 0; cuts < (1u << (count - 1)); ++cuts) {
          QList<int> counts{1};
          for (int i = 1; i < count; ++i) {
            if (cuts & (1u << (i - 1)))
              counts << 1;
            else
              ++counts.back();
          }
          const std::optional<QList<QRect>> places = linesWithin(area, ordered, counts, direction);
          if (!places) continue;
          long long smallest = std::numeric_limits<long long>::max();
          for (const QRect& r : *places)
            smallest = std::min(smallest, static_cast<long long>(r.width()) * r.height());
          if (smallest > bestSmallest) {
            bestSmallest = smallest;
            best = places;
          }
        }
        if (!best) continue;
        QList<QRect> placed(count);
        for (int k = 0; k < count; ++k) placed[order[k]] = (*best)[k];
        return placed;
      }
  }
  return std::nullopt;
}

std::optional<QList<QRect>> WindowCommands::scrollingTilesFor(const QRect& area,
                                                              const QList<QSize>& minimums,
                                                              Arrangement arrangement) {
  const int count = int(minimums.size());
  QList<QSize> floors;
  for (const QSize& minimum : minimums) floors << minimum.boundedTo(kSmallestTile);
  // The even tiles, the largest windows in the largest tiles: as little as
  // possible of each window scrolled away.
  const QList<QRect> standard = tiles(area, count, arrangement);
  QList<int> windows;
  for (int i = 0; i < count; ++i) windows << i;
  QList<int> places = windows;
  const auto byArea = [](QSize s) { return static_cast<long long>(s.width()) * s.height(); };
  std::stable_sort(windows.begin(), windows.end(),
                   [&](int a, int b) { return byArea(minimums[a]) > byArea(minimums[b]); });
  std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
    return byArea(standard[a].size()) > byArea(standard[b].size());
  });
  QList<QRect> placed(count);
  for (int k = 0; k < count; ++k) placed[windows[k]] = standard[places[k]];
  if (count > 0 && holds(placed, floors)) return placed;
  return tilesFor(area, floors, arrangement);
}

void WindowCommands::Arrange(Arrangement arrangement) {
  if (!area_) return;
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (sub->isVisible() && !sub->isMinimized()) shown << sub;
  for (QMdiSubWindow* sub : shown)
    if (sub->isMaximized()) sub->showNormal();
  QMdiSubWindow* active = area_->activeSubWindow();
  const QSize room = area_->viewport()->size();
  QList<QSize> minimums;
  for (QMdiSubWindow* sub : shown) minimums << core::ChildWindowPlacement::MinimumFrameSize(sub);
  QList<QRect> places;
  std::optional<QList<QRect>> tiled;
  if (arrangement != Arrangement::Overlapping) {
    const QRect all(QPoint(0, 0), room);
    tiled = tilesFor(all, minimums, arrangement);
    // Where the area cannot hold every window at the size it needs, tiles
    // smaller than that scroll their window's content.
    if (!tiled) tiled = scrollingTilesFor(all, minimums, arrangement);
  }
  // Windows too many for readable tiles are cascaded instead: tiles laid
  // over each other would hide title bars and controls.
  const bool cascade = !tiled;
  if (cascade) {
    // The cascade ends with the active window, in front of the others, so
    // that every title bar shows.
    if (const qsizetype at = shown.indexOf(active); at >= 0) {
      shown.move(at, shown.size() - 1);
      minimums.move(at, minimums.size() - 1);
    }
    // Each window keeps the size it has where it fits: a cascade that
    // shrank them would leave them unreadable.
    QList<QSize> sizes;
    for (QMdiSubWindow* sub : shown) sizes << sub->size();
    places = core::ChildWindowPlacement::Cascade(room, sizes, minimums);
  } else {
    places = *tiled;
  }
  for (qsizetype i = 0; i < shown.size() && i < places.size(); ++i) {
    if (!holdsOne(places[i], minimums[i])) platform::ChildFrameScroller::install(shown[i]);
    shown[i]->setGeometry(places[i]);
  }
  QList<QWidget*> windows;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (QWidget* content = sub->widget()) windows << content;
  const QPointer<QMdiSubWindow> worked(active);
  const QList<QPointer<QMdiSubWindow>> stack(shown.begin(), shown.end());
  core::Application::ResizeAllWindows(windows);
  // The windows' own resizing gives some of them the focus, which activates
  // them and brings them forward: the window the user works in is the
  // active one again, and the cascade stands in its order, every title bar
  // in sight. Activating a window lets the area move others forward too,
  // so the order is set after it.
  if (worked) area_->setActiveSubWindow(worked);
  if (cascade)
    for (const QPointer<QMdiSubWindow>& sub : stack)
      if (sub) sub->raise();
  if (worked) worked->raise();
}

}  // namespace shell
