#pragma once

#include "appraisal/methods/comparison/forms/VynosTrhFrame.h"
#include "platform/rtl/text/AnsiText.h"
#include "appraisal/methods/comparison/yield/RentRollTypeChoices.h"

enum eEnableCell : std::uint8_t;
class TKXGroupBox;
class TKXList;

// The market yield frame of an appraisal that takes its rents from a rent roll: the rent rows
// name their object, parcel, floor and space type of the appraisal's catalogue, come from the
// cost method at the level of detail chosen ("Granularity") and keep the rows taken over
// ("Take") locked. Costs, rate and its build-up, lifetime and the variants are the market yield
// frame's.
class TFVynosTrhFrameRR : public TFVynosTrhFrame {
  Q_OBJECT

 public:
  TFVynosTrhFrameRR(QWidget* owner, TKXMethod* method);

  // The variant code is the owner form's mode.
  void SetFormMode(std::uint8_t mode) override { ApplyFormMode(mode); }
  void ApplyFormMode(std::uint8_t variantIndex);

  // The rent sheet's columns.
  enum RentRollColumn : int {
    rcObject,
    rcParcel,
    rcFloor,
    rcType,
    rcName,
    rcArea,
    rcUnitRent,
    rcMonthlyRent,
    rcYearlyRent,
    rcRate,
  };

  void KXSheet1DataChanged(int row, int col);
  void KXSheet1SelectionSetParams(const SelItem*& params);
  void KXSheet1EditControlEnable(int row, int col, eEnableCell& enabled);
  bool KXSheet1CanDeleteLine(int row);
  // A copy (source given) of a row taken over is refused.
  void KXSheet1LineInserted(TKXDataObject* line, TKXDataObject* source, int position);
  void KXGroupBox1ChangeData(bool fromLoaded);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KXButton4Click();
  void KXButton5Click();

  TKXGroupBox* Granularity() const { return granularity_; }
  const SelItem* TypeChoices() const { return typeChoices_.Items(); }

 private:
  void BuildRentRollSheet();
  void BuildGranularity();
  void PlaceRentPanelAcross();
  void BindRentRollHandlers();
  void ShowGranularityColumns();
  TKXReview* Review() const;
  TKXDataObject* Root() const;
  TKXList* SpaceTypes() const;
  TKXDataObject* RentRollRow(int row) const;
  std::uint32_t PartIndex() const;
  bool Future() const;
  bool AskYesNo(AnsiText question) const;
  void ReloadAfterTakeOver();
  void ReloadRentTotals();

  TKXGroupBox* granularity_ = nullptr;
  RentRollTypeChoices typeChoices_;
};
