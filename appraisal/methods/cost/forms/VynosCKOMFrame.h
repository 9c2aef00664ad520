#pragma once

#include "framework/controls/KXCustomFrame.h"

#include <cstdint>

class QResizeEvent;
class TKXButton;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXMethod;
class TKXPageControl;
class TKXSelection;
class TKXSheet;
class TSheetModel;
class TKXRichText;

// The frame of the ČKOM yield variants (40 to 42) on a method record of DC_VYNOSOVA_TRH: the
// rent rows, the income, the costs on their bases, the growth and inflation of the variant,
// the rate and the lifetime, and the description. It keeps "Reprodukci cena" at the buildings'
// reproduction cost of the method's state and has the method recomputed after every change.
class TFVynosCKOMFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  // The owner holds the method record and the valued object's record for its next frame.
  TFVynosCKOMFrame(QWidget* owner, std::uint8_t variantIndex);

  void SetFormMode(std::uint8_t) override {}

  void SetupForVariant(std::uint8_t index);
  // Binds the frame to its method and state, prices the costs by the buildings and computes.
  void UpdateReprodukciCena(TKXMethod* method, bool isFuture);
  void Recompute();
  // The reproduction cost of the buildings of the valued object's part in the frame's state.
  double SumBuildingRcb() const;

  void KXSheet1DataChanged(TSheetModel* sender, int row, int col);
  void KXDoubleEdit1ChangeData(bool fromLoaded);
  void KXSelectionChangeData(int cost, std::int32_t basis, bool fromLoaded);
  void KXDoubleEditPercentChangeData(int cost);
  void KXButton1Click();
  void KXButton2Click();

  TKXPageControl* Pages() const { return pages_; }
  TKXSheet* Sheet() const { return sheet_; }
  TKXButton* TakeOverButton() const { return takeOver_; }
  TKXButton* RepriceButton() const { return reprice_; }
  QWidget* GrowthRow() const { return growthRow_; }
  QWidget* InflationRow() const { return inflationRow_; }
  QWidget* GrowthPanel() const { return growthPanel_; }
  TKXSelection* BasisChoice(int cost) const { return costs_[cost].basis; }
  TKXDoubleEdit* PercentEdit(int cost) const { return costs_[cost].percent; }
  TKXDoubleEdit* AmountEdit(int cost) const { return costs_[cost].amount; }
  TKXDoubleEdit* Edit(const char* name) const;
  TKXIntEdit* LifetimeEdit() const { return lifetime_; }
  TKXRichText* Description() const { return description_; }
  TKXMethod* Method() const { return method_; }
  bool IsFuture() const { return future_; }

 protected:
  // The pages take the frame's whole room; the classification scrolls inside its page.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct CostRow {
    TKXSelection* basis = nullptr;
    TKXDoubleEdit* percent = nullptr;
    TKXDoubleEdit* amount = nullptr;
  };

  void BuildRentPanel(QWidget* page);
  int BuildIncomePanel(QWidget* page, int top);
  int BuildCostPanels(QWidget* page, int top);
  int BuildTaxPanel(QWidget* page, int top);
  int BuildValuePanels(QWidget* page, int top);
  TKXDataObject* Root() const;
  TKXDataObject* RentRow(int row) const;
  void ReloadComputed();

  std::uint8_t variantIndex_;
  TKXMethod* method_ = nullptr;
  bool future_ = false;
  TKXPageControl* pages_ = nullptr;
  TKXSheet* sheet_ = nullptr;
  TKXButton* takeOver_ = nullptr;
  TKXButton* reprice_ = nullptr;
  CostRow costs_[3];
  QWidget* growthPanel_ = nullptr;
  QWidget* growthRow_ = nullptr;
  QWidget* inflationRow_ = nullptr;
  TKXIntEdit* lifetime_ = nullptr;
  TKXRichText* description_ = nullptr;
};
