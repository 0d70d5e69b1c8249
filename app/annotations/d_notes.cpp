#include "annotations/d_notes.h"

#include "annotations/mnotes.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "platform/dialogs.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace annotations {
namespace {

QRect twipsRect(const QWidget* w, int left, int top, int width, int height) {
  const int dx = w->logicalDpiX();
  const int dy = w->logicalDpiY();
  return QRect(left * dx / 1440, top * dy / 1440, width * dx / 1440, height * dy / 1440);
}

}  // namespace

DNotes::DNotes(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QDialog(parent), state_(state), area_(area) {
  setObjectName(QStringLiteral("DNotes"));
  setWindowTitle(QStringLiteral("Notizen öffnen ..."));
  NList_ = new QListWidget(this);
  NList_->setObjectName(QStringLiteral("NList"));
  QFont listFont(QStringLiteral("Verdana"));
  listFont.setPointSizeF(8.25);
  NList_->setFont(listFont);
  NList_->setToolTip(QStringLiteral("Markierte Notiz durch Doppelklick öffnen"));
  NList_->setGeometry(twipsRect(this, 120, 120, 5655, 2205));

  QFont buttonFont(QStringLiteral("Arial"));
  buttonFont.setPointSizeF(9);
  NClear_ = new QPushButton(QStringLiteral("Gewählte Notiz löschen"), this);
  NClear_->setObjectName(QStringLiteral("NClear"));
  NClear_->setFont(buttonFont);
  NClear_->setToolTip(QStringLiteral("Markierte Notiz löschen"));
  NClear_->setGeometry(twipsRect(this, 120, 2460, 2295, 375));
  NClear_->setAutoDefault(false);
  NClose_ = new QPushButton(QStringLiteral("Schließen"), this);
  NClose_->setObjectName(QStringLiteral("NClose"));
  NClose_->setFont(buttonFont);
  NClose_->setToolTip(QStringLiteral("Fenster schließen"));
  NClose_->setGeometry(twipsRect(this, 4320, 2460, 1455, 375));
  NClose_->setAutoDefault(false);
  const QRect frame = twipsRect(this, 0, 0, 5655 + 240, 2460 + 375 + 120);
  setFixedSize(frame.size());

  // Form_Load
  NClear_->setEnabled(false);
  MNotes::FillNotesList(state_, *NList_);

  // Any chosen entry can be deleted, also one whose title is only blanks.
  connect(NList_, &QListWidget::currentRowChanged, this,
          [this](int row) { NClear_->setEnabled(row >= 0 && NList_->item(row)->isSelected()); });
  connect(NList_, &QListWidget::itemSelectionChanged, this,
          [this] { NClear_->setEnabled(!NList_->selectedItems().isEmpty()); });
  connect(NList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { NList_DblClick(NList_->row(item)); });
  connect(NClear_, &QPushButton::clicked, this, &DNotes::NClear_Click);
  connect(NClose_, &QPushButton::clicked, this, [this] {
    closedWithNClose_ = true;
    accept();
  });
}

void DNotes::NList_DblClick(int row) {
  // A double click beside the entries names no note.
  if (row < 0) return;
  slotToOpen_ = row + 1;
  accept();
}

void DNotes::NClear_Click() {
  QListWidgetItem* chosen = NList_->currentItem();
  if (!chosen || !chosen->isSelected()) return;
  const int slot = NList_->row(chosen) + 1;
  const bool yes =
      state_.services.dialogs &&
      state_.services.dialogs->message(
          this,
          QStringLiteral(
              "Wollen Sie wirklich die aktuelle Notiz löschen ?\r\n\r\nTitel der Notiz: ") +
              chosen->text(),
          platform::MessageIcon::None, platform::MessageButtons::YesNoDefaultNo,
          QStringLiteral("Warnung")) == platform::MessageResult::Yes;
  // The index is written only when a note was really deleted.
  if (yes) (void)MNotes::DeleteNote(state_, slot);
  MNotes::ClearNotesList(*NList_);
  MNotes::FillNotesList(state_, *NList_);
  NList_->setCurrentRow(-1);
  NClear_->setEnabled(false);
}

void DNotes::afterClose() {
  if (slotToOpen_ > 0) {
    MNotes::OpenNoteWindow(state_, area_, slotToOpen_);
    return;
  }
  if (!closedWithNClose_ || !area_) return;
  for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
    if (auto* shown = qobject_cast<article::TextWindow*>(sub->widget()))
      MNotes::UpdateNoteIndicatorOf(state_, shown, shown->State.thisRef);
}

void DNotes::showModal(core::AppState& state, QMdiArea* area) {
  DNotes dialog(state, area, area ? area->window() : nullptr);
  dialog.exec();
  dialog.afterClose();
}

}  // namespace annotations
