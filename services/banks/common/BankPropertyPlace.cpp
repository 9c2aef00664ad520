/*
 * Finds the record that holds the property's place and reads single items from it. The readers
 * accept the null the lookup returns, so calls can be chained unchecked.
 */
#include "services/banks/common/BankPropertyPlace.h"

#include "appraisal/identification/deeds/PropertyPlace.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

TKXDataObject* PropertyPlaceRecord(TKXDataObject* identification) {
  return identification ? titledeed::FirstPropertyPlace(*identification) : nullptr;
}

TKXString PlaceText(TKXDataObject* place, const char* item) { return place ? place->GetString(item) : TKXString(); }

std::uint32_t PlaceNumber(TKXDataObject* place, const char* item) {
  return place ? place->GetDword(item) : kEmptyDword;
}
