#include "article/d_go_to.h"

#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace article {
namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The field takes digits and every key that edits or moves (Backspace,
// Delete, arrows, Home, End, shortcuts); other printable characters are
// refused.
bool refusedKey(const QKeyEvent& key) {
  const QString text = key.text();
  if (text.isEmpty()) return false;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  for (const QChar c : text)
    if (c.isPrint() && !isAsciiDigit(c)) return true;
  return false;
}

}  // namespace

std::optional<QString> ElementNumberFromEntry(const QString& entry) {
  const QString s = core::GlobalFEFunctions::TrimBlanks(entry);
  if (s.isEmpty()) return std::nullopt;
  for (const QChar c : s)
    if (!isAsciiDigit(c)) return std::nullopt;
  return s;
}

std::optional<int> FindElementPosition(const QString& plainText, const QString& number) {
  const qsizetype at = plainText.indexOf(QStringLiteral("\r\n<") + number + u'>');
  if (at < 0) return std::nullopt;
  return static_cast<int>(at + 2);
}

void JumpToElement(platform::RichTextBox& textfeld, float& lastSelPosition, int position) {
  lastSelPosition = static_cast<float>(textfeld.selStart());
  textfeld.setSelStart(textfeld.textLength());
  textfeld.setSelStart(position);
}

DGoTo::DGoTo(core::AppState& state, ActiveArticleFinder activeArticle, QWidget* parent)
    : QDialog(parent), state_(state), activeArticle_(std::move(activeArticle)) {
  setObjectName(QStringLiteral("DGoTo"));
  setWindowTitle(QStringLiteral("Gehe zu ..."));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(
      QStringLiteral(
          "Bitte geben Sie hier die Nummer des Elements an, zu dem  Sie springen möchten:"),
      this);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Element:"), this));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->installEventFilter(this);
  row->addWidget(Text1, 1);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  Command1 = new QPushButton(QStringLiteral("Gehe zu"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("Abbrechen"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  connect(Command1, &QPushButton::clicked, this, &DGoTo::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &DGoTo::Command2_Click);
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  layout->addLayout(buttons);
  resize(380, 140);
}

bool DGoTo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress &&
      refusedKey(*static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

void DGoTo::Command1_Click() {
  platform::Dialogs* dialogs = state_.services.dialogs;
  const auto number = ElementNumberFromEntry(Text1->text());
  if (!number) {
    if (dialogs)
      dialogs->message(this,
                       QStringLiteral("Es sind falsche Zeichen in der Eingabe enthalten. Bitte "
                                      "korrigieren SIe Ihre Eingabe."),
                       platform::MessageIcon::Exclamation, platform::MessageButtons::Ok,
                       core::productTitle());
    return;
  }
  accept();
  const auto target = activeArticle_ ? activeArticle_() : std::nullopt;
  if (!target || !target->textfeld || !target->lastSelPosition) return;
  const auto position = FindElementPosition(target->textfeld->text(), *number);
  if (!position) {
    if (dialogs)
      dialogs->message(parentWidget(), QStringLiteral("Das gesuchte Element wurde nicht gefunden."),
                       platform::MessageIcon::Information, platform::MessageButtons::Ok,
                       core::productTitle());
    return;
  }
  JumpToElement(*target->textfeld, *target->lastSelPosition, *position);
}

void DGoTo::Command2_Click() { reject(); }

}  // namespace article
