#include "article/d_history.h"

#include "core/mhistory.h"
#include "core/global_fe_functions.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace article {

DHistory::DHistory(core::MHistory& history, ArticleOpener openArticle, QWidget* parent)
    : QDialog(parent), history_(history), openArticle_(std::move(openArticle)) {
  setObjectName(QStringLiteral("DHistory"));
  setWindowTitle(QStringLiteral("History ..."));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  HList = new QListWidget(this);
  HList->setObjectName(QStringLiteral("HList"));
  HList->setToolTip(QStringLiteral("Markierten Artikel durch Doppelklick öffnen"));
  connect(HList, &QListWidget::itemDoubleClicked, this, [this] { HList_DblClick(); });
  layout->addWidget(HList, 1);
  auto* buttons = new QHBoxLayout;
  HClear = new QPushButton(QStringLiteral("Aus History entfernen"), this);
  HClear->setObjectName(QStringLiteral("HClear"));
  HClear->setToolTip(QStringLiteral("Markierten Eintrag löschen"));
  HClear->setAutoDefault(false);
  HClose = new QPushButton(QStringLiteral("Schließen"), this);
  HClose->setObjectName(QStringLiteral("HClose"));
  HClose->setToolTip(QStringLiteral("Fenster schließen"));
  HClose->setAutoDefault(false);
  connect(HClear, &QPushButton::clicked, this, &DHistory::HClear_Click);
  connect(HClose, &QPushButton::clicked, this, &DHistory::HClose_Click);
  buttons->addWidget(HClear);
  buttons->addStretch();
  buttons->addWidget(HClose);
  layout->addLayout(buttons);
  resize(460, 340);
  FillList();  // Form_Load
}

void DHistory::FillList() { HList->addItems(history_.FillList()); }

void DHistory::ClearList() { HList->clear(); }

int DHistory::selectedPosition() const {
  const auto selected = HList->selectedItems();
  if (selected.isEmpty()) return -1;
  return HList->row(selected.first());
}

void DHistory::HClear_Click() {
  history_.RemoveSelected(selectedPosition());
  ClearList();
  FillList();
}

void DHistory::HClose_Click() { reject(); }

void DHistory::HList_DblClick() {
  auto ref = history_.RefAtPosition(selectedPosition());
  if (!ref) return;
  accept();
  const auto article = core::GlobalFEFunctions::RefArticleNo(*ref);
  const auto row = core::GlobalFEFunctions::RefModuleNo(*ref);
  if (article && row && openArticle_) openArticle_(*article, *row);
}

void DHistory::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    HClose_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace article
