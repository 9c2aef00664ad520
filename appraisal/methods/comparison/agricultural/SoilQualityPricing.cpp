/*
 * Prices agricultural parcels from their soil-quality codes by three methods. Each one walks
 * "Pozemky", writes the unit price and price back into the parcels and sums price and area. Two of
 * them apply the coefficient index to the parcels' own average price; the JTC method uses that
 * average only to reduce the comparables and applies the index to their average instead. The unit
 * price times the total area then goes through FinishAgriculturalLandPrice, which gives the
 * answer. The context supplies the price lookup, the deeds and the district key, and the functions
 * among these may be absent.
 */
#include "appraisal/methods/comparison/agricultural/SoilQualityPricing.h"

#include <algorithm>
#include <cmath>

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/DistrictPriceLevels.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/IndexCoefficients.h"

namespace {

// Below this area (m²) a sum of areas counts as none.
constexpr double kSoilNoArea = 0.05;
// Divides the yearly amount: 0.80 a year becomes a unit price of 10.00.
constexpr double kHrreCapitalisation = 0.08;
// Scales the subsidy before it joins the unit price: 5000 adds 0.50.
constexpr double kSubsidyPerSquareMetre = 0.0001;

// The official price of the parcel's code, 0 when the list lacks it.
double OfficialSoilPrice(const AgriculturalLandContext& context, TKXDataObject& parcel, bool& found) {
  double price = 0;
  // Without a lookup the short circuit leaves found false. Callers need the flag, because a
  // returned 0 alone does not tell a missing code from a listed price of 0.
  found = context.officialPrice && context.officialPrice(std::int32_t(parcel.GetDword("BPEJ")), price);
  return found ? price : 0.0;
}

// The parcel's deed ("IdxLV"), else the first; null without deeds.
TKXDataObject* ParcelTitleDeed(TKXList* deeds, TKXDataObject& parcel) {
  const std::uint32_t id = parcel.GetDword("IdxLV");
  TKXDataObject* first = nullptr;
  TKXDataObject* own = nullptr;
  ForEachRecord(deeds, [&](TKXDataObject* lv) {
    // The two guards keep the first record and the first match, so a repeated "Id" further down
    // the list changes nothing.
    if (!first) first = lv;
    if (!own && lv->GetDword("Id") == id) own = lv;
  });
  return own ? own : first;
}

struct SoilSums {
  double area = 0;
  double price = 0;
};

// The average unit price of the comparables after their reduction to the subjects' price level
// and their index. A comparable without area has no unit price and stays out of the average.
double AverageReducedComparablePrice(TKXDataObject& data, double averageBasePrice) {
  // Example with a base price of 10: a comparable sold for 33000 with an area of 1000 has "JCS"
  // 33.00. Its "JC" of 12 gives "KA" 1.20, an index of 1.10 makes "IP" 1.32, and 33.00 / 1.32
  // gives "JCSU" 25.00, which enters the average. The caller must pass a base price other than 0,
  // since it is a divisor here.
  double sum = 0;
  std::size_t counted = 0;
  ForEachRecord(data.GetList("Srov_pozemky"), [&](TKXDataObject* comparable) {
    const double area = comparable->GetDouble("Vymera");
    // A missing area (NaN) and an area of 0 are treated alike, which also keeps the division below
    // from running on 0.
    const bool measured = !std::isnan(area) && area != 0;
    const double unitPrice = measured ? RoundTo2Decimals(comparable->GetDouble("CS") / area) : KX_NaN;
    comparable->SetDouble("JCS", unitPrice);
    const double reduction = RoundTo2Decimals(comparable->GetDouble("JC") / averageBasePrice);
    comparable->SetDouble("KA", reduction);
    const double index = ComputeCoefficientIndex(*comparable, JtcIndexCoefficients, *comparable);
    const double indexPrice = RoundTo2Decimals(reduction * index);
    comparable->SetDouble("IP", indexPrice);
    // The reduction and the index are already written at this point, so an unmeasured comparable
    // still shows them; only its unit prices stay empty.
    if (!measured) {
      comparable->SetDouble("JCSU", KX_NaN);
      return;
    }
    // The area threshold serves here as a floor for the divisor: an index price of 0.05 or less
    // gives 0 instead of a huge quotient, and that 0 still counts in the average.
    const double reduced = indexPrice > kSoilNoArea ? RoundTo2Decimals(unitPrice / indexPrice) : 0.0;
    comparable->SetDouble("JCSU", reduced);
    sum += reduced;
    ++counted;
  });
  return counted ? RoundTo2Decimals(sum / double(counted)) : 0.0;
}

}  // namespace

// The parcels must be priced before the comparables are touched, because their average official
// price is the divisor that reduces the comparables. The parcels' own "CenaC" therefore reaches
// the result only through that average; the final price is the comparables' average times the
// index times the total area.
double ComputeJtcComparisonLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  SoilSums sums;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    WriteParcelDeedText(context, *parcel);
    bool found = false;
    const double unitPrice = OfficialSoilPrice(context, *parcel, found);
    parcel->SetDouble("JC", unitPrice);
    const double area = LandParcelArea(*parcel);
    const double price = RoundTo2Decimals(area * unitPrice);
    parcel->SetDouble("CenaC", price);
    sums.price += price;
    sums.area += area;
  });
  results.SetDouble("Suma_zakl_cen", sums.price);
  results.SetDouble("Suma_vymer", sums.area);
  double averageBasePrice = sums.area > kSoilNoArea ? RoundTo2Decimals(sums.price / sums.area) : 0.0;
  // The comparables are reduced by this average: with none it is 1, leaving their own prices.
  if (averageBasePrice == 0) averageBasePrice = 1.0;
  results.SetDouble("Prum_zakl_cena", averageBasePrice);
  const double averageReduced = AverageReducedComparablePrice(data, averageBasePrice);
  results.SetDouble("Prum_JCSU", averageReduced);
  const double index = RoundTo2Decimals(ComputeCoefficientIndex(data, JtcIndexCoefficients, results));
  results.SetDouble("Index", index);
  const double subjectPrice = RoundTo2Decimals(averageReduced * index);
  results.SetDouble("Prum_JCO", subjectPrice);
  const double price = RoundTo2Decimals(subjectPrice * sums.area);
  results.SetDouble("PCena", price);
  return FinishAgriculturalLandPrice(data, results, price);
}

// Only the district price of a parcel is rounded here; the index, the parcel prices, the average
// and the total are stored as computed. Adding rounding to one of these steps would change the
// results.
double ComputeBpejComparisonLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  const double index = ComputeCoefficientIndex(data, BpejIndexCoefficients, results);
  results.SetDouble("Index", index);
  SoilSums sums;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    WriteParcelDeedText(context, *parcel);
    bool found = false;
    const double unitPrice = OfficialSoilPrice(context, *parcel, found);
    parcel->SetDouble("JC", unitPrice);
    // An appraisal without deeds has no district to go by: its parcels get no district price.
    TKXDataObject* deed = ParcelTitleDeed(context.titleDeeds, *parcel);
    std::int32_t key = 0;
    // The district comes from the deed's "KU", not from the parcel. Without a deed or a key
    // function the key stays 0.
    if (deed && context.districtKey) key = context.districtKey(deed->GetDword("KU"));
    const double coefficient = DistrictPriceCoefficient(std::int16_t(key));
    // An official price of 8.50 with a coefficient of 0.85 becomes 10.00. A coefficient of 0 gives
    // a price of 0 instead of a division by zero.
    const double districtPrice = coefficient != 0 ? RoundTo2Decimals(unitPrice / coefficient) : 0.0;
    parcel->SetDouble("CenaS", districtPrice);
    const double area = LandParcelArea(*parcel);
    const double price = districtPrice * area;
    parcel->SetDouble("CenaC", price);
    sums.area += area;
    sums.price += price;
  });
  results.SetDouble("Suma_vymer", sums.area);
  results.SetDouble("Suma_zakl_cen", sums.price);
  const double average = sums.area > kSoilNoArea ? sums.price / sums.area : 0.0;
  results.SetDouble("Prumerna_JCPO", average);
  const double subjectPrice = average * index;
  results.SetDouble("JCO", subjectPrice);
  const double price = subjectPrice * sums.area;
  results.SetDouble("PCena", price);
  return FinishAgriculturalLandPrice(data, results, price);
}

double PriceParcelByHrre(const AgriculturalLandContext& context, TKXDataObject& parcel, bool grassland) {
  bool found = false;
  // Only the flag matters here: the official price itself is dropped, and the list merely decides
  // whether the code may be priced.
  OfficialSoilPrice(context, parcel, found);
  double hrre = 0;
  double unitPrice = 0;
  if (found) {
    hrre = HrreForBpej(std::int32_t(parcel.GetDword("BPEJ")));
    const AgriculturalLandOptions& options = context.options;
    // "Oblast" is read for grassland only: 1 selects the other-areas subsidy, any other value the
    // mountain one.
    const double subsidy = !grassland                      ? options.arableSubsidy
                           : parcel.GetByte("Oblast") == 1 ? options.otherSubsidy
                                                           : options.mountainSubsidy;
    // With an HRRE of 0.80 and a subsidy of 5000 this is 10.00 + 0.50 = 10.50. Since 0.0 is the
    // first argument of std::max, a NaN also ends as 0.
    unitPrice = std::max(0.0, RoundTo2Decimals(hrre / kHrreCapitalisation + subsidy * kSubsidyPerSquareMetre));
  }
  parcel.SetDouble("HRRE", hrre);
  parcel.SetDouble("JCHRRE", unitPrice);
  return unitPrice;
}

double ComputeHrreLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results,
                       bool grassland) {
  const double index = RoundTo2Decimals(
      ComputeCoefficientIndex(data, grassland ? BpejIndexCoefficients : JtcIndexCoefficients, results));
  results.SetDouble("Index", index);
  SoilSums sums;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    WriteParcelDeedText(context, *parcel);
    const double unitPrice = PriceParcelByHrre(context, *parcel, grassland);
    const double area = LandParcelArea(*parcel);
    const double price = RoundTo2Decimals(unitPrice * area);
    parcel->SetDouble("CenaC", price);
    sums.area += area;
    sums.price += price;
  });
  results.SetDouble("Suma_vymer", sums.area);
  results.SetDouble("Suma_zakl_cen", sums.price);
  const double average = sums.area > kSoilNoArea ? RoundTo2Decimals(sums.price / sums.area) : 0.0;
  results.SetDouble("Prum_JCP", average);
  const double subjectPrice = RoundTo2Decimals(average * index);
  results.SetDouble("JCO", subjectPrice);
  const double price = RoundTo2Decimals(subjectPrice * sums.area);
  results.SetDouble("PCena", price);
  return FinishAgriculturalLandPrice(data, results, price);
}
