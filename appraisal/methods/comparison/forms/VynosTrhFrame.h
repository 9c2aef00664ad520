#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "platform/rtl/text/AnsiText.h"

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXDoubleEdit;
class TKXIntEdit;
class TKXLabel;
class TKXMethod;
class TKXPageControl;
class TKXPanel;
class TKXReview;
class TKXRichText;
class TKXSelection;
class TKXSheet;
class TKXString;
class TKXStringEdit;
class TSheetModel;

// "Tržní výnosová cena": the frame in which the user edits one market yield valuation of a
// valued object in the current or the future state (the method's "DC_VYNOSOVA_TRH" record, the
// object's record as the extra data). Page "Zatřídění" holds the rent rows, yearly profits,
// costs, rate and its build-up and the economic lifetime in three columns; page "Popis" the
// description. The frame computes each rent row and yearly profit itself and has the method
// recomputed after every change; the variants 29 to 34 differ only in the panels shown.
class TFVynosTrhFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  // The method is the one SetMethod binds; the set-up reads its appraisal before that.
  TFVynosTrhFrame(QWidget* owner, TKXMethod* method);
  ~TFVynosTrhFrame() override;

  // The variant index is the owner form's mode.
  void SetFormMode(std::uint8_t mode) override { SetupForVariant(mode); }
  void SetupForVariant(std::uint8_t variantIndex);
  void SetMethod(TKXMethod* method, bool isFuture);
  void Recompute();

  // One of the build-up's copies: the panel's row controls.
  struct BuildUpPanel {
    TKXPanel* panel = nullptr;
    TKXSelection* category = nullptr;
    TKXSelection* rating = nullptr;
    TKXSelection* country = nullptr;
    // The rate edits of the eight components in their order, then the total.
    TKXDoubleEdit* rates[9] = {};
    TKXStringEdit* notes[8] = {};
  };

  // One of the five costs: its choice of basis, percentage and amount.
  struct CostRow {
    const char* item;  // "Udrzba", "Provoz", "Pojisteni", "Dan", "Ostatni"
    TKXSelection* basis = nullptr;
    TKXDoubleEdit* percent = nullptr;
    TKXDoubleEdit* amount = nullptr;
  };

  // Handlers, as the frame binds them.
  void KXSheet1DataChanged(int row, int col);
  void KXSheet1LineInserted(TKXDataObject* row);
  void KXSheet1LineDeleted();
  void KXSheet2DataChanged(int row, int col);
  void KXSheet2LineChanged();
  void KXCheckBox1ChangeData(bool fromLoaded);
  void CostBasisChangeData(CostRow& cost, bool fromLoaded);
  void CostPercentChangeData(CostRow& cost, bool fromLoaded);
  void CostAmountChangeData(bool fromLoaded);
  void KXDoubleEdit1ChangeData(bool fromLoaded);
  void KXDoubleEdit30ChangeData(bool fromLoaded);
  void ValueInputChangeData(bool fromLoaded);
  void CategoryChangeData(std::int32_t value, bool fromLoaded);
  void RatingChangeData(std::int32_t value, bool fromLoaded);
  void CountryChangeData(std::int32_t value, bool fromLoaded);
  void RateComponentChangeData(bool fromLoaded);
  void KXIntEdit4ChangeData(bool fromLoaded);
  void KXIntEdit3Validate(std::int32_t value);
  void ValidatePrirazkaENB(double value, TKXString& message, bool& result);
  void ValidatePrirazkaFyzickaRizika(double value, TKXString& message, bool& result);
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void KXButton5Click();
  void Help001Click();

  // The controls, for the window that hosts the frame and for the tests.
  TKXPageControl* Pages() const { return pages_; }
  TKXPanel* Panel(const char* name) const;
  TKXSheet* RentSheet() const { return sheet1_; }
  TKXSheet* ProfitSheet() const { return sheet2_; }
  TKXDoubleEdit* DoubleEdit(int number) const;
  TKXIntEdit* IntEdit(int number) const;
  TKXButton* Button(int number) const { return buttons_[number - 1]; }
  TKXCheckBox* MaintenanceBox() const { return checkBox1_; }
  TKXRichText* MaintenanceReason() const { return richText1_; }
  TKXRichText* Description() const { return description_; }
  TKXLabel* Label(const char* name) const;
  const BuildUpPanel& BuildUp(bool second) const { return buildUps_[second ? 1 : 0]; }
  CostRow& Cost(int index) { return costs_[index]; }
  TKXMethod* Method() const { return method_; }
  bool RatePerRow() const { return ratePerRow_; }
  bool RentAnalysis() const { return rentAnalysis_; }
  const SelItem* CostBasisItems() const { return costBases_.empty() ? nullptr : costBases_.data(); }

 private:
  void BuildLayout();
  void BuildLeftColumn(QWidget* column);
  void BuildCostColumn(QWidget* column);
  void BuildRightColumn(QWidget* column);
  void BuildBuildUp(BuildUpPanel& buildUp, QWidget* column, const char* name, bool second);
  void BuildDescriptionPage();
  void BindHandlers();
  // The key of the yield method's texts in the text stack.
  static constexpr std::uint16_t kTextContext = 204;

  TKXReview* Document() const;
  TKXDataObject* Data() const { return GetDataObject(); }
  TKXDataObject* RootRecord() const;
  // The unit rent a row of the kind takes: the rent analysis's, or 0 without the analysis.
  double UnitRentOfKind(std::uint32_t kind) const;
  TKXDataObject* RentRow(int row) const;
  void StoreReproductionPrice();
  void Reload(std::initializer_list<TKXDoubleEdit*> edits);
  void ReloadTotals();
  void ReloadAfterTakeOver();
  bool ConfirmClearing(AnsiText question);
  bool AskYesNo(AnsiText question);
  void TakeOverFromCostMethod();
  void AppendBuildingFloors(TKXDataObject& costData, int number);
  void ApplyMaintenanceByAge();
  void ShowMaintenanceReason(bool manual);
  // Each panel takes the height of its visible rows, so that hidden rows leave no gap.
  void FitPanels();
  void EnableBuildUpChoices();
  void TakeCapRateFromBuildUp();
  void ReloadBuildUpRow(int component);
  std::uint32_t SurchargeClass();

  TKXMethod* method_ = nullptr;
  bool isFuture_ = false;
  bool rentAnalysis_ = false;
  bool ratePerRow_ = false;
  std::vector<SelItem> costBases_;

  TKXPageControl* pages_ = nullptr;
  std::vector<TKXPanel*> panels_;
  std::vector<TKXLabel*> labels_;
  std::vector<std::pair<int, TKXDoubleEdit*>> doubles_;
  std::vector<std::pair<int, TKXIntEdit*>> ints_;
  TKXSheet* sheet1_ = nullptr;
  TKXSheet* sheet2_ = nullptr;
  TKXButton* buttons_[5] = {};
  TKXCheckBox* checkBox1_ = nullptr;
  TKXRichText* richText1_ = nullptr;
  TKXRichText* description_ = nullptr;
  TKXButton* help001_ = nullptr;
  BuildUpPanel buildUps_[2];
  CostRow costs_[5] = {{"Udrzba"}, {"Provoz"}, {"Pojisteni"}, {"Dan"}, {"Ostatni"}};
};

