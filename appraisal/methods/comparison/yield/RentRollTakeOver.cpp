/*
 * Rebuilds the rent rows "Vynosy" of a yield method from the rooms recorded in the objects' cost
 * methods. A take-over copies the old rows aside, empties the list, walks the objects, and finally
 * puts back the old rows not marked "Take". The copies have a second use: their unit rents pass to
 * new rows of the same place. The granularity decides whether a room becomes a row itself or its
 * area is summed by space type for a floor, an object or the whole part. Repricing existing rows
 * and appending flat rows work separately from this pass.
 */
#include "appraisal/methods/comparison/yield/RentRollTakeOver.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/yield/SpaceTypeNames.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/YieldRentRows.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/yield/YieldRentTakeOvers.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "appraisal/methods/comparison/rent/RentAnalysisRows.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cmath>
#include <iterator>
#include <string>

namespace {

// Rooms of a smaller counted area, and sums of a smaller area, give no row.
constexpr double kRentRollLeastArea = 0.01;
// Non-lettable space.
constexpr std::uint32_t kRentRollNonLettable = 9900;
// Property type whose cost method lists its units without floors.
constexpr std::uint16_t kRentRollUnitsWithoutFloors = 85;
// The first id of the cost-method variants.
constexpr std::uint16_t kRentRollCostVariantsId = 210;

// Categories are space type ids divided by 100, so this one starts at id 1000.
constexpr std::uint32_t kRentRollFirstCategory = 10;

bool RentRollSame(const TKXString& left, const std::string& right) { return right == left.c_str(); }

// Where the rows a take-over creates sit: object, parcel number, floor.
struct RentRollPlace {
  // Totals of an object leave the floor empty and totals of a part leave everything empty; old
  // rows are matched on the same empty texts.
  std::string object;
  std::string parcel;
  std::string floor;
};

// The unit rent of a new row: that of the first replaced row of the place (and type, when
// given); else the usual rent with the market-rent flag (written to "JCena"), else none (0).
// False when the row is to be left out: the usual rent it needs is empty.
bool RentRollUnitRent(const RentRollRentSource& rents, const RentRollPlace& place, const std::uint32_t* type,
                      TKXDataObject& row, std::uint32_t spaceType) {
  // Earlier rents come before the market rent, so a rent entered by hand survives a new take-over.
  // The copies are in the old list order, and the first match ends the search even if its rent is
  // empty.
  for (const auto& previous : rents.setAside) {
    if (!RentRollSame(previous->GetString("Objekt"), place.object) ||
        !RentRollSame(previous->GetString("Parcelni cislo"), place.parcel) ||
        !RentRollSame(previous->GetString("Podlazi"), place.floor))
      continue;
    // The type is compared for totals only; a row for a single room takes the rent of the first
    // old row at its place, whatever that row's type.
    if (type && previous->GetDword("Typ") != *type) continue;
    row.SetDouble("JCena", previous->GetDouble("JCena"));
    return true;
  }
  if (!rents.marketRent) return true;
  const double usual = UsualRentOfSpaceType(rents.root, spaceType);
  if (std::isnan(usual)) return false;
  row.SetDouble("JCena", usual);
  return true;
}

// A taken-over row of the place; null when its unit rent is missing.
TKXDataObject* RentRollNewRow(TKXList& target, TKXList* spaceTypes, const RentRollPlace& place, std::uint32_t type,
                              bool matchType, const char* name, double area, const RentRollRentSource& rents) {
  auto row = std::make_unique<TKXDataClassObject>(&DC_VYNOS_ITEM);
  row->SetDword("Typ", type);
  row->SetString("Typ str", SpaceTypeDisplayName(spaceTypes, type).c_str());
  row->SetString("Nazev", name);
  row->SetDouble("Vymera", area);
  row->SetString("Objekt", place.object.c_str());
  row->SetString("Parcelni cislo", place.parcel.c_str());
  row->SetString("Podlazi", place.floor.c_str());
  // Has to come before the insertion: when the rent is missing, the unfinished row is destroyed
  // here and the list stays untouched.
  if (!RentRollUnitRent(rents, place, matchType ? &type : nullptr, *row, type)) return nullptr;
  PriceRentRow(*row);
  // Marks the row as taken over, so the next take-over replaces it instead of keeping it.
  row->SetBool("Take", true);
  // The pointer gives up the row only after the insertion, which leaves the list as its holder;
  // the returned pointer is just for further filling.
  target.Insert(row.get());
  return row.release();
}

bool RentRollInSection(TKXObject& object) {
  if (!object.GetSection()) return false;
  const std::string code = object.GetSection()->code;
  return code == "SG_OBJEKTY" || code == "SG_OSTATNI";
}

// The parcel number of the object's building in the title deeds, by its first method's
// "IdxStavbaLV"; empty when it names none.
std::string RentRollParcelNumber(TKXDataObject& root, TKXObject& object) {
  TKXMethod* first = object.MethodCount() ? object.GetMethod(0) : nullptr;
  if (!first) return {};
  const std::uint32_t index = first->GetData().GetDword("IdxStavbaLV");
  if (is_NaN(index)) return {};
  AnsiString message;
  TKXList* lvs = root.GetList("Listy vlastnictvi.Listy vlastnictvi");
  TKXDataObject* found = FindBuildingOrPartByIndex(lvs, index, message);
  if (!found) {
    lvs = root.GetList("Listy vlastnictvi.Listy vlastnictvi BS");
    // The list variable must stay on the list that was searched last, because the parcel lookup
    // below searches the same one by the building's index.
    found = FindBuildingOrPartByIndex(lvs, index, message);
  }
  auto* record = dynamic_cast<TKXDataClassObject*>(found);
  if (!record) return {};
  if (record->GetDataClass() == &DC_LV_POZEMEK) return record->GetString("ParcelniCislo").c_str();
  if (record->GetDataClass() != &DC_LV_STAVBA) return {};
  std::string parcel = record->GetString("NaPozemkuPC").c_str();
  const std::uint32_t building = record->GetDword("Index");
  // The building's own parcel entry has priority; the text gathered from the parcels is used only
  // when that entry is empty.
  if (parcel.empty() && !is_NaN(building)) parcel = ParcelsOfBuildingTextFc(lvs, building).c_str();
  return parcel;
}

// One pass of the take-over from the cost method.
class RentRollCostTakeOver {
 public:
  // The list and the rent source are kept by reference, so both must outlive the pass. Call Object
  // for each object and then Finish once.
  RentRollCostTakeOver(TKXList& target, TKXList* spaceTypes, std::uint32_t granularity, const RentRollRentSource& rents)
      : target_(target), spaceTypes_(spaceTypes), granularity_(granularity), rents_(rents) {
    ResetSpaceTypeAreaSums(sums_, spaceTypes_);
  }

  void Object(TKXDataObject& root, TKXObject& object, bool unitsWithoutFloors) {
    place_.object = object.GetData().GetString("Name").c_str();
    place_.parcel = RentRollParcelNumber(root, object);
    // The header flag is armed once per object, not per method, so an object with several methods
    // gets one header row in room mode.
    headerPending_ = true;
    for (std::uint16_t m = 0; m < object.MethodCount(); ++m) {
      TKXMethod* method = object.GetMethod(m);
      // A method takes part only if it has a "Podlazi" list.
      if (!method || method->GetData().TestData("Podlazi") != dtList) continue;
      TKXDataObject& data = method->GetData();
      if (unitsWithoutFloors) {
        Rooms(data.GetList("Jednotky"));
        continue;
      }
      ForEachRecord(data.GetList("Podlazi"), [&](TKXDataObject* floor) {
        place_.floor = floor->GetString("Nazev").c_str();
        Rooms(floor->GetList("Jednotky"));
        // Writing the totals also clears the sums, so the next floor starts from nought.
        if (granularity_ == rgFloors) Totals(place_);
      });
    }
    // Runs after the loop over the methods, so areas of the same type from all floors and methods
    // of the object meet in one row.
    if (granularity_ == rgObjects) Totals({place_.object, place_.parcel, {}});
  }

  void Finish() {
    // At part level the sums have run through all objects, and without this call they would give
    // no rows. Two objects with 40 and 60 of one type end as a single row of 100.
    if (granularity_ == rgParts) Totals({});
  }

  int Taken() const { return taken_; }

 private:
  void Rooms(TKXList* rooms) {
    ForEachRecord(rooms, [&](TKXDataObject* room) {
      const std::uint32_t type = room->GetDword("Typ_vymery_ex");
      const double area = room->GetDouble("Prepoctena_plocha");
      // Areas are summed before the limits below apply; AppendSpaceTypeTotals tests the sum
      // instead. Three rooms of 0.005 give no rows singly, but their sum of 0.015 does.
      if (granularity_ != rgRooms) {
        AddSpaceTypeArea(sums_, type, area);
        return;
      }
      // Written as a negation so that an empty area, which fails the comparison, is left out as
      // well.
      if (!(area > kRentRollLeastArea) || type == kRentRollNonLettable) return;
      TKXDataObject* row =
          RentRollNewRow(target_, spaceTypes_, place_, type, false, room->GetString("Nazev").c_str(), area, rents_);
      if (!row) return;
      row->SetBool("IsHeader", headerPending_);
      // Cleared only once a row exists, so when the first rooms are left out the flag passes to
      // the next one that gives a row.
      headerPending_ = false;
      ++taken_;
    });
  }

  void Totals(const RentRollPlace& place) {
    const int appended = AppendSpaceTypeTotals(target_, sums_, spaceTypes_, place.floor.c_str(), place.parcel.c_str(),
                                               place.object.c_str(), rents_);
    taken_ += appended;
    ResetSpaceTypeAreaSums(sums_, spaceTypes_);
  }

  TKXList& target_;
  TKXList* spaceTypes_;
  std::uint32_t granularity_;
  const RentRollRentSource& rents_;
  SpaceTypeAreaSums sums_;
  RentRollPlace place_;
  bool headerPending_ = false;
  int taken_ = 0;
};

// The objects of the state whose rows a take-over reads: of the part, when the appraisal has
// parts, and of the sections given.
template <class Visit>
void ForEachRentRollObject(TKXReview& document, std::uint32_t partIndex, bool future, Visit visit) {
  TKXList* objects = document.Objects(future);
  if (!objects) return;
  // In an appraisal without parts the part index is ignored. Sections are left to the visitor,
  // because the two callers accept different ones.
  const bool byPart = document.GetRootData().GetByte("Titulni strana.Druh casti") != 0;
  for (std::uint16_t i = 0; i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    if (!object) continue;
    if (byPart && object->GetData().GetDword("Part index") != partIndex) continue;
    visit(*object);
  }
}

}  // namespace

void ResetSpaceTypeAreaSums(SpaceTypeAreaSums& sums, TKXList* spaceTypes) {
  sums.clear();
  // The sums follow the order of the space types, and so do the total rows made from them.
  ForEachRecord(spaceTypes, [&](TKXDataObject* type) { sums.push_back({std::int32_t(type->GetDword("Id")), 0}); });
  // The entry with id -1 ends the list; the loops that add and write out areas stop at it, so it
  // must stay last.
  sums.push_back({-1, 0});
}

void AddSpaceTypeArea(SpaceTypeAreaSums& sums, std::uint32_t id, double area) {
  for (SpaceTypeAreaSum& sum : sums) {
    // Reaching the end entry means the type is not in the space type list, and its area is
    // dropped.
    if (sum.id == -1) return;
    if (std::uint32_t(sum.id) != id) continue;
    sum.area += area;
    return;
  }
}

double UsualRentOfSpaceType(TKXDataObject* root, std::uint32_t id) {
  if (is_NaN(id)) return 0;
  const std::uint32_t category = id / 100;
  // 0 and NaN mean different things to the callers: with 0 a row is still made or repriced, with
  // NaN it is left out or keeps its rent. Id 950 falls in category 9, below the first, and gives
  // 0.
  if (category < kRentRollFirstCategory || category >= kRentRollFirstCategory + kRentRollAnalysisKinds) return 0;
  return UsualRentOfSpaceCategory(root, id);
}

RentRollRentSource::RentRollRentSource(TKXDataObject* root, bool marketRent) : root(root), marketRent(marketRent) {}
RentRollRentSource::~RentRollRentSource() = default;

int AppendSpaceTypeTotals(TKXList& target, const SpaceTypeAreaSums& sums, TKXList* spaceTypes, const char* floorName,
                          const char* parcelNumber, const char* objectName, const RentRollRentSource& rents) {
  const RentRollPlace place{objectName, parcelNumber, floorName};
  int appended = 0;
  for (const SpaceTypeAreaSum& sum : sums) {
    if (sum.id == -1) break;
    if (!(sum.area > kRentRollLeastArea) || std::uint32_t(sum.id) == kRentRollNonLettable) continue;
    TKXDataObject* row =
        RentRollNewRow(target, spaceTypes, place, std::uint32_t(sum.id), true, "celkem", sum.area, rents);
    if (!row) continue;
    // Tied to the rows really appended, so a type left out for its area or missing rent does not
    // use up the header.
    row->SetBool("IsHeader", appended == 0);
    ++appended;
  }
  return appended;
}

int TakeOverRentRollRows(TKXReview& document, TKXDataObject& yieldData, TKXList* spaceTypes, std::uint32_t partIndex,
                         bool future, bool marketRent) {
  TKXList* rows = yieldData.GetList("Vynosy");
  // Without the list nothing is changed.
  if (!rows) return 0;
  TKXDataClassObject& root = document.GetRootData();
  RentRollRentSource rents(&root, marketRent);
  // The copies must be complete before the list is emptied, since both the rent matching and the
  // rows put back at the end depend on them.
  ForEachRecord(rows, [&](TKXDataObject* row) {
    auto copy = std::make_unique<TKXDataClassObject>(&DC_VYNOS_ITEM);
    copy->Assign(row);
    rents.setAside.push_back(std::move(copy));
  });
  rows->Clear(true);
  const bool unitsWithoutFloors = root.GetWord("Titulni strana.Typ nemovitosti") == kRentRollUnitsWithoutFloors;
  // A method that never had its level chosen shows its rows per room, and takes them so.
  std::uint32_t granularity = yieldData.GetDword("Granularity");
  if (granularity > rgParts) granularity = rgRooms;
  RentRollCostTakeOver pass(*rows, spaceTypes, granularity, rents);
  ForEachRentRollObject(document, partIndex, future, [&](TKXObject& object) {
    if (RentRollInSection(object)) pass.Object(root, object, unitsWithoutFloors);
  });
  pass.Finish();
  // The kept rows follow the new ones in their old order and do not count in the result: five old
  // rows, two of them unmarked, and four new ones leave six rows and return 4.
  for (const auto& previous : rents.setAside)
    if (!previous->GetBool("Take"))
      if (TKXDataObject* kept = AppendListRecord(&yieldData, "Vynosy")) kept->Assign(previous.get());
  return pass.Taken();
}

int RepriceRentRollRows(TKXDataObject& yieldData, TKXDataObject* root, bool marketRent) {
  int priced = 0;
  ForEachRecord(yieldData.GetList("Vynosy"), [&](TKXDataObject* row) {
    // Without market rents each row's unit rent is reset to 0, whether or not the row was taken
    // over.
    const double unitRent = marketRent ? UsualRentOfSpaceType(root, row->GetDword("Typ")) : 0;
    if (std::isnan(unitRent)) return;
    row->SetDouble("JCena", unitRent);
    // Counts only the rows for which the pricing reports success; the unit rent has been replaced
    // in the others too.
    if (PriceRentRow(*row)) ++priced;
  });
  return priced;
}

void AppendCostUnitRentRows(TKXReview& document, TKXDataObject& yieldData, std::uint32_t partIndex, bool future,
                            double unitRent) {
  ForEachRentRollObject(document, partIndex, future, [&](TKXObject& object) {
    // Narrower than the take-over, which also reads "SG_OSTATNI".
    if (!object.GetSection() || std::string(object.GetSection()->code) != "SG_OBJEKTY") return;
    for (std::uint16_t m = 0; m < object.MethodCount(); ++m) {
      TKXMethod* method = object.GetMethod(m);
      // The variant's first id tells cost methods from the object's other methods; a method
      // without a variant is passed over.
      if (!method || !method->GetVariant() || method->GetVariant()->firstId != kRentRollCostVariantsId) continue;
      AppendFlatRentRow(yieldData, object.GetData().GetString("Name").c_str(), method->GetData(),
                        CurrentBuildingPriceCatalogue().FlatFloorItems(), unitRent);
    }
  });
}
