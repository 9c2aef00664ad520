#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>
#include <initializer_list>

class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXMainEdit;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// "Opotřebení": the wear of a building as a whole, bound to the sub-record its hint names
// ("Opotrebeni"). The variant decides which panels show; the lifetimes are completed and the
// wear computed by the depreciation routines whenever a lifetime is edited.
class TFOpotrebeniFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFOpotrebeniFrame(QWidget* owner);

  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXIntEdit1ChangeData(TKXIntEdit* sender, std::int32_t value, bool fromLoaded);
  void KXStringEdit1ChangeData(TKXStringEdit* sender, const char* text, bool fromLoaded);
  void KXIntEdit2ChangeData(TKXIntEdit* sender, std::int32_t value, bool fromLoaded);
  void KXIntEdit3ChangeData(TKXIntEdit* sender, std::int32_t value, bool fromLoaded);
  void KXIntEdit4ChangeData(TKXIntEdit* sender, std::int32_t value, bool fromLoaded);

  TKXSelection* VariantSelection() const { return variant_; }
  TKXIntEdit* AgeEdit() const { return age_; }
  TKXStringEdit* YearEdit() const { return year_; }
  TKXIntEdit* RemainingEdit() const { return remaining_; }
  TKXIntEdit* TotalEdit() const { return total_; }
  TKXIntEdit* BasicLifetimeEdit() const { return basic_; }
  TKXDoubleEdit* EstimateEdit() const { return estimate_; }
  TKXDoubleEdit* LongLifeEdit() const { return longLife_; }
  TKXLabel* ResultLabel() const { return result_; }

 private:
  void BuildPanels();
  void ArrangePanels(std::uint8_t panels);
  // Completes the lifetimes after an edit and reloads the edits named.
  void LifetimeEdited(std::uint8_t field, std::initializer_list<TKXMainEdit*> reload);
  void ShowWear(double wear);
  std::int16_t ValuationYearOfContext();
  // Only an edit that holds a value completes the others.
  bool LifetimeFilled(TKXIntEdit* edit) const;

  TKXPanel* panels_[6] = {};
  TKXSelection* variant_ = nullptr;
  TKXIntEdit* age_ = nullptr;
  TKXStringEdit* year_ = nullptr;
  TKXIntEdit* remaining_ = nullptr;
  TKXIntEdit* total_ = nullptr;
  TKXIntEdit* basic_ = nullptr;
  TKXDoubleEdit* longLife_ = nullptr;
  TKXDoubleEdit* estimate_ = nullptr;
  TKXLabel* result_ = nullptr;
};
