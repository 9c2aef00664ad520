/*
 * Offers the choice lists for other structures and units, and keeps the prices of their rows
 * consistent. In a value row, quantity times unit price gives "RCB", completion reduces it to
 * "RC", and wear reduces that to "VH"; a price-influence row starts from "RCB" directly. The copy
 * functions at the end move rows between "Ostatni stavby", the current state, and "Ostatni stavby
 * BS", the future one, replacing what the target held.
 */
#include "appraisal/methods/land/OtherStructures.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/cost/areas/ApartmentUnitChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <memory>

namespace {

constexpr SelItem OtherChoice(std::uint32_t id, const char* text, const char* shortText) {
  return {id, text, shortText, kSelItemNoImage};
}

// "DruhOstatniStavby": a structure, or a unit; 1 and 3 narrow the offered types.
constexpr std::uint32_t kOtherClassStructure = 0;
// Only the values 1 and 3 shorten the type list; 0 and 2 both get the full one.
constexpr std::uint32_t kOtherClassStructuresOnly = 1;
constexpr std::uint32_t kOtherClassUnit = 2;
constexpr std::uint32_t kOtherClassUnitsOnly = 3;
constexpr std::uint32_t kOtherLastStructureType = 4;

// Each row's position equals its id, and the unit list below picks rows by position. A row
// inserted in the middle would shift what that list offers.
const SelItem kOtherTypes[] = {
    OtherChoice(0, "bazén nad 10m2 užit. plochy"_cp, "bazén"_cp),
    OtherChoice(1, "objekt do 20 m2 užit. plochy (vedlejší stavby- kolna, dílna, pracovna apod.)"_cp,
                "objekt do 20 m2 UP"),
    OtherChoice(2, "objekt nad 20 m2 užit. plochy (vedlejší stavby- kolna, dílna, pracovna apod.)"_cp,
                "objekt nad 20 m2 UP"),
    OtherChoice(3, "atraktivní parková úprava"_cp, "parková úprava"_cp),
    OtherChoice(4, "ostatní stavba"_cp, nullptr),
    OtherChoice(5, "nebytová jednotka - sklep, komora"_cp, "sklep"),
    OtherChoice(6, "nebytová jednotka - gar. stání"_cp, "garážové stání"_cp),
    OtherChoice(7, "nebytová jednotka - uzamykatelné gar. stání"_cp, "uzamykatelné gar. stání"_cp),
    OtherChoice(8, "garáž (samostatný objekt)"_cp, "samostatná garáž"_cp),
    OtherChoice(9, "ostatní jednotka"_cp, nullptr),
    kSelItemEndRow,
};

// Must stay below kOtherTypes, whose rows it copies. Id 9 has its own row because its text is
// shorter here.
const SelItem kOtherUnitTypes[] = {kOtherTypes[5], kOtherTypes[6], kOtherTypes[7], kOtherTypes[8],
                                   OtherChoice(9, "ostatní"_cp, nullptr), kSelItemEndRow};

// The ids mean the same as in kOtherTypes, but the texts of 1 and 2 also mention a garage, so the
// rows cannot be shared.
const SelItem kOtherStructureTypes[] = {
    OtherChoice(0, "bazén nad 10m2 užit. plochy"_cp, "bazén"_cp),
    OtherChoice(1, "objekt do 20 m2 užit. plochy (vedlejší stavby- kolna, dílna, garáž, pracovna apod.)"_cp,
                "objekt do 20 m2 UP"),
    OtherChoice(2, "objekt nad 20 m2 užit. plochy (vedlejší stavby- kolna, dílna, garáž, pracovna apod.)"_cp,
                "objekt nad 20 m2 UP"),
    OtherChoice(3, "atraktivní parková úprava"_cp, "parková úprava"_cp),
    OtherChoice(4, "ostatní"_cp, nullptr),
    kSelItemEndRow,
};

// The ids 3, 9 and 10 carry the same text on purpose of the subsets below: each of the building,
// other and remaining lists ends with its own catch-all id. Those subsets pick by position, so
// position and id must stay equal.
const SelItem kOtherKinds[] = {
    PlainSelItem(0, "bazén"_cp),
    PlainSelItem(1, "hobby dílna"_cp),
    OtherChoice(2, "hospodářská budova (stodola, chlév apod.)"_cp, "hospodářská budova"_cp),
    PlainSelItem(3, "jiná"_cp),
    PlainSelItem(4, "čistírna odpadních vod"_cp),
    PlainSelItem(5, "studna"),
    PlainSelItem(6, "zásobník plynu"_cp),
    PlainSelItem(7, "oplocení"_cp),
    PlainSelItem(8, "komunikace"),
    PlainSelItem(9, "jiná"_cp),
    PlainSelItem(10, "jiná"_cp),
    kSelItemEndRow,
};

const SelItem kOtherKindsPool[] = {kOtherKinds[0], kSelItemEndRow};
const SelItem kOtherKindsBuilding[] = {kOtherKinds[1], kOtherKinds[2], kOtherKinds[3], kSelItemEndRow};
const SelItem kOtherKindsOther[] = {kOtherKinds[4], kOtherKinds[5], kOtherKinds[6], kOtherKinds[7],
                                    kOtherKinds[8], kOtherKinds[9], kSelItemEndRow};
const SelItem kOtherKindsRest[] = {kOtherKinds[10], kSelItemEndRow};

// After 14 the ids jump to 90, so a layout has to be found by its id and not by its position.
const SelItem kOtherLayouts[] = {
    PlainSelItem(0, "garsoniéra"_cp), PlainSelItem(1, "1+kk"), PlainSelItem(2, "1+1"),    PlainSelItem(3, "2+kk"),
    PlainSelItem(4, "2+1"),            PlainSelItem(5, "3+kk"), PlainSelItem(6, "3+1"),    PlainSelItem(7, "4+kk"),
    PlainSelItem(8, "4+1"),            PlainSelItem(9, "5+kk"), PlainSelItem(10, "5+1"),   PlainSelItem(11, "6+kk"),
    PlainSelItem(12, "6+1"),           PlainSelItem(13, "7+kk"), PlainSelItem(14, "7+1"),  PlainSelItem(90, "sklep"),
    PlainSelItem(91, "garáž"_cp),      PlainSelItem(92, "komora"), PlainSelItem(99, "jiný"_cp), kSelItemEndRow,
};

bool OtherHasValue(double value) { return !std::isnan(value); }

// The choice's text, when the id is in the list (group rows never match an id).
void OtherChoiceText(TKXDataObject& row, const char* idItem, const char* textItem, const SelItem* choices) {
  // An id that is not in the list leaves the old text in place.
  if (const SelItem* choice = FindSelItem(row.GetDword(idItem), choices)) row.SetString(textItem, choice->text);
}

// The reproduction price before the completion reduction: from quantity and unit price, or
// the one the row has. A row without quantity keeps its own price before the reduction, so that
// changing the completion twice does not reduce the price twice.
double OtherPriceBeforeCompletion(TKXDataObject& row) {
  // Quantity and unit price win over any stored price: 40 at 1500 gives 60000.
  const double quantity = row.GetDouble("Mnozstvi");
  const double unitPrice = row.GetDouble("JC");
  if (OtherHasValue(quantity) && OtherHasValue(unitPrice)) return RoundTo2Decimals(unitPrice * quantity);
  // NaN fails the comparison just as 0 does, so a row that has no earlier "RCB" falls back to
  // "RC".
  const double before = row.GetDouble("RCB");
  return before > 0 ? before : row.GetDouble("RC");
}

void OtherValueFromWear(TKXDataObject& row) {
  // Reads the stored "RC", so the price must be final before this runs.
  row.SetDouble("VH", OtherStructureValueAfterWear(row.GetDouble("RC"), row.GetDouble("Opotrebeni")));
}

void OtherCopyList(TKXDataObject& method, const char* from, const char* to,
                   void (*adjust)(TKXDataObject& copy)) {
  TKXList* source = method.GetList(from);
  TKXList* target = method.GetList(to);
  if (!target) return;
  // The target is emptied before the source is walked, so the two names must be different lists.
  // An empty source leaves an empty target.
  target->Clear(true);
  ForEachRecord(source, [&](TKXDataObject* record) {
    // The adjustment works on the copy, so the source record stays as it was. The smart pointer
    // holds the copy until release hands it to the list.
    auto copy = std::make_unique<TKXDataClassObject>(dynamic_cast<TKXDataClassObject*>(record));
    if (adjust) adjust(*copy);
    target->Insert(copy.release());
  });
}

// The future state counts as finished, so completion is 100 and "RCB" and "RC" are the same price.
// The value is computed last because it depends on "RC".
void OtherFutureCopy(TKXDataObject& copy) {
  copy.SetDouble("Rozestavenost", 100.0);
  copy.SetBool("IsKN", false);
  const double quantity = copy.GetDouble("Mnozstvi");
  const double unitPrice = copy.GetDouble("JC");
  const double price = OtherHasValue(quantity) && OtherHasValue(unitPrice) ? RoundTo2Decimals(quantity * unitPrice)
                                                                           : copy.GetDouble("RC");
  copy.SetDouble("RCB", price);
  copy.SetDouble("RC", price);
  OtherValueFromWear(copy);
}

// Clearing the flag frees the copied rows from the limits that MayDeleteOtherStructure and
// MayInsertOtherStructure set for "IsKN" rows.
void OtherCurrentCopy(TKXDataObject& copy) { copy.SetBool("IsKN", false); }

void InfluenceFutureCopy(TKXDataObject& copy) { copy.SetDouble("Rozestavenost", 100.0); }

}  // namespace

const SelItem* OtherStructureTypeChoices() { return kOtherTypes; }
const SelItem* OtherUnitTypeChoices() { return kOtherUnitTypes; }
const SelItem* OtherStructureOnlyTypeChoices() { return kOtherStructureTypes; }
const SelItem* OtherStructureKindChoices() { return kOtherKinds; }
const SelItem* OtherUnitLayoutChoices() { return kOtherLayouts; }

// Types 3 and 5 to 8, as well as unknown ones, get the list with the single catch-all kind.
const SelItem* OtherStructureKindChoicesOfType(std::uint32_t type) {
  switch (type) {
    case 0:
      return kOtherKindsPool;
    case 1:
    case 2:
      return kOtherKindsBuilding;
    case 4:
    case 9:
      return kOtherKindsOther;
    default:
      return kOtherKindsRest;
  }
}

const SelItem* OtherStructureTypeChoicesFor(TKXDataObject* row) {
  // Without a row the class counts as a plain structure, which leads to the full list.
  const std::uint32_t otherClass = row ? row->GetDword("DruhOstatniStavby") : kOtherClassStructure;
  if (otherClass == kOtherClassUnitsOnly) return kOtherUnitTypes;
  if (otherClass == kOtherClassStructuresOnly) return kOtherStructureTypes;
  return kOtherTypes;
}

const SelItem* OtherStructureKindChoicesFor(TKXDataObject* row) {
  return row ? OtherStructureKindChoicesOfType(row->GetDword("Typ stavby")) : kOtherKinds;
}

// A missing wear or one below 0.1 leaves the price whole, and one above 99.9 gives 0. In between
// the percentage is taken off without rounding: 60000 with a wear of 30 gives 42000.
double OtherStructureValueAfterWear(double price, double wear) {
  if (std::isnan(wear) || wear < 0.1) return price;
  if (wear > 99.9) return 0.0;
  return price * (100 - wear) * 0.01;
}

void OtherValueRowChanged(TKXDataObject& row, int column, bool unitSheet, bool completionShown) {
  // A change of either column refreshes both texts.
  if (unitSheet && (column == kOtherUnitFloorColumn || column == kOtherUnitLayoutColumn)) {
    OtherChoiceText(row, "Dispozice bytu", "Dispozice bytu txt", kOtherLayouts);
    OtherChoiceText(row, "Podlazi bytu", "Podlazi bytu txt", ApartmentFloorChoices());
  }
  if (column == kOtherQuantityColumn || column == kOtherUnitPriceColumn || column == kOtherCompletionColumn) {
    // The unreduced price is kept in "RCB" so that completion always starts from it. A price of
    // 60000 at 50 percent gives 30000; changing to 80 percent then gives 48000, not 24000.
    const double before = OtherPriceBeforeCompletion(row);
    row.SetDouble("RCB", before);
    row.SetDouble("RC", completionShown ? RoundTo2Decimals(before * row.GetDouble("Rozestavenost") * 0.01) : before);
  }
  // Runs for every column, so a changed wear needs no case of its own.
  OtherValueFromWear(row);
}

void PriceInfluenceRowChanged(TKXDataObject& row, int column) {
  // The class follows the type, so type 4 gives a structure and type 5 a unit. A row flagged
  // "IsKN" keeps the class it has.
  if (column == kInfluenceTypeColumn && !row.GetBool("IsKN"))
    row.SetDword("DruhOstatniStavby",
                 row.GetDword("Typ stavby") <= kOtherLastStructureType ? kOtherClassStructure : kOtherClassUnit);
  // The kind's text fills only an empty name, so a name already entered is not overwritten.
  if (column == kInfluenceKindColumn && row.GetString("Nazev").Length() == 0)
    if (const SelItem* kind = FindSelItem(row.GetDword("Druh stavby"), kOtherKinds)) row.SetString("Nazev", kind->text);
  // A price entered directly no longer derives from a quantity, so quantity, unit price and unit
  // are emptied.
  if (column == kInfluencePriceColumn) {
    row.SetDouble("Mnozstvi", KX_NaN);
    row.SetDouble("JC", KX_NaN);
    row.SetString("Jednotka", "");
  }
  if (column >= kInfluencePriceColumn && column <= kInfluenceWearColumn) {
    // With "RCB" 200000, completion 80 and wear 25, "RC" becomes 160000 and "VH" 120000. Neither
    // is rounded.
    const double price = row.GetDouble("Rozestavenost") * row.GetDouble("RCB") * 0.01;
    row.SetDouble("RC", price);
    row.SetDouble("VH", (100 - row.GetDouble("Opotrebeni")) * price * 0.01);
  }
}

LandCellState OtherValueCellState(int column) {
  return column == kOtherPriceColumn || column == kOtherValueColumn ? LandCellState::ReadOnly
                                                                    : LandCellState::Editable;
}

LandCellState OtherUnitCellState(TKXDataObject& row, int column, std::uint32_t methodologyGroup) {
  // For such a row this answer is final: only the name is locked, and the general column rule is
  // not consulted.
  if (GroupHasTrait(TBankTrait::CadastreUnitNames, methodologyGroup) && row.GetBool("IsKN"))
    return column == kOtherNameColumn ? LandCellState::ReadOnly : LandCellState::Editable;
  return OtherValueCellState(column);
}

LandCellState PriceInfluenceCellState(TKXDataObject& row, int column) {
  // The type decides where the price is entered. For kOtherStructureOver20 the detail cell opens
  // and price, completion and wear are locked; for other types it is the other way round.
  const bool detailPriced = row.GetDword("Typ stavby") == kOtherStructureOver20;
  switch (column) {
    case kInfluenceIdentificationColumn:
      return row.GetBool("IsKN") ? LandCellState::ReadOnly : LandCellState::Editable;
    case kInfluenceCadastreColumn:
      return LandCellState::ReadOnly;
    case kInfluencePriceColumn:
    case kInfluenceCompletionColumn:
    case kInfluenceWearColumn:
      return detailPriced ? LandCellState::ReadOnly : LandCellState::Editable;
    case kInfluenceDetailColumn:
      return detailPriced ? LandCellState::Editable : LandCellState::ReadOnly;
    default:
      return LandCellState::Editable;
  }
}

// The flag protects a row only in the current state; in the future state each row may go.
bool MayDeleteOtherStructure(TKXDataObject& row, bool currentState) { return !currentState || !row.GetBool("IsKN"); }

bool MayInsertOtherStructure(TKXList* list, std::uint16_t position) {
  // The start, the end and positions beyond it are open. Between rows only the one directly above
  // counts: with a flagged first row in a list of three, position 1 is refused and position 3
  // allowed.
  if (!list || position == 0 || position >= list->GetCount()) return true;
  auto* above = dynamic_cast<TKXDataObject*>(list->GetItem(std::uint16_t(position - 1)));
  return !above || !above->GetBool("IsKN");
}

void CopyOtherStructuresToFuture(TKXDataObject& method) {
  OtherCopyList(method, "Ostatni stavby", "Ostatni stavby BS", OtherFutureCopy);
}

void CopyOtherStructuresToCurrent(TKXDataObject& method) {
  OtherCopyList(method, "Ostatni stavby BS", "Ostatni stavby", OtherCurrentCopy);
}

void CopyPriceInfluencesToFuture(TKXDataObject& method) {
  OtherCopyList(method, "Ostatni stavby", "Ostatni stavby BS", InfluenceFutureCopy);
}

void CopyPriceInfluencesToCurrent(TKXDataObject& method) {
  // Without an adjusting step the copies keep completion and "IsKN" as they stand in the future
  // list.
  OtherCopyList(method, "Ostatni stavby BS", "Ostatni stavby", nullptr);
}
