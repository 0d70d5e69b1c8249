#include "overview/short_cuts.h"

#include "common/paths.h"
#include "core/app_state.h"
#include "core/child_window_placement.h"
#include "core/text_file.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace overview {

std::vector<ShortCuts::Row> ShortCuts::parse(const QStringList& lines) {
  std::vector<Row> rows;
  for (qsizetype i = 0; i < lines.size();) {
    const QString& first = lines[i++];
    const bool started = !first.isEmpty();
    if (started) rows.push_back({first, QString()});
    if (i >= lines.size()) break;
    const QString& second = lines[i++];
    if (started)
      rows.back().second = second;
    else if (!second.isEmpty())
      rows.push_back({QString(), second});
    if (i >= lines.size()) break;
    const QString& third = lines[i++];
    if (!third.isEmpty()) rows.push_back({QString(), third});
  }
  return rows;
}

ShortCuts::ShortCuts(core::AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
  setObjectName(QStringLiteral("ShortCuts"));
  setWindowTitle(QStringLiteral("Verwendete Abkürzungen"));
  auto* layout = new QVBoxLayout(this);
  List = new QTreeWidget(this);
  List->setObjectName(QStringLiteral("List"));
  List->setRootIsDecorated(false);
  List->setColumnCount(2);
  List->setHeaderLabels({QStringLiteral("Abk."), QStringLiteral("Erklärung")});
  List->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layout->addWidget(List, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  Command2 = new QPushButton(QStringLiteral("Schließen"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setToolTip(QStringLiteral("Fenster schließen"));
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  buttons->addWidget(Command2);
  layout->addLayout(buttons);
  resize(520, 420);
  Form_Load();
  fitWidthToRows();
}

void ShortCuts::fitWidthToRows() {
  // Both columns as wide as their longest text, and the window wide enough to
  // show them side by side, as far as the screen allows (beyond that the list
  // scrolls sideways rather than cutting the explanations).
  List->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  List->resizeColumnToContents(0);
  List->resizeColumnToContents(1);
  const QMargins margins = layout()->contentsMargins();
  const int scrollBar = List->verticalScrollBar()->sizeHint().width();
  const int needed = List->header()->length() + 2 * List->frameWidth() + scrollBar +
                     margins.left() + margins.right();
  // Never larger than the screen with the window's frame around it: the
  // button "Schließen" stays in sight on the smallest screen.
  QSize room(needed, height());
  if (screen())
    room = screen()->availableGeometry().size().shrunkBy(
        core::ChildWindowPlacement::ExpectedWindowFrame());
  resize(std::min(std::max(width(), needed), room.width()), std::min(height(), room.height()));
}

void ShortCuts::Form_Load() {
  List->clear();
  const auto path = common::resolveCaseInsensitive(state_.ContentPath.toStdString(), "zhsh.cbs");
  const auto lines =
      path ? core::readTextLines(QString::fromStdString(*path)) : std::optional<QStringList>();
  if (!lines) return;
  for (const auto& [abbreviation, explanation] : parse(*lines))
    new QTreeWidgetItem(List, {abbreviation, explanation});
}

void ShortCuts::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Command2_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

ShortCuts* ShowShortCuts(core::AppState& state, QWidget* parent) {
  // One list at a time: a second click brings the open one forward.
  ShortCuts* window = nullptr;
  if (parent)
    for (ShortCuts* open : parent->findChildren<ShortCuts*>(Qt::FindDirectChildrenOnly))
      if (open->isVisible()) window = open;
  if (!window) {
    window = new ShortCuts(state, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    core::ChildWindowPlacement::CentreOver(window, parent);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace overview
