/*
 * Builds the tabbed frame that recapitulates a development project. The constructor creates all
 * tabs whatever the property type, and ShowTabsFor then shows either the unit tabs or the houses
 * tab beside the price tab. Sheets and totals are laid out from the design tables below, and each
 * control is bound to the record by its reference path. Captions with a term in angle brackets are
 * stored with their design text, so that they can be worded again from the design later. The price
 * tab is a stack of panels that StackPricesTab has to place again whenever one changes its height
 * or visibility.
 */
#include "appraisal/sections/forms/RekapitulaceDP.h"

#include "appraisal/sections/forms/RecapControls.h"
#include "appraisal/sections/forms/RecapValueSources.h"
#include "appraisal/sections/forms/Rekapitulace.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/sections/forms/SuitabilitySheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "appraisal/sections/recap/FamilyHouseRows.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QAction>
#include <QScrollArea>
#include <QTabWidget>

#include <span>
#include <string_view>

namespace {

constexpr int kDevRow = 26;
constexpr int kDevEditHeight = 22;
constexpr int kDevSheetWidth = 1136;
constexpr int kDevSheetHeight = 330;
constexpr int kDevPriceEdit = 120;
constexpr int kDevCaption = 280;
// Left edges of the current and the future state's amounts. An amount is 120 wide and its "Kč"
// ends 147 pixels after the edge, so the first column ends at 437 and leaves the second, at 470,
// free.
constexpr int kDevColumns[2] = {290, 470};
constexpr int kDevTextHeight = 110;
constexpr std::uint16_t kDevPriceContext = 903;
constexpr int kDevFrameWidth = 1156;
constexpr int kDevFrameHeight = 560;

const char* const kDevRichTextHint =
    "(zhodnocení kvality zástavby z hlediska možnosti jejího využití v případě její nutné realizace, investice "
    "vyvolané změnou využití nemovitosti v příštích obdobích, specifikace stavebních úprav)"_cp;

// The codes 0 to 2 are what the selection stores; the end row closes the list and has to stay
// last.
const SelItem kDevSaleability[] = {PlainSelItem(0, "prodejná do 6 měsíců"_cp),
                                   PlainSelItem(1, "prodejná od 6 do 12 měsíců"_cp),
                                   PlainSelItem(2, "prodejná nad 1 rok"_cp), kSelItemEndRow};

// Indexed by the number of the unit kind, as are the captions of DevUnitColumn and the Units
// array.
const char* const kDevTabCaptions[3] = {"Bytové prostory"_cp, "Nebytové prostory"_cp, "Garážová stání"_cp};

// One design serves all three unit sheets; only the captions differ by kind. The item becomes both
// the column's name and its reference in the line's record.
struct DevUnitColumn {
  const char* item;
  const char* captions[3];  // flats, non-residential units, garage places
  TGridColumnType type;
  int width;
  int decimals;
};

// The order is the column index, and other code counts on it: BuildUnitTab takes entry 3 as the
// area, and BuildUnitTotals puts its boxes under columns 9 to 13. A column inserted before these
// needs both places changed.
const DevUnitColumn kDevUnitColumns[] = {
    {"Objekt", {"Objekt", "Objekt", "Objekt"}, gctStatic, 48, 0},
    {"Cislo", {"Číslo bytu"_cp, "Č. jednotky"_cp, "Č. garáže"_cp}, gctStatic, 58, 0},
    {"Podlazi", {"Podlaží"_cp, "Podlaží"_cp, "Podlaží"_cp}, gctStatic, 46, 0},
    {"Upravena plocha", {"Plocha", "Plocha", "Plocha"}, gctStatic, 52, 2},
    {"VHS", {"Věcná hodnota SS"_cp, "Věcná hodnota"_cp, "Věcná hodnota"_cp}, gctStatic, 92, 0},
    {"VHB", {"Věcná hodnota BS"_cp, "Věcná hodnota BS"_cp, "Věcná hodnota BS"_cp}, gctStatic, 92, 0},
    {"UC", {"Porovnávací hodnota"_cp, "Porovnávací hodnota"_cp, "Porovnávací hodnota"_cp}, gctStatic, 104, 0},
    {"CV", {"Výnosová hodnota"_cp, "Výnosová hodnota"_cp, "Výnosová hodnota"_cp}, gctStatic, 92, 0},
    {"VZ", {"VZ", "VZ", "VZ"}, gctCheck, 26, 0},
    {"KupniCena", {"Kupní cena"_cp, "Kupní cena"_cp, "Kupní cena"_cp}, gctEdit, 80, 0},
    {"OCS", {"<OC> SS", "<OC>", "<OC>"}, gctEdit, 80, 0},
    {"OCSDPH", {"<OCS> bez DPH", "<OCS>S bez DPH", "<OCS>S bez DPH"}, gctStatic, 86, 0},
    {"OCB", {"<OC> BS", "<OC> BS", "<OC> BS"}, gctEdit, 80, 0},
    {"OCBDPH", {"<OCS>B bez DPH", "<OCS>B bez DPH", "<OCS>B bez DPH"}, gctStatic, 90, 0},
};

// The sheets' menus: yield and comparison for the flats, cost, comparison and yield else.
struct DevMenuItem {
  const char* caption;
  TUnitPriceSource source;
};
// The order here is the order of the menu's actions and of TUnitTab::menu.
const DevMenuItem kDevFlatsMenu[] = {
    {"Nastavit obvyklou cenu podle výnosové hodnoty"_cp, TUnitPriceSource::yield},
    {"Nastavit obvyklou cenu podle porovnávací hodnoty"_cp, TUnitPriceSource::comparison},
};
const DevMenuItem kDevOtherMenu[] = {
    {"Nastavit obvyklou cenu podle věcné hodnoty"_cp, TUnitPriceSource::cost},
    {"Nastavit obvyklou cenu podle porovnávací hodnoty"_cp, TUnitPriceSource::comparison},
    {"Nastavit obvyklou cenu podle výnosové hodnoty"_cp, TUnitPriceSource::yield},
};

// Captions of totals 1 to 4; total 0, the purchase price, has a fixed caption and no entry here.
// The pointers are kept in documentCaptions_ as designs, so the texts must live as long as the
// frame.
constexpr const char* kDevUnitTotalCaptions[4] = {"<OC> SS", "<OCS> bez DPH", "<OC> BS", "<OCS> BS bez DPH"};

// As DevUnitColumn, but with a single caption, since there is only one sheet of houses.
struct DevHouseColumn {
  const char* item;
  const char* caption;
  TGridColumnType type;
  int width;
  int decimals;
};

// Three columns share the caption "Koeficient" and differ only by item: for the building, for the
// land and for the whole. The index counts here too: BuildHousesTab limits column 14,
// "Rozestavenost".
const DevHouseColumn kDevHouseColumns[] = {
    {"Nazev", "Název RD"_cp, gctStatic, 60, 0},
    {"VEH", "Věcná hodnota"_cp, gctStatic, 70, 0},
    {"POH", "Porovnávací hod."_cp, gctStatic, 80, 0},
    {"VYH", "Výnosová hod."_cp, gctStatic, 72, 0},
    {"Koeficient Stavba", "Koeficient", gctEdit, 50, 2},
    {"OC Stavba BS", "<OCS> stavby", gctStatic, 62, 0},
    {"PC", "Pozemek p.č."_cp, gctStatic, 62, 0},
    {"Cena pozemku", "Cena pozemku", gctStatic, 76, 0},
    {"Koeficient Pozemek", "Koeficient", gctEdit, 50, 2},
    {"OC Pozemek", "<OCS> pozemku", gctStatic, 80, 0},
    {"OC", "Hodnota celkem", gctStatic, 80, 0},
    {"Koeficient", "Koeficient", gctEdit, 50, 2},
    {"OCB", "<OC> s DPH", gctStatic, 62, 0},
    {"OCB bez DPH", "<OC> bez DPH", gctStatic, 68, 0},
    {"Rozestavenost", "Rozestavěnost"_cp, gctStatic, 64, 2},
    {"OCS", "<OC> SS s DPH", gctStatic, 70, 0},
    {"OCS bez DPH", "<OC> SS bez DPH", gctStatic, 78, 0},
};

// Without a source the user types the amount.
TKXDoubleEdit* DevAmount(QWidget* parent, int left, int top, const char* reference, const char* filledFrom,
                         int decimals = 0, int width = kDevPriceEdit) {
  // RecapAmount takes the width before the reference and the decimals last, the other way round
  // than here. Both are ints, so the compiler would not notice them swapped.
  return RecapAmount(parent, left, top, width, reference, filledFrom, decimals);
}

// The button is 24 pixels high, two more than an edit, and still fits a row of 26.
TKXButton* DevButton(QWidget* parent, int left, int top, int width, const char* caption) {
  auto* button = new TKXButton(parent);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, kDevEditHeight + 2);
  return button;
}

// Sets only the size; the place of the panel comes from StackPricesTab.
TKXPanel* DevPanel(QWidget* parent, int width, int height) {
  auto* panel = new TKXPanel(parent);
  panel->SetBevelOuter(bvNone);
  panel->resize(width, height);
  return panel;
}

// The reference also makes the object name, so "Develop.Souhrn" gives "Develop.SouhrnSheet", and
// sheets with different references can be told apart by name.
TKXSheet* DevSheet(QWidget* parent, const char* reference, int top, int height) {
  auto* sheet = new TKXSheet(parent);
  sheet->Reference = reference;
  sheet->setObjectName(QString("%1Sheet").arg(reference));
  sheet->SetShowExtraLine(false);
  QFont header = sheet->font();
  header.setPointSizeF(header.pointSizeF() - 2);
  sheet->SetHeaderFont(header);
  // The lines scroll in a place of their own above the controls below.
  PlaceSheetInScrollArea(sheet, QRect(6, top, kDevSheetWidth, height));
  return sheet;
}

// Appends the column, so the calls' order gives the indexes. Decimals above zero are shown fixed,
// and AllowedNaN lets a cell stay without a number.
TGridColumn* DevColumn(TKXSheet& sheet, const char* item, const char* caption, TGridColumnType type, int width,
                       int decimals) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = item;
  column->SetCaption(caption);
  column->SetReference(item);
  column->SetColumnType(type);
  column->SetWidth(width);
  column->DblDecimalPlaces = decimals;
  column->DblDecimalPlacesFixed = decimals > 0;
  column->AllowedNaN = true;
  return column;
}

// Used for both the purchase price evaluation and the price comment, which therefore share the
// hint and the context. The same context number answers OnGetContext and selects the default text,
// so the two handlers have to change together.
TKXRichText* DevRichText(QWidget* parent, int top, int width, const char* reference) {
  auto* text = new TKXRichText(parent);
  text->Reference = reference;
  text->setGeometry(0, top, width, kDevTextHeight);
  text->setToolTip(AnsiToQString(kDevRichTextHint));
  text->OnGetContext = [](TKXRichText*, std::uint16_t& asked) { asked = kDevPriceContext; };
  text->OnSetDefaultText = [](TKXRichText* sender) { TakeStackDefaultText(*sender, kDevPriceContext); };
  return text;
}

}  // namespace

// UnitsOverviewPath is set before the body because the unit tabs build their references from it.
// The unit tabs are added first, as ShowTabsFor addresses them as tabs 0 to 2, and Loaded comes
// last, when all controls exist.
TFRekapitulaceDP::TFRekapitulaceDP(QWidget* owner) : TKXRiiFrame(owner), UnitsOverviewPath("Prehled jednotek") {
  resize(kDevFrameWidth, kDevFrameHeight);
  Tabs = new QTabWidget(this);
  Tabs->setGeometry(0, 0, kDevFrameWidth, kDevFrameHeight);
  for (TUnitKind kind : kUnitKinds) BuildUnitTab(kind);
  BuildHousesTab();
  BuildPricesTab();
  Loaded();
}

TKXDataObject* TFRekapitulaceDP::Root() { return GetDataObject(); }

// Null when the frame has no root record, so a caller has to check the result before using it.
TKXDataObject* TFRekapitulaceDP::UnitsOverview() {
  TKXDataObject* root = Root();
  return root ? root->GetDataObject(UnitsOverviewPath.c_str()) : nullptr;
}

// The rows start at 4 and are 26 apart: heading at 4, legend at 30, buttons at 56 and the sheet at
// 82. The legend is created empty.
void TFRekapitulaceDP::BuildUnitTab(TUnitKind kind) {
  const int k = int(kind);
  TUnitTab& tab = Units[k];
  tab.page = new QWidget;
  Tabs->addTab(tab.page, AnsiToQString(kDevTabCaptions[k]));
  RecapCaption(tab.page, 6, 4, 400, "Oceňované nemovité věci"_cp, true);
  tab.legend = RecapCaption(tab.page, 6, 4 + kDevRow, kDevSheetWidth, "");
  BuildUnitButtons(kind);
  tab.sheet =
      DevSheet(tab.page, (UnitsOverviewPath + "." + UnitKindInfo(kind).list).c_str(), 4 + 3 * kDevRow, kDevSheetHeight);
  for (const DevUnitColumn& design : kDevUnitColumns) {
    // The area is stored under a different item for each kind, so the item of entry 3 gives way to
    // the one from UnitKindInfo. The comparison is by address, which works because the loop takes
    // the designs by reference.
    const bool area = &design == &kDevUnitColumns[3];
    TGridColumn* column = DevColumn(*tab.sheet, area ? UnitKindInfo(kind).area : design.item, design.captions[k],
                                    design.type, design.width, design.decimals);
    // Only captions with a term to word are remembered. The test is made on the caption of this
    // kind.
    if (std::string_view(design.captions[k]).find('<') != std::string_view::npos)
      columnCaptions_.push_back({column, design.captions[k]});
  }
  tab.sheet->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
    UnitSheetDataChanged(kind, row, col);
  };
  // With this policy Qt builds the context menu from the actions added to the sheet, in the order
  // of adding.
  tab.sheet->setContextMenuPolicy(Qt::ActionsContextMenu);
  // The two arrays differ in length and so in type; converting both to a span lets one loop run
  // over either.
  for (const DevMenuItem& item : kind == TUnitKind::flats ? std::span<const DevMenuItem>(kDevFlatsMenu)
                                                          : std::span<const DevMenuItem>(kDevOtherMenu)) {
    auto* action = new QAction(AnsiToQString(item.caption), tab.sheet);
    tab.sheet->addAction(action);
    // The source is copied into the handler, so it does not depend on the loop variable.
    connect(action, &QAction::triggered, this,
            [this, kind, source = item.source] { SetUsualPricesFromSource(kind, source); });
    tab.menu.emplace_back(action, item.source);
  }
  // Has to follow the column loop, since the totals take their places and widths from the finished
  // columns.
  BuildUnitTotals(kind, tab.sheet->y() + kDevSheetHeight + 6);
}

// The buttons stand in one row with gaps of 6: 6 to 286, 292 to 552, 558 to 798, then the CSV pair
// at 804 and 925. Where the first two are hidden, the automatic button moves to 6.
void TFRekapitulaceDP::BuildUnitButtons(TUnitKind kind) {
  TUnitTab& tab = Units[int(kind)];
  const int top = 4 + 2 * kDevRow;
  tab.comparisonButton = DevButton(tab.page, 6, top, 280, "Nastavit OC podle porovnávací hodnoty"_cp);
  tab.yieldButton = DevButton(tab.page, 292, top, 260, "Nastavit OC podle výnosové hodnoty"_cp);
  tab.automaticButton =
      DevButton(tab.page, kind == TUnitKind::flats ? 558 : 6, top, 240, "Nastavit <ocou> automaticky");
  tab.comparisonButton->OnClick = [this, kind](TKXWinControl*) {
    SetUsualPricesFromSource(kind, TUnitPriceSource::comparison);
  };
  tab.yieldButton->OnClick = [this, kind](TKXWinControl*) { SetUsualPricesFromSource(kind, TUnitPriceSource::yield); };
  tab.automaticButton->OnClick = [this, kind](TKXWinControl*) { SetUsualPricesAutomatically(kind); };
  // The two buttons are created for every kind and only hidden here, so their pointers are valid
  // on all tabs. These kinds still have the same commands in the sheet's menu.
  if (kind != TUnitKind::flats) {
    tab.comparisonButton->hide();
    tab.yieldButton->hide();
    return;
  }
  // The CSV buttons belong to the frame, not to a TUnitTab, and are created only in the pass for
  // the flats. They start hidden and stay so until other code shows them.
  ExportCSV = DevButton(tab.page, 804, top, 115, "Export do CSV");
  ImportCSV = DevButton(tab.page, 925, top, 115, "Import z CSV");
  ExportCSV->OnClick = [this](TKXWinControl*) { ExportCSVClick(); };
  ImportCSV->OnClick = [this](TKXWinControl*) { ImportCSVClick(); };
  ExportCSV->hide();
  ImportCSV->hide();
}

// A total's path joins the units record, the kind's prefix and a suffix, for instance "Prehled
// jednotek." + prefix + "OCSbezDPH". The boxes are filled from the record and take no typing.
void TFRekapitulaceDP::BuildUnitTotals(TUnitKind kind, int top) {
  TUnitTab& tab = Units[int(kind)];
  const TUnitKindInfo& info = UnitKindInfo(kind);
  const AnsiString overview = UnitsOverviewPath + ".";
  RecapCaption(tab.page, 6, top + kDevRow, 100, "Celková plocha:"_cp);
  tab.area = DevAmount(tab.page, 110, top + kDevRow, (overview + info.totalArea).c_str(), kRecapUnitAreaSource, 2, 90);
  // The five prices stand under their columns 9 to 13.
  int left = tab.sheet->x() + 1;
  // Skips columns 0 to 8, which by the design widths is 48+58+46+52+92+92+104+92+26 = 610 pixels.
  for (int col = 0; col < 9; ++col) left += tab.sheet->Columns[col]->GetWidth();
  RecapCaption(tab.page, left - 90, top + kDevRow, 86, "Ceny celkem:");
  // Has to keep the order of columns 9 to 13. The names differ from the columns' items: the suffix
  // "OC" belongs under the column "OCB", and "OCbezDPH" under "OCBDPH".
  const char* suffixes[5] = {"KC", "OCS", "OCSbezDPH", "OC", "OCbezDPH"};
  for (int i = 0; i < 5; ++i) {
    const int width = tab.sheet->Columns[9 + i]->GetWidth();
    // The captions lag the totals by one because the purchase price comes first: total 1 takes
    // caption 0, total 4 caption 3.
    TKXLabel* caption = RecapCaption(tab.page, left, top, width, i == 0 ? "Kupní cena"_cp : kDevUnitTotalCaptions[i - 1]);
    caption->setFont(tab.sheet->GetHeaderFont());
    if (i > 0) tab.totalCaptions[i - 1] = caption;
    tab.totals[i] =
        DevAmount(tab.page, left, top + kDevRow, (overview + info.prefix + suffixes[i]).c_str(), kRecapUnitColumnSource, 0,
                  width - 2);
    // Advances by the whole column width although the box is 2 narrower, so the gap does not add
    // up and the last box still stands under its column.
    left += width;
  }
  for (int i = 0; i < 4; ++i) documentCaptions_.push_back({tab.totalCaptions[i], kDevUnitTotalCaptions[i]});
}

void TFRekapitulaceDP::BuildHousesTab() {
  HousesTab = new QWidget;
  Tabs->addTab(HousesTab, AnsiToQString("Přehled rodinných domů a pozemků"_cp));
  SeparateLand = new TKXCheckBox(HousesTab);
  SeparateLand->Reference = "Develop.Pozemky samostatne";
  SeparateLand->SetText("Počítat samostatně stavby a pozemky (cena pozemku není zahrnuta v porovnávací hodnotě)"_cp);
  SeparateLand->TextAlignment = taRight;
  SeparateLand->setGeometry(6, 6, 640, kDevEditHeight);
  // Passes on whether the change came from loading, so that the handler can tell it from a click
  // by the user.
  SeparateLand->OnChangeData = [this](TKXCheckBox*, bool, bool fromLoaded) { SeparateLandChanged(fromLoaded); };
  HouseSheet = DevSheet(HousesTab, "Develop.Souhrn", 6 + kDevRow + 4, kDevSheetHeight);
  for (const DevHouseColumn& design : kDevHouseColumns) {
    TGridColumn* column =
        DevColumn(*HouseSheet, design.item, design.caption, design.type, design.width, design.decimals);
    if (std::string_view(design.caption).find('<') != std::string_view::npos)
      columnCaptions_.push_back({column, design.caption});
  }
  HouseSheet->Columns[14]->SetMaxValue(100);
  // The user can neither add nor remove lines here; only the values in the existing ones can be
  // edited.
  HouseSheet->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  HouseSheet->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  HouseSheet->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    HouseSheetDataChanged(row, col);
  };

  const int top = HouseSheet->y() + kDevSheetHeight + 8;
  const char* items[6] = {"Celkem stavby BS",   "Celkem pozemky", "Celkem OCB",
                          "Celkem OCB bez DPH", "Celkem OCS",     "Celkem OCS bez DPH"};
  RecapCaption(HousesTab, 6, top, 110, "Celkem stavby:");
  RecapCaption(HousesTab, 6, top + kDevRow, 110, "Celkem pozemky:");
  HouseTotalCaption = RecapCaption(HousesTab, 260, top, 130, "<OCS> celkem:");
  // Totals 0 and 1 stand below each other at 120, and totals 2 to 5 form a block of two by two at
  // 400 and 530. For i = 5, left is 400 + 3 % 2 * 130 = 530 and the row is 3 / 2 = 1.
  for (int i = 0; i < 6; ++i) {
    const int left = i < 2 ? 120 : 400 + (i - 2) % 2 * 130;
    const int row = i < 2 ? i : (i - 2) / 2;
    HouseTotals[i] = DevAmount(HousesTab, left, top + row * kDevRow, (AnsiString("Develop.") + items[i]).c_str(),
                              kRecapHouseTotalSource);
  }
}

// The order in which panels enter pricesPanels_ is their order on the page: purchase price,
// suitability, prices. StackPricesTab runs last because the scroll area does not resize its
// content, which therefore needs a size of its own.
void TFRekapitulaceDP::BuildPricesTab() {
  PricesTab = new QScrollArea;
  auto* scroll = static_cast<QScrollArea*>(PricesTab);
  scroll->setFrameShape(QFrame::NoFrame);
  pricesContent_ = new QWidget;
  BuildPurchasePanel(pricesContent_);
  SuitabilityPanel = DevPanel(pricesContent_, 780, kDevRow + 108);
  RecapCaption(SuitabilityPanel, 0, 0, 400, "Podmínky vhodnosti zástavy"_cp, true);
  SuitabilitySheet = new TKXSheet(SuitabilityPanel);
  SuitabilitySheet->Reference = "Rekapitulace.Vhodnost zastavy";
  SuitabilitySheet->setGeometry(0, kDevRow, 420, 100);
  SetUpSuitabilitySheet(*SuitabilitySheet);
  // The suitability sheet can change its height, and the panels below it then have to move, so the
  // stack is laid out again each time.
  FollowSheetHeight(SuitabilityPanel, SuitabilitySheet, [this] { StackPricesTab(); });
  // Hidden at first, so the stacking at the end of BuildPricesTab leaves no gap for it.
  SuitabilityPanel->hide();
  pricesPanels_.push_back(SuitabilityPanel);
  BuildPricesPanel(pricesContent_);
  scroll->setWidget(pricesContent_);
  Tabs->addTab(PricesTab, "<OC>");
  StackPricesTab();
}

void TFRekapitulaceDP::BuildPurchasePanel(QWidget* parent) {
  TKXPanel* panel = DevPanel(parent, 980, 2 * kDevRow + kDevTextHeight + 8);
  PurchaseHeading = RecapCaption(panel, 0, 0, 500, "Vyhodnocení kupní ceny"_cp, true);
  RecapCaption(panel, 0, kDevRow, 100, "Kupní cena:"_cp);
  // No source is given, so the user types this price, unlike the sums below.
  PurchasePrice = DevAmount(panel, 110, kDevRow, "Rekapitulace.Kupni cena", nullptr);
  PurchasePrice->MaxValue = 2000000000;
  RecapCaption(panel, 110 + kDevPriceEdit + 3, kDevRow, 24, "Kč"_cp);
  RecapCaption(panel, 270, kDevRow, 180, "Vyhodnocení kupní ceny:"_cp);
  DevRichText(panel, 2 * kDevRow, 970, "Rekapitulace.Vyhodnoceni kupni ceny");
  pricesPanels_.push_back(panel);
}

// Rows 0 to 7 hold the single-line controls and the comment's text starts at row 8, which gives a
// height of 8 * 26 + 110 + 8 = 326.
void TFRekapitulaceDP::BuildPricesPanel(QWidget* parent) {
  PricesPanel = DevPanel(parent, 980, 8 * kDevRow + kDevTextHeight + 8);
  pricesPanels_.push_back(PricesPanel);
  RecapCaption(PricesPanel, 0, 0, kDevCaption, "Prodejnost nemovitosti:");
  auto* saleability = new TKXSelection(PricesPanel);
  saleability->Reference = "Rekapitulace.Prodejnost";
  saleability->IntType = TKXSelection::itDWord;
  saleability->AutoWidth = false;
  saleability->setGeometry(kDevColumns[0], 0, 270, kDevEditHeight);
  saleability->OnSetParams = [](TKXSelection* sender) { sender->SetParams(kDevSaleability); };
  // The heading of the current state goes into futureWidgets_ too: without a future column beside
  // it, the remaining column needs no heading. Whatever is done to the list therefore affects both
  // headings.
  futureWidgets_.push_back(RecapCaption(PricesPanel, kDevColumns[0], kDevRow, kDevPriceEdit, "Současný stav"_cp, true));
  futureWidgets_.push_back(RecapCaption(PricesPanel, kDevColumns[1], kDevRow, kDevPriceEdit, "Budoucí stav"_cp, true));
  // Each row: its caption, then the current and the future state's amount with "Kč".
  auto row = [this](int top, const char* caption, const char* current, const char* future, const char* filledFrom,
                    TKXDoubleEdit** edits) {
    TKXLabel* label = RecapCaption(PricesPanel, 0, top, kDevCaption, caption);
    // State 0 is the current and 1 the future one, the order of all the two-element arrays of the
    // class. The caller's array has to have room for both.
    for (int state = 0; state < 2; ++state) {
      edits[state] = DevAmount(PricesPanel, kDevColumns[state], top, state ? future : current, filledFrom);
      TKXLabel* unit = RecapCaption(PricesPanel, kDevColumns[state] + kDevPriceEdit + 3, top, 24, "Kč"_cp);
      // The unit label goes with its amount, so that no lone "Kč" remains when the future state is
      // hidden.
      if (state == 1) futureWidgets_.insert(futureWidgets_.end(), {edits[state], unit});
    }
    return label;
  };
  // This design is kept in a member instead of documentCaptions_, so a pass over that list does
  // not reach SumsCaption; it has to be worded separately.
  sumsDesign_ = "Součet <ocych> jednotek:"_cp;
  SumsCaption = row(2 * kDevRow, sumsDesign_, "Rekapitulace.Summa OCS", "Rekapitulace.Summa OCB", kRecapProjectSumSource,
                    Sums);
  NetSumsCaption = row(3 * kDevRow, "Součet <ocych> jednotek (bez DPH):"_cp, "Rekapitulace.Summa OCS bez DPH",
                       "Rekapitulace.Summa OCB bez DPH", kRecapProjectNetSumSource, NetSums);
  documentCaptions_.push_back({NetSumsCaption, "Součet <ocych> jednotek (bez DPH):"_cp});
  UsualPriceCaption =
      row(4 * kDevRow, "<OC>:", "Rekapitulace.Obvykla cena SS", "Rekapitulace.Obvykla cena BS", nullptr, UsualPrice);
  // Stands within the 280 pixels of the row's own caption, so the worded term before it has only
  // 150 pixels. The same holds for the row without VAT.
  RecapCaption(PricesPanel, 150, 4 * kDevRow, 130, "(včetně DPH):"_cp);
  NetUsualPriceCaption = row(5 * kDevRow, "<OC>:", "Rekapitulace.Obvykla cena SS bez DPH",
                             "Rekapitulace.Obvykla cena BS bez DPH", nullptr, NetUsualPrice);
  RecapCaption(PricesPanel, 150, 5 * kDevRow, 130, "(bez DPH):");
  documentCaptions_.push_back({UsualPriceCaption, "<OC>:"});
  documentCaptions_.push_back({NetUsualPriceCaption, "<OC>:"});
  RecapCaption(PricesPanel, 0, 6 * kDevRow, kDevCaption, "Minimální cena v rekonstrukci:"_cp);
  // There is one amount only, in the current state's column, and it is not in futureWidgets_.
  MinimumPrice = DevAmount(PricesPanel, kDevColumns[0], 6 * kDevRow, "Rekapitulace.Obvykla cena min", nullptr);
  RecapCaption(PricesPanel, kDevColumns[0] + kDevPriceEdit + 3, 6 * kDevRow, 24, "Kč"_cp);
  CommentHeading =
      RecapCaption(PricesPanel, 0, 7 * kDevRow, 970, "Komentář ke stanovení <oclé> posuzovaných nemovitostí"_cp, true);
  DevRichText(PricesPanel, 8 * kDevRow, 970, "Rekapitulace.Zduvodneni ceny");
}

// Has to run after any change of a panel's height or visibility. With the suitability hidden, the
// purchase panel (170 high) lies at 6, the prices (326) at 182, and the content is 514 high. With
// it shown at 134, the prices move to 322 and the height to 654.
void TFRekapitulaceDP::StackPricesTab() {
  int top = 6;
  for (QWidget* panel : pricesPanels_) {
    // isHidden tells only whether the panel itself was hidden. isVisible would also be false while
    // the tab or the frame is not on screen, and the stack would come out empty.
    if (panel->isHidden()) continue;
    panel->move(6, top);
    top += panel->height() + 6;
  }
  pricesContent_->resize(kDevFrameWidth - 30, top);
}

// Types other than 171 and 172 get the unit tabs, and the price tab is left shown for all. Hiding
// a tab does not shift the indexes, so the numbers 0 to 2 stay valid when the function is called
// again. The first tab shown becomes the current one.
void TFRekapitulaceDP::ShowTabsFor(std::uint16_t propertyType) {
  const bool houses = propertyType == 171 || propertyType == 172;
  for (int k = 0; k < 3; ++k) Tabs->setTabVisible(k, !houses);
  Tabs->setTabVisible(Tabs->indexOf(HousesTab), houses);
  Tabs->setCurrentIndex(houses ? Tabs->indexOf(HousesTab) : 0);
}

TWinControl* CreateDevelopmentRecapitulationFrame(TForm* window, TWinControl* parent, TKXDataObject& root,
                                                  std::uint16_t propertyType) {
  TKXForm* form = FormOf(window);
  QWidget* container = WidgetOf(parent);
  // The form receives the container and the root record before the frame is constructed, because
  // the constructor already ends with Loaded.
  form->SetFrameData(container, &root, nullptr);
  auto* frame = new TFRekapitulaceDP(form);
  frame->ShowTabsFor(propertyType);
  frame->setParent(container);
  // The frame grows to the container but never below its design size: in a container of 1400 by
  // 500 it becomes 1400 by 560. No layout manages the tabs, so they are resized to the frame by
  // hand afterwards.
  if (container) frame->resize(frame->size().expandedTo(container->size()));
  frame->Tabs->resize(frame->size());
  return WinControlHandle(frame);
}
