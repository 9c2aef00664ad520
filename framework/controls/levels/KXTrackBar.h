#pragma once

#include "framework/controls/KXWinControl.h"

#include <cstdint>
#include <functional>

class QSlider;

enum eTBOrientation : std::uint8_t { tboHorizontal, tboVertical };
enum eTBStyle : std::uint8_t { tbsBoth, tbsBottom, tbsTop, tbsRight, tbsLeft };

// The system track bar bound to an integer item: moving the thumb stores its position.
class TKXTrackBar : public TKXWinControl {
  Q_OBJECT

 public:
  static constexpr std::int32_t kTag = 0x21000;

  using ChangeDataEvent = std::function<void(TKXTrackBar* sender, std::int32_t value, bool fromLoaded)>;

  explicit TKXTrackBar(QWidget* parent = nullptr);

  void SetPosition(int position);
  void SetRangeMin(int minimum);
  void SetRangeMax(int maximum);
  void SetSelStart(int start) { selStart_ = start; }
  void SetSelEnd(int end) { selEnd_ = end; }
  void SetTickFreq(int frequency);
  void SetLineSize(int size);
  void SetPageSize(int size);
  void SetThumbLength(int length) { thumbLength_ = length; }
  void SetSelEnabled(bool enabled) { selEnabled_ = enabled; }
  void SetSliderVisible(bool visible);
  // Turns the bar, swapping its width and height and moving the ticks to the matching side.
  void SetOrientation(eTBOrientation orientation);
  // A side for the ticks also decides the direction.
  void SetStyle(eTBStyle style);

  int GetPosition() const { return position_; }
  int GetRangeMin() const { return rangeMin_; }
  int GetRangeMax() const { return rangeMax_; }
  int GetSelStart() const { return selStart_; }
  int GetSelEnd() const { return selEnd_; }
  int GetTickFreq() const { return tickFreq_; }
  int GetLineSize() const { return lineSize_; }
  int GetPageSize() const { return pageSize_; }
  int GetThumbLength() const { return thumbLength_; }
  bool GetSelEnabled() const { return selEnabled_; }
  bool GetSliderVisible() const { return sliderVisible_; }
  eTBOrientation GetOrientation() const { return orientation_; }
  eTBStyle GetStyle() const { return style_; }
  QSlider* Slider() const { return slider_; }

  void GetData() override;
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;

  ChangeDataEvent OnChangeData;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The thumb was moved by the user.
  void Scrolled();
  // Reads the bound item; false when it is no integer.
  bool ReadItem(std::int32_t& value);
  void ApplyLook();

  QSlider* slider_;
  eTBOrientation orientation_ = tboHorizontal;
  eTBStyle style_ = tbsBoth;
  bool selEnabled_ = false;
  bool sliderVisible_ = true;
  int rangeMax_ = 100;
  int rangeMin_ = 0;
  int position_ = 0;
  int selStart_ = 0;
  int selEnd_ = 0;
  int tickFreq_ = 10;
  int thumbLength_ = 20;
  int lineSize_ = 1;
  int pageSize_ = 2;
};
