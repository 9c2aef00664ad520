#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"
#include "appraisal/sections/recap/DevelopmentUnits.h"

#include <cstdint>
#include <utility>
#include <vector>

class QAction;
class QScrollArea;
class QTabWidget;
class TGridColumn;
class TForm;
class TKXButton;
class TKXCheckBox;
class TKXDataObject;
class TKXDoubleEdit;
class TKXLabel;
class TKXPanel;
class TKXSheet;
class TWinControl;

// The recapitulation of a development project (property types 171 to 174): for an apartment
// or multi-purpose building the sheets of its flats, non-residential units and garage places
// with their usual prices and totals, for a project of family houses or building land the
// summary of houses and land with its coefficients, and for every project the tab of the
// recapitulated usual prices, the purchase price, the comments and the suitability
// conditions. The frame works on the appraisal's root record: every path below is relative to
// it. Internal users of the HS bank exchange the units with a spreadsheet as a CSV file.
class TFRekapitulaceDP : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFRekapitulaceDP(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;
  // Every total the frame shows, and the limits of the recapitulated usual prices.
  void RecomputeUnitTotals();
  // The tabs of the property type: the unit tabs for 173 and 174, the houses for 171 and 172.
  void ShowTabsFor(std::uint16_t propertyType);

  // The handlers of the unit sheets, the commands and the CSV buttons.
  void UnitSheetDataChanged(TUnitKind kind, int row, int col);
  void SetUsualPricesFromSource(TUnitKind kind, TUnitPriceSource source);
  void SetUsualPricesAutomatically(TUnitKind kind);
  void ExportCSVClick();
  void ImportCSVClick();
  // The handlers of the family-house sheet and of its check box.
  void HouseSheetDataChanged(int row, int col);
  void SeparateLandChanged(bool fromLoaded);

  // The record of the units, from which the unit sheets and totals build their paths.
  AnsiString UnitsOverviewPath;

  QTabWidget* Tabs;
  QWidget* HousesTab;
  QWidget* PricesTab;

  // One tab of units.
  struct TUnitTab {
    QWidget* page = nullptr;
    TKXLabel* legend = nullptr;
    TKXSheet* sheet = nullptr;
    // The sheet's menu, in its order.
    std::vector<std::pair<QAction*, TUnitPriceSource>> menu;
    TKXButton* comparisonButton = nullptr;
    TKXButton* yieldButton = nullptr;
    TKXButton* automaticButton = nullptr;
    TKXDoubleEdit* area = nullptr;
    // Purchase price, OCS, OCS without VAT, OCB, OCB without VAT.
    TKXDoubleEdit* totals[5] = {};
    TKXLabel* totalCaptions[4] = {};
  };
  TUnitTab Units[3];
  TKXButton* ExportCSV;
  TKXButton* ImportCSV;

  TKXSheet* HouseSheet;
  TKXCheckBox* SeparateLand;
  TKXLabel* HouseTotalCaption;
  // Houses BS, land, OCB, OCB without VAT, OCS, OCS without VAT.
  TKXDoubleEdit* HouseTotals[6];

  TKXLabel* PurchaseHeading;
  TKXDoubleEdit* PurchasePrice;
  TKXPanel* SuitabilityPanel;
  TKXSheet* SuitabilitySheet;
  TKXPanel* PricesPanel;
  TKXLabel* SumsCaption;
  TKXLabel* NetSumsCaption;
  TKXLabel* UsualPriceCaption;
  TKXLabel* NetUsualPriceCaption;
  TKXLabel* CommentHeading;
  // Current and future state.
  TKXDoubleEdit* Sums[2];
  TKXDoubleEdit* NetSums[2];
  TKXDoubleEdit* UsualPrice[2];
  TKXDoubleEdit* NetUsualPrice[2];
  TKXDoubleEdit* MinimumPrice;

 private:
  void BuildUnitTab(TUnitKind kind);
  void BuildUnitButtons(TUnitKind kind);
  void BuildUnitTotals(TUnitKind kind, int top);
  void BuildHousesTab();
  void BuildPricesTab();
  void BuildPurchasePanel(QWidget* parent);
  void BuildPricesPanel(QWidget* parent);
  void WordCaptions(std::uint32_t documentType, std::uint16_t methodologyCode, bool familyHouses);
  void LayOutSuitability(std::uint8_t mode);
  void RefreshHouses();
  void RefreshUnitTab(TUnitKind kind);
  void StackPricesTab();
  TKXDataObject* Root();
  TKXDataObject* UnitsOverview();

  QWidget* pricesContent_ = nullptr;
  std::vector<QWidget*> pricesPanels_;
  // The widgets of the future state on the "<OC>" tab.
  std::vector<QWidget*> futureWidgets_;
  // Captions worded by the document type, each with its design.
  std::vector<std::pair<TKXLabel*, const char*>> documentCaptions_;
  std::vector<std::pair<TGridColumn*, const char*>> columnCaptions_;
  const char* sumsDesign_;
};

// The frame of a development project's recapitulation with the tabs of its property type.
TWinControl* CreateDevelopmentRecapitulationFrame(TForm* window, TWinControl* parent, TKXDataObject& root,
                                                  std::uint16_t propertyType);
