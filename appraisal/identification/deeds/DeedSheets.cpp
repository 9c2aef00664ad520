/*
 * Decides, for the lines of a deed's item lists, which cells can be edited, whether an entered
 * value is acceptable and what else a change brings with it. The public functions switch on
 * DeedSheet and pass the work to a helper for that list. A change in an identifying column clears
 * the item's cadastre identifiers and verified mark, and the returned SheetChangeEffect tells the
 * caller what remains to be done for the deed and the display. Units name their building by
 * "Index" across deeds, so a changed building is passed on to its units, and a unit takes data
 * back from its verified building.
 */
#include "appraisal/identification/deeds/DeedSheets.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/BuildingParts.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>
#include <initializer_list>
#include <memory>

using titledeed::RecordsOf;

namespace {

// The owners' items that came from the cadastre or follow from the owner's number, emptied in
// this order when the number or the kind changes.
constexpr const char* kOwnerIdentityItems[] = {
    "Vlastnik.Spolecnost", "Vlastnik.Titul pred", "Vlastnik 2.Titul pred", "Vlastnik.Jmeno", "Vlastnik 2.Jmeno",
    "Vlastnik.Prijmeni",   "Vlastnik 2.Prijmeni", "Vlastnik.Ulice",        "Vlastnik 2.Ulice", "Vlastnik.CP",
    "Vlastnik 2.CP",       "Vlastnik.CO",         "Vlastnik 2.CO",         "Vlastnik.Mesto",   "Vlastnik 2.Mesto",
    "Vlastnik.PSC",        "Vlastnik 2.PSC",      "Vlastnik.Stat",         "Vlastnik 2.Stat",  "Id",
    "Nazev",               "Adresa",              "Adresa 1",              "Adresa 2",         "NazevSJM"};

// The value of "TypVlastnictviCodeEx" that UnverifyOwner stores as kSpouses in
// "TypVlastnictviCode"; other values are copied unchanged.
constexpr std::uint32_t kSheetMcpKind = 7;

void EmptySheetItems(TKXDataObject& item, std::initializer_list<const char*> names) {
  for (const char* name : names) item.SetString(name, "");
}

bool SheetTextHas(const char* text, char c) { return std::strchr(text, c) != nullptr; }

// Gives 0 (editable) for a listed column and otherwise for the rest: with {0, 8} and 1, column 8
// gives 0 and column 4 gives 1.
std::uint8_t SheetCellIn(int column, std::initializer_list<int> editable, std::uint8_t otherwise) {
  for (int c : editable)
    if (c == column) return 0;
  return otherwise;
}

// The kind of owner decides columns 1 and 9: both are editable for a natural person or a legal
// entity, while for other kinds column 1 is disabled and column 9 hidden. A manual owner is
// handled first, so its kind has no influence.
std::uint8_t OwnerCellState(TKXDataObject& owner, int column) {
  if (owner.GetBool("IsManual")) return SheetCellIn(column, {8}, 1);
  switch (owner.GetDword("TypVlastnictviCode")) {
    case kSpouses:
      // Column 9 is tested apart because SheetCellIn knows a single value for unlisted columns,
      // here 1, and could not give 2.
      return column == 9 ? 2 : SheetCellIn(column, {0, 8}, 1);
    case kNaturalPerson:
    case kLegalEntity:
      return SheetCellIn(column, {0, 1, 4, 6, 8, 9}, 1);
    default:
      return column == 9 ? 2 : SheetCellIn(column, {0, 4, 6, 8}, 1);
  }
}

// Column 2, the number, is open just for the two kinds that carry one; BuildingChanged empties
// "CP" and "CPAll" for the other kinds, so the two conditions must stay alike.
std::uint8_t BuildingCellState(TKXDataObject& building, int column) {
  if (building.GetBool("IsManual")) return SheetCellIn(column, {5}, 1);
  const std::uint32_t kind = building.GetDword("TypStavbyCode");
  if (column == 2) return kind == kWithHouseNumber || kind == kWithRegistrationNumber ? 0 : 1;
  return SheetCellIn(column, {0, 1, 3, 5, 6}, 1);
}

// Columns 0 and 2 hold the parcel number that RightChanged copies into the first parcel of
// "Pozemky". With two or more parcels that single number could not stand for them all, so both
// cells are disabled; a null or empty list counts as one parcel.
std::uint8_t RightCellState(TKXDataObject& right, int column) {
  if (right.GetBool("IsManual")) return SheetCellIn(column, {7}, 1);
  TKXList* parcels = right.GetList("Pozemky");
  const bool oneParcel = !parcels || parcels->GetCount() <= 1;
  if (column == 0 || column == 2) return oneParcel ? 0 : 1;
  return SheetCellIn(column, {5, 7, 8}, 1);
}

// Catches the exact text "0" to give it a message of its own; other texts, "00" among them, go to
// ValidateStringPNUM4.
bool ValidateUnitEntrance(const char* text, TKXString& message) {
  if (std::strcmp(text, "0") == 0) {
    message = "Zadané číslo vchodu nemůže být 0."_cp;
    return false;
  }
  return ValidateStringPNUM4(text, message);
}

// A text with a comma or a hyphen, such as "12,14" or "12-16", is accepted here without a further
// check and leaves message untouched. For a building, RebuildBuildingParts reads it after the
// change and reports what it could not read.
bool ValidateNumberWithoutList(const char* text, TKXString& message) {
  return SheetTextHas(text, ',') || SheetTextHas(text, '-') || ValidateStringPNUM5(text, message);
}

// Takes the owner back to an unidentified state after a change of the kind (column 0) or the
// number (column 1). The names and addresses belonged to the former identity, so they go with the
// verified mark.
void UnverifyOwner(TKXDataObject& owner, int column) {
  if (column == 0) {
    const std::uint32_t kind = owner.GetDword("TypVlastnictviCodeEx");
    // "TypVlastnictviCode" follows the choice in "TypVlastnictviCodeEx", and OwnerCellState reads
    // it for the cell states: a chosen 7 is stored as kSpouses.
    owner.SetDword("TypVlastnictviCode", kind == kSheetMcpKind ? kSpouses : kind);
  }
  owner.SetString("Id", "");
  owner.SetBool("IsValidated", false);
  // A new kind drops "Vlastnik.ICO" too; after a change in column 1 it is kept, being no part of
  // kOwnerIdentityItems.
  if (column == 0) owner.SetString("Vlastnik.ICO", "");
  for (const char* name : kOwnerIdentityItems) owner.SetString(name, "");
  // The share returns to the whole, 1/1, rather than to empty or zero.
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 1);
}

// A changed share (columns 4 and 6) leaves the owner's identity and its own verified mark alone
// and asks for no repaint; just the deed loses its verification. Columns not named here give an
// empty effect.
SheetChangeEffect OwnerChanged(TKXDataObject& owner, int column) {
  SheetChangeEffect effect;
  if (column == 0 || column == 1) {
    UnverifyOwner(owner, column);
    effect.deedUnverified = true;
    effect.refresh = true;
  } else if (column == 4 || column == 6) {
    effect.deedUnverified = true;
  }
  return effect;
}

// Columns 0 to 2 identify the building; a change elsewhere returns before anything is cleared. The
// order matters: the part of town must be in "CastObce" before the units are updated, because they
// receive that text.
SheetChangeEffect BuildingChanged(TKXDataObject* identification, TKXDataObject& building, int column,
                                  const ChoiceTable* townParts) {
  SheetChangeEffect effect;
  if (column < 0 || column > 2) return effect;
  EmptySheetItems(building, {"Id", "IdLV", "IdParcela"});
  building.SetBool("IsValidated", false);
  effect.deedUnverified = true;
  // The editor changes the code, and the text is looked up from the offered table. Without a
  // table, or when the code is not in it, the old text stays.
  if (column == 0 && townParts && townParts->Items())
    if (const SelItem* row = FindSelItem(building.GetDword("CastObceCode"), townParts->Items()))
      building.SetString("CastObce", row->text);
  // A kind without a number must not keep the number entered for the former kind.
  if (column == 1) {
    const std::uint32_t kind = building.GetDword("TypStavbyCode");
    if (kind != kWithHouseNumber && kind != kWithRegistrationNumber) EmptySheetItems(building, {"CP", "CPAll"});
  }
  // A failed parse does not undo the change: its message travels in the effect, and the units
  // below are still updated.
  if (column == 2) {
    const BuildingPartsParse parse = RebuildBuildingParts(building);
    effect.failed = parse.failed;
    effect.message = parse.message;
    effect.warning = parse.warning;
  }
  if (identification)
    UpdateUnitsOfBuilding(*identification, building.GetDword("Index"), building.GetString("CastObce"));
  effect.refresh = true;
  return effect;
}

// The unit takes the cadastre identifier and part of town of its verified building.
void TakeVerifiedBuilding(TKXDataObject& identification, TKXDataObject& unit) {
  // The search does not stop at a match, so with several matching buildings the last would win. An
  // unverified building gives nothing, and "IdStavba" then stays empty as UnitChanged left it.
  const std::uint32_t building = unit.GetDword("StavbaIdx");
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification))
    for (TKXDataObject* candidate : RecordsOf(deed->GetList("Stavby")))
      if (candidate->GetDword("Index") == building && candidate->GetBool("IsValidated")) {
        unit.SetString("IdStavba", candidate->GetString("Id"));
        unit.SetString("CastObce", candidate->GetString("CastObce"));
      }
}

// The columns listed here choose the building, identify the unit or hold its share. Other columns
// leave the unit verified and return an empty effect.
SheetChangeEffect UnitChanged(TKXDataObject* identification, TKXDataObject& unit, int column,
                              const ChoiceTable* unitBuildings) {
  SheetChangeEffect effect;
  if (column != 0 && column != 1 && column != 2 && column != 3 && column != 5) return effect;
  // Must come before TakeVerifiedBuilding, which fills "IdStavba" again when the building was
  // changed.
  EmptySheetItems(unit, {"Id", "IdLV", "IdStavba", "IdParcela"});
  unit.SetBool("IsValidated", false);
  effect.deedUnverified = true;
  if (unitBuildings && unitBuildings->Items())
    if (const SelItem* row = FindSelItem(unit.GetDword("StavbaIdx"), unitBuildings->Items()))
      unit.SetString("Stavba", row->text);
  if (column == 0 && identification) TakeVerifiedBuilding(*identification, unit);
  // "SPodil P1" and "SPodil P2" are the land share that the export copy adds up over the units, so
  // an edited half of "SPodil" is carried over to its counterpart. Each column copies its own half
  // and leaves the other as it was.
  if (column == 3) unit.SetQword("SPodil P1", unit.GetQword("SPodil 1"));
  if (column == 5) unit.SetQword("SPodil P2", unit.GetQword("SPodil 2"));
  effect.refresh = true;
  return effect;
}

// Just the two parts of the parcel number, columns 0 and 2, identify the parcel; changes in other
// columns keep the identifiers and the verified mark.
SheetChangeEffect ParcelChanged(TKXDataObject& parcel, int column) {
  SheetChangeEffect effect;
  if (column != 0 && column != 2) return effect;
  EmptySheetItems(parcel, {"Id", "IdLV", "IdStavba"});
  parcel.SetBool("IsValidated", false);
  effect.deedUnverified = true;
  effect.refresh = true;
  return effect;
}

// The right holds the parcel number itself and again in the first record of "Pozemky"; this keeps
// the two equal after an edit.
SheetChangeEffect RightChanged(TKXDataObject& right, int column) {
  SheetChangeEffect effect;
  if (column != 0 && column != 2) return effect;
  EmptySheetItems(right, {"Id", "IdLV", "IdParcela", "PozemekId"});
  right.SetBool("IsValidated", false);
  effect.deedUnverified = true;
  TKXList* parcels = right.GetList("Pozemky");
  // An empty list gets a record first, so that the entered number has a place to go. The list
  // takes over the new object.
  if (parcels && parcels->GetCount() == 0) parcels->Insert(new TKXDataClassObject(&DC_LV_PS_POZEMEK));
  if (TKXDataObject* first = parcels ? titledeed::RecordAt(parcels, 0) : nullptr) {
    // Just the edited part is copied: for 215/3, column 0 passes on the 215 and column 2 the 3.
    const char* item = column == 0 ? "PCKmen" : "PCPoddeleni";
    first->SetString(item, right.GetString(item));
  }
  effect.refresh = true;
  return effect;
}

}  // namespace

// The counter belongs to the identification and not to the deed, because units and links find
// items by "Index" across the deeds.
void NumberNewSheetItem(TKXDataObject* identification, TKXDataObject& item) {
  item.SetDword("Index", identification ? TakeNextLvItemIndex(*identification) : 0);
}

// Sets the code and the text together, so that the choice and the shown name agree.
void PresetTownPart(TKXDataObject& item, TKXDataObject& deed, TCOMILexikonT& lexikon) {
  const ChoiceTable parts = TownPartChoices(lexikon, titledeed::ChosenMunicipality(deed, "Obec"));
  if (parts.Count() == 0) return;
  // The first part is the fallback; the early return above guarantees that there is one.
  const SelItem* chosen = parts.Items();
  const TKXString& area = deed.GetString("KU TXT");
  // The table ends with a row whose id is kSelItemEnd. The name must match exactly, so "Vinohrady"
  // is not found in a longer name.
  for (const SelItem* row = parts.Items(); row->id != kSelItemEnd; ++row)
    if (std::strcmp(row->text, area.c_str()) == 0) {
      chosen = row;
      break;
    }
  item.SetDword("CastObceCode", chosen->id);
  item.SetString("CastObce", chosen->text);
}

// Reads "Index" from the item, so it must be called while the item still exists. Building rights
// are unlinked in the same way as buildings; for owners and units nothing is done.
void UnlinkDeletedSheetItem(TKXDataObject* identification, DeedSheet sheet, TKXDataObject& item) {
  if (!identification) return;
  const std::uint32_t index = item.GetDword("Index");
  if (sheet == DeedSheet::buildings || sheet == DeedSheet::buildingRights)
    UnlinkBuilding(*identification, index);
  else if (sheet == DeedSheet::parcels)
    UnlinkParcel(*identification, index);
}

// Rows are built anew from the deeds in use at each call, so a table handed out earlier does not
// follow later changes of the buildings.
ChoiceTable UnitBuildingChoices(TKXDataObject* identification) {
  std::vector<ChoiceRow> rows;
  if (identification) {
    for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(*identification)) {
      const AnsiString number = BuildingLvNumber(identification, *deed);
      for (TKXDataObject* building : RecordsOf(deed->GetList("Stavby"))) {
        AnsiString text(building->GetString("CastObce").c_str());
        // The comma follows just a known part of town; without one the text starts with the
        // number, as in "č.p. 12, LV 45".
        if (!text.empty()) text += ", ";
        switch (building->GetDword("TypStavbyCode")) {
          case kWithHouseNumber:
            text += "č.p. "_cp + AnsiString(building->GetString("CP").c_str());
            break;
          case kWithRegistrationNumber:
            text += "č.e. "_cp + AnsiString(building->GetString("CP").c_str());
            break;
          case kWithoutNumber:
            text += "bez čísla"_cp;
            break;
          default:
            break;
        }
        // The row's id is the building's "Index", the value a unit keeps in "StavbaIdx";
        // UnitChanged finds the row by it and copies its text to "Stavba".
        rows.push_back({building->GetDword("Index"), text + ", LV " + number});
      }
    }
  }
  return ChoiceTable(std::move(rows));
}

// A manual item keeps a single editable column in each sheet (8, 5, 9, 10 and 7 in the order of
// DeedSheet), and that column is editable for other items as well.
std::uint8_t SheetCellState(DeedSheet sheet, TKXDataObject& item, int column) {
  switch (sheet) {
    case DeedSheet::owners:
      return OwnerCellState(item, column);
    case DeedSheet::buildings:
      return BuildingCellState(item, column);
    case DeedSheet::units:
      return item.GetBool("IsManual") ? SheetCellIn(column, {9}, 1) : SheetCellIn(column, {0, 1, 2, 7, 9, 10}, 1);
    case DeedSheet::parcels:
      return item.GetBool("IsManual") ? SheetCellIn(column, {10}, 1) : SheetCellIn(column, {0, 2, 8, 10, 11}, 1);
    case DeedSheet::buildingRights:
      return RightCellState(item, column);
  }
  return 1;
}

// The pointer carries no type, so sheet and column alone decide how it is read. The two lambdas
// put off the cast until a check needs it; a column without a check never touches value. A new
// check must use the lambda that fits what the sheet passes for that column.
bool ValidateSheetField(DeedSheet sheet, int column, const void* value, TKXString& message) {
  const auto text = [value] { return static_cast<const char*>(value); };
  const auto number = [value] { return *static_cast<const std::int64_t*>(value); };
  switch (sheet) {
    case DeedSheet::owners:
      if (column == 1) return ValidateRCICO(text(), message);
      if (column == 4 || column == 6) return ValidateNonZeroInt64(number(), message);
      return true;
    case DeedSheet::buildings:
      return column != 2 || ValidateNumberWithoutList(text(), message);
    case DeedSheet::units:
      if (column == 1) return ValidateUnitEntrance(text(), message);
      if (column == 2) return ValidateNumberWithoutList(text(), message);
      if (column == 3 || column == 5) return ValidateNonZeroInt64(number(), message);
      return true;
    case DeedSheet::parcels:
      if (column == 0) return ValidateStringPNUM5(text(), message);
      if (column == 2) return ValidateStringPNUM3(text(), message);
      if (column == 3) return ValidateStringPNUM1(text(), message);
      return true;
    case DeedSheet::buildingRights:
      return true;
  }
  return true;
}

// The new value must already be in the item, since the handlers read the chosen kind, building or
// number from there.
SheetChangeEffect SheetItemChanged(DeedSheet sheet, TKXDataObject* identification, TKXDataObject& item, int column,
                                   const ChoiceTable* townParts, const ChoiceTable* unitBuildings) {
  switch (sheet) {
    case DeedSheet::owners:
      return OwnerChanged(item, column);
    case DeedSheet::buildings:
      return BuildingChanged(identification, item, column, townParts);
    case DeedSheet::units:
      return UnitChanged(identification, item, column, unitBuildings);
    case DeedSheet::parcels:
      return ParcelChanged(item, column);
    case DeedSheet::buildingRights:
      return RightChanged(item, column);
  }
  return {};
}

void UpdateUnitsOfBuilding(TKXDataObject& identification, std::uint32_t buildingIndex, const TKXString& townPart) {
  // Goes through the whole deed list, not just the deeds in use as the building choices do, so a
  // unit on an unused deed does not keep a stale verified mark.
  for (TKXDataObject* deed : RecordsOf(identification.GetList("Listy vlastnictvi")))
    for (TKXDataObject* unit : RecordsOf(deed->GetList("Jednotky")))
      if (unit->GetDword("StavbaIdx") == buildingIndex) {
        unit->SetBool("IsValidated", false);
        unit->SetString("CastObce", townPart);
      }
}

// UnitChanged empties "IdStavba" on a change in any identifying column but refills it just for
// column 0, so it has to be fetched again here. Unlike TakeVerifiedBuilding this leaves "CastObce"
// alone, and without a verified building the unit keeps what it has.
void TakeVerifiedBuildingId(TKXDataObject& identification, TKXDataObject& unit) {
  const std::uint32_t building = unit.GetDword("StavbaIdx");
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification))
    for (TKXDataObject* candidate : RecordsOf(deed->GetList("Stavby")))
      if (candidate->GetDword("Index") == building && candidate->GetBool("IsValidated"))
        unit.SetString("IdStavba", candidate->GetString("Id"));
}

AnsiString SheetVerifyButtonText(DeedSheet sheet, TKXDataObject& item) {
  // Tested before the verified mark, so a manual item has an empty text even when "IsValidated" is
  // set.
  if (item.GetBool("IsManual")) return AnsiString();
  if (item.GetBool("IsValidated")) return sheet == DeedSheet::parcels ? "Nahlížení do KN"_cp : "Ověřeno"_cp;
  return "Ověřit v KN"_cp;
}

// Manual and verified items are set alike, and their verified marks stay as they are.
void SetAllUsed(TKXDataObject& deed, const char* list, bool used) {
  for (TKXDataObject* item : RecordsOf(deed.GetList(list))) item->SetBool("IsUsed", used);
}
