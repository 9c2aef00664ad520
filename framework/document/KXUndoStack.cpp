#include "KXUndoStack.h"

#include "KXUndoEvent.h"

#include <QCoreApplication>

#include <algorithm>

TKXUndoStack::TKXUndoStack() = default;

void TKXUndoStack::SetMaxUndoDepth(int depth) {
  maxUndoDepth_ = std::max(depth, kMinUndoDepth);
  ShrinkUndoStack();
}

bool TKXUndoStack::Accepts(const TKXUndoItem& item) const {
  const bool fromOwner = item.window == groupOwner_;
  switch (item.kind) {
    case eUndoItemKind::GroupBegin:
      return !groupOpen_;
    case eUndoItemKind::IntermediateStep:
    case eUndoItemKind::GroupEnd:
      return groupOpen_ && fromOwner;
    case eUndoItemKind::DependentValue:
      return !fromOwner;
    case eUndoItemKind::SingleValue:
      return true;
  }
  return false;
}

void TKXUndoStack::TrackGroup(const TKXUndoItem& item) {
  if (item.kind == eUndoItemKind::GroupBegin) {
    groupOpen_ = true;
    groupOwner_ = item.window;
  } else if (item.kind == eUndoItemKind::GroupEnd) {
    // The owner stays remembered: its own values are no dependents of the group it closed.
    groupOpen_ = false;
  }
}

bool TKXUndoStack::InNewestGroup(const ItemList& list, const QObject* window) const {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->kind == eUndoItemKind::GroupBegin) return false;
    if (it->window == window) return true;
  }
  return false;
}

TKXUndoStack::ItemList* TKXUndoStack::ReplayTarget(const TKXUndoItem& item) {
  const bool value = item.kind == eUndoItemKind::IntermediateStep ||
                     item.kind == eUndoItemKind::DependentValue ||
                     item.kind == eUndoItemKind::SingleValue;
  if (!value) return nullptr;
  ItemList* target = undoing_ ? (makeRedo_ ? &redo_ : nullptr) : &undo_;
  if (target && replaying_ && InNewestGroup(*target, item.window)) return nullptr;
  return target;
}

void TKXUndoStack::AddItem(TKXUndoItem item) {
  if (!Accepts(item)) return;
  TrackGroup(item);
  if (undoing_ || redoing_) {
    if (ItemList* target = ReplayTarget(item)) target->push_back(std::move(item));
  } else {
    Append(std::move(item));
  }
  Changed();
  ShrinkUndoStack();
}

void TKXUndoStack::Append(TKXUndoItem item) {
  const bool endsGroup = item.kind == eUndoItemKind::GroupEnd;
  undo_.push_back(std::move(item));
  redo_.clear();
  if (endsGroup) TidyGroup();
}

// Intermediate steps only serve undo while the group is open. A group in which nothing else
// changed becomes the plain value before the edit. An end whose begin is gone would block
// every later undo, so it is dropped.
void TKXUndoStack::TidyGroup() {
  auto begin = std::find_if(undo_.rbegin() + 1, undo_.rend(), [](const TKXUndoItem& item) {
                 return item.kind == eUndoItemKind::GroupBegin;
               }).base();
  if (begin == undo_.begin()) {
    undo_.pop_back();
    return;
  }
  const auto beginItem = begin - 1;
  undo_.erase(std::remove_if(begin, undo_.end(),
                             [](const TKXUndoItem& item) {
                               return item.kind == eUndoItemKind::IntermediateStep;
                             }),
              undo_.end());
  const bool hasDependents = std::any_of(beginItem + 1, undo_.end(), [](const TKXUndoItem& item) {
    return item.kind == eUndoItemKind::DependentValue;
  });
  if (hasDependents) return;
  undo_.erase(beginItem + 1, undo_.end());
  beginItem->kind = eUndoItemKind::SingleValue;
}

void TKXUndoStack::RemoveItem(TKXUndoItem*) {
  ItemList* list = undoing_ ? &undo_ : redoing_ ? &redo_ : nullptr;
  if (list && !list->empty()) list->pop_back();
}

void TKXUndoStack::Undo() {
  if (undo_.empty()) return;
  undoing_ = true;
  Apply(undo_, redo_);
  Changed();
  undoing_ = false;
}

void TKXUndoStack::Redo() {
  if (redo_.empty()) return;
  redoing_ = true;
  Apply(redo_, undo_);
  Changed();
  redoing_ = false;
}

void TKXUndoStack::Apply(ItemList& from, ItemList& to) {
  switch (from.back().kind) {
    case eUndoItemKind::GroupEnd:
      ReplayGroup(from, to);
      return;
    case eUndoItemKind::GroupBegin:
      ApplyBegin(from, to);
      return;
    default: {
      const std::size_t count = from.size();
      Send(from.back(), true);
      // A control that left the item in place would have it applied again by every undo.
      if (from.size() == count) from.pop_back();
    }
  }
}

// The begin of a group still being edited: the control's present value, recorded while it
// applies the item, opens the group in the other list.
void TKXUndoStack::ApplyBegin(ItemList& from, ItemList& to) {
  const std::size_t recorded = to.size();
  Send(from.back(), false);
  if (to.size() > recorded) {
    from.pop_back();
    to.back().kind = eUndoItemKind::GroupBegin;
  } else {
    to.push_back(std::move(from.back()));
    from.pop_back();
  }
}

// A whole group goes back at once: the owner's value before the edit first, then every
// dependent value, newest first; the group lands in the other list in reverse.
void TKXUndoStack::ReplayGroup(ItemList& from, ItemList& to) {
  QObject* owner = from.back().window;
  auto begin = std::find_if(from.rbegin() + 1, from.rend(), [owner](const TKXUndoItem& item) {
    return item.kind == eUndoItemKind::GroupBegin && item.window == owner;
  });
  if (begin == from.rend()) {
    // An end without its begin restores nothing; the items below it still can.
    from.pop_back();
    if (!from.empty()) Apply(from, to);
    return;
  }
  const std::size_t beginIndex = std::size_t(from.rend() - begin) - 1;

  replaying_ = true;
  TKXUndoItem end = std::move(from.back());
  from.pop_back();
  end.kind = eUndoItemKind::GroupBegin;
  to.push_back(std::move(end));

  from[beginIndex].kind = eUndoItemKind::SingleValue;
  Send(from[beginIndex], false);
  from[beginIndex].kind = eUndoItemKind::GroupBegin;
  while (from.size() > beginIndex + 1) {
    const std::size_t count = from.size();
    Send(from.back(), true);
    if (from.size() == count) from.pop_back();
  }
  Send(from[beginIndex], false);

  TKXUndoItem groupBegin = std::move(from[beginIndex]);
  from.erase(from.begin() + std::ptrdiff_t(beginIndex));
  groupBegin.kind = eUndoItemKind::GroupEnd;
  to.push_back(std::move(groupBegin));
  replaying_ = false;
}

void TKXUndoStack::Send(TKXUndoItem& item, bool removesItself) {
  if (!item.window) return;
  TKXMakeUndoEvent event(&item, removesItself);
  QCoreApplication::sendEvent(item.window, &event);
}

std::size_t TKXUndoStack::OpenGroupBegin() const {
  if (!groupOpen_) return undo_.size();
  for (std::size_t i = undo_.size(); i-- > 0;) {
    if (undo_[i].kind == eUndoItemKind::GroupEnd) break;
    if (undo_[i].kind == eUndoItemKind::GroupBegin) return i;
  }
  return undo_.size();
}

void TKXUndoStack::ShrinkUndoStack() {
  // More than MaxUndoDepth × 1.2 items, in whole numbers.
  if (undo_.size() * 5 <= std::size_t(maxUndoDepth_) * 6) return;
  const std::size_t least = std::size_t(maxUndoDepth_ / 5);
  // The begin of the group being edited holds the value before the edit: it must survive,
  // or leaving the edit would close a group that has no begin.
  std::size_t keepFrom = OpenGroupBegin();
  std::size_t removed = 0;
  bool insideGroup = false;
  while (keepFrom > 0 && (removed < least || insideGroup)) {
    const eUndoItemKind kind = undo_.front().kind;
    if (kind == eUndoItemKind::GroupBegin) insideGroup = true;
    if (kind == eUndoItemKind::GroupEnd) insideGroup = false;
    undo_.pop_front();
    --keepFrom;
    ++removed;
  }
  if (removed < least && keepFrom < undo_.size()) DropOpenGroupSteps(keepFrom, least - removed);
}

// The oldest intermediate steps of the open group go first: undo while typing keeps the
// latest states, and tidying drops all of them when the edit ends anyway.
void TKXUndoStack::DropOpenGroupSteps(std::size_t begin, std::size_t count) {
  for (std::size_t i = begin + 1; i < undo_.size() && count > 0;) {
    if (undo_[i].kind == eUndoItemKind::IntermediateStep) {
      undo_.erase(undo_.begin() + std::ptrdiff_t(i));
      --count;
    } else {
      ++i;
    }
  }
}

void TKXUndoStack::Changed() {
  if (OnChange) OnChange(this);
}
