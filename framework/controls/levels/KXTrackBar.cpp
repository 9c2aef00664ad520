/*
 * Wraps a QSlider and ties its position to an integer item of the owner's data object. The
 * settings are held in the control's own fields and pushed to the slider, one by one from the
 * setters or all together by ApplyLook. A user's move travels from the slider's signals to
 * Scrolled, which takes over the value and stores it through SetData; GetData goes the other way.
 * Setting the position from code does not pass through Scrolled, because neither connected signal
 * comes from setValue.
 */
#include "KXTrackBar.h"

#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"

#include <QEvent>
#include <QSlider>

TKXTrackBar::TKXTrackBar(QWidget* parent) : TKXWinControl(parent), slider_(new QSlider(this)) {
  NavigationMarks = nmControl;
  Tag = kTag;
  setFocusProxy(slider_);
  // Focus goes to the slider through the proxy, so the control learns of it only by watching the
  // slider's events.
  slider_->installEventFilter(this);
  resize(100, 20);
  // With this as the context object, a queued call is dropped if the control is destroyed first.
  connect(slider_, &QSlider::actionTriggered, this, [this] {
    // The slider moves after telling its action.
    QMetaObject::invokeMethod(this, [this] { Scrolled(); }, Qt::QueuedConnection);
  });
  connect(slider_, &QSlider::sliderMoved, this, [this] { Scrolled(); });
  ApplyLook();
}

void TKXTrackBar::ApplyLook() {
  slider_->setOrientation(orientation_ == tboHorizontal ? Qt::Horizontal : Qt::Vertical);
  switch (style_) {
    case tbsBoth: slider_->setTickPosition(QSlider::TicksBothSides); break;
    case tbsTop:
    case tbsLeft: slider_->setTickPosition(QSlider::TicksAbove); break;
    case tbsBottom:
    case tbsRight: slider_->setTickPosition(QSlider::TicksBelow); break;
  }
  // The range goes in before the value, because QSlider forces a value into the range it has at
  // that moment.
  slider_->setRange(rangeMin_, rangeMax_);
  slider_->setValue(position_);
  slider_->setTickInterval(tickFreq_);
  slider_->setSingleStep(lineSize_);
  slider_->setPageStep(pageSize_);
  slider_->setStyleSheet(sliderVisible_ ? QString() : QStringLiteral("QSlider::handle { background: transparent; border: none; }"));
}

void TKXTrackBar::resizeEvent(QResizeEvent* event) {
  TKXWinControl::resizeEvent(event);
  slider_->setGeometry(rect());
}

// Set the range first: with the default maximum of 100, SetPosition(500) leaves the thumb at 100,
// and a later SetRangeMax(1000) does not move it.
void TKXTrackBar::SetPosition(int position) {
  position_ = position;
  slider_->setValue(position);
}

void TKXTrackBar::SetRangeMin(int minimum) {
  rangeMin_ = minimum;
  slider_->setMinimum(minimum);
}

void TKXTrackBar::SetRangeMax(int maximum) {
  rangeMax_ = maximum;
  slider_->setMaximum(maximum);
}

void TKXTrackBar::SetTickFreq(int frequency) {
  tickFreq_ = frequency;
  slider_->setTickInterval(frequency);
}

void TKXTrackBar::SetLineSize(int size) {
  lineSize_ = size;
  slider_->setSingleStep(size);
}

void TKXTrackBar::SetPageSize(int size) {
  pageSize_ = size;
  slider_->setPageStep(size);
}

void TKXTrackBar::SetSliderVisible(bool visible) {
  sliderVisible_ = visible;
  ApplyLook();
}

void TKXTrackBar::SetOrientation(eTBOrientation orientation) {
  // Without this return a repeated call would swap width and height again. A real turn makes 100
  // by 20 into 20 by 100.
  if (orientation == orientation_) return;
  orientation_ = orientation;
  resize(height(), width());
  if (orientation == tboVertical) {
    if (style_ == tbsBottom) style_ = tbsRight;
    if (style_ == tbsTop) style_ = tbsLeft;
  } else {
    if (style_ == tbsLeft) style_ = tbsTop;
    if (style_ == tbsRight) style_ = tbsBottom;
  }
  ApplyLook();
}

void TKXTrackBar::SetStyle(eTBStyle style) {
  if (style == style_) return;
  style_ = style;
  // style_ is already set, and SetOrientation renames only styles of the other direction, so the
  // requested side survives the turn.
  if (style == tbsBottom || style == tbsTop) SetOrientation(tboHorizontal);
  if (style == tbsRight || style == tbsLeft) SetOrientation(tboVertical);
  // Needed when the direction stays the same, as SetOrientation then returns before applying
  // anything.
  ApplyLook();
}

bool TKXTrackBar::ReadItem(std::int32_t& value) {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data || Reference.empty()) return false;
  const char* path = Reference.c_str();
  // The stored type picks the matching getter; for other types value stays untouched. Wide types
  // are cut to 32 bits, so a Qword of 4294967301 reads as 5.
  switch (data->TestData(path)) {
    case dtByte: value = data->GetByte(path); return true;
    case dtWord: value = data->GetWord(path); return true;
    case dtInt8: value = data->GetInt8(path); return true;
    case dtInt16: value = data->GetInt16(path); return true;
    case dtDword: value = std::int32_t(data->GetDword(path)); return true;
    case dtInt32: value = data->GetInt32(path); return true;
    case dtQword: value = std::int32_t(data->GetQword(path)); return true;
    case dtInt64: value = std::int32_t(data->GetInt64(path)); return true;
    default: return false;
  }
}

void TKXTrackBar::GetData() {
  std::int32_t value = 0;
  if (ReadItem(value)) SetPosition(value);
}

bool TKXTrackBar::SetData(const void* value, eSetOperation operation) {
  if (value) SetPosition(*static_cast<const std::int32_t*>(value));
  TKXDataObject* data = GetOwnerDataObject(this);
  if (!data || Reference.empty()) return false;
  const char* path = Reference.c_str();
  // The item keeps its own type and the position is cut to fit: 300 stored in a byte becomes 44.
  switch (data->TestData(path)) {
    case dtByte: data->SetByte(path, std::uint8_t(position_)); break;
    case dtWord: data->SetWord(path, std::uint16_t(position_)); break;
    case dtInt8: data->SetInt8(path, std::int8_t(position_)); break;
    case dtInt16: data->SetInt16(path, std::int16_t(position_)); break;
    case dtDword: data->SetDword(path, std::uint32_t(position_)); break;
    case dtInt32: data->SetInt32(path, position_); break;
    // A negative position is sign-extended, so -1 fills all 64 bits and ReadItem turns it back
    // into -1.
    case dtQword: data->SetQword(path, std::uint64_t(std::int64_t(position_))); break;
    case dtInt64: data->SetInt64(path, position_); break;
    default: break;
  }
  if (operation != setQuiet) {
    if (OnChangeData) OnChangeData(this, position_, false);
    CallHook(Globals->OnDataChanged, this);
  }
  return true;
}

// Reports the item's stored value rather than position_, and stays silent when no integer item is
// bound.
void TKXTrackBar::ChangeData(bool fromLoaded) {
  std::int32_t value = 0;
  if (OnChangeData && ReadItem(value)) OnChangeData(this, value, fromLoaded);
}

void TKXTrackBar::Scrolled() {
  // One movement can arrive through both signals; once position_ has caught up, the further calls
  // end here.
  if (slider_->value() == position_) return;
  position_ = slider_->value();
  // The null value makes SetData write position_, which therefore has to be updated first.
  SetData(nullptr, setStore);
  if (OnChangeData) OnChangeData(this, position_, false);
  CallHook(Globals->OnDataChanged, this);
}

bool TKXTrackBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) SetActive();
  if (event->type() == QEvent::FocusOut) SetInactive();
  // The event is only observed; the base class decides whether it still reaches the slider.
  return TKXWinControl::eventFilter(watched, event);
}
