#include "annotations/wnd_bookmark1.h"

#include "annotations/bookmark.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace annotations {

wndBookmark1::wndBookmark1(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QDialog(parent), state_(state), area_(area), target_(article::activeTextWindow(area)) {
  setObjectName(QStringLiteral("wndBookmark1"));
  setWindowTitle(QStringLiteral("Lesezeichen anlegen"));

  Frame1_ = new QGroupBox(QStringLiteral("Zuordnung:"), this);
  auto* label1 = new QLabel(
      QStringLiteral("Hier können Sie ein Lesezeichen zum aktuellen Artikel anlegen. Bitte wählen "
                     "Sie die gewünschte Art des Lesezeichens aus:"),
      Frame1_);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setWordWrap(true);
  boption0_ = new QRadioButton(QStringLiteral("Lesezeichen zum gesamten Artikel"), Frame1_);
  boption1_ = new QRadioButton(QStringLiteral("Lesezeichen zur aktuellen Cursorposition"), Frame1_);
  boption1_->setChecked(true);
  auto* frame1Layout = new QVBoxLayout(Frame1_);
  frame1Layout->addWidget(label1);
  frame1Layout->addWidget(boption0_);
  frame1Layout->addWidget(boption1_);

  Frame2_ = new QGroupBox(QStringLiteral("Bezeichnung:"), this);
  auto* label2 = new QLabel(
      QStringLiteral("Unter welcher Bezeichnung soll das Lesezeichen abgelegt werden?"), Frame2_);
  label2->setObjectName(QStringLiteral("Label2"));
  label2->setWordWrap(true);
  Bezeichnung_ = new QLineEdit(Frame2_);
  Bezeichnung_->setObjectName(QStringLiteral("Bezeichnung"));
  Bezeichnung_->setMaxLength(254);
  Bezeichnung_->installEventFilter(this);
  auto* frame2Layout = new QVBoxLayout(Frame2_);
  frame2Layout->addWidget(label2);
  frame2Layout->addWidget(Bezeichnung_);

  Command2_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  Command2_->setAutoDefault(false);
  Command1_ = new QPushButton(QStringLiteral("Lesezeichen anlegen ..."), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2_);
  buttons->addStretch();
  buttons->addWidget(Command1_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1_);
  layout->addWidget(Frame2_);
  layout->addLayout(buttons);
  setFixedWidth(420);

  setTabOrder(boption0_, boption1_);
  setTabOrder(boption1_, Bezeichnung_);
  setTabOrder(Bezeichnung_, Command1_);
  setTabOrder(Command1_, Command2_);

  connect(Command1_, &QPushButton::clicked, this, &wndBookmark1::Command1_Click);
  connect(Command2_, &QPushButton::clicked, this, &QDialog::reject);
  Form_Load();
}

void wndBookmark1::Form_Load() {
  if (!target_) return;
  const QString caption = target_->caption();
  Bezeichnung_->setText(caption.trimmed());
  Bezeichnung_->setSelection(0, static_cast<int>(Bezeichnung_->text().size()));
  Btitle = caption.trimmed();
}

bool wndBookmark1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Bezeichnung_ && event->type() == QEvent::FocusIn) {
    // The whole label, without the blanks around it, is chosen; after the
    // focus settles, so a click does not put the caret back.
    QTimer::singleShot(0, Bezeichnung_, [this] {
      Bezeichnung_->setSelection(0, static_cast<int>(Bezeichnung_->text().trimmed().size()));
    });
  }
  return QDialog::eventFilter(watched, event);
}

void wndBookmark1::Command1_Click() {
  const QString label = Bezeichnung_->text();
  if (label.trimmed().isEmpty()) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(
          this, QStringLiteral("Bitte geben Sie eine Bezeichnung für das Lesezeichen ein."),
          platform::MessageIcon::Information, platform::MessageButtons::Ok,
          core::productTitle() + QStringLiteral(" - Hinweis"));
    return;
  }
  const int type = boption0_->isChecked() ? Bookmark::kWholeArticle : Bookmark::kCursor;
  accept();
  // The bookmark belongs to the article window the dialog was opened over.
  if (!target_) return;
  if (!Bookmark::AddBookmark(state_, target_, type, label, Btitle)) return;
  // Other windows of the same article show the new sign too, so positions
  // taken in them match what is stored.
  if (!area_) return;
  int shown = 0;
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (auto* w = qobject_cast<article::TextWindow*>(sub->widget()))
      if (w->State.thisRef == target_->State.thisRef) ++shown;
  if (shown < 2) return;
  QMdiSubWindow* own = target_->subWindow();
  const int caret = target_->textfeld().selStart();
  article::MTextModul::RefreshTextWindowsOfArticle(state_, area_, target_->State.thisRef);
  if (target_ && own) {
    area_->setActiveSubWindow(own);
    target_->textfeld().setSelStart(caret);
  }
}

void wndBookmark1::showModal(core::AppState& state, QMdiArea* area) {
  wndBookmark1 dialog(state, area, area ? area->window() : nullptr);
  dialog.exec();
}

}  // namespace annotations
