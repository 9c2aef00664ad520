/*
 * Applies the consequences of edits to a building or parcel record: verified data and cadastre
 * identifiers are dropped, and a building is checked and given its derived texts on closing.
 * "IsManual" works in opposite directions: the reset functions leave manual records alone, while
 * the closing check questions only manual ones. Resetting and clearing are separate steps, so a
 * reset alone keeps the identifiers. FinishBuildingEditing does not repeat the check made by
 * BuildingCloseRefusal.
 */
#include "appraisal/identification/deeds/ItemEditing.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

namespace {

bool ItemEditingNumbered(TKXDataObject& building) {
  const std::uint32_t kind = building.GetDword("TypStavbyCode");
  return kind == kWithHouseNumber || kind == kWithRegistrationNumber;
}

void ItemEditingClear(TKXDataObject& record, std::initializer_list<const char*> items) {
  for (const char* item : items) record.SetString(item, "");
}

}  // namespace

AnsiString BuildingPartsNumber(TKXDataObject& building) {
  AnsiString number;
  for (TKXDataObject* part : titledeed::RecordsOf(building.GetList("CastiBudovy"))) {
    // The separator depends on the text so far, not on the position, so a nameless first part
    // leaves no leading comma: "" and "13" give "13".
    if (!number.empty()) number += ",";
    number += part->GetString("Název"_cp).c_str();
  }
  return number;
}

void ResetBuildingVerification(TKXDataObject& building) {
  if (building.GetBool("IsManual")) return;
  building.SetString("ZpusobVyuziti", "");
  building.SetBool("IsValidated", false);
}

void ClearBuildingIdentifiers(TKXDataObject& building) { ItemEditingClear(building, {"Id", "IdLV", "IdParcela"}); }

const char* BuildingCloseRefusal(TKXDataObject& building, bool townPartsOffered) {
  if (building.GetByte("IsPomocnaIdent") == 0 || !building.GetBool("IsManual") || !ItemEditingNumbered(building))
    return nullptr;
  // The number is checked before the part of town, so a building lacking both is refused for the
  // number first.
  if (building.GetString("CP").IsEmpty())
    return building.GetDword("TypStavbyCode") == kWithHouseNumber ? "Číslo popisné musí být zadáno."_cp
                                                                  : "Číslo evidenční musí být zadáno."_cp;
  // Only the empty value counts as missing; a stored 0 passes.
  if (townPartsOffered && building.GetDword("CastObceCode") == kEmptyDword) return "Část obce musí být zadána."_cp;
  return nullptr;
}

void FinishBuildingEditing(TKXDataObject* identification, TKXDataObject& building) {
  const std::vector<TKXDataObject*> parts = titledeed::RecordsOf(building.GetList("CastiBudovy"));
  // A numbered building with a single part takes "CP", as does any building of an unnumbered kind.
  if (ItemEditingNumbered(building) && parts.size() > 1)
    building.SetString("CPAll", BuildingPartsNumber(building).c_str());
  else
    building.SetString("CPAll", building.GetString("CP").c_str());
  // Derived from "IdParcela" as it stands now, so a change of identifiers has to come before this
  // call.
  building.SetString("NaPozemkuPC",
                     ParcelsOfBuildingIdText(identification, AnsiString(building.GetString("IdParcela").c_str())).c_str());
}

void ResetParcelVerification(TKXDataObject& parcel) {
  if (parcel.GetBool("IsManual")) return;
  for (const char* code : {"TypParcelyCode", "PuvodParcelyCode", "CislovaniCode", "DruhPozemkuCode",
                           "ZpusobVyuzitiCode", "UrceniVymeryCode", "StavbaIdx"})
    parcel.SetDword(code, kEmptyDword);
  parcel.SetDword("Původ"_cp, kEmptyDword);
  // A cleared area is 0, unlike the codes above, whose cleared value is kEmptyDword.
  parcel.SetDword("Vymera", 0);
  parcel.SetString("PCDil", "");
  parcel.SetBool("IsValidated", false);
}

void ClearParcelIdentifiers(TKXDataObject& parcel) { ItemEditingClear(parcel, {"Id", "IdLV", "IdStavba"}); }
