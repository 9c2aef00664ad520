#pragma once

#include <QListWidgetItem>
#include <QTreeWidgetItem>

// List lines and tree nodes that sort by the Czech alphabet ("Úvod" before "Závěr"), as the
// program's sorted lists do.
class TCollatedListItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  bool operator<(const QListWidgetItem& other) const override;
};

class TCollatedTreeItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& other) const override;
};
