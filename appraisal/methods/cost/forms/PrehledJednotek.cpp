/*
 * Builds and runs the overview of a building's units on three pages, for flats, non-residential
 * spaces and garages, each pairing a sheet of units with a sheet of the types they can have. The
 * kinds share one set of handlers, and the kind's number picks the sheet, the menu and the record
 * list. Edits go into the data object, helper functions update what depends on them there, and the
 * affected cells are repainted. A button click stores its row and kind for the menu entry chosen
 * next. The pages must be built before handlers are attached, since these reach controls through
 * arrays the builders fill.
 */
#include "appraisal/methods/cost/forms/PrehledJednotek.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXMenuItem.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QFont>

#include <string>

namespace {

constexpr int kOverviewWidth = 1365;
constexpr int kOverviewPageHeight = 520;
constexpr int kOverviewUnitSheetHeight = 230;
constexpr int kOverviewTypeSheetHeight = 140;
constexpr int kOverviewEditHeight = 22;
constexpr int kOverviewMenuBreak = 32;
// Columns of the unit sheets that the frame handles by number.
constexpr int kOverviewFloorButton = 3;
// The type has the same number on all three unit sheets, because UnitHeadColumns adds columns 0 to
// 4 to each of them.
constexpr int kOverviewTypeColumn = 4;
constexpr int kOverviewCategoryButton = 6;
// Column 6 is the category's button on the flats sheet but the owning flat on the garage sheet, so
// a handler has to test the kind together with the column.
constexpr int kOverviewOwnerColumn = 6;
// First of the two computed columns. On the flats sheet the head takes 0 to 4, the category and
// its button 5 and 6, and the entered areas 7 to 10, which leaves 11 and 12. The non-residential
// sheet has no category, so there they are 9 and 10. Adding or moving a column means changing
// these numbers too.
constexpr int kOverviewFlatComputed = 11;
constexpr int kOverviewNonResidentialComputed = 9;

TKXLabel* OverviewTitle(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(left, top, width, 18);
  return label;
}

// The text sits 3 pixels below the given top, so a caption and an edit given the same top line up.
TKXLabel* OverviewLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, 18);
  return label;
}

TKXSheet* OverviewSheet(QWidget* parent, const char* name, const char* reference, int left, int top, int width,
                        int height) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->setGeometry(left, top, width, height);
  // The pages keep their heights and the controls below the sheet their places; more lines
  // than the sheet's height holds scroll in a place of its own.
  PlaceSheetInScrollArea(sheet, sheet->geometry());
  return sheet;
}

TKXCheckBox* SeveralBuildingsBox(QWidget* parent, const char* name, int top) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  // The boxes of all three pages use this one field, so they show a single answer for the whole
  // overview and not one for each kind.
  box->Reference = "Ve vice objektech";
  box->SetText("Jednotky se nacházejí ve více bytových domech"_cp);
  box->TextAlignment = taRight;
  box->setGeometry(8, top, 400, kOverviewEditHeight);
  return box;
}

TKXDoubleEdit* OverviewCoefficientEdit(QWidget* parent, int number, const char* reference, int left, int top, bool limited) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(QString("KXDoubleEdit%1").arg(number));
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->DecimalPlacesFixed = true;
  // Where limited is set, a coefficient can reduce an area but not raise it above its measured
  // size.
  if (limited) edit->MaxValue = 1;
  edit->setGeometry(left, top, 70, kOverviewEditHeight);
  return edit;
}

// The hidden panel of the three coefficients of a kind.
void CoefficientPanel(QWidget* parent, TKXDoubleEdit** edits, int first, const char* const references[3], int top) {
  // The edits are numbered from 1 across the kinds, while the array starts at 0: first = 4 fills
  // elements 3 to 5 with KXDoubleEdit4 to KXDoubleEdit6.
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(QString("KoeficientyPanel%1").arg(first));
  panel->setGeometry(420, top, 660, 56);
  OverviewTitle(panel, "Koeficienty pro výpočet upravené plochy"_cp, 0, 0, 400);
  const char* captions[3] = {"Plochy bytu:", "Plochy sklepů:"_cp, "Plochy balkonů a teras:"_cp};
  for (int i = 0; i < 3; ++i) {
    OverviewLabel(panel, captions[i], i * 220, 24, 140);
    // The three pairs stand 220 pixels apart, which puts the edits at 142, 362 and 582; the last
    // ends at 652, inside the panel's 660. Only the cellar and balcony coefficients are capped at
    // 1.
    edits[first - 1 + i] = OverviewCoefficientEdit(panel, first + i, references[i], i * 220 + 142, 24, i > 0);
  }
  // The coefficient of the unit's own area is shown but cannot be typed over.
  edits[first - 1]->setEnabled(false);
  panel->hide();
}

// The button lands in column 1, right after the name it fills; TypeSheetButtonClick and
// TypeNamePopupClick rely on these two positions. Only flat types carry a coefficient, which
// UnitSheetDataChanged passes on to a flat when its type changes.
void TypeColumns(TKXSheet& sheet, bool withCoefficient) {
  using namespace sheetcolumns;
  AddColumn(sheet, "Nazev", "Název typu"_cp, gctEdit, 240);
  AddButtonColumn(sheet);
  Decimals(AddColumn(sheet, "DPH", "Sazba DPH", gctEdit, 90), 0);
  if (withCoefficient) Decimals(AddColumn(sheet, "Koeficient", "Koeficient typu prostoru", gctEdit, 170), 2);
}

// The columns up to the type: building, number, floor with its button and type.
void UnitHeadColumns(TKXSheet& sheet, const char* numberCaption) {
  using namespace sheetcolumns;
  AddColumn(sheet, "Objekt", "objekt", gctEdit, 60);
  AddColumn(sheet, "Cislo", numberCaption, gctEdit, 100);
  AddColumn(sheet, "Podlazi", "podlaží"_cp, gctEdit, 55);
  AddButtonColumn(sheet);
  AddColumn(sheet, "Typ prostoru", "typ prostoru", gctSelection, 130);
}

void UnitAreaColumns(TKXSheet& sheet, const char* floorCaption) {
  using namespace sheetcolumns;
  Decimals(AddColumn(sheet, "Plocha", floorCaption, gctEdit, 125), 2);
  Decimals(AddColumn(sheet, "Plocha sklep", "plocha sklepa [m2]", gctEdit, 130), 2);
  Decimals(AddColumn(sheet, "Plocha balkon", "pl. balk./teras [m2]", gctEdit, 135), 2);
  Decimals(AddColumn(sheet, "Plocha zahrada", "pl. předzahrádky [m2]"_cp, gctEdit, 150), 2);
  // This column and the next are static because they are computed from the entered areas;
  // UnitSheetDataChanged repaints both after an edit in the row.
  Decimals(AddColumn(sheet, "Upravena plocha", "celková plocha [m2]"_cp, gctStatic, 145), 2);
  Decimals(AddColumn(sheet, "Zapocitatelna plocha", "započitatelná plocha [m2]"_cp, gctStatic, 186), 2);
}

// Keeps the installed import in a function static, so one installation serves every frame of this
// class. It is null until InstallCsvImport is called.
TFPrehledJednotek::CsvImport& InstalledOverviewCsvImport() {
  static TFPrehledJednotek::CsvImport import = nullptr;
  return import;
}

}  // namespace

void TFPrehledJednotek::InstallCsvImport(CsvImport import) { InstalledOverviewCsvImport() = import; }

TFPrehledJednotek::TFPrehledJednotek(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FPrehledJednotek");
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  pages_->setGeometry(0, 0, kOverviewWidth, kOverviewPageHeight);
  // The three builders fill unitSheets_, typeSheets_ and coefficients_, which the connecting code
  // further down uses without a null check.
  BuildFlatsPage();
  BuildNonResidentialPage();
  BuildGaragesPage();
  buttonPanel_ = new TKXPanel(this);
  buttonPanel_->setObjectName("KXPanel8");
  buttonPanel_->SetBevelOuter(bvNone);
  buttonPanel_->setGeometry(0, kOverviewPageHeight, kOverviewWidth, 40);
  copyButton_ = new TKXButton(buttonPanel_);
  copyButton_->setObjectName("KXButton1");
  copyButton_->SetCaption("Přenést data ze současného stavu"_cp);
  copyButton_->setGeometry(8, 7, 260, 26);
  copyButton_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  csvButton_ = new TKXButton(buttonPanel_);
  csvButton_->setObjectName("KXButton2");
  csvButton_->SetCaption("Načíst tabulky ze souboru CSV"_cp);
  csvButton_->setGeometry(276, 7, 260, 26);
  csvButton_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  // The panel starts hidden, although both of its buttons are already wired.
  buttonPanel_->hide();
  BuildMenus();
  for (OverviewUnitKind kind : {OverviewUnitKind::Flats, OverviewUnitKind::NonResidential, OverviewUnitKind::Garages}) {
    ConnectUnitSheet(kind);
    ConnectTypeSheet(kind);
  }
  // The visible garage coefficient ("Koef garaz") recomputes the flats' total areas as well.
  for (int number : {1, 2, 3, 7})
    coefficients_[number - 1]->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
      ChangeKoeficientByt(fromLoaded);
    };
  // Edits 4 to 6 belong to the non-residential spaces and recompute that kind alone.
  for (int number : {4, 5, 6})
    coefficients_[number - 1]->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
      ChangeKoeficientNebyty(fromLoaded);
    };
  resize(kOverviewWidth, kOverviewPageHeight + 40);
  // Comes last, when all controls exist and their handlers are set.
  Loaded();
}

void TFPrehledJednotek::BuildFlatsPage() {
  using namespace sheetcolumns;
  QWidget* page = pages_->AddPage("Bytové prostory"_cp);
  OverviewTitle(page, "Seznam bytů"_cp, 8, 6, 400);
  TKXSheet* flats = OverviewSheet(page, "BytySheet", "Byty", 8, 26, kOverviewWidth - 24, kOverviewUnitSheetHeight);
  UnitHeadColumns(*flats, "číslo bytu"_cp);
  AddColumn(*flats, "Kategorie", "kategorie", gctEdit, 75);
  AddButtonColumn(*flats);
  UnitAreaColumns(*flats, "plocha bytu [m2]");
  unitSheets_[0] = flats;
  // Everything under the unit sheet is placed from here: 26 + 230 + 6 gives 262, so the types'
  // title is at 296 and their sheet runs from 316 to 456, within the page height of 520.
  const int below = 26 + kOverviewUnitSheetHeight + 6;
  SeveralBuildingsBox(page, "KXCheckBox1", below);
  // The order must match the captions in CoefficientPanel: unit, cellar, balcony.
  const char* const references[3] = {"Koef byt", "Koef byt sklep", "Koef byt balkon"};
  CoefficientPanel(page, coefficients_, 1, references, below);
  OverviewTitle(page, "Typy bytových prostor"_cp, 8, below + 34, 400);
  typeSheets_[0] = OverviewSheet(page, "TypyBytuSheet", "Typy bytu", 8, below + 54, 550, kOverviewTypeSheetHeight);
  TypeColumns(*typeSheets_[0], true);
}

void TFPrehledJednotek::BuildNonResidentialPage() {
  QWidget* page = pages_->AddPage("Nebytové prostory"_cp);
  OverviewTitle(page, "Seznam nebytových prostor"_cp, 8, 6, 400);
  TKXSheet* units = OverviewSheet(page, "NebytySheet", "Nebyty", 8, 26, kOverviewWidth - 24, kOverviewUnitSheetHeight);
  UnitHeadColumns(*units, "číslo jednotky"_cp);
  UnitAreaColumns(*units, "plocha jedn. [m2]");
  unitSheets_[1] = units;
  const int below = 26 + kOverviewUnitSheetHeight + 6;
  SeveralBuildingsBox(page, "KXCheckBox2", below);
  const char* const references[3] = {"Koef nebyt", "Koef nebyt sklep", "Koef nebyt balkon"};
  CoefficientPanel(page, coefficients_, 4, references, below);
  OverviewTitle(page, "Typy nebytových prostor"_cp, 8, below + 34, 400);
  typeSheets_[1] = OverviewSheet(page, "TypNebytuSheet", "Typy nebytu", 8, below + 54, 380, kOverviewTypeSheetHeight);
  TypeColumns(*typeSheets_[1], false);
}

void TFPrehledJednotek::BuildGaragesPage() {
  using namespace sheetcolumns;
  QWidget* page = pages_->AddPage("Garáže a garážová stání"_cp);
  OverviewTitle(page, "Typy garážových prostor"_cp, 8, 6, 400);
  typeSheets_[2] = OverviewSheet(page, "TypyGaraziSheet", "Typy garazi", 8, 26, 380, kOverviewTypeSheetHeight);
  TypeColumns(*typeSheets_[2], false);
  OverviewTitle(page, "Koeficient pro přepočet jednotkové ceny garáže ve věcné hodnotě"_cp, 420, 6, 520);
  OverviewLabel(page, "Koeficient:", 420, 30, 80);
  // Stands on the page itself and not in a hidden panel, so the user can edit it.
  coefficients_[6] = OverviewCoefficientEdit(page, 7, "Koef garaz", 502, 30, true);
  // The types come first on this page, so the unit list starts below them, at 26 + 140 + 12 = 178.
  const int listTop = 26 + kOverviewTypeSheetHeight + 12;
  OverviewTitle(page, "Seznam garáží a garážových stání"_cp, 8, listTop, 400);
  TKXSheet* garages = OverviewSheet(page, "GarazeSheet", "Garaze", 8, listTop + 20, 760, kOverviewUnitSheetHeight);
  UnitHeadColumns(*garages, "číslo garáže"_cp);
  Decimals(AddColumn(*garages, "Plocha", "plocha [m2]", gctEdit, 90), 2);
  AddColumn(*garages, "Ref jednotka", "Náleží k bytu"_cp, gctSelection, 230);
  unitSheets_[2] = garages;
  SeveralBuildingsBox(page, "KXCheckBox3", listTop + 20 + kOverviewUnitSheetHeight + 6);
}

void TFPrehledJednotek::BuildMenus() {
  floorMenu_ = new TKXPopupMenu(this);
  floorMenu_->setObjectName("KXPopupMenu1");
  // There is no floor 0: the numbering steps from -1 straight to 1.
  for (int floor : {-2, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    // The sign selects the suffix and is then dropped: -2 reads "2. PP" and 3 reads "3. NP". The
    // record receives the signed number.
    const std::string caption = floor < 0 ? std::to_string(-floor) + ". PP" : std::to_string(floor) + ". NP";
    auto* item = new TKXMenuItem(QString::fromStdString(caption), floorMenu_);
    item->ChoiceId = floor;
    item->setToolTip(item->text());
    QObject::connect(item, &QAction::triggered, this, [this, floor] { PodlaziPopupClick(std::int8_t(floor)); });
    floorMenu_->addAction(item);
  }
  floorMenu_->Loaded();
  // Builds a menu whose entries all call the same function with their own text.
  auto textMenu = [this](const char* name, std::initializer_list<const char*> entries, auto chosen) {
    auto* menu = new TKXPopupMenu(this);
    menu->setObjectName(name);
    for (const char* entry : entries) {
      auto* item = new TKXMenuItem(AnsiToQString(entry), menu);
      item->setToolTip(item->text());
      // The handler keeps the pointer and not a copy of the text, so entries must be strings that
      // outlive the menu, as literals do.
      QObject::connect(item, &QAction::triggered, this, [chosen, entry] { chosen(entry); });
      menu->addAction(item);
    }
    menu->Loaded();
    return menu;
  };
  categoryMenu_ = textMenu("KXPopupMenu2", {"I.", "II.", "III.", "IV."},
                           [this](const char* text) { KategoriePopupClick(text); });
  auto typeName = [this](const char* text) { TypeNamePopupClick(text); };
  // The index is the kind's number, by which TypeSheetButtonClick picks the menu. It does not
  // follow the object names: KXPopupMenu5 belongs to the flats at index 0.
  typeNameMenus_[1] = textMenu("KXPopupMenu3",
                               {"Obchodní prostor"_cp, "Kancelářský prostor"_cp, "Ateliér"_cp, "Sklad"}, typeName);
  typeNameMenus_[2] = textMenu("KXPopupMenu4", {"Garážové stání"_cp, "Garáž"_cp}, typeName);
  typeNameMenus_[0] = textMenu("KXPopupMenu5",
                               {"všechny typy"_cp, "nepronajaté"_cp, "pronajaté s tržním nájemným"_cp,
                                "pronajaté s regulovaným nájemným"_cp},
                               typeName);
}

void TFPrehledJednotek::ConnectUnitSheet(OverviewUnitKind kind) {
  TKXSheet* sheet = unitSheets_[int(kind)];
  sheet->OnButtonClick = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
    UnitSheetButtonClick(kind, row, col);
  };
  // Garages have no computed area columns, so an edit in their sheet has nothing to recompute in
  // the row.
  if (kind != OverviewUnitKind::Garages)
    sheet->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
      UnitSheetDataChanged(kind, row, col);
    };
  sheet->OnLineInserted = [this, kind](TSheetModel*, TKXDataObject* row, TKXDataObject*, int) {
    UnitSheetLineInserted(kind, row);
  };
  sheet->OnSelectionSetParams = [this, kind](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    UnitSheetSelectionSetParams(kind, col, params);
  };
  sheet->OnSelMenuBreakCount = [](TSheetModel*, int& count) { count = kOverviewMenuBreak; };
}

// The type sheet's events are passed on with their kind, because a changed or deleted type also
// affects the unit rows that refer to it.
void TFPrehledJednotek::ConnectTypeSheet(OverviewUnitKind kind) {
  TKXSheet* sheet = typeSheets_[int(kind)];
  sheet->OnButtonClick = [this, kind](TSheetModel*, int row, int, const AnsiString&) { TypeSheetButtonClick(kind, row); };
  sheet->OnLineInserted = [this, kind](TSheetModel*, TKXDataObject* type, TKXDataObject*, int) {
    TypeSheetLineInserted(kind, type);
  };
  sheet->OnLineDeleted = [this, kind](TSheetModel*, int, TKXDataObject* type) { TypeSheetLineDeleted(kind, type); };
  sheet->OnDataChanged = [this, kind](TSheetModel*, int, int, const AnsiString&) { TypeSheetDataChanged(kind); };
}

// Finds the record behind a sheet line, taking the line number as the index in the kind's list.
// Gives null without a data object or list, or when the row is out of range, so callers need only
// one test.
TKXDataObject* TFPrehledJednotek::Row(OverviewUnitKind kind, int row) const {
  TKXDataObject* overview = GetDataObject();
  TKXList* rows = overview ? overview->GetList(OverviewUnitListName(kind)) : nullptr;
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

// Works as Row does, but on the kind's list of types.
TKXDataObject* TFPrehledJednotek::TypeRow(OverviewUnitKind kind, int row) const {
  TKXDataObject* overview = GetDataObject();
  TKXList* rows = overview ? overview->GetList(OverviewTypeListName(kind)) : nullptr;
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

// Redraws one column on every line, for changes that can show in many units at once, such as a
// renamed type.
void TFPrehledJednotek::RepaintColumn(TKXSheet* sheet, int col) {
  for (int row = 0; row < sheet->GetLineCnt(); ++row) sheet->ClearAndRepaintCell(col, row);
}

void TFPrehledJednotek::UnitSheetButtonClick(OverviewUnitKind kind, int row, int col) {
  // The menus are shared and their entries know only the chosen value, so the row and the kind
  // have to be stored before the menu opens. The type sheets use the same two fields, and the
  // latest click counts.
  currentRow_ = row;
  currentKind_ = kind;
  TKXSheet* sheet = unitSheets_[int(kind)];
  TKXPopupMenu* menu = nullptr;
  if (col == kOverviewFloorButton) menu = floorMenu_;
  // The kind is tested as well, because column 6 of the garage sheet is the owning flat.
  if (col == kOverviewCategoryButton && kind == OverviewUnitKind::Flats) menu = categoryMenu_;
  if (!menu) return;
  const QRect cell = sheet->CellRect(col, row);
  // The menu opens at the button's left edge. When the cell's rectangle is empty, the top of the
  // sheet's lines stands in for the cell's own top.
  const QPoint at(sheet->Columns[col]->GetLeft(), cell.isEmpty() ? sheet->LinesTop() : cell.top());
  menu->popup(sheet->mapToGlobal(at));
}

void TFPrehledJednotek::TypeSheetButtonClick(OverviewUnitKind kind, int row) {
  currentRow_ = row;
  currentKind_ = kind;
  TKXSheet* sheet = typeSheets_[int(kind)];
  const QRect cell = sheet->CellRect(1, row);
  const QPoint at(sheet->Columns[1]->GetLeft(), cell.isEmpty() ? sheet->LinesTop() : cell.top());
  // Every kind has a name menu, so no null test is needed here, unlike for the unit sheets.
  typeNameMenus_[int(kind)]->popup(sheet->mapToGlobal(at));
}

void TFPrehledJednotek::PodlaziPopupClick(std::int8_t floor) {
  // The row is looked up again when the entry is chosen, so a line that is no longer in range is
  // left alone.
  if (TKXDataObject* row = Row(currentKind_, currentRow_)) {
    row->SetInt8("Podlazi", floor);
    // Column 2 holds the floor, just before its button. The value went straight into the record,
    // so the cell has to be redrawn by hand.
    unitSheets_[int(currentKind_)]->ClearAndRepaintCell(2, currentRow_);
  }
}

void TFPrehledJednotek::KategoriePopupClick(const char* category) {
  // The kind is fixed because only the flats sheet opens this menu.
  if (TKXDataObject* row = Row(OverviewUnitKind::Flats, currentRow_)) {
    row->SetString("Kategorie", category);
    unitSheets_[0]->ClearAndRepaintCell(5, currentRow_);
  }
}

void TFPrehledJednotek::TypeNamePopupClick(const char* name) {
  TKXDataObject* type = TypeRow(currentKind_, currentRow_);
  if (!type) return;
  type->SetString("Nazev", name);
  typeSheets_[int(currentKind_)]->ClearAndRepaintCell(0, currentRow_);
  // The units show the type by name, so any of their cells may now be out of date.
  RepaintColumn(unitSheets_[int(currentKind_)], kOverviewTypeColumn);
}

// Recomputes the edited unit's areas in its record first and then repaints the two cells that show
// them. Connected for flats and non-residential spaces only, which is why two column numbers are
// enough.
void TFPrehledJednotek::UnitSheetDataChanged(OverviewUnitKind kind, int row, int col) {
  TKXDataObject* unit = Row(kind, row);
  if (!unit) return;
  RecomputeOverviewRowAreas(*unit);
  TKXSheet* sheet = unitSheets_[int(kind)];
  const int computed = kind == OverviewUnitKind::Flats ? kOverviewFlatComputed : kOverviewNonResidentialComputed;
  sheet->ClearAndRepaintCell(computed, row);
  sheet->ClearAndRepaintCell(computed + 1, row);
  if (kind == OverviewUnitKind::Flats && col == kOverviewTypeColumn)
    ApplyFlatTypeCoefficient(*unit, GetDataObject()->GetList("Typy bytu"));
}

// Applies the changed coefficients to all flats and redraws their total areas. Values arriving
// with a load are skipped, since they are not edits.
void TFPrehledJednotek::ChangeKoeficientByt(bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  RecomputeWeightedAreas(*GetDataObject(), OverviewUnitKind::Flats);
  RepaintColumn(unitSheets_[0], kOverviewFlatComputed);
}

void TFPrehledJednotek::ChangeKoeficientNebyty(bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  RecomputeWeightedAreas(*GetDataObject(), OverviewUnitKind::NonResidential);
  RepaintColumn(unitSheets_[1], kOverviewNonResidentialComputed);
}

void TFPrehledJednotek::UnitSheetLineInserted(OverviewUnitKind kind, TKXDataObject* row) {
  // Gives the new unit its starting values from the overview as a whole; nothing is done for a
  // line without a record.
  if (row && GetDataObject()) PrepareNewOverviewRow(*GetDataObject(), kind, *row);
}

void TFPrehledJednotek::TypeSheetLineInserted(OverviewUnitKind kind, TKXDataObject* type) {
  TKXDataObject* overview = GetDataObject();
  if (!type || !overview) return;
  // The new type is numbered against the list it joins, because units refer to a type by its Id
  // and not by its place.
  NumberNewOverviewType(*overview->GetList(OverviewTypeListName(kind)), *type);
}

void TFPrehledJednotek::TypeSheetLineDeleted(OverviewUnitKind kind, TKXDataObject* type) {
  if (!type || !GetDataObject()) return;
  // The Id is read from the deleted record so that the units still pointing to that type can be
  // found and detached; their type cells are then redrawn.
  ForgetDeletedOverviewType(*GetDataObject(), kind, type->GetWord("Id"));
  RepaintColumn(unitSheets_[int(kind)], kOverviewTypeColumn);
}

// Any edit in the type sheet is carried over to the units of the kind, whichever column it was
// made in.
void TFPrehledJednotek::TypeSheetDataChanged(OverviewUnitKind kind) {
  if (!GetDataObject()) return;
  ApplyEditedOverviewTypes(*GetDataObject(), kind);
  RepaintColumn(unitSheets_[int(kind)], kOverviewTypeColumn);
}

void TFPrehledJednotek::UnitSheetSelectionSetParams(OverviewUnitKind kind, int col, const SelItem*& params) {
  TKXDataObject* overview = GetDataObject();
  if (!overview) return;
  if (col == kOverviewTypeColumn) {
    // Rebuilt at each opening, so the choices follow types added, renamed or removed since. One
    // member serves all three sheets, so the items handed out hold only until the next rebuild.
    typeChoices_.RebuildTypes(overview->GetList(OverviewTypeListName(kind)));
    params = typeChoices_.Items();
  } else if (kind == OverviewUnitKind::Garages && col == kOverviewOwnerColumn) {
    // Offers the garage's possible owners, built from the whole overview because they come from
    // another kind's list.
    ownerChoices_.RebuildGarageOwners(*overview);
    params = ownerChoices_.Items();
  }
}

// The types are refreshed before the units, whose type cells depend on them.
void TFPrehledJednotek::ReloadKind(OverviewUnitKind kind) {
  typeSheets_[int(kind)]->Refresh();
  unitSheets_[int(kind)]->Refresh();
}

void TFPrehledJednotek::KXButton1Click() {
  TKXReview* review = FindDocumentContext(this);
  if (!review) return;
  TKXDataObject& root = review->GetRootData();
  // Gives null when the root holds no object under the name, so the type of the entry is tested
  // before it is fetched.
  auto overview = [&root](const char* name) {
    return root.TestData(name) == dtDataObject ? root.GetDataObject(name) : nullptr;
  };
  // Each state's button takes the other state, as its caption says.
  CopyOverviewState(overview("Prehled jednotek"), overview("Prehled jednotek BS"), future_);
  // The edits must take over the copied coefficients before the change calls below are made.
  for (TKXDoubleEdit* edit : coefficients_) edit->GetData();
  // Each group's coefficient change is fired as the user's, so that the areas follow the
  // copied coefficients.
  ReloadKind(OverviewUnitKind::Flats);
  // Edits 1 to 3 share one handler, so firing the third alone recomputes the flats once instead of
  // three times.
  coefficients_[2]->ChangeData(false);
  ReloadKind(OverviewUnitKind::NonResidential);
  // Edit 6 does the same for the non-residential group.
  coefficients_[5]->ChangeData(false);
  ReloadKind(OverviewUnitKind::Garages);
  // Edit 7 is wired to the flats' handler, so this updates the flats' total areas again, not a
  // column of the garage sheet.
  coefficients_[6]->ChangeData(false);
  RefreshControls();
  update();
}

void TFPrehledJednotek::KXButton2Click() {
  CsvImport import = InstalledOverviewCsvImport();
  // Does nothing until an import is installed and the frame has a data object to fill.
  if (!import || !GetDataObject()) return;
  import(window(), GetDataObject());
  // The import writes to the data object directly, so the unit sheets have to be told to show the
  // new lines.
  for (TKXSheet* sheet : unitSheets_) sheet->Refresh();
}
