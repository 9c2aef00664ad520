#pragma once

#include "appraisal/sections/forms/Rpriiframe.h"
#include "appraisal/sections/recap/RecapSourcePages.h"
#include "appraisal/sections/recap/RecapitulationLayout.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QTabWidget;
class TFCenoveUkazatele;
class TFPravoStavbyFrame;
class TForm;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXGroupBox;
class TKXLabel;
class TKXPanel;
class TKXReview;
class TKXRichText;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TWinControl;

// The section "Rekapitulace": the values of the valuation methods for the current and the
// future state and the appraisal's final figures (usual prices, purchase price, saleability,
// main method, the bank's texts, suitability conditions, approval). Its panels stand one below
// the other; UpdateFromData lays them out for the property type, building type and
// methodology, and the handlers keep the derived figures in step with what the user types.
class TFRekapitulace : public TKXRiiFrame {
  Q_OBJECT

 public:
  explicit TFRekapitulace(QWidget* owner);

  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodologyCode) override;
  const TRecapitulationLayout& Layout() const { return layout_; }

  // The handlers of the usual prices, the purchase price and the agricultural button.
  void CurrentUsualPriceChanged(double value, bool fromLoaded);
  void FutureUsualPriceChanged(double value, bool fromLoaded);
  void PurchasePriceChanged(double value);
  void AgriculturalButtonClick();
  void ManualTotalsChanged(bool future, bool ticked);
  void PartsUsualPriceChanged(bool future);
  void TypedDocumentKindChosen(int index);
  // The menu of the typed document kinds, below its "..." button.
  void ShowTypedDocumentKindMenu();

  // Overview.
  TKXPanel* HeadingsPanel;
  TKXPanel* CostPanel;
  TKXPanel* ReproductionPanel;
  TKXPanel* ComparisonPanel;
  TKXPanel* YieldPanel;
  TKXPanel* LandPanel;
  // Parts sheets with their manual totals.
  TKXPanel* PartsPanel;
  QTabWidget* PartsTabs;
  TKXSheet* PartsSheets[2];
  TKXCheckBox* ManualTotals[2];
  std::vector<TKXDoubleEdit*> TotalEdits[2];
  // Purchase price and agricultural land.
  TKXPanel* PurchasePanel;
  TKXDoubleEdit* PurchasePrice;
  TKXSelection* DocumentKind;
  TKXStringEdit* DocumentKindTyped;
  TKXButton* DocumentKindMenuButton;
  TKXStringEdit* DocumentDate;
  TKXButton* PurchaseHelp;
  TKXPanel* PurchaseTextPanel;
  TKXPanel* AgriculturalPanel;
  TKXDoubleEdit* AgriculturalPrices[7];
  TKXButton* AgriculturalButton;
  TKXPanel* AcceptedPriceRow;
  TKXDoubleEdit* UnitPurchasePriceEdit;
  TKXDoubleEdit* AcceptedPriceEdit;
  // Usual prices, standard and compact.
  std::vector<QWidget*> StandardRows;
  std::vector<QWidget*> CompactRows;
  TKXDoubleEdit* UsualPrice[2];
  TKXLabel* UsualPriceCaption;
  TKXPanel* UnitSumsRow;
  TKXLabel* UnitSumsCaption;
  TKXDoubleEdit* UnitSums[2];
  TKXPanel* EuroRow;
  TKXDoubleEdit* EuroPrice[2];
  TKXLabel* EuroDate;
  TKXPanel* MinimumPriceRow;
  TKXButton* MinimumPriceHelp;
  TKXPanel* InvestmentsRow;
  TKXDoubleEdit* CompactUsualPrice[2];
  TKXPanel* CompactFutureRow;
  TKXPanel* CompactMinimumRow;
  TKXPanel* CompactSumsRow;
  TKXPanel* CompactInvestmentsRow;
  // The embedded price indicators and the texts.
  TFCenoveUkazatele* PriceIndicators;
  // The value of a building right, shown while the title page has one.
  TFPravoStavbyFrame* BuildingRight;
  TKXPanel* CommentPanel;
  TKXLabel* CommentCaption;
  TKXPanel* SuitabilitySheetPanel;
  TKXSheet* SuitabilitySheet;
  TKXPanel* StrengthsPanel;
  TKXPanel* SuitabilityTextPanel;
  TKXPanel* FutureSuitabilityTextPanel;
  TKXPanel* InternalMessagePanel;
  TKXPanel* ApprovalPanel;
  TKXGroupBox* Approval;
  TKXLabel* TechnicianCaption;
  TKXSelection* Technician;

 private:
  void BuildOverview();
  void BuildPartsSheets();
  void BuildPurchase();
  void BuildAgricultural();
  void BuildUsualPrices();
  void BuildCompactUsualPrices();
  void BuildTexts();
  void BuildApproval();
  void ApplyLayout(const TRecapitulationContext& context);
  void WordValueTerm(std::uint32_t documentType);
  TKXDoubleEdit* SourcedDouble(QWidget* parent, int left, int top, const AnsiString& reference, TRecapSource source,
                               bool future);
  // Names in the hints of the values taken from other pages the pages of this appraisal.
  void NameSourcePages(std::uint32_t propertyGroup);
  // Stacks the visible panels from the top in their order.
  void StackPanels();
  TKXReview* Appraisal();

  TRecapitulationLayout layout_;
  bool onlyCurrentState = false;
  bool euroValues = false;
  // The panels top to bottom, and the captions worded by the value term with their designs.
  std::vector<QWidget*> panels_;
  std::vector<std::pair<TKXLabel*, const char*>> valueTermCaptions_;
  // The future state's edits and units of the cost, reproduction, comparison and yield panels,
  // and of the land panel.
  std::vector<QWidget*> futureValueEdits_;
  std::vector<QWidget*> futureLandEdits_;
  // The future usual price and its euro value with their units.
  std::vector<QWidget*> futureUsualWidgets_;
  // The boxes of values taken from other pages, with the kind and the state (future) of each.
  std::vector<std::pair<TKXDoubleEdit*, std::pair<TRecapSource, bool>>> sourcedEdits_;
};


// The section frame of the page "Rekapitulace", parented into the given control: for a
// development project (property group 17) the frame of its own on the appraisal's root record.
TWinControl* CreateRecapitulationFrame(TForm* window, TWinControl* parent);
