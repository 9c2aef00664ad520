#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>

class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXSelection;
class QWidget;

// "Věcné břemeno": the easement of a land valuation, bound to the sub-record its hint names
// ("VBremena"): whether it applies, its yearly benefit and its term, which the method takes off
// the price. The benefit and the term are shown while the easement applies; the number of years
// only for a term of a given number of years.
class TFVBremenaFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFVBremenaFrame(QWidget* owner);

  void KXCheckBox1ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);

  TKXCheckBox* EasementCheck() const { return check_; }
  TKXDoubleEdit* BenefitEdit() const { return benefit_; }
  TKXSelection* TermKindChoice() const { return termKind_; }
  TKXIntEdit* YearsEdit() const { return years_; }
  QWidget* Details() const { return details_; }

 private:
  TKXCheckBox* check_ = nullptr;
  QWidget* details_ = nullptr;
  TKXDoubleEdit* benefit_ = nullptr;
  TKXSelection* termKind_ = nullptr;
  TKXIntEdit* years_ = nullptr;
};
