/*
 * Builds the recapitulation page of an appraisal in code, one horizontal panel after another. The
 * constructor calls the builders in turn; each creates its controls, ties them to appraisal data
 * by Reference strings, wires their callbacks and appends its panels to panels_. When every panel
 * exists, Loaded and then StackPanels run. Usual prices are built twice, as standard rows and as
 * compact rows with notes, and both sets are bound to the same data and call the same change
 * handlers. Alongside panels_, lists such as sourcedEdits_, valueTermCaptions_ and
 * futureUsualWidgets_ collect controls that need treatment as a group after building.
 */
#include "appraisal/sections/forms/Rekapitulace.h"

#include "appraisal/sections/forms/CenoveUkazatele.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "appraisal/sections/forms/RecapControls.h"
#include "appraisal/sections/forms/RecapValueSources.h"
#include "appraisal/sections/recap/RecapitulationCodeBooks.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/sections/forms/SuitabilitySheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "appraisal/sections/recap/RecapitulationPrices.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/text/Validators.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/cost/forms/PravoStavbyFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QTabWidget>

namespace {

// Pixel geometry shared by the builders. A row is 4 pixels taller than an edit, which makes the
// gap between lines. The first value column holds its edit at 300 to 430 and a 30-pixel unit from
// 433 to 463, so it ends before the second column at 480; widening the edit by more than 17 pixels
// would make them overlap.
constexpr int kRecapWidth = 780;
constexpr int kRecapRow = 26;
constexpr int kRecapEditHeight = 22;
constexpr int kRecapCaptionWidth = 300;
constexpr int kRecapColumn[2] = {300, 480};
constexpr int kRecapEditWidth = 130;
constexpr int kRecapTextHeight = 110;
// Contexts of the rich texts. The strengths and weaknesses use 902, the other texts of this frame
// 903.
constexpr std::uint16_t kRecapPriceContext = 903;
constexpr std::uint16_t kRecapStrengthsContext = 902;

// SetParams gets a bare pointer without a length, so each of these lists has to finish with
// kSelItemEndRow.
const SelItem kRecapSaleability[] = {
    PlainSelItem(0, "prodejná do 6 měsíců"_cp), PlainSelItem(1, "prodejná od 6 do 12 měsíců"_cp),
    PlainSelItem(2, "prodejná nad 1 rok"_cp), kSelItemEndRow};
// Written to the same "Prodejnost" value as the standard list, so codes 0 to 2 must keep the same
// meaning in both. Code 3 has a caption only here.
const SelItem kRecapSaleabilityCompact[] = {
    PlainSelItem(0, "prodejná do 6 měsíců"_cp), PlainSelItem(1, "prodejná od 6 do 12 měsíců"_cp),
    PlainSelItem(2, "prodejná nad 1 rok"_cp), PlainSelItem(3, "neuvedeno"), kSelItemEndRow};
// The codes start at 1, so a stored 0 matches none of the methods.
const SelItem kRecapMainMethod[] = {PlainSelItem(1, "Porovnávací metoda"_cp), PlainSelItem(2, "Výnosová metoda"_cp),
                                    PlainSelItem(3, "Nákladová metoda"_cp), kSelItemEndRow};
// Index 0 is the current state and 1 the future one. The leading space belongs to the data name:
// "Vecna stav" with suffix 1 gives "Vecna stav BS".
constexpr const char* kRecapStateSuffix[2] = {" SS", " BS"};

// There is no Qt layout: the width is fixed, the caller works out the height from its rows, and
// children are placed by coordinates. The parent widget owns the panel, so nothing here deletes
// it.
TKXPanel* RecapPanel(QWidget* parent, int height) {
  auto* panel = new TKXPanel(parent);
  panel->SetBevelOuter(bvNone);
  panel->resize(kRecapWidth, height);
  return panel;
}

// Without a source the user types the amount.
TKXDoubleEdit* RecapDouble(QWidget* parent, int left, int top, const AnsiString& reference, const char* filledFrom,
                           int decimals = 0, int width = kRecapEditWidth) {
  TKXDoubleEdit* edit = RecapAmount(parent, left, top, width, reference.c_str(), filledFrom, decimals);
  // The common ceiling of the amounts. A caller that needs another one sets it after this call, as
  // the unit sums do in BuildUsualPrices.
  edit->MaxValue = 2000000000;
  return edit;
}

// A choice of the items, which end with their end row, at the first value column of the row.
void RecapChoice(TKXPanel* row, const char* reference, const SelItem* items) {
  // Placed at the top of its parent, so each choice needs a row panel to itself. No pointer is
  // returned; the row owns the control and the data is reached through the Reference.
  auto* choice = new TKXSelection(row);
  choice->Reference = reference;
  choice->IntType = TKXSelection::itDWord;
  choice->AutoWidth = false;
  choice->setGeometry(kRecapColumn[0], 0, 270, kRecapEditHeight);
  // Captures the pointer and not the items, so the list must live as long as the control. The
  // constant arrays above do; a local array would not.
  choice->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
}

// The one context number answers the control's own question and also selects the default text,
// which keeps the two in step. It is captured by value because the callbacks outlive this call.
TKXRichText* RecapRichText(QWidget* parent, int top, const char* reference, std::uint16_t context) {
  auto* text = new TKXRichText(parent);
  text->Reference = reference;
  // Full width by default. A caller that wants two texts side by side sets the geometry again on
  // the returned control.
  text->setGeometry(0, top, kRecapWidth - 10, kRecapTextHeight);
  text->OnGetContext = [context](TKXRichText*, std::uint16_t& asked) { asked = context; };
  text->OnSetDefaultText = [context](TKXRichText* sender) { TakeStackDefaultText(*sender, context); };
  return text;
}

// A square button as high as an edit. It does nothing until the caller assigns OnClick.
TKXButton* RecapHelpIcon(QWidget* parent, int left, int top) {
  auto* icon = new TKXButton(parent);
  icon->SetCaption("?");
  icon->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  icon->setGeometry(left, top, kRecapEditHeight, kRecapEditHeight);
  return icon;
}

}  // namespace

// The order of the builders is the order of panels_, so a new panel goes where it belongs among
// these calls, and before Loaded. The price indicators and the building right are whole frames
// that join the list just like plain panels, between the usual prices and the texts.
TFRekapitulace::TFRekapitulace(QWidget* owner) : TKXRiiFrame(owner) {
  BuildOverview();
  BuildPartsSheets();
  BuildPurchase();
  BuildAgricultural();
  BuildUsualPrices();
  BuildCompactUsualPrices();
  PriceIndicators = new TFCenoveUkazatele(this);
  panels_.push_back(PriceIndicators);
  BuildingRight = new TFPravoStavbyFrame(this);
  panels_.push_back(BuildingRight);
  BuildTexts();
  BuildApproval();
  Loaded();
  StackPanels();
}

// Looked up anew at each call instead of being stored, so a click handler gets the document
// context in force when it runs.
TKXReview* TFRekapitulace::Appraisal() { return FindDocumentContext(this); }

// Builds the column headings and five value panels, each with a current and a future box per line.
// A panel per valuation method lets each be shown or hidden without touching the others.
void TFRekapitulace::BuildOverview() {
  HeadingsPanel = RecapPanel(this, kRecapRow);
  RecapCaption(HeadingsPanel, kRecapColumn[0], 0, kRecapEditWidth, "Současný stav"_cp, true);
  RecapCaption(HeadingsPanel, kRecapColumn[1], 0, kRecapEditWidth, "Budoucí stav"_cp, true);
  panels_.push_back(HeadingsPanel);
  // One line of a value panel. The item is the data name without its state suffix, and the source
  // decides the hint of both boxes.
  struct Row {
    const char* caption;
    const char* item;
    TRecapSource source;
  };
  // The future state's edit and unit of each row go to the list that shows or hides them.
  auto valuePanel = [this](std::initializer_list<Row> rows, std::vector<QWidget*>& future) {
    // The height follows from the number of rows: the four of the cost panel give 4 * 26 = 104
    // pixels.
    TKXPanel* panel = RecapPanel(this, int(rows.size()) * kRecapRow);
    int top = 0;
    for (const Row& row : rows) {
      RecapCaption(panel, 0, top, kRecapCaptionWidth, row.caption);
      for (int state = 0; state < 2; ++state) {
        // For the second row of the cost panel and state 1 this makes an edit for "Vecna poz BS"
        // at x 480 and y 26. The last argument marks the future state, whose hint may differ.
        TKXDoubleEdit* edit = SourcedDouble(panel, kRecapColumn[state], top, AnsiString(row.item) + kRecapStateSuffix[state],
                                            row.source, state == 1);
        TKXLabel* unit = RecapCaption(panel, kRecapColumn[state] + kRecapEditWidth + 3, top, 30, "Kč"_cp);
        if (state == 1) future.insert(future.end(), {edit, unit});
      }
      top += kRecapRow;
    }
    panels_.push_back(panel);
    return panel;
  };
  using S = TRecapSource;
  // The current-state controls go into no list; only the future ones are collected, so that the
  // second column can be switched separately.
  CostPanel = valuePanel({{"Věcná hodnota stavby:"_cp, "Vecna stav", S::buildingsValue},
                          {"Věcná hodnota pozemku:"_cp, "Vecna poz", S::landValue},
                          {"Věcná hodnota příslušenství:"_cp, "Vecna prisl", S::otherStructuresValue},
                          {"Věcná hodnota:"_cp, "Vecna celkem", S::costValue}},
                         futureValueEdits_);
  ReproductionPanel = valuePanel({{"Reprodukční hodnota:"_cp, "Reprodukcni", S::reproduction},
                                  {"Reprodukční hodnota hlavní stavby:"_cp, "Reprodukcni stavby", S::buildingsReproduction},
                                  {"Reprodukční hodnota ost. staveb:"_cp, "Reprodukcni ostatni", S::otherStructuresReproduction}},
                                 futureValueEdits_);
  ComparisonPanel = valuePanel({{"Porovnávací hodnota:"_cp, "Porovnavaci", S::comparisonValue}}, futureValueEdits_);
  YieldPanel = valuePanel({{"Výnosová hodnota:"_cp, "Vynosova", S::yieldValue}}, futureValueEdits_);
  // Repeats two values of the cost panel under the same data names but with another caption for
  // the land. Its future boxes go to a list of their own, so they can be visible or hidden
  // independently of the cost panel's.
  LandPanel = valuePanel({{"Porovnávací hodnota pozemku:"_cp, "Vecna poz", S::landValue},
                          {"Věcná hodnota ostatních staveb:"_cp, "Vecna prisl", S::otherStructuresValue}},
                         futureLandEdits_);
}

// A box of a value taken from another page; its hint names the page once the frame knows the
// appraisal (ApplyLayout).
TKXDoubleEdit* TFRekapitulace::SourcedDouble(QWidget* parent, int left, int top, const AnsiString& reference,
                                             TRecapSource source, bool future) {
  // While the frame is being built there are no appraisal items to pass, so the first hint is made
  // from an empty list.
  const AnsiString hint = RecapSourceHint(source, future, std::vector<TKXReviewInterfaceItem*>(), 0);
  TKXDoubleEdit* edit = RecapDouble(parent, left, top, reference, hint.c_str());
  // Source and state are kept with the edit because they are what RecapSourceHint needs to make
  // the hint again; the edit alone does not tell them.
  sourcedEdits_.push_back({edit, {source, future}});
  return edit;
}

namespace {

// Design of one sheet column. The reference serves both as the column's name and as its data name,
// and decimals above zero are shown as a fixed number of places.
struct RecapPartsColumn {
  const char* reference;
  const char* caption;
  TGridColumnType type;
  int decimals;
};

// The name column and seven value columns with 34 pixels to spare come to 120 + 7 * 108 + 34 = 910
// pixels, 130 more than the other panels.
constexpr int kRecapNameWidth = 120;
constexpr int kRecapPartsWidth = 108;
// The sheets need more room than the other panels.
constexpr int kRecapPartsPanelWidth = kRecapNameWidth + 7 * kRecapPartsWidth + 34;

// The positions matter: the totals are laid under columns 1 to 6, and the usual price is addressed
// as column 7. Inserting or moving a column means changing kRecapTotals and those indexes too.
const RecapPartsColumn kRecapPartsColumns[] = {
    {"Nazev casti", "Název části"_cp, gctStatic, 0},
    {"Vecna hodnota stavby", "VH hlavních staveb"_cp, gctEdit, 0},
    {"Vecna hodnota ostatni stavby", "VH ostatních staveb"_cp, gctEdit, 0},
    {"Hodnota pozemku", "Hodnota pozemků"_cp, gctEdit, 0},
    {"Vecna hodnota", "Věcná hodnota"_cp, gctStatic, 0},
    {"Porovnavaci hodnota", "Porovnávací hodnota"_cp, gctStatic, 0},
    {"Vynosova hodnota", "Výnosová hodnota"_cp, gctStatic, 2},
    {"Obvykla cena", "<OC>", gctEdit, 0},
};

// The totals under a sheet, in the order of its columns 1 to 6.
constexpr const char* kRecapTotals[] = {"Vecna stav", "Vecna prisl", "Vecna poz", "Vecna celkem", "Porovnavaci", "Vynosova"};

}  // namespace

// Makes one tab per state, each with a sheet of the parts, a tick box for typing the totals by
// hand and a line of six totals. PartsSheets, ManualTotals and TotalEdits are indexed by state, 0
// for the current and 1 for the future one.
void TFRekapitulace::BuildPartsSheets() {
  constexpr int sheetHeight = 150;
  // The sheet, three rows and 10 pixels to spare: 150 + 78 + 10 = 238. RecapPanel sets the common
  // width, so the next line has to widen the panel.
  PartsPanel = RecapPanel(this, sheetHeight + 3 * kRecapRow + 10);
  PartsPanel->resize(kRecapPartsPanelWidth, PartsPanel->height());
  PartsTabs = new QTabWidget(PartsPanel);
  PartsTabs->setGeometry(0, 0, kRecapPartsPanelWidth - 10, PartsPanel->height());
  const char* lists[2] = {"SS", "BS"};
  const char* tabs[2] = {"Současný stav"_cp, "Budoucí stav"_cp};
  for (int state = 0; state < 2; ++state) {
    // Created without a parent because addTab hands the page over to the tab widget, which then
    // owns it.
    auto* page = new QWidget;
    PartsTabs->addTab(page, AnsiToQString(tabs[state]));
    TKXSheet* sheet = new TKXSheet(page);
    sheet->Reference = lists[state];
    sheet->setGeometry(4, 4, kRecapPartsPanelWidth - 24, sheetHeight);
    QFont header = sheet->font();
    header.setPointSizeF(header.pointSizeF() - 1.5);
    sheet->SetHeaderFont(header);
    for (const RecapPartsColumn& design : kRecapPartsColumns) {
      TGridColumn* column = sheet->Columns.Add();
      column->Name = design.reference;
      column->SetCaption(design.caption);
      column->SetReference(design.reference);
      column->SetColumnType(design.type);
      // Recognises the first column by its address, the array name standing for its first element.
      // The loop variable must therefore stay a reference; a copy would have another address and
      // the name column would get the width of the others.
      column->SetWidth(&design == kRecapPartsColumns ? kRecapNameWidth : kRecapPartsWidth);
      column->DblDecimalPlaces = design.decimals;
      column->DblDecimalPlacesFixed = design.decimals > 0;
    }
    // Column 7 is the usual price. It starts disabled although its type is an edit, so typing
    // there has to be enabled elsewhere.
    sheet->Columns[7]->Enabled = false;
    // A copy for the callbacks below, which run long after the loop has ended and state is gone.
    const bool future = state == 1;
    // Only a change of the usual price is passed on; changes in the other columns are ignored
    // here.
    sheet->OnDataChanged = [this, future](TSheetModel*, int, int col, const AnsiString&) {
      if (col == 7) PartsUsualPriceChanged(future);
    };
    PartsSheets[state] = sheet;
    // The parts scroll in a place of their own above their totals.
    sheet->setObjectName(QString("PartsSheet%1").arg(lists[state]));
    // Hands over the geometry set above, so the sheet must be placed before this call.
    PlaceSheetInScrollArea(sheet, sheet->geometry());
    // Each state has its own tick, stored as "Manualni soucty SS" or "Manualni soucty BS", so one
    // state can have typed totals while the other does not.
    ManualTotals[state] = new TKXCheckBox(page);
    ManualTotals[state]->Reference = AnsiString("Manualni soucty") + kRecapStateSuffix[state];
    ManualTotals[state]->SetText("Zadat součty cen manuálně"_cp);
    ManualTotals[state]->TextAlignment = taRight;
    ManualTotals[state]->setGeometry(4, sheetHeight + 8, 250, kRecapEditHeight);
    ManualTotals[state]->OnChangeData = [this, future](TKXCheckBox*, bool ticked, bool) {
      ManualTotalsChanged(future, ticked);
    };
    for (int i = 0; i < 6; ++i) {
      // The 4 is the sheet's own left edge, which lines each total up with its column: total 0
      // starts at 124 under column 1, total 5 at 664 under column 6. The name and the usual price
      // have no total here.
      TKXDoubleEdit* total = RecapDouble(page, 4 + kRecapNameWidth + i * kRecapPartsWidth, sheetHeight + 8 + kRecapRow,
                                         AnsiString(kRecapTotals[i]) + kRecapStateSuffix[state], nullptr, 0,
                                         kRecapPartsWidth - 2);
      // Totals start closed to typing. They are stored in column order, so TotalEdits[state][i]
      // belongs to sheet column i + 1.
      total->setEnabled(false);
      TotalEdits[state].push_back(total);
    }
  }
  panels_.push_back(PartsPanel);
}

// Three lines: the title with its help, the purchase price, and the purchase document with its
// date. The kind of document has two alternative sets of controls in one place.
void TFRekapitulace::BuildPurchase() {
  PurchasePanel = RecapPanel(this, 3 * kRecapRow + 4);
  RecapCaption(PurchasePanel, 0, 0, 360, "Vyhodnocení nabývacího titulu a kupní ceny"_cp, true);
  PurchaseHelp = RecapHelpIcon(PurchasePanel, 370, 0);
  PurchaseHelp->OnClick = [this](TKXWinControl*) {
    ShowLawTextFile(Appraisal(), "help036.rtf", "Vyhodnocení nabývacího titulu a kupní ceny"_cp);
  };
  RecapCaption(PurchasePanel, 0, kRecapRow, kRecapCaptionWidth, "Kupní cena:"_cp);
  PurchasePrice = RecapDouble(PurchasePanel, kRecapColumn[0], kRecapRow, "Kupni cena", nullptr);
  RecapCaption(PurchasePanel, kRecapColumn[0] + kRecapEditWidth + 3, kRecapRow, 30, "Kč"_cp);
  // The option is read at each validation, so a change of it takes effect at once. Missing options
  // count as the option being off. An accepted price returns without touching message or result;
  // only a refusal sets them.
  PurchasePrice->OnValidate = [](TKXDoubleEdit*, double value, TKXString& message, bool& result) {
    TKXDataObject* options = OptionGroup(ogBanky);
    if (PurchasePriceAccepted(value, options && options->GetBool("BH.IsInterni"))) return;
    message = kPurchasePriceRefused;
    result = false;
  };
  PurchasePrice->OnChangeData = [this](TKXDoubleEdit*, double value, bool) { PurchasePriceChanged(value); };

  const int documentRow = 2 * kRecapRow;
  RecapCaption(PurchasePanel, 0, documentRow, kRecapCaptionWidth, "Druh dokladu:");
  // Chooses the kind from a code book. The typed edit and its menu button below cover the same 270
  // pixels (240 + 4 + 26) and start hidden; showing both sets together would lay one over the
  // other.
  DocumentKind = new TKXSelection(PurchasePanel);
  DocumentKind->Reference = "Druh dokladu";
  DocumentKind->IntType = TKXSelection::itBookCode;
  DocumentKind->ResetData4Unknown = false;
  DocumentKind->AutoWidth = false;
  DocumentKind->setGeometry(kRecapColumn[0], documentRow, 270, kRecapEditHeight);
  // The methodology group is read when the list is asked for, not when the frame is built. The
  // general list steps in both when the group has no bank and when the bank has no document kinds
  // of its own.
  DocumentKind->OnSetParams = [this](TKXSelection* sender) {
    const TBankDescription* bank = BankOfGroup(layout_.methodologyGroup);
    sender->SetSpecParams(bank && bank->purchaseDocumentKinds ? bank->purchaseDocumentKinds : RecapPurchaseDocuments());
  };
  DocumentKindTyped = new TKXStringEdit(PurchasePanel);
  // Text typed by hand is kept under a name of its own, apart from the code chosen in
  // DocumentKind.
  DocumentKindTyped->Reference = "Druh dokladu manual";
  DocumentKindTyped->setGeometry(kRecapColumn[0], documentRow, 240, kRecapEditHeight);
  DocumentKindTyped->hide();
  DocumentKindMenuButton = new TKXButton(PurchasePanel);
  DocumentKindMenuButton->SetCaption("...");
  DocumentKindMenuButton->setGeometry(kRecapColumn[0] + 244, documentRow, 26, kRecapEditHeight);
  DocumentKindMenuButton->hide();
  DocumentKindMenuButton->OnClick = [this](TKXWinControl*) { ShowTypedDocumentKindMenu(); };
  RecapCaption(PurchasePanel, kRecapColumn[0] + 280, documentRow, 60, "Ze dne:");
  DocumentDate = new TKXStringEdit(PurchasePanel);
  DocumentDate->Reference = "Kupni cena ze dne";
  DocumentDate->setGeometry(kRecapColumn[0] + 340, documentRow, 100, kRecapEditHeight);
  // Whether the text must be a date depends on the kind of document, taken from the data and not
  // from the control. Without a data object the kind is empty. When the kind is not checked,
  // result stays as it came in; otherwise ValidateDate decides and may fill the message.
  DocumentDate->OnValidate = [this](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    TKXDataObject* recapitulation = GetDataObject();
    const AnsiString kind = recapitulation ? AnsiString(recapitulation->GetBookCode("Druh dokladu").c_str()) : AnsiString();
    if (PurchaseDateIsChecked(kind)) result = ValidateDate(value, message);
  };
  panels_.push_back(PurchasePanel);
}

namespace {

struct RecapAgriculturalKind {
  const char* caption;
  const char* area;
  const char* price;
};

// The order sets both the lines on screen and the index in AgriculturalPrices. BuildAgricultural
// counts to seven by itself, so a kind added here also needs that loop, the price array and the
// panel's height changed.
const RecapAgriculturalKind kRecapAgriculturalKinds[] = {
    {"orná půda"_cp, "Vymera orna", "JC orna"},          {"travní"_cp, "Vymera travni", "JC travni porost"},
    {"vinice", "Vymera vinice", "JC vinice"},            {"chmelnice", "Vymera chmelnice", "JC chmelnice"},
    {"sady", "Vymera sady", "JC sady"},                  {"lesy", "Vymera lesy", "JC lesy"},
    {"ostatní"_cp, "Vymera ostatni", "JC ostatni"},
};

// Used for the total and for the area of each kind. They are sums of the valued plots, so the edit
// is marked as filled elsewhere, with one common hint.
TKXIntEdit* RecapArea(QWidget* parent, int left, int top, const char* reference) {
  auto* edit = new TKXIntEdit(parent);
  edit->Reference = reference;
  edit->IntType = itDWord;
  ShowFilledElsewhere(*edit, true, kRecapAreaSource);
  edit->setGeometry(left, top, kRecapEditWidth, kRecapEditHeight);
  return edit;
}

}  // namespace

// Lays out the total area and unit purchase price, a line per kind of land, the button and the
// accepted price. The 13 rows give 338 pixels, which is just where the accepted price's edit ends:
// its row starts at 286 + 26 + 4 = 316 and the edit is 22 high.
void TFRekapitulace::BuildAgricultural() {
  AgriculturalPanel = RecapPanel(this, 13 * kRecapRow);
  RecapCaption(AgriculturalPanel, 0, 0, 400, "Vyhodnocení ceny zemědělských pozemků"_cp, true);
  RecapCaption(AgriculturalPanel, 0, kRecapRow, kRecapCaptionWidth, "Výměra celkem:"_cp);
  RecapArea(AgriculturalPanel, kRecapColumn[0], kRecapRow, "Vymera zem");
  RecapCaption(AgriculturalPanel, kRecapColumn[0] + kRecapEditWidth + 3, kRecapRow, 30, "m2");
  RecapCaption(AgriculturalPanel, 0, 2 * kRecapRow, kRecapCaptionWidth, "Jedn. kupní cena:"_cp);
  UnitPurchasePriceEdit = RecapDouble(AgriculturalPanel, kRecapColumn[0], 2 * kRecapRow, "Jedn kupni cena",
                                      kRecapUnitPurchasePriceSource, 2);
  RecapCaption(AgriculturalPanel, kRecapColumn[0] + kRecapEditWidth + 3, 2 * kRecapRow, 40, "Kč/m2"_cp);
  RecapCaption(AgriculturalPanel, kRecapColumn[0], 3 * kRecapRow, kRecapEditWidth, "Dílčí výměry:"_cp, true);
  RecapCaption(AgriculturalPanel, kRecapColumn[1], 3 * kRecapRow, kRecapEditWidth, "Průměrná cena:"_cp, true);
  int top = 4 * kRecapRow;
  // The variable top goes on being used after the loop: it starts at 104, and seven rows bring it
  // to 286, from which the button and the accepted price are placed.
  for (int i = 0; i < 7; ++i, top += kRecapRow) {
    const RecapAgriculturalKind& kind = kRecapAgriculturalKinds[i];
    RecapCaption(AgriculturalPanel, 20, top, kRecapCaptionWidth - 20, kind.caption);
    RecapArea(AgriculturalPanel, kRecapColumn[0], top, kind.area);
    RecapCaption(AgriculturalPanel, kRecapColumn[0] + kRecapEditWidth + 3, top, 30, "m2");
    // No source is given here, so these prices are built as boxes for typing, unlike the areas
    // beside them.
    AgriculturalPrices[i] = RecapDouble(AgriculturalPanel, kRecapColumn[1], top, kind.price, nullptr, 2);
    RecapCaption(AgriculturalPanel, kRecapColumn[1] + kRecapEditWidth + 3, top, 40, "Kč/m2"_cp);
  }
  AgriculturalButton = new TKXButton(AgriculturalPanel);
  AgriculturalButton->SetCaption("Stanovit obvyklou cenu na základě akceptovaných kupních cen"_cp);
  AgriculturalButton->setGeometry(0, top + 2, 440, kRecapEditHeight + 2);
  AgriculturalButton->OnClick = [this](TKXWinControl*) { AgriculturalButtonClick(); };
  // A panel inside the agricultural one, so that its caption, edit and unit can be shown or hidden
  // together. It is not in panels_, because it moves with its parent.
  AcceptedPriceRow = RecapPanel(AgriculturalPanel, kRecapRow);
  AcceptedPriceRow->move(0, top + kRecapRow + 4);
  RecapCaption(AcceptedPriceRow, 0, 0, kRecapCaptionWidth, "Akceptovaná kupní cena:"_cp);
  AcceptedPriceEdit = RecapDouble(AcceptedPriceRow, kRecapColumn[0], 0, "Akc kupni cena", kRecapAcceptedPriceSource, 2);
  RecapCaption(AcceptedPriceRow, kRecapColumn[0] + kRecapEditWidth + 3, 0, 40, "Kč/m2"_cp);
  AgriculturalPanel->hide();
  panels_.push_back(AgriculturalPanel);

  // A separate entry in panels_, so the text on the purchase price can stay visible while the
  // agricultural panel is hidden.
  PurchaseTextPanel = RecapPanel(this, kRecapTextHeight + 6);
  RecapRichText(PurchaseTextPanel, 0, "Vyhodnoceni kupni ceny", kRecapPriceContext);
  panels_.push_back(PurchaseTextPanel);
}

// Builds the standard form of the usual prices, with both states side by side in one row.
// BuildCompactUsualPrices makes the alternative, with a line for each state.
void TFRekapitulace::BuildUsualPrices() {
  // Each row is entered twice: in StandardRows, to be switched as a group against CompactRows, and
  // in panels_, to take its place on the page.
  auto row = [this](const char* caption, TKXLabel** captionLabel = nullptr) {
    TKXPanel* panel = RecapPanel(this, kRecapRow);
    TKXLabel* label = RecapCaption(panel, 0, 0, kRecapCaptionWidth, caption);
    if (captionLabel) *captionLabel = label;
    StandardRows.push_back(panel);
    panels_.push_back(panel);
    return panel;
  };
  UnitSumsRow = row("Součet obvyklých cen jednotek:"_cp, &UnitSumsCaption);
  for (int state = 0; state < 2; ++state) {
    // These names do not follow the " SS" and " BS" suffixes: the current sum is "Summa OCS" and
    // the future one "Summa OCB".
    UnitSums[state] = RecapDouble(UnitSumsRow, kRecapColumn[state], 0, state ? "Summa OCB" : "Summa OCS", kRecapUnitSumSource);
    // Lowers the ceiling of 2000000000 that RecapDouble has just set, so it must come after that
    // call.
    UnitSums[state]->MaxValue = 1000000000;
  }
  RecapChoice(row("Prodejnost nemovité věci:"_cp), "Prodejnost", kRecapSaleability);

  TKXPanel* usual = row("Stanovená <oc>:"_cp, &UsualPriceCaption);
  // Keeps the text with its <oc> mark next to the label, so the mark remains at hand whatever the
  // label shows later.
  valueTermCaptions_.push_back({UsualPriceCaption, "Stanovená <oc>:"_cp});
  for (int state = 0; state < 2; ++state) {
    UsualPrice[state] = RecapDouble(usual, kRecapColumn[state], 0, AnsiString("Obvykla cena") + kRecapStateSuffix[state], nullptr);
    TKXLabel* unit = RecapCaption(usual, kRecapColumn[state] + kRecapEditWidth + 3, 0, 30, "Kč"_cp);
    // The edit goes in together with its unit; otherwise hiding the future price would leave a
    // lone "Kč" behind.
    if (state == 1) futureUsualWidgets_.insert(futureUsualWidgets_.end(), {UsualPrice[state], unit});
    const bool future = state == 1;
    // Both states share this code and part only by the captured flag. The handlers also get
    // fromLoaded, so they can tell the two origins of a change apart.
    UsualPrice[state]->OnChangeData = [this, future](TKXDoubleEdit*, double value, bool fromLoaded) {
      if (future)
        FutureUsualPriceChanged(value, fromLoaded);
      else
        CurrentUsualPriceChanged(value, fromLoaded);
    };
  }
  TKXLabel* euroCaption = nullptr;
  EuroRow = row("Stanovená <oc> v eurech:"_cp, &euroCaption);
  valueTermCaptions_.push_back({euroCaption, "Stanovená <oc> v eurech:"_cp});
  // Two lines high, as the exchange rate's date stands under the prices. The row helper makes
  // panels of one line, hence the resize.
  EuroRow->resize(kRecapWidth, 2 * kRecapRow);
  for (int state = 0; state < 2; ++state) {
    // The name is put together from three pieces, for the future state "Obvykla cena BS euro".
    EuroPrice[state] = RecapDouble(EuroRow, kRecapColumn[state], 0, AnsiString("Obvykla cena") + kRecapStateSuffix[state] + " euro",
                                  kRecapEuroSource);
    TKXLabel* unit = RecapCaption(EuroRow, kRecapColumn[state] + kRecapEditWidth + 3, 0, 30, "€"_cp);
    if (state == 1) futureUsualWidgets_.insert(futureUsualWidgets_.end(), {EuroPrice[state], unit});
  }
  RecapCaption(EuroRow, 0, kRecapRow, kRecapCaptionWidth, "podle kurzu ke dni:");
  EuroDate = RecapCaption(EuroRow, kRecapColumn[0], kRecapRow, 200, "");
  EuroRow->hide();

  MinimumPriceRow = row("Minimální cena v rekonstrukci:"_cp);
  RecapDouble(MinimumPriceRow, kRecapColumn[0], 0, "Obvykla cena min", nullptr);
  RecapCaption(MinimumPriceRow, kRecapColumn[0] + kRecapEditWidth + 3, 0, 30, "Kč"_cp);
  // Stands at x 270, within the right end of the caption's 300 pixels, and is 22 wide, so it ends
  // before the edit.
  MinimumPriceHelp = RecapHelpIcon(MinimumPriceRow, kRecapCaptionWidth - 30, 0);
  MinimumPriceHelp->OnClick = [this](TKXWinControl*) {
    ShowLawTextFile(Appraisal(), "help037.rtf", "Minimální cena v rekonstrukci"_cp);
  };
  InvestmentsRow = row("Vklad investic do nemovité věci:"_cp);
  // Investments have a box for the current state only, so the second column stays empty.
  SourcedDouble(InvestmentsRow, kRecapColumn[0], 0, "Investice SS", TRecapSource::investments, false);
  RecapCaption(InvestmentsRow, kRecapColumn[0] + kRecapEditWidth + 3, 0, 30, "Kč"_cp);
  RecapChoice(row("Hlavní použitá oceňovací metoda:"_cp), "Hlavni ocenovaci metoda", kRecapMainMethod);
}

// Builds the second form of the usual prices, where each price has a line and a note of its own.
// Its boxes use the same data names as the standard rows, so a name changed in one builder must be
// changed in the other.
void TFRekapitulace::BuildCompactUsualPrices() {
  // The note's caption starts at 300 + 130 + 30 = 460 and its edit at 530. The edit is 780 - 460 -
  // 80 = 240 wide and ends at 770, 10 pixels before the panel's edge.
  constexpr int noteLeft = kRecapColumn[0] + kRecapEditWidth + 30;
  auto row = [this](const char* caption) {
    TKXPanel* panel = RecapPanel(this, kRecapRow);
    TKXLabel* label = RecapCaption(panel, 0, 0, kRecapCaptionWidth, caption);
    // Only captions carrying the <oc> mark are listed; the others keep their text as it is.
    if (std::string_view(caption).find("<oc>") != std::string_view::npos) valueTermCaptions_.push_back({label, caption});
    CompactRows.push_back(panel);
    panels_.push_back(panel);
    return panel;
  };
  // Returns the price's edit so that a handler can be attached; the note is reached only through
  // its data name. Capturing by reference is enough, as the lambda is used only within this
  // builder.
  auto priceWithNote = [&](TKXPanel* panel, const char* price, const char* note) {
    TKXDoubleEdit* edit = RecapDouble(panel, kRecapColumn[0], 0, price, nullptr);
    RecapCaption(panel, kRecapColumn[0] + kRecapEditWidth + 3, 0, 30, "Kč"_cp);
    RecapCaption(panel, noteLeft, 0, 70, "poznámka:"_cp);
    auto* noteEdit = new TKXStringEdit(panel);
    noteEdit->Reference = note;
    noteEdit->setGeometry(noteLeft + 70, 0, kRecapWidth - noteLeft - 80, kRecapEditHeight);
    return edit;
  };
  RecapChoice(row("Prodejnost nemovité věci:"_cp), "Prodejnost", kRecapSaleabilityCompact);
  CompactUsualPrice[0] = priceWithNote(row("Stanovená <oc> stávající:"_cp), "Obvykla cena SS", "Poznamka stavajici");
  CompactFutureRow = row("Stanovená <oc> budoucí:"_cp);
  CompactUsualPrice[1] = priceWithNote(CompactFutureRow, "Obvykla cena BS", "Poznamka budouci");
  for (int state = 0; state < 2; ++state) {
    const bool future = state == 1;
    // Calls the same handlers as the standard price, so whichever form is on screen, a change has
    // the same consequences.
    CompactUsualPrice[state]->OnChangeData = [this, future](TKXDoubleEdit*, double value, bool fromLoaded) {
      if (future)
        FutureUsualPriceChanged(value, fromLoaded);
      else
        CurrentUsualPriceChanged(value, fromLoaded);
    };
  }
  CompactMinimumRow = row("Minimální cena v rekonstrukci:"_cp);
  priceWithNote(CompactMinimumRow, "Obvykla cena min", "Poznamka budouci min");
  CompactSumsRow = row("Součet obvyklých cen jednotek:"_cp);
  // The sums stand one under the other here, not side by side, so the row is made two lines high.
  CompactSumsRow->resize(kRecapWidth, 2 * kRecapRow);
  RecapDouble(CompactSumsRow, kRecapColumn[0], 0, "Summa OCS", kRecapUnitSumSource);
  // The second sum is the future state's, shown with the future usual price.
  futureUsualWidgets_.insert(futureUsualWidgets_.end(),
                             {RecapCaption(CompactSumsRow, 0, kRecapRow, kRecapCaptionWidth, "Součet obvyklých cen jednotek:"_cp),
                              RecapDouble(CompactSumsRow, kRecapColumn[0], kRecapRow, "Summa OCB", kRecapUnitSumSource)});
  CompactInvestmentsRow = row("Vklad investic do nemovité věci:"_cp);
  SourcedDouble(CompactInvestmentsRow, kRecapColumn[0], 0, "Investice SS", TRecapSource::investments, false);
  RecapCaption(CompactInvestmentsRow, kRecapColumn[0] + kRecapEditWidth + 3, 0, 30, "Kč"_cp);
  // The standard rows are the ones shown at first. Hiding comes last, when CompactRows is
  // complete.
  for (QWidget* compact : CompactRows) compact->hide();
}

// Builds the written parts: the comment, the suitability conditions as a sheet and as texts,
// strengths and weaknesses, and the message for the bank. The sheet and the future state's text
// start hidden.
void TFRekapitulace::BuildTexts() {
  // A title over one rich text, 26 + 110 + 6 = 142 pixels high. The optional label pointer is for
  // a title that has to be changed later, as CommentCaption is kept for.
  auto textPanel = [this](const char* caption, const char* reference, std::uint16_t context, TKXLabel** label = nullptr) {
    TKXPanel* panel = RecapPanel(this, kRecapRow + kRecapTextHeight + 6);
    TKXLabel* title = RecapCaption(panel, 0, 0, kRecapWidth - 10, caption, true);
    if (label) *label = title;
    RecapRichText(panel, kRecapRow, reference, context);
    panels_.push_back(panel);
    return panel;
  };
  CommentPanel = textPanel("Komentář ke stanovení NHZP posuzovaných nemovitých věcí a vhodnosti zástavy"_cp,
                           "Zduvodneni ceny", kRecapPriceContext, &CommentCaption);
  SuitabilitySheetPanel = RecapPanel(this, kRecapRow + 104);
  RecapCaption(SuitabilitySheetPanel, 0, 0, 400, "Podmínky vhodnosti zástavy"_cp, true);
  SuitabilitySheet = new TKXSheet(SuitabilitySheetPanel);
  SuitabilitySheet->Reference = "Vhodnost zastavy";
  SuitabilitySheet->setGeometry(0, kRecapRow, 420, 100);
  SetUpSuitabilitySheet(*SuitabilitySheet);
  // The sheet's height can change with its content. The panels are stacked again then, since those
  // below would otherwise be overlapped or left with a gap.
  FollowSheetHeight(SuitabilitySheetPanel, SuitabilitySheet, [this] { StackPanels(); });
  SuitabilitySheetPanel->hide();
  panels_.push_back(SuitabilitySheetPanel);

  StrengthsPanel = RecapPanel(this, kRecapRow + kRecapTextHeight + 6);
  // Half of 770 is 385: the left text takes 0 to 385, and the right one starts at 395 and is 375
  // wide, ending at 770.
  const int half = (kRecapWidth - 10) / 2;
  RecapCaption(StrengthsPanel, 0, 0, half, "Silné stránky"_cp, true);
  RecapCaption(StrengthsPanel, half + 10, 0, half - 10, "Slabé stránky"_cp, true);
  // RecapRichText has made the text full width; this second geometry narrows it, and without it
  // the two texts would cover each other.
  RecapRichText(StrengthsPanel, kRecapRow, "Silne stranky TXT", kRecapStrengthsContext)->setGeometry(0, kRecapRow, half, kRecapTextHeight);
  RecapRichText(StrengthsPanel, kRecapRow, "Slabe stranky TXT", kRecapStrengthsContext)
      ->setGeometry(half + 10, kRecapRow, half - 10, kRecapTextHeight);
  panels_.push_back(StrengthsPanel);

  SuitabilityTextPanel = textPanel("Podmínky vhodnosti zástavy"_cp, "Vyhodnoceni zastavy", kRecapPriceContext);
  FutureSuitabilityTextPanel =
      textPanel("Podmínky vhodnosti zástavy budoucí stav"_cp, "Vyhodnoceni zastavy BS", kRecapPriceContext);
  FutureSuitabilityTextPanel->hide();
  InternalMessagePanel = textPanel("Vnitřní sdělení bance"_cp, "Vnitrni sdeleni", kRecapPriceContext);
  // Laid on the line of the title, whose label spans 770 pixels. Being created later, it lies
  // above that label, and it starts at 200 to leave the title's words readable.
  RecapCaption(InternalMessagePanel, 200, 0, 500, "(Netiskne se do odhadu, slouží pouze pro předání interních informací)"_cp);
}

// Asks who approves the appraisal and, if it is to be sent on, which technician of the bank. The
// panel starts hidden.
void TFRekapitulace::BuildApproval() {
  ApprovalPanel = RecapPanel(this, 4 * kRecapRow);
  RecapCaption(ApprovalPanel, 0, 0, 300, "Schválení odhadu"_cp, true);
  Approval = new TKXGroupBox(ApprovalPanel);
  Approval->Reference = "Supervizi schvali";
  Approval->IntType = itDWord;
  Approval->SetHideBorder(true);
  Approval->setGeometry(0, kRecapRow, 360, 2 * kRecapRow);
  const char* choices[2] = {"Odhad provedl a schválí zpracovatel"_cp, "Odhad zaslat ke schválení"_cp};
  for (int i = 0; i < 2; ++i) {
    auto* button = new TKXRadioButton(Approval);
    // The index is the value that the group works with, and the handler below tests it: 0 when the
    // appraiser approves, 1 when the appraisal is sent for approval.
    button->Index = i;
    button->SetText(choices[i]);
    button->setGeometry(4, i * kRecapRow + 2, 340, kRecapEditHeight);
  }
  // The technician and its caption appear only for value 1. Only visibility changes: a technician
  // chosen earlier is not cleared from the data when the user goes back to 0.
  Approval->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool) {
    TechnicianCaption->setVisible(value == 1);
    Technician->setVisible(value == 1);
  };
  TechnicianCaption = RecapCaption(ApprovalPanel, 380, kRecapRow, 110, "Technik banky:");
  Technician = new TKXSelection(ApprovalPanel);
  Technician->Reference = "Supervizi schvali ID";
  Technician->IntType = TKXSelection::itBookCode;
  Technician->ResetData4Unknown = false;
  Technician->AutoWidth = false;
  Technician->setGeometry(490, kRecapRow, 270, kRecapEditHeight);
  Technician->OnSetParams = [](TKXSelection* sender) { sender->SetSpecParams(RecapBankTechnicians()); };
  ApprovalPanel->hide();
  panels_.push_back(ApprovalPanel);
}
