#pragma once

#include "KXUndoItem.h"

#include <deque>
#include <functional>

// The application's undo and redo history of the values the user changes in the controls.
// Items are opaque to the stack: to undo or redo one it is sent back to the window that
// recorded it (TKXMakeUndoEvent), which restores its value and records the opposite change.
// An edit records one group, from the value before the edit to leaving it, so that one undo
// restores that value together with every value of other controls that changed because of it.
class TKXUndoStack {
 public:
  using ChangeEvent = std::function<void(TKXUndoStack* sender)>;
  using ApplyEvent = std::function<void(TKXUndoStack* sender, TKXUndoItem* item)>;

  static constexpr int kDefaultMaxUndoDepth = 100;
  static constexpr int kMinUndoDepth = 10;

  TKXUndoStack();
  TKXUndoStack(const TKXUndoStack&) = delete;
  TKXUndoStack& operator=(const TKXUndoStack&) = delete;

  // Records the item when the rules of its kind accept it; a refused item is dropped.
  void AddItem(TKXUndoItem item);
  // Drops the item being applied: the newest of the undo list while undoing, of the redo
  // list while redoing; nothing otherwise.
  void RemoveItem(TKXUndoItem* item);
  void Undo();
  void Redo();
  // Trims the oldest items once the undo list is a fifth longer than MaxUndoDepth, never
  // cutting a group in two; of the group still open only intermediate steps are trimmed.
  void ShrinkUndoStack();

  bool IsUndo() const { return !undo_.empty(); }
  bool IsRedo() const { return !redo_.empty(); }
  bool GetMakeRedo() const { return makeRedo_; }
  void SetMakeRedo(bool makeRedo) { makeRedo_ = makeRedo; }
  int GetMaxUndoDepth() const { return maxUndoDepth_; }
  void SetMaxUndoDepth(int depth);

  const std::deque<TKXUndoItem>& UndoItems() const { return undo_; }
  const std::deque<TKXUndoItem>& RedoItems() const { return redo_; }
  bool IsGroupOpen() const { return groupOpen_; }

  ApplyEvent OnApply;
  ChangeEvent OnChange;

 private:
  using ItemList = std::deque<TKXUndoItem>;

  bool Accepts(const TKXUndoItem& item) const;
  void TrackGroup(const TKXUndoItem& item);
  // Where an item recorded while undoing or redoing goes; null when it goes nowhere.
  ItemList* ReplayTarget(const TKXUndoItem& item);
  bool InNewestGroup(const ItemList& list, const QObject* window) const;
  void Append(TKXUndoItem item);
  void TidyGroup();
  // Index of the open group's begin in the undo list; the list's size when no group is open.
  std::size_t OpenGroupBegin() const;
  void DropOpenGroupSteps(std::size_t begin, std::size_t count);
  // Undo and Redo are one algorithm over the two lists.
  void Apply(ItemList& from, ItemList& to);
  void ApplyBegin(ItemList& from, ItemList& to);
  void ReplayGroup(ItemList& from, ItemList& to);
  void Send(TKXUndoItem& item, bool removesItself);
  void Changed();

  ItemList undo_;
  ItemList redo_;
  QObject* groupOwner_ = nullptr;
  bool groupOpen_ = false;
  bool undoing_ = false;
  bool redoing_ = false;
  bool replaying_ = false;
  bool makeRedo_ = true;
  int maxUndoDepth_ = kDefaultMaxUndoDepth;
};
