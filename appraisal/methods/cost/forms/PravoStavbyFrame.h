#pragma once

#include "framework/controls/KXCustomFrame.h"

class TKXDoubleEdit;
class TKXIntEdit;

// "Výpočet hodnoty práva stavby": the inputs of the value of a building right on the
// recapitulation's record and the value computed from them.
class TFPravoStavbyFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFPravoStavbyFrame(QWidget* owner);

  void KXDoubleEditChangeData(bool fromLoaded);
  void KXIntEditChangeData(bool fromLoaded);

  TKXDoubleEdit* DoubleEdit(int number) const { return doubles_[number - 1]; }
  TKXIntEdit* IntEdit(int number) const { return ints_[number - 1]; }

 private:
  void ComputeValue();

  TKXDoubleEdit* doubles_[7] = {};
  TKXIntEdit* ints_[2] = {};
};
