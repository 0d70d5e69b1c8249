#pragma once

#include "search/msearch.h"

#include <functional>
#include <optional>

class QMdiArea;
class QWidget;

namespace core {
struct AppState;
class ArticleAccess;
}  // namespace core

namespace shell {


// The search's stepping through hits, seen from the main window: its active
// article window and that window's occurrences, showing another article in
// it, and the messages.
class HitSteppingAccess : public search::MSearch::HitStepping {
 public:
  HitSteppingAccess(core::AppState& state, QMdiArea* area, std::function<QWidget*()> activeChild);

  search::MSearch::HitWindow* activeArticleWindow() override;
  int singleSelectSearchWindow() override;
  void showArticle(int article, int row) override;
  int moduleLastRow() const override;
  void message(const QString& text, const QString& title) override;

 private:
  class Window : public search::MSearch::HitWindow {
   public:
    explicit Window(core::ArticleAccess& article) : article_(article) {}
    QString thisSearch() const override;
    QString thisRef() const override;
    QString thisResultList() const override;
    int selLength() const override;
    int textLength() const override;
    void setSelStart(int position) override;

   private:
    core::ArticleAccess& article_;
  };

  core::AppState& state_;
  QMdiArea* area_;
  std::function<QWidget*()> activeChild_;
  std::optional<Window> window_;
};

}  // namespace shell
