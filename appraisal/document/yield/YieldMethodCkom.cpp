/*
 * Computes the value of a property by the ČKOM procedure, from its incomes down to a split between
 * land and building. Incomes less vacancy give the yields, yields less costs give the profit, and
 * SplitValue capitalises that profit over the rental period with an annuity that may grow. The
 * steps share one Run, whose yields and reproduction price must be set before the costs are
 * summed, because cost rates may refer to either. Intermediate figures are written to the data and
 * results records along the way.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/document/yield/YieldMethodComputationParts.h"

#include <algorithm>
#include <cmath>

namespace {

using YieldRun = yieldcomputation::Run;
using yieldcomputation::kLongestPeriod;
using yieldcomputation::kYieldDetailFields;

// A total area up to this size counts as none, so the average per unit of area becomes 0 instead
// of a division by almost nothing.
constexpr double kLeastArea = 0.05;
constexpr int kIterations = 100;
// The figures of the split into land and building, which stay without value when the split
// cannot be made.
const char* const splitResults[] = {"Pomer", "W", "PRN", "PHR", "PPN", "Zasobitel", "FHP", "PHP", "VHNEM",
                                    "VHCEL", "VHPOZ", "VHREZ", "CVPOZ", "PPNEM", "PPPOZ", "PPPOS"};

void ReadCkomIncomes(YieldRun& run) {
  long double total = 0, area = 0;
  ForEachRecord(run.data->GetList("Vynosy"), [&](TKXDataObject* income) {
    const double value = income->GetDouble("Hodnota");
    const double incomeArea = income->GetDouble("Vymera");
    if (!std::isnan(value)) total += value;
    if (!std::isnan(incomeArea)) area += incomeArea;
    // A kind not found in the list leaves the row's text as it was.
    if (const SelItem* kind = FindSelItem(income->GetDword("Typ"), YieldSpaceKindItems()))
      income->SetString("Typ str", kind->alt_text);
  });
  run.results->SetDouble("PP", double(area));
  // The average is taken before the extra income is added, so it reflects only the listed rows.
  run.results->SetDouble("Prumer JC", std::fabs(area) > kLeastArea ? RoundHalfUp(double(total / area)) : 0.0);
  total += run.data->GetDouble("Vynos navic");
  run.data->SetDouble("Prijmy celkem", double(total));
  // The loss is a percentage of the whole income, the extra income included: 200 000 with a loss
  // of 5 leaves 190 000.
  run.yields = (100.0L - run.data->GetDouble("Ztrata najemneho")) * total / 100.0L;
  run.data->SetDouble("Vynosy celkem", double(run.yields));
}

// The sum with the amount added, or as it was when the amount is no number.
long double PlusIfNumber(long double sum, double amount) { return std::isnan(amount) ? sum : sum + amount; }

long double Costs(YieldRun& run) {
  TKXDataObject* data = run.data;
  long double building = yieldcomputation::SumCosts(
      run, {&yieldcomputation::kMaintenance, &yieldcomputation::kOperation, &yieldcomputation::kInsurance}, false);
  // The two amounts are added outside SumCosts because they are entered directly and have no basis
  // to choose. Empty ones are passed over; a plain addition would turn the whole sum into NaN.
  building = PlusIfNumber(PlusIfNumber(building, data->GetDouble("Dan H")), data->GetDouble("Ostatni H"));
  data->SetDouble("Naklady stavba", double(building));
  const double landTax = data->GetDouble("Dan pozemek H");
  if (!std::isnan(landTax)) data->SetDouble("Naklady pozemek", landTax);
  // Land tax is kept out of the building's costs and joins only the total, which is what lowers
  // the profit.
  const long double total = PlusIfNumber(building, landTax);
  data->SetDouble("Naklady celkem", double(total));
  return total;
}

// The growth of the income by variant; the flags say which growths the report shows.
long double IncomeGrowth(YieldRun& run) {
  TKXDataObject* data = run.data;
  switch (run.context.variantIndex) {
    case yvCkomConstant:
      data->SetBool("IsProgres", false);
      data->SetBool("IsInflace", false);
      run.results->SetBool("IsDobaPronajmuti", true);
      return 0;
    case yvCkomGrowing:
      data->SetBool("IsProgres", true);
      data->SetBool("IsInflace", false);
      run.results->SetBool("IsDobaPronajmuti", true);
      return CkomGrowth(data->GetDouble("Progres"));
    case yvCkomInflation:
      data->SetBool("IsProgres", true);
      data->SetBool("IsInflace", true);
      run.results->SetBool("IsDobaPronajmuti", true);
      return CkomInflatedGrowth(data->GetDouble("Progres"), data->GetDouble("Inflace"));
    default:
      return 0;
  }
}

// Splits the capitalised profit into land and building over the rental period and answers
// the whole value to thousands.
double SplitValue(YieldRun& run, long double profit, long double rate, long double growth) {
  TKXDataObject* results = run.results;
  const long double q = 1.0L + rate;
  // Longer periods are cut, so 150 years count as 100.
  const std::uint16_t years = std::min(run.data->GetWord("Doba pronajmuti"), kLongestPeriod);
  const long double qn = std::pow(q, (long double)years);
  const long double ratio = 1;
  long double w = 0;
  // Repeated substitution from 0 towards the w that satisfies w = w² / (w + rate) − w + ratio. At
  // a rate of 0.05 the first passes give 1 and about 0.9524, and it settles near 0.9525. The
  // correction shrinks quickly for positive rates, so the fixed number of passes is ample.
  for (int i = 0; i < kIterations; ++i) w = w * w / (w + rate) - w + ratio;
  w = RoundToDecimals(double(w), 4);
  // With the ratio at 1 the two terms add up to w(1 − w) whatever the period: for w = 0.9525 that
  // is about 0.0452.
  const long double prn = w * (1.0L - w) / ratio * (1.0L - 1.0L / qn) + w * (1.0L - w) / qn;
  const long double phr = RoundToDecimals(double(1.0L - w), 4);
  const long double ppn = RoundToDecimals(double((1.0L - phr) * prn), 4);
  // The present value of an income of 1 that grows yearly, paid for the given years. Rate 0.05,
  // growth 0.02 and 10 years give (1 − 0.7484) / 0.03, rounded to 8.388. The divisor is why the
  // caller must exclude a rate equal to the growth; a growth above the rate still works, as both
  // parts turn negative.
  const long double factor =
      RoundTo3Decimals(double((1.0L - std::pow((1.0L + growth) / q, (long double)years)) / (rate - growth)));
  const long double vhnem = profit * factor;
  const long double fhp = vhnem * prn;
  const long double php = fhp / qn;
  // The whole is the profit capitalised over the period plus the land's future value discounted
  // from its end.
  const long double vhcel = vhnem + php;
  const long double vhpoz = (1.0L - phr) * fhp;
  const long double vhrez = phr * fhp;
  results->SetDouble("Pomer", double(100 * ratio));
  results->SetDouble("W", double(100 * w));
  results->SetDouble("PRN", double(100 * prn));
  results->SetDouble("PHR", double(100 * phr));
  results->SetDouble("PPN", double(100 * ppn));
  results->SetDouble("Zasobitel", double(factor));
  // Only the stored amounts are rounded to thousands. The sums and shares use the unrounded ones,
  // so the rounded parts need not add up exactly to the rounded whole.
  results->SetDouble("FHP", RoundToThousands(double(fhp)));
  results->SetDouble("PHP", RoundToThousands(double(php)));
  results->SetDouble("VHNEM", RoundToThousands(double(vhnem)));
  results->SetDouble("VHCEL", RoundToThousands(double(vhcel)));
  results->SetDouble("VHPOZ", RoundToThousands(double(vhpoz)));
  results->SetDouble("VHREZ", RoundToThousands(double(vhrez)));
  results->SetDouble("CVPOZ", double((vhpoz - php) / factor));
  // A profit of 0 makes these amounts 0, and shares of nothing would be a division by zero.
  if (vhnem + vhpoz > 0) {
    results->SetDouble("PPNEM", double(100 * vhnem / (vhnem + vhpoz)));
    results->SetDouble("PPPOZ", double(100 * vhpoz / (vhnem + vhpoz)));
  }
  if (vhcel > 0) results->SetDouble("PPPOS", double(100 * php / vhcel));
  return RoundToThousands(double(vhcel));
}

}  // namespace

long double CkomGrowth(double progressPercent) {
  return std::isnan(progressPercent) ? 0.0L : progressPercent / 100.0L;
}

long double CkomInflatedGrowth(double progressPercent, double inflationPercent) {
  const long double progress = CkomGrowth(progressPercent);
  const long double inflation = std::isnan(inflationPercent) ? 0.0L : inflationPercent / 100.0L;
  // Growth of 2 % with inflation of 3 % gives 1.02 × 1.03 − 1 = 0.0506, slightly more than the
  // plain sum of 0.05.
  return (1.0L + progress) * (1.0L + inflation) - 1.0L;
}

bool CkomRateMeetsGrowth(long double rate, long double growth) {
  constexpr long double kCkomSameRate = 1e-12L;
  return std::fabs(rate - growth) < kCkomSameRate;
}

double ComputeCkomYieldVariant(const YieldMethodContext& context, TKXDataObject* data, TKXDataObject* results,
                               ValuationDetail* detail) {
  YieldRun run = yieldcomputation::StartRun(context, data, results);
  ReadCkomIncomes(run);
  const double price = data->GetDouble("Reprodukci cena");
  results->SetDouble("RC", price);
  // An empty price counts as 0 in the costs, while "RC" above keeps it empty.
  run.reproductionPrice = std::isnan(price) ? 0.0 : price;
  const long double costs = Costs(run);
  double profit = RoundByStep(double(run.yields - costs));
  // Written as a negation so that NaN becomes 0 as well as a loss; a loss is not capitalised into
  // a negative value.
  if (!(profit > 0)) profit = 0;
  data->SetDouble("Zisk", profit);

  const double ratePercent = data->GetDouble("Urok");
  const long double rate = ratePercent / 100.0L;
  // Called even when the rate turns out to be unusable, because it also sets the flags for the
  // report.
  const long double growth = IncomeGrowth(run);
  long double value = 0;
  // A rate equal to the growth leaves the growing annuity undefined: the check reports it.
  if (ratePercent > 0 && !CkomRateMeetsGrowth(rate, growth)) {
    value = SplitValue(run, profit, rate, growth);
  } else if (ratePercent > 0) {
    // Clears the split so that figures from an earlier run do not stand beside a value of 0.
    for (const char* result : splitResults) results->SetDouble(result, KX_NaN);
  }
  const double result = yieldcomputation::DeductUpgradeCost(run, value);
  // The values follow the order of the fields in ValuationDetail, so a change of that order must
  // be repeated here. The price is the one after the upgrade cost, and the rate is in percent.
  if (detail) *detail = {kYieldDetailFields, 0, 0, 0, 0, 0, result, result, double(run.yields), double(costs),
                         profit, ratePercent, 0};
  return result;
}
