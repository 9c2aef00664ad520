/*
 * Changes one unit record in place as the user edits it, and judges typed values and the closing
 * by returning a message or null. The functions share no state but the record: the house share is
 * in "SPodil 1" and "SPodil 2", the land share in "SPodil P1" and "SPodil P2", and the ditto flag
 * and the share kind decide when the first is copied over the second. FinishUnitEditing derives
 * "CPAll" from the number, the parts and the verified mark as they then stand, so it belongs after
 * the other edits.
 */
#include "appraisal/identification/deeds/UnitEditing.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/ItemEditing.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>

using titledeed::RecordsOf;

namespace {

// Null stands for a missing list and for an empty one alike, so callers test a single pointer.
TKXDataObject* FirstPart(TKXDataObject& unit) {
  TKXList* parts = unit.GetList("CastiBudovy");
  return parts && parts->GetCount() > 0 ? titledeed::RecordAt(parts, 0) : nullptr;
}

void LandShareFromHouse(TKXDataObject& unit) {
  unit.SetQword("SPodil P1", unit.GetQword("SPodil 1"));
  unit.SetQword("SPodil P2", unit.GetQword("SPodil 2"));
}

}  // namespace

bool ResetUnitVerification(TKXDataObject& unit) {
  if (unit.GetBool("IsManual")) return false;
  for (const char* item : {"ZpusobVyuzitiCode", "TypJednotkyCode"}) unit.SetDword(item, kEmptyDword);
  unit.SetBool("IsValidated", false);
  return true;
}

void ClearUnitIdentifiers(TKXDataObject& unit) {
  for (const char* item : {"Id", "IdLV", "IdStavba", "IdParcela"}) unit.SetString(item, "");
}

void TakeUnitNumberFromParts(TKXDataObject& unit) {
  if (TKXDataObject* part = FirstPart(unit)) unit.SetString("CP", part->GetString("Název"_cp));
}

void ChooseUnitBuilding(TKXDataObject* identification, TKXDataObject& unit, std::uint32_t building,
                        const ChoiceTable& buildings) {
  unit.SetDword("StavbaIdx", building);
  // The scan ends at the row marked kSelItemEnd; a table without rows is passed over.
  for (const SelItem* row = buildings.Items(); row && row->id != kSelItemEnd; ++row)
    if (row->id == building) {
      unit.SetString("Stavba", row->text);
      break;
    }
  if (!identification) return;
  // The search does not stop at a match: if several verified buildings carry the index, the last
  // one supplies both values.
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(*identification))
    for (TKXDataObject* candidate : RecordsOf(deed->GetList("Stavby")))
      if (candidate->GetDword("Index") == building && candidate->GetBool("IsValidated")) {
        unit.SetString("IdStavba", candidate->GetString("Id"));
        unit.SetString("CastObce", candidate->GetString("CastObce"));
      }
}

void UnitHouseShareChanged(TKXDataObject& unit, bool numerator) {
  // Only the changed half is copied: when 1/4 becomes 3/4, the numerator's call writes 3 to
  // "SPodil P1" and leaves the 4 in "SPodil P2".
  if (!unit.GetBool("SPodil dtto") || unit.GetDword("TypPodiluCode") != kShareOnHouseAndLand) return;
  if (numerator)
    unit.SetQword("SPodil P1", unit.GetQword("SPodil 1"));
  else
    unit.SetQword("SPodil P2", unit.GetQword("SPodil 2"));
}

void UnitDittoChanged(TKXDataObject& unit) {
  if (unit.GetBool("SPodil dtto")) LandShareFromHouse(unit);
}

void UnitShareKindChanged(TKXDataObject& unit, std::uint32_t kind, bool byUser) {
  // Without byUser the land share stays as it is, so one that differs from the house share is not
  // overwritten.
  if (kind == kShareOnHouseAndLand && byUser) LandShareFromHouse(unit);
  if (kind == kShareOnHouseOnly) {
    unit.SetQword("SPodil P1", kEmptyQword);
    unit.SetQword("SPodil P2", kEmptyQword);
  }
}

const char* EntranceNumberRefusal(const char* text) {
  if (!text) return nullptr;
  if (std::strlen(text) > 4) return "Zadané číslo vchodu může být maximálně 4 místné číslo."_cp;
  if (std::strcmp(text, "0") == 0) return "Zadané číslo vchodu nemůže být 0."_cp;
  return nullptr;
}

const char* UnitShareRefusal(std::int64_t value) {
  return value < 1 ? "Zadaná hodnota musí být větší než 1."_cp : nullptr;
}

const char* UnitCloseRefusal(TKXDataObject& unit) {
  if (unit.GetByte("IsPomocnaIdent") == 0) return nullptr;
  // A share exceeds 1/1 when its numerator is greater than its denominator: 5/4 is refused, 4/4
  // passes.
  if (unit.GetQword("SPodil 1") > unit.GetQword("SPodil 2"))
    return "Hodnota spoluvlastnického podílu na společných částech domu musí být menší než 1/1"_cp;
  if (unit.GetQword("SPodil P1") > unit.GetQword("SPodil P2"))
    return "Hodnota spoluvlastnického podílu na pozemku musí být menší než 1/1"_cp;
  return nullptr;
}

void FinishUnitEditing(TKXDataObject& unit) {
  const bool parts = FirstPart(unit) != nullptr;
  if (parts && (unit.GetString("CP").IsEmpty() || !unit.GetBool("IsValidated")))
    unit.SetString("CPAll", BuildingPartsNumber(unit).c_str());
  else
    unit.SetString("CPAll", unit.GetString("CP"));
}
