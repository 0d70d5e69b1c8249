#pragma once

#include "core/contents_tree.h"

#include <QString>

#include <optional>
#include <variant>

namespace core {
class ModuleTable;
}

namespace overview {

// What a click or double click in one of the overview's trees asks for.
struct OpenArticle {
  int row = -1;
  int article = 0;   // from 1
  int jumpMark = 0;  // heading from 1; 0 the article's start
  bool operator==(const OpenArticle&) const = default;
};
struct ShowAuthor {
  QString name;
  bool operator==(const ShowAuthor&) const = default;
};
struct NoAction {
  bool operator==(const NoAction&) const = default;
};
using ContentsAction = std::variant<NoAction, OpenArticle, ShowAuthor>;

// The double click on entry `index` of a contents tree (`MInhalt` or
// `extentI`): an author entry shows the author register for its name; an
// article or heading entry opens its article in its own module, a heading
// entry of a Morovelle issue at that heading; the prompt entry, sections,
// sub-headings and anything that leads nowhere do nothing.
ContentsAction ResolveContentsDoubleClick(const core::ContentsTree& tree, int index,
                                          const core::ModuleTable& table);

// The click on entry `index` of `MInhalt`: the issue whose entry was clicked
// becomes the window's module; nothing when the entry is not below an issue
// or its label names no installed module.
std::optional<int> ResolveContentsClick(const core::ContentsTree& tree, int index,
                                        const core::ModuleTable& table);

// The click on an entry of the module tree `extentA` by its key: the row of a
// module entry ("config" and the row), nothing for the others or a row not in
// use.
std::optional<int> ResolveModuleTreeClick(const QString& key, const core::ModuleTable& table);

// The row in a volume-list key ("b" and the row); nothing for a key of
// another form or a row not in use.
std::optional<int> VolumeKeyRow(const QString& key, const core::ModuleTable& table);

}  // namespace overview
