/*
 * Keeps an identification record and its title deeds in step when the methodology or the place
 * changes, and answers questions about them. The deeds hang in two lists, "Listy vlastnictvi" for
 * the current state and "Listy vlastnictvi BS" for the future one. CopyLvLocation is the shared
 * step: a new deed takes its place from the identification, and an identification whose place is
 * dropped takes one from a fresh record. The mode change builds on the same functions that callers
 * can use alone, emptying the lists or supplying a first deed.
 */
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/land/LandKindSlots.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "core/data/KXEmptyValues.h"
#include "platform/lexicon/LexikonWrapper.h"

#include <algorithm>
#include <memory>

using titledeed::IsInFunctionalUnit;
using titledeed::RecordsOf;

namespace {

void CopyByte(TKXDataObject& target, TKXDataObject& source, const char* item) {
  target.SetByte(item, source.GetByte(item));
}

void CopyDword(TKXDataObject& target, TKXDataObject& source, const char* item) {
  target.SetDword(item, source.GetDword(item));
}

void CopyString(TKXDataObject& target, TKXDataObject& source, const char* item) {
  target.SetString(item, source.GetString(item));
}

bool HoldsActiveItem(TKXDataObject& deed, const char* list, std::uint32_t index) {
  const std::vector<TKXDataObject*> items = RecordsOf(deed.GetList(list));
  return std::any_of(items.begin(), items.end(),
                     [index](TKXDataObject* item) { return IsInFunctionalUnit(*item) && item->GetDword("Index") == index; });
}

// A current-state parcel that was not added to the functional unit stands also for the first
// building that is part of it.
bool FirstPartBuildingIs(TKXDataObject& parcel, std::uint32_t index) {
  // A parcel listing buildings 7 and 9 answers for 7 but not for 9. One marked "FCAddItem" answers
  // for its own index alone.
  if (parcel.GetBool("FCAddItem") || !parcel.GetBool("StavbaJeSoucasti")) return false;
  TKXList* buildings = parcel.GetList("StavbySoucasti");
  if (!buildings || buildings->GetCount() == 0) return false;
  TKXDataObject* first = titledeed::RecordAt(buildings, 0);
  return first && first->GetDword("Index") == index;
}

bool HoldsCurrentParcel(TKXDataObject& deed, std::uint32_t index) {
  for (TKXDataObject* parcel : RecordsOf(deed.GetList("Pozemky"))) {
    // A parcel outside the functional unit is skipped before its building is looked at, so it
    // cannot answer for that building either.
    if (!IsInFunctionalUnit(*parcel)) continue;
    if (FirstPartBuildingIs(*parcel, index) || parcel->GetDword("Index") == index) return true;
  }
  return false;
}

// The identification's area is one the lexicon does not know: the place of an extract that the
// page took over with its deed. The placeholder a new identification starts in is nobody's.
bool IsPlaceOnlyTheDeedsGave(TKXDataObject& identification, TCOMILexikonT* lexicon) {
  const std::uint32_t area = identification.GetDword("KU code");
  // 0, the empty value and the placeholder all mean that no deed has supplied a place, so there is
  // nothing to look up.
  if (area == 0 || area == kEmptyDword || area == titledeed::kPlaceholderCadastralArea) return false;
  // An unbound lexicon cannot tell known from unknown; answering false makes the caller keep the
  // place.
  if (!lexicon || !lexicon->IsBound()) return false;
  // get_ValidData speaks of the selected area, so the selection has to come first. The lexicon is
  // left standing on this area afterwards.
  lexicon->SelectKU(area);
  return !lexicon->get_ValidData();
}

bool IsLandSection(const AnsiString& code) {
  return std::any_of(kLandValuationSections.begin(), kLandValuationSections.end(),
                     [&code](const char* land) { return code == land; });
}

void ForgetUnknownPopulation(TKXDataObject& place) {
  if (!IsKnownPopulation(place.GetDword("Pocet obyvatel"))) ClearPopulation(place);
}

}  // namespace

void ForgetUnknownPopulations(TKXDataObject& identification) {
  ForgetUnknownPopulation(identification);
  for (const char* deeds : {"Listy vlastnictvi", "Listy vlastnictvi BS"})
    ForEachRecord(identification.GetList(deeds), [](TKXDataObject* deed) { ForgetUnknownPopulation(*deed); });
}

void CopyLvLocation(TKXDataObject& target, TKXDataObject& source, std::uint8_t withAddress) {
  CopyByte(target, source, "Kraj");
  CopyByte(target, source, "Okres");
  for (const char* item : {"Obec", "KU", "KU code", "Obec code"}) CopyDword(target, source, item);
  CopyString(target, source, "Okres code");
  CopyString(target, source, "Kraj code");
  CopyDword(target, source, "Pocet obyvatel");
  for (const char* item : {"Kraj TXT", "Okres TXT", "Obec TXT", "KU TXT"}) CopyString(target, source, item);
  if (withAddress == 0) return;
  CopyString(target, source, "Ulice");
  CopyString(target, source, "Cislo orientacni");
  target.SetBool("UliceNonExist", source.GetBool("UliceNonExist"));
}

void ClearLvLists(TKXDataObject& identification) {
  for (const char* item : {"Listy vlastnictvi", "Listy vlastnictvi BS", "Vazby", "Neregistrovane", "Neregistrovane BS"})
    if (TKXList* list = identification.GetList(item)) list->Clear(true);
  // With one deed the page edits the deed's number here: it goes with the deed, or the page
  // would show it over the deed made again and copy it into that one.
  identification.SetString("Nazev", "");
}

void ClearLvListsWithTheirPlace(TKXDataObject& identification, TCOMILexikonT* lexicon) {
  const bool deedsOwnPlace = IsPlaceOnlyTheDeedsGave(identification, lexicon);
  ClearLvLists(identification);
  if (!deedsOwnPlace) return;
  // A record just created from the class supplies the starting values, so they need not be
  // repeated here. Copying from it overwrites every item CopyLvLocation handles, the address
  // included.
  TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
  CopyLvLocation(identification, fresh, 1);
  // These items belong to the place too, but CopyLvLocation does not carry them. Without these
  // three loops the trend, postcode and position of the dropped place would survive.
  for (const char* item : {"Demograficky vyvoj", "Adresa code"}) CopyDword(identification, fresh, item);
  for (const char* item : {"Demograficky vyvoj txt", "PSC"}) CopyString(identification, fresh, item);
  for (const char* item : {"GPS lat", "GPS lon"}) identification.SetDouble(item, fresh.GetDouble(item));
}

void EnsureOneLv(TKXDataObject& identification) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  // A missing list and a list that already has deeds both end here, so repeated calls add no
  // second deed.
  if (!deeds || deeds->GetCount() != 0) return;
  auto deed = std::make_unique<TKXDataClassObject>(&DC_LV);
  CopyLvLocation(*deed, identification, 1);
  deed->SetDword("Id", TakeNextLvId(identification));
  deeds->Insert(deed.get());
  deed.release();
}

void ApplyMethodologyIdentificationMode(TKXDataObject& identification, bool deedListsPerState) {
  // Read before anything is written, since the tests below need the mode the record arrived with.
  // Under a per-state methodology a record arriving with 1 has its lists emptied and gets 2; the
  // next call finds 2 and keeps the lists. One arriving with 3 is left untouched.
  const std::uint8_t mode = identification.GetByte("Identifikace mode");
  if (!deedListsPerState) {
    // The choice remembered in "LV mode FOM" is brought back here, because the per-state branch
    // overwrites "LV mode" with 2.
    identification.SetByte("LV mode", identification.GetByte("LV mode FOM"));
    identification.SetByte("Identifikace mode", 1);
    EnsureOneLv(identification);
    return;
  }
  if (mode == 1) ClearLvLists(identification);
  if (mode == 3) return;
  identification.SetByte("LV mode", 2);
  identification.SetByte("Identifikace mode", 2);
}

bool HasAdditionalCoOwnership(TKXDataObject* identification) {
  if (!identification) return false;
  // Deeds that "LV mode" leaves out are not searched, so the same owners can give another answer
  // after a mode change.
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(*identification)) {
    for (TKXDataObject* owner : RecordsOf(deed->GetList("Vlastnici"))) {
      const std::uint32_t kind = owner->GetDword("TypVlastnictviCode");
      if (kind >= 3 && kind <= 6) return true;
    }
  }
  return false;
}

bool BuildingIsPartOfParcel(TKXDataObject& deed, TKXDataObject& building) {
  const TKXString id = building.GetString("Id");
  // Without this test an empty "Id" would equal the empty "Id" of a reference and report a match.
  if (id.IsEmpty()) return false;
  for (TKXDataObject* parcel : RecordsOf(deed.GetList("Pozemky"))) {
    // References still listed in "StavbySoucasti" do not count while the parcel's
    // "StavbaJeSoucasti" is off.
    if (!parcel->GetBool("StavbaJeSoucasti")) continue;
    for (TKXDataObject* reference : RecordsOf(parcel->GetList("StavbySoucasti")))
      if (reference->GetString("Id") == id) return true;
  }
  return false;
}

bool IsFunctionalUnitItem(TKXDataObject& identification, std::uint32_t index) {
  for (TKXDataObject* deed : RecordsOf(identification.GetList("Listy vlastnictvi"))) {
    if (HoldsActiveItem(*deed, "Stavby", index) || HoldsCurrentParcel(*deed, index) ||
        HoldsActiveItem(*deed, "Jednotky", index))
      return true;
  }
  for (TKXDataObject* deed : RecordsOf(identification.GetList("Listy vlastnictvi BS"))) {
    // Here a parcel answers for its own index only; the rule about its first building is limited
    // to the current state.
    if (HoldsActiveItem(*deed, "Stavby", index) || HoldsActiveItem(*deed, "Pozemky", index) ||
        HoldsActiveItem(*deed, "Jednotky", index))
      return true;
  }
  return false;
}

std::uint16_t CountLandMethodParcels(const std::vector<TAppraisalObjectView>* appraisalObjects) {
  if (!appraisalObjects) return 0;
  std::uint16_t count = 0;
  for (const TAppraisalObjectView& object : *appraisalObjects) {
    // With 3 parcels in the first method and 3 in the second, an object adds 3, not 6. An object
    // without methods, or with a null first one, adds nothing.
    if (!IsLandSection(object.sectionCode) || object.methods.empty() || !object.methods.front()) continue;
    if (TKXList* parcels = object.methods.front()->GetList("Pozemky")) count = std::uint16_t(count + parcels->GetCount());
  }
  return count;
}
