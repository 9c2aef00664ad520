#include "appraisal/identification/deeds/PropertyPlace.h"

#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"

#include <algorithm>

namespace titledeed {

namespace {

bool IsChosenArea(std::uint32_t area) {
  return area != 0 && area != kEmptyDword && area != kPlaceholderCadastralArea;
}

// In the older identification with "LV mode" 2 every deed names its own area and the
// identification's stays hidden, unused; the functional unit's identification ("Identifikace
// mode" 2, always "LV mode" 2) shows the place its deeds brought.
bool PlacesLieInSeveralAreas(TKXDataObject& identification) {
  return identification.GetByte("LV mode") == 2 && identification.GetByte("Identifikace mode") != 2;
}

// The identification itself as the property's place, for when no deed in use gives one.
TKXDataObject* IdentificationPlace(TKXDataObject& identification) {
  if (PlacesLieInSeveralAreas(identification) || !IsChosenArea(identification.GetDword("KU code"))) return nullptr;
  return &identification;
}

}  // namespace

bool HasChosenPlace(TKXDataObject& deed) { return HasDeedNumber(deed) || IsChosenArea(deed.GetDword("KU code")); }

std::uint32_t ChosenMunicipality(TKXDataObject& place, const char* item) {
  return HasChosenPlace(place) ? place.GetDword(item) : 0;
}

std::vector<TKXDataObject*> PropertyPlaces(TKXDataObject& identification) {
  std::vector<TKXDataObject*> places;
  for (TKXDataObject* deed : CurrentDeedsInUse(identification))
    if (HasChosenPlace(*deed)) places.push_back(deed);
  if (TKXDataObject* own = places.empty() ? IdentificationPlace(identification) : nullptr) places.push_back(own);
  return places;
}

// Stops at the first deed with a chosen place: a title page asks for it of sets of hundreds of
// deeds, nearly always the first.
TKXDataObject* FirstPropertyPlace(TKXDataObject& identification) {
  for (TKXDataObject* deed : CurrentDeedsInUse(identification))
    if (HasChosenPlace(*deed)) return deed;
  return IdentificationPlace(identification);
}

TKXDataObject& PropertyAddressRecord(TKXDataObject& identification) {
  if (!PlacesLieInSeveralAreas(identification)) return identification;
  TKXDataObject* place = FirstPropertyPlace(identification);
  return place ? *place : identification;
}

std::uint32_t PropertyCadastralAreaCode(TKXDataObject& identification) {
  for (TKXDataObject* place : PropertyPlaces(identification))
    if (const std::uint32_t area = place->GetDword("KU code"); area != 0 && area != kEmptyDword) return area;
  return 0;
}

AnsiString PropertyCadastralAreaNames(TKXDataObject& identification) {
  std::vector<AnsiString> names;
  for (TKXDataObject* place : PropertyPlaces(identification)) {
    const AnsiString name = place->GetString("KU TXT").c_str();
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  AnsiString joined;
  for (const AnsiString& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::uint32_t PlacePopulation(TKXDataObject* place) {
  const std::uint32_t population = place ? place->GetDword("Pocet obyvatel") : kEmptyDword;
  return IsKnownPopulation(population) ? population : kEmptyDword;
}

AnsiString PlacePopulationTrend(TKXDataObject* place) {
  if (!IsKnownPopulation(PlacePopulation(place))) return AnsiString();
  return place->GetString("Demograficky vyvoj txt").c_str();
}

void ClearPlaceholderPlace(TKXDataObject& deed) {
  if (HasChosenPlace(deed)) return;
  for (const char* item : {"Kraj code", "Kraj TXT", "Okres code", "Okres TXT", "Obec TXT", "KU TXT"})
    deed.SetString(item, TKXString());
  for (const char* item : {"Obec code", "KU code"}) deed.SetDword(item, kEmptyDword);
  ClearPopulation(deed);
}

}  // namespace titledeed
