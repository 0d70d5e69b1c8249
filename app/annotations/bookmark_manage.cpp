#include "annotations/bookmark_manage.h"

#include "annotations/annotation_stores.h"
#include "annotations/bookmark.h"
#include "annotations/installed_article.h"
#include "annotations/list_fold_buttons.h"
#include "article/mtextmodul.h"
#include "article/text_window.h"
#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "overview/author.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace annotations {
namespace {

QIcon bookmarkIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(120, 30, 30));
  p.setBrush(QColor(200, 50, 50));
  p.drawPolygon(QPolygonF(
      {QPointF(4, 1.5), QPointF(12, 1.5), QPointF(12, 14.5), QPointF(8, 10.5), QPointF(4, 14.5)}));
  return QIcon(pm);
}

int slotOf(const QString& key) { return key.mid(1).toInt(); }

}  // namespace

BookmarkManage::BookmarkManage(core::AppState& state, QMdiArea* area, QWidget* parent)
    : QDialog(parent), state_(state), area_(area) {
  setObjectName(QStringLiteral("BookmarkManage"));
  setWindowTitle(QStringLiteral("Lesezeichen verwalten"));

  auto* label1 = new QLabel(QStringLiteral("Liste der angelegten Lesezeichen:"), this);
  BMList_ = new core::KeyedTree(this);
  BMList_->setObjectName(QStringLiteral("BMList"));
  BMList_->setHeaderHidden(true);
  BMList_->installEventFilter(this);
  NClear_ = new QPushButton(QStringLiteral("Gewähltes Lesezeichen löschen"), this);
  NClear_->setObjectName(QStringLiteral("NClear"));
  Command1_ = new QPushButton(QStringLiteral("Alle Lesezeichen löschen"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  NClose_ = new QPushButton(QStringLiteral("Schließen"), this);
  NClose_->setObjectName(QStringLiteral("NClose"));
  NClose_->setToolTip(QStringLiteral("Fenster schließen"));
  for (QPushButton* b : {NClear_, Command1_, NClose_}) b->setAutoDefault(false);

  QHBoxLayout* listButtons = listFoldButtons(this, BMList_);
  listButtons->addStretch();
  listButtons->addWidget(NClear_);
  listButtons->addWidget(Command1_);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(NClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1);
  layout->addWidget(BMList_, 1);
  layout->addLayout(listButtons);
  layout->addLayout(bottom);
  resize(560, 460);

  connect(BMList_, &QTreeWidget::itemClicked, this, [this] { BMList_Click(); });
  connect(BMList_, &QTreeWidget::currentItemChanged, this, [this] { BMList_Click(); });
  connect(BMList_, &QTreeWidget::itemDoubleClicked, this, [this] { BMList_DblClick(); });
  connect(NClear_, &QPushButton::clicked, this, [this] { BMList_KeyDown(Qt::Key_Delete); });
  connect(Command1_, &QPushButton::clicked, this, &BookmarkManage::Command1_Click);
  connect(NClose_, &QPushButton::clicked, this, &QDialog::accept);

  Form_Load();
  // The keys go into the list.
  BMList_->setFocus();
}

void BookmarkManage::Form_Load() {
  Killed = false;
  BMList_->clearTree();
  static const QIcon mark = bookmarkIcon();
  const auto& entries = AnnotationStores::of(state_).bookmarks.entries();
  // The facts of one article are read once, however many bookmarks it has.
  QHash<QString, article::ArticleInfo> facts;
  for (int n = 0; n < static_cast<int>(entries.size()); ++n) {
    const BookmarkEntry& b = entries[static_cast<size_t>(n)];
    if (b.label.isEmpty()) break;
    const QString num = QString::number(n);
    BMList_->addNode(QString(), QStringLiteral("v") + num, b.label, QStringLiteral("bm"));
    if (QTreeWidgetItem* node = BMList_->itemByKey(QStringLiteral("v") + num))
      node->setIcon(0, mark);
    const auto target = installedArticle(state_, b.key);
    if (!target) {
      BMList_->addNode(QStringLiteral("v") + num, QStringLiteral("n") + num,
                       b.title + notInstalledSuffix(), QStringLiteral("n1"));
      continue;
    }
    const core::ModuleRow* row = state_.Modules->moduleTable().rowAt(target->row);
    const QString folder = row ? row->folder() : QString();
    const QString factsKey = folder + u'|' + b.title;
    auto found = facts.constFind(factsKey);
    if (found == facts.cend()) {
      article::ArticleInfo info;
      // A table of contents that cannot be read gives this bookmark neither
      // subtitle nor author; the list goes on.
      try {
        info = article::MTextModul::ReadArticleInfo(state_, b.title, folder);
      } catch (const std::exception&) {
        info = article::MTextModul::ResetArticleInfo();
      }
      found = facts.insert(factsKey, info);
    }
    BMList_->addNode(QStringLiteral("v") + num, QStringLiteral("n") + num, b.title,
                     QStringLiteral("n1"));
    if (found->result.size() > 2)
      BMList_->addNode(QStringLiteral("v") + num, QStringLiteral("u") + num, found->result,
                       QStringLiteral("n2"));
    if (found->ArticleInfoAuthor.size() > 2)
      BMList_->addNode(QStringLiteral("v") + num, QStringLiteral("a") + num,
                       found->ArticleInfoAuthor, QStringLiteral("n3"));
  }
  const bool any = Bookmark::BookmarkCount(state_) >= 1;
  Command1_->setEnabled(any);
  NClear_->setEnabled(any);
}

QString BookmarkManage::selectedKey() const {
  QTreeWidgetItem* item = BMList_->currentItem();
  return item ? core::KeyedTree::key(item) : QString();
}

bool BookmarkManage::ask(const QString& question) {
  return state_.services.dialogs &&
         state_.services.dialogs->message(this, question, platform::MessageIcon::None,
                                          platform::MessageButtons::YesNoDefaultNo,
                                          core::productTitle()) == platform::MessageResult::Yes;
}

void BookmarkManage::BMList_Click() {
  if (!BMList_->currentItem()) return;
  // The bookmark's own node deletes it; its title, subtitle and author
  // nodes only describe it.
  NClear_->setEnabled(selectedKey().startsWith(u'v'));
}

void BookmarkManage::BMList_DblClick() {
  const QString key = selectedKey();
  if (key.isEmpty()) return;
  if (key.startsWith(u'a')) {
    const QString author = BMList_->currentItem()->text(0);
    reject();
    if (area_) overview::author::ShowAuthor(state_, area_, author, 0);
    return;
  }
  const int slot = slotOf(key);
  const BookmarkTable& table = AnnotationStores::of(state_).bookmarks;
  const BookmarkEntry* entry = table.slot(slot);
  if (!entry) return;
  const auto target = installedArticle(state_, entry->key);
  if (!target) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(
          this, QStringLiteral("Das zum Lesezeichen gehörige Buch ist nicht installiert."),
          platform::MessageIcon::Exclamation, platform::MessageButtons::Ok,
          QStringLiteral("Hinweis"));
    return;
  }
  const std::optional<int> shown = table.shownPosition(slot);
  article::TextWindow* opened =
      article::MTextModul::OpenArticle(state_, area_, target->article, target->row);
  reject();
  if (!shown || !opened) return;
  // Far past the place first, so its line comes to the top of the window.
  platform::RichTextBox& box = opened->textfeld();
  box.setSelStart(50000);
  box.setSelStart(*shown > 1 ? *shown : 1);
}

void BookmarkManage::BMList_KeyDown(int key) {
  if (key != Qt::Key_Delete) return;
  const QString nodeKey = selectedKey();
  if (nodeKey.isEmpty()) return;
  if (!ask(QStringLiteral("Möchten Sie wirklich das gewählte Lesezeichen löschen?"))) return;
  if (!Bookmark::DeleteBookmark(state_, slotOf(nodeKey))) return;
  Form_Load();
  Killed = true;
}

void BookmarkManage::Command1_Click() {
  if (!ask(QStringLiteral("Möchten Sie wirklich alle Lesezeichen löschen?"))) return;
  if (!Bookmark::DeleteAllBookmarks(state_)) return;
  Form_Load();
  Killed = true;
}

void BookmarkManage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool BookmarkManage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BMList_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    BMList_KeyDown(Qt::Key_Delete);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void BookmarkManage::showModal(core::AppState& state, QMdiArea* area) {
  BookmarkManage dialog(state, area, area ? area->window() : nullptr);
  dialog.exec();
  // The signs of deleted bookmarks leave every article window, whichever
  // way the manager was closed; the window active before stays active.
  if (!dialog.Killed || !area) return;
  QPointer<QMdiSubWindow> before = area->activeSubWindow();
  article::MTextModul::RefreshAllTextWindows(state, area);
  if (before) area->setActiveSubWindow(before);
}

}  // namespace annotations
