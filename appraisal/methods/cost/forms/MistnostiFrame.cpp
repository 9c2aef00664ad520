/*
 * Edits the rooms of one floor in a sheet and keeps the floor's two area sums current. A changed
 * cell first updates its room record, then RecalcTotals applies the balcony limit across the
 * building's floors, writes this floor's sums and notifies the owner through OnTotalsChanged.
 * SetMode supplies the mode and the list of floors, and the mode decides the type choices, the
 * visible columns and whether the coefficient can be typed. Sheet rows are matched to rooms by
 * their position in the floor's list.
 */
#include "appraisal/methods/cost/forms/MistnostiFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "appraisal/methods/cost/areas/RoomAreas.h"
#include "appraisal/methods/cost/areas/RoomNames.h"
#include "appraisal/methods/cost/forms/RoomSheet.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kRoomsFrameWidth = 1000;
constexpr int kRoomsHintTop = 26;
constexpr int kRoomsHintHeight = 32;
constexpr int kRoomsSheetHeight = 280;

const char* const kRoomsSlopedCeilingHint =
    "Pro místnosti se zkoseným stropem pod 1,3 m zadejte do sloupce Plocha celou plochu místnosti a do "
    "sloupce Pod 1,3 m pouze velikost plochy v místě se stropem pod 1,3 m."_cp;

}  // namespace

// Lays the controls out from top to bottom, each position derived from the hint's height. With the
// usual 32 the sheet starts at 26 + 32 + 4 = 62, the totals at 352, and the frame is 412 high.
TFMistnostiFrame::TFMistnostiFrame(QWidget* owner) : TKXFrame(owner) {
  using namespace roomsheet;
  setObjectName("FMistnostiFrame");
  listLabel_ = Caption(this, "Seznam podlahových ploch podlaží"_cp, 8, 6, 400);
  listLabel_->setObjectName("KXLabel2");
  // The hint runs over two lines, which the library's label does not wrap; in a larger font the
  // lines are taller, and the sheet and the totals below move down.
  hintLabel_ = new QLabel(AnsiToQString(kRoomsSlopedCeilingHint), this);
  hintLabel_->setObjectName("KXLabel1");
  hintLabel_->setWordWrap(true);
  // The constant is the least height; a taller wrapped text wins. At 50, for example, the sheet
  // starts at 80 instead of 62.
  const int hintHeight = std::max(kRoomsHintHeight, hintLabel_->heightForWidth(kRoomsFrameWidth - 16));
  hintLabel_->setGeometry(8, kRoomsHintTop, kRoomsFrameWidth - 16, hintHeight);
  const int sheetTop = kRoomsHintTop + hintHeight + 4;
  resize(kRoomsFrameWidth, sheetTop + kRoomsSheetHeight + 70);
  sheet_ = MakeRoomSheet(this, kTypeColumnWidth, 0);
  sheet_->setGeometry(8, sheetTop, kRoomsFrameWidth - 16, kRoomsSheetHeight);

  const int totalsTop = sheetTop + kRoomsSheetHeight + 10;
  Caption(this, "Podlahová plocha celkem:"_cp, 8, totalsTop + 3, 170)->setObjectName("KXLabel5");
  floorArea_ = TotalEdit(this, "KXDoubleEdit1", "PPlocha", 180, totalsTop);
  Caption(this, "m2", 276, totalsTop + 3, 30);
  countedLabel_ = Caption(this, "Započitatelná plocha:"_cp, 8, totalsTop + 33, 170);
  countedLabel_->setObjectName("KXLabel3");
  countedArea_ = TotalEdit(this, "KXDoubleEdit2", "UPlocha", 180, totalsTop + 30);
  Caption(this, "m2", 276, totalsTop + 33, 30);

  nameMenu_ = new TKXPopupMenu(this);
  nameMenu_->setObjectName("KXPopupMenu1");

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
  // The totals move down with the sheet's lines, and the frame grows with them in its form's
  // scrolled place.
  FollowSheetHeight(this, sheet_);
  Loaded();
}

// Keeps a plain pointer to the floors, so the list must outlive its use here or be replaced by
// another SetMode. A null list switches the balcony limit off. The sums are not recalculated by
// this call.
void TFMistnostiFrame::SetMode(std::uint8_t mode, TKXList* floors) {
  using namespace roomsheet;
  mode_ = mode;
  floors_ = floors;
  // Where the mode sets the coefficient, the sloped-ceiling hint and the low-part column are
  // shown; otherwise both are hidden and the area column widens from 120 to 145.
  const bool roomTypes = RoomsModeSetsCoefficient(mode);
  hintLabel_->setVisible(roomTypes);
  sheet_->Columns[colLowPart]->SetVisible(roomTypes);
  sheet_->Columns[colArea]->SetWidth(roomTypes ? 120 : 145);
  countedLabel_->SetText(roomTypes ? "Započitatelná plocha:"_cp : "       Užitná plocha:"_cp);
  sheet_->Columns[colCounted]->SetCaption(roomTypes ? "Započit. plocha  [m2]"_cp : "Užitná plocha  [m2]"_cp);
  ReloadTypeTexts(*sheet_);
}

// Null stands for no floor, no list or a row outside it, and the handlers then do nothing or lock
// the cell. The record remains the list's own.
TKXDataObject* TFMistnostiFrame::Room(int row) const {
  TKXDataObject* floor = GetDataObject();
  TKXList* rooms = floor ? floor->GetList("Jednotky") : nullptr;
  if (!rooms || row < 0 || row >= rooms->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rooms->GetItem(std::uint16_t(row))->GetInternalData());
}

// Reads the document's definitions anew at each call; with no document the table is rebuilt from
// null. The items returned come from the member table.
const SelItem* TFMistnostiFrame::SpaceTypes() {
  TKXReview* review = FindDocumentContext(this);
  spaceTypes_.Rebuild(review ? review->GetRootData().GetList("Definice typu prostor.Seznam") : nullptr);
  return spaceTypes_.Items();
}

// Only the type column gets choices, and only mode 3 needs the space-type table.
void TFMistnostiFrame::JednotkySheetSelectionSetParams(int, int col, const SelItem*& params) {
  if (col != roomsheet::colType) return;
  params = RoomsTypeChoices(mode_, mode_ == 3 ? SpaceTypes() : nullptr);
}

void TFMistnostiFrame::JednotkySheetButtonClick(TSheetModel*, int row, int col) {
  if (col != roomsheet::colNameButton) return;
  TKXDataObject* room = Room(row);
  if (!room) return;
  // Remembered for MenuItemClick, which receives only the name.
  nameLine_ = row;
  BuildNameMenu(room->GetDword("Typ_vymery_ex"));
  roomsheet::PopUpNameMenu(*nameMenu_, *sheet_, row);
}

void TFMistnostiFrame::BuildNameMenu(std::uint32_t typeId) {
  roomsheet::FillNameMenu(*nameMenu_, BuildingRoomNames(typeId), [this](const char* name) { MenuItemClick(name); });
}

// The room is fetched again by line, so a line that has left the list since the menu opened is
// skipped. Only the name cell is repainted; the sums are not touched.
void TFMistnostiFrame::MenuItemClick(const char* name) {
  TKXDataObject* room = Room(nameLine_);
  if (!room) return;
  room->SetString("Nazev", name);
  sheet_->ClearAndRepaintCell(roomsheet::colName, nameLine_);
}

// The low part is open only for sloped-ceiling types, and a row without a record is locked there.
// The coefficient is locked in the modes that set it themselves, so a typed value cannot compete
// with the type's.
void TFMistnostiFrame::JednotkySheetEditControlEnable(int row, int col, eEnableCell& enabled) {
  enabled = ecEnabled;
  if (col == roomsheet::colLowPart) {
    TKXDataObject* room = Room(row);
    if (!room || !IsSlopedCeilingType(room->GetByte("Typ_vymery"))) enabled = ecReadOnly;
  } else if (col == roomsheet::colCoefficient && RoomsModeSetsCoefficient(mode_)) {
    enabled = ecReadOnly;
  }
}

void TFMistnostiFrame::JednotkySheetDataChanged(TSheetModel*, int row, int col) {
  using namespace roomsheet;
  TKXDataObject* room = Room(row);
  if (!room) return;
  if (col == colType) {
    // Uses the table from the last SpaceTypes call, the one the offered list came from, without
    // rebuilding it.
    ChooseRoomType(*room, mode_, mode_ == 3 ? spaceTypes_.Items() : nullptr);
    for (int cell : {colCoefficient, colLowPart, colCounted}) sheet_->ClearAndRepaintCell(cell, row);
    // The suitable names depend on the type, so the menu is refilled at once for the new one.
    BuildNameMenu(room->GetDword("Typ_vymery_ex"));
    RecalcTotals();
  } else if (col == colArea || col == colLowPart || col == colCoefficient) {
    // The room is recounted before RecalcTotals, because the floor's sums are taken from the
    // rooms' stored values.
    RecountRoom(*room);
    sheet_->ClearAndRepaintCell(colCounted, row);
    RecalcTotals();
  }
}

// A new or removed line alters what is summed, and may alter how the balcony limit falls on the
// other rooms.
void TFMistnostiFrame::JednotkySheetLineInserted() { RecalcTotals(); }
void TFMistnostiFrame::JednotkySheetLineDeleted() { RecalcTotals(); }

// Does nothing without a floor. The steps depend on each other: the limit may change rooms, so it
// runs before the sums are written, and the edits and the listener read the record only after
// that.
void TFMistnostiFrame::RecalcTotals() {
  TKXDataObject* floor = GetDataObject();
  if (!floor) return;
  // The limit covers the whole building and may reach rooms shown here other than the edited one,
  // hence the refresh of the entire sheet.
  if (floors_) {
    ApplyBuildingBalconyLimit(floors_);
    sheet_->Refresh();
  }
  WriteFloorRoomSums(*floor);
  floorArea_->GetData();
  countedArea_->GetData();
  // Called last, so a listener finds the new sums already in the floor record.
  if (OnTotalsChanged) OnTotalsChanged();
}
