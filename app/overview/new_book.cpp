#include "overview/new_book.h"

#include "core/app_state.h"
#include "core/keyed_tree.h"
#include "core/module_def.h"
#include "core/module_table.h"
#include "core/product_pictures.h"
#include "core/product_title.h"
#include "overview/contents_click.h"
#include "platform/child_activation.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"

#include "common/paths.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace overview {
namespace {

// Logical pixels at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
int tw(int pixels) { return pixels * kTwipsPerPixel; }
// Whole pixels that cover at least the twips, for lower bounds.
int pxAtLeast(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }
QRect toPixels(const TwipsRect& r) {
  return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

constexpr int kTileWidth = 4000;
constexpr int kTileHeight = 2900;
constexpr int kListViewHeight = 2700;
constexpr int kBinfoHeight = 2400;
constexpr int kSmallButton = 375;

const char* const kModuleInfoTools[] = {"MenuOverviewBildnachweis", "MenuOverviewMitarbeiter",
                                        "MenuOverviewTextnachweis", "MenuOverviewBibel"};

struct Family {
  const char* title;
  const char* selection;
  const char* caption;
  const char* absent;
  const char* description;
  QColor colour;
};

const Family& family(int index) {
  static const Family families[4] = {
      {"Morovelle", "Morovelle", "Morovelle", "Es wurden keine Inhalte von 'Morovelle' gefunden.",
       "Predigten und Impulse zu den Sonn- und Festtagen", QColor(0x2b, 0x5a, 0x9a)},
      {"Der Tisander", "Tisander", "Tisander", "Es wurden keine Inhalte von 'Tisander' gefunden.",
       "Predigten, Werkstatt und Anregungen für die Verkündigung", QColor(0xa0, 0x2a, 0x2a)},
      {"Kalvoriten", "Kalvoriten", "Kalvoriten",
       "Es wurden keine Inhalte von 'Kalvoriten' gefunden.",
       "Gottesdienste und Modelle durch das Kirchenjahr", QColor(0xc0, 0x6a, 0x20)},
      {"Sonstige Inhalte", "»Zirbelhof« Liturgie", "Zirbelhof Liturgie",
       "Es wurden keine Inhalte von 'Sonstige Inhalte' gefunden.",
       "Die Bände der Reihe »Zirbelhof« Liturgie", QColor(0x3a, 0x4a, 0x5a)},
  };
  return families[index];
}

std::pair<bool, int> familyFacts(const core::AppState& state, int index) {
  if (!state.Modules) return {false, 0};
  const core::FamilyFound& f = state.Modules->familyFound();
  switch (index) {
    case 0: return {f.MrOFound, f.MrOCount};
    case 1: return {f.TiSFound, f.TiSCount};
    case 2: return {f.KGLFound, f.KGLCount};
    default: return {f.CDFound, f.CDCount};
  }
}

QPixmap missingPicture() {
  QPixmap pm(96, 128);
  pm.fill(QColor(0xe4, 0xe4, 0xe8));
  QPainter p(&pm);
  p.setPen(QColor(0x90, 0x90, 0x98));
  p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
  p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
  return pm;
}

QString findFile(const QString& folder, const QString& name) {
  const auto path = common::resolveCaseInsensitive(folder.toStdString(), name.toStdString());
  return path ? QString::fromStdString(*path) : QString();
}

// What the overview opens when its caller names nothing else: the article
// window and the author register of the program.
OverviewHooks defaultHooks(core::AppState& state, OverviewHooks hooks) {
  if (!hooks.openArticle)
    hooks.openArticle = [&state](int article, int row) {
      if (state.ArticleHooks.OpenArticle) state.ArticleHooks.OpenArticle(article, row);
    };
  // The register is looked up when the name is double-clicked, so it is
  // found once the program has one.
  if (!hooks.showAuthor)
    hooks.showAuthor = [&state](const QString& name) {
      if (state.ArticleHooks.ShowAuthor) state.ArticleHooks.ShowAuthor(name, 0);
    };
  return hooks;
}

}  // namespace

NewBook::NewBook(core::AppState& state, QMdiArea* area, OverviewHooks hooks, QWidget* parent)
    : QWidget(parent),
      state_(state),
      area_(area),
      tools_(state.services.tools),
      hooks_(defaultHooks(state, std::move(hooks))),
      boxTBTools_(std::make_unique<platform::ToolRegistry>()) {
  setObjectName(QStringLiteral("NewBook"));
  setWindowTitle(QStringLiteral("Übersicht"));
  setMinimumSize(pxAtLeast(9500), pxAtLeast(7500));
  buildControls();
  Form_Load();
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  connect(esc, &QShortcut::activated, this, &NewBook::closeWindow);
}

NewBook::~NewBook() = default;

const core::ModuleTable& NewBook::moduleTable() const {
  static const core::ModuleTable none;
  return state_.Modules ? state_.Modules->moduleTable() : none;
}

platform::ToolRegistry* NewBook::mainTools() const { return tools_.data(); }

QMdiSubWindow* NewBook::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void NewBook::setTool(const char* name, bool enabled) {
  if (auto* tools = mainTools()) tools->setEnabled(QString::fromUtf8(name), enabled);
}

void NewBook::buildControls() {
  setAutoFillBackground(true);
  tabview = new QTabBar(this);
  tabview->setObjectName(QStringLiteral("tabview"));
  tabview->setDrawBase(true);
  tabview->setExpanding(false);

  const auto panel = [this](const char* name) {
    auto* w = new QWidget(this);
    w->setObjectName(QString::fromLatin1(name));
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(0xf3, 0xf0, 0xe8));
    w->setPalette(pal);
    w->hide();
    return w;
  };
  box_std_1 = panel("box_std_1");
  box_std_2 = panel("box_std_2");
  box_std_3 = panel("box_std_3");
  box_extent = panel("box_extent");

  // Tiles.
  for (int i = 0; i < 4; ++i) {
    const Family& f = family(i);
    auto* frame = new QFrame(box_std_1);
    frame->setObjectName(QStringLiteral("lBox%1").arg(i));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    frame->setCursor(Qt::PointingHandCursor);
    frame->resize(px(kTileWidth), px(kTileHeight));
    frame->installEventFilter(this);
    lBox[i] = frame;
    cdL[i] = new QLabel(frame);
    cdL[i]->setPixmap(
        core::periodicalPicture(i == 3 ? QStringLiteral("Zirbelhof") : QString::fromUtf8(f.title),
                                f.colour, QSize(90, 120)));
    cdL[i]->setGeometry(10, 10, 90, 120);
    cdT[i] = new QPushButton(QString::fromUtf8(f.title), frame);
    cdT[i]->setObjectName(QStringLiteral("cdT%1").arg(i));
    cdT[i]->setFlat(true);
    cdT[i]->setStyleSheet(QStringLiteral("text-align: left; padding: 0px;"));
    QFont big = cdT[i]->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.15);
    cdT[i]->setFont(big);
    cdT[i]->setGeometry(112, 10, frame->width() - 120, 28);
    connect(cdT[i], &QPushButton::clicked, this, [this, i] { cdT_Click(i); });
    cdX[i] = new QLabel(QString::fromUtf8(f.description), frame);
    cdX[i]->setWordWrap(true);
    cdX[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cdX[i]->setGeometry(112, 42, frame->width() - 120, 80);
    cdA[i] = new QLabel(frame);
    cdA[i]->setGeometry(10, frame->height() - 34, frame->width() - 20, 24);
  }

  // Volumes.
  titel_std2 = new QLabel(box_std_2);
  titel_std2->setObjectName(QStringLiteral("titel_std2"));
  QFont heading = titel_std2->font();
  heading.setBold(true);
  heading.setPointSizeF(heading.pointSizeF() * 1.4);
  titel_std2->setFont(heading);
  titel_std2->resize(px(6000), px(375));
  ListView1 = new QListWidget(box_std_2);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setViewMode(QListView::IconMode);
  ListView1->setFlow(QListView::LeftToRight);
  ListView1->setWrapping(false);
  ListView1->setMovement(QListView::Static);
  ListView1->setIconSize(QSize(96, 128));
  ListView1->setSpacing(8);
  ListView1->resize(px(8000), px(kListViewHeight));
  Binfo = new platform::RichTextBox(box_std_2);
  Binfo->setObjectName(QStringLiteral("Binfo"));
  Binfo->setReadOnly(true);
  Binfo->resize(px(8000), px(kBinfoHeight));
  connect(ListView1, &QListWidget::itemClicked, this, [this] { ListView1_Click(); });
  connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { ListView1_DblClick(); });
  // The keyboard's way to the contents of the selected volume.
  ListView1->installEventFilter(this);

  const auto smallButton = [](QWidget* parent, const char* name, const QString& tip,
                              QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setIcon(parent->style()->standardIcon(icon));
    b->resize(px(kSmallButton), px(kSmallButton));
    return b;
  };
  const QString expandTip = QStringLiteral("Inhaltsverzeichnis komplett öffnen");
  const QString collapseTip = QStringLiteral("Nur Inhaltsübersicht öffnen");

  // Contents.
  mtitel = new QLabel(box_std_3);
  mtitel->setObjectName(QStringLiteral("mtitel"));
  mtitel->setFont(heading);
  mtitel->resize(px(8000), px(375));
  MInhalt = new core::KeyedTree(box_std_3);
  MInhalt->setObjectName(QStringLiteral("MInhalt"));
  MInhalt->setMouseTracking(true);
  MInhalt->viewport()->installEventFilter(this);
  SelectList = smallButton(box_std_3, "SelectList", expandTip, QStyle::SP_ArrowDown);
  ClearList = smallButton(box_std_3, "ClearList", collapseTip, QStyle::SP_ArrowUp);
  btnback = new QPushButton(box_std_3);
  btnback->setObjectName(QStringLiteral("btnback"));
  btnback->setToolTip(QStringLiteral("Zum vorherigen Inhaltsverzeichnis"));
  btnback->hide();
  btnnext = new QPushButton(box_std_3);
  btnnext->setObjectName(QStringLiteral("btnnext"));
  btnnext->setToolTip(QStringLiteral("Zum nächsten Inhaltsverzeichnis"));
  btnnext->hide();
  connect(btnback, &QPushButton::clicked, this, &NewBook::btnback_R);
  connect(btnnext, &QPushButton::clicked, this, &NewBook::btnnext_R);
  connect(MInhalt, &QTreeWidget::itemClicked, this, &NewBook::MInhalt_Click);
  connect(MInhalt, &QTreeWidget::itemDoubleClicked, this, &NewBook::MInhalt_DblClick);
  connect(SelectList, &QToolButton::clicked, this, [this] { expandAll(MInhalt); });
  connect(ClearList, &QToolButton::clicked, this, [this] { collapseAll(MInhalt); });

  // Extended.
  mt = new QLabel(box_extent);
  mt->setObjectName(QStringLiteral("mt"));
  extentA = new core::KeyedTree(box_extent);
  extentA->setObjectName(QStringLiteral("extentA"));
  extentI = new core::KeyedTree(box_extent);
  extentI->setObjectName(QStringLiteral("extentI"));
  SelectList2 = smallButton(box_extent, "SelectList2", expandTip, QStyle::SP_ArrowDown);
  ClearList2 = smallButton(box_extent, "ClearList2", collapseTip, QStyle::SP_ArrowUp);
  connect(extentA, &QTreeWidget::itemClicked, this, &NewBook::extentA_Click);
  connect(extentI, &QTreeWidget::itemDoubleClicked, this, &NewBook::extentI_DblClick);
  connect(SelectList2, &QToolButton::clicked, this, [this] { expandAll(extentI); });
  connect(ClearList2, &QToolButton::clicked, this, [this] { collapseAll(extentI); });

  // The small toolbar that leads back.
  boxTB = new QToolBar(this);
  boxTB->setObjectName(QStringLiteral("boxTB"));
  boxTB->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QAction* label = boxTBTools_->add(QStringLiteral("Tool0"), QStringLiteral("Gehe zurück zu: "));
  boxTB->addAction(label);
  boxTB->addAction(
      boxTBTools_->add(QStringLiteral("btnOverview"), QStringLiteral("Start-Auswahl")));
  boxTB->addAction(
      boxTBTools_->add(QStringLiteral("btnModule"), QStringLiteral("Übersicht der Ausgaben")));
  boxTB->hide();
  connect(boxTBTools_.get(), &platform::ToolRegistry::clicked, this, &NewBook::boxTB_ButtonClick);

  connect(tabview, &QTabBar::currentChanged, this, [this] { tabview_Click(); });
}

void NewBook::Form_Load() {
  platform::UpdatesLock lock(this);
  loadSizingDone_ = false;
  resize(px(9500), px(6500));
  loadSizingDone_ = true;
  Module_Def::FillModuleImageList(*this);
  Module_Def::InitOverviewTabs(*this);
  mtitel->hide();
  Module_Def::UpdateOverviewNavigation(*this, selectedTab());
  for (int i = 0; i < 4; ++i)
    cdA[i]->setText(QStringLiteral("Enthaltene Ausgaben: ") +
                    QString::number(familyFacts(state_, i).second));
  active_Display = 1;
  active_Display2 = 2;
}

int NewBook::selectedTab() const { return tabview->currentIndex() + 1; }

void NewBook::selectTab(int tab) {
  if (tab >= 1 && tab <= tabview->count()) tabview->setCurrentIndex(tab - 1);
}

void NewBook::placePanels() {
  const QRect under(0, tabview->height(), tabview->width(), height() - tabview->height());
  for (QWidget* box : {box_extent, box_std_1, box_std_2, box_std_3}) box->setGeometry(under);
}

OverviewSizes NewBook::currentSizes() const {
  OverviewSizes s;
  s.scaleWidth = tw(width());
  s.scaleHeight = tw(height());
  for (size_t i = 0; i < 4; ++i) s.tiles[i] = {tw(lBox[i]->width()), tw(lBox[i]->height())};
  const auto size = [](const QWidget* w) { return TwipsSize{tw(w->width()), tw(w->height())}; };
  s.boxStd1 = size(box_std_1);
  s.boxStd2 = size(box_std_2);
  s.boxStd3 = size(box_std_3);
  s.boxExtent = size(box_extent);
  s.listView1Height = tw(ListView1->height());
  s.binfoHeight = tw(Binfo->height());
  s.titelStd2Height = tw(titel_std2->height());
  s.mtitelHeight = tw(mtitel->height());
  s.boxTBHeight = tw(boxTB->sizeHint().height());
  s.selectList = size(SelectList);
  s.selectList2 = size(SelectList2);
  return s;
}

void NewBook::applyLayout(const OverviewLayout& l) {
  if (l.tiles)
    for (size_t i = 0; i < 4; ++i) lBox[i]->setGeometry(toPixels((*l.tiles)[i]));
  if (l.listView1) ListView1->setGeometry(toPixels(*l.listView1));
  if (l.binfo) Binfo->setGeometry(toPixels(*l.binfo));
  if (l.titelStd2Top) titel_std2->move(px(360), px(*l.titelStd2Top));
  if (l.mtitel) mtitel->move(px(l.mtitel->left), px(l.mtitel->top));
  if (l.mInhalt) MInhalt->setGeometry(toPixels(*l.mInhalt));
  if (l.selectList) SelectList->setGeometry(toPixels(*l.selectList));
  if (l.clearList) ClearList->setGeometry(toPixels(*l.clearList));
  if (l.mt) mt->move(px(l.mt->left), px(l.mt->top));
  if (l.extentA) extentA->setGeometry(toPixels(*l.extentA));
  if (l.extentI) extentI->setGeometry(toPixels(*l.extentI));
  if (l.selectList2) SelectList2->setGeometry(toPixels(*l.selectList2));
  if (l.clearList2) ClearList2->setGeometry(toPixels(*l.clearList2));
  if (l.boxTB) {
    boxTB->resize(boxTB->sizeHint());
    boxTB->move(px(l.boxTB->left), px(l.boxTB->top));
  }
  if (l.btnModuleEnabled) boxTBTools_->setEnabled(QStringLiteral("btnModule"), *l.btnModuleEnabled);
  if (l.showStd1) box_std_1->show();
  if (l.showStd2) box_std_2->show();
  if (l.showStd3) {
    mtitel->show();
    box_std_3->show();
    btnback->hide();
    btnnext->hide();
  }
  if (l.enableMInhalt) MInhalt->setEnabled(true);
  if (l.showExtent) box_extent->show();
  if (l.showBoxTB) {
    boxTB->show();
    boxTB->raise();
  }
  if (l.resetModule) module = -1;
  if (l.moduleInfoTools)
    for (const char* name : kModuleInfoTools) setTool(name, *l.moduleInfoTools);
}

void NewBook::layoutWindow() {
  platform::UpdatesLock lock(this);
  if (!loadSizingDone_) return;
  tabview->resize(width(), tabview->sizeHint().height());
  placePanels();
  Module_Def::SetOverviewView(*this, selectedTab() == 1 ? active_Display : active_Display2);
  if (nWidth > 0 && tw(width()) < nWidth) resize(pxAtLeast(nWidth), height());
  if (nHeight > 0 && tw(height()) <= nHeight) resize(width(), pxAtLeast(nHeight));
}

void NewBook::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutWindow();
}

void NewBook::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The first display shows the view the load chose last: the tiles.
  layoutWindow();
}

bool NewBook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 4; ++i)
      if (watched == lBox[i]) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) cdT_Click(i);
        return true;
      }
  }
  if (event->type() == QEvent::KeyPress && watched == ListView1) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListView1_DblClick();
      return true;
    }
  }
  if (event->type() == QEvent::MouseMove && watched == MInhalt->viewport() && active_ &&
      !focusTaken_) {
    focusTaken_ = true;
    setFocus();
  }
  return QWidget::eventFilter(watched, event);
}

void NewBook::watchActivation() {
  // Told in turn with the other child windows: the window left first, the
  // window entered after it.
  platform::ChildActivation::watch(
      area_, this,
      [this] {
        if (!active_) activated();
      },
      [this] {
        if (active_) deactivated();
      });
}

void NewBook::activated() {
  active_ = true;
  focusTaken_ = false;
  btnback->hide();
  btnnext->hide();
  const bool others = area_ && area_->subWindowList().size() > 1;
  for (const char* name : {"MenuWindowNeb", "MenuWindowUber", "MenuWindowUberl", "MenuWindMiniAll",
                           "MenuWindowCloseAll"})
    setTool(name, others);
  for (const char* name : {"MenuSearchWordAgain", "MenuSerachAgainBack", "MenuWindowMini",
                           "MenuWindowClose", "BookmarkIcon"})
    setTool(name, false);
  if (module == -1) {
    setTool("Weiter", false);
    setTool("Zurück", false);
  } else {
    for (const char* name : kModuleInfoTools) setTool(name, true);
    for (const char* name :
         {"MenuNavDown", "MenuNavUp", "MenuNavTMarker", "MenuNavCBookmark", "TMarkerCreate"})
      setTool(name, false);
    setTool("Weiter", true);
    setTool("Zurück", true);
  }
  Module_Def::UpdateOverviewNavigation(*this, selectedTab());
}

void NewBook::deactivated() {
  active_ = false;
  focusTaken_ = false;
  for (const char* name : {"MenuWindowMini", "MenuWindowClose", "MenuWindowNeb", "MenuWindowUber",
                           "MenuWindowUberl", "MenuWindMiniAll", "MenuWindowCloseAll"})
    setTool(name, true);
  setTool("Weiter", false);
  setTool("Zurück", false);
}

void NewBook::closeEvent(QCloseEvent* event) {
  for (const char* name : kModuleInfoTools) setTool(name, false);
  setTool("Weiter", false);
  setTool("Zurück", false);
  event->accept();
}

void NewBook::closeWindow() {
  if (QMdiSubWindow* sw = subWindow())
    sw->close();
  else
    close();
}

void NewBook::btnback_R() {
  const int i = selectedTab();
  if (i <= 1) return;
  selectTab(i - 1);
  Module_Def::UpdateOverviewNavigation(*this, i - 1);
  MInhalt->setEnabled(true);
  MInhalt->show();
  MInhalt->setFocus();
}

void NewBook::btnnext_R() {
  const int i = selectedTab();
  if (i >= tabview->count()) return;
  selectTab(i + 1);
  Module_Def::UpdateOverviewNavigation(*this, i + 1);
  MInhalt->setEnabled(true);
  MInhalt->show();
  MInhalt->setFocus();
}

void NewBook::tabview_Click() {
  platform::UpdatesLock lock(this);
  MInhalt->setEnabled(false);
  if (selectedTab() == 1) {
    Module_Def::SetOverviewView(*this, active_Display);
  } else {
    Module_Def::SetOverviewView(*this, active_Display2);
    Module_Def::FillModuleTree(*this);
    Module_Def::LoadModuleContents(*this, -1, true);
  }
}

void NewBook::cdT_Click(int index) {
  if (index < 0 || index > 3) return;
  const Family& f = family(index);
  if (!familyFacts(state_, index).first) {
    if (state_.services.dialogs)
      state_.services.dialogs->message(this, QString::fromUtf8(f.absent),
                                       platform::MessageIcon::Information,
                                       platform::MessageButtons::Ok, core::productTitle());
    return;
  }
  OverviewModuleList =
      Module_Def::SelectOverviewModules(moduleTable(), QString::fromUtf8(f.selection));
  Binfo->clear();
  titel_std2->setText(QString::fromUtf8(f.caption));
  Module_Def::SetOverviewView(*this, 3);
  Module_Def::ShowOverviewModules(*this, 0);
}

void NewBook::boxTB_ButtonClick(const QString& tool) {
  if (tool == QLatin1String("btnOverview")) {
    Module_Def::SetOverviewView(*this, 1);
  } else if (tool == QLatin1String("btnModule")) {
    const core::ModuleRow* row = moduleTable().rowAt(module);
    if (!row) {
      Module_Def::SetOverviewView(*this, 3);
      return;
    }
    OverviewModuleList = Module_Def::SelectOverviewModules(
        moduleTable(), Module_Def::FamilySelectionText(row->label()));
    Binfo->clear();
    Module_Def::SetOverviewView(*this, 3);
    Module_Def::ShowOverviewModules(*this, 0);
  }
}

void NewBook::loadInfoPage(int row) {
  const auto folder = moduleTable().GetModulePath(state_.ContentPath, row);
  const QString path = folder ? findFile(*folder, QStringLiteral("info.rtf")) : QString();
  if (path.isEmpty() || !Binfo->loadFile(path)) Binfo->clear();
}

void NewBook::ListView1_Click() {
  QListWidgetItem* item = ListView1->currentItem();
  if (!item) return;
  const auto row = VolumeKeyRow(item->data(Qt::UserRole).toString(), moduleTable());
  if (!row) return;
  loadInfoPage(*row);
}

void NewBook::ListView1_DblClick() {
  QListWidgetItem* item = ListView1->currentItem();
  if (!item) return;
  const auto row = VolumeKeyRow(item->data(Qt::UserRole).toString(), moduleTable());
  if (!row) return;
  Module_Def::LoadGroupContents(*this, *row);
  Module_Def::SetOverviewView(*this, 4);
}

void NewBook::showStandardContents(LoadedContents contents) {
  platform::UpdatesLock lock(this);
  standard_ = std::move(contents);
  MInhalt->showContents(standard_.tree);
}

void NewBook::showExtendedContents(LoadedContents contents) {
  platform::UpdatesLock lock(this);
  extended_ = std::move(contents);
  // The lone prompt of the empty view wraps in the narrow column; a table of
  // contents keeps one line per entry.
  const bool promptOnly = extended_.tree.size() == 1 && extended_.tree.node(0).children.empty();
  extentI->setWrapsEntries(promptOnly);
  extentI->showContents(extended_.tree);
}

void NewBook::showModuleTree(const core::ContentsTree& tree) {
  platform::UpdatesLock lock(this);
  moduleTree_ = tree;
  extentA->showContents(moduleTree_);
}

void NewBook::MInhalt_Click(QTreeWidgetItem* item) {
  if (!item) return;
  if (const auto row =
          ResolveContentsClick(standard_.tree, core::KeyedTree::entryIndex(item), moduleTable()))
    module = *row;
}

void NewBook::openFrom(const LoadedContents& contents, QTreeWidgetItem* item, bool standardTree) {
  state_.PendingJumpMark = 0;
  if (!item) return;
  const int index = core::KeyedTree::entryIndex(item);
  if (standardTree) MInhalt_Click(item);
  const ContentsAction action = ResolveContentsDoubleClick(contents.tree, index, moduleTable());
  if (const auto* open = std::get_if<OpenArticle>(&action)) {
    state_.PendingJumpMark = open->jumpMark;
    if (hooks_.openArticle) hooks_.openArticle(open->article, open->row);
  } else if (const auto* author = std::get_if<ShowAuthor>(&action)) {
    if (hooks_.showAuthor) hooks_.showAuthor(author->name);
  }
}

void NewBook::MInhalt_DblClick(QTreeWidgetItem* item) { openFrom(standard_, item, true); }

void NewBook::extentI_DblClick(QTreeWidgetItem* item) { openFrom(extended_, item, false); }

void NewBook::extentA_Click(QTreeWidgetItem* item) {
  if (!item) return;
  if (const auto row = ResolveModuleTreeClick(core::KeyedTree::key(item), moduleTable()))
    Module_Def::LoadModuleContents(*this, *row, true);
}

void NewBook::expandAll(core::KeyedTree* tree) {
  platform::UpdatesLock lock(this);
  tree->expandAll();
  tree->scrollToTop();
}

void NewBook::collapseAll(core::KeyedTree* tree) {
  platform::UpdatesLock lock(this);
  tree->collapseAll();
}

// Module_Def on the window.
namespace Module_Def {

void SetOverviewView(NewBook& book, int mode) {
  for (QWidget* w : {book.box_std_1, book.box_std_2, book.box_std_3, book.box_extent}) w->hide();
  book.boxTB->hide();
  if (mode == 2)
    book.active_Display2 = 2;
  else
    book.active_Display = mode;
  book.applyLayout(OverviewViewLayout(mode, book.currentSizes()));
}

void InitOverviewTabs(NewBook& book) {
  book.resize(px(9850), px(7680));
  QSignalBlocker quiet(book.tabview);
  while (book.tabview->count() > 0) book.tabview->removeTab(0);
  book.tabview->addTab(QStringLiteral("   Standard   "));
  book.tabview->addTab(QStringLiteral("   Erweitert   "));
  book.tabview->setGeometry(0, 0, book.width(), book.tabview->sizeHint().height());
  const QRect under(0, book.tabview->height(), book.width(),
                    book.height() - book.tabview->height());
  for (QWidget* box : {book.box_std_1, book.box_std_2, book.box_extent}) box->setGeometry(under);
  book.box_std_3->setGeometry(under);
  SetOverviewView(book, 3);
}

void UpdateOverviewNavigation(NewBook& book, int t) {
  const Navigation nav = OverviewNavigation(t, book.tabview->count());
  if (auto* tools = book.mainTools()) {
    tools->setEnabled(QStringLiteral("Zurück"), nav.zurueck);
    tools->setEnabled(QStringLiteral("Weiter"), nav.weiter);
  }
  book.btnback->setEnabled(nav.btnback);
  book.btnnext->setEnabled(nav.btnnext);
}

void LoadGroupContents(NewBook& book, int row) {
  book.module = -1;
  LoadedContents contents = GroupContents(book.state().ContentPath, book.moduleTable(), row);
  book.module = contents.module;
  book.mtitel->setText(contents.caption);
  book.showStandardContents(std::move(contents));
}

void LoadModuleContents(NewBook& book, int row, bool expandHeadings) {
  LoadedContents contents =
      ModuleContents(book.state().ContentPath, book.moduleTable(), row, expandHeadings);
  book.module_ext = contents.module;
  book.showExtendedContents(std::move(contents));
}

void FillModuleTree(NewBook& book) { book.showModuleTree(ModuleTree(book.moduleTable())); }

void FillModuleImageList(NewBook& book) {
  const core::ModuleTable& table = book.moduleTable();
  book.SImageList.assign(static_cast<size_t>(table.size()) + 1, QIcon());
  for (int r = 0; r < table.size(); ++r) {
    const QString name = ModulePictureName(table, r);
    QPixmap picture;
    if (!name.isEmpty()) {
      const QString path = findFile(book.state().ContentPath, name);
      if (!path.isEmpty()) picture.load(path);
    }
    if (picture.isNull()) picture = missingPicture();
    book.SImageList[static_cast<size_t>(r) + 1] = QIcon(picture);
  }
}

void ShowOverviewModules(NewBook& book, int offset) {
  platform::UpdatesLock lock(&book);
  book.ListView1->clear();
  const auto& rows = book.OverviewModuleList;
  for (size_t v = static_cast<size_t>(std::max(offset, 0)); v < rows.size(); ++v) {
    const int r = rows[v];
    auto* item = new QListWidgetItem(book.ListView1);
    item->setData(Qt::UserRole, QStringLiteral("b") + QString::number(r));
    if (const auto* row = book.moduleTable().rowAt(r)) item->setToolTip(row->label());
    if (static_cast<size_t>(r) + 1 < book.SImageList.size())
      item->setIcon(book.SImageList[static_cast<size_t>(r) + 1]);
  }
  if (rows.empty())
    book.Binfo->clear();
  else
    book.loadInfoPage(rows.front());
}

}  // namespace Module_Def

NewBook* FindOverview(QMdiArea* area) {
  if (!area) return nullptr;
  for (QMdiSubWindow* sw : area->subWindowList())
    if (auto* book = qobject_cast<NewBook*>(sw->widget()); book && !sw->isHidden()) return book;
  return nullptr;
}

NewBook* ShowOverview(core::AppState& state, QMdiArea* area, OverviewHooks hooks) {
  if (!area) return nullptr;
  if (NewBook* open = FindOverview(area)) {
    area->setActiveSubWindow(open->subWindow());
    return open;
  }
  auto* book = new NewBook(state, area, std::move(hooks));
  QMdiSubWindow* sw = area->addSubWindow(book);
  sw->setAttribute(Qt::WA_DeleteOnClose);
  book->watchActivation();
  sw->setWindowTitle(book->windowTitle());
  sw->move(0, 0);
  sw->show();
  area->setActiveSubWindow(sw);
  return book;
}

NewBook* ReopenOverview(core::AppState& state, QMdiArea* area, OverviewHooks hooks) {
  if (NewBook* open = FindOverview(area)) {
    QMdiSubWindow* sw = open->subWindow();
    sw->close();
    area->removeSubWindow(sw);
  }
  return ShowOverview(state, area, std::move(hooks));
}

NewBook* ShowArticleContents(core::AppState& state, QMdiArea* area, int row, OverviewHooks hooks) {
  NewBook* book = ReopenOverview(state, area, std::move(hooks));
  if (!book) return nullptr;
  Module_Def::LoadGroupContents(*book, row);
  Module_Def::SetOverviewView(*book, 4);
  return book;
}

}  // namespace overview
