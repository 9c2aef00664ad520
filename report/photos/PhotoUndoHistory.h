#pragma once

#include <QImage>

#include <cstddef>
#include <deque>
#include <memory>

// The photo editor's history: copies of the shown picture taken before operations, oldest
// first, at most ten. UndoCursor is the snapshot that the next undo shows. Redo steps forward
// again up to the picture that was shown before the first undo, which is kept aside when that
// undo runs, so the newest operation can be redone too.
class TPhotoUndoHistory {
 public:
  using TSnapshot = std::shared_ptr<QImage>;
  static constexpr std::size_t kMaxSnapshots = 10;

  TPhotoUndoHistory();

  // Cuts the history behind the cursor, drops the oldest snapshot when ten are held, appends a
  // copy of the picture and makes it the cursor; answers the new snapshot.
  TSnapshot PushUndoSnapshot(const QImage& picture);
  // The picture to show after one undo of the shown picture; null when there is none.
  TSnapshot UndoStep(const QImage& shown);
  // The picture to show after one redo; null when there is none.
  TSnapshot RedoStep();

  // "Opakovat" and the second tab's "Zpět" are enabled.
  bool CanRedo() const { return canRedo_; }
  bool CanUndo() const { return canUndo_; }
  std::size_t Count() const { return history_.size(); }
  const TSnapshot& UndoCursor() const { return cursor_; }
  // The index of the cursor in the history; Count() when it is not there.
  std::size_t CursorIndex() const;

 private:
  std::deque<TSnapshot> history_;
  TSnapshot cursor_;
  // The picture shown before the first undo after an operation, to redo the newest one.
  TSnapshot newest_;
  // The index of the shown picture among the history and the newest; none before an undo.
  std::size_t shown_ = 0;
  bool stepping_ = false;
  bool canRedo_ = false;
  bool canUndo_ = false;
};
