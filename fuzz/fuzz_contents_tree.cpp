// A module's table of contents as the overview reads it into its trees:
// every entry is added or refused, and every double click on what was built
// resolves to an article of the module, an author or nothing.
#include "core/module_table.h"
#include "core/table_of_contents.h"
#include "overview/contents_click.h"
#include "overview/module_def.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto toc = core::TableOfContents::fromBytes(bytes);

  core::ModuleTable table;
  core::ModuleRow row;
  row.columns[core::ModuleRow::Label] = toc.firstLine().mid(2);
  row.columns[core::ModuleRow::Folder] = QStringLiteral("b0");
  table.append(row);

  for (const auto authors : {overview::Module_Def::AuthorEntries::PerName,
                             overview::Module_Def::AuthorEntries::WholeText}) {
    overview::LoadedContents contents;
    int line = 0;
    overview::Module_Def::ReadContentsLines(contents, toc.lines(), 0, line, authors, true);
    if (contents.titles.size() > overview::LoadedContents::kMaxTitles + 1) __builtin_trap();
    for (int i = 0; i < contents.tree.size(); ++i) {
      const auto action = overview::ResolveContentsDoubleClick(contents.tree, i, table);
      if (const auto* open = std::get_if<overview::OpenArticle>(&action))
        if (open->row != 0 || open->article < 1 || open->article > toc.articleCount())
          __builtin_trap();
      (void)overview::ResolveContentsClick(contents.tree, i, table);
    }
  }
  return 0;
}
