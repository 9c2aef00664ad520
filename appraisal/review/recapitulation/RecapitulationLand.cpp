/*
 * Turns the areas and prices of agricultural and forest land into the figures of "Rekapitulace",
 * without any rows. Type 165 is summed from the land records of its land objects, type 161 from
 * the methods of its land sections, and both fill the same LandSums. LandValue then weighs the
 * yield against the comparisons, and WriteLandFigures stores the result with the area and unit
 * price of each kind. The hook that recomputes the used objects has to run before the summing,
 * which reads the methods' results.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The land kinds the recapitulation reports, with their area and unit-price items.
enum LandKind { kArable, kGrassland, kVineyard, kHopGarden, kOrchard, kForest, kOther, kKindCount };

struct KindItems {
  const char* area;
  const char* unitPrice;
};

// Indexed by LandKind, so the entries must keep the order of the enum; kKindCount has to stay its
// last value because it sizes this table and the arrays of LandSums.
constexpr std::array<KindItems, kKindCount> kKindItems = {{
    {"Vymera orna", "JC orna"},
    {"Vymera travni", "JC travni porost"},
    {"Vymera vinice", "JC vinice"},
    {"Vymera chmelnice", "JC chmelnice"},
    {"Vymera sady", "JC sady"},
    {"Vymera lesy", "JC lesy"},
    {"Vymera ostatni", "JC ostatni"},
}};

// The kind of a land record's "DruhPozemkuCode"; 3 and unknown codes are other land.
LandKind KindOfCode(std::uint32_t code) {
  // The codes run in another order than LandKind (code 1 is the hop garden, while the enum's 1 is
  // grassland), so a cast cannot replace the switch.
  switch (code) {
    case 0: return kArable;
    case 1: return kHopGarden;
    case 2: return kVineyard;
    case 4: return kOrchard;
    case 5: return kGrassland;
    case 6: return kForest;
    default: return kOther;
  }
}

// Both ways of summing start from zeros and fill different parts: the land records give areas and
// prices by kind, the land methods give areas and the yield and comparison sums.
struct LandSums {
  std::uint32_t total = 0;
  std::array<std::uint32_t, kKindCount> area{};
  std::array<double, kKindCount> price{};
  // Yield (Y) and comparison by soil units (P) and by unit prices (Q).
  double yield = 0, bySoil = 0, byUnitPrice = 0;

  // Areas go in only through here, which keeps total equal to the sum of the kinds.
  void AddArea(LandKind kind, std::uint32_t value) {
    total += value;
    area[kind] += value;
  }
};

// An object without a record counts as unused; "Is active" is not asked here.
bool IsUsed(const TRecapObjectView& object) { return object.data && object.data->GetBool("Is used"); }

// The land appraisal: the land records of its land objects, by kind.
void SumLandRecords(const TRecapObjects& objects, LandSums& sums) {
  for (const TRecapObjectView& object : objects) {
    if (!IsUsed(object) || object.sectionCode != "SG_POZEMKY") continue;
    for (const TRecapMethodView& method : object.methods) {
      if (!method.data) continue;
      ForEachRow(method.data->GetList("Pozemky"), [&](TKXDataObject& record) {
        const LandKind kind = KindOfCode(record.GetDword("DruhPozemkuCode"));
        const double area = record.GetDouble("Rozloha");
        // Each record loses its fraction before it is added: two records of 10.6 give 20, not 21.
        // A record without an area can still add its price below.
        if (!is_NaN(area)) sums.AddArea(kind, std::uint32_t(std::trunc(area)));
        AddIfFilled(sums.price[kind], record.GetDouble("Cena"));
      });
    }
  }
}

void AddParcelAreas(const TRecapMethodView& method, LandKind kind, LandSums& sums) {
  if (!method.data) return;
  ForEachRow(method.data->GetList("Pozemky"), [&](TKXDataObject& parcel) {
    const std::uint32_t area = parcel.GetDword("Vymera");
    if (!is_NaN(area)) sums.AddArea(kind, area);
  });
}

// The method's price rounded to hundredths; empty prices add nothing.
void AddPrice(double& sum, const TRecapMethodView& method) {
  // A method without results is treated like one with an empty price.
  const double price = method.results ? method.results->GetDouble("Cena") : KX_NaN;
  if (!is_NaN(price)) sum += RoundByStep(price);
}

// Arable land and grassland are valued by comparison and by yield; the comparison by soil
// units also gives the area.
void SumComparedLand(const TRecapObjectView& object, LandKind kind, const char* yieldVariant, LandSums& sums) {
  // The variant code decides which sum a method feeds, and other variants add nothing. Only the
  // comparison by soil units brings the area, since adding it for each method would count the same
  // parcels repeatedly.
  for (const TRecapMethodView& method : object.methods) {
    if (method.variantCode == "ZS bpejporov") {
      AddPrice(sums.bySoil, method);
      AddParcelAreas(method, kind, sums);
    } else if (method.variantCode == "ZS jtcporov") {
      AddPrice(sums.byUnitPrice, method);
    } else if (method.variantCode == yieldVariant) {
      AddPrice(sums.yield, method);
    }
  }
}

// The agricultural land: the land methods of its sections.
void SumLandMethods(const TRecapObjects& objects, LandSums& sums) {
  struct YieldSection {
    const char* code;
    LandKind kind;
  };
  constexpr YieldSection kYieldSections[] = {{"SG_VINICE", kVineyard}, {"SG_CHMELNICE", kHopGarden},
                                             {"SG_SADY", kOrchard},     {"SG_LESY", kForest},
                                             {"SG_OSTATNI_ZP", kOther}};
  for (const TRecapObjectView& object : objects) {
    if (!IsUsed(object)) continue;
    if (object.sectionCode == "SG_ORNA_PUDA") {
      SumComparedLand(object, kArable, "ZS hrre", sums);
      continue;
    }
    if (object.sectionCode == "SG_TRAVNI_POROST") {
      SumComparedLand(object, kGrassland, "ZS trava hrre", sums);
      continue;
    }
    // The sections below are valued by a single yield method, so an object with none or several
    // adds neither area nor price. Arable land and grassland must be handled before this test, as
    // they may have several methods.
    if (object.methods.size() != 1) continue;
    for (const YieldSection& section : kYieldSections) {
      if (object.sectionCode != section.code) continue;
      AddParcelAreas(object.methods.front(), section.kind, sums);
      AddPrice(sums.yield, object.methods.front());
    }
  }
}

// The yield weighs twice against the comparisons when both are known.
double LandValue(const LandSums& sums) {
  const double comparison = sums.bySoil + sums.byUnitPrice;
  // With a yield of 300 and comparisons of 100 and 50 the value is (600 + 50 + 100) / 3 = 250. If
  // either side is 0, the plain sum below is just the side that is known.
  if (sums.yield > 0 && comparison > 0) return RoundByStep((2 * sums.yield + sums.byUnitPrice + sums.bySoil) / 3);
  return sums.yield + sums.byUnitPrice + sums.bySoil;
}

void WriteLandFigures(TKXDataObject& recapitulation, const LandSums& sums, double value) {
  recapitulation.SetDouble("Vynosova SS", sums.yield);
  recapitulation.SetDouble("Porovnavaci SS", sums.bySoil + sums.byUnitPrice);
  recapitulation.SetDouble("Summa OCS", value);
  recapitulation.SetDword("Vymera zem", sums.total);
  double prices = 0;
  for (int kind = 0; kind < kKindCount; ++kind) {
    const KindItems& items = kKindItems[kind];
    recapitulation.SetDword(items.area, sums.area[kind]);
    // A kind without area gets 0 instead of a division by zero; a price of 50000 for an area of
    // 2000 gives 25.
    recapitulation.SetDouble(items.unitPrice, sums.area[kind] == 0 ? 0.0 : sums.price[kind] / sums.area[kind]);
    prices += sums.price[kind];
  }
  recapitulation.SetDouble("Vecna poz SS", prices);
  recapitulation.SetDouble("Vecna poz BS", KX_NaN);
  const double purchasePrice = recapitulation.GetDouble("Kupni cena");
  recapitulation.SetDouble("Jedn kupni cena",
                           !is_NaN(purchasePrice) && sums.total != 0 ? purchasePrice / sums.total : 0.0);
  const double usualPrice = recapitulation.GetDouble("Obvykla cena SS");
  // A usual price already entered stands; only an empty one, or one within 0.05 of zero, takes the
  // computed value.
  if (is_NaN(usualPrice) || std::fabs(usualPrice) < 0.05) recapitulation.SetDouble("Obvykla cena SS", value);
}

}  // namespace

double RecapitulateAgriculturalLand(TRecapAppraisal& appraisal) {
  TKXDataObject& root = appraisal.root;
  TKXDataObject& recapitulation = *root.GetDataObject("Rekapitulace");
  // Rows left from another kind of recapitulation would otherwise stay beside the new figures.
  for (const char* list : {"SS", "BS"})
    if (TKXList* rows = recapitulation.GetList(list)) rows->Clear(true);
  recapitulation.SetDouble("Investice SS", 0.0);
  if (appraisal.recomputeUsedObjects) appraisal.recomputeUsedObjects();
  LandSums sums;
  const std::int16_t type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  if (type == 165) SumLandRecords(appraisal.objects, sums);
  if (type == 161) SumLandMethods(appraisal.objects, sums);
  const double value = LandValue(sums);
  WriteLandFigures(recapitulation, sums, value);
  return value;
}
