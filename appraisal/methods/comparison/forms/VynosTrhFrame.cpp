/*
 * Runs the page of the yield method: rent rows, yearly profits, costs, maintenance and the
 * build-up of the capitalisation rate. SetupForVariant fits the layout and limits to the
 * methodology, the property and the variant, and SetMethod ties the page to a method and to the
 * present or future state. Controls write to the method's record; their handlers add derived
 * values, call Recompute to run the method, then reload the edits whose figures may have changed.
 * A flag tells the handlers whether a value was loaded or edited, so that loading does not set off
 * the work meant for an edit.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrame.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/forms/ObjektTrhFrame.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/YieldMethodComputation.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "appraisal/document/yield/YieldRateBuildUp.h"
#include "appraisal/document/yield/YieldRentRows.h"
#include "appraisal/document/yield/YieldSurchargeLimits.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/methods/cost/forms/Objekt.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Format.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The sheet columns of the yearly profits (those of the rent rows are RentRowColumn).
enum TrhProfitSheetColumn { pscYear, pscIncome, pscIncomeValue, pscCosts, pscCostsValue, pscProfit };

// The build-up components with a choice: category, rating and country.
constexpr int kTrhCategoryComponent = 0;
constexpr int kTrhRatingComponent = 1;
constexpr int kTrhCountryComponent = 3;

// The list must end with a kSelItemEnd entry, the only stop besides a match. Gives null when no
// entry has the id, in which case RatingChangeData and CountryChangeData leave the note as it is.
// The text belongs to the list.
const char* TrhNoteText(const SelItem* items, std::uint32_t id) {
  for (const SelItem* item = items; item->id != kSelItemEnd; ++item)
    if (item->id == id) return item->text;
  return nullptr;
}

}  // namespace

// BuildLayout must come before BindHandlers, which uses the edits by number without testing that
// they exist. The data is bound only after the handlers are in place.
TFVynosTrhFrame::TFVynosTrhFrame(QWidget* owner, TKXMethod* method) : TKXMainFrame(owner), method_(method) {
  setObjectName("FVynosTrhFrame");
  BuildLayout();
  // An edit that was given a name of its own keeps it; only the unnamed ones are named after their
  // number.
  for (const auto& [number, edit] : doubles_)
    if (edit->objectName().isEmpty()) edit->setObjectName(QString("KXDoubleEdit%1").arg(number));
  for (const auto& [number, edit] : ints_) edit->setObjectName(QString("KXIntEdit%1").arg(number));
  BindHandlers();
  resize(1760, 900);
  // Made outside a form (an object window's page), the frame binds its method's records itself.
  const bool formless = !dynamic_cast<TKXForm*>(owner);
  if (formless && method) {
    TKXObject* object = method->GetObject();
    TakeData(&method->GetData(), object ? &object->GetData() : nullptr);
  }
  Loaded();
  // Comes after Loaded, so the controls are refreshed once both the record and the layout are
  // ready. Inside a form this is not done here.
  if (formless && method) RefreshControls();
}

TFVynosTrhFrame::~TFVynosTrhFrame() = default;

// Searches by object name through all levels of children. A name that was not given in the layout
// yields null, which SetupForVariant does not expect, so renaming a panel means changing both
// places.
TKXPanel* TFVynosTrhFrame::Panel(const char* name) const { return findChild<TKXPanel*>(name); }

TKXLabel* TFVynosTrhFrame::Label(const char* name) const { return findChild<TKXLabel*>(name); }

// Looks an edit up by its number, not by its position. An unknown number gives null, which Reload
// skips but BindHandlers and SetupForVariant would dereference.
TKXDoubleEdit* TFVynosTrhFrame::DoubleEdit(int number) const {
  for (const auto& [own, edit] : doubles_)
    if (own == number) return edit;
  return nullptr;
}

TKXIntEdit* TFVynosTrhFrame::IntEdit(int number) const {
  for (const auto& [own, edit] : ints_)
    if (own == number) return edit;
  return nullptr;
}

// The method's own document comes first; the owner's is the fallback for a frame that has no
// method, or one whose method has no document.
TKXReview* TFVynosTrhFrame::Document() const {
  if (method_ && method_->GetDocument()) return method_->GetDocument();
  return FindDocumentContext(GetOwner());
}

TKXDataObject* TFVynosTrhFrame::RootRecord() const {
  TKXReview* document = Document();
  return document ? &document->GetRootData() : nullptr;
}

// The 0 means that no usual rent is on offer: the methodology has no rent analysis, or
// SetupForVariant has not run yet.
double TFVynosTrhFrame::UnitRentOfKind(std::uint32_t kind) const {
  return rentAnalysis_ ? UsualRentOfKind(RootRecord(), kind) : 0;
}

// The range is checked on the int before the cast, because a negative row would otherwise wrap
// round to a large index.
TKXDataObject* TFVynosTrhFrame::RentRow(int row) const {
  TKXList* rows = Data() ? Data()->GetList("Vynosy") : nullptr;
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

void TFVynosTrhFrame::BindHandlers() {
  sheet1_->OnSelectionSetParams = [](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    if (col == rrcKind) params = YieldSpaceKindItems();
  };
  // The sheet asks this whenever it decides on columns, so ratePerRow_ has to be current by then;
  // SetupForVariant also sets the column directly.
  sheet1_->OnColumnShow = [this](TSheetModel*, int col, const AnsiString&, bool& visible) {
    if (col == rrcRate) visible = ratePerRow_;
  };
  sheet1_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) { KXSheet1DataChanged(row, col); };
  sheet1_->OnLineInserted = [this](TSheetModel*, TKXDataObject* line, TKXDataObject*, int) { KXSheet1LineInserted(line); };
  sheet1_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { KXSheet1LineDeleted(); };
  sheet2_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) { KXSheet2DataChanged(row, col); };
  sheet2_->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { KXSheet2LineChanged(); };
  sheet2_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { KXSheet2LineChanged(); };
  sheet2_->OnEditControlEnable = [](TSheetSender, int, int col, const AnsiString&, eEnableCell& enabled) {
    if (col == pscYear || col == pscProfit) enabled = ecEnabled;
  };
  checkBox1_->OnChangeData = [this](TKXCheckBox*, bool, bool loaded) { KXCheckBox1ChangeData(loaded); };
  // The handlers keep a reference to the element of costs_, so the elements must not move or be
  // replaced while the controls live.
  for (CostRow& cost : costs_) {
    cost.basis->OnSetParams = [this](TKXSelection* sender) {
      sender->SetParams(CostBasisItems() ? CostBasisItems() : YieldCostBasisItems());
    };
    cost.basis->OnChangeData = [this, &cost](TKXSelection*, std::int32_t, bool loaded) { CostBasisChangeData(cost, loaded); };
    cost.percent->OnChangeData = [this, &cost](TKXDoubleEdit*, double, bool loaded) { CostPercentChangeData(cost, loaded); };
    cost.amount->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { CostAmountChangeData(loaded); };
  }
  DoubleEdit(1)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  DoubleEdit(30)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit30ChangeData(loaded); };
  // These inputs change nothing on the page but the final figure in edit 12, so they share one
  // handler.
  for (int number : {9, 13, 20})
    DoubleEdit(number)->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { ValueInputChangeData(loaded); };
  for (int number : {1, 2})
    IntEdit(number)->OnChangeData = [this](TKXIntEdit*, std::int32_t, bool loaded) { ValueInputChangeData(loaded); };
  IntEdit(4)->OnChangeData = [this](TKXIntEdit*, std::int32_t, bool loaded) { KXIntEdit4ChangeData(loaded); };
  // Exceeding the maximum only brings a message: the result is set to true whatever the value, so
  // the number is accepted.
  IntEdit(3)->OnValidate = [this](TKXIntEdit*, std::int32_t value, TKXString&, bool& result) {
    KXIntEdit3Validate(value);
    result = true;
  };
  for (BuildUpPanel& buildUp : buildUps_) {
    buildUp.category->OnSetParams = [](TKXSelection* sender) { sender->SetParams(CapRateCategoryItems()); };
    buildUp.rating->OnSetParams = [](TKXSelection* sender) { sender->SetParams(LocationRatingItems()); };
    buildUp.country->OnSetParams = [](TKXSelection* sender) { sender->SetParams(CountryRiskItems()); };
    buildUp.category->OnChangeData = [this](TKXSelection*, std::int32_t v, bool l) { CategoryChangeData(v, l); };
    buildUp.rating->OnChangeData = [this](TKXSelection*, std::int32_t v, bool l) { RatingChangeData(v, l); };
    buildUp.country->OnChangeData = [this](TKXSelection*, std::int32_t v, bool l) { CountryChangeData(v, l); };
    // Edits 0 to 7 rewrite the total from the components. Edit 8 goes to ValueInputChangeData
    // instead, which leaves the components and their sum alone.
    for (int i = 0; i < 8; ++i)
      buildUp.rates[i]->OnChangeData = [this](TKXDoubleEdit*, double, bool l) { RateComponentChangeData(l); };
    buildUp.rates[8]->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { ValueInputChangeData(loaded); };
    buildUp.rates[5]->OnValidate = [this](TKXDoubleEdit*, double v, TKXString& m, bool& r) { ValidatePrirazkaENB(v, m, r); };
    buildUp.rates[6]->OnValidate = [this](TKXDoubleEdit*, double v, TKXString& m, bool& r) {
      ValidatePrirazkaFyzickaRizika(v, m, r);
    };
  }
  buttons_[0]->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  buttons_[1]->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  buttons_[2]->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  buttons_[4]->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  help001_->OnClick = [this](TKXWinControl*) { Help001Click(); };
  richText1_->OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = kTextContext; };
  richText1_->OnSetDefaultText = [](TKXRichText* sender) { TakeStackDefaultText(*sender, kTextContext); };
}

// Resets the state flags first, so that without a document the page falls back to the present
// state with no rent analysis and no rate per row. As it clears isFuture_, a SetMethod call for
// the future state has to come after it. Visibility is decided in steps, and where two steps touch
// the same control the later one wins.
void TFVynosTrhFrame::SetupForVariant(std::uint8_t variantIndex) {
  costBases_.clear();
  isFuture_ = false;
  rentAnalysis_ = false;
  ratePerRow_ = false;
  TKXReview* document = Document();
  if (!document) return;
  TKXDataObject& root = document->GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const std::uint32_t group = codes.propertyGroup;
  const TBankYieldMethod* settings = YieldMethodSettings(codes.methodologyGroup);

  const bool residentialBank = GroupHasTrait(TBankTrait::ResidentialYieldLimit, codes.methodologyGroup) &&
                               (group == 1 || group == 2 || group == 4);
  // For property groups 1, 2 and 4 a bank with the residential trait gets a fixed ceiling of 98;
  // the same bank with group 3 gets the ceiling of its settings.
  DoubleEdit(1)->MaxValue = residentialBank ? 98 : settings->upperLimit;
  DoubleEdit(20)->MinValue = settings->lowerLimit;

  const TBankSending* send = MethodologySendInfo(codes.methodology);
  rentAnalysis_ = send && send->rentAnalysis;
  buttons_[1]->setVisible(rentAnalysis_);
  buttons_[2]->setVisible(codes.propertyType == 173 || group == 7 || group == 9);
  buttons_[3]->hide();

  costBases_ = YieldCostBasisChoices(settings->percentOfReproductionPrice, settings->percentOfYields,
                                     settings->fixedAmount);
  // With at most one entry there is nothing to choose from, so the three selections are hidden and
  // given no list.
  const bool anyBasis = costBases_.size() > 1;
  for (int i = 0; i < 3; ++i) {
    costs_[i].basis->setVisible(anyBasis);
    if (anyBasis) costs_[i].basis->SetParams(costBases_.data());
  }

  // The two panels exclude each other: one serves methodologies that derive maintenance from age,
  // the other those that do not.
  Panel("KXPanel7")->setVisible(!settings->autoMaintenance);
  Panel("KXPanel2")->setVisible(settings->autoMaintenance);

  Panel("KXPanel8")->setVisible(settings->economicLifetime);
  const bool yearShown = group == 12 || group == 8;
  Label("CelkovaEkonomickaZivotnostLabel")->setVisible(yearShown);
  IntEdit(4)->setVisible(yearShown);

  const auto residual = [this](bool shown) {
    Label("KXLabel13")->setVisible(shown);
    DoubleEdit(13)->setVisible(shown);
    Label("KXLabel14")->setVisible(shown);
  };
  const auto lifetimeRow = [this](bool shown) {
    Label("KXLabel21")->setVisible(shown);
    IntEdit(1)->setVisible(shown);
    Label("KXLabel22")->setVisible(shown);
  };
  QWidget* costColumn = findChild<QWidget*>("KXPanel12");
  // Only the variants with a constant rent over a period, and the mixed one, put a rate on each
  // rent row. The variable variants work from yearly profits, so the rent and cost panels go away,
  // and the residual value stays only where a sale closes the period.
  switch (variantIndex) {
    case yvConstantPerpetual:
      Panel("KXPanel5")->hide();
      Panel("KXPanel6")->hide();
      break;
    case yvConstantPerpetualMix:
    case yvConstantPeriod:
    case yvConstantPeriodSale:
      ratePerRow_ = true;
      Panel("KXPanel4")->setVisible(settings->rentalPeriod);
      // For yvConstantPeriod the panel is left as it is and only its residual row is hidden, so
      // the rest of it can remain in view.
      if (variantIndex != yvConstantPeriod) Panel("KXPanel5")->setVisible(variantIndex == yvConstantPeriodSale);
      Panel("KXPanel6")->hide();
      if (variantIndex == yvConstantPeriod) residual(false);
      break;
    case yvVariable:
    case yvVariableSale:
      Panel("KXPanel1")->hide();
      Panel("KXPanel3")->hide();
      costColumn->hide();
      residual(variantIndex == yvVariableSale);
      lifetimeRow(false);
      break;
    default:
      break;
  }
  sheet1_->Columns[rrcRate]->SetVisible(ratePerRow_);

  // Has the last word on the lifetime row: with a rental period it is shown even for the variable
  // variants, which hid it above. Where each row has its own rate, the common one in edit 20 is
  // hidden.
  if (settings->rentalPeriod) {
    Label("KXLabel21")->SetText("Zůstatková doba ekonomická životnosti nemovité věci:"_cp);
    lifetimeRow(true);
    if (ratePerRow_) {
      DoubleEdit(20)->hide();
      Label("KXLabel19")->hide();
      Label("KXLabel20")->hide();
    }
  } else {
    lifetimeRow(false);
  }

  buttons_[4]->setVisible(BuildingStateClass(root.GetDword("Titulni strana.Typ stavby")) == 3);
  // The caption names the opposite state: a record that holds the future state offers to take over
  // the data of the present one, and the other way round.
  const bool dataFuture = Data() && Data()->GetBool("IsFuture");
  buttons_[4]->SetCaption(dataFuture ? "Převzít data ze stávajícího stavu"_cp : "Převzít data z budoucího stavu"_cp);

  // Without a surcharge rate neither build-up panel applies, so the steps below, which set limits
  // and write the total, must not run.
  if (!settings->surchargeRate) {
    buildUps_[0].panel->hide();
    buildUps_[1].panel->hide();
    FitPanels();
    return;
  }
  // Overrides the switch above, which may have shown this panel. Exactly one of the two build-up
  // panels replaces it, depending on whether the rate is held per row.
  Panel("KXPanel4")->hide();
  buildUps_[0].panel->setVisible(!ratePerRow_);
  buildUps_[1].panel->setVisible(ratePerRow_);
  const EnergySurchargeLimits& limits = EnergySurchargeLimitsOfClass(SurchargeClass());
  for (BuildUpPanel& buildUp : buildUps_) {
    buildUp.rates[5]->MinValue = limits.least;
    buildUp.rates[5]->MaxValue = limits.most;
  }
  EnableBuildUpChoices();
  TakeCapRateFromBuildUp();
  // Has to be last, since the heights depend on which controls the steps above left visible.
  FitPanels();
}

// A new method's preset rate is no sum of its components: the total shown and valued with
// follows them from the first showing, not from the first edit of one of them.
void TFVynosTrhFrame::TakeCapRateFromBuildUp() {
  TKXDataObject* data = Data();
  if (!data) return;
  const double total = CapRateTotal(*data);
  // A total that is not a number leaves the preset rate in force. An equal total needs no work, so
  // opening a page whose rate already matches does not recompute the method.
  if (std::isnan(total) || total == data->GetDouble("Urok")) return;
  WriteCapRateTotal(*data);
  // Both panels show the same record, so the hidden one is reloaded as well and cannot hold stale
  // figures.
  for (BuildUpPanel& buildUp : buildUps_)
    for (TKXDoubleEdit* rate : buildUp.rates) rate->GetData();
  Recompute();
  Reload({DoubleEdit(12)});
}

// Shrinks each panel to its lowest visible direct child plus 4 pixels, closing the gaps left by
// hidden rows. A child at y 84 with height 22 ends at 106, so the panel becomes 110 high. Call it
// after every change of visibility.
void TFVynosTrhFrame::FitPanels() {
  for (TKXPanel* panel : findChildren<TKXPanel*>()) {
    int bottom = 0;
    // Visibility is asked relative to the panel, because before the page is first shown isVisible
    // would be false for every child.
    for (QWidget* row : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (row->isVisibleTo(panel)) bottom = std::max(bottom, row->geometry().bottom() + 1);
    panel->setFixedHeight(bottom + 4);
  }
}

// isFuture_ is set before StoreReproductionPrice, which picks the buildings by it, and the price
// is stored before the method computes. Without a record or a method only the two members change.
void TFVynosTrhFrame::SetMethod(TKXMethod* method, bool isFuture) {
  method_ = method;
  isFuture_ = isFuture;
  TKXDataObject* data = Data();
  if (!data || !method) return;
  data->SetBool("IsFuture", isFuture);
  StoreReproductionPrice();
  method->Compute(nullptr);
  Reload({DoubleEdit(14), DoubleEdit(30)});
  // Passing false makes these two act as if the user had edited the value, which forces a
  // recomputation and a reload of the totals. The loop below passes true, so it only adjusts which
  // cost controls are shown and enabled.
  CostPercentChangeData(costs_[0], false);
  KXDoubleEdit30ChangeData(false);
  for (CostRow& cost : costs_) CostBasisChangeData(cost, true);
}

// Sums the buildings of the method's object for the state the page shows. Callers run it before
// Recompute, so that the method works with the current sum.
void TFVynosTrhFrame::StoreReproductionPrice() {
  if (!Data() || !method_) return;
  Data()->SetDouble("Reprodukci cena", SumBuildingRcb(Document(), method_->GetObject(), isFuture_));
}

// Looks for the method in a fixed order: the current one of the page around the frame, then that
// of the parent window, then that of the owner window. The first one found is computed. The
// results land in the record only, so the caller has to Reload the edits that show them.
void TFVynosTrhFrame::Recompute() {
  TKXMethod* method = nullptr;
  if (auto* page = dynamic_cast<TFObjektTrhFrame*>(parentWidget())) method = page->CurrentMethod();
  if (!method)
    if (auto* window = dynamic_cast<TFObjekt*>(parentWidget())) method = window->GetMethod();
  if (!method)
    if (auto* window = dynamic_cast<TFObjekt*>(GetOwner())) method = window->GetMethod();
  // Made outside those windows, the frame computes the method it was made for.
  if (!method) method = method_;
  if (method) method->Compute(nullptr);
}

// Reads the edits again from the record. Nulls are skipped, so numbers that do not exist on the
// page do no harm in the list.
void TFVynosTrhFrame::Reload(std::initializer_list<TKXDoubleEdit*> edits) {
  for (TKXDoubleEdit* edit : edits)
    if (edit) edit->GetData();
}

void TFVynosTrhFrame::ReloadTotals() {
  Reload({DoubleEdit(2), DoubleEdit(3), DoubleEdit(10), DoubleEdit(11), DoubleEdit(12), DoubleEdit(15)});
}

// --- rent rows and yearly profits

void TFVynosTrhFrame::KXSheet1DataChanged(int row, int col) {
  TKXDataObject* rent = RentRow(row);
  if (!rent) return;
  // One edit can change other cells of the same row. The returned value has one bit per changed
  // column, and only those cells are repainted: with the bits of monthly and yearly rent set, the
  // unit rent cell is left alone.
  const RentRowColumns changed = ApplyRentRowEdit(*rent, col, UnitRentOfKind(rent->GetDword("Typ")));
  for (int cell : {rrcUnitRent, rrcMonthlyRent, rrcYearlyRent})
    if (changed & RentRowColumnBit(RentRowColumn(cell))) sheet1_->ClearAndRepaintCell(cell, row);
  Recompute();
  ReloadTotals();
}

void TFVynosTrhFrame::KXSheet1LineInserted(TKXDataObject* row) {
  // A new row starts with the method's common rate, which must be in place before the computation
  // below takes the row in.
  if (row && Data()) row->SetDouble("Urok", Data()->GetDouble("Mira kapitalizace"));
  Recompute();
  ReloadTotals();
}

void TFVynosTrhFrame::KXSheet1LineDeleted() {
  Recompute();
  ReloadTotals();
}

void TFVynosTrhFrame::KXSheet2DataChanged(int row, int col) {
  TKXList* years = Data() ? Data()->GetList("Zisky") : nullptr;
  if (!years || row < 0 || row >= years->GetCount()) return;
  // Only income and costs feed the profit; an edit of another column needs no new profit and no
  // recomputation.
  if (col != pscIncome && col != pscCosts) return;
  auto* year = static_cast<TKXDataObject*>(years->GetItem(std::uint16_t(row))->GetInternalData());
  // Both cells hold expressions, so they are evaluated before subtracting: an income of
  // 100000+20000 and costs of 45000 store a profit of 75000.
  year->SetDouble("DZisk", double(year->GetExpression("Vynosy").Evaluate() - year->GetExpression("Naklady").Evaluate()));
  sheet2_->ClearAndRepaintCell(pscProfit, row);
  Recompute();
  Reload({DoubleEdit(11), DoubleEdit(12)});
}

void TFVynosTrhFrame::KXSheet2LineChanged() {
  TKXList* years = Data() ? Data()->GetList("Zisky") : nullptr;
  // Names follow the position in the list, so after the second of three years is deleted the
  // former third becomes "2. rok". As any row may get a new name, the whole sheet is rebuilt
  // instead of single cells.
  if (years)
    for (std::uint16_t i = 0; i < years->GetCount(); ++i)
      static_cast<TKXDataObject*>(years->GetItem(i)->GetInternalData())
          ->SetString("Nazev", Format("%d. rok", int(i) + 1));
  sheet2_->RecreateSheet();
  Recompute();
  Reload({DoubleEdit(11), DoubleEdit(12)});
}

// --- costs

void TFVynosTrhFrame::CostBasisChangeData(CostRow& cost, bool fromLoaded) {
  if (!Data()) return;
  // The basis is kept under the item's name followed by " D". Basis 2 is a fixed amount: the
  // percentage disappears and the amount can be typed. For other bases the percentage is shown and
  // the amount is disabled.
  const std::uint8_t basis = Data()->GetByte((std::string(cost.item) + " D").c_str());
  cost.percent->setVisible(basis != 2);
  cost.amount->setEnabled(basis == 2);
  // Stands after the lines that set the controls, because a loaded basis must show the right ones
  // too; only the computation is left to real edits.
  if (fromLoaded) return;
  Recompute();
  Reload({cost.amount, DoubleEdit(10), DoubleEdit(11), DoubleEdit(12)});
}

void TFVynosTrhFrame::CostPercentChangeData(CostRow& cost, bool fromLoaded) {
  // Unlike the plain inputs, a loaded value is processed too once a method is set, so the stored
  // price and the totals are brought up to date on loading.
  if (fromLoaded && !method_) return;
  StoreReproductionPrice();
  Recompute();
  Reload({cost.amount, DoubleEdit(10), DoubleEdit(11), DoubleEdit(12)});
}

void TFVynosTrhFrame::CostAmountChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  Recompute();
  // The amount itself is not reloaded: here it is the input, not a result.
  Reload({DoubleEdit(10), DoubleEdit(11), DoubleEdit(12)});
}

void TFVynosTrhFrame::KXDoubleEdit1ChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  Recompute();
  Reload({DoubleEdit(3), DoubleEdit(10), DoubleEdit(11), DoubleEdit(12), DoubleEdit(15)});
}

void TFVynosTrhFrame::KXDoubleEdit30ChangeData(bool fromLoaded) {
  // The same rule as in CostPercentChangeData: a load is passed over only while the frame has no
  // method.
  if (fromLoaded && !method_) return;
  StoreReproductionPrice();
  Recompute();
  Reload({DoubleEdit(4), DoubleEdit(10), DoubleEdit(11), DoubleEdit(12)});
}

void TFVynosTrhFrame::ValueInputChangeData(bool fromLoaded) {
  if (fromLoaded) return;
  Recompute();
  Reload({DoubleEdit(12)});
}

// --- maintenance by age

void TFVynosTrhFrame::KXCheckBox1ChangeData(bool fromLoaded) {
  TKXDataObject* data = Data();
  if (!data) return;
  const bool manual = data->GetBool("Is udrzba manual");
  // Runs on loading as well, so a rate that is not set by hand follows the building's age each
  // time the page opens. It precedes Recompute, which has to work with the new rate.
  if (!manual) ApplyMaintenanceByAge();
  ShowMaintenanceReason(manual);
  if (fromLoaded) return;
  Recompute();
  Reload({DoubleEdit(4), DoubleEdit(30), DoubleEdit(10), DoubleEdit(11), DoubleEdit(12)});
}

// Runs in the appraisal window and in an object window alike: the age is the appraisal's.
void TFVynosTrhFrame::ApplyMaintenanceByAge() {
  TKXReview* document = Document();
  TKXDataObject* data = Data();
  if (!document || !data) return;
  const AppraisalCodes codes = ReadAppraisalCodes(document->GetRootData());
  // Other methodologies keep the stored rate, whatever the check box says.
  if (!YieldMethodSettings(codes.methodologyGroup)->autoMaintenance) return;
  TKXDataObject* building = document->FindMethodData("SG_OBJEKTY", isFuture_);
  // A missing building, or one with no age recorded, counts as age 0 and gets the rate for that
  // age.
  const std::uint16_t age =
      building && building->TestData("Opotrebeni.Stari") != dtNone ? building->GetWord("Opotrebeni.Stari") : 0;
  data->SetDouble("Udrzba P", MaintenanceRateByAge(age));
  data->SetBool("Is udrzba manual", false);
}

void TFVynosTrhFrame::ShowMaintenanceReason(bool manual) {
  Label("KXLabel40")->setVisible(manual);
  richText1_->setVisible(manual);
  DoubleEdit(30)->setEnabled(manual);
  // The reason text has just appeared or gone, so the panel needs a new height.
  FitPanels();
}

// --- rate build-up

void TFVynosTrhFrame::EnableBuildUpChoices() {
  TKXDataObject* data = Data();
  if (!data) return;
  // A rate can be typed only under the "other" choice; for the listed ratings and countries it
  // comes from the tables, so its edit is locked.
  const bool otherRating = data->GetDword("MK rating lokality code") == kOtherLocationRating;
  const bool otherCountry = data->GetDword("MK riziko zeme code") == kOtherCountry;
  for (BuildUpPanel& buildUp : buildUps_) {
    buildUp.rates[kTrhRatingComponent]->setEnabled(otherRating);
    buildUp.rates[kTrhCountryComponent]->setEnabled(otherCountry);
  }
}

void TFVynosTrhFrame::ReloadBuildUpRow(int component) {
  for (BuildUpPanel& buildUp : buildUps_) {
    buildUp.rates[component]->GetData();
    buildUp.notes[component]->GetData();
  }
  // Passing false treats the chosen rate as an edit of the component, so the total and the value
  // follow the choice at once.
  RateComponentChangeData(false);
}

void TFVynosTrhFrame::CategoryChangeData(std::int32_t value, bool fromLoaded) {
  const CapRateCategory* category = FindCapRateCategory(std::uint32_t(value));
  TKXDataObject* data = Data();
  if (!category || !data) return;
  // The bounds are set on loading too, and before the default rate is read back, so that the edit
  // checks the rate against the range of the new category and not that of the old one.
  for (BuildUpPanel& buildUp : buildUps_) {
    buildUp.rates[kTrhCategoryComponent]->MinValue = category->minimum;
    buildUp.rates[kTrhCategoryComponent]->MaxValue = category->maximum;
  }
  if (fromLoaded) return;
  data->SetDouble("MK kategorie nemovitosti", category->defaultRate);
  // Only an empty note is filled, so text the user wrote survives a change of category.
  if (data->GetString("MK kategorie nemovitosti pozn").IsEmpty())
    data->SetString("MK kategorie nemovitosti pozn", TrhNoteText(CapRateCategoryItems(), category->id));
  ReloadBuildUpRow(kTrhCategoryComponent);
}

void TFVynosTrhFrame::RatingChangeData(std::int32_t value, bool fromLoaded) {
  // Comes before the test for loading, because a loaded code must also lock or unlock the rate
  // edit.
  EnableBuildUpChoices();
  TKXDataObject* data = Data();
  if (fromLoaded || !data) return;
  // The rate depends on the property category as well as on the rating, so the category code is
  // read from the record here.
  data->SetDouble("MK rating lokality",
                  LocationRatingRate(data->GetDword("MK kategorie nemovitosti code"), std::uint32_t(value)));
  if (const char* text = TrhNoteText(LocationRatingItems(), std::uint32_t(value));
      text && data->GetString("MK rating lokality pozn").IsEmpty())
    data->SetString("MK rating lokality pozn", text);
  ReloadBuildUpRow(kTrhRatingComponent);
}

void TFVynosTrhFrame::CountryChangeData(std::int32_t value, bool fromLoaded) {
  EnableBuildUpChoices();
  TKXDataObject* data = Data();
  if (fromLoaded || !data) return;
  // Here the code of the country alone decides the rate. The note follows the same rule as the
  // others: it is filled only when empty.
  data->SetDouble("MK riziko zeme", CountryRiskRate(std::uint32_t(value)));
  if (const char* text = TrhNoteText(CountryRiskItems(), std::uint32_t(value));
      text && data->GetString("MK riziko zeme pozn").IsEmpty())
    data->SetString("MK riziko zeme pozn", text);
  ReloadBuildUpRow(kTrhCountryComponent);
}

void TFVynosTrhFrame::RateComponentChangeData(bool fromLoaded) {
  TKXReview* document = Document();
  TKXDataObject* data = Data();
  if (fromLoaded || !document || !data) return;
  // Where the methodology has no build-up, the rate was not put together from components and must
  // not be overwritten by their sum.
  if (!YieldMethodSettings(ReadAppraisalCodes(document->GetRootData()).methodologyGroup)->surchargeRate) return;
  WriteCapRateTotal(*data);
  for (BuildUpPanel& buildUp : buildUps_)
    for (TKXDoubleEdit* rate : buildUp.rates) rate->GetData();
  Recompute();
  Reload({DoubleEdit(12)});
}

std::uint32_t TFVynosTrhFrame::SurchargeClass() {
  TKXReview* document = Document();
  if (!document) return kEmptyDword;
  TKXDataObject& root = document->GetRootData();
  TKXObject* object = method_ ? method_->GetObject() : nullptr;
  // The object's part index counts only when the appraisal is divided into parts and the method
  // has an object; otherwise the building is looked up with kNoPart.
  const std::uint32_t part =
      root.GetByte("Titulni strana.Druh casti") && object ? object->GetData().GetDword("Part index") : kNoPart;
  return SurchargeEnergyClass(root, document->FindActiveMethodData("SG_OBJEKTY", part, isFuture_));
}

// A null refusal means the value is acceptable, and then message and result stay as the caller set
// them. The class is determined anew on each check, so it follows changes in the building data.
void TFVynosTrhFrame::ValidatePrirazkaENB(double value, TKXString& message, bool& result) {
  if (const char* refusal = EnergySurchargeRefusal(SurchargeClass(), value)) {
    message = refusal;
    result = false;
  }
}

// Works like the energy check, but the limit comes from the appraisal's root data. Without a
// document it gives no verdict.
void TFVynosTrhFrame::ValidatePrirazkaFyzickaRizika(double value, TKXString& message, bool& result) {
  TKXReview* document = Document();
  if (!document) return;
  if (const char* refusal = PhysicalRiskSurchargeRefusal(document->GetRootData(), value)) {
    message = refusal;
    result = false;
  }
}

// --- economic lifetime

void TFVynosTrhFrame::KXIntEdit4ChangeData(bool fromLoaded) {
  TKXReview* document = Document();
  TKXDataObject* data = Data();
  if (fromLoaded || !document || !data) return;
  const std::uint16_t year = data->GetWord("Rok vystavby");
  const auto type = std::uint16_t(ReadAppraisalCodes(document->GetRootData()).propertyType);
  // An empty year is passed on as no value, so that the marker for an empty word is not taken for
  // a year of construction.
  data->SetWord("Ekonomicka zivotnost",
                RemainingEconomicLifetime(type, is_NaN(year) ? std::nullopt : std::optional<std::int32_t>(year)));
  // The lifetime was written to the record behind the edit, which has to read it to show it.
  IntEdit(3)->GetData();
}

void TFVynosTrhFrame::KXIntEdit3Validate(std::int32_t value) {
  const std::int64_t maximum = IntEdit(3)->MaxValue;
  // The maximum itself still passes without a message: with 80 as the limit, 80 is silent and 81
  // brings the notice. The value is not corrected.
  if (value <= maximum) return;
  ShowMessageBox(Format("Maximální doporučená hodnota ekonomické životnosti je %d let. Tuto hodnotu lze překročit jen "
                        "výjimečně na základě udůvodnění v popisu výnosové metody."_cp,
                        int(maximum)),
                 "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
}

void TFVynosTrhFrame::Help001Click() {
  if (TKXReview* document = Document()) ShowLawTextFile(document, "EkonomickaZivotnost.rtf", "Ekonomická životnost"_cp);
}
