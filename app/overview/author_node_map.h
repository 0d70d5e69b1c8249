#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace overview {

// For each article node n (from 1) of the register window's tree: the
// module row (as the text of the register entry) and the article title.
class AuthorNodeMap {
 public:
  struct Node {
    QString row;
    QString title;
  };

  void clear() { nodes_.clear(); }
  void set(int n, QString row, QString title);
  std::optional<Node> at(int n) const;

 private:
  std::vector<std::optional<Node>> nodes_;  // index n - 1
};

}  // namespace overview
