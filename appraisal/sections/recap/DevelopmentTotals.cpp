/*
 * Adds up a development project's units and family houses and carries the sums into the
 * recapitulation. RecomputeUnitTotals works upwards: SumUnitKind writes each kind's totals into
 * the units overview, SumFamilyHouseTotals writes the houses' totals into "Develop", and only then
 * are both read back by item name and added. The records are the shared state between these steps,
 * so a sum read before its step would be the one stored earlier. For two property types the fresh
 * sums also cap the stored usual prices.
 */
#include "appraisal/sections/recap/DevelopmentTotals.h"

#include "appraisal/sections/recap/DevelopmentUnits.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

#include <cmath>
#include <string>

namespace {

// Adds the item over the list's records, empty values left out.
double DevelopmentListSum(TKXList* list, const char* item) {
  double sum = 0;
  if (!list) return sum;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* record = dynamic_cast<TKXDataObject*>(list->GetItem(std::uint16_t(i)));
    // A list item that is no data object reads as NaN, so it is left out just like an empty value.
    // One unchecked NaN would turn the whole sum into NaN.
    const double value = record ? record->GetDouble(item) : KX_NaN;
    if (!std::isnan(value)) sum += value;
  }
  return sum;
}

struct DevelopmentKindTotal {
  const char* unitItem;
  const char* suffix;
};

// The unit's item on the left is totalled under the suffix on the right. The future price loses
// its B on the way: the flats' "OCB" becomes "BOC", while "OCS" becomes "BOCS".
constexpr DevelopmentKindTotal kDevelopmentKindTotals[] = {
    {"KupniCena", "KC"}, {"OCB", "OC"}, {"OCS", "OCS"}, {"OCBDPH", "OCbezDPH"}, {"OCSDPH", "OCSbezDPH"},
};

// The row's item comes first, then the item of "Develop" that receives its sum.
constexpr const char* kDevelopmentHouseTotals[][2] = {
    {"OC Stavba SS", "Celkem stavby SS"},  {"OC Stavba BS", "Celkem stavby BS"},
    {"OC Pozemek", "Celkem pozemky"},      {"OCS", "Celkem OCS"},
    {"OCS bez DPH", "Celkem OCS bez DPH"}, {"OCB", "Celkem OCB"},
    {"OCB bez DPH", "Celkem OCB bez DPH"},
};

std::string DevelopmentTotalName(TUnitKind kind, const char* suffix) {
  return std::string(UnitKindInfo(kind).prefix) + suffix;
}

// A kind without a list still gets its totals written, as 0, so no earlier total survives.
void SumUnitKind(TKXDataObject& overview, TUnitKind kind) {
  TKXList* units = UnitList(overview, kind);
  for (const DevelopmentKindTotal& total : kDevelopmentKindTotals)
    overview.SetDouble(DevelopmentTotalName(kind, total.suffix).c_str(), DevelopmentListSum(units, total.unitItem));
  const TUnitKindInfo& info = UnitKindInfo(kind);
  overview.SetDouble(info.totalArea, DevelopmentListSum(units, info.area));
}

// The kinds' totals of one suffix added up.
double DevelopmentKindsSum(TKXDataObject* overview, const char* suffix) {
  double sum = 0;
  if (!overview) return sum;
  // These reads need no NaN check, because SumUnitKind has just written every one of them as a
  // number.
  for (TUnitKind kind : kUnitKinds) sum += overview->GetDouble(DevelopmentTotalName(kind, suffix).c_str());
  return sum;
}

// A stored usual price above its limit is lowered to it; empty counts as 0.
void DevelopmentLowerToLimit(TKXDataObject& recapitulation, const char* item, double limit) {
  // With a limit of 5 000 000 a stored 5 200 000 becomes 5 000 000, while 4 800 000 stays as it
  // is.
  const double stored = recapitulation.GetDouble(item);
  if ((std::isnan(stored) ? 0 : stored) > limit) recapitulation.SetDouble(item, limit);
}

}  // namespace

void SumFamilyHouseTotals(TKXDataObject& develop) {
  TKXList* rows = develop.GetList("Souhrn");
  for (const auto& [rowItem, total] : kDevelopmentHouseTotals)
    develop.SetDouble(total, DevelopmentListSum(rows, rowItem));
}

TUsualPriceLimits RecomputeUnitTotals(TKXDataObject& root) {
  TKXDataObject* overview = root.GetDataObject("Prehled jednotek");
  if (overview)
    for (TUnitKind kind : kUnitKinds) SumUnitKind(*overview, kind);
  TKXDataObject* develop = root.GetDataObject("Develop");
  if (develop) SumFamilyHouseTotals(*develop);
  TUsualPriceLimits limits;
  TKXDataObject* recapitulation = root.GetDataObject("Rekapitulace");
  if (!recapitulation) return limits;
  // Current state first, future state second, both taken from the totals SumFamilyHouseTotals has
  // just refreshed.
  const double houses[2] = {develop ? develop->GetDouble("Celkem OCS") : 0,
                            develop ? develop->GetDouble("Celkem OCB") : 0};
  const double current = DevelopmentKindsSum(overview, "OCS") + houses[0];
  const double future = DevelopmentKindsSum(overview, "OC") + houses[1];
  recapitulation->SetDouble("Summa OCS", current);
  recapitulation->SetDouble("Summa OCB", future);
  recapitulation->SetDouble("Summa OCS bez DPH", DevelopmentKindsSum(overview, "OCSbezDPH"));
  recapitulation->SetDouble("Summa OCB bez DPH", DevelopmentKindsSum(overview, "OCbezDPH"));
  const std::uint16_t propertyType = root.GetWord("Titulni strana.Typ nemovitosti");
  // The sums are already stored at this point; other property types merely get limits of 0 back.
  if (propertyType != 173 && propertyType != 174) return limits;
  if (AppraisalBuildingClass(root) == 1) {
    limits.current = current;
    DevelopmentLowerToLimit(*recapitulation, "Obvykla cena SS", current);
  }
  limits.future = future;
  DevelopmentLowerToLimit(*recapitulation, "Obvykla cena BS", future);
  return limits;
}
