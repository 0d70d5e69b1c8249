#include "overview/contents_click.h"

#include "core/global_fe_functions.h"
#include "core/module_table.h"

#include "common/numbers.h"

namespace overview {
namespace {

std::optional<int> rowInUse(const QString& number, const core::ModuleTable& table) {
  const auto row = common::readStrictInt(number.toStdString());
  if (!row || !table.rowAt(*row)) return std::nullopt;
  return *row;
}

}  // namespace

ContentsAction ResolveContentsDoubleClick(const core::ContentsTree& tree, int index,
                                          const core::ModuleTable& table) {
  if (index < 0 || index >= tree.size()) return NoAction{};
  const core::ContentsTree::Node& node = tree.node(index);
  if (node.key == QLatin1String("null")) return NoAction{};
  if (node.image == QLatin1String("n3")) {
    // The author's own entry names the author; one without an article above
    // it, or without a name, names nobody.
    if (node.parent < 0 || node.text.trimmed().isEmpty()) return NoAction{};
    return ShowAuthor{node.text};
  }
  // Only article entries ("n ") and headings inside articles ("nn") open.
  if (!node.key.startsWith(u'n') || !node.target) return NoAction{};
  const core::EntryTarget& target = *node.target;
  const core::ModuleRow* module = table.rowAt(target.row);
  if (!module || target.article < 1) return NoAction{};
  // Only the Morovelle issues mark their headings in the article text, so
  // only there a heading entry opens the article at that heading.
  int jumpMark = 0;
  if (node.image == QLatin1String("n2") && module->label().contains(QLatin1String("MrO")) &&
      target.heading > 0)
    jumpMark = target.heading;
  return OpenArticle{target.row, target.article, jumpMark};
}

std::optional<int> ResolveContentsClick(const core::ContentsTree& tree, int index,
                                        const core::ModuleTable& table) {
  if (index < 0 || index >= tree.size()) return std::nullopt;
  const QString path = tree.path(index);
  if (!path.startsWith(QLatin1String("MrO")) && !path.startsWith(QLatin1String("TiS")) &&
      !path.startsWith(QLatin1String("KGL")))
    return std::nullopt;
  return core::GlobalFEFunctions::FindModuleByTitle(table, path.section(u'\\', 0, 0));
}

std::optional<int> ResolveModuleTreeClick(const QString& key, const core::ModuleTable& table) {
  if (!key.contains(QLatin1String("config"))) return std::nullopt;
  QString rest = key;
  rest.remove(QStringLiteral("config"));
  return rowInUse(rest, table);
}

std::optional<int> VolumeKeyRow(const QString& key, const core::ModuleTable& table) {
  if (key.isEmpty()) return std::nullopt;
  QString rest = key;
  rest.remove(u'b');
  return rowInUse(rest, table);
}

}  // namespace overview
