#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "report/photos/PhotoEditing.h"

#include <QCursor>
#include <QImage>
#include <QRgb>

#include <functional>

#include <vector>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;
class QSpinBox;
class QToolButton;
class TKXButton;
class TKXImageScrollBox;
class TKXPageControl;

// The photo editor's frame: the picture view with the adjustments on the first tab ("Základní
// úpravy") and the marks and highlighters on the second ("Značky a zvýrazňovače"). Every
// change of the picture goes through the editing history (up to ten steps back).
class TFFotoEditorFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFFotoEditorFrame(QWidget* owner);
  ~TFFotoEditorFrame() override;

  // The picture to edit; the history starts empty.
  void LoadPicture(const QImage& picture);
  // The edited picture without the marks that are not burnt in.
  const QImage& Picture() const { return editing_.Picture(); }
  bool Modified() const { return editing_.Modified(); }
  const TPhotoEditing& Editing() const { return editing_; }

  // The handlers by their published names.
  void GrayButtonClick();
  void NegativeButtonClick();
  void ColorButtonClick();
  void CropButtonClick();
  void RotationLeftButtonClick();
  void RotationRightButtonClick();
  void RotationButtonClick();
  void GammaTrackBarChangeData(int position);
  void BrightnessTrackBarChangeData(int position);
  void ContrastTrackBarChangeData(int position);
  void ResizeButtonClick();
  void ResizeButton2Click();
  void ZoomEditChangeData(int value);
  void OriginalSizeButtonClick();
  void FullSizeButtonClick();
  void PageSizeButtonClick();
  void UndoButtonClick();
  void KXButton4Click();
  void KXButton1Click();
  void KXButton2Click();
  void HiLiteSpeedButtonClick(QToolButton* sender);
  void BoundaryFillSpeedButtonClick(QToolButton* sender);
  void OramovatOblastClick(QToolButton* sender);
  void SpeedButtonClick(QToolButton* sender);
  void DelAddImageButtonClick();
  void AddTextButtonClick();
  void TextEditChange(const QString& text);
  void SaveButton2Click();
  void KXPageControl1Change(int index);
  void KXImageScrollBox1RubberbandChange();
  void KXImageScrollBox1QuickSelect(const QRect& selection);
  void KXImageScrollBox1ImageMouseUp(const QPoint& at);
  void KXImageScrollBox1Redraw();

  // Burns the marks when the second tab shows a picture in mark mode, then selection mode.
  void BurnPendingMarks();
  // Asks the colour of ImageRGB1 and ImageRGB2; the tests answer it.
  std::function<bool(QRgb& color)> AskColor;

  TKXImageScrollBox* KXImageScrollBox1 = nullptr;
  TKXPageControl* KXPageControl1 = nullptr;
  TKXButton* SaveButton = nullptr;
  TKXButton* CancelButton = nullptr;
  TKXButton* SaveButton2 = nullptr;
  TKXButton* CancelButton2 = nullptr;

  // The view's cursor as the tools set it.
  enum TViewCursor { vcDefault, vcCross, vcBucket };
  TViewCursor ViewCursor() const { return viewCursor_; }
  QRgb MarkerColor() const { return markerColor_; }
  QRgb DrawColor() const { return drawColor_; }
  bool DrawRectangle() const { return drawRectangle_; }
  bool DrawEllipse() const { return drawEllipse_; }
  int CurrentMark() const { return currentMark_; }
  QRect Selection() const { return QRect(QPoint(selLeft_, selTop_), QPoint(selRight_, selBottom_)); }

 private:
  void BuildAdjustmentsTab(QWidget* page);
  void BuildMarksTab(QWidget* page);
  void BuildDialogButtons(QWidget* page, TKXButton*& save, TKXButton*& cancel, const char* saveName,
                          const char* cancelName);
  QToolButton* ColorImage(QWidget* page, const char* name, QRgb color);
  QToolButton* GlyphButton(QWidget* page, const char* name, const char* hint);
  void BindHandlers();

  // Shows the history's picture in the view after an operation.
  void ShowPicture(bool keepScroll);
  void UpdateHistoryButtons();
  void ShowProgress(int percent);
  void SetViewCursor(TViewCursor cursor);
  void BurnMarks();
  void AddImageMark(const QString& hint);
  void ApplyGamma(double gamma);
  void ApplyBrightness(int percent);
  void ApplyContrast(int position);
  void ApplyResize(int width, int height);
  void ApplyTransform(TPhotoOperation code, const TPhotoEditing::TTransform& transform);
  // The clicked colour image's colour: the dialog for the RGB images; false when cancelled.
  bool PickColor(QToolButton* sender, QRgb& color);
  void FrameColorImage(QToolButton* framed);

  TPhotoEditing editing_;
  QCursor bucketCursor_;
  QCursor crossCursor_;
  TViewCursor viewCursor_ = vcDefault;
  bool drawRectangle_ = false;
  bool drawEllipse_ = false;
  QRgb drawColor_ = 0xFF0000FF;
  QRgb markerColor_ = 0xFF7FFF7F;
  QRgb chosenColor_ = 0xFFFFFFFF;
  int currentMark_ = -1;
  int selLeft_ = 0, selTop_ = 0, selRight_ = 0, selBottom_ = 0;
  int imageWidth_ = 0, imageHeight_ = 0;

  QSpinBox* cropEdits_[4] = {};
  QSpinBox* zoomEdit_ = nullptr;
  QSpinBox* resizeEdit_ = nullptr;
  QSpinBox* resizeEditX_ = nullptr;
  QSpinBox* resizeEditY_ = nullptr;
  QDoubleSpinBox* rotationEdit_ = nullptr;
  QSlider* gammaTrackBar_ = nullptr;
  QSlider* brightnessTrackBar_ = nullptr;
  QSlider* contrastTrackBar_ = nullptr;
  QSlider* fillSensitivityTrackBar_ = nullptr;
  QLabel* resolutionLabel_ = nullptr;
  QLabel* selectLabel_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  QLineEdit* textEdit_ = nullptr;
  TKXButton* redoButton_ = nullptr;
  TKXButton* undoButton2_ = nullptr;
  std::vector<QToolButton*> colorImages_;
};
