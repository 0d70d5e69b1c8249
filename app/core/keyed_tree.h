#pragma once

#include "core/contents_tree.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

namespace core {

// A tree control whose entries carry a key, an image key and, when it shows
// a ContentsTree, the index of their entry there. Entries can be added by
// key (TreeSink), as the search's hit tree does, or shown whole from a
// ContentsTree, as the overview does.
class KeyedTree : public QTreeWidget, public TreeSink {
  Q_OBJECT

 public:
  explicit KeyedTree(QWidget* parent = nullptr);

  bool addNode(const QString& parentKey, const QString& key, const QString& text,
               const QString& image) override;
  // Empties the tree.
  void clearTree();
  // Replaces what the tree shows with the entries of `tree`.
  void showContents(const ContentsTree& tree);
  QTreeWidgetItem* itemByKey(const QString& key) const;
  // Entries longer than the tree is wide wrap onto further lines, each row
  // as high as its text needs; off (the default), every entry is one line.
  void setWrapsEntries(bool wrap);

  // The entry index (-1 for an entry not shown from a ContentsTree), key and
  // image key of an item, and its full path: the texts from the top, joined
  // by "\".
  static int entryIndex(const QTreeWidgetItem* item);
  static QString key(const QTreeWidgetItem* item);
  static QString imageKey(const QTreeWidgetItem* item);
  static QString fullPath(const QTreeWidgetItem* item);

  // The small pictures of the image keys ("n0" heading, "n8" sub-heading,
  // "n1" article, "n2" heading in an article, "n3" author, "mro_g",
  // "mro_o", "mro_r", "zh_cd" the groups by product).
  static QIcon iconFor(const QString& imageKey);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTreeWidgetItem* makeItem(const QString& key, const QString& text, const QString& image,
                            int entry);
  QHash<QString, QTreeWidgetItem*> byKey_;
};

}  // namespace core
