#include "overview/frm_about.h"

#include "core/product_pictures.h"
#include "core/product_title.h"
#include "core/url_launch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace overview {
namespace {

struct LabelText {
  int index;
  const char* text;
};

// The three pages; the link labels carry their address as text.
const LabelText kSoftware[] = {
    {1, "Programmentwicklung und Support:"},
    {2, "Tamrisoft Software GmbH"},
    {3, "Am Lindenhang 14"},
    {4, "D-54321 Waldbrunn"},
    {5, "Telefon: 06543 / 21 09 87"},
    {6, "Telefax: 06543 / 21 09 88"},
    {7, "E-Mail: support@tamrisoft.example"},
    {22, "https://www.tamrisoft.example/"},
    {8, "Bei Fragen zur Bedienung erreichen Sie uns werktags von 9 bis 16 Uhr."},
};
const LabelText kPublisher[] = {
    {9, "Herausgeber und Vertrieb:"},
    {10, "Verlag Zirbelhof"},
    {11, "Postfach 12 34, D-65432 Kirchheim"},
    {14, "Telefon: 07654 / 32 10 00, Telefax: 07654 / 32 10 01"},
    {15, "E-Mail: vertrieb@zirbelhof.example"},
    {12, "https://www.zirbelhof.example/support/"},
    {16, "Die Zeitschriften des Verlags im Internet:"},
    {13, "https://www.tisander.example/"},
    {18, "https://www.morovelle.example/"},
    {21, "https://www.kalvoriten.example/"},
    {25, "https://www.zirbelhof.example/elektronische-medien/"},
};
const LabelText kProduction[] = {
    {17, "Redaktion: Anna Beispiel, Bernd Muster"},
    {19, "Programmierung: Emil Sander, Franziska Lind"},
    {20, "Gestaltung: Dorothea Feld"},
    {23,
     "Wir danken allen Autorinnen und Autoren für die Erlaubnis, ihre Texte in dieser "
     "Ausgabe zu veröffentlichen."},
    {24, "© Verlag Zirbelhof und Tamrisoft Software GmbH. Alle Rechte vorbehalten."},
};

bool isLink(int index) {
  for (int i : frmAbout::kLinkIndexes)
    if (i == index) return true;
  return false;
}

}  // namespace

QString frmAbout::linkTarget(int index) {
  for (const LabelText& l : kSoftware)
    if (l.index == index && isLink(index)) return QString::fromUtf8(l.text);
  for (const LabelText& l : kPublisher)
    if (l.index == index && isLink(index)) return QString::fromUtf8(l.text);
  return {};
}

frmAbout::frmAbout(core::AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("Über ") + core::productTitle());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* header = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setPixmap(core::productPicture(QSize(240, 120)));
  header->addWidget(picture);
  auto* name = new QLabel(QStringLiteral("corvana:"), this);
  QFont nameFont = name->font();
  nameFont.setPointSizeF(nameFont.pointSizeF() * 2);
  nameFont.setBold(true);
  name->setFont(nameFont);
  header->addWidget(name, 1);
  layout->addLayout(header);

  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  auto addPage = [this](const QString& caption, const auto& labels) {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    for (const LabelText& l : labels) {
      auto* label = new QLabel(page);
      const QString text = QString::fromUtf8(l.text);
      if (isLink(l.index)) {
        label->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(text.toHtmlEscaped()));
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setCursor(Qt::PointingHandCursor);
        const int index = l.index;
        connect(label, &QLabel::linkActivated, this, [this, index] { Label2_Click(index); });
      } else {
        label->setText(text);
        label->setWordWrap(true);
      }
      Label2[l.index] = label;
      box->addWidget(label);
    }
    box->addStretch();
    // The captions stand with a blank on either side.
    SSTab1->addTab(page, QStringLiteral(" %1 ").arg(caption));
  };
  addPage(QStringLiteral("Software/Support"), kSoftware);
  addPage(QStringLiteral("Verlag/Vertrieb"), kPublisher);
  addPage(QStringLiteral("Produktion"), kProduction);
  layout->addWidget(SSTab1, 1);

  auto* footer = new QHBoxLayout;
  version = new QLabel(QStringLiteral("Version 5.0"), this);
  footer->addWidget(version);
  footer->addStretch();
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  footer->addWidget(cmdOK);
  layout->addLayout(footer);
}

void frmAbout::Label2_Click(int index) {
  const QString target = linkTarget(index);
  if (!target.isEmpty()) core::URL_Launch::OpenURL(state_, target, this);
}

void ShowAbout(core::AppState& state, QWidget* parent) {
  frmAbout box(state, parent);
  box.exec();
}

}  // namespace overview
