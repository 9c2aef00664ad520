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

}  // namespace

bool HasChosenPlace(TKXDataObject& deed) { return HasDeedNumber(deed) || IsChosenArea(deed.GetDword("KU code")); }

std::uint32_t ChosenMunicipality(TKXDataObject& place, const char* item) {
  return HasChosenPlace(place) ? place.GetDword(item) : 0;
}

std::vector<TKXDataObject*> PropertyPlaces(TKXDataObject& identification) {
  std::vector<TKXDataObject*> places;
  for (TKXDataObject* deed : CurrentDeedsInUse(identification))
    if (HasChosenPlace(*deed)) places.push_back(deed);
  if (places.empty() && !PlacesLieInSeveralAreas(identification) && IsChosenArea(identification.GetDword("KU code")))
    places.push_back(&identification);
  return places;
}

TKXDataObject* FirstPropertyPlace(TKXDataObject& identification) {
  const std::vector<TKXDataObject*> places = PropertyPlaces(identification);
  return places.empty() ? nullptr : places.front();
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

std::uint32_t PropertyPopulation(TKXDataObject& identification) {
  TKXDataObject* place = FirstPropertyPlace(identification);
  const std::uint32_t population = place ? place->GetDword("Pocet obyvatel") : kEmptyDword;
  return IsKnownPopulation(population) ? population : kEmptyDword;
}

AnsiString PropertyPopulationTrend(TKXDataObject& identification) {
  TKXDataObject* place = FirstPropertyPlace(identification);
  if (!place || !IsKnownPopulation(place->GetDword("Pocet obyvatel"))) return AnsiString();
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
