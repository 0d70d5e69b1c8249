#include "core/foptions_std.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace core {

FoptionsStd::FoptionsStd(int& resetScope, QWidget* parent)
    : QDialog(parent),
      resetScope_(resetScope),
      option0_(new QRadioButton(QStringLiteral("ausgewähltes Gestaltungselement"), this)),
      option1_(new QRadioButton(QStringLiteral("alle Gestaltungselemente"), this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Abbrechen"), this)) {
  setWindowTitle(QStringLiteral("Nachfrage"));
  setModal(true);
  option0_->setChecked(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Auf Standard-Einstellung zurücksetzen:"), this));
  layout->addWidget(option0_);
  layout->addWidget(option1_);
  layout->addLayout(buttons);

  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, [this] {
    takeAnswer();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void FoptionsStd::takeAnswer() {
  if (option0_->isChecked())
    resetScope_ = 1;
  else if (option1_->isChecked())
    resetScope_ = 2;
}

}  // namespace core
