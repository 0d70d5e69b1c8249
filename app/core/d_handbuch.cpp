#include "core/d_handbuch.h"

#include "core/product_pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

DHandbuch::DHandbuch(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DHandbuch"));
  setWindowTitle(QStringLiteral("corvana: - Handbuch"));
  setModal(true);
  auto* layout = new QHBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(productPicture(QSize(160, 80)));
  picture->setAlignment(Qt::AlignTop);
  layout->addWidget(picture);

  auto* column = new QVBoxLayout;
  const QString lines[] = {
      QStringLiteral("Neben der Online-Hilfe steht Ihnen auch ein ausführliches Handbuch zu "
                     "»corvana:« zur Verfügung, das Sie betrachten oder ausdrucken können."),
      QStringLiteral("Um das Handbuch zu öffnen, benötigen Sie das kostenlose Programm »Adobe "
                     "Acrobat Reader« ab Version 4."),
      QStringLiteral("Sie finden das Handbuch im Anwendungsmenü Ihres Desktops unter »corvana:«, "
                     "»Handbuch«."),
  };
  for (const QString& line : lines) {
    auto* label = new QLabel(line, this);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  column->addStretch();
  cmdOK = new QPushButton(QStringLiteral("Schließen"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &DHandbuch::cmdOK_Click);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  column->addLayout(buttons);
  layout->addLayout(column, 1);
  resize(520, 220);
}

void DHandbuch::cmdOK_Click() { accept(); }

}  // namespace core
