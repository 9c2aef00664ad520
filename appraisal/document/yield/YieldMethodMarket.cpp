/*
 * Computes the market variants of the yield method and the texts and flags their report needs.
 * Variants 29 to 32 read the incomes, take off the costs and capitalise one constant profit;
 * variants 33 and 34 discount a list of yearly profits and then extend the last one. Both paths
 * return a value from which the upgrade cost is deducted before the optional detail is filled. The
 * Run carries yields and reproduction price between the steps, and both must be set before
 * SumCosts. Rates are stored in percent and divided by 100 only where a value is worked out.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/yield/SpaceTypeNames.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/document/yield/YieldMethodComputationParts.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cmath>

namespace {

using YieldRun = yieldcomputation::Run;
using yieldcomputation::kLongestPeriod;
using yieldcomputation::kYieldDetailFields;

// Incomes of this kind and above are space types of the appraisal; 8000 is land.
constexpr std::uint32_t kFirstSpaceType = 1000;
constexpr std::uint32_t kLandSpaceType = 8000;
// Land among the income kinds below kFirstSpaceType, which have their own numbering.
constexpr std::uint32_t kLandIncome = 6;
// A land area smaller than this is stored as empty instead of as a number close to 0.
constexpr double kLeastLandArea = 0.005;

// What the report says of a variant: its name in both languages, the accessor of the flag to raise
// and whether a sale ends the period.
struct VariantTexts {
  std::uint8_t variant;
  const char* czech;
  const char* english;
  TKXItemKey& (*flag)();
  bool sale;
};

// Variants 29 and 30 share their names but raise different flags. A variant without a row here
// raises no flag.
const VariantTexts variantTexts[] = {
    {yvConstantPerpetual, "Konstantní zisk po neomezenou dobu"_cp, "Constant profit for an unlimited period of time",
     ItemKey<"IsKonstatniZiskRez">, false},
    {yvConstantPerpetualMix, "Konstantní zisk po neomezenou dobu"_cp, "Constant profit for an unlimited period of time",
     ItemKey<"IsKonstatniZiskKom">, false},
    {yvConstantPeriod, "Konstantní zisk po určitou dobu bez prodeje na konci"_cp,
     "Constant profit over a period of time without selling at the end", ItemKey<"IsKonstatniZiskKom">, false},
    {yvConstantPeriodSale, "Konstantní zisk po určitou dobu s prodejem na konci"_cp,
     "Constant profit over a period of time with a sale at the end", ItemKey<"IsKonstatniZiskKom">, true},
    {yvVariable, "Proměnlivý zisk v prvních letech, potom konstantní, bez prodeje na konci"_cp,
     "Variable profit in the first years, then constant, no sale at the end", ItemKey<"IsPromenlivyZisk">, false},
    {yvVariableSale, "Proměnlivý zisk v prvních letech, potom konstantní, s prodejem na konci"_cp,
     "Variable profit in the first years, then constant, with a sale at the end", ItemKey<"IsPromenlivyZisk">, true},
};

// The figures the detail reports.
struct MarketFigures {
  // With variable profit the yields, costs and rate stay 0 and only the profit is filled in.
  long double yields = 0;
  long double costs = 0;
  long double profit = 0;
  long double rate = 0;
};

// Totals over the income rows. The weighted rate is a sum of value times rate, not yet divided by
// the total.
struct Incomes {
  long double total = 0;
  long double weightedRate = 0;
  long double area = 0;
  long double buildingArea = 0;
  long double landArea = 0;
  // The rate of the last income that has a value.
  double lastRate = 0;
};

void WriteVariantTexts(YieldRun& run) {
  TKXDataObject* results = run.results;
  // Flags are cleared first, since the results may still hold those of a variant chosen earlier.
  for (TKXItemKey* flag : {&ItemKey<"IsKonstatniZiskRez">(), &ItemKey<"IsKonstatniZiskKom">(),
                           &ItemKey<"IsProdejNaKonci">(), &ItemKey<"IsPromenlivyZisk">()})
    flag->SetBool(*results, false);
  for (const VariantTexts& texts : variantTexts) {
    if (texts.variant != run.context.variantIndex) continue;
    ItemKey<"Varianta">().SetString(*results, run.context.englishTexts ? texts.english : texts.czech);
    texts.flag().SetBool(*results, true);
    if (texts.sale) ItemKey<"IsProdejNaKonci">().SetBool(*results, true);
  }
}

void WriteGranularity(YieldRun& run) {
  // The order is the code: the number stored in "Granularity" indexes this array. A number beyond
  // its end is treated as rooms.
  TKXItemKey* const flags[] = {&ItemKey<"GranularityRooms">(), &ItemKey<"GranularityFloors">(),
                               &ItemKey<"GranularityObjects">(), &ItemKey<"GranularityParts">()};
  for (TKXItemKey* flag : flags) flag->SetBool(*run.results, false);
  // Without a rent roll none of the flags is raised.
  if (!run.context.rentRoll) return;
  const std::uint32_t granularity = ItemKey<"Granularity">().GetDword(*run.data);
  (granularity < std::size(flags) ? flags[granularity] : flags[0])->SetBool(*run.results, true);
}

// Rows of space types taken from the space list are headed by their object; other rows are
// headed where their parcel changes.
void DescribeSpaceIncome(YieldRun& run, TKXDataObject* income, std::uint32_t type, TKXString& previousParcel) {
  if (ItemKey<"Take">().GetBool(*income)) {
    ItemKey<"Typ str">().SetString(
        *income, SpaceTypeDisplayName(run.context.root->GetList("Definice typu prostor.Seznam"), type));
    if (ItemKey<"IsHeader">().GetBool(*income)) {
      TKXString header = "Objekt: ";
      header += ItemKey<"Objekt">().GetString(*income);
      ItemKey<"HeaderDesc">().SetString(*income, header);
    }
    // Leaves previousParcel alone, so a taken row between two rows of one parcel does not start a
    // new heading.
    return;
  }
  ItemKey<"Typ str">().SetString(*income, ItemKey<"Objekt">().GetString(*income));
  const TKXString& parcel = ItemKey<"Parcelni cislo">().GetString(*income);
  // Compares with the previous row only: parcels A, A, B, A give headings on the first, third and
  // fourth rows.
  const bool header = parcel != previousParcel;
  // Stored for false too, so a row that no longer opens a group loses its old heading flag.
  ItemKey<"IsHeader">().SetBool(*income, header);
  if (header) {
    ItemKey<"HeaderDesc">().SetString(*income, "Ostatní výnosy"_cp);
    previousParcel = parcel;
  }
}

Incomes ReadMarketIncomes(YieldRun& run) {
  Incomes incomes;
  // A start value meant to differ from real parcel numbers, so the first such row gets a heading
  // even when its parcel is empty.
  TKXString previousParcel = "!!!";
  static thread_local constinit TKXItemKey incomeValue("Hodnota"), incomeRate("Urok"), incomeArea("Vymera"),
      incomeType("Typ");
  ForEachRecord(ItemKey<"Vynosy">().GetList(*run.data), [&](TKXDataObject* income) {
    const double value = incomeValue.GetDouble(*income);
    const double rate = incomeRate.GetDouble(*income);
    const double area = incomeArea.GetDouble(*income);
    if (!std::isnan(value)) {
      incomes.total += value;
      // Taken even when empty, so the last row with a value decides, not the last row with a rate.
      incomes.lastRate = rate;
      // A row with a value but no rate still counts in the total and so weighs as a rate of 0.
      if (!std::isnan(rate)) incomes.weightedRate += (long double)value * rate;
    }
    const std::uint32_t type = incomeType.GetDword(*income);
    bool land;
    if (type >= kFirstSpaceType) {
      land = type == kLandSpaceType;
      DescribeSpaceIncome(run, income, type, previousParcel);
    } else {
      land = type == kLandIncome;
      if (const SelItem* kind = FindSelItem(type, YieldSpaceKindItems()))
        ItemKey<"Typ str">().SetString(*income, kind->alt_text);
    }
    // Ends this row only. It has to come after the value and the text, which count even without an
    // area.
    if (std::isnan(area)) return;
    incomes.area += area;
    (land ? incomes.landArea : incomes.buildingArea) += area;
  });
  return incomes;
}

// The rate: entered for variant 29, weighted by the incomes otherwise.
long double CapitalisationRate(YieldRun& run, const Incomes& incomes) {
  if (run.context.variantIndex == yvConstantPerpetual) return ItemKey<"Urok">().GetDouble(*run.data);
  // Incomes of 200 000 at 6 and 100 000 at 9 give 2 100 000 / 300 000 = 7. With no incomes the sum
  // below is 0, and a rate of 0 later yields no value.
  if (incomes.total > 0) return RoundTo2Decimals(double(incomes.weightedRate / incomes.total));
  return incomes.weightedRate;
}

long double ReproductionPrice(YieldRun& run) {
  const double price =
      run.context.buildingsReproductionPrice.value_or(ItemKey<"Reprodukci cena">().GetDouble(*run.data));
  // An unknown price becomes 0, so a cost set as a rate of it does not turn the costs into NaN.
  const double known = std::isnan(price) ? 0.0 : price;
  ItemKey<"RC">().SetDouble(*run.results, known);
  return known;
}

std::uint16_t PeriodYears(TKXDataObject* data, const char* item) {
  return std::min(data->GetWord(item), kLongestPeriod);
}

long double ConstantProfitValue(YieldRun& run, long double profit, long double ratePercent) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  const long double rate = ratePercent / 100.0L;
  const bool rentalPeriod = run.settings->rentalPeriod != 0;
  ItemKey<"IsDobaPronajmuti">().SetBool(*results, rentalPeriod);
  ItemKey<"IsZasobitel">().SetBool(*results, false);
  // Also catches an empty rate. The flags above are written by then, so the report stays
  // consistent even without a value.
  if (!(rate > 0)) return 0;
  switch (run.context.variantIndex) {
    case yvConstantPerpetual:
    case yvConstantPerpetualMix: {
      if (!rentalPeriod) {
        ItemKey<"IsDobaPronajmuti">().SetBool(*results, false);
        // Profit for ever: 120 000 at 6 % is worth 2 000 000.
        return RoundByStep(double(profit / rate));
      }
      const std::uint16_t years = ItemKey<"Doba pronajmuti">().GetWord(*data);
      // The factor is rounded before it is used, so that the value follows from the factor the
      // report shows. At 6 % over 10 years it is 7.360087. A period without value counts as 0
      // years and gives a factor of 0.
      const double factor = RoundToDecimals(AnnuityFactor(double(ratePercent), is_NaN(years) ? 0 : years), 6);
      ItemKey<"Zasobitel">().SetDouble(*results, factor);
      ItemKey<"IsZasobitel">().SetBool(*results, true);
      return RoundByStep(double(profit * factor));
    }
    default: {
      // Variants 31 and 32. The growth is what 1 becomes by the end of the period, about 1.7908 at
      // 6 % over 10 years.
      const long double growth = std::pow(1.0L + rate, (long double)PeriodYears(data, "Doba uroceni"));
      ItemKey<"IsDobaPronajmuti">().SetBool(*results, true);
      long double value = RoundByStep(double((growth - 1.0L) * profit / (growth * rate)));
      // The sum expected at the end is discounted over the whole period: 1 000 000 in 10 years at
      // 6 % adds about 558 395. It is rounded apart from the profits.
      if (run.context.variantIndex == yvConstantPeriodSale)
        value += RoundByStep(double(ItemKey<"Zbytek">().GetDouble(*data) / growth));
      return value;
    }
  }
}

long double ConstantProfit(YieldRun& run, MarketFigures& figures, double& lastRate) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  Incomes incomes = ReadMarketIncomes(run);
  lastRate = incomes.lastRate;
  const long double rate = CapitalisationRate(run, incomes);
  // Writes the rate back to the data; for variants 30 to 32 this replaces what was there with the
  // weighted one.
  ItemKey<"Urok">().SetDouble(*data, double(rate));
  // Has to precede the storing of the areas below. The total area is a separate sum and is not
  // affected.
  if (std::fabs(incomes.landArea) < kLeastLandArea) incomes.landArea = KX_NaN;
  ItemKey<"PP">().SetDouble(*results, double(incomes.area));
  ItemKey<"Plocha staveb">().SetDouble(*results, double(incomes.buildingArea));
  ItemKey<"Plocha pozemku">().SetDouble(*results, double(incomes.landArea));
  ItemKey<"Prumer JC">().SetDouble(*results,
                                   incomes.area > 0 ? RoundHalfUp(double(incomes.total / incomes.area)) : KX_NaN);

  ItemKey<"Prijmy celkem">().SetDouble(*data, double(incomes.total));
  // The let share in percent: 90 of 300 000 leaves 270 000. Set before the costs, as some of them
  // may be a rate of the yields.
  run.yields = RoundHalfUp(double(ItemKey<"Procento pronajmuti">().GetDouble(*data) * incomes.total / 100.0L));
  ItemKey<"Vynosy celkem">().SetDouble(*data, double(run.yields));
  run.reproductionPrice = ReproductionPrice(run);
  const long double costs = yieldcomputation::SumCosts(
      run,
      {&yieldcomputation::kMaintenance, &yieldcomputation::kOperation, &yieldcomputation::kInsurance,
       &yieldcomputation::kTax, &yieldcomputation::kOtherCost},
      true);
  ItemKey<"Naklady celkem">().SetDouble(*data, double(costs));

  double profit = RoundHalfUp(double(run.yields - costs));
  // The negation turns both a loss and NaN into 0.
  if (!(profit > 0)) profit = 0;
  ItemKey<"Zisk">().SetDouble(*data, profit);
  ItemKey<"Urocitel">().SetDouble(*results, double(1.0L + rate / 100.0L));
  figures = {run.yields, costs, profit, rate};
  return ConstantProfitValue(run, profit, rate);
}

// Without a rate the profits cannot be discounted: the check reports it and the variant has
// no value rather than one discounted at 100 %.
long double VariableProfit(YieldRun& run) {
  TKXDataObject* data = run.data;
  ItemKey<"IsDobaPronajmuti">().SetBool(*run.results, false);
  const double ratePercent = ItemKey<"Urok">().GetDouble(*data);
  const bool rated = !std::isnan(ratePercent) && ratePercent != 0;
  const long double rate = ratePercent / 100.0L;
  const long double q = 1.0L + rate;
  if (rated) ItemKey<"Urocitel">().SetDouble(*run.results, double(q));
  long double discount = 1;
  long double sum = 0;
  long double value = 0;
  double last = 0;
  std::uint16_t years = 0;
  ForEachRecord(ItemKey<"Zisky">().GetList(*data), [&](TKXDataObject* year) {
    ++years;
    // Done before the test for an empty profit, so a year without one still passes and later years
    // are discounted by their true distance.
    discount *= q;
    last = year->GetDouble("DZisk");
    if (std::isnan(last)) return;
    sum += last;
    value += RoundByStep(double(last / discount));
  });
  // The plain sum, not discounted, and stored even when the missing rate leaves no value.
  ItemKey<"Zisk">().SetDouble(*data, double(sum));
  if (!rated) return 0;
  if (run.context.variantIndex == yvVariable) {
    // The last profit continues for ever after the listed years. Two years of 100 000 at 10 % give
    // about 90 909 + 82 645, and the perpetuity adds 1 000 000 / 1.21, about 826 446, together 1
    // 000 000 before rounding.
    value += RoundByStep(double(last / (discount * rate)));
  } else {
    const std::uint16_t period = PeriodYears(data, "Doba uroceni");
    // The years left after the listed ones: a period of 10 with 3 listed leaves 7. The subtraction
    // is done in int, so a list longer than the period gives a negative number that is cut to 0,
    // and the last profit is then not extended.
    const long double rest = std::pow(q, (long double)std::max(period - years, 0));
    value += RoundByStep(double(last / discount * (rest - 1.0L) / (rest * rate)));
    value += RoundByStep(double(ItemKey<"Zbytek">().GetDouble(*data) / (std::pow(q, (long double)period) * rate)));
  }
  return value;
}

// Both prices receive the same value, the one after the upgrade cost. The mask tells the reader of
// the detail which figures were filled.
void FillMarketDetail(ValuationDetail& detail, const MarketFigures& figures, double value) {
  detail.filled = kYieldDetailFields;
  detail.priceVO = value;
  detail.priceBO = value;
  detail.yields = double(figures.yields);
  detail.costs = double(figures.costs);
  detail.profit = double(figures.profit);
  detail.rate = double(figures.rate);
}

}  // namespace

double ComputeMarketYieldVariant(const YieldMethodContext& context, TKXDataObject* data, TKXDataObject* results,
                                 ValuationDetail* detail) {
  YieldRun run = yieldcomputation::StartRun(context, data, results);
  ItemKey<"IsDelenaMiraKapitalizace">().SetBool(*results, run.settings->surchargeRate != 0);
  ItemKey<"IsEkonomickaZivotnost">().SetBool(*data, run.codes.propertyGroup == 17 && run.settings->economicLifetime);
  WriteVariantTexts(run);
  WriteGranularity(run);

  MarketFigures figures;
  long double value = 0;
  const std::uint8_t variant = context.variantIndex;
  // Relies on the indexes 29 to 32 being consecutive and all of constant profit. An index outside
  // both branches keeps a value of 0.
  if (variant >= yvConstantPerpetual && variant <= yvConstantPeriodSale) {
    double lastRate = 0;
    value = ConstantProfit(run, figures, lastRate);
    // The detail gets the rate of the last income with a value, while "Urok" holds the weighted
    // one. With 200 000 at 6 followed by 100 000 at 9 it reports 9, although 7 was used.
    if (variant != yvConstantPerpetual) figures.rate = lastRate;
  } else if (variant == yvVariable || variant == yvVariableSale) {
    value = VariableProfit(run);
  }
  const double result = yieldcomputation::DeductUpgradeCost(run, value);
  // The variable profits have no single profit: the detail reports the value in its place.
  if (variant == yvVariable || variant == yvVariableSale) figures.profit = result;
  yieldcomputation::WriteEconomicLifetime(run);
  if (detail) FillMarketDetail(*detail, figures, result);
  return result;
}

// The rate must not be 0, which would divide 0 by 0; ConstantProfitValue returns before calling it
// in that case. At 5 % over 20 years the result is about 12.4622, and 0 years give 0.
double AnnuityFactor(double ratePercent, double years) {
  const long double rate = ratePercent / 100.0L;
  const long double growth = std::pow(1.0L + rate, (long double)years);
  return double((growth - 1.0L) / (rate * growth));
}
