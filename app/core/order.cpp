#include "core/order.h"

#include "core/product_pictures.h"
#include "core/product_title.h"
#include "core/url_launch.h"

#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {
namespace {

struct Periodical {
  const char* name;
  const char* description;
  QColor colour;
};

// The three periodicals, in the order of the link labels 0 to 2.
const std::array<Periodical, 3>& periodicals() {
  static const std::array<Periodical, 3> list = {{
      {"Morovelle",
       "Die Zeitschrift für Gottesdienst und Predigt: zu jedem Sonn- und Feiertag des "
       "Kirchenjahres Predigtentwürfe, Liturgien, Gebete und Anregungen für die Gestaltung.",
       QColor(0x7a, 0x1f, 0x2b)},
      {"Der Tisander",
       "Gottesdienste mit Kindern und Familien: Entwürfe, Erzählungen, Lieder, Spiele und "
       "Bastelideen für Kindergottesdienst und Familiengottesdienst.",
       QColor(0x1f, 0x6a, 0x3a)},
      {"Kalvoriten",
       "Predigtmeditationen zu den Texten der Predigtreihen, mit Auslegung, Hinweisen zur "
       "Predigtpraxis und Verzeichnissen der Bibelstellen und Stichworte.",
       QColor(0x23, 0x4a, 0x8a)},
  }};
  return list;
}

QLabel* linkLabel(const QString& address, QWidget* parent) {
  auto* label =
      new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()), parent);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setOpenExternalLinks(false);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

QString Order::address(int index) {
  // The product's page at the publisher and the periodicals' pages.
  static const std::array<const char*, kLinks> addresses = {
      "https://www.morovelle.example/", "https://www.tisander.example/",
      "https://www.kalvoriten.example/", "https://www.corvana.example/"};
  if (index < 0 || index >= kLinks) return {};
  return QString::fromLatin1(addresses[static_cast<size_t>(index)]);
}

Order::Order(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("Order"));
  setWindowTitle(productTitle());
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  // The header: name, line, picture and the product's page.
  auto* header = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setPixmap(productPicture(QSize(240, 120)));
  header->addWidget(picture);
  auto* headerText = new QVBoxLayout;
  auto* name = new QLabel(QStringLiteral("corvana:"), this);
  QFont nameFont = name->font();
  nameFont.setPointSizeF(nameFont.pointSizeF() * 2);
  nameFont.setBold(true);
  name->setFont(nameFont);
  headerText->addWidget(name);
  headerText->addWidget(new QLabel(
      QStringLiteral("Das digitale Arbeits- programm für Liturgie und Verkündigung"), this));
  headerText->addWidget(new QLabel(
      QStringLiteral("Weitere Informationen zu »corvana:« finden Sie im Internet unter:"), this));
  cdA[3] = linkLabel(address(3), this);
  headerText->addWidget(cdA[3]);
  headerText->addStretch();
  header->addLayout(headerText, 1);
  layout->addLayout(header);

  // One box per periodical.
  auto* boxes = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    const Periodical& periodical = periodicals()[static_cast<size_t>(i)];
    auto* box = new QFrame(this);
    box->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QVBoxLayout(box);
    cdL[i] = new QLabel(box);
    cdL[i]->setPixmap(
        periodicalPicture(QString::fromUtf8(periodical.name), periodical.colour, QSize(90, 120)));
    cdL[i]->setAlignment(Qt::AlignHCenter);
    cdT[i] = new QLabel(QString::fromUtf8(periodical.name), box);
    QFont titleFont = cdT[i]->font();
    titleFont.setBold(true);
    cdT[i]->setFont(titleFont);
    cdX[i] = new QLabel(QString::fromUtf8(periodical.description), box);
    cdX[i]->setWordWrap(true);
    cdA[i] = linkLabel(address(i), box);
    grid->addWidget(cdL[i]);
    grid->addWidget(cdT[i]);
    grid->addWidget(cdX[i], 1);
    grid->addWidget(cdA[i]);
    boxes->addWidget(box, 1);
  }
  layout->addLayout(boxes, 1);

  for (int i = 0; i < kLinks; ++i)
    connect(cdA[i], &QLabel::linkActivated, this, [this, i] { cdA_Click(i); });

  cmdOK = new QPushButton(QStringLiteral("Schließen"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &Order::cmdOK_Click);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  layout->addLayout(buttons);
  resize(760, 460);
}

void Order::cdA_Click(int index) {
  const QString target = address(index);
  if (!target.isEmpty()) URL_Launch::OpenURL(state_, target, this);
}

void Order::cmdOK_Click() { accept(); }

}  // namespace core
