#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/sheet/SheetTypes.h"
#include "core/classes/KXBasic.h"
#include "appraisal/methods/comparison/market/ComparableCoefficients.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class QLabel;
class QResizeEvent;
class TKXButton;
class TKXCheckBox;
class TKXDoubleEdit;
class TKXLabel;
class TKXList;
class TKXMethod;
class TKXPageControl;
class TKXPanel;
class TKXPopupMenu;
class TKXReview;
class TKXRichText;
class TKXScrollBox;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
class TKXString;
class TSheetModel;
struct TBankComparison;
struct CoefficientRow;

// The frame of the market comparison: the valued property with the comparison kind and areas,
// the coefficient definitions, the comparables, the results and the verbal comparison, each on
// a panel of its own, and the description of the property on a second page. The bank
// methodology's comparison rules decide which panels and columns show. The frame holds no copy
// of a value: every field shows the method's data, which the method's computation fills.
class TFPorovTrhFrame : public TKXMainFrame {
  Q_OBJECT

 public:
  // Binds the frame to the method (its data and its object's data) and arranges it.
  TFPorovTrhFrame(QWidget* owner, TKXMethod* method);
  // Closes the comparable windows first: they show the data of this frame's method.
  ~TFPorovTrhFrame() override;

  void SetFormMode(std::uint8_t) override {}

  // Arranges the frame by the appraisal's methodology, property type and building state.
  void SetupForVariant(std::uint8_t variantIndex);
  // The frame edits the future state of the object.
  void SetFutureState(bool future);
  // Computes the method once and shows what the computation stored.
  void Recalculate();
  void ShowMissingMeasure();

  void KXSelection1SetParams(TKXSelection* sender);
  void KXSelection1ChangeData(TKXSelection* sender, std::int32_t kind, bool fromLoaded);
  void KXCheckBox1ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXCheckBox2ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);
  void KXStringEdit3Validate(TKXStringEdit* sender, const char* value, TKXString& message, bool& result);
  void KXButton6Click(TKXButton* sender);
  void KXButton8Click(TKXButton* sender);

  // The definitions sheet.
  void KXSheet1CanInsertLine(TSheetModel* sender, int index, bool& can);
  void KXSheet1LineInserted(TSheetModel* sender, TKXDataObject* line);
  void KXSheet1CanDeleteLine(TSheetModel* sender, int index, bool& can);
  void KXSheet1LineDeleted(TSheetModel* sender, int row);
  void KXSheet1DataChanged(TSheetModel* sender, int row, int col);
  void KXSheet1EditControlEnable(int row, int col, eEnableCell& enabled);
  // The comparables sheet.
  void KXSheet2ColumnShow(TSheetModel* sender, int col, bool& visible);
  void KXSheet2EditControlEnable(int row, int col, eEnableCell& enabled);
  void KXSheet2DataChanged(TSheetModel* sender, int row, int col);
  void KXSheet2LineInserted(TSheetModel* sender);
  void KXSheet2CanDeleteLine(TSheetModel* sender, int index, bool& can);
  void KXSheet2LineDeleted(TSheetModel* sender, int row, TKXDataObject* comparable);
  void KXSheet2Enter();
  void KXSheet2Exit();
  void KXSheet2DblClick();
  void KXSheet2ButtonClick(TSheetModel* sender, int row, int col);
  void AddButtonClick(TKXButton* sender);
  void DelButtonClick(TKXButton* sender);
  void EditButtonClick(TKXButton* sender);
  // Comparables from the comparables database, the Valuo service and the listing browser, and
  // the card of the appraised property for the database.
  void AddDBButtonClick(TKXButton* sender);
  void KXButton10Click(TKXButton* sender);
  void WWWButtonClick(TKXButton* sender);
  void Add2DBButtonClick(TKXButton* sender);

  // The coefficient templates.
  void ApplyCoefficientTemplate(const CoefficientRow* table);
  void SetKoefButtonClick(TKXButton* sender);
  void VzorKoefBasicClick();
  void VzorKoefPENBClick();

  // Opens the comparable window for the comparable in the row, through the installed opener;
  // the caption names the comparable and its row when asked for, and the window gives its name
  // field the focus when asked for. The window, or null when none opened.
  QWidget* OpenComparable(int row, bool withCaption = false, bool focusName = false);
  // The comparable windows open now (closed ones drop out).
  std::vector<QWidget*> ComparableWindows() const;

  TKXMethod* GetMethod() const { return method_; }
  TKXDataObject& Data() const;
  std::uint16_t SubjectCode() const { return subjectCode_; }
  std::uint8_t CoefficientCount() const { return coefficientCount_; }
  bool CoefficientMode() const { return coefficientMode_; }
  bool IsFutureState() const { return futureState_; }
  const std::vector<SelItem>& OfferedKinds() const { return offeredKinds_; }

  TKXPageControl* PageControl() const { return pages_; }
  TKXPanel* OuterPanel(int number) const { return outer_[number - 1]; }
  TKXPanel* KindPanel() const { return kindPanel_; }
  TKXPanel* ResultsUnitPricePanel() const { return minMaxPanel_; }
  TKXSelection* KindSelection() const { return kind_; }
  TKXLabel* AreaLabel() const { return areaLabel_; }
  TKXLabel* UnitPriceUnitLabel() const { return unitPriceUnit_; }
  TKXLabel* ValueLabel() const { return valueLabel_; }
  TKXDoubleEdit* AreaEdit(int number) const { return areas_[number - 1]; }
  TKXDoubleEdit* UnitPriceEdit() const { return unitPrice_; }
  TKXDoubleEdit* ValueEdit() const { return value_; }
  // Says why the value is 0 when the valued property's area (or volume) is missing.
  QLabel* MissingMeasureLabel() const { return missingMeasure_; }
  TKXCheckBox* AutomaticAreasBox() const { return automaticAreas_; }
  TKXCheckBox* ManualValueBox() const { return manualValue_; }
  TKXStringEdit* LayoutEdit() const { return layout_; }
  TKXButton* TakeCurrentButton() const { return takeCurrent_; }
  TKXButton* TakeFutureButton() const { return takeFuture_; }
  TKXButton* TemplateButton() const { return templateButton_; }
  TKXButton* Button(int number) const;
  TKXPopupMenu* TemplateMenu() const { return templateMenu_; }
  TKXSheet* DefinitionsSheet() const { return definitions_; }
  TKXSheet* ComparablesSheet() const { return comparables_; }
  TKXRichText* DescriptionText() const { return description_; }
  TKXRichText* JustificationText() const { return justification_; }
  TKXLabel* DefinitionsCaption() const { return definitionsCaption_; }
  TKXLabel* Legend() const { return legend_; }

 signals:
  // The comparable (every comparable when null) is about to go, and with it its windows.
  void ComparableGoing(TKXDataObject* comparable);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Building the panels.
  void BuildPages();
  void BuildPropertyPanel(QWidget* parent);
  void BuildDefinitionsPanel(QWidget* parent);
  void BuildComparablesPanel(QWidget* parent);
  void BuildResultsPanel(QWidget* parent);
  void BuildVerbalPanel(QWidget* parent);
  void BuildDefinitionsSheet(QWidget* parent);
  void BuildComparablesSheet(QWidget* parent);
  void BuildTemplateMenu();
  void ConnectSheets();
  // Stacks the visible outer panels from the top in their order.
  void StackOuterPanels();
  // The controls below a sheet keep their distance from its bottom as the sheet grows, and
  // its panel ends below the lowest visible one.
  void FollowSheet(TKXSheet* sheet, QWidget* panel, std::vector<QWidget*> below);
  void PlaceSheetFollowers();
  void ShowVariationCoefficients(bool shown);
  void ArrangeDefinitions(const TBankComparison& rules);
  void OfferKinds(const TBankComparison& rules);
  void HideUnitAreas();
  void ArrangeTakeOverButtons();

  TKXReview* Review() const;
  const TBankComparison& Rules() const;
  TKXList* Comparables() const;
  TKXDataObject* ComparableAt(int row) const;
  // The line of the comparables sheet the user stands on, or -1.
  int CurrentComparable() const;
  bool LabelsAsFactors() const;
  void TakeOverFrom(bool future);
  void RefreshComparables();
  void RefreshDefinitions();
  // Closes the windows of the comparable (of every comparable when null).
  void CloseComparableWindows(const TKXDataObject* comparable);
  void ReplaceDefinitionsBy(const CoefficientRow* table);

  struct SheetFollower {
    QWidget* control;
    TKXSheet* sheet;
    int distance;
  };
  struct SheetPanel {
    TKXSheet* sheet;
    QWidget* panel;
  };

  struct ComparableWindow {
    QPointer<QWidget> window;
    const TKXDataObject* comparable;
  };

  TKXMethod* method_;
  std::vector<SelItem> offeredKinds_;
  std::uint16_t subjectCode_ = 0;
  std::int16_t propertyType_ = 0;
  std::uint8_t buildingClass_ = 1;
  std::uint8_t coefficientCount_ = 0;
  bool coefficientMode_ = false;
  bool coefficientPanelShown_ = false;
  bool futureState_ = false;
  const TBankComparison* rules_ = nullptr;
  std::vector<ComparableWindow> windows_;
  std::vector<SheetFollower> followers_;
  std::vector<SheetPanel> sheetPanels_;
  bool placing_ = false;

  TKXPageControl* pages_ = nullptr;
  TKXScrollBox* scroll_ = nullptr;
  TKXPanel* outer_[5] = {};
  TKXPanel* headerPanel_ = nullptr;
  TKXPanel* describePanel_ = nullptr;
  TKXPanel* unitsPanel_ = nullptr;
  TKXPanel* kindPanel_ = nullptr;
  TKXPanel* areasPanel_ = nullptr;
  TKXPanel* minMaxPanel_ = nullptr;
  TKXPanel* cardPanel_ = nullptr;
  TKXPanel* pricePanel_ = nullptr;
  // The two rows of prices, and the panel that holds them with its margins.
  static constexpr int kPriceRowsHeight = 2 * 26 + 4;
  static constexpr int kPricePanelHeight = kPriceRowsHeight + 4;
  TKXPanel* manualPanel_ = nullptr;
  TKXSelection* kind_ = nullptr;
  TKXLabel* areaLabel_ = nullptr;
  QLabel* missingMeasure_ = nullptr;
  std::vector<QWidget*> unitHidden_;
  TKXDoubleEdit* areas_[4] = {};
  TKXCheckBox* automaticAreas_ = nullptr;
  TKXCheckBox* manualValue_ = nullptr;
  TKXStringEdit* layout_ = nullptr;
  TKXButton* takeCurrent_ = nullptr;
  TKXButton* takeFuture_ = nullptr;
  TKXLabel* definitionsCaption_ = nullptr;
  TKXSheet* definitions_ = nullptr;
  TKXButton* templateButton_ = nullptr;
  TKXPopupMenu* templateMenu_ = nullptr;
  TKXLabel* legend_ = nullptr;
  TKXSheet* comparables_ = nullptr;
  TKXButton* buttons_[5] = {};
  TKXButton* wwwButton_ = nullptr;
  std::vector<QWidget*> variationControls_;
  std::vector<TKXDoubleEdit*> resultEdits_;
  TKXDoubleEdit* unitPrice_ = nullptr;
  TKXDoubleEdit* value_ = nullptr;
  TKXLabel* unitPriceUnit_ = nullptr;
  TKXLabel* valueLabel_ = nullptr;
  TKXRichText* description_ = nullptr;
  TKXRichText* justification_ = nullptr;
};
