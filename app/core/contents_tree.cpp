#include "core/contents_tree.h"

#include <QStringList>

#include <algorithm>

namespace core {

bool ContentsTree::addNode(const QString& parentKey, const QString& key, const QString& text,
                           const QString& image) {
  int parent = -1;
  if (!parentKey.isEmpty()) {
    parent = find(parentKey);
    if (parent < 0) return false;
  }
  if (!key.isEmpty() && byKey_.contains(key)) return false;
  const int index = size();
  Node n;
  n.key = key;
  n.text = text;
  n.image = image;
  n.parent = parent;
  nodes_.push_back(std::move(n));
  if (parent < 0)
    topLevel_.push_back(index);
  else
    nodes_[static_cast<size_t>(parent)].children.push_back(index);
  if (!key.isEmpty()) byKey_.insert(key, index);
  return true;
}

void ContentsTree::clear() {
  nodes_.clear();
  topLevel_.clear();
  byKey_.clear();
}

int ContentsTree::find(const QString& key) const {
  if (key.isEmpty()) return -1;
  return byKey_.value(key, -1);
}

QString ContentsTree::path(int index) const {
  QStringList parts;
  for (int i = index; i >= 0 && i < size(); i = node(i).parent) parts.append(node(i).text);
  std::reverse(parts.begin(), parts.end());
  return parts.join(u'\\');
}

}  // namespace core
