#include "article/mtextmodul.h"

#include "article/article_answer.h"
#include "article/text_window.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "core/app_state.h"
#include "core/child_window_placement.h"
#include "core/global_fe_functions.h"
#include "core/module_def.h"
#include "core/module_file_cache.h"
#include "core/product_title.h"
#include "core/table_of_contents.h"
#include "core/text_file.h"
#include "core/text_library_calls.h"
#include "platform/dialogs.h"
#include "platform/rich_text_box.h"
#include "platform/tool_registry.h"
#include "platform/updates_lock.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <cmath>
#include <exception>
#include <optional>

namespace article {
namespace {

using core::GlobalFEFunctions::NumToText;
using core::GlobalFEFunctions::TrimBlanks;

const core::ModuleRow* moduleRowOf(const core::AppState& state, int row) {
  return state.Modules ? state.Modules->moduleTable().rowAt(row) : nullptr;
}

QString moduleFolderPath(const core::AppState& state, const QString& folder) {
  return core::moduleFolderPath(state.ContentPath, folder);
}

// Runs `read` over the module registry's file cache; without a registry
// (a state that scanned no modules) over a cache of this call alone.
template <typename Read>
auto withModuleFiles(const core::AppState& state, Read read) {
  if (state.Modules) return read(state.Modules->files());
  core::ModuleFileCache once;
  return read(once);
}

// The module's table of contents; null when it has no readable one.
std::shared_ptr<const core::ModuleContentsFile> contentsOf(const core::AppState& state,
                                                           const QString& folder) {
  return withModuleFiles(state, [&](core::ModuleFileCache& files) {
    return files.contents(moduleFolderPath(state, folder));
  });
}

QColor backgroundColour(const core::AppState& state) {
  const auto part = [](const QString& v) {
    return std::clamp(common::readLenientInt(v.toStdString()), 0, 255);
  };
  const core::BackColour& c = state.TextBackColour;
  return QColor(part(c.R), part(c.G), part(c.B));
}

void setMainTool(core::AppState& state, const char* name, bool on) {
  if (state.services.tools) state.services.tools->setEnabled(QString::fromUtf8(name), on);
}

void message(core::AppState& state, QWidget* owner, const QString& text) {
  if (!state.services.dialogs) return;
  state.services.dialogs->message(owner, text, platform::MessageIcon::Information,
                                  platform::MessageButtons::Ok,
                                  core::productTitle() + QStringLiteral(" - Hinweis"));
}

// The steps both OpenArticle and ShowArticle run on `w`, in their orders.
void fillWindow(core::AppState& state, QMdiArea* area, TextWindow& w, int article, int row,
                bool newWindow) {
  core::SearchState& search = state.Search;
  const bool fromSearch = search.OpenedFromSearch == -1;

  QByteArray raw;
  if (MTextModul::SetModulePath(state, row) && state.services.textLibrary) {
    if (auto answer = state.services.textLibrary->getText(article, row)) raw = std::move(*answer);
  }

  const QString words = newWindow ? search.SearchWordList : w.State.thisSW_List;
  const bool highlight = fromSearch && words.size() > 1;
  std::function<QByteArray(const QByteArray&)> highlighter;
  if (highlight && state.ArticleHooks.HighlightTerms)
    highlighter = [&](const QByteArray& rtf) {
      return state.ArticleHooks.HighlightTerms(rtf, words);
    };
  const ArticleAnswer answer =
      SplitAnswer(std::move(raw), newWindow ? state.PendingJumpMark : 0, highlighter);

  platform::RichTextBox& box = w.textfeld();
  box.setTextRtfBytes(
      std::string_view(answer.rtf.constData(), static_cast<size_t>(answer.rtf.size())));

  std::optional<platform::UpdatesLock> lock;
  if (newWindow) lock.emplace(&w);
  if (newWindow) w.setBackground(backgroundColour(state));

  QString title = TitleOfText(box.firstParagraphText());
  w.State.thisTitle = title;
  w.State.thisRef = MTextModul::ArticleRef(row, article);
  w.State.thisID = w.State.thisRef;
  w.moduleRow = row;
  w.articleNumber = article;
  w.UpdateFamilyTools();

  w.State.JumpPosList = answer.JumpPosList;
  for (const char* t : {"btnNavDown", "btnNavUp"})
    w.miniTools().setEnabled(QString::fromUtf8(t), answer.hasSpanMark);
  setMainTool(state, "MenuNavUp", answer.hasSpanMark);
  setMainTool(state, "MenuNavDown", answer.hasSpanMark);

  w.ReadArray(answer.spanList, title.isEmpty() ? QChar() : title.front());

  const auto setTitleLine = [&] {
    const core::ModuleRow* mod = moduleRowOf(state, row);
    QString section = MTextModul::GetArticleSection(state, title, w.State.thisRef);
    w.setTitleLine(MTextModul::TitleLine(mod ? mod->label() : QString(),
                                         mod ? mod->group() : QString(), section));
  };
  const auto history = [&] {
    if (state.ArticleHooks.AddHistoryEntry)
      state.ArticleHooks.AddHistoryEntry(w.caption(), w.State.thisRef);
  };
  if (newWindow) {
    setTitleLine();
  } else {
    w.setWindowTitle(w.State.thisTitle);
    history();
    setTitleLine();
  }
  w.SResize();

  if (state.ArticleHooks.ShowAnnotations) {
    const core::ModuleRow* mod = moduleRowOf(state, row);
    const QString key = (mod ? mod->folder() : QString()) + u'*' + NumToText(article);
    state.ArticleHooks.ShowAnnotations(activeTextWindow(area), w.State.thisID, key);
  }

  if (newWindow) {
    w.setWindowTitle(w.State.thisTitle);
    w.applyRightMargin();
    history();
  }

  // The hit table belongs to the search words of this article only.
  w.MatchList.clear();
  if (highlight) {
    if (newWindow) {
      w.State.thisSW_List = search.SearchWordList;
      search.SearchWordList.clear();
    }
    if (state.ArticleHooks.CreateMatchList)
      state.ArticleHooks.CreateMatchList(w, box.text(), w.State.thisSW_List);
  }

  if (!newWindow) {
    w.setBackground(backgroundColour(state));
    w.applyRightMargin();
  }

  if (newWindow && state.PendingJumpMark != 0) {
    w.restoreFirstVisiblePosition(answer.jumpPosition);
    state.PendingJumpMark = 0;
  } else {
    box.setSelStart(0);
  }
  search.OpenedFromSearch = 0;
}

}  // namespace

QString MTextModul::ArticleRef(int row, int article) {
  return QStringLiteral("b") + NumToText(row) + u'*' + NumToText(article);
}

bool MTextModul::SetModulePath(core::AppState& state, int row) {
  if (!state.services.textLibrary) return false;
  const core::ModuleRow* mod = moduleRowOf(state, row);
  if (!mod) return false;
  return state.services.textLibrary->setMPath(moduleFolderPath(state, mod->folder()));
}

QString MTextModul::TitleLine(const QString& label, const QString& group, const QString& section) {
  const QString name = label.contains(u'/') ? group : label;
  QString line = name + QStringLiteral(" - ") + section;
  while (line.endsWith(u' ')) line.chop(1);
  if (line.endsWith(u'-')) line.chop(1);
  return line;
}

QSize MTextModul::NewWindowSize(QSize room) {
  return {std::max(room.width() * 4 / 5, 480), std::max(room.height() * 4 / 5, 360)};
}

QRect MTextModul::NewWindowGeometry(QSize room, int openWindows) {
  return core::ChildWindowPlacement::NewWindowPlace(room, NewWindowSize(room), QSize(0, 0),
                                                    openWindows);
}

TextWindow* MTextModul::OpenArticle(core::AppState& state, QMdiArea* area, int article, int row) {
  if (!area) return nullptr;
  auto* w = new TextWindow(state, area);
  QMdiSubWindow* sub = area->addSubWindow(w);
  // Notes, bookmarks and markers act on the active child window: it has to be
  // this one before they are asked.
  core::ChildWindowPlacement::ShowNew(area, sub, NewWindowSize(area->viewport()->size()));
  try {
    fillWindow(state, area, *w, article, row, true);
  } catch (...) {
    state.Search.OpenedFromSearch = 0;
    throw;
  }
  return w;
}

void MTextModul::ShowArticle(core::AppState& state, QMdiArea* area, int article, int row) {
  TextWindow* w = activeTextWindow(area);
  if (!w) return;
  platform::UpdatesLock lock(w);
  try {
    fillWindow(state, area, *w, article, row, false);
  } catch (...) {
    state.Search.OpenedFromSearch = 0;
    throw;
  }
}

void MTextModul::PreviousArticle(core::AppState& state, QMdiArea* area) {
  TextWindow* w = activeTextWindow(area);
  if (!w) return;
  QString ref = w->State.thisRef;
  const auto article = core::GlobalFEFunctions::RefArticleNo(ref);
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  if (!article || !row) return;
  if (*article > 1)
    ShowArticle(state, area, *article - 1, *row);
  else
    message(state, w, QStringLiteral("Sie sind am ersten Artikel des Bandes angekommen."));
}

void MTextModul::NextArticle(core::AppState& state, QMdiArea* area) {
  TextWindow* w = activeTextWindow(area);
  if (!w) return;
  QString ref = w->State.thisRef;
  const auto article = core::GlobalFEFunctions::RefArticleNo(ref);
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  if (!article || !row) return;
  const core::ModuleRow* mod = moduleRowOf(state, *row);
  const int count = mod ? GetArticleCount(state, mod->folder()) : 0;
  // At or beyond the count: the end, also for a count smaller than the real
  // one, so paging never walks on into empty articles.
  if (*article >= count)
    message(state, w, QStringLiteral("Sie sind beim letzten Artikel des Bandes angekommen."));
  else
    ShowArticle(state, area, *article + 1, *row);
}

int MTextModul::GetArticleCount(const core::AppState& state, const QString& folder) {
  const QString path = moduleFolderPath(state, folder);
  return withModuleFiles(state, [&](core::ModuleFileCache& files) {
    if (const auto bytes = files.bytes(path, "text.cbs")) {
      std::string_view firstLine(*bytes);
      firstLine = firstLine.substr(0, firstLine.find('\n'));
      if (firstLine.ends_with('\r')) firstLine.remove_suffix(1);
      const double v = common::readLenientNumber(firstLine);
      if (std::isfinite(v) && v >= 1) return static_cast<int>(std::lround(std::min(v, 32767.0)));
    }
    if (const auto toc = files.contents(path)) return toc->contents.articleCount();
    return 0;
  });
}

QString MTextModul::GetArticleSection(const core::AppState& state, QString& title,
                                      const QString& articleRef) {
  title = TrimBlanks(title);
  QString ref = articleRef;
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  const core::ModuleRow* mod = row ? moduleRowOf(state, *row) : nullptr;
  if (!mod) return {};
  const auto toc = contentsOf(state, mod->folder());
  if (!toc) return {};
  QString section;
  for (const QString& raw : toc->contents.lines()) {
    const QString line = TrimBlanks(raw);
    if (line.contains(QLatin1String("|O"))) section = line.mid(2);
    if (line.contains(title)) break;
  }
  return section;
}

QString MTextModul::ArticleRefFromKey(const QStringList& contentsTitleList, const QString& text) {
  const QString slot0 = contentsTitleList.value(0);
  // Slot 0 names the module, never an article.
  for (int i = 1; i <= 200 && i < contentsTitleList.size(); ++i)
    if (contentsTitleList[i] == text) return slot0 + u'*' + NumToText(i + 1);
  return slot0 + u'*';
}

int MTextModul::FindOverviewIndex(const core::AppState& state, int n) {
  if (!state.Modules) return n;
  const core::BookRegistry& reg = state.Modules->bookRegistry();
  const QString key = QStringLiteral("b") + NumToText(n);
  int group = -1;
  for (int g = 1; g <= 10 && group < 0; ++g) {
    const auto& list = reg.GroupFolderLists[static_cast<size_t>(g)];
    if (list[0].isEmpty()) continue;
    for (int e = 0; e <= 8; ++e)
      if (list[static_cast<size_t>(e)] == key) {
        group = g;
        break;
      }
  }
  if (group >= 0) {
    const auto& list = reg.GroupFolderLists[static_cast<size_t>(group)];
    for (int d = 0; d < reg.BookRegistryCount(); ++d)
      for (int e = 0; e <= 8; ++e)
        if (list[static_cast<size_t>(e)] == reg.rows[static_cast<size_t>(d)][2]) return d;
  } else {
    for (int d = 0; d <= 100 && d < reg.BookRegistryCount(); ++d)
      if (reg.rows[static_cast<size_t>(d)][2] == key) return d;
  }
  return n;
}

ArticleInfo MTextModul::ReadArticleInfo(const core::AppState& state, const QString& title,
                                        const QString& folder) {
  const auto toc = contentsOf(state, folder);
  if (!toc) return ResetArticleInfo();
  return core::ReadArticleInfo(toc->contents.lines(), title);
}

namespace {

// Shows the window's article again at its first visible position.
void rerender(core::AppState& state, QMdiArea* area, TextWindow& w, bool highlightAgain) {
  area->setActiveSubWindow(w.subWindow());
  const int first = w.firstVisiblePosition();
  QString ref = w.State.thisRef;
  const auto article = core::GlobalFEFunctions::RefArticleNo(ref);
  const auto row = core::GlobalFEFunctions::RefModuleNo(ref);
  if (!article || !row) return;
  if (highlightAgain && w.State.thisSW_List.size() > 3) state.Search.OpenedFromSearch = -1;
  MTextModul::ShowArticle(state, area, *article, *row);
  w.restoreFirstVisiblePosition(first);
}

template <typename Each>
void forEachTextWindow(QMdiArea* area, Each each) {
  if (!area) return;
  QList<QPointer<TextWindow>> windows;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (auto* w = qobject_cast<TextWindow*>(sub->widget())) windows.append(w);
  for (const QPointer<TextWindow>& w : windows) {
    if (!w) continue;
    // A window that fails is left as it was; the others are still shown anew.
    try {
      each(*w);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

void MTextModul::RefreshAllTextWindows(core::AppState& state, QMdiArea* area) {
  forEachTextWindow(area, [&](TextWindow& w) {
    w.SActivate();
    rerender(state, area, w, true);
    state.Search.OpenedFromSearch = 0;
  });
}

void MTextModul::RefreshTextWindowsOfArticle(core::AppState& state, QMdiArea* area,
                                             const QString& ref) {
  const QString wanted = ref.trimmed();
  forEachTextWindow(area, [&](TextWindow& w) {
    area->setActiveSubWindow(w.subWindow());
    if (w.State.thisRef != wanted) return;
    rerender(state, area, w, false);
  });
}

}  // namespace article
