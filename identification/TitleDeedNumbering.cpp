/*
 * Hands out numbers for title deeds and their items from counters kept in the identification
 * record, and checks or rebuilds the deeds' "Id" values. Checking and renumbering walk the same
 * deeds in use, so a renumbering settles what the check found.
 */
#include "identification/TitleDeedNumbering.h"

#include "core/KXConsistList.h"
#include "core/KXDataObject.h"
#include "identification/TitleDeedsInUse.h"
#include "platform/rtl/Cp1250Literal.h"

#include <set>

namespace {

// The counter holds the last number given, so a stored 4 yields 5 and leaves 5 behind.
std::uint32_t TakeNext(TKXDataObject& identification, const char* counter) {
  const std::uint32_t next = identification.GetDword(counter) + 1;
  identification.SetDword(counter, next);
  return next;
}

}  // namespace

// Deed ids use "Last LV Index", the counter RenumberLvIds also sets; the two counter names must
// not be swapped.
std::uint32_t TakeNextLvId(TKXDataObject& identification) { return TakeNext(identification, "Last LV Index"); }

std::uint32_t TakeNextLvItemIndex(TKXDataObject& identification) { return TakeNext(identification, "Last LV ID"); }

bool CheckDuplicateLvIds(TKXDataObject& identification, TKXList* deeds, TKXConsistList& consistList) {
  std::set<std::uint32_t> seen;
  bool unique = true;
  for (TKXDataObject* deed : titledeed::DeedsInUse(identification, deeds)) {
    // The walk goes on after a repeat: ids 1, 2, 2, 2 add two errors.
    if (seen.insert(deed->GetDword("Id")).second) continue;
    consistList.AddError("Duplicitní výskyt identifikátoru listu vlastnictví."_cp, "Listy vlastnictvi");
    unique = false;
  }
  return unique;
}

void RenumberLvIds(TKXDataObject& identification, TKXList* deeds) {
  std::uint32_t counter = 0;
  for (TKXDataObject* deed : titledeed::DeedsInUse(identification, deeds)) deed->SetDword("Id", ++counter);
  // The next id taken then follows the highest one just given.
  identification.SetDword("Last LV Index", counter);
}
