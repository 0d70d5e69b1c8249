#include "article/bib_vostikon.h"

#include "article/bible_bridge.h"
#include "article/bible_dialog_buttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace article {

const QStringList& BibVostikon::BookList() {
  static const QStringList books = {
      QStringLiteral("Gen"),
      QStringLiteral("Ex"),
      QStringLiteral("Lev"),
      QStringLiteral("Num"),
      QStringLiteral("Dtn"),
      QStringLiteral("Jos"),
      QStringLiteral("Ri"),
      QStringLiteral("Rut"),
      QStringLiteral("1 Sam"),
      QStringLiteral("2 Sam"),
      QStringLiteral("1 Kön"),
      QStringLiteral("2 Kön"),
      QStringLiteral("1 Chr"),
      QStringLiteral("2 Chr"),
      QStringLiteral("Esra"),
      QStringLiteral("Neh"),
      QStringLiteral("Tob"),
      QStringLiteral("Jdt"),
      QStringLiteral("Est"),
      QStringLiteral("1 Makk"),
      QStringLiteral("2 Makk"),
      QStringLiteral("Ijob"),
      QStringLiteral("Ps"),
      QStringLiteral("Spr"),
      QStringLiteral("Koh"),
      QStringLiteral("Hld"),
      QStringLiteral("Weish"),
      QStringLiteral("Sir"),
      QStringLiteral("Jes"),
      QStringLiteral("Jer"),
      QStringLiteral("Klgl"),
      QStringLiteral("Bar"),
      QStringLiteral("Ez"),
      QStringLiteral("Dan"),
      QStringLiteral("Hos"),
      QStringLiteral("Joel"),
      QStringLiteral("Am"),
      QStringLiteral("Obd"),
      QStringLiteral("Jona"),
      QStringLiteral("Mi"),
      QStringLiteral("Nah"),
      QStringLiteral("Hab"),
      QStringLiteral("Zef"),
      QStringLiteral("Hag"),
      QStringLiteral("Sach"),
      QStringLiteral("Mal"),
      QString(),
      QStringLiteral("Mt"),
      QStringLiteral("Mk"),
      QStringLiteral("Lk"),
      QStringLiteral("Joh"),
      QStringLiteral("Apg"),
      QStringLiteral("Röm"),
      QStringLiteral("1 Kor"),
      QStringLiteral("2 Kor"),
      QStringLiteral("Gal"),
      QStringLiteral("Eph"),
      QStringLiteral("Phil"),
      QStringLiteral("Kol"),
      QStringLiteral("1 Thess"),
      QStringLiteral("2 Thess"),
      QStringLiteral("1 Tim"),
      QStringLiteral("2 Tim"),
      QStringLiteral("Tit"),
      QStringLiteral("Phlm"),
      QStringLiteral("Hebr"),
      QStringLiteral("Jak"),
      QStringLiteral("1 Petr"),
      QStringLiteral("2 Petr"),
      QStringLiteral("1 Joh"),
      QStringLiteral("2 Joh"),
      QStringLiteral("3 Joh"),
      QStringLiteral("Jud"),
      QStringLiteral("Offb"),
  };
  return books;
}

BibVostikon::BibVostikon(BibleBridge& bridge, QWidget* parent) : QDialog(parent), bridge_(bridge) {
  setObjectName(QStringLiteral("BibVostikon"));
  setWindowTitle(QStringLiteral("Bibelstelle"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("Bitte geben Sie die gewünschte Bibelstelle ein:"), this));
  auto* frame = new QGroupBox(QStringLiteral("Vostikon"), this);
  auto* form = new QFormLayout(frame);
  Book = new QComboBox(frame);
  Book->setObjectName(QStringLiteral("Book"));
  Book->setEditable(true);
  Book->addItems(BookList());
  Book->setEditText(QStringLiteral("Gen"));
  Book->setToolTip(QStringLiteral("Bibelbuch auswählen"));
  kap = new QLineEdit(QStringLiteral("1"), frame);
  kap->setObjectName(QStringLiteral("kap"));
  kap->setToolTip(QStringLiteral("Kapitel eingeben"));
  vers = new QLineEdit(QStringLiteral("1"), frame);
  vers->setObjectName(QStringLiteral("vers"));
  vers->setToolTip(QStringLiteral("Vers eingeben"));
  form->addRow(QStringLiteral("Buch:"), Book);
  form->addRow(QStringLiteral("Kapitel:"), kap);
  form->addRow(QStringLiteral("Vers:"), vers);
  layout->addWidget(frame);

  const BibleDialogButtons buttons = AddBibleDialogButtons(*this, *layout);
  Command1 = buttons.open;
  Command2 = buttons.close;
  connect(Command1, &QPushButton::clicked, this, &BibVostikon::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &BibVostikon::Command2_Click);
  resize(380, 220);
}

void BibVostikon::Command1_Click() {
  bridge_.BibVostikonOpen(Book->currentText(), kap->text(), vers->text());
}

void BibVostikon::Command2_Click() { reject(); }

void BibVostikon::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Command2_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace article
