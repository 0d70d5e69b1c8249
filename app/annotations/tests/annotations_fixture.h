#pragma once

#include "annotations/annotation_stores.h"
#include "annotations/article_view.h"
#include "core/app_state.h"
#include "core/module_def.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_dialogs.h"
#include "platform/tests/qt_app.h"

#include "testkit/temp_dir.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace annotations::testing {

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline QString u8(const char* s) { return QString::fromUtf8(s); }

// A user folder and a content root whose module rows differ from their
// folder numbers: the issues lie in "b7", "b12" and "b3", and the table
// sorts them by label.
struct StoreFixture {
  StoreFixture() {
    auto issue = [this](const std::string& folder, const std::string& label) {
      testkit::writeFile(dir.file("prog/" + folder + "/inhalt.cbs"),
                         "|O" + label + "\r\n|TEins\r\n|AAnna Beispiel\r\n");
    };
    issue("b7", "KGL 3/2005");
    issue("b12", "KGL 10/2005");
    issue("b3", "TiS 1/2009");
    testkit::writeFile(dir.file("user/anm/ndata.cbs"), "");
    state.services.dialogs = &dialogs;
    state.UserPath = q(dir.file("user/"));
    state.NotesPath = q(dir.file("user/anm/"));
    state.Modules = std::make_unique<core::Module_Def>(q(dir.file("prog")));
    state.Modules->setWriteDescriptionFiles(false);
    state.Modules->ScanModules();
  }

  // The ArticleRef of an article of a module folder ("b" row "*" article).
  QString ref(const QString& folder, int article) const {
    const auto row = state.Modules->moduleTable().FindModuleByFolder(folder);
    return QStringLiteral("b%1*%2").arg(row.value_or(999)).arg(article);
  }
  std::string user(const std::string& name) const { return dir.file("user/" + name); }
  std::string read(const std::string& name) const { return testkit::readFile(user(name)); }
  void write(const std::string& name, const std::string& bytes) const {
    testkit::writeFile(user(name), bytes);
  }
  AnnotationStores& stores() { return AnnotationStores::of(state); }

  testkit::TempDir dir;
  platform::ScriptedDialogs dialogs;
  core::AppState state;
};

// An article window as the stores see it: a bare rich-text box, the
// reference, the caption, and a record of the small toolbar and of the
// link-list calls.
class FakeArticleView : public ArticleView {
 public:
  FakeArticleView(QString id, QString caption) : id_(std::move(id)), caption_(std::move(caption)) {
    ensureQtApplication();
    box_ = std::make_unique<platform::RichTextBox>();
  }
  platform::RichTextBox& textfeld() override { return *box_; }
  QString thisID() const override { return id_; }
  QString thisRef() const override { return id_; }
  QString caption() const override { return caption_; }
  void setMiniToolEnabled(const QString& tool, bool enabled) override { tools[tool] = enabled; }
  void ModifyLinkList(int pos, int t) override { linkCalls.emplace_back(pos, t); }

  std::map<QString, bool> tools;
  std::vector<std::pair<int, int>> linkCalls;

 private:
  QString id_;
  QString caption_;
  std::unique_ptr<platform::RichTextBox> box_;
};

// Plain paragraphs as RTF, for a text whose positions a test can count.
inline QString plainRtf(const QStringList& paragraphs) {
  QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 ");
  rtf += paragraphs.join(QStringLiteral("\\par "));
  rtf += QStringLiteral("}");
  return rtf;
}

}  // namespace annotations::testing
