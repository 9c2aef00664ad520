/*
 * Judges the current state in two phases that share one Walk, which carries the identification,
 * the deeds, the consistency list and the result. The first phase compares owners' shares and, for
 * a unit appraisal, the building and land each unit lies in; it reports findings and writes no
 * links. The second phase starts only while the consistency list is free of errors, and there the
 * walks over buildings, parcels and building rights both report and write index links into the
 * records. Parcels are looked up through the identification, buildings through the deeds of the
 * walk.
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

// The owners' shares of a deed may add up to the whole with a little rounding to spare.
constexpr double kWholeShareTolerance = 1.0001;

const char* UnitDeedWarning() {
  return "List vlastnictví pro budovu ve které se nachází jednotka nemá být v identifikaci uváděn.\r\n"_cp;
}

const char* MissingDeedAdvice() {
  return " který není součástí funkčního celku. Pokud má být uvedený pozemek součástí ocenění vložte do "
         "identifikace nemovitostí příslušný list vlastnictví.\r\n"_cp;
}

const char* MissingBuildingDeedAdvice() {
  return " který není součástí funkčního celku. Pokud má být uvedená stavba součástí ocenění vložte do "
         "identifikace nemovitostí příslušný list vlastnictví.\r\n"_cp;
}

AnsiString Quoted(const AnsiString& text) { return "\"" + text + "\""; }

// Looks among the parcels the unit record itself carries, not among the parcels of the deeds.
bool HasParcelWithId(TKXDataObject& unit, const AnsiString& id) {
  auto withId = [&id](TKXDataObject& parcel) { return itemsearch::HasText(parcel, "Id", id, false); };
  return itemsearch::FirstInList(unit.GetList("Pozemky"), withId) != nullptr;
}

// Null when no parcel with this identifier is found, which callers read as its deed not having
// been entered. The text the finder hands back is dropped.
TKXDataObject* ParcelById(Walk& walk, const AnsiString& id) {
  AnsiString ignored;
  return FindParcelByIdInLvs(&walk.identification, id, ignored);
}

// The flags are fixed here so that the messages name a building in one way; withParcels is false
// where the message names the parcel itself.
AnsiString BuildingLabel(Walk& walk, TKXDataObject& building, bool withParcels) {
  return BuildingLabelFc(&walk.identification, walk.lvs, building, true, true, true, withParcels);
}

void CheckOwnerShares(Walk& walk) {
  for (TKXDataObject* deed : RecordsOf(walk.lvs)) {
    double sum = 0.0;
    for (TKXDataObject* owner : RecordsOf(deed->GetList("Vlastnici"))) {
      // Shares are stored as two whole numbers, so 1/3 is "Podil 1" = 1 and "Podil 2" = 3.
      const std::uint64_t numerator = owner->GetQword("Podil 1");
      const std::uint64_t denominator = owner->GetQword("Podil 2");
      // A share not filled in adds nothing: its empty value is no number of the sum.
      if (!owner->GetBool("IsUsed") || denominator == 0 || is_NaN(numerator) || is_NaN(denominator)) continue;
      // Both sides become double before dividing, because a whole-number division would turn 1/2
      // into 0.
      sum += double(numerator) / double(denominator);
    }
    // Thirds added as doubles need not give exactly 1, hence the margin. Shares of 1/2, 1/2 and
    // 1/100 give 1.01 and are reported, while an excess of 1/20000 gives 1.00005 and passes. A sum
    // below the whole is not reported.
    if (sum > kWholeShareTolerance)
      walk.Error("Součet vlastnických podílů vybraných vlastníků na LV "_cp + Text(*deed, "Nazev") +
                 " je větší než 1/1.\r\n"_cp);
  }
}

// The building a unit lies in belongs on the unit's own deed, never in the unit itself.
void CheckUnitBuilding(Walk& walk, TKXDataObject& unit, TKXDataObject& building) {
  // Three outcomes: a building marked as used is an error, an unused one recorded on a deed other
  // than the unit's is a warning, and one that is not found raises nothing at this point.
  AnsiString ignored;
  TKXDataObject* found = FindBuildingByIdDeep(walk.lvs, Text(building, "Id"), ignored, false);
  if (found && found->GetBool("IsUsed"))
    walk.Error("Budova "_cp + BuildingNumberText(building) +
               " ve které se nachází jednotka nesmí být součástí označeného funkčního celku. (Je doplněn "
               "automaticky z LV jednotky)\r\n"_cp);
  else if (found && Text(*found, "IdLV") != Text(unit, "IdLV"))
    walk.Warning(UnitDeedWarning());
  // Each parcel under the building must be known from one of two places: the unit's own parcel
  // list or the identification. The error is raised only when both lack it, so a parcel listed
  // with the unit needs no deed of its own.
  for (TKXDataObject* site : RecordsOf(building.GetList("NaPozemcich"))) {
    const AnsiString id = Text(*site, "Id");
    if (!HasParcelWithId(unit, id) && !ParcelById(walk, id))
      walk.Error("Chybí zadán pozemek "_cp + ParcelNumberText(*site) + " na kterém stojí stavba "_cp +
                 BuildingNumberText(building) + " ve které se nachází jednotka.\r\n"_cp);
  }
}

// Follows the same rule as the unit's building: used is an error, unused but on another deed is a
// warning. A parcel that cannot be found is passed over.
void CheckUnitParcel(Walk& walk, TKXDataObject& unit, TKXDataObject& parcel) {
  TKXDataObject* found = ParcelById(walk, Text(parcel, "Id"));
  if (found && found->GetBool("IsUsed"))
    walk.Error("Pozemek "_cp + ParcelNumberText(parcel) +
               " v němž je jednotka vymezena nesmí být součástí označeného funkčního celku. (Je doplněn "
               "automaticky z LV jednotky)\r\n"_cp);
  else if (found && Text(*found, "IdLV") != Text(unit, "IdLV"))
    walk.Warning(UnitDeedWarning());
}

void CheckUnits(Walk& walk) {
  ForEachItemOf(walk.lvs, "Jednotky", [&](TKXDataObject& unit) {
    for (TKXDataObject* building : RecordsOf(unit.GetList("Budovy"))) CheckUnitBuilding(walk, unit, *building);
    for (TKXDataObject* parcel : RecordsOf(unit.GetList("Pozemky"))) CheckUnitParcel(walk, unit, *parcel);
  });
}

// Links the building to the parcels it stands on; answers how many of them it is part of.
std::uint32_t LinkBuildingSites(Walk& walk, TKXDataObject& building) {
  std::uint32_t partOf = 0;
  for (TKXDataObject* site : RecordsOf(building.GetList("NaPozemcich"))) {
    if (TKXDataObject* parcel = ParcelById(walk, Text(*site, "Id"))) {
      // The link is written on the parcel for each building standing on it, so with two buildings
      // on one parcel the later one in the walk stays.
      parcel->SetDword("StavbaIdx", building.GetDword("Index"));
      if (parcel->GetBool("StavbaJeSoucasti")) {
        ++partOf;
        // The link back is set only where the building is part of the parcel. If several parcels
        // claim it, the last one stays and the returned count lets the caller report the conflict.
        building.SetDword("IdxParcela", parcel->GetDword("Index"));
      }
      continue;
    }
    // The parcel was not found. That is worth a warning only if the reference names a deed and
    // this deed differs from the building's; a reference without a deed gives nothing to compare.
    const AnsiString siteDeed = Text(*site, "IdLV");
    if (!siteDeed.empty() && siteDeed != Text(building, "IdLV"))
      walk.Warning("Stavba " + BuildingLabel(walk, building, false) + " se nachází na pozemku "_cp +
                   Quoted(Text(*site, "ParcelniCislo")) + MissingDeedAdvice());
  }
  return partOf;
}

void CheckBuilding(Walk& walk, TKXDataObject& building) {
  bool ignored = false;
  // Refreshed before the test for use, so unused buildings get a current parcel text too.
  building.SetString("NaPozemkuPC", BuildingSiteParcelsText(walk.lvs, building, ignored));
  if (!building.GetBool("IsUsed")) return;
  // A used building here has its own record on a deed, which contradicts being part of a parcel or
  // a building right. Both contradictions are only warnings, and the linking below still takes
  // place.
  if (building.GetBool("JeSoucasti"))
    walk.Warning("Samostaně evidovaná stavba "_cp + BuildingLabel(walk, building, true) +
                 " nemůže být zároveň součástí pozemku.\r\n"_cp);
  if (building.GetBool("JeSoucastiPS"))
    walk.Warning("Samostaně evidovaná stavba "_cp + BuildingLabel(walk, building, true) +
                 " nemůže být zároveň součástí práva stavby.\r\n"_cp);
  // The call is needed for the links it writes, not just for its count. A count of 0 or 1 passes;
  // 2 means two parcels both claim the building as their part.
  if (LinkBuildingSites(walk, building) > 1)
    walk.Error("Stavba " + BuildingLabel(walk, building, true) + " je evidována jako součást více pozemků.\r\n"_cp);
}

// A building standing on a parcel of the unit belongs to the unit unless it is registered on
// the parcel's own deed. The building's deed is compared with the parcel's deed, as on the
// building side; a building record without a deed says nothing.
bool StandsOnAnotherDeed(TKXDataObject& parcel, TKXDataObject& building) {
  const AnsiString buildingDeed = Text(building, "IdLV");
  return !buildingDeed.empty() && buildingDeed != Text(parcel, "IdLV");
}

void CheckParcel(Walk& walk, TKXDataObject& parcel) {
  // A parcel whose building is part of it is skipped, since that building has no separate deed to
  // ask for.
  if (!parcel.GetBool("IsUsed") || parcel.GetBool("StavbaJeSoucasti")) return;
  for (TKXDataObject* building : RecordsOf(parcel.GetList("StavbySoucasti"))) {
    AnsiString ignored;
    // A building found on the deeds at hand needs no advice to add its deed.
    if (FindBuildingByIdDeep(walk.lvs, Text(*building, "Id"), ignored, true)) continue;
    if (StandsOnAnotherDeed(parcel, *building))
      walk.Warning("Na pozemku " + ParcelLabel(&walk.identification, parcel, true, true) +
                   " se nachází na stavba "_cp + Quoted(Text(parcel, "StavbaPopis")) + MissingBuildingDeedAdvice());
  }
}

// Gives "123/4" for the main number 123 with subdivision 4, and plain "123" when the subdivision
// is empty.
AnsiString BurdenedParcelNumber(TKXDataObject& reference) {
  AnsiString number = Text(reference, "PCKmen");
  const AnsiString subdivision = Text(reference, "PCPoddeleni");
  if (!subdivision.empty()) number += "/" + subdivision;
  return number;
}

void CheckBuildingRight(Walk& walk, TKXDataObject& right) {
  if (!right.GetBool("IsUsed")) return;
  for (TKXDataObject* reference : RecordsOf(right.GetList("Pozemky"))) {
    if (TKXDataObject* parcel = ParcelById(walk, Text(*reference, "Id"))) {
      // Links both ways: the right's reference learns the parcel's index, and the parcel learns
      // the index of the right that burdens it.
      reference->SetDword("Index", parcel->GetDword("Index"));
      parcel->SetDword("PravoStavbyIdx", right.GetDword("Index"));
    } else {
      // Unlike a building's missing parcel, this is an error: the right cannot be linked without
      // the parcel, and the message names the deed to add.
      walk.Error("Chybí vložen list vlastnictví č. "_cp + Text(*reference, "LV") + " pro pozemek p.č. "_cp +
                 BurdenedParcelNumber(*reference) + ", ke kterému se váže právo stavby.\r\n"_cp);
    }
  }
}

}  // namespace

bool CheckFunctionalUnitConsistency(TKXDataObject& titlePage, TKXDataObject& identification, TKXList* currentLvs,
                                    TKXConsistList& consistList) {
  Walk walk{identification, currentLvs, consistList};
  CheckOwnerShares(walk);
  if (IsUnitAppraisal(titlePage)) CheckUnits(walk);
  // Links are written only into a state that has passed so far, this chain's earlier checks
  // included.
  if (consistList.IsError()) return walk.result;
  // From here on an error no longer stops the check, so all three walks finish and one run can
  // report several findings.
  ForEachItemOf(currentLvs, "Stavby", [&](TKXDataObject& building) { CheckBuilding(walk, building); });
  ForEachItemOf(currentLvs, "Pozemky", [&](TKXDataObject& parcel) { CheckParcel(walk, parcel); });
  ForEachItemOf(currentLvs, "Prava stavby", [&](TKXDataObject& right) { CheckBuildingRight(walk, right); });
  return walk.result;
}
