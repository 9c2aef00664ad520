#pragma once

#include "framework/controls/KXForm.h"
#include "appraisal/identification/texts/ChoiceTable.h"
#include "framework/controls/sheet/SheetFollowers.h"

#include <cstdint>
#include <optional>

class TFJednotkyFrame;
class TFOpotrebeniFrame;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// "Přehled jednotek - jednotka": the detail of one unit of an apartment building's unit list
// (a "DC VECNA THU" record handed over with SetNextFormData), edited in place: description,
// classification, reconstruction, rooms and areas, wear and prices.
class TFVecnaForm : public TKXForm {
  Q_OBJECT

 public:
  explicit TFVecnaForm(QWidget* owner = nullptr);

  // 0: the units bound to the identification (no unit numbers); 1: units entered by hand (no
  // title-deed unit). Both count the rooms' areas as countable areas.
  void SetListMode(std::uint8_t mode);
  void RecomputeUnitPrice();

  void KXCheckBox3ChangeData(bool checked);
  void KXSelection10SetParams();
  void KXSelection11ChangeData(std::int32_t value, bool fromLoaded);
  void KXSelection15ChangeData(std::int32_t value, bool fromLoaded);
  void KXCheckBox48ChangeData(bool checked, bool fromLoaded);
  void KXCheckBox49ChangeData(bool checked, bool fromLoaded);
  void KXButton1Click();
  void KXButton2Click();

  TKXPanel* NumbersPanel() const { return numbersPanel_; }
  TKXPanel* DeedPanel() const { return deedPanel_; }
  TKXStringEdit* UnitNumberEdit() const { return unitNumber_; }
  TKXStringEdit* EntranceEdit() const { return entrance_; }
  TKXCheckBox* ReconstructionBox(int number) const;
  TKXIntEdit* TotalYearEdit() const { return totalYear_; }
  TKXIntEdit* PartialYearEdit() const { return partialYear_; }
  TKXDoubleEdit* UnitPriceEdit() const { return unitPrice_; }
  TKXDoubleEdit* BudgetEdit() const { return budget_; }
  TFJednotkyFrame* UnitsFrame() const { return units_; }
  TFOpotrebeniFrame* WearFrame() const { return wear_; }

 private:
  void BuildHead(QWidget* content);
  void BuildReconstruction(QWidget* content, int top);
  void BuildPrices(QWidget* content, int top);
  void ConnectUnitsFrame();
  // The controls below the rooms' frame keep their distance to its bottom as it grows with its
  // lines; the scroll box's range follows them.
  void FollowUnitsFrame();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void EnableDetailBoxes();

  TKXPanel* deedPanel_ = nullptr;
  TKXPanel* numbersPanel_ = nullptr;
  TKXSelection* deedUnit_ = nullptr;
  TKXStringEdit* entrance_ = nullptr;
  TKXStringEdit* unitNumber_ = nullptr;
  // 48 "celková", 49 "dílčí", then 50, 51, 7, 8, 9.
  TKXCheckBox* reconstruction_[7] = {};
  TKXLabel* totalYearLabel_ = nullptr;
  TKXLabel* partialYearLabel_ = nullptr;
  TKXIntEdit* totalYear_ = nullptr;
  TKXIntEdit* partialYear_ = nullptr;
  TFJednotkyFrame* units_ = nullptr;
  TFOpotrebeniFrame* wear_ = nullptr;
  TKXDoubleEdit* unitPrice_ = nullptr;
  TKXDoubleEdit* purchasePrice_ = nullptr;
  TKXDoubleEdit* budget_ = nullptr;
  TKXLabel* budgetLabel_ = nullptr;
  TKXLabel* budgetUnit_ = nullptr;
  ChoiceTable deedChoices_;
  std::optional<TControlsBelow> belowUnits_;
};
