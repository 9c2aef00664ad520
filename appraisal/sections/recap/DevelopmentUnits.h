#pragma once

#include <cstdint>

class TKXDataObject;
class TKXList;

// The units of a development project of an apartment or multi-purpose building: the flats,
// non-residential units and garage places of the appraisal's units overview ("Prehled
// jednotek"), each kind with its own list of space types that carry the VAT rate. Every unit
// gets a usual price of the future state ("OCB") and of the current state ("OCS"), each with
// its price without VAT ("OCBDPH", "OCSDPH"). Empty values are NaN.

enum class TUnitKind : std::uint8_t { flats, nonResidential, garages };
inline constexpr TUnitKind kUnitKinds[] = {TUnitKind::flats, TUnitKind::nonResidential, TUnitKind::garages};

// Where a kind lives in the overview and how its totals are named.
struct TUnitKindInfo {
  const char* list;       // "Byty"
  const char* types;      // "Typy bytu"
  const char* prefix;     // "B": the totals BKC, BOC, BOCS, BOCbezDPH, BOCSbezDPH
  const char* area;       // the area its sheet shows and sums
  const char* totalArea;  // "SBCelkem"
  char letter;            // the kind in the CSV exchange
};
const TUnitKindInfo& UnitKindInfo(TUnitKind kind);

// The list of the kind; null when the overview has none.
TKXList* UnitList(TKXDataObject& overview, TUnitKind kind);
// The unit at the position of the kind's list; null outside it.
TKXDataObject* UnitAt(TKXDataObject& overview, TUnitKind kind, int index);

// The "DPH" of the last type of the kind's type list whose "Id" is the unit's "Typ prostoru";
// 0 without one.
double UnitVatRate(TKXDataObject& overview, TUnitKind kind, TKXDataObject& unit);
// price × 100 / (100 + rate), not rounded.
double PriceWithoutVat(double price, double rate);

// The value a set-usual-price command starts from.
enum class TUnitPriceSource : std::uint8_t { comparison, yield, cost };
const char* UnitPriceSourceItem(TUnitPriceSource source);  // "UC", "CV", "VHS"

// The construction progress (per cent) the current state is priced by: the unit's
// "Rozestavenost" while the building is under construction (building class 2), else 100.
double UnitProgress(TKXDataObject& unit, std::uint8_t buildingClass);

// Sets both usual prices of the unit from the future state's base, rounded half up to whole
// 10 000 Kč, the current one by the progress, each with its price without VAT.
void SetUnitUsualPrices(TKXDataObject& unit, double base, double rate, double progress);

// The building class of the appraisal whose root record this is ("Titulni strana.Typ stavby").
std::uint8_t AppraisalBuildingClass(TKXDataObject& root);

// The set-usual-price commands: every unit of the kind priced from the source value. The
// progress applies for building class 2, for every kind alike. Then the totals.
void SetUsualPricesFromSource(TKXDataObject& root, TUnitKind kind, TUnitPriceSource source);

// The base of the automatic usual price: the purchase price KC when it is above 1 and, for
// flats, 95 % of it lies below the rounded comparison value (or that is empty), for the other
// kinds the comparison value is above KC / 1.05; otherwise the rounded comparison value.
double AutomaticUsualPriceBase(TUnitKind kind, double purchasePrice, double roundedComparison);
// "Nastavit <ocou> automaticky": every unit of the kind priced by the automatic base. Then
// the totals.
void SetUsualPricesAutomatically(TKXDataObject& root, TUnitKind kind);

// The price without VAT of a typed usual price of the future (or the current) state.
void UsualPriceTyped(TKXDataObject& overview, TUnitKind kind, TKXDataObject& unit, bool future);
