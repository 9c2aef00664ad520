#include "appraisal/identification/deeds/ShareSums.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/search/ItemSearch.h"

using itemsearch::AllLvs;
using itemsearch::FirstInList;
using itemsearch::ForEachItem;
using itemsearch::HasIndex;

namespace {

// The sum so far and whether anything matched, which a sum of empty shares still tells.
struct ShareSum {
  TKXFraction sum{true};
  bool counted = false;

  void Add(TKXDataObject& record, const char* numeratorKey, const char* denominatorKey) {
    counted = true;
    if (std::optional<TKXFraction> share = StoredShare(record, numeratorKey, denominatorKey, true)) sum = sum + *share;
  }

  bool Hand(std::int64_t& numerator, std::int64_t& denominator) const {
    numerator = sum.GetNumerator();
    denominator = sum.GetDenominator();
    return counted;
  }
};

bool IsAddedToFunctionalUnit(TKXDataObject& item) { return item.GetBool("FCAddItem") && !item.GetBool("FCDelItem"); }

// The unit's building, or none when its "StavbaIdx" holds no value.
std::optional<std::uint32_t> BuildingOf(TKXDataObject& unit) {
  const std::uint32_t building = unit.GetDword("StavbaIdx");
  if (is_NaN(building)) return std::nullopt;
  return building;
}

void AddBuildingShare(ShareSum& sum, TKXDataObject& unit, std::uint32_t buildingIndex) {
  if (BuildingOf(unit) == buildingIndex) sum.Add(unit, "SPodil 1", "SPodil 2");
}

// The unit's land share counts once for every parcel of lvs under its building that is the
// parcel asked for; its other parcels count by their own shares.
void AddParcelShares(ShareSum& sum, TKXList* lvs, TKXDataObject& unit, std::uint32_t parcelIndex) {
  if (const std::optional<std::uint32_t> building = BuildingOf(unit)) {
    ForEachItem(AllLvs(lvs), "Pozemky", [&](TKXDataObject&, TKXDataObject& parcel) {
      if (HasIndex(parcel, "StavbaIdx", *building) && HasIndex(parcel, "Index", parcelIndex))
        sum.Add(unit, "SPodil P1", "SPodil P2");
    });
  }
  FirstInList(unit.GetList("Ostatni pozemky"), [&](TKXDataObject& other) {
    if (HasIndex(other, "Index", parcelIndex)) sum.Add(other, "Podil 1", "Podil 2");
    return false;
  });
}

// Calls visit with every unit of the current state and every unit added to the functional unit
// in the future state, with the list of deeds of the unit's state.
template <class Visit>
void ForEachFunctionalUnitUnit(TKXDataObject& identification, Visit visit) {
  TKXList* current = identification.GetList("Listy vlastnictvi");
  ForEachItem(AllLvs(current), "Jednotky", [&](TKXDataObject&, TKXDataObject& unit) { visit(current, unit); });
  TKXList* future = identification.GetList("Listy vlastnictvi BS");
  ForEachItem(AllLvs(future), "Jednotky", [&](TKXDataObject&, TKXDataObject& unit) {
    if (IsAddedToFunctionalUnit(unit)) visit(future, unit);
  });
}

}  // namespace

std::optional<TKXFraction> StoredShare(TKXDataObject& record, const char* numeratorKey, const char* denominatorKey,
                                       bool enableSimplify) {
  const std::uint64_t numerator = record.GetQword(numeratorKey);
  const std::uint64_t denominator = record.GetQword(denominatorKey);
  if (is_NaN(numerator) || is_NaN(denominator) || denominator == 0) return std::nullopt;
  return TKXFraction(std::int64_t(numerator), std::int64_t(denominator), enableSimplify);
}

TKXFraction SumUsedOwnerShares(TKXDataObject& lv) {
  ShareSum sum;
  FirstInList(lv.GetList("Vlastnici"), [&](TKXDataObject& owner) {
    if (owner.GetBool("IsUsed")) sum.Add(owner, "Podil 1", "Podil 2");
    return false;
  });
  return sum.sum;
}

bool SumBuildingUnitSharesFc(TKXDataObject& identification, std::uint32_t buildingIndex, std::int64_t& numerator,
                             std::int64_t& denominator) {
  ShareSum sum;
  ForEachFunctionalUnitUnit(identification,
                            [&](TKXList*, TKXDataObject& unit) { AddBuildingShare(sum, unit, buildingIndex); });
  return sum.Hand(numerator, denominator);
}

bool SumParcelSharesFc(TKXDataObject& identification, std::uint32_t parcelIndex, std::int64_t& numerator,
                       std::int64_t& denominator) {
  ShareSum sum;
  ForEachFunctionalUnitUnit(identification,
                            [&](TKXList* lvs, TKXDataObject& unit) { AddParcelShares(sum, lvs, unit, parcelIndex); });
  return sum.Hand(numerator, denominator);
}
