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

#include <initializer_list>
#include <memory>

namespace {

using titledeed::RecordsOf;

constexpr std::uint32_t kOtherBuilding = 1;
constexpr std::uint32_t kOtherUnit = 3;

// What the appraiser entered in a row of a unit, taken over by the rebuilt row; a building's
// row also keeps its parcel text.
constexpr std::initializer_list<const char*> kUnitTexts = {"Nazev", "Popis", "Poznamka", "Jednotka"};
constexpr std::initializer_list<const char*> kBuildingTexts = {"Nazev", "PC", "Popis", "Poznamka", "Jednotka"};
constexpr std::initializer_list<const char*> kUnitChoices = {"Typ stavby", "Druh stavby", "Podlazi bytu",
                                                             "Dispozice bytu"};
constexpr std::initializer_list<const char*> kBuildingChoices = {"Typ stavby", "Druh stavby"};
constexpr std::initializer_list<const char*> kPrices = {"Mnozstvi", "JC",          "RC", "RCB", "Rozestavenost",
                                                        "Opotrebeni", "VH", "VHB"};

struct TakenOver {
  std::initializer_list<const char*> texts;
  std::initializer_list<const char*> choices;
};

void TakeOver(TKXDataObject& row, TKXDataObject& earlier, const TakenOver& items) {
  for (const char* text : items.texts) row.SetString(text, earlier.GetString(text));
  for (const char* choice : items.choices) row.SetDword(choice, earlier.GetDword(choice));
  for (const char* price : kPrices) row.SetDouble(price, earlier.GetDouble(price));
}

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

// Rebuilding "Ostatni stavby" of the land object's method.
class OtherStructuresRebuild {
 public:
  OtherStructuresRebuild(TKXDataObject& method, TKXDataObject* identification)
      : method_(method), rows_(*method.GetList("Ostatni stavby")), earlier_(rows_), identification_(identification) {
    rows_.Clear(true);
  }

  void AddUnit(TKXDataObject& unit) {
    TKXDataClassObject& row = NewRow(unit.GetDword("Index"), unit.GetDword("StavbaIdx"), kOtherUnit);
    row.SetString("Identifikace", UnitLabel(identification_, unit, true, true));
    row.SetString("PC", ParcelsOfBuildingText(identification_, unit.GetDword("StavbaIdx")));
    if (TKXDataObject* previous = FindRowByIndex(earlier_, unit.GetDword("Index")))
      TakeOver(row, *previous, {kUnitTexts, kUnitChoices});
  }

  void AddBuilding(TKXDataObject& building) {
    const std::uint32_t index = building.GetDword("Index");
    TKXDataClassObject& row = NewRow(index, index, kOtherBuilding);
    row.SetString("Identifikace", BuildingLabel(identification_, building, true, true, false));
    row.SetString("PC", ParcelsOfBuildingText(identification_, index));
    if (TKXDataObject* previous = FindRowByIndex(earlier_, index))
      TakeOver(row, *previous, {kBuildingTexts, kBuildingChoices});
  }

  // The rows the user added by hand follow those from the title deeds.
  void KeepManualRows() {
    for (TKXDataObject* row : RecordsOf(&earlier_))
      if (!row->GetBool("IsKN"))
        rows_.Insert(new TKXDataClassObject(dynamic_cast<TKXDataClassObject*>(row)));
  }

 private:
  TKXDataClassObject& NewRow(std::uint32_t index, std::uint32_t buildingIndex, std::uint32_t kind) {
    auto row = std::make_unique<TKXDataClassObject>(method_.GetListClass("Ostatni stavby"));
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
  OtherStructuresRebuild rebuild(*method, identification);
  for (TKXDataObject* lv : titledeed::DeedsInUse(*identification, lvs)) {
    if (unitMode)
      for (TKXDataObject* unit : RecordsOf(lv->GetList("Jednotky")))
        if (unit->GetBool("IsUsed") && !IsUnitAppraised(*document, unit->GetDword("Index"))) rebuild.AddUnit(*unit);
    for (TKXDataObject* building : RecordsOf(lv->GetList("Stavby"))) {
      if (!building->GetBool("IsUsed") || IsBuildingAppraised(*document, building->GetDword("Index"))) continue;
      AnsiString message;
      if (unitMode && FindUnitOfBuilding(lvs, allLvs, building->GetDword("Index"), message)) continue;
      rebuild.AddBuilding(*building);
    }
  }
  rebuild.KeepManualRows();
}
