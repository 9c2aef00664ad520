/*
 * Prices parcels by one shared walk, into which each land variant passes its own unit price rule
 * and rounding. The walk writes the deed text, unit price and price to each parcel and the sums to
 * the results. The price sum then goes through FinishAgriculturalLandPrice, whose answer is
 * returned; vineyards weigh the sum by the market coefficient before that step. Crop subsidies and
 * the market coefficient come from the context's options, so they are the same for all parcels of
 * a call.
 */
#include "appraisal/methods/comparison/agricultural/LandYieldPricing.h"


#include "core/data/KXDataObject.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/CropYields.h"
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"

namespace {

// Walks the parcels: the deed text, then the unit price that price writes to the parcel and
// its price, rounded by round; the sums go to the results. Returns the price sum, empty when a
// parcel's price is.
template <class Price, class Round>
double PriceLandYieldParcels(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results,
                             Price price, Round round) {
  double areaSum = 0;
  double priceSum = 0;
  ForEachRecord(data.GetList("Pozemky"), [&](TKXDataObject* parcel) {
    WriteParcelDeedText(context, *parcel);
    // The callback may also write to the parcel, as the forest and orchard rules do with the
    // species' name.
    const double unitPrice = price(*parcel);
    parcel->SetDouble("JC", unitPrice);
    const double area = LandParcelArea(*parcel);
    // Multiplies the unit price exactly as it was written to "JC", so the parcel's price can be
    // recomputed from the figures stored with it.
    const double parcelPrice = round(unitPrice * area);
    parcel->SetDouble("CenaC", parcelPrice);
    areaSum += area;
    // Adds prices that are already rounded, so the sum agrees with the parcels. With whole-crown
    // rounding, two parcels of 500.4 add up to 500 + 500 = 1000, not to the 1001 that rounding
    // their sum would give.
    priceSum += parcelPrice;
  });
  results.SetDouble("Suma_vymer", areaSum);
  results.SetDouble("PCena", priceSum);
  return priceSum;
}

// The three crop variants share this precision, while forest prices are rounded to two decimals
// and other land keeps its unit price as entered.
double RoundLandYieldUnit(double value) { return RoundToDecimals(value, 4); }

}  // namespace

double ComputeOtherLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  const double price = PriceLandYieldParcels(
      context, data, results, [](TKXDataObject& parcel) { return parcel.GetDouble("JC"); }, RoundHalfUp);
  return FinishAgriculturalLandPrice(data, results, price);
}

double ComputeForestLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  const double price = PriceLandYieldParcels(
      context, data, results,
      [](TKXDataObject& parcel) {
        const std::uint8_t species = parcel.GetByte("Druh");
        // Written for an unknown species too, where the name is empty, so no name from an earlier
        // choice is left behind.
        parcel.SetString("Druh_str", ForestSpeciesName(species));
        const double unitPrice =
            RoundTo2Decimals(ForestUnitPrice(species, parcel.GetWord("Stari"), parcel.GetByte("Bonita")));
        // The forest table accepts negative values, so the floor at 0 is applied here: a stored
        // -500 becomes -0.05 and is then priced at 0.
        return unitPrice < 0 ? 0.0 : unitPrice;
      },
      RoundTo2Decimals);
  return FinishAgriculturalLandPrice(data, results, price);
}

double ComputeHopGardenLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  const double subsidy = context.options.hopSubsidy;
  const double price = PriceLandYieldParcels(
      context, data, results,
      [subsidy](TKXDataObject& parcel) {
        // The adjustment is read as a signed number, because it can move the value either way. For
        // hops a positive one raises the value: 10 gives a factor of 1.1.
        return RoundLandYieldUnit(HopUnitValue(parcel.GetWord("Stari"), parcel.GetInt16("Uprava"), subsidy));
      },
      RoundTo2Decimals);
  return FinishAgriculturalLandPrice(data, results, price);
}

double ComputeOrchardLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  const double subsidy = context.options.orchardSubsidy;
  const double price = PriceLandYieldParcels(
      context, data, results,
      [subsidy](TKXDataObject& parcel) {
        const std::uint8_t species = parcel.GetByte("Druh");
        parcel.SetString("Druh_str", OrchardSpeciesName(species));
        // The adjustment works the other way round than for hops: 10 gives a factor of 0.9. The
        // species selects the yields and the age where they start.
        return RoundLandYieldUnit(
            OrchardUnitValue(parcel.GetWord("Stari"), species, parcel.GetInt16("Uprava"), subsidy));
      },
      RoundTo2Decimals);
  return FinishAgriculturalLandPrice(data, results, price);
}

double ComputeVineyardLand(const AgriculturalLandContext& context, TKXDataObject& data, TKXDataObject& results) {
  const double subsidy = context.options.vineyardSubsidy;
  const double price = PriceLandYieldParcels(
      context, data, results,
      [subsidy](TKXDataObject& parcel) {
        // The minimum of 30 is already applied inside VineyardUnitValue, so it holds per square
        // metre, before the area and the market coefficient.
        return RoundLandYieldUnit(VineyardUnitValue(parcel.GetWord("Stari"), parcel.GetInt16("Uprava"), subsidy));
      },
      RoundTo2Decimals);
  const double market = context.options.marketCoefficient;
  results.SetDouble("KTrh", market);
  // "PCena" keeps the sum before weighing, while "UCena" and the final step take the weighed one.
  // A sum of 10000 at a coefficient of 1.1 enters RoundByStep as 11000.
  const double weighed = RoundByStep(price * market);
  results.SetDouble("UCena", weighed);
  return FinishAgriculturalLandPrice(data, results, weighed);
}
