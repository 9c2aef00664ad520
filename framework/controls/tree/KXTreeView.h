#pragma once

#include "framework/controls/KXComponent.h"
#include "framework/controls/KXWinControl.h"

#include <QTreeWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

class TKXTreeView;
struct SelItem;

// The system tree inside TKXTreeView; it hands arrow keys and double clicks to its owner.
class TKXTreeView_Internal : public QTreeWidget, public TKXComponent {
  Q_OBJECT

 public:
  explicit TKXTreeView_Internal(TKXTreeView* owner);

  TKXTreeView* Owner() const { return owner_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TKXTreeView* owner_;
};

enum TSortType : std::uint8_t { stNone, stData, stText, stBoth };

// A tree filled in one step from a choice table, whose groups become branches. Arrow keys
// can move the focus out of it, and a double click on a node raises OnNodeDblClick. It writes
// nothing into data objects: the host reads the chosen node's data (the choice's id).
class TKXTreeView : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x20600;
  // The role under which a node keeps its data: a choice's id, or a group's alternative text.
  static constexpr int kNodeDataRole = Qt::UserRole;

  using NodeEvent = std::function<void(TKXTreeView* sender, QTreeWidgetItem* node)>;

  explicit TKXTreeView(QWidget* parent = nullptr);

  // The table is the host's; the control keeps a pointer to it.
  void SetParams(const SelItem* items) { items_ = items; }
  void FillByParams();
  // Adds the entries from the position on under the parent (the root when null) up to the end
  // of the group or table, and moves the position past them.
  void FillFromStruct(std::size_t& position, QTreeWidgetItem* parent);
  void SetDragMode(QAbstractItemView::DragDropMode mode) { tree_->setDragDropMode(mode); }
  TKXTreeView_Internal* Tree() const { return tree_; }
  // Where the inner tree's keys go; true when the key was used up.
  bool HandleTreeKey(QKeyEvent* event);
  // A double click at the point of the inner tree.
  void HandleDoubleClick(const QPoint& position);

  bool FocusWithoutAlt = false;
  TSortType SortType = stNone;
  NodeEvent OnNodeDblClick;

 private:
  QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const SelItem& item);

  TKXTreeView_Internal* tree_;
  const SelItem* items_ = nullptr;
};
