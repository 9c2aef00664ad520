/*
 * Lays out and drives an income valuation: a sheet of rents with incomes and costs below it on the
 * left, profit, growth and value on the right, and a text editor on a second tab. Controls name
 * their data fields by Reference; the handlers have the method compute and then reload the
 * controls that show results. UpdateReprodukciCena() hands over the method and the state it
 * belongs to, and without a method nothing is computed. The variant index decides which of the
 * growth and inflation rows are shown.
 */
#include "appraisal/methods/cost/forms/VynosCKOMFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/YieldRentRows.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include <QFrame>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

namespace {

constexpr int kCkomFrameWidth = 1140;
constexpr int kCkomRowHeight = 28;
constexpr int kCkomEditHeight = 22;
constexpr int kCkomSheetTop = 26;
constexpr int kCkomSheetHeight = 160;
// Two columns below the sheet: the incomes and costs, then the profit, growth and value. The
// amounts of each column stand one under another.
constexpr int kCkomLeftWidth = 572;
// The left panels span 4 to 4 + 572 = 576, which leaves a gap of 14 pixels; the right ones end at
// 590 + 540 = 1130, inside the 1132-wide content.
constexpr int kCkomRightLeft = 590;
constexpr int kCkomRightWidth = 540;
constexpr int kCkomLeftCaptionWidth = 440;
constexpr int kCkomRightCaptionWidth = 400;
constexpr int kCkomAmountWidth = 96;

// Field name prefixes in the order of costs_. "Udrzba", for example, gives "Udrzba D" for the
// basis, "Udrzba P" for the percentage and "Udrzba H" for the amount. The rows in
// BuildCostPanels() must keep the same order.
const char* const kCkomCostNames[] = {"Udrzba", "Provoz", "Pojisteni"};

TKXLabel* CkomLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetTransparent(true);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, kCkomEditHeight - 4);
  return label;
}

TKXDoubleEdit* CkomDoubleEdit(QWidget* parent, const char* name, const char* reference, int left, int top,
                              int width, int decimals = 2) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, width, kCkomEditHeight);
  return edit;
}

// A plain container, so that reloading the frame's controls reaches the edits on it.
QWidget* CkomPanel(QWidget* parent, const char* name, int left, int top, int width, int rows) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setGeometry(left, top, width, rows * kCkomRowHeight);
  return panel;
}

// A caption, an edit and its unit in a row of a value panel whose captions are so wide.
TKXDoubleEdit* CkomValueRow(QWidget* panel, int captionWidth, int row, const char* caption, const char* name,
                            const char* reference, const char* unit, bool readOnly = false) {
  // Row 2, for example, has its top at 2 * 28 + 3 = 59; with a caption width of 440 the amount
  // starts at 446 and its unit at 546.
  const int top = row * kCkomRowHeight + 3;
  CkomLabel(panel, caption, 0, top, captionWidth);
  TKXDoubleEdit* edit = CkomDoubleEdit(panel, name, reference, captionWidth + 6, top, kCkomAmountWidth);
  edit->setEnabled(!readOnly);
  CkomLabel(panel, unit, captionWidth + kCkomAmountWidth + 10, top, 30);
  return edit;
}

TKXDoubleEdit* CkomLeftRow(QWidget* panel, int row, const char* caption, const char* name, const char* reference,
                           const char* unit, bool readOnly = false) {
  return CkomValueRow(panel, kCkomLeftCaptionWidth, row, caption, name, reference, unit, readOnly);
}

TKXDoubleEdit* CkomRightRow(QWidget* panel, int row, const char* caption, const char* name, const char* reference,
                            const char* unit, bool readOnly = false) {
  return CkomValueRow(panel, kCkomRightCaptionWidth, row, caption, name, reference, unit, readOnly);
}

void CkomAmountColumn(TGridColumn& column) {
  column.DblDecimalPlaces = 2;
  column.AllowedNaN = true;
  column.SetContentAlignment(taRightJustify);
}

// A page that fills its tab and scrolls what is placed on the content it returns: the frame takes
// the room its window gives it, and the classification's panels are wider and taller than most
// windows give.
QWidget* CkomScrolledPage(QWidget* tab, const char* name) {
  auto* scroll = new QScrollArea(tab);
  scroll->setObjectName(name);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the content. By default it does not resize its widget to
  // the viewport, so the content keeps the size the caller gives it, and that size decides when
  // scroll bars appear. The constructor sets it once the panels' extent is known.
  scroll->setWidget(new QWidget);
  auto* fill = new QVBoxLayout(tab);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroll);
  return scroll->widget();
}

}  // namespace

TFVynosCKOMFrame::TFVynosCKOMFrame(QWidget* owner, std::uint8_t variantIndex)
    : TKXMainFrame(owner), variantIndex_(variantIndex) {
  setObjectName("FVynosCKOMFrame");
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  QWidget* classification = CkomScrolledPage(pages_->AddPage("Zatřídění"_cp), "ZatrideniScroll");
  BuildRentPanel(classification);
  // This is 26 + 160 + 44 = 230. The rent panel ends at 4 + 222 = 226, so both columns start 4
  // pixels below it.
  const int columnsTop = kCkomSheetTop + kCkomSheetHeight + 44;
  // The income panel is built first, as the argument, because its result is the top of the cost
  // panels. On the left the tops run 230, 350 for the costs and 442 for the taxes, ending at 554;
  // the right column ends at 450. The taller one wins, so bottom is 562.
  const int leftBottom = BuildCostPanels(classification, BuildIncomePanel(classification, columnsTop));
  const int bottom = std::max(leftBottom, BuildValuePanels(classification, columnsTop)) + 8;
  classification->resize(kCkomFrameWidth - 8, bottom);
  QWidget* description = pages_->AddPage("Popis");
  // The description has no text-stack context of its own, hence no default text.
  QWidget* editor = MakeChapterEditor(this, description, "Popis", 0);
  // Only a starting size; the layout added next makes the editor follow its tab.
  editor->setGeometry(4, 4, kCkomFrameWidth - 16, bottom - 8);
  auto* fill = new QVBoxLayout(description);
  fill->setContentsMargins(4, 4, 4, 4);
  fill->addWidget(editor);
  description_ = ChapterEditorText(editor);
  // The tabs take the height of a control and a little more.
  const int height = bottom + DefaultControlHeight + 12;
  pages_->setGeometry(0, 0, kCkomFrameWidth, height);
  resize(kCkomFrameWidth, height);
  // Must come after the builders, since it uses the cost selections, the growth panel and the two
  // rows they create.
  SetupForVariant(variantIndex);
  Loaded();
}

void TFVynosCKOMFrame::resizeEvent(QResizeEvent* event) {
  TKXMainFrame::resizeEvent(event);
  // No layout manages the page control within the frame, so it has to be stretched here; the
  // scrolled page then makes up for any room that is missing.
  pages_->setGeometry(rect());
}

void TFVynosCKOMFrame::BuildRentPanel(QWidget* page) {
  QWidget* panel = CkomPanel(page, "KXPanel1", 4, 4, kCkomFrameWidth - 16, 0);
  // The panel was created with zero rows because its height follows the sheet and the buttons, not
  // the row grid: 26 + 160 + 36 = 222.
  panel->setFixedHeight(kCkomSheetTop + kCkomSheetHeight + 36);
  auto* caption = CkomLabel(panel, "Výnosy z pronajatých prostor"_cp, 4, 0, 400);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  sheet_ = new TKXSheet(panel);
  sheet_->setObjectName("KXSheet1");
  sheet_->Reference = "Vynosy";
  sheet_->ExtraLineText = "Poklepáním přidáte další položku ..."_cp;
  // The columns have to be added in the order of the RentRowColumn values, since the handlers
  // compare the sheet's column index with rrcKind and rrcRate and repaint cells by the same
  // numbers.
  sheetcolumns::AddColumn(*sheet_, "Typ", "Typ prostoru", gctSelection, 190);
  sheetcolumns::AddColumn(*sheet_, "Nazev", "Podlaží (popis)"_cp, gctEdit, 410);
  for (auto [reference, caption, width] : {std::tuple{"Vymera", "Plocha [m2]", 110},
                                           std::tuple{"JCena", "Nájem [Kč/(m2*rok)]"_cp, 140},
                                           std::tuple{"Najem", "Nájem [Kč/měsíc]"_cp, 130},
                                           std::tuple{"Hodnota", "Nájem [Kč/rok]"_cp, 130},
                                           std::tuple{"Urok", "Kapitalizace", 90}})
    CkomAmountColumn(*sheetcolumns::AddColumn(*sheet_, reference, caption, gctEdit, width));
  // The rents scroll in a place of their own above the buttons.
  PlaceSheetInScrollArea(sheet_, QRect(4, kCkomSheetTop - 4, kCkomFrameWidth - 20, kCkomSheetHeight));
  const int buttonsTop = kCkomSheetTop + kCkomSheetHeight + 4;
  takeOver_ = new TKXButton(panel);
  takeOver_->setObjectName("KXButton1");
  takeOver_->SetCaption("Převzít údaje ze seznamu podlaží ve věcné hodnotě"_cp);
  takeOver_->setGeometry(4, buttonsTop, 380, 26);
  reprice_ = new TKXButton(panel);
  reprice_->setObjectName("KXButton2");
  reprice_->SetCaption("Přepočítat údaje podle analýzy tržního nájemného"_cp);
  reprice_->setGeometry(392, buttonsTop, 380, 26);

  sheet_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) { KXSheet1DataChanged(s, row, col); };
  sheet_->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { Recompute(); };
  sheet_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { Recompute(); };
  sheet_->OnSelectionSetParams = [](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    // Only the kind of space is picked from a list; for other columns params is left as the sheet
    // passed it.
    if (col == rrcKind) params = YieldSpaceKindItems();
  };
  sheet_->OnColumnShow = [](TSheetModel*, int col, const AnsiString&, bool& visible) {
    // The rate column is hidden, not left out, so a row edit can still report it by its number.
    if (col == rrcRate) visible = false;
  };
  takeOver_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  reprice_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
}

// Returns the top for the next panel, 8 pixels below this one: 230 + 4 * 28 + 8 = 350.
int TFVynosCKOMFrame::BuildIncomePanel(QWidget* page, int top) {
  QWidget* panel = CkomPanel(page, "KXPanel3", 4, top, kCkomLeftWidth, 4);
  CkomLeftRow(panel, 0, "Hrubé výnosy z pronajatých prostor celkem:"_cp, "KXDoubleEdit5", "Prijmy celkem", "Kč"_cp, true);
  TKXDoubleEdit* other = CkomLeftRow(panel, 1, "Jiné výnosy z pronájmu:"_cp, "KXDoubleEdit33", "Vynos navic", "Kč"_cp);
  TKXDoubleEdit* loss = CkomLeftRow(panel, 2, "Odborný odhad možné ztráty příjmů:"_cp, "KXDoubleEdit1", "Ztrata najemneho", "%");
  loss->MinValue = 0;
  loss->MaxValue = 95;
  CkomLeftRow(panel, 3, "Upravené výnosy z pronajatých prostor:"_cp, "KXDoubleEdit3", "Vynosy celkem", "Kč"_cp, true);
  // Just the two typed values get a handler; the gross and adjusted incomes in rows 0 and 3 are
  // results and stay disabled.
  for (TKXDoubleEdit* edit : {loss, other})
    edit->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  return top + panel->height() + 8;
}

int TFVynosCKOMFrame::BuildCostPanels(QWidget* page, int top) {
  const struct {
    const char* panel;
    const char* caption;
    const char* basis;
    const char* percent;
    const char* amount;
  } rows[] = {{"KXPanel7", "Náklady na údržbu, opravy :"_cp, "KXSelection1", "KXDoubleEdit14", "KXDoubleEdit15"},
              {"KXPanel16", "Náklady na správu nemovité věci:"_cp, "KXSelection2", "KXDoubleEdit16", "KXDoubleEdit17"},
              {"KXPanel17", "Pojištění nemovité věci:"_cp, "KXSelection3", "KXDoubleEdit18", "KXDoubleEdit19"}};
  // Each pass builds one cost line: the basis it is reckoned from, a percentage and an amount. The
  // index is captured by value, because the handlers run long after the loop and use it to find
  // their controls in costs_.
  for (int cost = 0; cost < 3; ++cost) {
    QWidget* panel = CkomPanel(page, rows[cost].panel, 4, top + cost * kCkomRowHeight, kCkomLeftWidth, 1);
    const std::string name = kCkomCostNames[cost];
    CkomLabel(panel, rows[cost].caption, 0, 3, 206);
    auto* basis = new TKXSelection(panel);
    basis->setObjectName(rows[cost].basis);
    basis->Reference = (name + " D").c_str();
    basis->AutoWidth = false;
    basis->setGeometry(208, 3, 170, kCkomEditHeight);
    basis->OnSetParams = [](TKXSelection* s) { s->SetParams(YieldCostBasisItems()); };
    basis->OnChangeData = [this, cost](TKXSelection*, std::int32_t value, bool loaded) {
      KXSelectionChangeData(cost, value, loaded);
    };
    TKXDoubleEdit* percent = CkomDoubleEdit(panel, rows[cost].percent, (name + " P").c_str(), 382, 3, 58);
    percent->OnChangeData = [this, cost](TKXDoubleEdit*, double, bool) { KXDoubleEditPercentChangeData(cost); };
    // The amount is placed at the same offset as in CkomLeftRow(), 440 + 6 = 446, so it lines up
    // with the incomes above and the taxes below.
    TKXDoubleEdit* amount =
        CkomDoubleEdit(panel, rows[cost].amount, (name + " H").c_str(), kCkomLeftCaptionWidth + 6, 3, kCkomAmountWidth);
    amount->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
    CkomLabel(panel, "Kč"_cp, kCkomLeftCaptionWidth + kCkomAmountWidth + 10, 3, 30);
    costs_[cost] = {basis, percent, amount};
  }
  // The bottom of the tax panel is passed on as the bottom of the whole left column.
  return BuildTaxPanel(page, top + 3 * kCkomRowHeight + 8);
}

int TFVynosCKOMFrame::BuildTaxPanel(QWidget* page, int top) {
  QWidget* panel = CkomPanel(page, "Panel19", 4, top, kCkomLeftWidth, 4);
  TKXDoubleEdit* taxes[] = {
      CkomLeftRow(panel, 0, "Daň z nemovité věci:"_cp, "KXDoubleEdit7", "Dan H", "Kč"_cp),
      CkomLeftRow(panel, 1, "Ostatní náklady:"_cp, "KXDoubleEdit8", "Ostatni H", "Kč"_cp),
      CkomLeftRow(panel, 2, "Daň z pozemku:"_cp, "KXDoubleEdit4", "Dan pozemek H", "Kč"_cp)};
  CkomLeftRow(panel, 3, "Obhospodařovací náklady celkem:"_cp, "KXDoubleEdit10", "Naklady celkem", "Kč"_cp, true);
  for (TKXDoubleEdit* edit : taxes)
    edit->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  // No gap is added, as this panel closes the left column and the constructor adds the margin
  // itself.
  return top + panel->height();
}

int TFVynosCKOMFrame::BuildValuePanels(QWidget* page, int top) {
  QWidget* profit = CkomPanel(page, "Panel16", kCkomRightLeft, top, kCkomRightWidth, 1);
  CkomRightRow(profit, 0, "Čistý výnos z nemovité věci:"_cp, "KXDoubleEdit11", "Zisk", "Kč"_cp, true);
  top += profit->height() + 8;
  growthPanel_ = CkomPanel(page, "KXPanel4", kCkomRightLeft, top, kCkomRightWidth, 2);
  // Growth and inflation each get a container of their own, so that SetupForVariant() can hide a
  // row together with its caption and unit.
  growthRow_ = new QWidget(growthPanel_);
  growthRow_->setGeometry(0, 0, kCkomRightWidth, kCkomRowHeight);
  TKXDoubleEdit* growth = CkomRightRow(growthRow_, 0, "Tempo růstu trvalého výnosu:"_cp, "KXDoubleEdit30", "Progres", "%");
  inflationRow_ = new QWidget(growthPanel_);
  inflationRow_->setGeometry(0, kCkomRowHeight, kCkomRightWidth, kCkomRowHeight);
  TKXDoubleEdit* inflation = CkomRightRow(inflationRow_, 0, "Inflace:", "KXDoubleEdit34", "Inflace", "%");
  // The height of both rows is counted whether or not the variant shows them, so the panels below
  // keep their place.
  top += growthPanel_->height() + 8;
  QWidget* upgrade = CkomPanel(page, "KXPanel9", kCkomRightLeft, top, kCkomRightWidth, 2);
  TKXDoubleEdit* upgradeCost =
      CkomRightRow(upgrade, 0, "Náklady na uvedení do pronajímatelného stavu:"_cp, "KXDoubleEdit9", "Uvedeni do stavu H", "Kč"_cp);
  CkomRightRow(upgrade, 1, "Výnosová hodnota:"_cp, "KXDoubleEdit12", "Cena", "Kč"_cp, true);
  top += upgrade->height() + 8;
  QWidget* rate = CkomPanel(page, "KXPanel8", kCkomRightLeft, top, kCkomRightWidth, 2);
  TKXDoubleEdit* rateEdit = CkomRightRow(rate, 0, "Míra kapitalizace pro výpočet výnosové hodnoty (pro stavby):"_cp,
                                         "KXDoubleEdit23", "Urok", "%");
  rateEdit->MinValue = 0;
  rateEdit->MaxValue = 100;
  const int lifetimeTop = kCkomRowHeight + 3;
  CkomLabel(rate, "Zůstatková doba ekonomická životnosti nemovité věci:"_cp, 0, lifetimeTop, kCkomRightCaptionWidth);
  lifetime_ = new TKXIntEdit(rate);
  lifetime_->setObjectName("KXIntEdit3");
  lifetime_->Reference = "Doba pronajmuti";
  lifetime_->IntType = itWord;
  lifetime_->allowedNaN = true;
  lifetime_->MinValue = 1;
  lifetime_->MaxValue = 100;
  lifetime_->setGeometry(kCkomRightCaptionWidth + 6, lifetimeTop, kCkomAmountWidth, kCkomEditHeight);
  CkomLabel(rate, "let", kCkomRightCaptionWidth + kCkomAmountWidth + 10, lifetimeTop, 30);
  // The typed values share the handler of the incomes and taxes; the profit and the resulting
  // value are disabled and need none.
  for (TKXDoubleEdit* edit : {growth, inflation, upgradeCost, rateEdit})
    edit->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  lifetime_->OnChangeData = [this](TKXIntEdit*, std::int32_t, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  return top + rate->height();
}

void TFVynosCKOMFrame::SetupForVariant(std::uint8_t index) {
  variantIndex_ = index;
  for (const CostRow& cost : costs_) cost.basis->SetParams(YieldCostBasisItems());
  growthPanel_->show();
  // Index 40 shows neither row, 41 shows growth without inflation, and other indexes show both.
  growthRow_->setVisible(index != 40);
  inflationRow_->setVisible(index != 40 && index != 41);
}

TKXDataObject* TFVynosCKOMFrame::Root() const {
  // The method's own document comes first; before a method has been handed over, the document is
  // looked up from the frame's surroundings. The cast is needed because this method is const while
  // the lookup gets a plain frame pointer elsewhere. The result is null when no document is found.
  TKXReview* review = method_ ? method_->GetDocument() : FindDocumentContext(const_cast<TFVynosCKOMFrame*>(this));
  return review ? &review->GetRootData() : nullptr;
}

TKXDataObject* TFVynosCKOMFrame::RentRow(int row) const {
  TKXDataObject* data = GetDataObject();
  TKXList* rows = data ? data->GetList("Vynosy") : nullptr;
  // Null stands for no data, no list or a row outside it: with 3 rents, rows 0 to 2 resolve and
  // row 3 does not. The check also comes before the narrowing to 16 bits, which would turn a
  // negative row into a large index.
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

double TFVynosCKOMFrame::SumBuildingRcb() const {
  // Without a method there is no object whose buildings could be summed, so the result is 0. The
  // :: reaches the free function that this method's name hides.
  return method_ ? ::SumBuildingRcb(method_->GetDocument(), method_->GetObject(), future_) : 0.0;
}

// Takes over the method and its state, and brings the data and controls up to date with them. Both
// are stored before the check for data, so later handlers have them even when the refresh is
// skipped.
void TFVynosCKOMFrame::UpdateReprodukciCena(TKXMethod* method, bool isFuture) {
  method_ = method;
  future_ = isFuture;
  if (!method_ || !GetDataObject()) return;
  // Written before Compute(), so that the computation starts from the current sum of the
  // buildings.
  GetDataObject()->SetDouble("Reprodukci cena", SumBuildingRcb());
  method_->Compute(nullptr);
  costs_[0].percent->GetData();
  // Called directly so that the first cost's amount and the totals are refreshed whether or not
  // reloading the percentage set off its handler.
  KXDoubleEditPercentChangeData(0);
  Edit("KXDoubleEdit30")->GetData();
  // Passing false makes this count as a user's edit, so the update ends with a computation and a
  // reload of the frame's controls.
  KXDoubleEdit1ChangeData(false);
}

// The frame is made for the method its host shows and lives no longer than the host shows it,
// so the method it was made for is the host's current one.
void TFVynosCKOMFrame::Recompute() {
  // With no method the controls are still reloaded and show what the data holds.
  if (method_) method_->Compute(nullptr);
  RefreshControls();
}

// Reloads just the edits that show results: both income totals, total costs, profit, value and the
// three cost amounts. The percentage handler relies on this, as the percentage being typed is not
// reloaded under the cursor.
void TFVynosCKOMFrame::ReloadComputed() {
  for (const char* name : {"KXDoubleEdit5", "KXDoubleEdit3", "KXDoubleEdit10", "KXDoubleEdit11", "KXDoubleEdit12"})
    Edit(name)->GetData();
  for (const CostRow& cost : costs_) cost.amount->GetData();
}

// Finds an edit by the object name given in the builders, searching nested panels too. It yields
// null for an unknown name, and the callers here use the result unchecked, so a name changed in a
// builder must be changed at its callers as well.
TKXDoubleEdit* TFVynosCKOMFrame::Edit(const char* name) const { return findChild<TKXDoubleEdit*>(name); }

void TFVynosCKOMFrame::KXSheet1DataChanged(TSheetModel*, int row, int col) {
  TKXDataObject* rent = RentRow(row);
  if (!rent) return;
  // The usual rent is looked up only when the kind of space has changed; an edit in another column
  // passes 0.
  const double usualRent = col == rrcKind ? UsualRentOfKind(Root(), rent->GetDword("Typ")) : 0.0;
  // One edit can rewrite other fields of the same row. The result is a set of column bits, and the
  // loop below repaints just the cells whose bit is set, leaving the rest of the sheet as it is.
  const RentRowColumns rewritten = ApplyRentRowEdit(*rent, col, usualRent);
  for (int column = rrcKind; column <= rrcRate; ++column)
    if (rewritten & RentRowColumnBit(RentRowColumn(column))) sheet_->ClearAndRepaintCell(column, row);
  // Comes last, so the computation sees the row after its dependent fields have been rewritten.
  Recompute();
}

void TFVynosCKOMFrame::KXDoubleEdit1ChangeData(bool fromLoaded) {
  // Recompute() reloads the frame's controls, so reacting to loaded values as well would let a
  // computation set off the next one.
  if (!fromLoaded) Recompute();
}

void TFVynosCKOMFrame::KXSelectionChangeData(int cost, std::int32_t basis, bool) {
  // Basis 2 means an amount typed by hand: the percentage disappears and the amount is enabled.
  // With another basis the percentage shows and the amount is locked. This applies to loaded
  // values too, so a reopened record gets the right controls.
  costs_[cost].percent->setVisible(basis != 2);
  costs_[cost].amount->setEnabled(basis == 2);
  Recompute();
  costs_[cost].amount->GetData();
}

void TFVynosCKOMFrame::KXDoubleEditPercentChangeData(int cost) {
  // The buildings' sum is refreshed before computing, so that a percentage is not applied to a
  // price left from an earlier state of the buildings.
  if (method_ && GetDataObject()) GetDataObject()->SetDouble("Reprodukci cena", SumBuildingRcb());
  if (method_) method_->Compute(nullptr);
  costs_[cost].amount->GetData();
  ReloadComputed();
}

// Replaces the rent rows by the rooms of the floors of each building of the valued object's
// part in the frame's state, after asking when there are rows to lose.
void TFVynosCKOMFrame::KXButton1Click() {
  TKXDataObject* data = GetDataObject();
  TKXReview* review = method_ ? method_->GetDocument() : FindDocumentContext(this);
  if (!data || !review) return;
  TKXList* rents = data->GetList("Vynosy");
  if (rents) rents->Clear(true);
  TKXDataObject* valued = GetExtraDataObject();
  // Without a valued object the part stays 0 but is not used: the test in the loop checks valued
  // first, and then buildings of all parts are taken.
  const std::uint32_t part = valued ? valued->GetDword("Part index") : 0;
  TKXList* objects = review->Objects(future_);
  int number = 0;
  // A missing object list simply ends the loop at once; the index is 16 bits wide like the list's
  // own.
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    const TKXMSection* section = object->GetSection();
    if (!section || std::string_view(section->code) != "SG_OBJEKTY") continue;
    if (valued && object->GetData().GetDword("Part index") != part) continue;
    // Counts accepted buildings, not list positions: if the first object is skipped, the second
    // becomes number 1. A building with no floor list still uses up its number.
    ++number;
    for (std::uint16_t m = 0; m < object->MethodCount(); ++m) {
      TKXDataObject& costData = object->GetMethod(m)->GetData();
      // Methods that keep no floor list are passed over, and the first one that has it supplies
      // the rooms.
      if (costData.TestData("Podlazi") != dtList) continue;
      AppendFloorRentRows(*data, costData, number, &review->GetRootData());
      // Without this, a building valued by two methods with floor lists would have its rooms added
      // twice.
      break;
    }
  }
  // The rows were changed in the data and not through the sheet, so its lines have to be built
  // anew.
  sheet_->RecreateSheet();
}

void TFVynosCKOMFrame::KXButton2Click() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  // The rents are rewritten in place from the document's root data; the rows themselves are kept,
  // unlike when they are taken over from the floors.
  RepriceRentRows(*data, Root());
  sheet_->RecreateSheet();
}
