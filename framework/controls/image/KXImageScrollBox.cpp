/*
 * Implements a scrolling picture view with zoom, a selection and movable marks. The scroll box
 * owns all of that state; the canvas inside it reads the state to paint and turns mouse gestures
 * into calls back to the box. The selection and marks are kept in picture pixels and converted
 * when painted, so they stay in place when the zoom changes. Marks float above the picture until
 * BurnAnnotations draws them into it. The host follows along through events such as OnRedraw and
 * OnRubberbandChange.
 */
#include "KXImageScrollBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinZoom = 1;
constexpr double kMaxZoom = 1000;
// The square at a mark's bottom right corner that resizes it.
constexpr int kMarkHandle = 8;

// The rectangle between two corners given in any order, both inside.
QRect Spanned(const QPoint& a, const QPoint& b) {
  // QRect counts both corners as inside, so two equal points span 1 x 1, not an empty rectangle.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

// The scrolled surface: draws the picture at the zoom with its marks and the selection, and
// turns the mouse into selections and mark moves by the view's mouse mode.
class TKXImageCanvas : public QWidget {
 public:
  explicit TKXImageCanvas(TKXImageScrollBox* box) : QWidget(box), box_(box) {}

  QRect ToView(const QRect& picture) const {
    // The position is rounded down and the size up, so a small rectangle does not vanish: at 50
    // percent, left 3 and width 5 become 1 and 3.
    const double z = box_->zoom_ / 100.0;
    return QRect(QPoint(int(std::floor(picture.left() * z)), int(std::floor(picture.top() * z))),
                 QSize(int(std::ceil(picture.width() * z)), int(std::ceil(picture.height() * z))));
  }

  void ClearDrag() {
    dragging_ = false;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (box_->picture_.isNull()) return;
    // Smoothing is used only when reducing; from 100 percent up, the picture's pixels keep their
    // hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, box_->zoom_ < 100);
    painter.drawImage(ToView(box_->picture_.rect()), box_->picture_);
    for (std::size_t i = 0; i < box_->marks_.size(); ++i) PaintMark(painter, box_->marks_[i], int(i) == box_->selectedMark_);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's size, so the right and bottom
    // edges are pulled in.
    if (!box_->rubberband_.isEmpty()) painter.drawRect(ToView(box_->rubberband_).adjusted(0, 0, -1, -1));
    if (dragging_ && box_->mouseMode_ != TKXImageScrollBox::mmAnnotate)
      painter.drawRect(Spanned(start_, current_));
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // These points are in canvas pixels, which already include the scrolling because the scroll
    // area moves the canvas itself.
    start_ = current_ = event->position().toPoint();
    dragging_ = true;
    if (box_->mouseMode_ == TKXImageScrollBox::mmAnnotate) PickMark(box_->ScreenToImage(start_));
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_) return;
    const QPoint previous = current_;
    current_ = event->position().toPoint();
    if (box_->mouseMode_ == TKXImageScrollBox::mmAnnotate) return MoveMark(previous);
    update();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    current_ = event->position().toPoint();
    // The drag ends before any callback runs, so a handler that causes a repaint no longer sees
    // the dashed drag outline.
    dragging_ = false;
    const QRect selection = Spanned(start_, current_);
    update();
    if (box_->mouseMode_ == TKXImageScrollBox::mmSelect) {
      // A click without movement spans 1 x 1 and clears the selection; moving by a single pixel
      // already selects.
      box_->SetRubberbandFromView(selection.width() > 1 || selection.height() > 1 ? selection : QRect());
    } else if (box_->mouseMode_ == TKXImageScrollBox::mmQuickSelect && box_->OnQuickSelect &&
               (selection.width() > 1 || selection.height() > 1)) {
      // Unlike the rubberband, this rectangle is in view pixels and its corner lies one further
      // out: a drag from 10 to 20 gives a right() of 21.
      box_->OnQuickSelect(box_, QRect(selection.topLeft(), selection.bottomRight() + QPoint(1, 1)));
    }
    if (box_->OnImageMouseUp) box_->OnImageMouseUp(box_, current_);
  }

 private:
  void PaintMark(QPainter& painter, const TImageMark& mark, bool selected) {
    const QRect view = ToView(mark.Rect);
    if (mark.Kind == TImageMark::mkImage) {
      if (!mark.Image.isNull()) painter.drawImage(view, TransparentMarkImage(mark.Image));
    } else {
      // The font follows the scaled height, so the text grows and shrinks with the zoom.
      painter.setFont(ImageMarkFont(view.height()));
      painter.setPen(Qt::black);
      painter.drawText(view, Qt::AlignLeft | Qt::AlignVCenter, mark.Text);
    }
    // Marks out of edit mode show their content only, without frame or handle, and PickMark passes
    // over them.
    if (!mark.EditMode) return;
    painter.setPen(QPen(selected ? Qt::blue : Qt::gray, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(view.adjusted(0, 0, -1, -1));
    if (selected) painter.fillRect(QRect(view.bottomRight() - QPoint(kMarkHandle - 1, kMarkHandle - 1), QSize(kMarkHandle, kMarkHandle)), Qt::blue);
  }

  void PickMark(const QPoint& at) {
    int picked = -1;
    // Searched from the end because later marks are painted on top, so the uppermost one under the
    // mouse is picked.
    for (int i = int(box_->marks_.size()) - 1; i >= 0 && picked < 0; --i)
      if (box_->marks_[std::size_t(i)].EditMode && box_->marks_[std::size_t(i)].Rect.contains(at)) picked = i;
    box_->SelectMark(picked);
    resizing_ = false;
    if (picked >= 0) {
      const QRect view = ToView(box_->marks_[std::size_t(picked)].Rect);
      // The handle reacts within 16 view pixels of the corner, further than the square drawn, and
      // equally at every zoom.
      resizing_ = (view.bottomRight() - start_).manhattanLength() <= 2 * kMarkHandle;
    }
  }

  void MoveMark(const QPoint& previous) {
    const int index = box_->selectedMark_;
    if (index < 0) return;
    // Both points are converted before subtracting, so slow moves are not lost. At 200 percent,
    // going from 11 to 12 gives 6 - 5 = 1, while converting the single-pixel step itself would
    // always give 0.
    const QPoint step = box_->ScreenToImage(current_) - box_->ScreenToImage(previous);
    QRect rect = box_->marks_[std::size_t(index)].Rect;
    if (resizing_) {
      rect.setBottomRight(rect.bottomRight() + step);
      // Dragging the corner past the opposite one leaves 4 picture pixels, with the top left
      // corner staying where it is.
      if (rect.width() < 4) rect.setWidth(4);
      if (rect.height() < 4) rect.setHeight(4);
    } else {
      rect.translate(step);
    }
    box_->SetMarkRect(index, rect);
  }

  TKXImageScrollBox* box_;
  QPoint start_, current_;
  bool dragging_ = false;
  bool resizing_ = false;
};

TKXImageScrollBox::TKXImageScrollBox(QWidget* parent) : QScrollArea(parent), canvas_(new TKXImageCanvas(this)) {
  setWidget(canvas_);
  // The canvas must keep the size ResizeCanvas gives it, since that size is what makes the scroll
  // bars match the zoom.
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas_->resize(0, 0);
}

void TKXImageScrollBox::SetGraphic(const QImage& picture) {
  // A deep copy, so later drawing into the picture cannot reach the caller's image, nor does the
  // view depend on its buffer.
  picture_ = picture.copy();
  marks_.clear();
  selectedMark_ = -1;
  canvas_->ClearDrag();
  ApplyZoomMode();
  ResizeCanvas();
  if (OnRedraw) OnRedraw(this);
  ClearRubberband();
}

void TKXImageScrollBox::SetZoomPercent(double percent) {
  // A percentage set by hand ends automatic fitting; otherwise the next resize would replace it.
  zoomMode_ = zmNone;
  zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
  ResizeCanvas();
  if (OnRedraw) OnRedraw(this);
}

void TKXImageScrollBox::SetZoomMode(TZoomMode mode) {
  zoomMode_ = mode;
  ApplyZoomMode();
  ResizeCanvas();
  if (OnRedraw) OnRedraw(this);
}

void TKXImageScrollBox::ApplyZoomMode() {
  if (zoomMode_ == zmNone || picture_.isNull()) return;
  if (zoomMode_ == zmOriginalSize) {
    zoom_ = 100;
    return;
  }
  // This is the room without scroll bars, so the fit does not change as they appear and disappear.
  const QSize room = maximumViewportSize();
  // The tighter side decides: 2000 x 1000 in a room of 500 x 500 gives 25 and 50, so 25. A picture
  // of 100 x 100 gives 500, which fit to page cuts to 100.
  const double fit = std::min(100.0 * room.width() / picture_.width(), 100.0 * room.height() / picture_.height());
  // Fit to page only reduces a larger picture; full page also enlarges a smaller one.
  zoom_ = std::clamp(zoomMode_ == zmFitToPage ? std::min(fit, 100.0) : fit, kMinZoom, kMaxZoom);
}

void TKXImageScrollBox::ResizeCanvas() {
  canvas_->resize(picture_.isNull() ? QSize(0, 0) : canvas_->ToView(picture_.rect()).size());
  canvas_->update();
}

void TKXImageScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Only these two modes depend on the size of the view; the others keep their zoom when it is
  // resized.
  if (zoomMode_ == zmFullPage || zoomMode_ == zmFitToPage) {
    ApplyZoomMode();
    ResizeCanvas();
    if (OnRedraw) OnRedraw(this);
  }
}

void TKXImageScrollBox::SetMouseMode(TMouseMode mode) {
  // Setting the current mode again must not cancel a drag under way.
  if (mouseMode_ == mode) return;
  mouseMode_ = mode;
  canvas_->ClearDrag();
  if (mode != mmSelect) ClearRubberband();
}

QPoint TKXImageScrollBox::ScreenToImage(const QPoint& view) const {
  // The zoom is cut to whole percent and kept at 1 or more as a divisor. At 50 percent, view point
  // 150 is picture point 300.
  const int z = std::max(1, int(zoom_));
  return QPoint(view.x() * 100 / z, view.y() * 100 / z);
}

void TKXImageScrollBox::SetRubberbandFromView(const QRect& view) {
  const auto toPicture = [this](int v) { return int(std::floor(v / (zoom_ / 100.0) + 0.5)); };
  // The right and bottom edges are converted as the first pixel outside, then stepped back. At 200
  // percent, view pixels 10 to 19 become picture pixels 5 to 9. Whatever lies beyond the picture
  // is cut off.
  rubberband_ = view.isEmpty() ? QRect()
                               : QRect(QPoint(toPicture(view.left()), toPicture(view.top())),
                                       QPoint(toPicture(view.right() + 1) - 1, toPicture(view.bottom() + 1) - 1))
                                     .intersected(picture_.rect());
  canvas_->update();
  if (OnRubberbandChange) OnRubberbandChange(this);
}

void TKXImageScrollBox::ClearRubberband() {
  // Without a selection there is nothing to report, so OnRubberbandChange is not called.
  if (rubberband_.isNull()) return;
  rubberband_ = QRect();
  canvas_->update();
  if (OnRubberbandChange) OnRubberbandChange(this);
}

bool TKXImageScrollBox::CopyGraphicIntoSelection(const QImage& picture) {
  if (rubberband_.isEmpty() || picture.isNull()) return false;
  // QPainter cannot draw on every format, indexed ones among them, so anything but these two is
  // converted, which drops any transparency.
  if (picture_.format() != QImage::Format_RGB32 && picture_.format() != QImage::Format_ARGB32)
    picture_ = picture_.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The picture is stretched to the selection, whatever its own proportions.
  painter.drawImage(rubberband_, picture);
  painter.end();
  Redraw();
  return true;
}

QPoint TKXImageScrollBox::ScrollPosition() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TKXImageScrollBox::SetScrollPosition(const QPoint& position) {
  horizontalScrollBar()->setValue(position.x());
  verticalScrollBar()->setValue(position.y());
}

void TKXImageScrollBox::Redraw() {
  // Resizing the canvas can move the scroll bars, so the position is taken before and set again
  // after.
  const QPoint scroll = ScrollPosition();
  ApplyZoomMode();
  ResizeCanvas();
  SetScrollPosition(scroll);
  if (OnRedraw) OnRedraw(this);
}

int TKXImageScrollBox::AddImageMark(const QImage& image, const QRect& rect) {
  // The final true puts the new mark in edit mode, so the user can pick and move it at once.
  marks_.push_back(TImageMark{TImageMark::mkImage, image, {}, rect, true});
  MarksChanged();
  return MarkCount() - 1;
}

int TKXImageScrollBox::AddTextMark(const QString& text, const QRect& rect) {
  marks_.push_back(TImageMark{TImageMark::mkText, {}, text, FitTextMark(rect, text), true});
  MarksChanged();
  return MarkCount() - 1;
}

void TKXImageScrollBox::SelectMark(int index) {
  // An index out of range, such as the -1 from PickMark, clears the selection.
  selectedMark_ = index >= 0 && index < MarkCount() ? index : -1;
  canvas_->update();
}

void TKXImageScrollBox::DeleteMark(int index) {
  if (index < 0 || index >= MarkCount()) return;
  marks_.erase(marks_.begin() + index);
  // Later marks move down by one, so the selected index follows: with 3 selected, deleting 1
  // leaves 2 selected.
  if (selectedMark_ == index)
    selectedMark_ = -1;
  else if (selectedMark_ > index)
    --selectedMark_;
  MarksChanged();
}

void TKXImageScrollBox::SetMarkText(int index, const QString& text) {
  if (index < 0 || index >= MarkCount()) return;
  TImageMark& mark = marks_[std::size_t(index)];
  mark.Text = text;
  // The rectangle of a text mark is fitted to the new text; an image mark keeps its own.
  if (mark.Kind == TImageMark::mkText) mark.Rect = FitTextMark(mark.Rect, text);
  MarksChanged();
}

void TKXImageScrollBox::SetMarkRect(int index, const QRect& rect) {
  if (index < 0 || index >= MarkCount()) return;
  marks_[std::size_t(index)].Rect = rect;
  MarksChanged();
}

void TKXImageScrollBox::EndEditMode() {
  // The marks stay visible but can no longer be picked with the mouse.
  for (TImageMark& mark : marks_) mark.EditMode = false;
  selectedMark_ = -1;
  MarksChanged();
}

void TKXImageScrollBox::BurnAnnotations() {
  if (marks_.empty()) return;
  BurnImageMarks(picture_, marks_);
  // The marks are now part of the picture, so keeping them would paint them twice; they can no
  // longer be moved or deleted.
  marks_.clear();
  selectedMark_ = -1;
  Redraw();
}

// Marks do not affect the canvas size, so a repaint is enough.
void TKXImageScrollBox::MarksChanged() { canvas_->update(); }
