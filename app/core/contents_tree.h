#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace core {

// Where an entry of a contents tree leads: article `article` (from 1, counted
// over the "|T" and "|C" lines of its own module) of the module in `row`,
// shown at heading `heading` (from 1; 0 for the article's start).
struct EntryTarget {
  int row = -1;
  int article = 0;
  int heading = 0;
  bool operator==(const EntryTarget&) const = default;
};

// Anything that takes keyed tree entries: the widget-free ContentsTree and
// the tree controls of the windows (KeyedTree).
class TreeSink {
 public:
  virtual ~TreeSink() = default;
  // Adds an entry with the text and image key under the entry keyed
  // `parentKey` (empty: at the top level); `key` may be empty (an entry that
  // is never looked up). False, and nothing added, when the key is taken or
  // the parent is unknown, as the tree control refuses such an entry.
  virtual bool addNode(const QString& parentKey, const QString& key, const QString& text,
                       const QString& image) = 0;
};

// A tree of keyed entries without a widget: what the overview's loaders
// build, what its handlers resolve a click on, and what the tree controls
// show.
class ContentsTree : public TreeSink {
 public:
  struct Node {
    QString key;
    QString text;
    QString image;
    int parent = -1;  // index, -1 at the top level
    std::vector<int> children;
    bool expanded = false;
    bool bold = false;
    std::optional<EntryTarget> target;
  };

  bool addNode(const QString& parentKey, const QString& key, const QString& text,
               const QString& image) override;

  void clear();
  int size() const { return static_cast<int>(nodes_.size()); }
  bool empty() const { return nodes_.empty(); }
  const Node& node(int index) const { return nodes_[static_cast<size_t>(index)]; }
  Node& node(int index) { return nodes_[static_cast<size_t>(index)]; }
  // The index of the entry added last; -1 when there is none.
  int last() const { return size() - 1; }
  // The entry with that key; -1 when there is none (or the key is empty).
  int find(const QString& key) const;
  const std::vector<int>& topLevel() const { return topLevel_; }
  // The texts of the entry and of all entries above it, top first, joined
  // by "\".
  QString path(int index) const;

 private:
  std::vector<Node> nodes_;
  std::vector<int> topLevel_;
  QHash<QString, int> byKey_;
};

}  // namespace core
