#pragma once

#include "PhotoUndoHistory.h"

#include <QImage>

#include <cstdint>
#include <functional>

// Codes of the operations that take a snapshot, as LastOperation keeps them.
enum TPhotoOperation : std::uint8_t {
  poNone = 0,
  poRotate = 1,
  poNegative = 4,
  poCrop = 5,
  poBrightness = 8,
  poContrast = 9,
  poGamma = 12,
  poColorDepth = 13,
  poResize = 14,
  poPaste = 15,
  poMark = 16,
  poBurnMarks = 17,
  poDrawing = 18,
};

// The picture the photo editor shows with its history: every operation takes a snapshot of
// the picture first and computes the new picture from it; moves of one track bar in a row
// share one snapshot, so the bar's value applies to the picture as it was before the bar moved.
class TPhotoEditing {
 public:
  using TTransform = std::function<QImage(const QImage& source)>;
  using TDrawing = std::function<void(QImage& picture)>;

  const QImage& Picture() const { return picture_; }
  // A picture loaded or given back from outside; the history stays.
  void SetPicture(const QImage& picture) { picture_ = picture; }
  bool Empty() const { return picture_.isNull(); }

  // An operation of the first tab: snapshot, then the transform from it.
  void Apply(TPhotoOperation code, const TTransform& transform);
  // A track-bar operation: a new snapshot only when the previous operation was another one.
  void ApplyTrackBar(TPhotoOperation code, const TTransform& transform);
  // An operation that draws into the picture after a snapshot.
  void Draw(TPhotoOperation code, const TDrawing& drawing);
  // Takes a snapshot for an operation whose result comes from elsewhere (the view's marks).
  void BeginOperation(TPhotoOperation code);
  void FinishOperation(const QImage& result);
  // Marks an operation that changes no pixel yet (a mark added to the view).
  void NoteOperation(TPhotoOperation code) { lastOperation_ = code; }

  // The pictures to show after undo or redo; false when there is none.
  bool Undo();
  bool Redo();

  const TPhotoUndoHistory& History() const { return history_; }
  TPhotoOperation LastOperation() const { return lastOperation_; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

 private:
  QImage picture_;
  TPhotoUndoHistory history_;
  TPhotoUndoHistory::TSnapshot workSnapshot_ = std::make_shared<QImage>();
  TPhotoOperation lastOperation_ = poNone;
  bool modified_ = false;
};

// The resize of "Upravit" by percent: the factor kept within 1 % to 1000 %, the size rounded
// half up.
QSize ResizeByPercent(const QSize& size, int percent);
// The gamma of a track-bar position (a tenth each), kept within 0.1 to 7.0.
double GammaOfPosition(int position);
