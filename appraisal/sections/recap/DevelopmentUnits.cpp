/*
 * Prices the flats, non-residential units and garages of a development project. A command walks
 * the list of one kind through ForEachDevelopmentUnit, which hands each unit to a pricing function
 * together with its VAT rate and construction progress. SetUnitUsualPrices then writes the unit's
 * four prices, and the command ends by recomputing the totals, which are read from those stored
 * prices. The table of kinds supplies the item names, so the same code serves all three.
 */
#include "appraisal/sections/recap/DevelopmentUnits.h"

#include "appraisal/sections/recap/DevelopmentTotals.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

#include <cmath>

namespace {

// The rows must keep the order of TUnitKind, because UnitKindInfo uses the enum's value as the
// index.
constexpr TUnitKindInfo kDevelopmentUnitKinds[] = {
    {"Byty", "Typy bytu", "B", "Upravena plocha", "SBCelkem", 'B'},
    {"Nebyty", "Typy nebytu", "N", "Upravena plocha", "SNCelkem", 'N'},
    {"Garaze", "Typy garazi", "G", "Plocha", "SGPlocha", 'G'},
};

TKXDataObject* DevelopmentUnitRecord(TKXList& list, int index) {
  // The range is checked before the index is narrowed to 16 bits; a negative one would otherwise
  // wrap to a large position.
  if (index < 0 || index >= list.GetCount()) return nullptr;
  return dynamic_cast<TKXDataObject*>(list.GetItem(std::uint16_t(index)));
}

TKXDataObject* DevelopmentOverview(TKXDataObject& root) { return root.GetDataObject("Prehled jednotek"); }

// Calls price(unit, rate, progress) for each record of the kind's list. Without an overview or a
// list it does nothing, and the commands still recompute the totals afterwards.
template <typename Price>
void ForEachDevelopmentUnit(TKXDataObject& root, TUnitKind kind, Price price) {
  TKXDataObject* overview = DevelopmentOverview(root);
  TKXList* list = overview ? UnitList(*overview, kind) : nullptr;
  if (!list) return;
  // The class belongs to the whole appraisal, so it is read once before the loop.
  const std::uint8_t buildingClass = AppraisalBuildingClass(root);
  for (int i = 0; i < list->GetCount(); ++i)
    if (TKXDataObject* unit = DevelopmentUnitRecord(*list, i))
      price(*unit, UnitVatRate(*overview, kind, *unit), UnitProgress(*unit, buildingClass));
}

}  // namespace

const TUnitKindInfo& UnitKindInfo(TUnitKind kind) { return kDevelopmentUnitKinds[std::size_t(kind)]; }

TKXList* UnitList(TKXDataObject& overview, TUnitKind kind) { return overview.GetList(UnitKindInfo(kind).list); }

TKXDataObject* UnitAt(TKXDataObject& overview, TUnitKind kind, int index) {
  TKXList* list = UnitList(overview, kind);
  return list ? DevelopmentUnitRecord(*list, index) : nullptr;
}

double UnitVatRate(TKXDataObject& overview, TUnitKind kind, TKXDataObject& unit) {
  TKXList* types = overview.GetList(UnitKindInfo(kind).types);
  if (!types) return 0;
  const std::uint16_t type = unit.GetWord("Typ prostoru");
  double rate = 0;
  for (int i = 0; i < types->GetCount(); ++i) {
    TKXDataObject* entry = DevelopmentUnitRecord(*types, i);
    // The search goes on after a match, so among types with the same "Id" the last one decides the
    // rate.
    if (entry && entry->GetWord("Id") == type) rate = entry->GetDouble("DPH");
  }
  return rate;
}

// The rate is in per cent: 1 210 000 at 21 gives 1 000 000. A rate of 0 returns the price
// unchanged.
double PriceWithoutVat(double price, double rate) { return price * 100 / (100 + rate); }

const char* UnitPriceSourceItem(TUnitPriceSource source) {
  switch (source) {
    case TUnitPriceSource::comparison: return "UC";
    case TUnitPriceSource::yield: return "CV";
    case TUnitPriceSource::cost: return "VHS";
  }
  return "UC";
}

double UnitProgress(TKXDataObject& unit, std::uint8_t buildingClass) {
  return buildingClass == 2 ? unit.GetDouble("Rozestavenost") : 100.0;
}

void SetUnitUsualPrices(TKXDataObject& unit, double base, double rate, double progress) {
  const double future = RoundToTenThousands(base);
  unit.SetDouble("OCB", future);
  unit.SetDouble("OCBDPH", PriceWithoutVat(future, rate));
  // The current price starts from the rounded future price, not from the base. A base of 3 456 000
  // is stored as 3 460 000; at 45 per cent that gives 1 557 000, stored as 1 560 000.
  const double current = RoundToTenThousands(future * progress * 0.01);
  unit.SetDouble("OCS", current);
  unit.SetDouble("OCSDPH", PriceWithoutVat(current, rate));
}

std::uint8_t AppraisalBuildingClass(TKXDataObject& root) {
  return BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
}

void SetUsualPricesFromSource(TKXDataObject& root, TUnitKind kind, TUnitPriceSource source) {
  const char* item = UnitPriceSourceItem(source);
  ForEachDevelopmentUnit(root, kind, [item](TKXDataObject& unit, double rate, double progress) {
    SetUnitUsualPrices(unit, unit.GetDouble(item), rate, progress);
  });
  RecomputeUnitTotals(root);
}

// Take a purchase price of 4 000 000. For flats 95 % of it is 3 800 000, so a comparison value of
// 3 900 000 lets the purchase price through and 3 700 000 does not. For the other kinds 1.05 × 3
// 900 000 = 4 095 000 lets it through, while 1.05 × 3 800 000 = 3 990 000 does not.
double AutomaticUsualPriceBase(TUnitKind kind, double purchasePrice, double roundedComparison) {
  // NaN fails every comparison: an empty purchase price is never taken, and for the other
  // kinds neither is one against an empty comparison value.
  const bool purchaseTaken =
      purchasePrice > 1 &&
      (kind == TUnitKind::flats ? std::isnan(roundedComparison) || 0.95 * purchasePrice < roundedComparison
                                : 1.05 * roundedComparison > purchasePrice);
  return purchaseTaken ? purchasePrice : roundedComparison;
}

void SetUsualPricesAutomatically(TKXDataObject& root, TUnitKind kind) {
  ForEachDevelopmentUnit(root, kind, [kind](TKXDataObject& unit, double rate, double progress) {
    // Rounded before the choice, so the purchase price is tested against the same value that would
    // be used in its place.
    const double comparison = RoundToTenThousands(unit.GetDouble("UC"));
    SetUnitUsualPrices(unit, AutomaticUsualPriceBase(kind, unit.GetDouble("KupniCena"), comparison), rate, progress);
  });
  RecomputeUnitTotals(root);
}

// Refreshes just the net price of the state that was typed. The typed price is not rounded, the
// other state is left alone and the totals are not recomputed here.
void UsualPriceTyped(TKXDataObject& overview, TUnitKind kind, TKXDataObject& unit, bool future) {
  const double rate = UnitVatRate(overview, kind, unit);
  if (future)
    unit.SetDouble("OCBDPH", PriceWithoutVat(unit.GetDouble("OCB"), rate));
  else
    unit.SetDouble("OCSDPH", PriceWithoutVat(unit.GetDouble("OCS"), rate));
}
