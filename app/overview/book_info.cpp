#include "overview/book_info.h"

#include "common/numbers.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/product_title.h"
#include "overview/info_child_window.h"
#include "overview/module_def.h"
#include "platform/child_activation.h"
#include "platform/child_focus.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace overview {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
constexpr int tw(int pixels) { return pixels * kTwipsPerPixel; }

const char* const kTabCaptions[] = {"Mitarbeiterverzeichnis", "Textnachweis", "Bildnachweis",
                                    "Verwendete Bibelstellen"};
const char* const kHeadings[] = {
    "Mitarbeiterinnen und Mitarbeiter:", "Textnachweis:", "Bildnachweis:"};

// The heading stands above the page; the Bible references have none.
constexpr int kPageTop = 375;

}  // namespace

BookInfo::BookInfo(core::AppState& state, QMdiArea* mdiArea, QWidget* parent)
    : QWidget(parent), state_(state), mdiArea_(mdiArea) {
  setObjectName(QStringLiteral("BookInfo"));
  setWindowTitle(QStringLiteral("Informationen"));
  InfoTab = new QTabWidget(this);
  InfoTab->setObjectName(QStringLiteral("InfoTab"));
  for (int t = 0; t < 4; ++t) {
    auto* page = new QWidget;
    if (t < 3) {
      Titel[static_cast<size_t>(t)] = new QLabel(QString::fromUtf8(kHeadings[t]), page);
      Titel[static_cast<size_t>(t)]->setGeometry(px(80), px(60), px(6000), px(255));
      QFont bold = Titel[static_cast<size_t>(t)]->font();
      bold.setBold(true);
      Titel[static_cast<size_t>(t)]->setFont(bold);
    }
    auto* box = new platform::RichTextBox(page);
    box->setObjectName(QStringLiteral("infotext%1").arg(t));
    box->setReadOnly(true);
    box->setMouseIcon(QCursor(Qt::PointingHandCursor));
    infotext[static_cast<size_t>(t)] = box;
    connect(box, &platform::RichTextBox::mouseMoved, this,
            [this, t](QPoint p, Qt::MouseButtons) { infotext_MouseMove(t, p); });
    connect(box, &platform::RichTextBox::clicked, this, [this, t](QPoint p) {
      infotext_MouseMove(t, p);
      infotext_Click(t);
    });
    InfoTab->addTab(page, QString::fromUtf8(kTabCaptions[t]));
  }
  Command1 = new QPushButton(QStringLiteral("Schließen"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setToolTip(QStringLiteral("Fenster schließen"));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(InfoTab, &QTabWidget::currentChanged, this, [this] { InfoTab_Click(); });
  // The window switches no tools of its own; the commands over all windows
  // are offered while it is active, whatever window was left for it (the
  // register and the index windows take them away as they are left).
  platform::ChildActivation::watch(
      mdiArea_, this,
      [this] {
        if (platform::ToolRegistry* tools = state_.services.tools)
          for (const char* name : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl",
                                   "MenuWindMiniAll", "MenuWindowCloseAll", "F1", "F2", "F3"})
            tools->setEnabled(QString::fromLatin1(name), true);
      },
      {});
}

BookInfo::~BookInfo() = default;

BookInfo* BookInfo::find(QMdiArea* mdiArea) {
  if (!mdiArea) return nullptr;
  for (QMdiSubWindow* sub : mdiArea->subWindowList())
    if (auto* w = qobject_cast<BookInfo*>(sub->widget())) return w;
  return nullptr;
}

BookInfo* BookInfo::create(core::AppState& state, QMdiArea* mdiArea) {
  auto* window = new BookInfo(state, mdiArea);
  window->setArticleOpener(author::DefaultArticleOpener(state));
  if (mdiArea) {
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // At least the size of the design; wider where the fonts need it for
    // the four tab captions.
    const int needed = window->InfoTab->tabBar()->sizeHint().width() + px(160);
    // Lower than that the layout hides the button that closes the window;
    // narrower, the tab captions scroll.
    window->setMinimumSize(px(4500), px(3000));
    resizeChildWindow(sub, QSize(std::max(px(7845), needed), px(6330)));
    sub->hide();
  } else {
    window->resize(px(7845), px(6330));
  }
  return window;
}

void BookInfo::showPage(int tab, const QString& folder, const QString& moduleLabel) {
  if (tab < 0 || tab > 3) return;
  thisbookinfo = folder;
  LoadInfoTab(tab);
  // Selecting another tab reloads that page through the tab's own handler.
  InfoTab->setCurrentIndex(tab);
  setWindowTitle(QStringLiteral("Informationen zu \"%1\"").arg(moduleLabel));
  setFocus();
}

void BookInfo::LoadInfoTab(int tab) {
  if (tab < 0 || tab > 3) return;
  platform::RichTextBox* box = infotext[static_cast<size_t>(tab)];
  bool loaded = false;
  // The folder name comes from the module's description file: only a plain
  // name may become part of a path.
  if (!thisbookinfo.isEmpty() && common::isPlainFileName(thisbookinfo.toStdString())) {
    const auto path = common::resolveCaseInsensitive(
        common::joinPath(state_.ContentPath.toStdString(), thisbookinfo.toStdString()),
        DisplayBookInfo::kPageFiles[static_cast<size_t>(tab)]);
    loaded = path && box->loadFile(QString::fromStdString(*path));
  }
  if (!loaded) box->setTextRtf(QString());
  CollectLinks(tab);
}

void BookInfo::CollectLinks(int tab) {
  platform::RichTextBox* box = infotext[static_cast<size_t>(tab)];
  platform::UpdatesLock lock(this);
  links.collect(DisplayBookInfo::UnderlinedPositions(*box->document()));
  box->setSelStart(0);
  LinkHitStart = LinkHitLength = -1;
}

void BookInfo::InfoTab_Click() {
  platform::UpdatesLock lock(this);
  const int tab = InfoTab->currentIndex();
  LoadInfoTab(tab);
  Form_Resize();
  if (tab >= 0) infotext[static_cast<size_t>(tab)]->setFocus();
}

void BookInfo::infotext_MouseMove(int tab, QPoint clientPixels) {
  platform::RichTextBox* box = infotext[static_cast<size_t>(tab)];
  const auto hit = links.linkAt(box->charFromPos(clientPixels));
  LinkHitStart = hit ? hit->start : -1;
  LinkHitLength = hit ? hit->length : -1;
  box->setMousePointer(hit ? platform::RichTextBox::MousePointer::Custom
                           : platform::RichTextBox::MousePointer::Default);
}

void BookInfo::infotext_Click(int tab) {
  if (LinkHitStart == -1 && LinkHitLength == -1) return;
  platform::RichTextBox* box = infotext[static_cast<size_t>(tab)];
  // Only blue text is a link; other underlined text only looks like one.
  {
    platform::UpdatesLock lock(this);
    const int caret = box->selStart();
    box->setSelStart(LinkHitStart);
    box->setSelLength(1);
    const auto colour = box->selColor();
    box->setSelStart(caret);
    if (!colour || colour->rgb() != QColor(0, 0, 255).rgb()) return;
  }
  if (tab == 0) {
    QString text;
    {
      platform::UpdatesLock lock(this);
      box->setSelStart(LinkHitStart);
      box->setSelLength(LinkHitLength - 1);
      text = box->selText();
      box->setSelLength(0);
    }
    followContributor(text);
    return;
  }
  box->setSelStart(LinkHitStart);
  box->setSelLength(LinkHitLength - 1);
  followTitle(box->selText());
}

void BookInfo::followTitle(const QString& linkText) {
  if (linkText.isEmpty()) return;
  QString title = DisplayBookInfo::TitleLinkText(linkText);
  // The module's number is the folder name's after its first character.
  const auto folderNumber = common::readStrictInt(thisbookinfo.mid(1).toStdString());
  const int article =
      folderNumber ? Module_Def::FindArticleByTitle(state_.ContentPath, *folderNumber, title) : -1;
  const auto row = state_.Modules ? state_.Modules->moduleTable().FindModuleByFolder(thisbookinfo)
                                  : std::nullopt;
  if (article == -1 || !row) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(
          this, QStringLiteral("Fehler beim Aufschlagen des Artikels."),
          platform::MessageIcon::Critical, platform::MessageButtons::Ok, core::productTitle());
    return;
  }
  if (opener_) opener_(article, *row);
}

void BookInfo::followContributor(const QString& linkText) {
  const auto name = DisplayBookInfo::ContributorName(linkText);
  if (!name) return;
  const QString registerName = author::MapAuthorName(state_.ContentPath, *name);
  using core::GlobalFEFunctions::TrimBlanks;
  if (author::ShowAuthor(state_, mdiArea_, TrimBlanks(registerName), 0) != -1) return;
  // The register lists people without their title.
  QString shortName = TrimBlanks(registerName);
  for (const char* title : {"Sr.", "Dr."})
    if (shortName.startsWith(QLatin1String(title))) shortName = TrimBlanks(shortName.mid(3));
  author::ShowAuthor(state_, mdiArea_, shortName, 0);
}

void BookInfo::Command1_Click() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void BookInfo::Bookinfo_Resize() {
  Form_Resize();
  platform::ChildFocus::give(this);
}

void BookInfo::Form_Resize() {
  if (isMinimized()) return;
  const int W = tw(width());
  const int H = tw(height());
  const int tab = std::max(0, InfoTab->currentIndex());
  platform::RichTextBox* box = infotext[static_cast<size_t>(tab)];
  const int pageHeight = H > 1400 ? H - 375 - 375 - 375 : H - 375 - 160;
  box->setGeometry(px(80), px(kPageTop), px(std::max(0, W - 160)), px(std::max(0, pageHeight)));
  // The heading ends where the page ends, in a narrow window too.
  if (tab < 3) {
    QLabel* heading = Titel[static_cast<size_t>(tab)];
    heading->resize(px(std::clamp(W - 160, 0, 6000)), heading->height());
  }
  if (H > 1400) {
    InfoTab->setGeometry(0, 0, px(W), px(H - 375 - 160));
    Command1->setGeometry(px(W - 80 - 1200), px(H - 80 - 375), px(1200), px(375));
    Command1->setVisible(true);
  } else {
    InfoTab->setGeometry(0, 0, px(W), px(H));
    Command1->setGeometry(px(W - 80 - 1200), Command1->y(), px(1200), px(375));
    Command1->setVisible(false);
  }
}

void BookInfo::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void BookInfo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Command1_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

BookInfo* ShowBookInfoPage(core::AppState& state, QMdiArea* mdiArea, int page,
                           std::optional<int> row) {
  BookInfo* window = DisplayBookInfo::ShowBookInfo(state, mdiArea, page, row);
  if (!window) window = BookInfo::find(mdiArea);
  if (!window) window = BookInfo::create(state, mdiArea);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    showChildWindow(sub, mdiArea);
  } else {
    window->show();
  }
  window->setFocus();
  return window;
}

namespace DisplayBookInfo {

BookInfo* ShowBookInfo(core::AppState& state, QMdiArea* mdiArea, int tab, std::optional<int> row) {
  if (!row || !state.Modules || tab < 0 || tab > 3) return nullptr;
  const core::ModuleRow* module = state.Modules->moduleTable().rowAt(*row);
  if (!module) return nullptr;
  BookInfo* window = BookInfo::find(mdiArea);
  if (!window) window = BookInfo::create(state, mdiArea);
  window->showPage(tab, module->folder(), module->label());
  return window;
}

}  // namespace DisplayBookInfo
}  // namespace overview
