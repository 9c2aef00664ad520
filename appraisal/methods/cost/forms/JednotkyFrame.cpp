/*
 * Builds the editor for one unit's rooms, front garden and garages, and keeps the derived figures
 * in the unit record current. The record holds the values: handlers change it through free
 * functions such as RecalcUnitTotals and PriceFrontGarden, then have the edits read it again with
 * GetData or repaint the affected cells. Changes to a room's type or numbers, to the number of
 * lines and imports of rooms end in RecalcTotals. The mode stored by SetMode decides which type
 * choices the sheet offers, which cells can be edited and which captions show. The two installed
 * openers are shared by all frames of the program.
 */
#include "appraisal/methods/cost/forms/JednotkyFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/areas/RoomNames.h"
#include "appraisal/methods/cost/areas/UnitAreas.h"
#include "appraisal/methods/cost/forms/RoomSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

constexpr int kUnitFrameWidth = 980;
constexpr int kUnitSheetTop = 96;
constexpr int kUnitSheetHeight = 220;
constexpr int kUnitRow = 28;

// Makes one amount field of the garden and garage part, tied by its reference to an item of the
// unit record. The caller keeps the pointer when a handler has to read the field again, and the
// parent widget owns the edit.
TKXDoubleEdit* UnitAmountEdit(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, 100, roomsheet::kEditHeight);
  return edit;
}

TKXButton* UnitButton(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, 240, 26);
  return button;
}

// The function-local static is built on the first call, so an opener can be installed at any
// moment of program start. Until then the std::function is empty and tests false, which is what
// the buttons check.
TFJednotkyFrame::UnitWindow& InstalledUnitRoomsImport() {
  static TFJednotkyFrame::UnitWindow import;
  return import;
}
TFJednotkyFrame::UnitWindow& InstalledUnitSpaceTypes() {
  static TFJednotkyFrame::UnitWindow window;
  return window;
}

}  // namespace

// Install the import before a frame is built, because the constructor decides only once whether
// its button shows. The import is handed GetDataObject() unchecked, so it must cope with a null
// unit.
void TFJednotkyFrame::InstallRoomsImport(UnitWindow import) { InstalledUnitRoomsImport() = std::move(import); }
// This one is tested in SetMode, so a window installed later appears at the next switch to mode 5.
// It too may be called with a null unit.
void TFJednotkyFrame::InstallSpaceTypesWindow(UnitWindow window) { InstalledUnitSpaceTypes() = std::move(window); }

TFJednotkyFrame::TFJednotkyFrame(QWidget* owner) : TKXFrame(owner) {
  using namespace roomsheet;
  setObjectName("FJednotkyFrame");
  BuildTotals();
  Caption(this, "Seznam podlahových ploch jednotky"_cp, 8, kUnitSheetTop - 22, 400);
  sheet_ = MakeRoomSheet(this, 295, 1000000);
  sheet_->Columns[colArea]->SetMaxValue(1000000);
  sheet_->setGeometry(8, kUnitSheetTop, kUnitFrameWidth - 16, kUnitSheetHeight);
  // Here 96 + 220 + 6 gives 322 for the buttons, and the garden heading follows 36 lower at 358.
  const int buttonsTop = kUnitSheetTop + kUnitSheetHeight + 6;
  csv_ = UnitButton(this, "KXButton2", "Načíst místnosti ze souboru CSV"_cp, 8, buttonsTop);
  csv_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  csv_->setVisible(bool(InstalledUnitRoomsImport()));
  spaceTypes_ = UnitButton(this, "KXButton1", "Definice typů podlahových ploch"_cp, 256, buttonsTop);
  spaceTypes_->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  // The button stays hidden until SetMode finds mode 5 and an installed window; a new frame starts
  // in mode 0.
  spaceTypes_->hide();
  BuildGardenAndGarages(buttonsTop + 36);
  nameMenu_ = new TKXPopupMenu(this);
  nameMenu_->setObjectName("KXPopupMenu1");

  // Each sheet event is narrowed to the row and column the handler needs. The handlers find the
  // room by its row in the record's list, so sheet rows and list positions must stay the same.
  sheet_->OnSelectionSetParams = [this](TSheetSender, int row, int col, const AnsiString&, const SelItem*& params) {
    JednotkySheetSelectionSetParams(row, col, params);
  };
  sheet_->OnButtonClick = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    JednotkySheetButtonClick(s, row, col);
  };
  sheet_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    JednotkySheetEditControlEnable(row, col, enabled);
  };
  sheet_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    JednotkySheetDataChanged(s, row, col);
  };
  sheet_->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { JednotkySheetLineInserted(); };
  sheet_->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { JednotkySheetLineDeleted(); };
  // The buttons, the front gardens and the garages move down with the sheet's lines, and the
  // frame grows with them.
  FollowSheetHeight(this, sheet_);
  // Runs last, when the controls exist and the sheet's handlers are set.
  Loaded();
}

// Creates the totals above the sheet. Each edit is bound to an item that RecalcUnitTotals brings
// up to date, and RecalcTotals makes the edits read those items again.
void TFJednotkyFrame::BuildTotals() {
  using namespace roomsheet;
  Caption(this, "Podlahová plocha celkem:"_cp, 8, 9, 170);
  floorArea_ = TotalEdit(this, "KXDoubleEdit1", "Podlahova plocha", 180, 6);
  Caption(this, "m2", 276, 9, 30);
  countedLabel_ = Caption(this, "Započitatelná plocha:"_cp, 8, 37, 170);
  countedLabel_->setObjectName("KXLabel3");
  countedArea_ = TotalEdit(this, "KXDoubleEdit2", "Zapocitatelna plocha", 180, 34);
  Caption(this, "m2", 276, 37, 30);
  auto* priceRow = new QWidget(this);
  priceRow->setGeometry(320, 6, 360, kUnitRow);
  Caption(priceRow, "Cena podlahových ploch celkem:"_cp, 0, 3, 200);
  areasPrice_ = TotalEdit(priceRow, "KXDoubleEdit10", "Cena plochy jednotky", 206, 0);
  Caption(priceRow, "Kč"_cp, 302, 3, 30);
  // The price row is hidden and no member keeps it, yet its edit is a member, so RecalcTotals goes
  // on refreshing it.
  priceRow->hide();
  // Label, edit and unit share one parent widget, which lets SetMode show or hide the three with a
  // single call.
  heatedRow_ = new QWidget(this);
  heatedRow_->setGeometry(320, 34, 360, kUnitRow);
  Caption(heatedRow_, "Vytápěná podl. plocha:"_cp, 0, 3, 200)->setObjectName("KXLabel11");
  heated_ = TotalEdit(heatedRow_, "KXDoubleEdit6", "Vytapena plocha", 206, 0);
  Caption(heatedRow_, "m2", 302, 3, 30)->setObjectName("KXLabel12");
  heatedRow_->hide();
}

// Stacks the garden line, the garage boxes and the count line downwards from top and sets the
// frame's height from the last of them. With top at 358 the garden fields stand at 380, the garage
// heading at 414, the boxes at 436 and the count at 466, which makes the frame 500 high.
void TFJednotkyFrame::BuildGardenAndGarages(int top) {
  using namespace roomsheet;
  auto bold = [](TKXLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  };
  bold(Caption(this, "Plocha předzahrádek"_cp, 8, top, 300));
  const int gardenTop = top + 22;
  Caption(this, "Popis:", 8, gardenTop + 3, 50);
  auto* name = new TKXStringEdit(this);
  name->setObjectName("KXStringEdit1");
  name->Reference = "Predzahradka nazev";
  name->setGeometry(60, gardenTop, 220, kEditHeight);
  Caption(this, "Plocha:", 290, gardenTop + 3, 50);
  gardenArea_ = UnitAmountEdit(this, "KXDoubleEdit3", "Predzahradka vymera", 342, gardenTop);
  Caption(this, "m2    Jedn. cena:"_cp, 446, gardenTop + 3, 110);
  gardenUnitPrice_ = UnitAmountEdit(this, "KXDoubleEdit4", "Predzahradka jcena", 556, gardenTop);
  Caption(this, "Kč/m2   Cena celkem:"_cp, 660, gardenTop + 3, 140);
  gardenPrice_ = UnitAmountEdit(this, "KXDoubleEdit5", "Predzahradka cena", 800, gardenTop);
  Caption(this, "Kč"_cp, 904, gardenTop + 3, 30);
  // Area and unit price lead to the total price, while a typed total leads back to the unit price.
  // The loaded flag is passed on so that values coming from the record do not start either
  // calculation.
  gardenArea_->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit3ChangeData(loaded); };
  gardenUnitPrice_->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit4ChangeData(loaded); };
  gardenPrice_->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit5ChangeData(loaded); };

  const int garagesTop = gardenTop + 34;
  bold(Caption(this, "Garáže a garážová stání"_cp, 8, garagesTop, 300));
  const int boxesTop = garagesTop + 22;
  const struct {
    const char* name;
    const char* caption;
    const char* item;
    int left, width;
  } boxes[] = {{"KXCheckBox24", "garážové stání"_cp, "IsGStani", 8, 130},
               {"KXCheckBox25", "uzamykatelné gar. stání"_cp, "IsGUzamcena", 142, 180},
               {"KXCheckBox26", "garáž (samostatný objekt)"_cp, "IsGSamostatna", 326, 200},
               {"KXCheckBox1", "venkovní stání"_cp, "IsGVenkStani", 530, 130}};
  for (int i = 0; i < 4; ++i) {
    auto* box = new TKXCheckBox(this);
    box->setObjectName(boxes[i].name);
    box->Reference = boxes[i].item;
    box->SetText(boxes[i].caption);
    box->TextAlignment = taRight;
    box->setGeometry(boxes[i].left, boxesTop, boxes[i].width, kEditHeight);
    // The four boxes share one handler, because the garage choice is worked out from the whole
    // record and not from the box that changed.
    box->OnChangeData = [this](TKXCheckBox*, bool, bool loaded) { KXCheckBox24ChangeData(loaded); };
    garageBoxes_[i] = box;
  }
  const int countTop = boxesTop + 30;
  Caption(this, "Počet:"_cp, 8, countTop + 3, 50);
  places_ = new TKXIntEdit(this);
  places_->setObjectName("KXIntEdit13");
  places_->Reference = "Pocet stani";
  places_->IntType = itWord;
  places_->allowedNaN = true;
  places_->setGeometry(60, countTop, 60, kEditHeight);
  Caption(this, "ks  Cena celkem:", 126, countTop + 3, 110);
  garagePrice_ = UnitAmountEdit(this, "KXDoubleEdit15", "Cena garaze", 236, countTop);
  Caption(this, "Kč"_cp, 340, countTop + 3, 30);
  resize(kUnitFrameWidth, countTop + 34);
}

// Stores the mode before anything else, since the sheet's handlers read mode_ when they offer
// types or enable cells. The totals are then recalculated, which does nothing while no unit is
// attached.
void TFJednotkyFrame::SetMode(std::uint8_t mode) {
  using namespace roomsheet;
  mode_ = mode;
  // Mode 0 speaks of usable area and modes 1 to 4 of counted area; mode 5 leaves the captions as
  // they stand.
  if (mode != 5) {
    const bool counted = mode != 0;
    countedLabel_->SetText(counted ? "Započitatelná plocha:"_cp : "       Užitná plocha:"_cp);
    sheet_->Columns[colCounted]->SetCaption(counted ? "Započit. plocha  [m2]"_cp : "Užitná plocha  [m2]"_cp);
  }
  heatedRow_->setVisible(UnitModeShowsHeatedArea(mode));
  spaceTypes_->setVisible(mode == 5 && InstalledUnitSpaceTypes());
  ReloadTypeTexts(*sheet_);
  RecalcTotals();
}

// Gives the record behind a sheet row, or null when there is no unit, no list or no such row. With
// three rooms, rows 0 to 2 give a record and row 3 gives null. The record stays with the list, and
// callers must not free it.
TKXDataObject* TFJednotkyFrame::Room(int row) const {
  TKXDataObject* unit = GetDataObject();
  TKXList* rooms = unit ? unit->GetList("Jednotky") : nullptr;
  if (!rooms || row < 0 || row >= rooms->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rooms->GetItem(std::uint16_t(row))->GetInternalData());
}

// Rebuilds the table from the document's definitions at each call, so changed definitions show the
// next time the type list is asked for. The returned items come from the member table, which the
// next call rebuilds.
const SelItem* TFJednotkyFrame::SpaceTypes() {
  TKXReview* review = FindDocumentContext(this);
  spaceTypeTable_.Rebuild(review ? review->GetRootData().GetList("Definice typu prostor.Seznam") : nullptr);
  return spaceTypeTable_.Items();
}

// For columns other than the type, params is left as the caller set it. The space-type table is
// built only for mode 5.
void TFJednotkyFrame::JednotkySheetSelectionSetParams(int, int col, const SelItem*& params) {
  if (col != roomsheet::colType) return;
  params = UnitTypeChoices(mode_, mode_ == 5 ? SpaceTypes() : nullptr);
}

void TFJednotkyFrame::JednotkySheetDataChanged(TSheetModel*, int row, int col) {
  using namespace roomsheet;
  TKXDataObject* room = Room(row);
  if (!room) return;
  if (col == colType) {
    // Takes the table as SpaceTypes last built it, without a rebuild, so the chosen type is looked
    // up among the items the list offered.
    ChooseUnitAreaType(*room, mode_, mode_ == 5 ? spaceTypeTable_.Items() : nullptr);
    // Outside mode 0 a new type also affects the low part, the coefficient and the counted area,
    // so those cells are repainted. The room is recounted before the last RecalcTotals, which
    // would otherwise add up its former counted area.
    if (mode_ != 0) {
      sheet_->ClearAndRepaintCell(colLowPart, row);
      sheet_->ClearAndRepaintCell(colCoefficient, row);
      RecalcTotals();
      RecountUnitRoom(*room, mode_);
      sheet_->ClearAndRepaintCell(colCounted, row);
    }
    RecalcTotals();
  } else if (col == colArea || col == colLowPart || col == colCoefficient) {
    // The recount comes first because both the repainted cells and the totals read what it leaves
    // in the room.
    RecountUnitRoom(*room, mode_);
    for (int cell : {colLowPart, colCoefficient, colCounted}) sheet_->ClearAndRepaintCell(cell, row);
    RecalcTotals();
  }
}

void TFJednotkyFrame::JednotkySheetButtonClick(TSheetModel*, int row, int col) {
  if (col != roomsheet::colNameButton) return;
  TKXDataObject* room = Room(row);
  if (!room) return;
  // The menu hands back only the chosen name, so the line it was opened for is remembered here.
  nameLine_ = row;
  BuildNameMenu(room->GetDword("Typ_vymery_ex"));
  roomsheet::PopUpNameMenu(*nameMenu_, *sheet_, row);
}

// Fills the menu with the names that suit the area type; a chosen entry comes back through
// MenuItemClick.
void TFJednotkyFrame::BuildNameMenu(std::uint32_t typeKey) {
  roomsheet::FillNameMenu(*nameMenu_, UnitRoomNames(typeKey), [this](const char* name) { MenuItemClick(name); });
}

// Looks the room up again by its line instead of keeping a pointer from the click. If that line is
// no longer in the list, or no menu was opened yet and nameLine_ is still -1, nothing is written.
void TFJednotkyFrame::MenuItemClick(const char* name) {
  TKXDataObject* room = Room(nameLine_);
  if (!room) return;
  room->SetString("Nazev", name);
  sheet_->ClearAndRepaintCell(roomsheet::colName, nameLine_);
}

// Starts from enabled, whatever was passed in, and then locks two cases. The low part can be typed
// only in rooms whose Typ_vymery is 2, and a row without a record stays read-only there; the
// coefficient depends on the mode alone.
void TFJednotkyFrame::JednotkySheetEditControlEnable(int row, int col, eEnableCell& enabled) {
  enabled = ecEnabled;
  if (col == roomsheet::colLowPart) {
    TKXDataObject* room = Room(row);
    if (!room || room->GetByte("Typ_vymery") != 2) enabled = ecReadOnly;
  } else if (col == roomsheet::colCoefficient && !UnitModeEditsCoefficient(mode_)) {
    enabled = ecReadOnly;
  }
}

void TFJednotkyFrame::JednotkySheetLineInserted() { RecalcTotals(); }
void TFJednotkyFrame::JednotkySheetLineDeleted() { RecalcTotals(); }

// The order matters: the unit's sums are written to the record first, and only then do the sheet
// and the edits read them. Reading earlier would show the sums from before the change.
void TFJednotkyFrame::RecalcTotals() {
  TKXDataObject* unit = GetDataObject();
  if (!unit) return;
  RecalcUnitTotals(*unit);
  sheet_->Refresh();
  for (TKXDoubleEdit* edit : {floorArea_, countedArea_, areasPrice_, heated_}) edit->GetData();
}

// Serves both the garden's area and its unit price: it prices the garden in the record and shows
// the result in the total field. A loaded value is left alone, so opening a record does not
// overwrite its stored price.
void TFJednotkyFrame::KXDoubleEdit3ChangeData(bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  PriceFrontGarden(*GetDataObject());
  gardenPrice_->GetData();
}

void TFJednotkyFrame::KXDoubleEdit4ChangeData(bool fromLoaded) { KXDoubleEdit3ChangeData(fromLoaded); }

// The opposite direction: a total typed by the user yields a new unit price, and only that field
// is read again.
void TFJednotkyFrame::KXDoubleEdit5ChangeData(bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  UnitPriceOfFrontGarden(*GetDataObject());
  gardenUnitPrice_->GetData();
}

// Unlike the garden handlers it also runs for loaded values, because the count and price fields
// must be enabled to match the record just opened.
void TFJednotkyFrame::KXCheckBox24ChangeData(bool fromLoaded) {
  TKXDataObject* unit = GetDataObject();
  if (!unit) return;
  const bool any = ApplyGarageChoice(*unit, fromLoaded);
  places_->setEnabled(any);
  garagePrice_->setEnabled(any);
  // Once the user has cleared the last box, both fields read the record again to show what
  // ApplyGarageChoice left there.
  if (!any && !fromLoaded) {
    places_->GetData();
    garagePrice_->GetData();
  }
}

// Checks the mode and the opener again, as the method is public and can be called without the
// button.
void TFJednotkyFrame::KXButton1Click() {
  if (mode_ != 5 || !InstalledUnitSpaceTypes()) return;
  InstalledUnitSpaceTypes()(this, GetDataObject());
}

void TFJednotkyFrame::KXButton2Click() {
  if (!InstalledUnitRoomsImport()) return;
  InstalledUnitRoomsImport()(this, GetDataObject());
  // The import may change the number of rooms, so the sheet is rebuilt from the list before the
  // totals are taken.
  sheet_->RecreateSheet();
  RecalcTotals();
}
