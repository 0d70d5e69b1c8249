#include "article/smmb_frm_tip.h"

#include "core/url_launch.h"
#include "platform/user_settings_store.h"

#include "common/numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace article {
namespace {

const QString kSection = QStringLiteral("Options");
const QString kKey = QStringLiteral("Show Tips at Startup");

}  // namespace

sMMB_frmTip::sMMB_frmTip(core::AppState& state, platform::UserSettingsStore& settings,
                         QWidget* parent)
    : QDialog(parent), state_(state), settings_(settings) {
  setObjectName(QStringLiteral("sMMB_frmTip"));
  setWindowTitle(QStringLiteral("Hinweis: Selvanor Multimedia Bibel"));
  setModal(true);

  auto* layout = new QHBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  picture->setAlignment(Qt::AlignTop);
  layout->addWidget(picture);

  auto* column = new QVBoxLayout;
  auto* heading = new QLabel(QStringLiteral("Selvanor Multimedia Bibel"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  heading->setFont(bold);
  column->addWidget(heading);
  for (const QString& text :
       {QStringLiteral("Bibelstellen können direkt aus diesem Programm in der installierten "
                       "Selvanor Multimedia Bibel angezeigt werden. "),
        QStringLiteral("Es wurde jedoch keine installierte Version gefunden. Weitere "
                       "Informationen zur Selvanor Multimedia Bibel finden Sie unter:")}) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    column->addWidget(label);
  }
  Label3 = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(webAddress()), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  Label3->setCursor(Qt::PointingHandCursor);
  connect(Label3, &QLabel::linkActivated, this, [this] { Label3_Click(); });
  column->addWidget(Label3);
  column->addStretch();

  auto* bottom = new QHBoxLayout;
  chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("Hinweis erneut anzeigen."), this);
  chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
  chkLoadTipsAtStartup->setChecked(true);
  connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this,
          &sMMB_frmTip::chkLoadTipsAtStartup_Click);
  bottom->addWidget(chkLoadTipsAtStartup);
  bottom->addStretch();
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &sMMB_frmTip::cmdOK_Click);
  bottom->addWidget(cmdOK);
  column->addLayout(bottom);
  layout->addLayout(column, 1);
  resize(480, 220);
}

QString sMMB_frmTip::webAddress() {
  return QStringLiteral("https://www.example.org/selvanor-multimedia-bibel");
}

bool sMMB_frmTip::ShowsAgain(const platform::UserSettingsStore& settings) {
  const auto value =
      common::readStrictInt(settings.value(kSection, kKey, QStringLiteral("1")).toStdString());
  return !(value && *value == 0);
}

void sMMB_frmTip::ShowModal(core::AppState& state, platform::UserSettingsStore& settings,
                            QWidget* owner) {
  if (!ShowsAgain(settings)) return;
  sMMB_frmTip tip(state, settings, owner);
  tip.exec();
}

void sMMB_frmTip::chkLoadTipsAtStartup_Click() {
  settings_.setValue(kSection, kKey,
                     chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void sMMB_frmTip::cmdOK_Click() { accept(); }

void sMMB_frmTip::Label3_Click() { core::URL_Launch::OpenURL(state_, webAddress(), this); }

}  // namespace article
