#include "services/banks/common/BankPropertyPlace.h"

#include "appraisal/identification/deeds/PropertyPlace.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

#include <vector>

TKXDataObject* PropertyPlaceRecord(TKXDataObject* identification) {
  if (!identification) return nullptr;
  const std::vector<TKXDataObject*> places = titledeed::PropertyPlaces(*identification);
  return places.empty() ? nullptr : places.front();
}

TKXString PlaceText(TKXDataObject* place, const char* item) { return place ? place->GetString(item) : TKXString(); }

std::uint32_t PlaceNumber(TKXDataObject* place, const char* item) {
  return place ? place->GetDword(item) : kEmptyDword;
}
