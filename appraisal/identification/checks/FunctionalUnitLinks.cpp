/*
 * Checks and completes the links between items of the future state, which refer to each other by
 * index and not by cadastre identifier. Units are checked first, and only for a unit appraisal;
 * then come buildings, parcels and building rights. Buildings must precede rights, because the
 * building walk clears the link that the right walk sets again.
 */
#include "appraisal/identification/checks/FunctionalUnitChecks.h"

#include "core/data/KXConsistList.h"
#include "appraisal/identification/checks/FunctionalUnitCheckParts.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"

using namespace fccheck;
using titledeed::RecordsOf;

namespace {

bool IsRemoved(TKXDataObject& item) { return item.GetBool("FCDelItem"); }

void CheckUnit(Walk& walk, TKXDataObject& unit) {
  AnsiString ignored;
  // Only the existence of the building matters here, not whether it carries the removed mark.
  if (!FindBuildingOrPartByIndex(walk.lvs, unit.GetDword("StavbaIdx"), ignored))
    walk.Error("Jednotka " + UnitNumberText(unit) + " musí mít uveden odkaz na budovu ve které se nachází."_cp);
}

// How many parcels of the unit the building stands on, and of how many it is part.
struct SiteCounts {
  std::uint32_t parcels = 0;
  std::uint32_t partOf = 0;
};

// For a building that is part of a building right the answer is one parcel and one membership,
// which passes both tests of the caller without a search.
SiteCounts CountSites(Walk& walk, TKXDataObject& building) {
  // A building that is part of a building right stands where the right says.
  if (building.GetBool("JeSoucastiPS")) return {1, 1};
  const std::uint32_t index = building.GetDword("Index");
  SiteCounts counts;
  ForEachItemOf(walk.lvs, "Pozemky", [&](TKXDataObject& parcel) {
    // A parcel removed from the unit no longer carries the building, even if it still holds its
    // index.
    if (IsRemoved(parcel) || parcel.GetDword("StavbaIdx") != index) return;
    ++counts.parcels;
    if (parcel.GetBool("StavbaJeSoucasti")) ++counts.partOf;
  });
  AnsiString ignored;
  // The wider search in the identification runs only when the deeds gave no parcel. It proves a
  // site but adds nothing to partOf.
  if (counts.parcels == 0 && FindParcelOfBuilding(&walk.identification, index, ignored)) counts.parcels = 1;
  return counts;
}

void CheckBuildingLinks(Walk& walk, TKXDataObject& building) {
  // Clears a link left from an earlier run, for removed buildings too. Without this, a building
  // whose right has since been dropped would keep pointing to it.
  building.SetDword("IdxPravoStavby", kEmptyDword);
  if (IsRemoved(building)) return;
  bool ignored = false;
  building.SetString("NaPozemkuPC",
                     ParcelsUnderBuildingText(&walk.identification, building.GetDword("Index"), ignored));
  const SiteCounts counts = CountSites(walk, building);
  const AnsiString label = BuildingLabelFc(&walk.identification, walk.lvs, building, true, true, true, true);
  // Standing on several parcels is allowed, being part of several is not: two parcels with one
  // membership pass, two with two memberships fail, and none at all fails.
  if (counts.parcels == 0) walk.Error("Stavba " + label + " nemá uveden pozemek na kterém se nachází."_cp);
  if (counts.partOf > 1) walk.Error("Stavba " + label + " je evidována jako součást více pozemků."_cp);
}

void CheckParcelLinks(Walk& walk, TKXDataObject& parcel) {
  const std::uint32_t buildingIndex = parcel.GetDword("StavbaIdx");
  // An unset index means no building is recorded on the parcel, so there is nothing to check.
  if (IsRemoved(parcel) || !IsSet(buildingIndex)) return;
  AnsiString ignored;
  TKXDataObject* building = FindBuildingByIndexInList(walk.lvs, buildingIndex, ignored);
  if (!building || IsRemoved(*building))
    walk.Error("Pozemek " + ParcelLabelFc(walk.lvs, parcel, true, true) +
               " je zastavěn stavbou, která není ve funkčním celku."_cp);
}

// Writes links and reports nothing; a parcel or building that is not found is passed over.
void LinkBuildingRight(Walk& walk, TKXDataObject& right) {
  const std::uint32_t rightIndex = right.GetDword("Index");
  AnsiString ignored;
  for (TKXDataObject* reference : RecordsOf(right.GetList("Pozemky"))) {
    if (TKXDataObject* parcel = FindParcelByIndexInList(walk.lvs, reference->GetDword("ParcelaIdx"), ignored)) {
      // The parcel is found by "ParcelaIdx", and its index is then copied to "Index", the field
      // the current-state check fills as well.
      reference->SetDword("Index", parcel->GetDword("Index"));
      parcel->SetDword("PravoStavbyIdx", rightIndex);
    }
  }
  // A right without a building is complete at this point. Otherwise the building gets the link
  // back that the building walk cleared.
  const std::uint32_t buildingIndex = right.GetDword("StavbaIdx");
  if (!IsSet(buildingIndex)) return;
  if (TKXDataObject* building = FindBuildingByIndexInList(walk.lvs, buildingIndex, ignored))
    building->SetDword("IdxPravoStavby", rightIndex);
}

}  // namespace

bool CheckFunctionalUnitLinks(TKXDataObject& titlePage, TKXDataObject& identification, TKXList* futureLvs,
                              TKXConsistList& consistList) {
  Walk walk{identification, futureLvs, consistList};
  if (IsUnitAppraisal(titlePage))
    ForEachItemOf(futureLvs, "Jednotky", [&](TKXDataObject& unit) { CheckUnit(walk, unit); });
  ForEachItemOf(futureLvs, "Stavby", [&](TKXDataObject& building) { CheckBuildingLinks(walk, building); });
  ForEachItemOf(futureLvs, "Pozemky", [&](TKXDataObject& parcel) { CheckParcelLinks(walk, parcel); });
  ForEachItemOf(futureLvs, "Prava stavby", [&](TKXDataObject& right) { LinkBuildingRight(walk, right); });
  return walk.result;
}
