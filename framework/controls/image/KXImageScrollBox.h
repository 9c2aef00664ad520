#pragma once

#include "ImageMarks.h"

#include <QImage>
#include <QScrollArea>

#include <functional>
#include <vector>

class TKXImageCanvas;

// The scrolling picture view of the photo editor: shows a picture at a zoom, lets the user
// draw a selection (the rubber band, which stays, or the quick selection, which is handed to
// the owner at once) and place editable marks (pictures and text notes) that are burnt into
// the picture when asked.
class TKXImageScrollBox : public QScrollArea {
  Q_OBJECT

 public:
  enum TMouseMode { mmSelect, mmQuickSelect, mmAnnotate };
  enum TZoomMode { zmNone, zmOriginalSize, zmFullPage, zmFitToPage };
  using NotifyEvent = std::function<void(TKXImageScrollBox* sender)>;
  // The quick selection in view pixels (left, top, right, bottom).
  using QuickSelectEvent = std::function<void(TKXImageScrollBox* sender, const QRect& selection)>;
  // A mouse button released over the picture at a point in view pixels.
  using ImageMouseEvent = std::function<void(TKXImageScrollBox* sender, const QPoint& at)>;

  explicit TKXImageScrollBox(QWidget* parent = nullptr);

  // Shows a copy of the picture; its marks and selection are dropped.
  void SetGraphic(const QImage& picture);
  void SetPicture(const QImage& picture) { SetGraphic(picture); }
  const QImage& GetGraphic() const { return picture_; }
  bool Empty() const { return picture_.isNull(); }

  // The zoom in percent (100 shows a pixel as a pixel); a zoom mode follows the view's size.
  double GetZoomPercent() const { return zoom_; }
  void SetZoomPercent(double percent);
  void SetZoomMode(TZoomMode mode);
  TZoomMode GetZoomMode() const { return zoomMode_; }

  void SetMouseMode(TMouseMode mode);
  TMouseMode GetMouseMode() const { return mouseMode_; }

  // A point of the view in picture pixels: v × 100 / zoom, the zoom truncated to an integer.
  QPoint ScreenToImage(const QPoint& view) const;
  // The rubber band in picture pixels; empty without a selection.
  QRect Rubberband() const { return rubberband_; }
  void ClearRubberband();
  // Copies the picture into the selection, scaled to it; false without a selection.
  bool CopyGraphicIntoSelection(const QImage& picture);

  QPoint ScrollPosition() const;
  void SetScrollPosition(const QPoint& position);
  // Shows the picture's new pixels, keeping the zoom and the scroll position.
  void Redraw();

  // The marks.
  int AddImageMark(const QImage& image, const QRect& rect);
  int AddTextMark(const QString& text, const QRect& rect);
  int MarkCount() const { return int(marks_.size()); }
  const TImageMark& Mark(int index) const { return marks_[std::size_t(index)]; }
  // The selected mark's index; -1 when none is selected.
  int SelectedMark() const { return selectedMark_; }
  void SelectMark(int index);
  void DeleteMark(int index);
  void SetMarkText(int index, const QString& text);
  void SetMarkRect(int index, const QRect& rect);
  void EndEditMode();
  // Draws every mark into the picture and drops them.
  void BurnAnnotations();

  NotifyEvent OnRedraw;
  NotifyEvent OnRubberbandChange;
  QuickSelectEvent OnQuickSelect;
  ImageMouseEvent OnImageMouseUp;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TKXImageCanvas;
  void ApplyZoomMode();
  void ResizeCanvas();
  void SetRubberbandFromView(const QRect& view);
  void MarksChanged();

  TKXImageCanvas* canvas_;
  QImage picture_;
  double zoom_ = 100;
  TZoomMode zoomMode_ = zmNone;
  TMouseMode mouseMode_ = mmSelect;
  QRect rubberband_;
  std::vector<TImageMark> marks_;
  int selectedMark_ = -1;
};
