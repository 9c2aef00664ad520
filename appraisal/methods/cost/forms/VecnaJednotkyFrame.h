#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"

class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXLabel;
class TKXPageControl;
class TKXPanel;
class TKXReview;
class TKXSheet;
class TKXStringEdit;
struct SelItem;

// The cost-method valuation of a developer project's units, on the cost-method frame's tab
// "Přehled jednotek": the building's reproduction cost spread over the units of the unit
// overview that the method record ("DC VECNA THU") links to ("Prehled jednotek"), with the
// prices and values written into the unit rows.
//
// The frame takes the method record from its owner (the cost-method frame, or a form holding
// the record for the next frame). The host calls ArrangeHeader when it shows the tab; the
// header's buttons work by themselves, and the host may pass its own buttons on to the public
// handlers. Recalculated is emitted after every "Přepočítat".
class TFVecnaJednotkyFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFVecnaJednotkyFrame(QWidget* parent);

  // Lays the header out for the appraisal's units in one or several buildings.
  void ArrangeHeader(TKXReview* appraisal);
  // "Přepočítat", "Nastavit rozestavěnost na 0 %" and "... na 100 %".
  void KXButton7Click();
  void KXButton5Click();
  void KXButton6Click();
  void KXCheckBox1ChangeData(bool fromLoaded);
  void UnitSheetDataChanged(OverviewUnitKind kind, int row, int col);
  void UnitSheetSelectionSetParams(OverviewUnitKind kind, int col, const SelItem*& params);

  TKXPanel* Header() const { return header_; }
  TKXPageControl* Pages() const { return pages_; }
  TKXSheet* UnitSheet(OverviewUnitKind kind) const { return sheets_[int(kind)]; }
  TKXStringEdit* BuildingEdit() const { return building_; }
  TKXLabel* BuildingLabel() const { return buildingLabel_; }
  TKXCheckBox* ManualPriceBox() const { return manualPrice_; }
  TKXDoubleEdit* ManualPriceEdit() const { return manualPriceEdit_; }
  TKXLabel* ManualPriceLabel() const { return manualPriceLabel_; }
  bool SeveralBuildings() const { return severalBuildings_; }

 signals:
  void Recalculated();

 private:
  void BuildHeader();
  void BuildSheet(OverviewUnitKind kind, const char* page, const char* name, const char* list);
  void Arrange(bool severalBuildings);
  TKXDataObject* Overview() const;
  void SetCompletion(double completion);

  TKXPanel* header_ = nullptr;
  TKXButton* recompute_ = nullptr;
  TKXLabel* buildingLabel_ = nullptr;
  TKXStringEdit* building_ = nullptr;
  TKXButton* noCompletion_ = nullptr;
  TKXButton* fullCompletion_ = nullptr;
  TKXCheckBox* manualPrice_ = nullptr;
  TKXLabel* manualPriceLabel_ = nullptr;
  TKXDoubleEdit* manualPriceEdit_ = nullptr;
  TKXPageControl* pages_ = nullptr;
  TKXSheet* sheets_[3] = {};
  TOverviewChoices typeChoices_;
  bool severalBuildings_ = false;
};
