#pragma once

#include "framework/controls/KXAlignment.h"
#include "platform/rtl/text/AnsiText.h"
#include "framework/controls/KXWinControl.h"

#include <cstdint>

class QRect;

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle };

// The library's container panel: a bevelled panel that takes part in the keyboard navigation,
// can be transparent, reports the extent of its visible contents to the scroll box, and makes
// the auto-sized frames that hold it lay themselves out again when it changes size or
// visibility.
class TKXPanel : public TKXWinControl {
  Q_OBJECT

 public:
  explicit TKXPanel(QWidget* parent = nullptr);

  void Loaded() override;

  // The extent of the visible contents: left and top become 0, right and bottom only grow.
  void GetControlsRect(QRect& rect);

  void SetBevelInner(TBevelCut bevel);
  void SetBevelOuter(TBevelCut bevel);
  void SetBevelWidth(int width);
  void SetBorderWidth(int width);
  void SetBorderStyle(TFormBorderStyle style);
  void SetTransparent(bool transparent);
  void SetCaption(AnsiText caption);
  void SetPanelAlignment(TAlignment alignment);

  TBevelCut GetBevelInner() const { return bevelInner_; }
  TBevelCut GetBevelOuter() const { return bevelOuter_; }
  int GetBevelWidth() const { return bevelWidth_; }
  int GetBorderWidth() const { return borderWidth_; }
  TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
  bool GetTransparent() const { return Transparent; }
  const AnsiString& GetCaption() const { return caption_; }
  TAlignment GetPanelAlignment() const { return alignment_; }
  // The width of the bevels and border that frame the client area on each side.
  int FrameWidth() const;

  bool FullRepaint = true;
  // A locked panel is no tool control for docking.
  bool Locked = false;
  bool AutoSize = false;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Showing or hiding the panel changes the contents of the frames that hold it.
  bool event(QEvent* event) override;

  // Makes every auto-sized frame that owns the panel lay itself out again.
  void ResizeFrame();

 private:
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TFormBorderStyle borderStyle_ = bsNone;
  TAlignment alignment_ = taCenter;
  AnsiString caption_;
};
