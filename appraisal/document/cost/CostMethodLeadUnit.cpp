/*
 * Tells whether the valued unit is the first considered unit of its building on the title deeds,
 * so that data of a building can go with a single unit.
 */
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostMethodComputation.h"

#include <set>
#include <string>

namespace {

// A unit the identification takes: not deleted, and added or used.
bool IsConsidered(TKXDataObject* unit) {
  return !unit->GetBool("FCDelItem") && (unit->GetBool("FCAddItem") || unit->GetBool("IsUsed"));
}

}  // namespace

bool IsLeadUnitOfBuilding(TKXDataObject& root, TKXDataObject* record, bool future) {
  const std::int16_t type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  if ((type != 83 && type != 85) || !record) return false;
  const std::uint32_t valued = record->GetDword("IdxStavbaLV");
  TKXList* deeds = root.GetList(future ? "Listy vlastnictvi.Listy vlastnictvi BS" : "Listy vlastnictvi.Listy vlastnictvi");
  std::set<std::string> buildingsMet;
  bool lead = false;
  ForEachRecord(deeds, [&](TKXDataObject* deed) {
    ForEachRecord(deed->GetList("Jednotky"), [&](TKXDataObject* unit) {
      // The callback cannot end the walk, so once the unit is found the remaining calls do
      // nothing. Units not considered are dropped before their building is noted, so they cannot
      // take the lead from a later one.
      if (lead || !IsConsidered(unit)) return;
      const TKXString& building = unit->GetString("IdStavba");
      // Only the first unit met in a building gets past this line. With units 1 and 2 in one
      // building and 3 in another, 1 and 3 lead and 2 does not.
      if (!buildingsMet.insert(std::string(building.c_str(), building.Length())).second) return;
      if (unit->GetDword("Index") == valued) lead = true;
    });
  });
  return lead;
}
