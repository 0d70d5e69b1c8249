#include "article/bible_dialog_buttons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace article {

BibleDialogButtons AddBibleDialogButtons(QDialog& dialog, QBoxLayout& layout) {
  BibleDialogButtons b;
  auto* buttons = new QHBoxLayout;
  b.open = new QPushButton(QStringLiteral("Bibelstelle aufschlagen ..."), &dialog);
  b.open->setObjectName(QStringLiteral("Command1"));
  b.open->setToolTip(QStringLiteral("Eingegebene Bibelstelle anzeigen"));
  b.open->setDefault(true);
  b.close = new QPushButton(QStringLiteral("Schließen"), &dialog);
  b.close->setObjectName(QStringLiteral("Command2"));
  b.close->setToolTip(QStringLiteral("Fenster schließen"));
  buttons->addStretch();
  buttons->addWidget(b.open);
  buttons->addWidget(b.close);
  layout.addLayout(buttons);
  return b;
}

}  // namespace article
