#include "appraisal/identification/texts/AppraisedPropertyDescription.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/ShareSums.h"
#include "appraisal/identification/records/RecordText.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/identification/texts/ItemLabelParts.h"
#include "appraisal/identification/texts/ItemLabels.h"

#include <cstdint>
#include <optional>
#include <set>

using itemlabels::IsNamedByHelperText;

namespace {

constexpr std::uint32_t kSetsOfBuildings = 8;

std::uint32_t PropertyGroupOf(TKXDataObject& titlePage) {
  return PropertyTypeGroup(std::int16_t(titlePage.GetWord("Typ nemovitosti")));
}

const std::vector<TAppraisedObjectView>& AppraisedObjects(const TAppraisedPropertyView& appraisal) {
  const bool separateFuture = BuildingStateClass(appraisal.titlePage.GetDword("Typ stavby")) == 3;
  return separateFuture ? appraisal.futureObjects : appraisal.objects;
}

// The data of the object's first method when the object is a cost-method one; null otherwise.
TKXDataObject* CostMethodData(const TAppraisedObjectView& object) {
  if (object.sectionCode != "SG_OBJEKTY" || object.methods.empty()) return nullptr;
  return object.methods.front();
}

// Calls visit with the first method of each cost-method object that passes, stopping after the
// first unless the property is a set of buildings.
template <class Passes, class Visit>
void ForEachAppraisedMethod(const TAppraisedPropertyView& appraisal, bool onlyFirst, Passes passes, Visit visit) {
  bool first = true;
  for (const TAppraisedObjectView& object : AppraisedObjects(appraisal)) {
    if (!passes(object)) continue;
    TKXDataObject* method = CostMethodData(object);
    if (!method) continue;
    if (!first && onlyFirst) return;
    first = false;
    visit(*method);
  }
}

bool OnlyFirstObject(const TAppraisedPropertyView& appraisal) {
  return PropertyGroupOf(appraisal.titlePage) != kSetsOfBuildings;
}

TKXDataObject* AppraisedUnit(TKXDataObject* identification, TKXDataObject& method) {
  AnsiString ignored;
  return FindUnitByIndex(identification, method.GetDword("IdxStavbaLV"), ignored);
}

TKXDataObject* BuildingByIndex(TKXDataObject* identification, std::uint32_t index) {
  AnsiString ignored;
  return FindBuildingByIndex(identification, index, ignored);
}

// The unit's house number for the list: its own "CisloStavby" when the cadastre knows it, else
// its building's number, or the building's free text when that was entered by hand. The
// building's "CPAll" goes to buildingNumber whenever the unit or its building is a cadastre one.
AnsiString UnitHouseNumber(TKXDataObject* identification, TKXDataObject& unit, AnsiString& buildingNumber) {
  TKXDataObject* building = BuildingByIndex(identification, unit.GetDword("StavbaIdx"));
  if (!IsNamedByHelperText(unit)) {
    if (building) buildingNumber = Text(*building, "CPAll");
    return Text(unit, "CisloStavby");
  }
  if (!building) return AnsiString();
  if (IsNamedByHelperText(*building)) return Text(*building, "PomocnaIdent");
  buildingNumber = Text(*building, "CPAll");
  return buildingNumber;
}

void AppendToList(AnsiString& text, const AnsiString& piece) {
  if (!text.empty()) text += ", ";
  text += piece;
}

// The texts both descriptions build, unit by unit.
class UnitTexts {
 public:
  UnitTexts(TKXDataObject* identification, AnsiString& houseNumbers, AnsiString& buildingNumber, AnsiString& units)
      : identification_(identification), houseNumbers_(houseNumbers), buildingNumber_(buildingNumber), units_(units) {
    houseNumbers_.clear();
    buildingNumber_.clear();
    units_.clear();
  }

  // A unit whose house number is unknown adds nothing to the house numbers.
  void Add(TKXDataObject& unit) {
    const AnsiString houseNumber = UnitHouseNumber(identification_, unit, buildingNumber_);
    if (!houseNumber.empty() && listed_.insert(houseNumber).second) AppendToList(houseNumbers_, houseNumber);
    AppendToList(units_, UnitLabel(identification_, unit, false, false));
  }

 private:
  TKXDataObject* identification_;
  AnsiString& houseNumbers_;
  AnsiString& buildingNumber_;
  AnsiString& units_;
  std::set<AnsiString> listed_;
};

void ResetShare(TKXFraction& share) {
  share.SetEnableSimplify(true);
  share = TKXFraction(true);
}

// The unit's owners' share in the common parts: the used owners' shares of its deed (all of it
// when no deed holds the unit) times the unit's "SPodil 1"/"SPodil 2".
void AddUnitCommonShare(TKXDataObject* identification, TKXDataObject& unit, TKXFraction& share) {
  const std::optional<TKXFraction> commonParts = StoredShare(unit, "SPodil 1", "SPodil 2", false);
  if (!commonParts) return;
  TKXFraction owners(1, 1, false);
  if (TKXDataObject* lv = FindLvOfItem(identification, unit.GetDword("Index"))) owners = SumUsedOwnerShares(*lv);
  share = share + owners * *commonParts;
}

bool IsUsedAndActive(const TAppraisedObjectView& object) {
  return object.data && object.data->GetBool("Is used") && object.data->GetBool("Is active");
}

// The one building all units stand in, as long as no unit stands in another.
class CommonBuilding {
 public:
  void Add(TKXDataObject& unit) {
    const std::uint32_t building = unit.GetDword("StavbaIdx");
    if (is_NaN(building)) return;
    if (!building_) building_ = building;
    else if (*building_ != building) several_ = true;
  }

  std::optional<std::uint32_t> Single() const { return several_ ? std::nullopt : building_; }

 private:
  std::optional<std::uint32_t> building_;
  bool several_ = false;
};

void AddUsedOwnerShares(TKXDataObject& lv, TKXFraction& share) {
  itemsearch::FirstInList(lv.GetList("Vlastnici"), [&](TKXDataObject& owner) {
    if (!owner.GetBool("IsUsed")) return false;
    if (const std::optional<TKXFraction> owned = StoredShare(owner, "Podil 1", "Podil 2", true))
      share = share + *owned;
    return false;
  });
}

// The parcel under the building lies on the building's deed: by the cadastre's deed identifiers
// ("IdLV") when both carry one, else by the deed record holding the parcel.
bool ParcelOnSameLv(TKXDataObject& identification, TKXDataObject& lv, TKXDataObject& building) {
  TKXList* lvs = identification.GetList("Listy vlastnictvi");
  AnsiString ignored;
  TKXDataObject* parcel = FindParcelOfBuildingInList(lvs, building.GetDword("Index"), ignored);
  if (!parcel) return false;
  const AnsiString buildingLvId = Text(building, "IdLV");
  const AnsiString parcelLvId = Text(*parcel, "IdLV");
  if (!buildingLvId.empty() && !parcelLvId.empty()) return buildingLvId == parcelLvId;
  return FindLvOfItemInList(lvs, parcel->GetDword("Index")) == &lv;
}

}  // namespace

void DescribeAppraisedBuilding(const TAppraisedPropertyView& appraisal, AnsiString& houseNumbers,
                               AnsiString& buildingNumber, AnsiString& units, TKXFraction& share) {
  TKXDataObject* identification = appraisal.identification;
  UnitTexts texts(identification, houseNumbers, buildingNumber, units);
  ResetShare(share);
  ForEachAppraisedMethod(
      appraisal, OnlyFirstObject(appraisal), [](const TAppraisedObjectView&) { return true; },
      [&](TKXDataObject& method) {
        TKXDataObject* unit = AppraisedUnit(identification, method);
        if (!unit) return;
        texts.Add(*unit);
        AddUnitCommonShare(identification, *unit, share);
      });
}

void DescribeAppraisedBuildingHb(const TAppraisedPropertyView& appraisal, AnsiString& houseNumbers,
                                 AnsiString& buildingNumber, AnsiString& units, TKXFraction& share, bool& sameLv) {
  TKXDataObject* identification = appraisal.identification;
  UnitTexts texts(identification, houseNumbers, buildingNumber, units);
  ResetShare(share);
  CommonBuilding common;
  ForEachAppraisedMethod(appraisal, false, IsUsedAndActive, [&](TKXDataObject& method) {
    TKXDataObject* unit = AppraisedUnit(identification, method);
    if (!unit) return;
    common.Add(*unit);
    texts.Add(*unit);
  });
  const std::optional<std::uint32_t> building = common.Single();
  if (!building || !identification) return;
  AnsiString ignored;
  TKXDataObject* lv = FindLvOfBuilding(identification, *building, ignored);
  TKXDataObject* buildingRecord = BuildingByIndex(identification, *building);
  sameLv = lv && buildingRecord && ParcelOnSameLv(*identification, *lv, *buildingRecord);
  if (lv) AddUsedOwnerShares(*lv, share);
}

void AppraisedBuildingNumbers(const TAppraisedPropertyView& appraisal, AnsiString& text) {
  text.clear();
  ForEachAppraisedMethod(
      appraisal, OnlyFirstObject(appraisal), [](const TAppraisedObjectView&) { return true; },
      [&](TKXDataObject& method) {
        if (TKXDataObject* building = BuildingByIndex(appraisal.identification, method.GetDword("IdxStavbaLV")))
          AppendToList(text, Text(*building, "CP"));
      });
}
