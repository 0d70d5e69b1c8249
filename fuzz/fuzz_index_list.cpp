// An index list of the periodicals as the index windows build it: every
// line a heading, an entry or nothing, every node under a parent that was
// added before it, every article key naming a row the issue table holds.
#include "search/module2.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class CheckingSink : public search::IndexTreeSink {
 public:
  bool add(const QString& parent, const QString& key, const QString& text, const QString& image,
           bool expanded) override {
    (void)text;
    (void)image;
    (void)expanded;
    if (!parent.isEmpty() && !keys_.contains(parent)) __builtin_trap();
    if (keys_.contains(key)) return false;
    keys_.insert(key);
    return true;
  }

 private:
  QSet<QString> keys_;
};

class Facts : public search::ArticleFacts {
 public:
  QString title(int row, int article) override {
    if (row < 0 || row > 2 || article < 0) __builtin_trap();
    return article % 3 == 0 ? QString() : QStringLiteral("Titel/%1").arg(article);
  }
  Info info(int, const QString& title) override { return {title, title.left(1)}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const QStringList lines = search::Module2::ListLinesFromBytes(bytes);
  core::IssueTable issues;
  for (int s : {1, 9, 15, 36}) {
    issues.installed[static_cast<size_t>(s)] = true;
    issues.module[static_cast<size_t>(s)] = QString::number(s % 3);
  }
  Facts facts;
  for (const auto p : {search::Periodical::KGL, search::Periodical::TiS}) {
    CheckingSink sink;
    const auto report =
        search::Module2::BuildIndexTree(lines, p, issues, QStringLiteral("bible"), facts, sink);
    if (report.shownLines + report.skippedLines > lines.size()) __builtin_trap();
  }
  return 0;
}
