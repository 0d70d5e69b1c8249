#include "annotations/list_fold_buttons.h"

#include "platform/updates_lock.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace annotations {

QHBoxLayout* listFoldButtons(QWidget* owner, QTreeWidget* list) {
  auto* clearList = new QToolButton(owner);
  clearList->setObjectName(QStringLiteral("ClearList"));
  clearList->setIcon(owner->style()->standardIcon(QStyle::SP_ArrowUp));
  clearList->setToolTip(QStringLiteral("Alle Einträge zuklappen"));
  auto* selectList = new QToolButton(owner);
  selectList->setObjectName(QStringLiteral("SelectList"));
  selectList->setIcon(owner->style()->standardIcon(QStyle::SP_ArrowDown));
  selectList->setToolTip(QStringLiteral("Alle Einträge aufklappen"));
  QObject::connect(clearList, &QToolButton::clicked, owner, [owner, list] {
    platform::UpdatesLock lock(owner);
    list->collapseAll();
    list->setFocus();
  });
  QObject::connect(selectList, &QToolButton::clicked, owner, [owner, list] {
    platform::UpdatesLock lock(owner);
    list->expandAll();
    list->setFocus();
  });
  auto* row = new QHBoxLayout;
  row->addWidget(clearList);
  row->addWidget(selectList);
  return row;
}

}  // namespace annotations
