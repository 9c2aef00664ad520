#include "appraisal/identification/sync/BuildingObjectsSync.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/sync/RowByIndex.h"
#include "appraisal/identification/sync/SyncSettings.h"
#include "appraisal/identification/sync/ValuedObjectsDocument.h"
#include "appraisal/identification/texts/ItemLabels.h"

#include <memory>
#include <vector>

namespace {

using titledeed::RecordsOf;

constexpr std::uint32_t kOtherBuilding = 1;
constexpr std::uint32_t kOtherUnit = 3;

// Whether the first method of the state's "SG_OBJEKTY" objects names the item; only the first
// object is asked unless allObjects is set. An object without methods ends the walk.
bool IsSubjectOfObjects(TValuedObjectsDocument& document, bool future, bool allObjects, std::uint32_t index) {
  for (TValuedObject* object : document.Objects(future)) {
    if (object->SectionCode() != "SG_OBJEKTY") continue;
    const std::vector<TValuedMethod> methods = object->Methods();
    if (methods.empty() || !methods.front().data) return false;
    if (methods.front().data->GetDword("IdxStavbaLV") == index) return true;
    if (!allObjects) return false;
  }
  return false;
}

bool IsSubjectOfProtocols(TKXDataObject& root, bool allProtocols, std::uint32_t index) {
  for (TKXDataObject* protocol : RecordsOf(root.GetList("Protokoly"))) {
    if (protocol->GetDword("IdxStavbaProtokolLV") == index) return true;
    if (!allProtocols) return false;
  }
  return false;
}

// Rebuilding "Ostatni stavby" of the land object's method. A row of an item that had one before
// keeps all the appraiser entered there; a unit's row shows its building's parcels as they are
// now, a building's row keeps the parcel text of its earlier row.
class OtherStructuresRebuild {
 public:
  OtherStructuresRebuild(TKXDataObject& method, TKXDataObject* identification)
      : method_(method), rows_(*method.GetList("Ostatni stavby")), earlier_(rows_), identification_(identification) {
    rows_.Clear(true);
  }

  void AddUnit(TKXDataObject& unit) {
    TKXDataClassObject& row = AddRow(unit.GetDword("Index"), unit.GetDword("StavbaIdx"), kOtherUnit);
    row.SetString("Identifikace", UnitLabel(identification_, unit, true, true));
    row.SetString("PC", ParcelsOfBuildingText(identification_, unit.GetDword("StavbaIdx")));
  }

  void AddBuilding(TKXDataObject& building) {
    const std::uint32_t index = building.GetDword("Index");
    const bool hadRow = FindRowByIndex(earlier_, index) != nullptr;
    TKXDataClassObject& row = AddRow(index, index, kOtherBuilding);
    row.SetString("Identifikace", BuildingLabel(identification_, building, true, true, false));
    if (!hadRow) row.SetString("PC", ParcelsOfBuildingText(identification_, index));
  }

  // The rows the user added by hand follow those from the title deeds.
  void KeepManualRows() {
    for (TKXDataObject* row : RecordsOf(&earlier_))
      if (!row->GetBool("IsKN"))
        rows_.Insert(new TKXDataClassObject(dynamic_cast<TKXDataClassObject*>(row)));
  }

 private:
  TKXDataClassObject& AddRow(std::uint32_t index, std::uint32_t buildingIndex, std::uint32_t kind) {
    std::unique_ptr<TKXDataClassObject> row = RowTakingOver(earlier_, index, method_.GetListClass("Ostatni stavby"));
    row->SetBool("IsKN", true);
    row->SetDword("Index", index);
    row->SetDword("StavbaIdx", buildingIndex);
    row->SetDword("DruhOstatniStavby", kind);
    TKXDataClassObject& added = *row;
    rows_.Insert(row.release());
    return added;
  }

  TKXDataObject& method_;
  TKXList& rows_;
  TKXList earlier_;
  TKXDataObject* identification_;
};

// Whether the building or unit the appraisal values is not named among the used items of the
// deeds' list ("Stavby", "Jednotky") yet: its first appraised object ("SG_OBJEKTY") names none of
// them, or is not made yet. Any of those items may be the one, so none of them is an accessory of
// it before the appraiser chooses.
bool AppraisedItemUnnamed(TValuedObjectsDocument& document, const std::vector<TKXDataObject*>& deeds,
                          const char* list) {
  TKXDataObject* valued = FirstMethodDataOfSection(document, "SG_OBJEKTY", false);
  if (!valued) return true;
  const std::uint32_t named = valued->GetDword("IdxStavbaLV");
  for (TKXDataObject* lv : deeds)
    for (TKXDataObject* item : RecordsOf(lv->GetList(list)))
      if (item->GetBool("IsUsed") && item->GetDword("Index") == named) return false;
  return true;
}

}  // namespace

bool IsBuildingAppraised(TValuedObjectsDocument& document, std::uint32_t buildingIndex) {
  const TSyncSettings settings = ReadSyncSettings(document.Root());
  if (settings.subject == psLand) return false;
  const bool allObjects = settings.propertyType == 81 || settings.propertyType == 82;
  return IsSubjectOfObjects(document, false, allObjects, buildingIndex);
}

bool IsUnitAppraised(TValuedObjectsDocument& document, std::uint32_t unitIndex) {
  TKXDataObject& root = document.Root();
  const TSyncSettings settings = ReadSyncSettings(root);
  if (settings.subject == psLand) return false;
  const bool allOfSet = settings.propertyType == 83 || settings.propertyType == 85;
  const std::uint8_t appraisalKind = root.GetByte("Druh odhadu");
  if (appraisalKind == 2 || appraisalKind == 3) return IsSubjectOfProtocols(root, allOfSet, unitIndex);
  if (IsSubjectOfObjects(document, false, allOfSet, unitIndex)) return true;
  return settings.subject == psUnit && settings.stateClass == 3 &&
         IsSubjectOfObjects(document, true, allOfSet, unitIndex);
}

void SyncBuildingObjectsWithLv(TValuedObjectsDocument* document) {
  if (!document) return;
  TKXDataObject& root = document->Root();
  TKXDataObject* method = FirstMethodDataOfSection(*document, "SG_POZEMKY", false);
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  if (!method || !method->GetList("Ostatni stavby") || !identification) return;
  const TSyncSettings settings = ReadSyncSettings(root);
  const bool unitMode = settings.subject == psUnit;
  TKXList* lvs = identification->GetList(settings.lvListsPerState ? "Listy vlastnictvi BS" : "Listy vlastnictvi");
  const bool allLvs = !titledeed::OnlyFirstDeedCounts(*identification);
  const std::vector<TKXDataObject*> deeds = titledeed::DeedsInUse(*identification, lvs);
  const bool buildingsListed =
      unitMode || settings.subject == psLand || !AppraisedItemUnnamed(*document, deeds, "Stavby");
  // An inspection protocol names its unit in the protocols, not in an object.
  const std::uint8_t appraisalKind = root.GetByte("Druh odhadu");
  const bool unitsListed = appraisalKind == 2 || appraisalKind == 3 || !AppraisedItemUnnamed(*document, deeds, "Jednotky");
  OtherStructuresRebuild rebuild(*method, identification);
  for (TKXDataObject* lv : deeds) {
    if (unitMode && unitsListed)
      for (TKXDataObject* unit : RecordsOf(lv->GetList("Jednotky")))
        if (unit->GetBool("IsUsed") && !IsUnitAppraised(*document, unit->GetDword("Index"))) rebuild.AddUnit(*unit);
    if (!buildingsListed) continue;
    for (TKXDataObject* building : RecordsOf(lv->GetList("Stavby"))) {
      if (!building->GetBool("IsUsed") || IsBuildingAppraised(*document, building->GetDword("Index"))) continue;
      AnsiString message;
      if (unitMode && FindUnitOfBuilding(lvs, allLvs, building->GetDword("Index"), message)) continue;
      rebuild.AddBuilding(*building);
    }
  }
  rebuild.KeepManualRows();
}
