#include "annotations/text_marker_windows.h"

#include "annotations/annotation_stores.h"
#include "annotations/installed_article.h"
#include "annotations/list_fold_buttons.h"
#include "annotations/text_marker.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/product_title.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/updates_lock.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace annotations {
namespace {

QIcon markerIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 0));
  p.drawRect(QRectF(2, 5, 12, 6));
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawLine(QPointF(2, 12.5), QPointF(14, 12.5));
  return QIcon(pm);
}

int slotOf(const QString& key) { return key.mid(1).toInt(); }

}  // namespace

void paintColourButton(QToolButton* button, const QColor& colour) {
  button->setAutoRaise(false);
  button->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid "
                                       "#555; }")
                            .arg(colour.name()));
  button->setProperty("colour", colour);
}

QColor TextMarkerWindows::buttonColour(int index) {
  static const QColor colours[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 255, 0),
                                   QColor(0, 255, 0)};
  return colours[std::clamp(index, 0, 3)];
}

TextMarkerWindows::TextMarkerWindows(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QDialog(parent), state_(state), area_(area) {
  setObjectName(QStringLiteral("TextMarkerWindows"));
  setWindowTitle(QStringLiteral("Textmarker verwalten"));

  auto* frame2 = new QGroupBox(
      QStringLiteral("Folgende Farbe soll zum Hervorheben der Texte verwendet werden:"), this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto* colours = new QHBoxLayout(frame2);
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(frame2);
    b->setObjectName(QStringLiteral("MarkerColorField%1").arg(i));
    b->setFixedSize(28, 22);
    paintColourButton(b, buttonColour(i));
    connect(b, &QToolButton::clicked, this, [this, i] { MarkerColorField_Click(i); });
    MarkerColorField_[static_cast<size_t>(i)] = b;
    colours->addWidget(b);
  }
  colours->addSpacing(24);
  auto* label2 = new QLabel(QStringLiteral("Aktuelle Einstellung:"), frame2);
  colours->addWidget(label2);
  MyMarkerColor_ = new QToolButton(frame2);
  MyMarkerColor_->setObjectName(QStringLiteral("MyMarkerColor"));
  MyMarkerColor_->setFixedSize(28, 22);
  colours->addWidget(MyMarkerColor_);
  colours->addStretch();

  auto* label1 = new QLabel(QStringLiteral("Liste der hervorgehobenen Texte:"), this);
  TMList_ = new core::KeyedTree(this);
  TMList_->setObjectName(QStringLiteral("TMList"));
  TMList_->setHeaderHidden(true);
  TMList_->installEventFilter(this);
  eraseButton_ = new QPushButton(QStringLiteral("Gewählten Textmarker löschen"), this);
  eraseButton_->setObjectName(QStringLiteral("eraseButton"));
  eraseAllButton_ = new QPushButton(QStringLiteral("Alle Textmarker löschen"), this);
  eraseAllButton_->setObjectName(QStringLiteral("eraseAllButton"));
  NClose_ = new QPushButton(QStringLiteral("Schließen"), this);
  NClose_->setObjectName(QStringLiteral("NClose"));
  NClose_->setToolTip(QStringLiteral("Fenster schließen"));
  for (QPushButton* b : {eraseButton_, eraseAllButton_, NClose_}) b->setAutoDefault(false);

  QHBoxLayout* listButtons = listFoldButtons(this, TMList_);
  listButtons->addStretch();
  listButtons->addWidget(eraseButton_);
  listButtons->addWidget(eraseAllButton_);
  // The list and the buttons that act on it stand in a frame of their own.
  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* listLayout = new QVBoxLayout(frame1);
  listLayout->addWidget(label1);
  listLayout->addWidget(TMList_, 1);
  listLayout->addLayout(listButtons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame2);
  layout->addWidget(frame1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(NClose_);
  layout->addLayout(bottom);
  resize(560, 460);

  connect(TMList_, &QTreeWidget::itemClicked, this, [this] { TMList_Click(); });
  connect(TMList_, &QTreeWidget::currentItemChanged, this, [this] { TMList_Click(); });
  connect(TMList_, &QTreeWidget::itemDoubleClicked, this, [this] { TMList_DblClick(); });
  connect(eraseButton_, &QPushButton::clicked, this, &TextMarkerWindows::eraseButton_Click);
  connect(eraseAllButton_, &QPushButton::clicked, this, &TextMarkerWindows::eraseAllButton_Click);
  connect(NClose_, &QPushButton::clicked, this, &TextMarkerWindows::NClose_Click);

  // Form_Load
  paintColourButton(MyMarkerColor_, buttonColour(AnnotationStores::of(state_).palette.current()));
  FillList();
  eraseButton_->setEnabled(false);
  Killed = false;
  // The keys go into the list, not into the colour buttons above it.
  TMList_->setFocus();
}

void TextMarkerWindows::FillList() {
  TMList_->clearTree();
  static const QIcon marker = markerIcon();
  const auto& entries = AnnotationStores::of(state_).markers.entries();
  for (const MarkerListItem& item : TextMarker::FillMarkerList(state_)) {
    QString text = item.text;
    const int slot = slotOf(item.key);
    if (slot >= 0 && slot < static_cast<int>(entries.size()) &&
        !installedArticle(state_, entries[static_cast<size_t>(slot)].key))
      text += notInstalledSuffix();
    if (!TMList_->addNode(item.parent, item.key, text, item.image)) continue;
    if (item.image == QLatin1String("imarker"))
      if (QTreeWidgetItem* node = TMList_->itemByKey(item.key)) node->setIcon(0, marker);
  }
  eraseAllButton_->setEnabled(TextMarker::MarkerCount(state_) > 0);
}

QString TextMarkerWindows::selectedKey() const {
  QTreeWidgetItem* item = TMList_->currentItem();
  return item ? core::KeyedTree::key(item) : QString();
}

bool TextMarkerWindows::ask(const QString& question) {
  return state_.services.dialogs &&
         state_.services.dialogs->message(this, question, platform::MessageIcon::None,
                                          platform::MessageButtons::YesNoDefaultNo,
                                          core::productTitle()) == platform::MessageResult::Yes;
}

void TextMarkerWindows::MarkerColorField_Click(int index) {
  paintColourButton(MyMarkerColor_, buttonColour(index));
  // Written to the palette file when the window closes.
  AnnotationStores::of(state_).palette.setCurrent(index);
}

void TextMarkerWindows::TMList_Click() {
  if (!TMList_->currentItem()) return;
  // Only a marker node names one marker; a title node stands for several.
  eraseButton_->setEnabled(selectedKey().startsWith(u'n'));
}

void TextMarkerWindows::TMList_DblClick() {
  const QString key = selectedKey();
  if (key.isEmpty()) return;
  const int slot = slotOf(key);
  const auto& entries = AnnotationStores::of(state_).markers.entries();
  if (slot < 0 || slot >= static_cast<int>(entries.size())) return;
  const TextMarkerRecord marker = entries[static_cast<size_t>(slot)];
  const auto target = installedArticle(state_, marker.key);
  if (!target) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(
          this, QStringLiteral("Das zum Textmarker gehörige Buch ist nicht installiert."),
          platform::MessageIcon::Exclamation, platform::MessageButtons::Ok,
          QStringLiteral("Hinweis"));
    return;
  }
  article::TextWindow* opened =
      article::MTextModul::OpenArticle(state_, area_, target->article, target->row);
  reject();
  if (!key.startsWith(u'n') || !opened) return;
  platform::UpdatesLock lock(opened);
  platform::RichTextBox& box = opened->textfeld();
  box.setSelStart(box.textRtf().size());
  box.setSelStart(marker.start);
}

void TextMarkerWindows::TMList_KeyDown(int key) {
  if (key != Qt::Key_Delete) return;
  const QString nodeKey = selectedKey();
  // A title node names no single marker: nothing is deleted from it.
  if (!nodeKey.startsWith(u'n')) return;
  if (!ask(QStringLiteral("Möchten Sie wirklich den gewählten Textmarker löschen?"))) return;
  const int slot = slotOf(nodeKey);
  const auto& entries = AnnotationStores::of(state_).markers.entries();
  if (slot < 0 || slot >= static_cast<int>(entries.size())) return;
  const auto target = installedArticle(state_, entries[static_cast<size_t>(slot)].key);
  if (!TextMarker::DeleteMarker(state_, slot)) return;
  FillList();
  if (target) article::MTextModul::RefreshTextWindowsOfArticle(state_, area_, target->ref());
}

void TextMarkerWindows::eraseButton_Click() {
  const QString nodeKey = selectedKey();
  if (!nodeKey.startsWith(u'n')) return;
  if (!ask(QStringLiteral("Möchten Sie wirklich den gewählten Textmarker löschen?"))) return;
  if (!TextMarker::DeleteMarker(state_, slotOf(nodeKey))) return;
  FillList();
  eraseButton_->setEnabled(false);
  Killed = true;
}

void TextMarkerWindows::eraseAllButton_Click() {
  if (!ask(QStringLiteral("Möchten Sie wirklich alle Textmarker löschen?"))) return;
  if (!TextMarker::DeleteAllMarkers(state_)) return;
  FillList();
  eraseButton_->setEnabled(false);
  Killed = true;
}

void TextMarkerWindows::NClose_Click() {
  closedWithNClose_ = true;
  accept();
}

void TextMarkerWindows::done(int result) {
  // Form_Unload: the chosen colour is kept, however the window closes.
  (void)TextMarker::SaveMarkerColors(state_);
  QDialog::done(result);
}

void TextMarkerWindows::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TextMarkerWindows::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TMList_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete) {
      TMList_KeyDown(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TextMarkerWindows::showModal(core::AppState& state, QMdiArea* area) {
  TextMarkerWindows dialog(state, area, area ? area->window() : nullptr);
  dialog.exec();
  if (dialog.closedWithNClose_ && dialog.Killed)
    article::MTextModul::RefreshAllTextWindows(state, area);
}

}  // namespace annotations
