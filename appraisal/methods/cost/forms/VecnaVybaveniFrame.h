#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class TCustomImageList;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXLabel;
class TKXList;
class TKXMemo;
class TKXPanel;
class TKXPopupMenu;
class TKXSheet;
class TSheetModel;
struct AppraisalCodes;
enum eEnableCell : std::uint8_t;

// "Vybavení": the construction elements of a building valued by the cost method ("Vybaveni" of
// its "DC VECNA THU" record, the budget composition "Skladba" in the budget variant) with their
// shares, descriptions, ratings, prices, completion and demolition, and the totals below them.
// Every edit that changes a value entering the price asks for a recalculation; the analytic
// wear frame of the same data follows added, deleted and renamed elements.
class TFVecnaVybaveniFrame : public TKXFrame {
  Q_OBJECT

 public:
  // The element sheet's columns.
  enum Column : int {
    kNumberColumn = 0,
    kNameColumn = 1,
    kShareColumn = 2,
    kDescriptionColumn = 4,
    kDescriptionButtonColumn = 5,
    kManualColumn = 6,
    kSubstandardColumn = 7,
    kAboveStandardColumn = 9,
    kMissingColumn = 10,
    kDetailColumn = 11,
    kPriceColumn = 12,
    kCompletionColumn = 14,
    kDemolitionColumn = 16,
    kReconstructionColumn = 18,
    kEditColumn = 19,
    kDeleteColumn = 20,
    kColumnCount = 21,
  };

  explicit TFVecnaVybaveniFrame(QWidget* parent);
  ~TFVecnaVybaveniFrame() override;

  // Lays the frame out for the variant and the appraisal's building state; once.
  void SetLayout(const AppraisalCodes& codes, std::uint8_t variantIndex);
  // Reloads the rows and the totals after the lists changed elsewhere.
  void Refresh();
  // Shows the shares, prices and totals the computation has just written, leaving the rows and
  // the cell being edited in place.
  void ShowComputedValues();

  void VybaveniSheetSelect();
  void VybaveniSheetButtonClick(TSheetModel* sender, int row, int col);
  void VybaveniSheetEditControlEnable(TSheetModel* sender, int row, int col, eEnableCell& enabled);
  void VybaveniSheetColumnShow(TSheetModel* sender, int col, bool& visible);
  void VybaveniSheetLineInserted(TSheetModel* sender, TKXDataObject* line);
  void VybaveniSheetLineDeleted(TSheetModel* sender, int row, TKXDataObject* item);
  void VybaveniSheetDataChanged(TSheetModel* sender, int row, int col);
  void VybaveniSheetCanInsertLine(TSheetModel* sender, int index, bool& can);
  void VybaveniSheetCanDeleteLine(TSheetModel* sender, int index, bool& can);
  void KXButton5Click();
  void KXButton6Click();
  void KXButton7Click();
  void KXCheckBox1ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXCheckBox10ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXCheckBox11ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void ShowDescriptionMenu(int row);
  void DescriptionMenuClick(QAction* item);

  TKXSheet* Sheet() const { return sheet_; }
  TKXPopupMenu* DescriptionMenu() const { return descriptionMenu_; }
  TKXLabel* Legend() const { return legend_; }
  TKXMemo* StandardDescription() const { return standard_; }
  TKXDoubleEdit* CompletionTotal() const { return completionTotal_; }
  TKXCheckBox* CompletionManual() const { return completionManual_; }
  TKXDoubleEdit* DemolitionTotal() const { return demolitionTotal_; }
  TKXCheckBox* DemolitionManual() const { return demolitionManual_; }
  TKXDoubleEdit* DemolitionCost() const { return demolitionCost_; }
  TKXCheckBox* DemolitionCostManual() const { return demolitionCostManual_; }
  TKXButton* CompletionZeroButton() const { return completionZero_; }
  TKXButton* CompletionFullButton() const { return completionFull_; }
  TKXButton* SummaryButton() const { return summary_; }

 signals:
  void RecalculateRequested();

 private:
  void BuildSheet();
  void BuildTotals();
  void BuildButtons();
  void ConnectSheet();
  void ShowByState(const AppraisalCodes& codes);
  void ArrangePanels();
  TKXDataObject* Element(int row) const;
  TKXList* Elements() const;
  // Opens "Další konstrukce" for the row; false when the appraiser cancelled it.
  bool EditElement(TKXDataObject* element);
  void OpenDetail(int row);
  void AskToDelete(int row);
  void Recalculate();
  void ReloadTotals();
  void ReloadRows();
  void RefreshAnalyticRows();
  void ManualTotalChanged(TKXDoubleEdit* total, bool manual, bool fromLoaded);

  std::unique_ptr<TCustomImageList> classImages_;
  TKXSheet* sheet_ = nullptr;
  TKXPopupMenu* descriptionMenu_ = nullptr;
  std::vector<TOfferedVybaveni> offered_;
  int menuRow_ = -1;
  TKXLabel* legend_ = nullptr;
  TKXMemo* standard_ = nullptr;
  TKXDoubleEdit* completionTotal_ = nullptr;
  TKXCheckBox* completionManual_ = nullptr;
  TKXLabel* completionManualCaption_ = nullptr;
  TKXDoubleEdit* demolitionTotal_ = nullptr;
  TKXCheckBox* demolitionManual_ = nullptr;
  TKXDoubleEdit* demolitionCost_ = nullptr;
  TKXCheckBox* demolitionCostManual_ = nullptr;
  TKXButton* completionZero_ = nullptr;
  TKXButton* completionFull_ = nullptr;
  TKXButton* summary_ = nullptr;
  std::array<bool, kColumnCount> columnShown_{};
  std::uint8_t variant_ = 0;
  bool manualCompletionAllowed_ = false;
};
