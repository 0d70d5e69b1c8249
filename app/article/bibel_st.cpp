#include "article/bibel_st.h"

#include "article/bible_bridge.h"
#include "article/bible_commands.h"
#include "article/bible_dialog_buttons.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace article {

BibelSt::BibelSt(BibleBridge& bridge, const QString& itype, QWidget* parent)
    : QDialog(parent), bridge_(bridge) {
  setObjectName(QStringLiteral("BibelSt"));
  setWindowTitle(QStringLiteral("Bibelstelle aufschlagen"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("Bitte geben Sie die gewünschte Bibelstelle ein:"), this));
  auto* frame = new QGroupBox(QStringLiteral("Vostiwin, Quarnel-Bibel plus"), this);
  auto* frameLayout = new QVBoxLayout(frame);
  VOSTIWINSt = new QLineEdit(frame);
  VOSTIWINSt->setObjectName(QStringLiteral("VOSTIWINSt"));
  VOSTIWINSt->setToolTip(QStringLiteral("Eingabefeld für die Bibelstelle"));
  frameLayout->addWidget(VOSTIWINSt);
  layout->addWidget(frame);

  const BibleDialogButtons buttons = AddBibleDialogButtons(*this, *layout);
  Command1 = buttons.open;
  Command2 = buttons.close;
  connect(Command1, &QPushButton::clicked, this, &BibelSt::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &BibelSt::Command2_Click);

  // Form_Load: the concordance program takes no typed reference.
  if (BibleKind(itype) == 2) VOSTIWINSt->setEnabled(false);
  resize(420, 160);
}

void BibelSt::Command1_Click() { bridge_.BibelStOpen(VOSTIWINSt->text()); }

void BibelSt::Command2_Click() { reject(); }

void BibelSt::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Command2_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace article
