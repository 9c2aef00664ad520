/*
 * Runs the market comparison page: it shapes the page by the methodology's comparison rules and
 * keeps the shown figures in step with the method's record. The constructor builds the controls,
 * binds the data and then calls SetupForVariant, which reads the appraisal's codes and shows,
 * hides and renames parts accordingly. Handlers for the comparison kind, the automatic areas and
 * the manual value adjust their controls and end in Recalculate, which computes the method and
 * reloads the results. The frame also tracks the open comparable windows and destroys them before
 * the data they show is replaced or the frame goes.
 */
#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/ComparisonKinds.h"
#include "appraisal/methods/comparison/market/ComparisonTakeOver.h"
#include "appraisal/methods/comparison/market/MarketComparison.h"
#include "appraisal/methods/comparison/market/MarketComparisonMethod.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QResizeEvent>

#include <algorithm>
#include <cstring>

namespace {

// The comparison rules of a frame without an appraisal: nothing shown that a rule must allow.
const TBankComparison kTrhFrameNoRules{.coefficientMode = false,
                                       .userDefinitions = false,
                                       .byFloorArea = false,
                                       .variationCoefficients = false,
                                       .minMaxPrices = false};

constexpr std::size_t kTrhFrameLongestLayout = 15;

// A record without the list counts as having no definitions.
std::uint8_t TrhFrameDefinitionCount(TKXDataObject& data) {
  TKXList* definitions = data.GetList("Koeficienty");
  return std::uint8_t(definitions ? definitions->GetCount() : 0);
}

}  // namespace

// The order matters: the pages must exist before the sheets are connected, and the record must be
// bound before SetupForVariant reads and writes it. The definitions are counted last, after the
// setup has applied the coefficient template.
TFPorovTrhFrame::TFPorovTrhFrame(QWidget* owner, TKXMethod* method) : TKXMainFrame(owner), method_(method) {
  setObjectName("FPorovTrhFrame");
  BuildPages();
  ConnectSheets();
  TKXObject* object = method_ ? method_->GetObject() : nullptr;
  if (method_) TakeData(&method_->GetData(), object ? &object->GetData() : nullptr);
  Loaded();
  SetupForVariant(method_ && method_->GetVariant() ? method_->GetVariant()->variantIndex : 0);
  LoadOwnedControls(this);
  coefficientCount_ = TrhFrameDefinitionCount(Data());
}

// Null stands for all comparables, so no window outlives the frame.
TFPorovTrhFrame::~TFPorovTrhFrame() { CloseComparableWindows(nullptr); }

// Dereferences without a test, so a record must be bound before it is called.
TKXDataObject& TFPorovTrhFrame::Data() const { return *GetDataObject(); }

TKXReview* TFPorovTrhFrame::Review() const { return method_ ? method_->GetDocument() : nullptr; }

// Gives a valid reference even before SetupForVariant or without an appraisal, so callers need no
// null test.
const TBankComparison& TFPorovTrhFrame::Rules() const { return rules_ ? *rules_ : kTrhFrameNoRules; }

bool TFPorovTrhFrame::LabelsAsFactors() const { return ::LabelsAsFactors(Rules()); }

// The pages are not in a layout, so they are fitted to the frame by hand.
void TFPorovTrhFrame::resizeEvent(QResizeEvent* event) {
  TKXMainFrame::resizeEvent(event);
  pages_->setGeometry(0, 0, width(), height());
}

// The variant index is not used; the appraisal's codes decide. They are read first because the
// later steps depend on the subject, the property type and the building class. ArrangeDefinitions
// comes before OfferKinds, as the handler of a kind change reads coefficientPanelShown_.
// PlaceSheetFollowers runs last, when the visibility of the parts is settled.
void TFPorovTrhFrame::SetupForVariant(std::uint8_t) {
  TKXReview* review = Review();
  if (review) {
    const AppraisalCodes codes = ReadAppraisalCodes(review->GetRootData());
    propertyType_ = codes.propertyType;
    subjectCode_ = codes.subject;
    buildingClass_ = codes.stateClass;
    rules_ = FindComparisonRules(codes.methodology);
  }
  const TBankComparison& rules = Rules();
  headerPanel_->setVisible(rules.headerPanels);
  describePanel_->setVisible(rules.headerPanels);
  unitsPanel_->setVisible(rules.headerPanels && subjectCode_ == psUnit);
  ShowVariationCoefficients(rules.variationCoefficients);
  ArrangeDefinitions(rules);
  ApplyCoefficientTemplate(rules.energyCoefficient ? PenbCoefficientTemplate : BasicCoefficientTemplate);
  OfferKinds(rules);
  minMaxPanel_->setVisible(rules.manualUnitPrice);
  unitPrice_->setEnabled(rules.manualUnitPrice);
  if (subjectCode_ == psUnit) HideUnitAreas();
  ArrangeTakeOverButtons();
  buttons_[4]->setEnabled(true);
  PlaceSheetFollowers();
}

void TFPorovTrhFrame::ShowVariationCoefficients(bool shown) {
  for (QWidget* control : variationControls_) control->setVisible(shown);
}

// Three modes come down to two flags. In the mode None the panel is hidden, yet the texts are
// still set to the coefficient wording and the legend stays on, because only the mode Coefficients
// hides it.
void TFPorovTrhFrame::ArrangeDefinitions(const TBankComparison& rules) {
  const DefinitionMode mode = DefinitionModeOf(rules);
  coefficientMode_ = mode == DefinitionMode::Coefficients;
  coefficientPanelShown_ = mode != DefinitionMode::None;
  const bool factors = mode == DefinitionMode::Factors;
  definitionsCaption_->SetText(factors ? "Definice faktorů použitých pro srovnání"_cp
                                       : "Definice koeficientů použitých pro srovnání"_cp);
  definitions_->Columns[0]->SetCaption(factors ? "F" : "K");
  definitions_->Columns[1]->SetCaption(factors ? "Název faktoru"_cp : "Název koeficientu"_cp);
  definitions_->ExtraLineText =
      factors ? "Poklepáním přidáte další faktor..."_cp : "Poklepáním přidáte další koeficient..."_cp;
  definitions_->SetShowExtraLine(rules.userDefinitions != 0);
  legend_->setVisible(!coefficientMode_);
  comparables_->Columns[15]->SetCaption(coefficientMode_ ? "KC" : "Kzc");
  outer_[1]->setVisible(coefficientPanelShown_);
}

// With a single kind possible the selection is hidden and the kind is written straight into the
// record, replacing what was stored. Otherwise the choices are kept in a member, so that
// KXSelection1SetParams can hand them out again.
void TFPorovTrhFrame::OfferKinds(const TBankComparison& rules) {
  AppraisalCodes codes{};
  codes.propertyType = propertyType_;
  codes.propertyGroup = PropertyTypeGroup(propertyType_);
  codes.subject = subjectCode_;
  const OfferedComparisonKinds offer = OfferComparisonKinds(rules, codes);
  offeredKinds_.clear();
  if (!offer.OffersChoice()) {
    kindPanel_->hide();
    Data().SetByte("Typ srovnani", offer.OnlyKind());
  } else {
    kindPanel_->show();
    offeredKinds_ = offer.Choices();
    kind_->SetParams(offeredKinds_.data());
  }
  // Reloads the selection after the record may have been given a new kind above.
  kind_->GetData();
}

// takeCurrent_ shows only in the future state, takeFuture_ only in the current one and not for
// building class 2. Class 1 hides takeCurrent_ and returns before takeFuture_ is touched.
void TFPorovTrhFrame::ArrangeTakeOverButtons() {
  if (buildingClass_ == 1) {
    takeCurrent_->hide();
    return;
  }
  const bool future = Data().GetBool("IsFuture");
  takeCurrent_->setVisible(future);
  takeFuture_->setVisible(buildingClass_ != 2 && !future);
}

// The state is stored first because the automatic areas are filled from the objects of that state.
// Both handlers are then run with the boxes' present values, which renews the areas and the
// enabled controls without changing a box.
void TFPorovTrhFrame::SetFutureState(bool future) {
  futureState_ = future;
  KXCheckBox2ChangeData(manualValue_, manualValue_->GetChecked(), false);
  KXCheckBox1ChangeData(automaticAreas_, automaticAreas_->GetChecked(), false);
}

// Computing comes first, since the sheet and the result edits reload what it wrote. Without a
// document nothing is computed, but the display is still refreshed.
void TFPorovTrhFrame::Recalculate() {
  if (method_ && method_->GetDocument()) method_->Compute(nullptr);
  RefreshComparables();
  for (TKXDoubleEdit* edit : resultEdits_) edit->GetData();
  ShowMissingMeasure();
}

void TFPorovTrhFrame::ShowMissingMeasure() {
  // A value entered by hand needs no measure, so the notice is left out then.
  const AnsiString why = GetDataObject() && !manualValue_->GetChecked() ? MissingComparisonMeasureText(Data()) : AnsiString();
  missingMeasure_->setText(AnsiToQString(why));
  missingMeasure_->setVisible(!why.empty());
  // In a larger font the notice takes more lines than the two rows of prices beside it: the
  // panel grows below them, so that no line is cut.
  const int textHeight = why.empty() ? 0 : missingMeasure_->heightForWidth(missingMeasure_->width());
  const int labelHeight = std::max(kPriceRowsHeight, textHeight);
  const int panelHeight = std::max(kPricePanelHeight, missingMeasure_->y() + labelHeight + 2);
  // Recalculate comes here after every change; the panels are restacked only if a height really
  // differs.
  if (missingMeasure_->height() == labelHeight && pricePanel_->height() == panelHeight) return;
  missingMeasure_->resize(missingMeasure_->width(), labelHeight);
  pricePanel_->resize(pricePanel_->width(), panelHeight);
  StackOuterPanels();
}

void TFPorovTrhFrame::KXSelection1SetParams(TKXSelection* sender) {
  // Before OfferKinds has filled the choices, or when only one kind is possible, the general list
  // is used.
  sender->SetParams(offeredKinds_.empty() ? ComparisonKindItems : offeredKinds_.data());
}

// Kinds 0 and 1 price by area in Kč/m2, kind 2 by "OP" in Kč/m3, and kind 3 as a whole, without a
// measure column. Other kinds, among them possibly the verbal one, leave the column and the unit
// as they were.
void TFPorovTrhFrame::KXSelection1ChangeData(TKXSelection*, std::int32_t kind, bool) {
  areaLabel_->SetText(kind == 0 ? "Započitatelná plocha stavby:"_cp : "Užitná plocha:"_cp);
  const bool verbal = kind == kVerbalComparison;
  // Both conditions are needed: otherwise leaving the verbal kind would bring back a definitions
  // panel that the rules keep hidden.
  outer_[1]->setVisible(!verbal && coefficientPanelShown_);
  outer_[2]->setVisible(!verbal);
  outer_[3]->setVisible(!verbal);
  outer_[4]->setVisible(verbal);
  TGridColumn* area = comparables_->Columns[2];
  switch (kind) {
    case 0:
    case 1:
      area->SetVisible(true);
      area->SetCaption("Plocha");
      area->SetReference("Plocha");
      unitPriceUnit_->SetText("Kč/m2"_cp);
      break;
    case 2:
      area->SetVisible(true);
      area->SetCaption("OP");
      area->SetReference("OP");
      unitPriceUnit_->SetText("Kč/m3"_cp);
      break;
    case 3:
      area->SetVisible(false);
      unitPriceUnit_->SetText("Kč"_cp);
      break;
    default:
      break;
  }
  StackOuterPanels();
  Recalculate();
}

// Switching the box on fills the areas from the appraisal's objects and locks the edits. Switching
// it off leaves the last values in place and opens them for editing.
void TFPorovTrhFrame::KXCheckBox1ChangeData(TKXCheckBox*, bool value, bool) {
  TKXReview* review = Review();
  if (value && review) {
    TKXDataObject& root = review->GetRootData();
    const bool separateParts = HasSeparateParts(root);
    TKXDataObject* valued = GetExtraDataObject();
    // The areas are limited to the valued object's part only if the appraisal keeps its parts
    // separate and such an object is bound; otherwise all parts count.
    const std::uint32_t part = separateParts && valued ? valued->GetDword("Part index") : kAnyComparisonPart;
    FillComparisonAreas(*review, Data(), propertyType_, review->Objects(futureState_), part, separateParts);
    for (TKXDoubleEdit* edit : areas_) edit->GetData();
  }
  for (TKXDoubleEdit* edit : areas_) edit->setEnabled(!value);
  Recalculate();
}

void TFPorovTrhFrame::KXCheckBox2ChangeData(TKXCheckBox*, bool value, bool) {
  value_->setEnabled(value);
  if (value) {
    unitPrice_->setEnabled(false);
    valueLabel_->SetText("Stanovená porovnávací hodnota:"_cp);
  } else {
    // Leaving the manual value does not open the unit price by itself: the rules must allow it
    // too, as in SetupForVariant.
    unitPrice_->setEnabled(rules_ && rules_->manualUnitPrice);
    valueLabel_->SetText("Vypočtená porovnávací hodnota:"_cp);
  }
  Recalculate();
}

void TFPorovTrhFrame::KXStringEdit3Validate(TKXStringEdit*, const char* value, TKXString& message, bool& result) {
  // A null text passes as empty. The length is counted in bytes: "3+kk" has 4, and 15 is still
  // accepted.
  result = !value || std::strlen(value) <= kTrhFrameLongestLayout;
  if (!result)
    message =
        "Položka dispozice může mýt maximálně 15 znaků. Očekává se zápis dispozice ve zkráceném tvaru, např. 3+kk."_cp;
}

void TFPorovTrhFrame::KXButton6Click(TKXButton*) { TakeOverFrom(false); }

void TFPorovTrhFrame::KXButton8Click(TKXButton*) { TakeOverFrom(true); }

// The argument names the state to copy from: false the current one, true the future one.
void TFPorovTrhFrame::TakeOverFrom(bool future) {
  TKXReview* review = Review();
  TKXDataObject* source = review ? review->FindMethodData("SG_POROVNANI", future) : nullptr;
  // If the frame already shows the source record, there is nothing to copy, and the windows stay
  // open.
  if (!source || source == &Data()) return;
  // The comparables' windows show what the take-over replaces.
  CloseComparableWindows(nullptr);
  TakeOverComparison(Data(), *source);
  // The take-over may bring another number of definitions, so the count is renewed before the
  // controls and the definitions are refreshed; computing comes last, on the complete new data.
  coefficientCount_ = TrhFrameDefinitionCount(Data());
  RefreshControls();
  RefreshDefinitions();
  Recalculate();
}

// Null closes all windows, otherwise only those of the given comparable: with three open and one
// of them on it, two are kept. Entries whose window is already gone are dropped on the way.
void TFPorovTrhFrame::CloseComparableWindows(const TKXDataObject* comparable) {
  std::vector<ComparableWindow> kept;
  std::vector<QPointer<QWidget>> going;
  for (const ComparableWindow& open : windows_) {
    if (!open.window) continue;
    if (comparable && open.comparable != comparable)
      kept.push_back(open);
    else
      going.push_back(open.window);
  }
  // The list is updated before the signal and the deletions, so code that runs during them no
  // longer finds the closing windows here.
  windows_ = std::move(kept);
  if (going.empty()) return;
  // Listeners must let go of the comparable now, while it still exists; null tells them that all
  // are going.
  emit ComparableGoing(const_cast<TKXDataObject*>(comparable));
  for (const QPointer<QWidget>& window : going) {
    // A listener or an earlier deletion may have destroyed this window already; the QPointer is
    // null then, which prevents a second delete.
    if (!window) continue;
    // A window shown in the main window's work space goes with its frame there.
    QWidget* outer = qobject_cast<QMdiSubWindow*>(window->parentWidget()) ? window->parentWidget() : window.data();
    delete outer;
  }
}

std::vector<QWidget*> TFPorovTrhFrame::ComparableWindows() const {
  std::vector<QWidget*> open;
  // A window closed by other means leaves an entry with a null pointer, which is skipped here.
  for (const ComparableWindow& window : windows_)
    if (window.window) open.push_back(window.window);
  return open;
}
