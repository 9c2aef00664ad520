/*
 * Turns the market yield frame into the rent roll form. After the base constructor has made the
 * controls, it replaces the rent sheet's columns, adds a choice of the level of detail and points
 * the sheet events and five buttons at its own handlers. The rows live in the "Vynosy" list of the
 * data object, and the sheet shows them. A cell edit updates its row, recomputes and reads the
 * totals again; the take-over commands change the list first and then reload sheet and edits
 * through ReloadAfterTakeOver.
 */
#include "appraisal/methods/comparison/forms/VynosTrhFrameRR.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/YieldRentRows.h"
#include "appraisal/document/yield/YieldRentTakeOvers.h"
#include "appraisal/methods/comparison/rent/RentAnalysisRows.h"
#include "appraisal/methods/comparison/yield/RentRollTakeOver.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace {

// The rent sheet's columns of the rent roll and the market yield arithmetic's own.
constexpr RentRowColumn kRentRollArithmetic[] = {rrcKind, rrcKind, rrcKind, rrcKind, rrcName,
                                                  rrcArea, rrcUnitRent, rrcMonthlyRent, rrcYearlyRent, rrcRate};

// The columns of each level of detail: object (and its width), parcel, floor, type width, description.
struct RentRollColumnsOfLevel {
  int objectWidth;  // 0 hides the object and the parcel
  bool floor;
  int typeWidth;
  bool name;
};

// Any value other than the first three codes, rooms included, gives the fullest set of columns.
// For rgObjects the object is shown 300 wide with its parcel, the type takes 344, and floor and
// description are hidden.
RentRollColumnsOfLevel RentRollColumnsOf(std::uint32_t granularity) {
  switch (granularity) {
    case rgParts: return {0, false, 644, false};
    case rgObjects: return {300, false, 344, false};
    case rgFloors: return {300, true, 204, false};
    default: return {150, true, 204, true};
  }
}

// One string serves as both the column's name and its data reference.
TGridColumn* RrSheetColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type,
                            int width) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  return column;
}

// NaN is allowed by default; a column that must hold a number turns it off on the returned
// pointer.
TGridColumn* RentRollAmount(TKXSheet& sheet, const char* reference, const char* caption, int width) {
  TGridColumn* column = RrSheetColumn(sheet, reference, caption, gctEdit, width);
  column->DblDecimalPlaces = 2;
  column->AllowedNaN = true;
  column->SetContentAlignment(taRightJustify);
  return column;
}

}  // namespace

// The order matters: the base constructor has made the sheet and buttons, BuildGranularity makes
// the group box, and the binding then needs all of them. During the base constructor a virtual
// call does not reach this class, so the mode is applied again from here.
TFVynosTrhFrameRR::TFVynosTrhFrameRR(QWidget* owner, TKXMethod* method) : TFVynosTrhFrame(owner, method) {
  setObjectName("FVynosTrhFrameRR");
  BuildRentRollSheet();
  BuildGranularity();
  BindRentRollHandlers();
  // The market yield frame applied the form's mode while it was being made: this frame's
  // columns and commands follow it now.
  if (auto* form = dynamic_cast<TKXForm*>(owner)) ApplyFormMode(form->GetFormMode());
  granularity_->GetData();
  ShowGranularityColumns();
}

// The order of these calls gives the columns their indexes, which the rc constants and
// kRentRollArithmetic rely on. A column added or moved here has to be matched in both.
void TFVynosTrhFrameRR::BuildRentRollSheet() {
  TKXSheet& sheet = *RentSheet();
  sheet.Columns.Clear();
  RrSheetColumn(sheet, "Objekt", "Objekt", gctEdit, 150);
  RrSheetColumn(sheet, "Parcelni cislo", "Parc. č."_cp, gctEdit, 80);
  RrSheetColumn(sheet, "Podlazi", "Podlaží"_cp, gctEdit, 80);
  RrSheetColumn(sheet, "Typ", "Typ prostoru", gctSelection, 204);
  RrSheetColumn(sheet, "Nazev", "Popis", gctEdit, 150);
  RentRollAmount(sheet, "Vymera", "Plocha [m2]", 85);
  RentRollAmount(sheet, "JCena", "Nájem [Kč/(m2*rok)]"_cp, 140);
  RentRollAmount(sheet, "Najem", "Nájem [Kč/měsíc]"_cp, 125);
  // The yearly rent is the one amount that may not be NaN, so the flag set by the helper is taken
  // back.
  RentRollAmount(sheet, "Hodnota", "Nájem [Kč/rok]"_cp, 105)->AllowedNaN = false;
  RentRollAmount(sheet, "Urok", "Kapitalizace", 95);
}

void TFVynosTrhFrameRR::BuildGranularity() {
  TKXPanel* rents = Panel("KXPanel1");
  TKXSheet* sheet = RentSheet();
  // The level of detail goes between the heading and the sheet.
  constexpr int kRowHeight = 26;
  granularity_ = new TKXGroupBox(rents);
  granularity_->setObjectName("KXGroupBox1");
  granularity_->Reference = "Granularity";
  granularity_->IntType = itDWord;
  granularity_->SetHideBorder(true);
  static const std::pair<int, const char*> levels[] = {
      {rgParts, "Po částech"_cp}, {rgObjects, "Po objektech"}, {rgFloors, "Po podlažích"_cp}, {rgRooms, "Po místnostech"_cp}};
  auto* label = new TKXLabel(rents);
  label->setObjectName("KXLabel1RR");
  label->SetText("Úroveň podrobnosti:"_cp);
  const int top = sheet->y();
  label->setGeometry(sheet->x(), top + 3, 130, kRowHeight - 8);
  // Four buttons of 140 with a gap of 4 after each; another level needs a wider box.
  granularity_->setGeometry(sheet->x() + 134, top, 4 * 144, kRowHeight - 2);
  int left = 0;
  for (const auto& [value, text] : levels) {
    auto* button = new TKXRadioButton(granularity_);
    button->setObjectName(QString("KXRadioButton%1").arg(value));
    // The index is the level's code, the same code that ShowGranularityColumns reads from
    // "Granularity" and passes to RentRollColumnsOf.
    button->Index = value;
    button->SetText(text);
    button->setGeometry(left, 2, 140, kRowHeight - 6);
    left += 144;
  }
  // Everything below the sheet's top moves down by the new row.
  for (QWidget* child : rents->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != granularity_ && child != label && child->y() >= top) child->move(child->x(), child->y() + kRowHeight);
  // The panel's height is fixed and does not follow its children, so it has to grow by the same 26
  // pixels.
  rents->setFixedHeight(rents->height() + kRowHeight);
  PlaceRentPanelAcross();
}

// The rent roll's sheet has more columns than the market yield's: its panel spans the three
// columns of the page above them instead of heading the right one.
void TFVynosTrhFrameRR::PlaceRentPanelAcross() {
  constexpr int kSheetWidth = 1240;
  TKXPanel* rents = Panel("KXPanel1");
  // Climbs from the panel to its column, the content, the viewport and the scroll area, with a
  // null check at each step.
  QWidget* column = rents->parentWidget();
  QWidget* columns = column ? column->parentWidget() : nullptr;
  QWidget* viewport = columns ? columns->parentWidget() : nullptr;
  auto* scroll = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
  // If the page is nested in another way, the panel stays where it is. Nothing has been moved up
  // to this point.
  if (!scroll || scroll->widget() != columns) return;
  column->layout()->removeWidget(rents);
  // setWidget deletes the widget it replaces. Taking the content out first hands it back, so that
  // it survives and can go into the new page.
  scroll->takeWidget();
  auto* page = new QWidget;
  auto* rows = new QVBoxLayout(page);
  rows->setContentsMargins(4, 4, 4, 0);
  rows->setSpacing(0);
  // The panel has a fixed width, and the alignment keeps it at the left edge when the page is
  // wider.
  rows->addWidget(rents, 0, Qt::AlignLeft);
  rows->addWidget(columns);
  rows->addStretch(1);
  columns->setParent(page);
  RentSheet()->resize(kSheetWidth, RentSheet()->height());
  rents->setFixedWidth(RentSheet()->x() + kSheetWidth + 8);
  // Comes last, when the page has its layout and both rows; the scroll area owns the page from
  // here on.
  scroll->setWidget(page);
}

// Each assignment replaces whatever handler the control had before. The lambdas hold this frame's
// pointer, so they must not be called after it is gone.
void TFVynosTrhFrameRR::BindRentRollHandlers() {
  TKXSheet* sheet = RentSheet();
  sheet->OnSelectionSetParams = [this](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    if (col == rcType) KXSheet1SelectionSetParams(params);
  };
  sheet->OnColumnShow = [this](TSheetModel*, int col, const AnsiString&, bool& visible) {
    // Decides for the rate column alone and leaves the visibility of the others as it came in.
    if (col == rcRate) visible = RatePerRow();
  };
  sheet->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) { KXSheet1DataChanged(row, col); };
  sheet->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    KXSheet1EditControlEnable(row, col, enabled);
  };
  sheet->OnCanDeleteLine = [this](TSheetModel*, int row, bool& can) { can = KXSheet1CanDeleteLine(row); };
  sheet->OnLineInserted = [this](TSheetModel*, TKXDataObject* line, TKXDataObject* source, int position) {
    KXSheet1LineInserted(line, source, position);
  };
  granularity_->OnChangeData = [this](TKXGroupBox*, std::int32_t, bool loaded) { KXGroupBox1ChangeData(loaded); };
  Button(1)->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  Button(2)->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  Button(3)->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  Button(4)->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
  Button(5)->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
}

// The method's own document has priority; without one it is looked up from the owner. Callers
// check the result for null.
TKXReview* TFVynosTrhFrameRR::Review() const {
  if (Method() && Method()->GetDocument()) return Method()->GetDocument();
  return FindDocumentContext(GetOwner());
}

TKXDataObject* TFVynosTrhFrameRR::Root() const {
  TKXReview* review = Review();
  return review ? &review->GetRootData() : nullptr;
}

// Gives null without data, without a list or for a row outside it. The range is checked on the
// int, before the cast to 16 bits, which would turn -1 into 65535.
TKXDataObject* TFVynosTrhFrameRR::RentRollRow(int row) const {
  TKXList* rows = GetDataObject() ? GetDataObject()->GetList("Vynosy") : nullptr;
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

// The type is tested before the list is fetched, so a document without the definition gives null.
TKXList* TFVynosTrhFrameRR::SpaceTypes() const {
  TKXDataObject* root = Root();
  constexpr const char* kSpaceTypes = "Definice typu prostor.Seznam";
  return root && root->TestData(kSpaceTypes) == dtList ? root->GetList(kSpaceTypes) : nullptr;
}

// Without a method or its object the answer is kNoPart, which the take-over functions receive in
// place of a part number.
std::uint32_t TFVynosTrhFrameRR::PartIndex() const {
  TKXObject* object = Method() ? Method()->GetObject() : nullptr;
  return object ? object->GetData().GetDword("Part index") : kNoPart;
}

bool TFVynosTrhFrameRR::Future() const { return GetDataObject() && GetDataObject()->GetBool("IsFuture"); }

bool TFVynosTrhFrameRR::AskYesNo(AnsiText question) const {
  return ShowMessageBox(question, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// SetupForVariant comes first and this frame's column settings after it, so that they have the
// last word. ShowGranularityColumns closes the method because it rebuilds the sheet, which picks
// up the visibility set above.
void TFVynosTrhFrameRR::ApplyFormMode(std::uint8_t variantIndex) {
  typeChoices_.Clear();
  SetupForVariant(variantIndex);
  if (TKXDataObject* root = Root()) {
    // For property groups 8 and 12 the help button beside the economic life is hidden; it is found
    // by the object name given when the layout was built.
    const std::uint32_t group = PropertyTypeGroup(std::int16_t(ReadAppraisalCodes(*root).propertyType));
    if (group == 12 || group == 8) findChild<QWidget*>("Help001")->hide();
  }
  RentSheet()->Columns[rcUnitRent]->SetVisible(true);
  RentSheet()->Columns[rcRate]->SetVisible(RatePerRow());
  ShowGranularityColumns();
}

void TFVynosTrhFrameRR::ShowGranularityColumns() {
  TKXDataObject* data = GetDataObject();
  // Without a data object the sheet is laid out as for rooms.
  const RentRollColumnsOfLevel level = RentRollColumnsOf(data ? data->GetDword("Granularity") : rgRooms);
  TKXSheet& sheet = *RentSheet();
  sheet.Columns[rcObject]->SetVisible(level.objectWidth > 0);
  // Skipped for a hidden object column, so that its 0 is not set as a width.
  if (level.objectWidth > 0) sheet.Columns[rcObject]->SetWidth(level.objectWidth);
  sheet.Columns[rcParcel]->SetVisible(level.objectWidth > 0);
  sheet.Columns[rcFloor]->SetVisible(level.floor);
  sheet.Columns[rcType]->SetWidth(level.typeWidth);
  sheet.Columns[rcName]->SetVisible(level.name);
  sheet.RecreateSheet();
}

// --- rent rows

void TFVynosTrhFrameRR::KXSheet1SelectionSetParams(const SelItem*& params) {
  // Rebuilt at every request from the current list of types. The caller receives a pointer to
  // items held by the member, which is why the choices are not a local variable.
  typeChoices_.Rebuild(SpaceTypes());
  params = typeChoices_.Items();
}

void TFVynosTrhFrameRR::KXSheet1EditControlEnable(int row, int col, eEnableCell& enabled) {
  TKXDataObject* rent = RentRollRow(row);
  // In a row taken over, the columns up to the space type are locked; description, area and rents
  // keep the state the sheet gave them.
  if (rent && rent->GetBool("Take") && col <= rcType) enabled = ecReadOnly;
}

bool TFVynosTrhFrameRR::KXSheet1CanDeleteLine(int row) {
  TKXDataObject* rent = RentRollRow(row);
  // A position with no row behind it may be deleted, as may rows without the Take flag.
  if (!rent || !rent->GetBool("Take")) return true;
  ShowMessageBox("Položku převzatou z věcné hodnoty není možno smazat."_cp, "Upozornění programu Taxaro"_cp,
                 MB_OK | MB_ICONINFORMATION);
  return false;
}

// A copy of a row taken over is taken back out at once: the take-over owns those rows.
void TFVynosTrhFrameRR::KXSheet1LineInserted(TKXDataObject* line, TKXDataObject* source, int position) {
  if (!line || !source || !source->GetBool("Take")) {
    TFVynosTrhFrame::KXSheet1LineInserted(line);
    return;
  }
  ShowMessageBox("Položku převzatou z věcné hodnoty není možno zkopírovat."_cp, "Upozornění programu Taxaro"_cp,
                 MB_OK | MB_ICONINFORMATION);
  // KXSheet1CanDeleteLine refuses rows with the Take flag, so the copy has to lose it before it is
  // deleted.
  line->SetBool("Take", false);
  RentSheet()->DeleteLine(position);
}

// A new space type takes the usual rent of its category when the market rent is wanted and the
// analysis has one; otherwise the row's unit rent starts again from 0.
void TFVynosTrhFrameRR::KXSheet1DataChanged(int row, int col) {
  TKXDataObject* rent = RentRollRow(row);
  if (!rent || col < 0 || col > rcRate) return;
  RentRowColumns changed = 0;
  if (col == rcType) {
    rent->SetDouble("JCena", UnitRentAfterSpaceTypeChange(Root(), rent->GetDword("Typ"), RentAnalysis()));
    // The unit rent was set by code, so its own bit is added to the bits of the columns that
    // ApplyRentRowEdit reports as changed. Without it the new unit rent could stay unpainted.
    changed = RentRowColumnBit(rrcUnitRent) | ApplyRentRowEdit(*rent, rrcUnitRent, 0);
  } else if (col >= rcArea) {
    // Translates the sheet's column into the arithmetic's: index 5, the area, gives rrcArea.
    // Object, parcel, floor and description do not come here and change no rents.
    changed = ApplyRentRowEdit(*rent, kRentRollArithmetic[col], 0);
  }
  for (int cell : {rcUnitRent, rcMonthlyRent, rcYearlyRent})
    if (changed & RentRowColumnBit(kRentRollArithmetic[cell])) RentSheet()->ClearAndRepaintCell(cell, row);
  // The recalculation must run before the totals are read again, or the edits would show the old
  // sums.
  Recompute();
  ReloadRentTotals();
}

void TFVynosTrhFrameRR::ReloadRentTotals() {
  // Total and adjusted income, total costs, net rent and yield value, plus 15, the maintenance
  // amount.
  for (int number : {2, 3, 10, 11, 12, 15}) DoubleEdit(number)->GetData();
}

void TFVynosTrhFrameRR::KXGroupBox1ChangeData(bool fromLoaded) {
  TKXList* rows = GetDataObject() ? GetDataObject()->GetList("Vynosy") : nullptr;
  // Loading a document also reports a change, and that must not empty the table.
  if (fromLoaded || !rows) return;
  // With an empty table there is nothing to lose, so the columns switch without a question.
  if (rows->GetCount() > 0) {
    if (!AskYesNo("Přepnutí úrovně podrobnosti způsobí vymazaní tabulky výnosů. \r\nNásledně můžete opětovně převzít data z věcné hodnoty v nové struktuře. Chcete pokračovat?"_cp))
      return;
    rows->Clear(true);
    RentSheet()->RecreateSheet();
  }
  ShowGranularityColumns();
}

// --- commands

void TFVynosTrhFrameRR::ReloadAfterTakeOver() {
  RentSheet()->RecreateSheet();
  Recompute();
  // Beyond the edits read after a cell edit, this also covers 1, the rented share, and 17 and 19,
  // the amounts for management and insurance.
  for (int number : {1, 2, 3, 15, 17, 19, 10, 11, 12}) DoubleEdit(number)->GetData();
}

void TFVynosTrhFrameRR::KXButton1Click() {
  TKXReview* review = Review();
  if (!review || !GetDataObject()) return;
  // Runs without a question, unlike the three commands below it, which can ask first.
  TakeOverRentRollRows(*review, *GetDataObject(), SpaceTypes(), PartIndex(), Future(), RentAnalysis());
  ReloadAfterTakeOver();
}

void TFVynosTrhFrameRR::KXButton2Click() {
  if (!GetDataObject()) return;
  if (!AskYesNo("Tato funkce nastaví hodnoty nájmu prodle provedené analýzy tržního nájemného. \r\nV důsledku toho dojde k přepsání stávajících dat. Chcete pokračovat?"_cp))
    return;
  // Keeps the rows and works on their rents, so the list is not cleared here.
  RepriceRentRollRows(*GetDataObject(), Root(), RentAnalysis());
  ReloadAfterTakeOver();
}

// The sheet is reloaded even when the overview names no list, as its rows are gone.
void TFVynosTrhFrameRR::KXButton3Click() {
  TKXDataObject* data = GetDataObject();
  TKXList* rows = data ? data->GetList("Vynosy") : nullptr;
  TKXDataObject* root = Root();
  if (!rows || !root) return;
  // Asks only when there are rows to lose; an empty list is filled straight away.
  if (rows->GetCount() > 0) {
    if (!AskYesNo("Tato funkce nastaví seznam výnosů podle zadaného přehledu jednotek. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?"_cp))
      return;
    rows->Clear(true);
  }
  // The future state has an overview of its own, stored under a separate name.
  const char* name = Future() ? "Prehled jednotek BS" : "Prehled jednotek";
  if (root->TestData(name) == dtDataObject)
    if (TKXDataObject* overview = root->GetDataObject(name))
      AppendOverviewRentRows(*data, *overview, RentAnalysis() ? UsualRentOfKind(root, 0) : 0);
  ReloadAfterTakeOver();
}

void TFVynosTrhFrameRR::KXButton4Click() {
  TKXDataObject* data = GetDataObject();
  TKXList* rows = data ? data->GetList("Vynosy") : nullptr;
  TKXReview* review = Review();
  if (!rows || !review) return;
  // Asks even when the list is empty, unlike the overview command above.
  if (!AskYesNo("Tato funkce nastaví seznam výnosů podle zadání ve věcné hodnotě. \r\nVšechny zadané údaje v tabulce výnosy budou smazány. Chcete pokračovat?"_cp))
    return;
  // The append below adds to the list, so the old rows must go first or they would stay in front
  // of the new ones.
  rows->Clear(true);
  AppendCostUnitRentRows(*review, *data, PartIndex(), Future(),
                         RentAnalysis() ? UsualRentOfKind(&review->GetRootData(), 0) : 0);
  ReloadAfterTakeOver();
}

void TFVynosTrhFrameRR::KXButton5Click() {
  TFVynosTrhFrame::KXButton5Click();
  // The level is read from the data again after the base command, so the columns match whatever
  // level the data then holds.
  ShowGranularityColumns();
}
