#pragma once

#include "framework/controls/KXForm.h"

class TKXButton;
class TKXIntEdit;
class TKXLabel;

// "Detail standardu konstrukce": the shares of substandard, standard, above-standard and missing
// construction of one construction element (its row is the form's data object).
class TFVecnaDetail : public TKXForm {
  Q_OBJECT

 public:
  explicit TFVecnaDetail(QWidget* owner);

  // Shows the element's number and name.
  void ShowConstruction();
  void KXButton1Click();

  TKXLabel* NrLabel() const { return number_; }
  TKXLabel* NameLabel() const { return name_; }
  TKXIntEdit* ShareEdit(int number) const { return shares_[number - 1]; }

 private:
  TKXLabel* number_ = nullptr;
  TKXLabel* name_ = nullptr;
  TKXIntEdit* shares_[4] = {};
  TKXButton* ok_ = nullptr;
};
