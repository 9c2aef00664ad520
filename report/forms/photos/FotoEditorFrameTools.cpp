/*
 * Turns the photo editor's buttons, sliders and mouse gestures into picture changes. A handler
 * passes a pixel function to the history in editing_, and ShowPicture then puts the resulting
 * picture into the view. Marks go the other way: they lie over the view until BurnMarks draws them
 * in and hands the view's graphic back to the history. The mouse tools share viewCursor_, the two
 * shape flags and the colours, which are set when a tool is chosen and read when the mouse is
 * released or a selection ends. The redraw handler refreshes imageWidth_ and imageHeight_, on
 * which crop margins, percent resizing and mark placement rely.
 */
#include "FotoEditorFrame.h"

#include "PhotoGraphics.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/image/KXImageScrollBox.h"
#include "framework/controls/panels/KXPageControl.h"
#include "platform/image/OfferedPicture.h"
#include "report/photos/PhotoFill.h"
#include "report/photos/PhotoFrames.h"
#include "report/photos/PhotoTransforms.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

// The modified flag is cleared after SetPicture, so a freshly loaded photo counts as unchanged
// whatever SetPicture does to the flag.
void TFFotoEditorFrame::LoadPicture(const QImage& picture) {
  editing_.SetPicture(picture);
  editing_.SetModified(false);
  KXImageScrollBox1->SetGraphic(picture);
}

// The scroll position is read before SetGraphic so that it can be put back afterwards. Callers
// whose operation can change the picture's size, such as crop, resize or undo, pass false, because
// an old offset may no longer fit.
void TFFotoEditorFrame::ShowPicture(bool keepScroll) {
  const QPoint scroll = KXImageScrollBox1->ScrollPosition();
  KXImageScrollBox1->SetGraphic(editing_.Picture());
  if (keepScroll) KXImageScrollBox1->SetScrollPosition(scroll);
  UpdateHistoryButtons();
}

void TFFotoEditorFrame::UpdateHistoryButtons() {
  redoButton_->setEnabled(editing_.History().CanRedo());
  undoButton2_->setEnabled(editing_.History().CanUndo());
}

// The bar hides itself at 100: a call with 40 shows it at 40, a call with 100 hides it and leaves
// the last value in place.
void TFFotoEditorFrame::ShowProgress(int percent) {
  progressBar_->setVisible(percent < 100);
  if (percent < 100) progressBar_->setValue(percent);
}

void TFFotoEditorFrame::ApplyTransform(TPhotoOperation code, const TPhotoEditing::TTransform& transform) {
  if (editing_.Empty()) return;
  editing_.Apply(code, transform);
  ShowPicture(false);
}

void TFFotoEditorFrame::GrayButtonClick() { ApplyTransform(poColorDepth, GrayPhoto); }

void TFFotoEditorFrame::NegativeButtonClick() { ApplyTransform(poNegative, NegativePhoto); }

void TFFotoEditorFrame::ColorButtonClick() { ApplyTransform(poColorDepth, TrueColorPhoto); }

// The four numbers are margins to cut off, not corner coordinates: the last two count from the
// right and bottom edges, as the rubberband handler fills them in.
void TFFotoEditorFrame::CropButtonClick() {
  const int left = cropEdits_[0]->value(), top = cropEdits_[1]->value();
  const int right = cropEdits_[2]->value(), bottom = cropEdits_[3]->value();
  ApplyTransform(poCrop, [=](const QImage& source) { return CropPhoto(source, left, top, right, bottom); });
  // The band was drawn over the picture before the cut, so it no longer marks the same area.
  KXImageScrollBox1->ClearRubberband();
}

void TFFotoEditorFrame::RotationLeftButtonClick() {
  ApplyTransform(poRotate, [](const QImage& source) { return RotatePhoto(source, 270); });
}

void TFFotoEditorFrame::RotationRightButtonClick() {
  ApplyTransform(poRotate, [](const QImage& source) { return RotatePhoto(source, 90); });
}

void TFFotoEditorFrame::RotationButtonClick() {
  const double angle = rotationEdit_->value();
  ApplyTransform(poRotate, [angle](const QImage& source) { return RotatePhoto(source, angle); });
}

void TFFotoEditorFrame::GammaTrackBarChangeData(int position) { ApplyGamma(GammaOfPosition(position)); }

void TFFotoEditorFrame::BrightnessTrackBarChangeData(int position) { ApplyBrightness(position); }

void TFFotoEditorFrame::ContrastTrackBarChangeData(int position) { ApplyContrast(position); }

void TFFotoEditorFrame::ApplyGamma(double gamma) {
  if (editing_.Empty()) return;
  // Factors outside the range are pulled to its ends: 9.0 becomes 7.0 and 0 becomes 0.1.
  gamma = std::clamp(gamma, 0.1, 7.0);
  editing_.ApplyTrackBar(poGamma, [gamma](const QImage& source) { return GammaPhoto(source, gamma); });
  ShowPicture(true);
}

void TFFotoEditorFrame::ApplyBrightness(int percent) {
  if (editing_.Empty()) return;
  editing_.ApplyTrackBar(poBrightness, [percent](const QImage& source) { return BrightnessPhoto(source, percent); });
  ShowPicture(true);
}

void TFFotoEditorFrame::ApplyContrast(int position) {
  if (editing_.Empty()) return;
  // The slider's sign becomes a direction flag and its size the strength: -30 is passed as false
  // and 30, +30 as true and 30, and the middle position as false and 0.
  editing_.ApplyTrackBar(poContrast, [position](const QImage& source) {
    return ContrastPhoto(source, position > 0, std::abs(position));
  });
  ShowPicture(true);
}

void TFFotoEditorFrame::ResizeButtonClick() {
  const QSize size = ResizeByPercent(QSize(imageWidth_, imageHeight_), resizeEdit_->value());
  ApplyResize(size.width(), size.height());
}

void TFFotoEditorFrame::ResizeButton2Click() { ApplyResize(resizeEditX_->value(), resizeEditY_->value()); }

void TFFotoEditorFrame::ApplyResize(int width, int height) {
  // A zero side stops here, before the history is asked to record a step.
  if (width == 0 || height == 0) return;
  ApplyTransform(poResize, [this, width, height](const QImage& source) {
    return ResizePhoto(source, width, height, [this](int percent) { ShowProgress(percent); });
  });
}

void TFFotoEditorFrame::ZoomEditChangeData(int value) {
  // The view's zoom is compared as a whole number because the redraw handler shows it that way. At
  // 66.7 percent the edit holds 66, and without this test an echo of that 66 would change the zoom
  // itself.
  if (value != int(KXImageScrollBox1->GetZoomPercent())) KXImageScrollBox1->SetZoomPercent(value);
}

void TFFotoEditorFrame::OriginalSizeButtonClick() { KXImageScrollBox1->SetZoomMode(TKXImageScrollBox::zmOriginalSize); }

void TFFotoEditorFrame::FullSizeButtonClick() { KXImageScrollBox1->SetZoomMode(TKXImageScrollBox::zmFullPage); }

void TFFotoEditorFrame::PageSizeButtonClick() { KXImageScrollBox1->SetZoomMode(TKXImageScrollBox::zmFitToPage); }

void TFFotoEditorFrame::UndoButtonClick() {
  if (editing_.Undo()) ShowPicture(false);
  // Runs even when Undo returns false, so the buttons match the history although no picture was
  // shown.
  UpdateHistoryButtons();
}

void TFFotoEditorFrame::KXButton4Click() {
  if (editing_.Redo()) ShowPicture(false);
  UpdateHistoryButtons();
}

void TFFotoEditorFrame::KXButton1Click() {
  const QMimeData* offered = QApplication::clipboard()->mimeData();
  TPicture pasted;
  // Leaving here, before BeginOperation, means that a clipboard without a readable picture opens
  // no operation that would have to be finished.
  if (!offered || !ReadOfferedPicture(*offered, pasted)) return;
  editing_.BeginOperation(poPaste);
  // With a picture loaded, the paste goes into the view's selection and the combined graphic
  // becomes the result. If that fails, or the editor is empty, the pasted image replaces the whole
  // picture.
  if (!editing_.Empty() && KXImageScrollBox1->CopyGraphicIntoSelection(pasted.Image))
    editing_.FinishOperation(KXImageScrollBox1->GetGraphic());
  else
    editing_.FinishOperation(pasted.Image);
  ShowPicture(false);
}

void TFFotoEditorFrame::KXButton2Click() {
  if (editing_.Empty()) return;
  editing_.Draw(poDrawing, DrawPictureFrame);
  ShowPicture(true);
}

void TFFotoEditorFrame::FrameColorImage(QToolButton* framed) {
  // A null argument unchecks every colour image, which is how the other tools drop the frame.
  for (QToolButton* image : colorImages_) image->setChecked(image == framed);
}

// On false the caller's color is left untouched. The RGB images ask through AskColor, which works
// directly on chosenColor_, so the next question starts from the last choice; a missing AskColor
// counts as a cancel. Other images carry their colour in a property.
bool TFFotoEditorFrame::PickColor(QToolButton* sender, QRgb& color) {
  if (sender->objectName().startsWith(QStringLiteral("ImageRGB"))) {
    if (!AskColor || !AskColor(chosenColor_)) return false;
    color = chosenColor_;
    return true;
  }
  color = sender->property("photoColor").toUInt();
  return true;
}

void TFFotoEditorFrame::SetViewCursor(TViewCursor cursor) {
  // This is tool state as well as looks: the quick-select handler acts only under vcCross and the
  // mouse-up handler only under vcBucket.
  viewCursor_ = cursor;
  QWidget* surface = KXImageScrollBox1->widget();
  switch (cursor) {
    case vcDefault: surface->unsetCursor(); break;
    case vcCross: surface->setCursor(crossCursor_); break;
    case vcBucket: surface->setCursor(bucketCursor_); break;
  }
}

void TFFotoEditorFrame::HiLiteSpeedButtonClick(QToolButton* sender) {
  // Both shape flags must be off, because the quick-select handler tests them first and highlights
  // only when neither is set.
  drawRectangle_ = drawEllipse_ = false;
  QRgb color = markerColor_;
  const bool chosen = PickColor(sender, color);
  if (chosen) markerColor_ = color;
  FrameColorImage(chosen ? sender : nullptr);
  SetViewCursor(chosen ? vcCross : vcDefault);
  // A cancelled colour choice switches the tool off: the marker colour stays, but the cursor and
  // mouse mode go back to handling marks.
  KXImageScrollBox1->SetMouseMode(chosen ? TKXImageScrollBox::mmQuickSelect : TKXImageScrollBox::mmAnnotate);
}

// Shares markerColor_ with the highlighter, so a colour picked for one also applies to the other.
// The mouse mode is mmAnnotate either way; the bucket cursor alone arms the fill.
void TFFotoEditorFrame::BoundaryFillSpeedButtonClick(QToolButton* sender) {
  drawRectangle_ = drawEllipse_ = false;
  QRgb color = markerColor_;
  const bool chosen = PickColor(sender, color);
  if (chosen) markerColor_ = color;
  FrameColorImage(chosen ? sender : nullptr);
  SetViewCursor(chosen ? vcBucket : vcDefault);
  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmAnnotate);
}

void TFFotoEditorFrame::OramovatOblastClick(QToolButton* sender) {
  const QString hint = sender->property("photoHint").toString();
  // The hint's prefix chooses the shape: "Ramecek" gives a rectangle, anything else an ellipse, so
  // exactly one flag is set.
  drawRectangle_ = hint.startsWith(QStringLiteral("Ramecek"));
  drawEllipse_ = !drawRectangle_;
  drawColor_ = sender->property("photoColor").toUInt();
  FrameColorImage(nullptr);
  SetViewCursor(vcCross);
  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmQuickSelect);
}

void TFFotoEditorFrame::KXImageScrollBox1QuickSelect(const QRect& selection) {
  if (viewCursor_ != vcCross || editing_.Empty()) return;
  const QPoint topLeft = KXImageScrollBox1->ScreenToImage(selection.topLeft());
  const QPoint bottomRight = KXImageScrollBox1->ScreenToImage(selection.bottomRight());
  // QRect's bottomRight() is the last point inside the rectangle, so building the area from two
  // converted points keeps both corners included.
  const QRect area(topLeft, bottomRight);
  const QRgb marker = markerColor_, color = drawColor_;
  if (drawRectangle_) {
    editing_.Draw(poDrawing, [&](QImage& p) { DrawAreaFrame(p, area, TFrameShape::fsRoundedRectangle, color); });
  } else if (drawEllipse_) {
    editing_.Draw(poDrawing, [&](QImage& p) { DrawAreaFrame(p, area, TFrameShape::fsEllipse, color); });
  } else {
    editing_.Draw(poDrawing, [&](QImage& p) { HighlightArea(p, area, marker); });
  }
  ShowPicture(true);
}

void TFFotoEditorFrame::KXImageScrollBox1ImageMouseUp(const QPoint& at) {
  if (viewCursor_ != vcBucket || editing_.Empty()) return;
  const QPoint point = KXImageScrollBox1->ScreenToImage(at);
  // pixel() needs a point inside the image, so a click beside the picture is dropped.
  if (!editing_.Picture().rect().contains(point)) return;
  // The clicked colour is read before drawing starts, since the fill may overwrite that very
  // pixel.
  const QRgb target = editing_.Picture().pixel(point);
  const QRgb fill = markerColor_;
  const int tolerance = fillSensitivityTrackBar_->value();
  editing_.Draw(poDrawing, [&](QImage& p) { FloodFillTolerant(p, point.x(), point.y(), target, fill, tolerance); });
  ShowPicture(true);
}

void TFFotoEditorFrame::SpeedButtonClick(QToolButton* sender) {
  drawRectangle_ = drawEllipse_ = false;
  FrameColorImage(nullptr);
  SetViewCursor(vcDefault);
  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmAnnotate);
  AddImageMark(sender->property("photoHint").toString());
}

void TFFotoEditorFrame::AddImageMark(const QString& hint) {
  // Only noted, not applied: the picture's pixels stay as they are until BurnMarks.
  editing_.NoteOperation(poMark);
  QImage mark = PhotoGraphicsImage(hint + QStringLiteral(".bmp"));
  QRect rect(0, 0, 100, 100);
  if (!mark.isNull()) {
    // Each side is limited on its own, without keeping proportions: a 300 x 50 mark on a 200 x 400
    // picture becomes 200 x 50. The lower bound of 1 keeps the size valid when the picture has no
    // width or height.
    if (mark.width() > imageWidth_ || mark.height() > imageHeight_)
      mark = mark.scaled(std::max(1, std::min(mark.width(), imageWidth_)), std::max(1, std::min(mark.height(), imageHeight_)),
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QSize client = KXImageScrollBox1->viewport()->size();
    const QPoint scroll = KXImageScrollBox1->ScrollPosition();
    // Centres the mark in the visible part: with a picture 800 wide, a viewport of 600, scroll 100
    // and a mark of 40, x is min(400, 300) + 100 - 20 = 380. A mark at least half as wide as the
    // picture starts at 0.
    const int x = 2 * mark.width() < imageWidth_
                      ? std::min(imageWidth_ / 2, client.width() / 2) + scroll.x() - mark.width() / 2
                      : 0;
    const int y = 2 * mark.height() < imageHeight_
                      ? std::min(imageHeight_ / 2, client.height() / 2) + scroll.y() - mark.height() / 2
                      : 0;
    rect = QRect(x, y, mark.width(), mark.height());
  }
  currentMark_ = KXImageScrollBox1->AddImageMark(mark, rect);
  KXImageScrollBox1->SelectMark(currentMark_);
}

void TFFotoEditorFrame::DelAddImageButtonClick() {
  const int selected = KXImageScrollBox1->SelectedMark();
  const int victim = selected >= 0 ? selected : currentMark_;
  // The range test also covers having no mark at all, where currentMark_ is -1.
  if (victim < 0 || victim >= KXImageScrollBox1->MarkCount()) return;
  KXImageScrollBox1->DeleteMark(victim);
  // The mark added last among those that remain.
  currentMark_ = KXImageScrollBox1->MarkCount() - 1;
}

void TFFotoEditorFrame::AddTextButtonClick() {
  if (editing_.Empty()) return;
  // Earlier marks are burnt first, so the new text becomes the only mark in the view.
  BurnMarks();
  drawRectangle_ = drawEllipse_ = false;
  FrameColorImage(nullptr);
  SetViewCursor(vcDefault);
  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmAnnotate);
  editing_.NoteOperation(poMark);
  currentMark_ = KXImageScrollBox1->AddTextMark(textEdit_->text(), QRect(0, 0, 100, 20));
  KXImageScrollBox1->SelectMark(currentMark_);
}

void TFFotoEditorFrame::TextEditChange(const QString& text) {
  // Searches from the end, so typing changes the newest text mark and passes over image marks;
  // without a text mark it has no effect.
  for (int i = KXImageScrollBox1->MarkCount() - 1; i >= 0; --i)
    if (KXImageScrollBox1->Mark(i).Kind == TImageMark::mkText) return KXImageScrollBox1->SetMarkText(i, text);
}

// BeginOperation must come before the view's graphic changes and FinishOperation after it, as the
// latter takes the burnt graphic as its result. ShowPicture is not needed because the view already
// holds that graphic. Without marks no history step is made.
void TFFotoEditorFrame::BurnMarks() {
  if (KXImageScrollBox1->MarkCount() == 0) return;
  editing_.BeginOperation(poBurnMarks);
  const QPoint scroll = KXImageScrollBox1->ScrollPosition();
  KXImageScrollBox1->EndEditMode();
  KXImageScrollBox1->BurnAnnotations();
  editing_.FinishOperation(KXImageScrollBox1->GetGraphic());
  // The burnt marks are gone from the view, so the old index must not be used for deleting.
  currentMark_ = -1;
  KXImageScrollBox1->SetScrollPosition(scroll);
  UpdateHistoryButtons();
}

// Ends in mmSelect, so a second call straight after finds another mode and burns nothing.
void TFFotoEditorFrame::BurnPendingMarks() {
  if (!editing_.Empty() && KXImageScrollBox1->GetMouseMode() == TKXImageScrollBox::mmAnnotate) BurnMarks();
  SetViewCursor(vcDefault);
  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmSelect);
}

void TFFotoEditorFrame::SaveButton2Click() {
  if (KXPageControl1->currentIndex() == 1) BurnPendingMarks();
}

void TFFotoEditorFrame::KXPageControl1Change(int index) {
  // Going back to the first tab burns the marks, so the adjustments there work on a picture that
  // includes them.
  if (index == 0) return BurnPendingMarks();
  FrameColorImage(nullptr);
  drawRectangle_ = drawEllipse_ = false;
  SetViewCursor(vcDefault);
  KXImageScrollBox1->SetMouseMode(TKXImageScrollBox::mmAnnotate);
}

void TFFotoEditorFrame::KXImageScrollBox1RubberbandChange() {
  const QRect band = KXImageScrollBox1->Rubberband();
  if (band.isEmpty()) {
    selLeft_ = selTop_ = selRight_ = selBottom_ = 0;
  } else {
    selLeft_ = band.left();
    selTop_ = band.top();
    // QRect::right() is the last column inside, so adding 1 gives the edge after it. A band from
    // 100 with width 200 has right() 299 and selRight_ 300; in a picture 800 wide the right crop
    // margin is then 500.
    selRight_ = band.right() + 1;
    selBottom_ = band.bottom() + 1;
  }
  cropEdits_[0]->setValue(selLeft_);
  cropEdits_[1]->setValue(selTop_);
  cropEdits_[2]->setValue(band.isEmpty() ? 0 : imageWidth_ - selRight_);
  cropEdits_[3]->setValue(band.isEmpty() ? 0 : imageHeight_ - selBottom_);
  if (selLeft_ || selTop_ || selRight_ || selBottom_)
    selectLabel_->setText(QStringLiteral("výběr: (%1,%2),(%3,%4)").arg(selLeft_).arg(selTop_).arg(selRight_).arg(selBottom_));
  else
    selectLabel_->clear();
}

void TFFotoEditorFrame::KXImageScrollBox1Redraw() {
  imageWidth_ = KXImageScrollBox1->GetGraphic().width();
  imageHeight_ = KXImageScrollBox1->GetGraphic().height();
  resolutionLabel_->setText(QStringLiteral("[%1 x %2]").arg(imageWidth_).arg(imageHeight_));
  resizeEditX_->setValue(imageWidth_);
  resizeEditY_->setValue(imageHeight_);
  const int zoom = int(KXImageScrollBox1->GetZoomPercent());
  if (zoomEdit_->value() != zoom) {
    // Keeps the edit from reporting this change back as a zoom typed by the user while the view is
    // redrawing.
    const QSignalBlocker quiet(zoomEdit_);
    zoomEdit_->setValue(zoom);
  }
}
