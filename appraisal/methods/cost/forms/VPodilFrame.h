#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>

class TKXCheckBox;
class TKXIntEdit;
class TKXString;
class QWidget;

// "Vlastnický podíl": an ownership share as a fraction, bound to the sub-record its hint names
// ("VPodil"); the method applies it to a value when it is switched on.
class TFVPodilFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFVPodilFrame(QWidget* owner);

  void KXCheckBox1ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXIntEdit1Validate(TKXIntEdit* sender, std::int32_t value, TKXString& message, bool& result);
  void KXIntEdit2Validate(TKXIntEdit* sender, std::int32_t value, TKXString& message, bool& result);

  TKXCheckBox* ShareCheck() const { return check_; }
  TKXIntEdit* NumeratorEdit() const { return numerator_; }
  TKXIntEdit* DenominatorEdit() const { return denominator_; }

 private:
  TKXCheckBox* check_ = nullptr;
  QWidget* fraction_ = nullptr;
  TKXIntEdit* numerator_ = nullptr;
  TKXIntEdit* denominator_ = nullptr;
};
