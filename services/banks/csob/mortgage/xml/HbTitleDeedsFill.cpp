/*
 * Fills the filing record from a private copy of the title deeds, so that renumbering does not
 * touch the appraisal. Deeds go first, with their owners and parcels, then building rights,
 * buildings and other structures. The order matters: AddHbDeed stores the export number in the
 * copied deed's "Idx", and the later steps refer to deeds by it. A false result can come after
 * parts of the record are already filled, so the caller has to discard the record then.
 */
#include "services/banks/csob/mortgage/xml/HbTitleDeedsFill.h"

#include "services/banks/csob/mortgage/xml/HbBuildings.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbOtherStructures.h"
#include "services/banks/csob/mortgage/xml/HbParcels.h"
#include "services/banks/csob/mortgage/xml/HbPersons.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/ExportCopy.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <memory>
#include <vector>

namespace {

// The deeds the passes use: in LV mode 0 the first only, otherwise all that are used.
std::vector<TKXDataObject*> HbDeedsInUse(TKXDataObject& deeds) {
  // The pointers refer into the list passed in, so that list must stay alive and unchanged while
  // they are used. A deed without a boolean "IsUsed" counts as used. In mode 0 an unused first
  // deed is passed over and the next used one is taken.
  std::vector<TKXDataObject*> used;
  const bool firstOnly = deeds.GetByte("LV mode") == 0;
  ForEachRow(deeds.GetList("Listy vlastnictvi"), [&](TKXDataObject& deed) {
    if (firstOnly && !used.empty()) return;
    if (deed.TestData("IsUsed") == dtBool && !deed.GetBool("IsUsed")) return;
    used.push_back(&deed);
  });
  return used;
}

// Adds one deed with its owners and parcels. The person and parcel counters are references because
// they run on across deeds: if the first deed has three parcels they get 1 to 3, and the second
// deed starts at 4.
void AddHbDeed(TKXReview& appraisal, TKXDataObject& deed, std::uint32_t deedNumber, std::uint32_t& personNumber,
               std::uint32_t& parcelNumber, TKXDataObject& record) {
  // The number is written back into the copied deed because building rights and units read it from
  // there later.
  deed.SetDword("Idx", deedNumber);
  auto entry = std::make_unique<TKXDataClassObject>(&DC_XHBLV);
  entry->SetDword("IdxLV", deedNumber);
  entry->GetString("IdKN") = deed.GetString("IdKN");
  entry->GetString("Nazev") = deed.GetString("Nazev");
  // A deed still in the placeholder place goes out without an area, which the export names missing.
  const std::uint32_t area = titledeed::HasChosenPlace(deed) ? deed.GetDword("KU code") : kEmptyDword;
  entry->SetDword("Kod KU", area);
  TKXList& persons = *record.GetList("Osoby");
  TKXList& owners = *entry->GetList("Vlastnici");
  bool unknownType = false;
  ForEachRow(deed.GetList("Vlastnici"), [&](TKXDataObject& owner) {
    // A person owning shares in several deeds is searched for first, so the existing number is
    // used again. A negative result means not found.
    std::int64_t number = FindHbPerson(persons, owner, false, -1);
    if (number < 0) {
      number = AddHbPerson(persons, owner, personNumber, unknownType);
      // The next free number follows from the one AddHbPerson returned; a person found earlier
      // leaves the counter alone.
      personNumber = std::uint32_t(number) + 1;
    }
    auto share = std::make_unique<TKXDataClassObject>(&DC_XHBVlastnik);
    share->SetDword("IdxOsoba", std::uint32_t(number));
    share->SetQword("Podil 1", owner.GetQword("Podil 1"));
    share->SetQword("Podil 2", owner.GetQword("Podil 2"));
    // release() gives up the pointer, so from here on the list holds the share.
    owners.Insert(share.release());
  });
  // An owner the bank's format cannot name leaves the shares to be added by the bank.
  if (unknownType) owners.Clear(true);
  // "A" goes with an emptied owner list. Persons already added to "Osoby" for this deed are not
  // removed by the clearing.
  entry->SetString("PridatneSV", unknownType ? AnsiText("A") : AnsiText("N"));
  record.GetList("ListyVlastnictvi")->Insert(entry.release());
  ForEachRow(deed.GetList("Pozemky"), [&](TKXDataObject& parcel) {
    // The parcel takes the deed's area, including the empty value of a deed without a chosen
    // place. Area and number are set before AddHbParcel receives the parcel.
    parcel.SetDword("Kod KU", area);
    parcel.SetDword("Idx", parcelNumber);
    AddHbParcel(appraisal, *record.GetList("Pozemky"), parcel, deedNumber, parcelNumber);
    ++parcelNumber;
  });
}

// Having no method, or getting no building from BuildHbBuilding, adds nothing and still counts as
// success, so the result is true in both cases.
bool AppendHbBuilding(TKXReview& appraisal, TKXDataObject& deeds, TKXDataObject* method, TKXDataObject& record) {
  if (!method) return true;
  if (std::unique_ptr<TKXDataClassObject> building = BuildHbBuilding(appraisal, deeds, *method))
    record.GetList("Budovy")->Insert(building.release());
  return true;
}

// Calls visit with each valued building's first method's data; false when one has none.
template <class Visit>
bool ForEachHbValuedBuilding(TKXReview& appraisal, bool future, Visit visit) {
  TKXList* objects = appraisal.Objects(future);
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = static_cast<TKXObject*>(objects->GetItem(i));
    // Objects of other sections are skipped before the method check, so a missing method there
    // does not fail the export.
    if (!object || SectionCodeOf(*object) != "SG_OBJEKTY") continue;
    TKXMethod* method = object->MethodCount() > 0 ? object->GetMethod(0) : nullptr;
    // Stops at the first valued building without a method. Buildings before it have been visited
    // by then, and what visit did for them is not undone.
    if (!method) return false;
    visit(method->GetData());
  }
  return true;
}

// Chooses by property type which buildings are exported: the listed groups take the one method
// found for the section, type 83 matches valued buildings to the deeds, and group 12 with types 81
// and 82 takes the first method of each valued building. Other types add no building and succeed.
bool AddHbBuildings(TKXReview& appraisal, TKXDataObject& deeds, const std::vector<TKXDataObject*>& used,
                    std::int16_t type, bool future, TKXDataObject& record) {
  const std::uint32_t group = PropertyTypeGroup(type);
  switch (group) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 9: case 11: case 13: case 14: case 19:
      return AppendHbBuilding(appraisal, deeds, appraisal.FindMethodData("SG_OBJEKTY", future), record);
    default: break;
  }
  if (type == 83) {
    for (TKXDataObject* deed : used) {
      bool complete = true;
      ForEachRow(deed->GetList("Stavby"), [&](TKXDataObject& building) {
        // Once one scan has failed, the && keeps the remaining buildings of the deed from being
        // scanned.
        complete = complete && ForEachHbValuedBuilding(appraisal, future, [&](TKXDataObject& method) {
          AnsiString message;
          TKXDataObject* unit = FindUnitByIndex(&deeds, method.GetDword("IdxStavbaLV"), message);
          // The method points to a unit, and the unit to its building. With "IdxStavbaLV" 12 and
          // unit 12 having "StavbaIdx" 5, the method is appended while the building with "Index" 5
          // is visited. The output therefore follows the order of deeds and their buildings, not
          // that of the valued objects.
          if (unit && unit->GetDword("StavbaIdx") == building.GetDword("Index"))
            AppendHbBuilding(appraisal, deeds, &method, record);
        });
      });
      if (!complete) return false;
    }
    return true;
  }
  if (group == 12 || type == 81 || type == 82)
    return ForEachHbValuedBuilding(appraisal, future,
                                   [&](TKXDataObject& method) { AppendHbBuilding(appraisal, deeds, &method, record); });
  return true;
}

}  // namespace

bool FillHbTitleDeedsAndProperties(TKXReview& appraisal, TKXDataObject& record) {
  TKXDataClassObject& root = appraisal.GetRootData();
  auto* original = static_cast<TKXDataClassObject*>(root.GetDataObject("Listy vlastnictvi"));
  TKXDataClassObject deeds(original);
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  // Only the low byte of the building type is classified. Class 3 makes the building lookups below
  // use the future state.
  const bool future = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby") & 0xFF) == 3;
  // A unit appraisal in mode 0 does not use the copied deeds as they are: the copied list is
  // emptied and handed to PrepareLvForExport with the first original deed. The source is read from
  // the original because the copy has just been cleared.
  if (PropertySubjectCode(type) == psUnit && deeds.GetByte("LV mode") == 0) {
    TKXList& list = *deeds.GetList("Listy vlastnictvi");
    list.Clear(true);
    TKXList* originals = original->GetList("Listy vlastnictvi");
    if (originals && originals->GetCount() > 0)
      PrepareLvForExport(list, *static_cast<TKXDataClassObject*>(originals->GetItem(0)->GetInternalData()));
    // With mode 1, HbDeedsInUse no longer stops after the first deed of the rebuilt list, though
    // "IsUsed" still filters it.
    deeds.SetByte("LV mode", 1);
  }
  record.GetString("Ulice") = deeds.GetString("Ulice");
  record.GetString("Cislo orientacni") = deeds.GetString("Cislo orientacni");
  // Collected after the list may have been rebuilt, since clearing it would leave earlier pointers
  // dangling.
  const std::vector<TKXDataObject*> used = HbDeedsInUse(deeds);
  std::uint32_t deedNumber = 1, personNumber = 1, parcelNumber = 1;
  for (TKXDataObject* deed : used) AddHbDeed(appraisal, *deed, deedNumber++, personNumber, parcelNumber, record);
  if (root.GetBool("Titulni strana.Is pravo stavby"))
    for (TKXDataObject* deed : used) {
      // This is the number AddHbDeed assigned in the loop above, not the appraisal's own.
      const std::uint32_t number = deed->GetDword("Idx");
      ForEachRow(deed->GetList("Prava stavby"), [&](TKXDataObject& right) {
        AddHbBuildingRight(appraisal, deeds, *deed, *record.GetList("PravaStavby"), right, number);
      });
    }
  if (!AddHbBuildings(appraisal, deeds, used, type, future, record)) return false;
  const std::uint32_t group = PropertyTypeGroup(type);
  // These groups and types get no other structures. For the rest they come from the land method,
  // which is looked up with future false whatever the building state is.
  if (group != 16 && group != 12 && type != 171 && type != 172)
    if (TKXDataObject* land = appraisal.FindMethodData("SG_POZEMKY", false))
      ForEachRow(land->GetList("Ostatni stavby"), [&](TKXDataObject& row) {
        AddHbOtherStructure(appraisal, deeds, *record.GetList("OstatniStavby"), row);
      });
  return true;
}
