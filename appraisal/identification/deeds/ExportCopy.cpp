#include "appraisal/identification/deeds/ExportCopy.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/identification/deeds/ShareSums.h"
#include "appraisal/identification/search/ItemSearch.h"

#include <cstdint>
#include <memory>
#include <optional>

using itemsearch::FirstInList;
using itemsearch::IsUsable;

namespace {

// The land shares of the deed's usable units, added over common denominators without reducing.
// A unit whose land share holds no value adds nothing.
TKXFraction UnitsLandShare(TKXDataObject& lv) {
  TKXFraction sum(0, 1, false);
  FirstInList(lv.GetList("Jednotky"), [&sum](TKXDataObject& unit) {
    if (!IsUsable(unit)) return false;
    if (std::optional<TKXFraction> share = StoredShare(unit, "SPodil P1", "SPodil P2", false)) sum = sum + *share;
    return false;
  });
  return sum;
}

// Each owner's share times the factor, numerators and denominators multiplied apart. An owner
// whose share holds no value keeps it empty rather than a product of the empty marks.
void MultiplyOwnerShares(TKXDataObject& lv, const TKXFraction& factor) {
  FirstInList(lv.GetList("Vlastnici"), [&factor](TKXDataObject& owner) {
    if (!StoredShare(owner, "Podil 1", "Podil 2", false)) return false;
    owner.SetQword("Podil 1", owner.GetQword("Podil 1") * std::uint64_t(factor.GetNumerator()));
    owner.SetQword("Podil 2", owner.GetQword("Podil 2") * std::uint64_t(factor.GetDenominator()));
    return false;
  });
}

void Empty(TKXDataObject& lv, const char* listName) {
  if (TKXList* list = lv.GetList(listName)) list->Clear(true);
}

void Renumber(TKXDataObject& lv, const char* idx, const char* idKN, const char* number) {
  lv.SetDword("Idx", lv.GetDword(idx));
  lv.SetString("IdKN", lv.GetString(idKN));
  lv.SetString("Nazev", lv.GetString(number));
}

std::unique_ptr<TKXDataClassObject> CopyOf(const TKXDataClassObject& lv) {
  return std::make_unique<TKXDataClassObject>(lv);
}

// The list takes the copy over only once it holds it.
void Append(TKXList& target, std::unique_ptr<TKXDataClassObject> copy) {
  target.Insert(copy.get());
  copy.release();
}

}  // namespace

TKXList& PrepareLvForExport(TKXList& target, TKXDataClassObject& lv) {
  const AnsiString number = lv.GetString("Nazev");
  const AnsiString building = lv.GetString("LVStavba");
  const AnsiString land = lv.GetString("LVPozemek");
  bool second = false;

  std::unique_ptr<TKXDataClassObject> buildingDeed = CopyOf(lv);
  if (building != number) {
    const TKXFraction unitsLand = UnitsLandShare(*buildingDeed);
    Empty(*buildingDeed, "Jednotky");
    MultiplyOwnerShares(*buildingDeed, unitsLand);
    second = true;
  }
  if (land != building) {
    Empty(*buildingDeed, "Pozemky");
    second = true;
  }
  Renumber(*buildingDeed, "LVIdxStavba", "IdLVStavba", "LVStavba");
  Append(target, std::move(buildingDeed));
  if (!second) return target;

  second = false;
  std::unique_ptr<TKXDataClassObject> ownDeed = CopyOf(lv);
  Empty(*ownDeed, "Stavby");
  if (land == building) {
    Empty(*ownDeed, "Pozemky");
  } else if (land != number) {
    Empty(*ownDeed, "Pozemky");
    second = true;
  }
  Append(target, std::move(ownDeed));
  if (!second) return target;

  std::unique_ptr<TKXDataClassObject> landDeed = CopyOf(lv);
  Empty(*landDeed, "Stavby");
  Empty(*landDeed, "Jednotky");
  Renumber(*landDeed, "LVIdxPozemek", "IdLVPozemek", "LVPozemek");
  Append(target, std::move(landDeed));
  return target;
}
