#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "core/classes/KXBasic.h"
#include "appraisal/identification/texts/ChoiceTable.h"

#include <cstdint>
#include <vector>

class QScrollArea;
class TFJednotkyFrame;
class TFOpotrebeniFrame;
class TFPodlaziFrameVecna;
class TFVecnaAnalytikaFrame;
class TFVecnaEnergieFrame;
class TFVecnaJednotkyFrame;
class TFVecnaPosouzeniFrame;
class TFVecnaVybaveniFrame;
class TFVymeraFrameVecna;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXGroupBox;
class TKXIntEdit;
class TKXLabel;
class TKXMemo;
class TKXMethod;
class TKXPageControl;
class TKXPanel;
class TKXPopupMenu;
class TKXReview;
class TKXRichText;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TKXTabSheet;

// "Věcná hodnota": the editor of one building or unit valued by the cost method, bound to the
// method's "DC VECNA THU" record (and to the object's record for its description). The form
// mode is the variant index: 0 by catalogue ("Vecna THU"), 1 by the price regulation ("Vecna
// AC"), 2 by budget ("Vecna Rozpocet"). Every value the frame shows beyond what the appraiser
// types comes from the method's computation, which each edit of a price input re-runs.
class TFVecnaFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  // The method, when given, is the one the frame edits outside an object window.
  explicit TFVecnaFrame(QWidget* owner, TKXMethod* method = nullptr);
  ~TFVecnaFrame() override;

  void SetFormMode(std::uint8_t variantIndex) override;
  // Computes the method of the object window that holds the frame (else the method it was
  // made for) and shows the new values.
  void Recalculate();
  // The method the frame was made for; the object window's current method wins when there is one.
  void SetMethod(TKXMethod* method) { method_ = method; }
  // The price sources of the catalogues that load, manual entry first; built on first use.
  const SelItem* BuildPriceSourceChoices();

  std::uint8_t VariantIndex() const { return variantIndex_; }
  bool ShortLists() const { return shortLists_; }
  TKXDataObject* Data() const { return GetDataObject(); }

  // ---- handlers of the classification tabs
  void TypStavbySelection1SetParams(TKXSelection* sender);
  void TypStavbySelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KonstrukceSelection1SetParams(TKXSelection* sender);
  void KonstrukceSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSelection3ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void StrechaSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void PodkroviSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void IngSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void IngSelection2ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void IngSelection3ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSelection4ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void FlatLayoutChangeData(int flat, std::int32_t value, bool fromLoaded);
  void KXGroupBox3ChangeData(TKXGroupBox* sender, std::int32_t value, bool fromLoaded);
  void RozpocetCheckChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void SupplementaryHeatingChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void Opotrebeni1SelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  // ---- the unit price
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void RTSJKSOSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void RTSKonstSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void UrsSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void JednotkaSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void JednotkaStringEditChangeData(TKXStringEdit* sender, const char* value, bool fromLoaded);
  void PodilySelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void JCenaDoubleEditChangeData(TKXDoubleEdit* sender, double value, bool fromLoaded);
  // ---- title deeds and the other state
  void KXSelection2SetParams(TKXSelection* sender);
  void KXSelection2ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXSelection10SetParams(TKXSelection* sender);
  void KXSelection10ChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void KXButton3Click();
  void KXButton4Click();
  // ---- cost indicators
  void THUButtonClick();
  void CSSYearClick(int year);
  void CSSPayedClick();

  // ---- the tabs; the element, analytic, energy and cost-assessment tabs are filled by
  // the frames that edit their lists.
  TKXPageControl* Pages = nullptr;
  TKXTabSheet* StavbaTab = nullptr;
  TKXTabSheet* JednotkaTab = nullptr;
  TKXTabSheet* VybaveniTab = nullptr;
  TKXTabSheet* AnalytikaTab = nullptr;
  TKXTabSheet* EnergieTab = nullptr;
  TKXTabSheet* PosouzeniTab = nullptr;
  TKXTabSheet* PrehledTab = nullptr;
  TKXTabSheet* PopisTab = nullptr;

  // ---- embedded frames
  TFPodlaziFrameVecna* FPodlaziFrameVecna1 = nullptr;
  TFVymeraFrameVecna* FVymeraFrameVecna1 = nullptr;
  TFJednotkyFrame* FJednotkyFrame1 = nullptr;
  TFOpotrebeniFrame* Opotrebeni1 = nullptr;
  TFOpotrebeniFrame* Opotrebeni3 = nullptr;
  TFVecnaVybaveniFrame* FVecnaVybaveniFrame1 = nullptr;
  TFVecnaAnalytikaFrame* FVecnaAnalytikaFrame1 = nullptr;
  TFVecnaEnergieFrame* FVecnaEnergieFrame1 = nullptr;
  TFVecnaPosouzeniFrame* FVecnaPosouzeniFrame1 = nullptr;
  TFVecnaJednotkyFrame* FVecnaJednotkyFrame1 = nullptr;

  // ---- controls of the building tab
  TKXSelection* TypStavbySelection1 = nullptr;
  TKXSelection* DruhStavbySelection1 = nullptr;
  TKXSelection* KXSelection2 = nullptr;
  TKXButton* KXButton3 = nullptr;
  TKXSelection* KonstrukceSelection1 = nullptr;
  TKXSelection* StrechaSelection1 = nullptr;
  TKXSelection* PodkroviSelection1 = nullptr;
  TKXSelection* IngSelection1 = nullptr;
  TKXSelection* IngSelection2 = nullptr;
  TKXSelection* IngSelection3 = nullptr;
  TKXLabel* IngLabel1 = nullptr;
  TKXLabel* IngLabel2 = nullptr;
  TKXDoubleEdit* IngHloubkaEdit = nullptr;
  TKXLabel* KXLabelCharakteristika = nullptr;
  TKXSelection* KXSelection3 = nullptr;
  TKXLabel* KXLabelVytapeni = nullptr;
  TKXSelection* KXSelection8 = nullptr;
  TKXSelection* KXSelection26 = nullptr;
  TKXSelection* KXSelection23 = nullptr;
  TKXSelection* KXSelection4 = nullptr;
  TKXSelection* FlatLayoutSelections[3] = {};
  TKXIntEdit* FlatRoomEdits[3] = {};
  TKXIntEdit* FlatKitchenEdits[3] = {};
  TKXCheckBox* FlatKitchenetteChecks[3] = {};
  TKXIntEdit* NonResidentialCountEdit = nullptr;
  TKXGroupBox* KXGroupBox3 = nullptr;
  TKXIntEdit* PocetStaniEdit = nullptr;
  TKXCheckBox* KXCheckBox2 = nullptr;
  TKXDoubleEdit* RozpocetEdit = nullptr;
  TKXSelection* KXSelection1 = nullptr;
  TKXButton* THUButton = nullptr;
  TKXPopupMenu* THUMenu = nullptr;
  TKXSelection* RTSDatabaseSelection = nullptr;
  TKXSelection* RTSJKSOSelection = nullptr;
  TKXSelection* RTSKonstSelection = nullptr;
  TKXSelection* UrsSelection = nullptr;
  TKXSheet* UrsSheet = nullptr;
  TKXButton* UrsAddButton = nullptr;
  TKXButton* UrsRemoveButton = nullptr;
  TKXSelection* PodilySelection = nullptr;
  TKXDoubleEdit* JCenaDoubleEdit = nullptr;
  TKXLabel* JCenaUnitLabel = nullptr;
  TKXLabel* JednotkaLabel = nullptr;
  TKXSelection* JednotkaSelection = nullptr;
  TKXStringEdit* JednotkaStringEdit = nullptr;
  TKXDoubleEdit* JCenaSimpleEdit = nullptr;
  TKXDoubleEdit* KXDoubleEdit7 = nullptr;
  TKXMemo* PopisStandardu = nullptr;

  // ---- controls of the unit tab
  TKXSelection* TypStavbySelection3 = nullptr;
  TKXSelection* DruhStavbyBDSelection = nullptr;
  TKXSelection* KXSelection10 = nullptr;
  TKXButton* KXButton4 = nullptr;
  TKXSelection* KonstrukceSelection2 = nullptr;
  TKXDoubleEdit* JednotkaJCDoubleEdit = nullptr;
  TKXSelection* KXSelection14 = nullptr;
  TKXSelection* ZdrojVytapeniSelectionByt = nullptr;
  TKXSelection* DoplnkoveZdrojeSelectionByt = nullptr;
  TKXCheckBox* KXCheckBox3 = nullptr;
  TKXDoubleEdit* RozpocetJEdit = nullptr;

  TKXRichText* Description = nullptr;

  // The panels by name (the Part's panels of both tabs); null for an unknown name.
  TKXPanel* Panel(const char* name) const;

 signals:
  // The method was computed anew and the controls show its values.
  void Recalculated();
  // The element and analytic rows were rebuilt or their shares refreshed.
  void RowsChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TKXMethod* HostMethod() const;
  void BuildTabs();
  // The element, analytic-wear, energy, cost-assessment and unit-overview tabs hold frames of
  // their own, which recompute through this one and follow its rebuilt rows.
  void BuildTabFrames();
  void LayOutTabFrames();
  void BuildBuildingTab(QWidget* page);
  void BuildClassificationPanels(QWidget* page);
  void BuildHousingPanels(QWidget* page);
  void BuildPricePanels(QWidget* page);
  void BuildUnitTab(QWidget* page);
  void BuildDescriptionTab(QWidget* page);
  void ConnectBuildingHandlers();
  void ConnectPriceHandlers();
  void ConnectUnitHandlers();
  // Gives the frames made with this one as their owner the frame's records.
  void BindEmbeddedFrames();
  // The appraisal context the layout reads.
  void ReadAppraisal();
  void LayOutByVariant();
  void LayOutByProperty();
  void LayOutByBuildingState();
  void LayOutEnergyAndHeating();
  // Re-stacks the visible panels of both classification tabs, top to bottom.
  void StackPanels();
  void SetTabShown(TKXTabSheet* tab, bool shown);
  void ShowUnitLabels(const char* unit);
  // Tells, below the price sources, which catalogue file is missing from which folder.
  void ShowCatalogueNotes(bool sourcesOffered);
  void ApplyMeasureUnit(std::uint8_t code, bool fromLoaded);
  void FitFloorsFrame();
  void RtsColumnChanged(bool fromLoaded);
  void EngineeringPrice();
  void SizeEngineeringLabels();
  void ReloadControls();
  void TakeOverOtherState(bool buildingTab);
  void UpdateElementRows();
  TKXReview* Review() const;
  TKXDataObject* Root() const;
  bool Loading() const { return loading_; }

  TKXMethod* method_ = nullptr;
  std::vector<SelItem> priceSources_;
  std::vector<SelItem> buildingTypes_;
  std::vector<SelItem> unitBuildingTypes_;
  std::vector<SelItem> rtsDatabases_;
  std::vector<SelItem> rtsItems_;
  std::vector<SelItem> rtsColumns_;
  std::vector<SelItem> ursItems_;
  std::vector<SelItem> ingTypes_;
  std::vector<SelItem> ingObjects_;
  std::vector<SelItem> ingConstructions_;
  ChoiceTable deedChoices_;
  ChoiceTable unitDeedChoices_;
  std::vector<QWidget*> buildingPanels_;
  std::vector<QWidget*> unitPanels_;
  QScrollArea* buildingScroll_ = nullptr;
  QScrollArea* unitScroll_ = nullptr;
  std::uint8_t variantIndex_ = 0;
  std::int16_t methodology_ = 0;
  std::int16_t propertyType_ = 0;
  std::uint32_t methodologyGroup_ = 0;
  std::uint32_t propertyGroup_ = 0;
  std::uint16_t subject_ = 0;
  std::uint8_t stateClass_ = 1;
  bool manualCompletion_ = false;
  bool simplifiedPrice_ = false;
  bool lostCost_ = false;
  bool bankLayout_ = false;
  bool assessmentHidden_ = false;
  bool shortLists_ = false;
  bool loading_ = true;
};
