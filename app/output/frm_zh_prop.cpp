#include "output/frm_zh_prop.h"

#include "core/module_table.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace output {

frm_zh_prop::frm_zh_prop(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_zh_prop"));
  setWindowTitle(QStringLiteral("Eigenschaften"));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Eigenschaften:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  layout->addWidget(Label1);
  for (int i = 0; i < 4; ++i) {
    Label2[i] = new QLabel(this);
    Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    layout->addWidget(Label2[i]);
  }
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  layout->addWidget(Command1, 0, Qt::AlignRight);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frm_zh_prop::fill(const core::ModuleRow& row) {
  Label2[0]->setText(QStringLiteral("Titel: ") + row.label());
  Label2[1]->setText(QStringLiteral("Ordner: ") + row.folder());
  Label2[2]->setText(QStringLiteral("Bild: ") + row.picture());
  Label2[3]->setText(QStringLiteral("Modul: ") + row.group());
}

}  // namespace output
