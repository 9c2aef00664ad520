/*
 * Derives a future parcel's display texts, checks its entries before closing and maintains its
 * links to a building and to source parcels. Links are "Index" numbers rather than pointers, so
 * taking a building away means walking the future deeds and emptying each place that holds its
 * number. Source parcels are rows of the parcel's own list, copied from the current state, and the
 * close check requires them of parcels added by hand.
 */
#include "appraisal/identification/deeds/FcParcelEditing.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/identification/deeds/FcItemChecks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kFcBuildingParcelNumbering = 0;
constexpr std::uint32_t kFcSimplifiedEvidence = 1;

std::string FcParcelText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// Stem 45 with subdivision 2 gives "45/2", without one "45". The "St. " prefix is left to
// FcParcelNumberChanged, so source rows are named without it.
AnsiString FcNumberWithSubdivision(TKXDataObject& parcel) {
  AnsiString number = FcParcelText(parcel, "PCKmen");
  const std::string subdivision = FcParcelText(parcel, "PCPoddeleni");
  if (!subdivision.empty()) number += "/" + subdivision;
  return number;
}

bool FcIsEmptyCode(TKXDataObject& parcel, const char* item) { return parcel.GetDword(item) == kEmptyDword; }

// The checks of a parcel entered for the future state, after its share.
AnsiString FcNewParcelCheck(TKXDataObject& parcel) {
  // With "IsNotGP" set, the number, area, plan and kind are not asked for; "PomocnaIdent" must
  // identify the parcel instead.
  const bool noPlan = parcel.GetBool("IsNotGP");
  if (!noPlan) {
    if (FcParcelText(parcel, "PCKmen").empty()) return "Musí být zadáno číslo parcelní."_cp;
    const std::uint32_t area = parcel.GetDword("Vymera");
    // An area never filled in and an area of zero are refused alike.
    if (area == kEmptyDword || area == 0) return "Musí být zadána výměra pozemku."_cp;
    if (FcParcelText(parcel, "CisloGP").empty()) return "Musí být zadáno číslo geometrického plánu."_cp;
    if (FcParcelText(parcel, "DatumGP").empty()) return "Musí být zadáno datum vyhotovení geometrického plánu."_cp;
    if (FcIsEmptyCode(parcel, "CislovaniCode")) return "Musí být zadána položka Druh číslování."_cp;
    if (FcIsEmptyCode(parcel, "DruhPozemkuCode")) return "Musí být zadána položka Druh pozemku."_cp;
  } else if (FcParcelText(parcel, "PomocnaIdent").empty()) {
    return "Musí být vyplněno pole Pomocná identifikace."_cp;
  }
  // Source parcels are required only where "FCAddItem" is set, with or without a plan.
  if (!parcel.GetBool("FCAddItem")) return {};
  const std::vector<TKXDataObject*> sources = titledeed::RecordsOf(parcel.GetList("Puvodni pozemky"));
  if (sources.empty()) return "Musí být vyplněn alespoň jeden původní pozemek."_cp;
  // Rows are counted from 0 but reported from 1: a missing link in sources[2] is reported as row
  // 3.
  for (std::size_t row = 0; row < sources.size(); ++row)
    if (sources[row]->GetDword("ParcelaIdx") == kEmptyDword)
      return "Na řádku "_cp + std::to_string(row + 1) + ". musí být vyplněn odkaz na původní pozemek."_cp;
  return {};
}

}  // namespace

void FcParcelNumberChanged(TKXDataObject& parcel) {
  const bool buildingParcel = parcel.GetDword("CislovaniCode") == kFcBuildingParcelNumbering;
  parcel.SetString("ParcelniCislo", ((buildingParcel ? "St. " : "") + FcNumberWithSubdivision(parcel)).c_str());
}

void FcParcelTypeChanged(TKXDataObject& parcel) {
  AnsiString text = FcParcelText(parcel, "TypParcely");
  if (parcel.GetDword("TypParcelyCode") == kFcSimplifiedEvidence) {
    static const char* const origins[] = {" (EN)", " (PK)", " (GP)"};
    const std::uint32_t origin = parcel.GetDword("PuvodParcelyCode");
    // The bound protects the three-entry table; a code of 3 or more adds no suffix.
    if (origin < 3) text += origins[origin];
  }
  parcel.SetString("TypAPuvodParcely", text.c_str());
}

AnsiString FcPlanNumberRefusal(const char* text) {
  // The length of the leading run of allowed characters must equal the whole length: "123-45/2018"
  // gives 11 of 11 and passes, "12a" gives 2 of 3 and is refused. A null text counts as empty.
  if (!text || std::strspn(text, "0123456789-/") == std::strlen(text)) return {};
  return "Číslo geometrického plánu je ve špatném tvaru. Číslo geometrického plánu by mělo být ve tvaru "
         "123-123/2018."_cp;
}

AnsiString FcPlanDateRefusal(const char* text, const TKXDateTime& today) {
  if (!text || !*text) return {};
  TKXDateTime date;
  // Parsing comes first, since the comparisons below need a valid date.
  if (!date.DateFromString(text, edfAny)) return date.GetErrorText().c_str();
  if (date.GetVCLDate() > today.GetVCLDate()) return "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp;
  TKXDateTime first;
  first.EncodeDate(2000, 1, 1);
  // Both limits are compared strictly, so 1.1.2000 itself and today's date pass.
  if (date.GetVCLDate() < first.GetVCLDate()) return "Chybně zadané datum. Zadané datum musí být po 1.1.2000"_cp;
  return {};
}

AnsiString FcParcelCloseCheck(TKXDataObject& parcel, std::uint8_t mode) {
  const AnsiString share = FcShareCheck(parcel);
  // A share message comes before the others, and mode 0 ends here whatever the rest of the parcel
  // holds.
  if (!share.empty() || mode == 0) return share;
  return FcNewParcelCheck(parcel);
}

void RemoveFcParcelBuilding(TKXDataObject& identification, TKXDataObject& parcel) {
  // Kept in a local because the loop below empties "StavbaIdx" on the parcels, this one included
  // when it is in the future state; reading it later would lose the number to compare with.
  const std::uint32_t building = parcel.GetDword("StavbaIdx");
  parcel.SetBool("StavbaJeSoucasti", false);
  TKXList* future = identification.GetList("Listy vlastnictvi BS");
  AnsiString message;
  // The building is only marked as removed and its record stays in the list. The links below are
  // emptied even if the building is not found.
  if (TKXDataObject* found = FindBuildingByIndexInList(future, building, message)) found->SetBool("FCDelItem", true);
  for (TKXDataObject* lv : titledeed::RecordsOf(future)) {
    for (TKXDataObject* other : titledeed::RecordsOf(lv->GetList("Pozemky")))
      if (other->GetDword("StavbaIdx") == building) {
        other->SetDword("StavbaIdx", kEmptyDword);
        other->SetString("Stavba", "");
      }
    // Units and building rights keep the same "StavbaIdx" link, but only parcels have the "Stavba"
    // text cleared with it.
    for (const char* list : {"Jednotky", "Prava stavby"})
      for (TKXDataObject* item : titledeed::RecordsOf(lv->GetList(list)))
        if (item->GetDword("StavbaIdx") == building) item->SetDword("StavbaIdx", kEmptyDword);
  }
  // Covers a parcel object that the loop did not meet in the future state's lists.
  parcel.SetDword("StavbaIdx", kEmptyDword);
}

bool AddFcSourceParcel(TKXDataObject& identification, TKXDataObject& parcel, std::uint32_t index) {
  AnsiString message;
  TKXDataObject* source = FindParcelByIndexInList(identification.GetList("Listy vlastnictvi"), index, message);
  TKXList* rows = parcel.GetList("Puvodni pozemky");
  // Tested before the row is created, so a refusal leaves the parcel unchanged.
  if (!source || !rows) return false;
  auto row = std::make_unique<TKXDataClassObject>(&DC_LV_PS_POZEMEK);
  row->SetDword("Index", index);
  // Both items hold the same number but serve different readers: DeleteFcSourceParcel searches by
  // "Index", while the close check demands "ParcelaIdx".
  row->SetDword("ParcelaIdx", index);
  row->SetString("PCKmen", source->GetString("PCKmen"));
  row->SetString("PCPoddeleni", source->GetString("PCPoddeleni"));
  row->SetString("ParcelniCislo", FcNumberWithSubdivision(*source).c_str());
  if (TKXDataObject* lv = FindLvOfItemInList(identification.GetList("Listy vlastnictvi"), index))
    row->SetString("LV", lv->GetString("Nazev"));
  rows->Insert(row.get());
  // The list owns the row from Insert on; without the release it would be destroyed twice.
  row.release();
  return true;
}

void DeleteFcSourceParcel(TKXDataObject& parcel, std::uint32_t index) {
  TKXList* rows = parcel.GetList("Puvodni pozemky");
  for (TKXDataObject* row : titledeed::RecordsOf(rows))
    if (row->GetDword("Index") == index) {
      rows->Remove(row);
      // Stops after one removal, so of two rows for the same parcel the second remains.
      return;
    }
}
