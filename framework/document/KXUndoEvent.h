#pragma once

#include "KXLibraryMessages.h"

#include <QEvent>

struct TKXUndoItem;

// Carries an undo item to the control that recorded it. The control restores its value and,
// when RemovesItself, removes the item from the stack (TKXUndoStack::RemoveItem).
class TKXMakeUndoEvent : public QEvent {
 public:
  TKXMakeUndoEvent(TKXUndoItem* item, bool removesItself)
      : QEvent(QEvent::Type(WM_MAKEUNDO)), item_(item), removesItself_(removesItself) {}

  TKXUndoItem* Item() const { return item_; }
  bool RemovesItself() const { return removesItself_; }

 private:
  TKXUndoItem* item_;
  bool removesItself_;
};
