#pragma once

#include "KXButtonLook.h"
#include "platform/rtl/text/AnsiText.h"

#include "framework/controls/KXWinControl.h"
#include "platform/rtl/text/AnsiString.h"

#include <QIcon>

#include <cstdint>

class TKXSheetHost;

class TCustomImageList;

// The library's push button, drawn in the state colours, with an image of its image list
// beside or instead of its caption and three rounded looks. Everything its click handler
// changes is undone in one step; a click that arrives while the handler runs is dropped. A
// data button shows the image whose index a Byte item holds.
class TKXButton : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x3010200;
  static constexpr std::uint16_t kNoImage = 65535;

  explicit TKXButton(QWidget* parent = nullptr);

  // Runs the click handler as one undo step.
  virtual void Click();
  void SetImageIndex(std::uint16_t index);
  std::uint16_t GetImageIndex() const { return imageIndex_; }
  void SetUseFontColor(bool use) { UseFontColor = use; }
  void SetUserColor(TColor color) { UserColor = color; }
  void SetCaption(AnsiText caption);
  const AnsiString& GetCaption() const { return caption_; }
  void SetButtonType(eButtonType type);
  eButtonType GetButtonType() const { return buttonType_; }
  // Remembers the ratio by which the image is scaled, then scales the button.
  void ChangeScale(int numerator, int denominator);
  bool IsBusy() const { return busy_; }

  void Loaded() override;
  void GetData() override;
  bool SetData(const void* value, eSetOperation operation) override;
  void CopyFromPattern(TKXWinControl* pattern, int, bool) override;
  void SetActive() override;
  void SetInactive() override;

  bool UseFontColor = false;
  bool UseMutex = true;
  TColor UserColor = 0;
  TCustomImageList* Images = nullptr;
  bool DataButton = false;
  TColor RoundColor = 0;
  TColor RoundColorP = 0;
  TColor RoundColorN = 0xFFFFFF;
  NotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void ApplyUndo(TKXUndoItem& item) override;

 private:
  void CreateUndo(eUndoItemKind kind);
  void PaintStandard(QPainter& painter);
  void PaintRound(QPainter& painter);
  void PaintFocus(QPainter& painter);
  QIcon SheetCellImage(TKXSheetHost& sheet, const QIcon& icon);
  QSize ScaledImageSize() const;

  AnsiString caption_;
  std::uint16_t imageIndex_ = kNoImage;
  eButtonType buttonType_ = btStandard;
  bool busy_ = false;
  bool pressed_ = false;
  int scaleNumerator_ = 100;
  int scaleDenominator_ = 100;
};
