/*
 * Runs each edit as a pair of steps: BeginOperation stores a snapshot and the operation's code,
 * then the result replaces the picture and marks it modified. The stored code decides whether the
 * next track-bar move reuses that snapshot.
 */
#include "PhotoEditing.h"

#include <QSize>

#include <algorithm>
#include <cmath>

void TPhotoEditing::Apply(TPhotoOperation code, const TTransform& transform) {
  BeginOperation(code);
  FinishOperation(transform(*workSnapshot_));
}

void TPhotoEditing::ApplyTrackBar(TPhotoOperation code, const TTransform& transform) {
  if (lastOperation_ != code) BeginOperation(code);
  // The transform starts from the snapshot and not from the shown picture, so successive bar
  // values replace one another instead of adding up.
  FinishOperation(transform(*workSnapshot_));
}

void TPhotoEditing::Draw(TPhotoOperation code, const TDrawing& drawing) {
  BeginOperation(code);
  drawing(picture_);
  modified_ = true;
}

void TPhotoEditing::BeginOperation(TPhotoOperation code) {
  lastOperation_ = code;
  workSnapshot_ = history_.PushUndoSnapshot(picture_);
}

void TPhotoEditing::FinishOperation(const QImage& result) {
  picture_ = result;
  modified_ = true;
}

bool TPhotoEditing::Undo() {
  const TPhotoUndoHistory::TSnapshot shown = history_.UndoStep(picture_);
  if (!shown) return false;
  picture_ = *shown;
  // A track bar moved after an undo starts from the picture now shown.
  lastOperation_ = poNone;
  return true;
}

bool TPhotoEditing::Redo() {
  const TPhotoUndoHistory::TSnapshot shown = history_.RedoStep();
  if (!shown) return false;
  picture_ = *shown;
  lastOperation_ = poNone;
  return true;
}

QSize ResizeByPercent(const QSize& size, int percent) {
  double factor = percent * 0.01;
  // A percentage of 0 or less falls back to factor 1.0, which keeps the size unchanged.
  if (factor < 0.01) factor = 1.0;
  if (factor > 10.0) factor = 10.0;
  // Adding 0.5 before the floor rounds halves up: width 333 at 50 percent is 166.5 and becomes
  // 167.
  return QSize(int(std::floor(size.width() * factor + 0.5)), int(std::floor(size.height() * factor + 0.5)));
}

// Position 0 gives 0.1, 22 gives 2.2 and anything above 70 gives 7.0.
double GammaOfPosition(int position) { return std::clamp(position * 0.1, 0.1, 7.0); }
