#pragma once

#include <cstdint>
#include <optional>

class TKXConsistList;
class TKXDataObject;
struct ValuationDetail;

// The computation and checks of the yield method's variants over their records: the inputs
// "DC_VYNOSOVA_TRH" (data) and the results "DC_VYNOSOVA_TRH_V". Each run rewrites the results
// and the derived items of the data.

// The variant indexes of the yield method.
enum YieldVariantIndex : std::uint8_t {
  yvConstantPerpetual = 29,     // constant profit for ever, rate as entered
  yvConstantPerpetualMix = 30,  // the same, rate weighted by the incomes
  yvConstantPeriod = 31,        // constant profit for a period, no sale at the end
  yvConstantPeriodSale = 32,    // the same with a sale at the end
  yvVariable = 33,              // variable profit in the first years, then constant
  yvVariableSale = 34,          // the same with a sale at the end
  yvApartmentBuilding = 35,     // computed by its own frame
  yvCkomConstant = 40,          // the ČKOM procedure, constant profit
  yvCkomGrowing = 41,           // ČKOM with a growing income
  yvCkomInflation = 42,         // ČKOM with inflation
};

// What the computation needs of the appraisal besides the method's records.
struct YieldMethodContext {
  // The appraisal's root record: title page, findings, space types.
  TKXDataObject* root;
  std::uint8_t variantIndex;
  // The document takes its rents from a rent roll.
  bool rentRoll;
  // The chosen report profile is the English one.
  bool englishTexts;
  // The reproduction price of the buildings, when the method belongs to an object (the
  // object's buildings by part or by name); otherwise the data's own "Reprodukci cena".
  std::optional<double> buildingsReproductionPrice;
};

double ComputeMarketYieldVariant(const YieldMethodContext& context, TKXDataObject* data, TKXDataObject* results,
                                 ValuationDetail* detail);
double ComputeCkomYieldVariant(const YieldMethodContext& context, TKXDataObject* data, TKXDataObject* results,
                               ValuationDetail* detail);

// The checks: the capitalisation rate's surcharges against their notes, the energy class and
// the physical risks, and a rate that the computation could not use.
void CheckMarketYieldVariant(TKXDataObject& root, std::uint8_t variantIndex, TKXDataObject* data,
                             std::uint32_t energyClass, TKXConsistList& list);
void CheckCkomYieldVariant(std::uint8_t variantIndex, TKXDataObject* data, TKXConsistList& list);

// The energy class whose surcharge limits apply: for property groups 8 and 12 that of the
// active building's cost data ("DC VECNA THU", none when null), the findings' otherwise.
std::uint32_t SurchargeEnergyClass(TKXDataObject& root, TKXDataObject* activeBuilding);

// The yearly growth of the income of the ČKOM variant with growing income, as a fraction: the
// percentage over 100; an empty percentage is no growth.
long double CkomGrowth(double progressPercent);
// The yearly growth of the income of the ČKOM variant with inflation, as a fraction: the
// income grows by the growth rate and, compounded with it, by inflation, (1 + g)(1 + i) − 1
// with g and i the percentages over 100; an empty percentage adds no growth.
long double CkomInflatedGrowth(double progressPercent, double inflationPercent);
// The capitalisation rate and the growth (both fractions) leave the growing annuity undefined:
// equal but for the last bits that compounding the growth may add.
bool CkomRateMeetsGrowth(long double rate, long double growth);

// The present value of 1 a year for the years at the rate in percent: (q^n − 1) / (r q^n) with
// r = rate / 100 and q = 1 + r.
double AnnuityFactor(double ratePercent, double years);
