/*
 * Turns the property type, methodology and registration mode into display decisions for the
 * identification page, and prepares deeds and parcel numbers for it. ChooseIdentificationLayout
 * sets the starting layout; ChangeLvMode later answers a changed mode and may reshape the deeds.
 * Both write "LV form type", and ChangeLvMode starts from the value stored there, so the layout
 * has to be chosen first. The returned structures only describe controls, while the identification
 * record is changed directly. CollectParcelMapIds stands apart and only reads.
 */
#include "appraisal/identification/deeds/IdentificationLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/DeedList.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

using titledeed::RecordsOf;

namespace {

bool LayoutUnitGroup(std::uint32_t group) { return group == 2 || group == 3; }

// Units may stand on one deed.
bool OffersSingleDeedForUnits(std::int16_t methodology) {
  // A methodology without a row counts as one that offers no single deed.
  const TBankIdentification* row = MethodologyIdentFlags(methodology);
  return row && row->singleDeedForUnits;
}

IdentificationLayout LayoutWithoutRight(TKXDataObject& identification, std::uint16_t propertyType,
                                        std::int16_t methodology) {
  IdentificationLayout layout;
  const std::uint32_t group = PropertyTypeGroup(std::int16_t(propertyType));
  if (LayoutUnitGroup(group)) {
    layout.singleDeedChoice = OffersSingleDeedForUnits(methodology);
    // Mode 0 keeps the units on one deed, which this methodology does not offer, so the stored
    // mode is raised before the test below reads it again. Such a property leaves this branch with
    // layout 1 and form 2.
    if (!layout.singleDeedChoice && identification.GetByte("LV mode") == 0) {
      identification.SetByte("LV mode", 1);
      layout.modeRaised = true;
    }
    if (identification.GetByte("LV mode") != 0) {
      layout.layoutType = 1;
      layout.formType = 2;
    } else {
      layout.deedNumberBand = false;
      layout.layoutType = 2;
      layout.formType = 1;
    }
  } else if (propertyType == 73 || propertyType == 74) {
    // The values equal the defaults, but the branch still matters: it is tested before the next
    // one, so these two types keep 0 and 0 even in group 7 or 9.
    layout.layoutType = 0;
    layout.formType = 0;
  } else if (group == 7 || group == 9 || propertyType == 83 || propertyType == 85) {
    layout.layoutType = 1;
    layout.formType = 2;
  } else if (propertyType == 161 &&
             GroupHasTrait(TBankTrait::AgriculturalLandDeedForm, MethodologyGroup(methodology))) {
    layout.layoutType = 0;
    layout.formType = 3;
  }
  return layout;
}

TKXDataClassObject* CopyOfOwner(TKXDataObject& source) {
  auto* classObject = dynamic_cast<TKXDataClassObject*>(&source);
  // The copy is made in the source's own class, so that Assign works between records of one kind;
  // a source that is no class object gets the owner class. The caller owns the result until a list
  // takes it.
  auto copy = std::make_unique<TKXDataClassObject>(classObject ? classObject->GetDataClass() : &DC_LV_VLASTNIK);
  copy->Assign(&source);
  return copy.release();
}

// Units kept on one deed together with their building's deed number ("LVStavba") become two
// deeds: the first is the building's, a new one takes the units and a copy of the owners. The
// copies are owners of their own: numbered anew, so that nothing naming an owner of the first
// deed finds the copy.
bool SplitUnitDeed(TKXDataObject& identification) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  TKXDataObject* first = deeds && deeds->GetCount() > 0 ? titledeed::RecordAt(deeds, 0) : nullptr;
  // The split needs both numbers. It empties "LVStavba" at the end, so a second call stops here
  // and returns false.
  if (!first || first->GetString("LVStavba").IsEmpty() || first->GetString("Nazev").IsEmpty()) return false;
  // With "Nazev" 120 and "LVStavba" 45 the first deed becomes 45 and the new one 120. The units'
  // number must be saved before the next line overwrites it.
  const TKXString unitsDeedNumber = first->GetString("Nazev");
  first->SetString("Nazev", first->GetString("LVStavba"));
  auto unitsDeed = std::make_unique<TKXDataClassObject>(&DC_LV);
  CopyLocationToLv(*unitsDeed, identification);
  unitsDeed->SetDword("Id", TakeNextLvId(identification));
  unitsDeed->SetString("Nazev", unitsDeedNumber);
  if (TKXList* units = first->GetList("Jednotky"); units && units->GetCount() > 0)
    unitsDeed->GetList("Jednotky")->ExtractFrom(units, true);
  for (TKXDataObject* owner : RecordsOf(first->GetList("Vlastnici"))) {
    TKXDataClassObject* copy = CopyOfOwner(*owner);
    NumberCopiedOwner(identification, *copy);
    unitsDeed->GetList("Vlastnici")->Insert(copy);
  }
  deeds->Insert(unitsDeed.release());
  first->SetString("LVStavba", "");
  return true;
}

std::int64_t ParcelRecordMapId(TKXDataObject& parcel) { return ParcelMapId(parcel.GetString("Id").c_str()); }

void AppendMapIdOnce(std::vector<std::int64_t>& ids, std::int64_t id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

IdentificationLayout ChooseIdentificationLayout(TKXDataObject& identification, std::uint16_t propertyType,
                                                std::int16_t methodology, bool buildingRight) {
  IdentificationLayout layout = LayoutWithoutRight(identification, propertyType, methodology);
  // A building right replaces both types, but a raised "LV mode" and the answers in
  // singleDeedChoice and modeRaised stand as the call above left them.
  if (buildingRight) {
    if (LayoutUnitGroup(PropertyTypeGroup(std::int16_t(propertyType)))) {
      layout.layoutType = 5;
      layout.formType = 5;
      // Units on one deed had the band switched off above; with a building right it shows again.
      layout.deedNumberBand = true;
    } else {
      layout.layoutType = 4;
      layout.formType = 4;
    }
  }
  // Stored only now, when the building right has been taken into account.
  identification.SetByte("LV form type", layout.formType);
  return layout;
}

LvModeView ChangeLvMode(TKXDataObject& identification, std::uint32_t mode, std::uint32_t propertyGroup,
                        bool bankInternal) {
  identification.SetByte("LV mode FOM", std::uint8_t(mode));
  std::uint8_t formType = identification.GetByte("LV form type");
  // Comes before the mode handling because SplitUnitDeed works on the first deed.
  if (TKXList* deeds = identification.GetList("Listy vlastnictvi"); deeds && deeds->GetCount() == 0)
    EnsureOneLv(identification);
  const bool units = LayoutUnitGroup(propertyGroup);
  LvModeView view;
  if (mode == 0) {
    // The values follow the member order of LvModeView, so reordering that struct would change
    // which control each one addresses. For units the deed-number band stays unset here and keeps
    // its state; for other properties it is switched on below.
    view = {false, true, true, false, false, std::nullopt, true, std::nullopt, true, true, false};
    if (units)
      formType = 1;
    else
      view.deedNumberBand = true;
  } else if (mode == 1) {
    view = {true, true, false, true, true, false, false, false, true, false, false};
    if (units) {
      formType = 2;
      // Only mode 1 splits; mode 2 leaves the deeds as they are. The units sheet reads its list
      // again only when a split took place.
      view.rereadUnits = SplitUnitDeed(identification);
    }
  } else if (mode == 2) {
    view = {true, false, false, true, true, std::nullopt, false, true, false, false, false};
    if (units) formType = 2;
  }
  // Applied after the mode's values so that it wins over them: in mode 0 insertFromViewer turns
  // from true to false.
  if (bankInternal) {
    view.insertFromViewer = false;
    view.addFromViewer = false;
  }
  // For properties other than units, and for a mode above 2, this writes back the value read at
  // the start.
  identification.SetByte("LV form type", formType);
  return view;
}

void CopyLocationToLv(TKXDataObject& target, TKXDataObject& source) {
  // CopyLvLocation with the address flag also overwrites "UliceNonExist", so the deed's value is
  // saved first and put back afterwards.
  const bool ownNoStreet = target.GetBool("UliceNonExist");
  CopyLvLocation(target, source, 1);
  target.SetBool("UliceNonExist", ownNoStreet);
}

void CopyLocationToLvs(TKXDataObject& identification) {
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification)) CopyLocationToLv(*deed, identification);
}

std::int64_t ParcelMapId(const char* text) {
  if (!text) return 0;
  const char* end = text + std::strlen(text);
  std::int64_t id = 0;
  // The whole text must be consumed: "123" gives 123, but "123a" stops early and gives 0, as do a
  // leading blank and a number beyond 64 bits. Since 0 stands for no identifier, the collecting
  // code drops it.
  const auto [rest, error] = std::from_chars(text, end, id);
  return error == std::errc() && rest == end ? id : 0;
}

ParcelMapIds CollectParcelMapIds(TKXDataObject& root) {
  ParcelMapIds ids;
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  for (TKXDataObject* deed : RecordsOf(identification ? identification->GetList("Listy vlastnictvi") : nullptr)) {
    for (TKXDataObject* parcel : RecordsOf(deed->GetList("Pozemky")))
      if (const std::int64_t id = ParcelRecordMapId(*parcel); id != 0)
        (parcel->GetBool("IsUsed") ? ids.used : ids.other).push_back(id);
    for (TKXDataObject* unit : RecordsOf(deed->GetList("Jednotky"))) {
      if (!unit->GetBool("IsUsed")) continue;
      // AppendMapIdOnce compares with everything in used so far, the deed's own used parcels
      // included. A parcel shared by two units is added by the first and skipped for the second.
      for (TKXDataObject* parcel : RecordsOf(unit->GetList("Pozemky")))
        if (const std::int64_t id = ParcelRecordMapId(*parcel); id != 0) AppendMapIdOnce(ids.used, id);
    }
  }
  TKXDataObject* findings = root.GetDataObject("Nalez");
  for (TKXDataObject* parcel : RecordsOf(findings ? findings->GetList("Pristupove pozemky") : nullptr))
    if (parcel->GetBool("IsValidated"))
      if (const std::int64_t id = ParcelRecordMapId(*parcel); id != 0) ids.access.push_back(id);
  return ids;
}
