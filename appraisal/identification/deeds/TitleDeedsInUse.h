#pragma once

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;

namespace titledeed {

// The records of the list in list order; elements that are no records are left out, and a
// null list has none.
std::vector<TKXDataObject*> RecordsOf(TKXList* list);

// An item active in the functional unit: not removed from it, and added to it or used.
bool IsInFunctionalUnit(TKXDataObject& item);

// With "LV mode" 0 the properties stand on one title deed: only the first deed counts.
bool OnlyFirstDeedCounts(TKXDataObject& identification);

// The title deeds of the list that count under the identification's "LV mode": the first deed
// always, the further deeds only when "LV mode" is not 0.
std::vector<TKXDataObject*> DeedsInUse(TKXDataObject& identification, TKXList* deeds);

// The deeds in use of the identification's current state, "Listy vlastnictvi".
std::vector<TKXDataObject*> CurrentDeedsInUse(TKXDataObject& identification);

// Whether the deed has its number ("Nazev"). A deed without one was never filled in: its place
// is still the placeholder every new deed starts with (Praha, k.ú. Běchovice), not the place of
// the property, so reports do not print it as such and the check asks for the number.
bool HasDeedNumber(TKXDataObject& deed);

// The element's record, or null when it is none.
TKXDataObject* RecordAt(const TKXList* list, std::uint16_t position);

}  // namespace titledeed
