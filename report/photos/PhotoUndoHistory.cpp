/*
 * Walks back and forth through snapshots, finding the cursor by pointer and not by picture
 * content. An undo answers the snapshot at the cursor and moves the cursor to the next older one,
 * if there is one; a redo raises shown_ and sets the cursor just below it. Undo and redo answer
 * copies, so a caller can change them without touching the history.
 */
#include "PhotoUndoHistory.h"

#include <algorithm>

TPhotoUndoHistory::TPhotoUndoHistory() : cursor_(std::make_shared<QImage>()) {}

std::size_t TPhotoUndoHistory::CursorIndex() const {
  return std::size_t(std::find(history_.begin(), history_.end(), cursor_) - history_.begin());
}

TPhotoUndoHistory::TSnapshot TPhotoUndoHistory::PushUndoSnapshot(const QImage& picture) {
  canRedo_ = false;
  canUndo_ = true;
  while (!history_.empty() && history_.back() != cursor_) history_.pop_back();
  if (history_.size() >= kMaxSnapshots) history_.pop_front();
  auto snapshot = std::make_shared<QImage>(picture.copy());
  history_.push_back(snapshot);
  cursor_ = snapshot;
  newest_.reset();
  stepping_ = false;
  return snapshot;
}

TPhotoUndoHistory::TSnapshot TPhotoUndoHistory::UndoStep(const QImage& shown) {
  if (history_.empty()) return nullptr;
  canRedo_ = true;
  const std::size_t index = CursorIndex();
  if (index == history_.size()) return std::make_shared<QImage>(cursor_->copy());
  if (!stepping_) {
    // The picture that the newest operation made lives nowhere else.
    newest_ = std::make_shared<QImage>(shown.copy());
    stepping_ = true;
  }
  const TSnapshot shownNow = cursor_;
  shown_ = index;
  if (index > 0) {
    cursor_ = history_[index - 1];
  } else {
    canUndo_ = false;
  }
  return std::make_shared<QImage>(shownNow->copy());
}

// With snapshots A and B held and C shown, two undos answer B and A and leave shown_ at 0; two
// redos then answer B and, from newest_, C.
TPhotoUndoHistory::TSnapshot TPhotoUndoHistory::RedoStep() {
  if (!stepping_ || CursorIndex() == history_.size()) return nullptr;
  const std::size_t top = history_.size();  // the newest picture's index
  if (shown_ >= top) return nullptr;
  ++shown_;
  cursor_ = history_[shown_ - 1];
  canUndo_ = true;
  if (shown_ == top) canRedo_ = false;
  const TSnapshot& picture = shown_ == top ? newest_ : history_[shown_];
  return std::make_shared<QImage>(picture->copy());
}
