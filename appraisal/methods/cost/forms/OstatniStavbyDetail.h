#pragma once

#include "framework/controls/KXForm.h"

class TKXButton;
class TKXDoubleEdit;

// "Detail ocenění ostatní stavby": an other structure of the land valuation (its row is the
// form's data object) valued from its built-up volume, completion and wear.
class TFOstatniStavbyDetail : public TKXForm {
  Q_OBJECT

 public:
  explicit TFOstatniStavbyDetail(QWidget* owner);

  void Recompute();
  void KXDoubleEdit1ChangeData(bool fromLoaded);
  void KXDoubleEdit2ChangeData(bool fromLoaded);
  void KXDoubleEdit4ChangeData(bool fromLoaded);
  void KXButton1Click();

  TKXDoubleEdit* Edit(int number) const { return edits_[number - 1]; }

 private:
  TKXDoubleEdit* edits_[6] = {};
  TKXButton* ok_ = nullptr;
};
