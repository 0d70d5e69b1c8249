#pragma once

#include "overview/author.h"
#include "overview/display_book_info.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTabWidget;

namespace core {
struct AppState;
}
namespace platform {
class RichTextBox;
}

namespace overview {

// The module information window: the contributors, text sources, picture
// sources and Bible references of one module on four tabs. Blue underlined
// names open the author register, blue underlined titles open the article.
// One instance, a child window of the main window.
class BookInfo : public QWidget {
  Q_OBJECT

 public:
  BookInfo(core::AppState& state, QMdiArea* mdiArea, QWidget* parent = nullptr);
  ~BookInfo() override;

  // The open information window of the window area, or nullptr.
  static BookInfo* find(QMdiArea* mdiArea);
  // A new information window in the window area, not yet shown.
  static BookInfo* create(core::AppState& state, QMdiArea* mdiArea);

  void setArticleOpener(ArticleOpener opener) { opener_ = std::move(opener); }

  // The folder name of the module shown ("b" and its number).
  QString thisbookinfo;
  // The links of the page scanned last.
  InfoLinkTable links;
  // The link under the mouse at its last move; -1 when none.
  int LinkHitStart = -1;
  int LinkHitLength = -1;

  QTabWidget* InfoTab = nullptr;
  std::array<platform::RichTextBox*, 4> infotext{};
  std::array<QLabel*, 3> Titel{};
  QPushButton* Command1 = nullptr;

  // Loads page `tab` of the module `folder` and selects its tab.
  void showPage(int tab, const QString& folder, const QString& moduleLabel);
  // Reloads page `tab` for thisbookinfo and collects its links. A page that
  // cannot be loaded is emptied, so no other module's page stands under
  // this module's caption.
  void LoadInfoTab(int tab);
  void CollectLinks(int tab);

  Q_INVOKABLE void Bookinfo_Resize();
  void InfoTab_Click();
  void infotext_MouseMove(int tab, QPoint clientPixels);
  void infotext_Click(int tab);
  void Command1_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Form_Resize();
  void followTitle(const QString& text);
  void followContributor(const QString& text);

  core::AppState& state_;
  QMdiArea* mdiArea_;
  ArticleOpener opener_;
  bool loadingTab_ = false;
};

// The four module information commands: page 0 "Mitarbeiterverzeichnis",
// 1 "Textnachweis", 2 "Bildnachweis", 3 "Verwendete Bibelstellen", for the
// module in `row` (see DisplayBookInfo::InfoModuleRow); the window is shown
// in any case.
BookInfo* ShowBookInfoPage(core::AppState& state, QMdiArea* mdiArea, int page,
                           std::optional<int> row);

}  // namespace overview
