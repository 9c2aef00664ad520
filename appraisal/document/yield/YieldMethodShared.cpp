/*
 * Steps shared by the yield computations: opening a run, pricing its costs, deducting the upgrade
 * cost and writing the remaining economic lifetime. StartRun comes first, since later steps read
 * the settings and codes it fills in. The run's reproduction price and yields must be set before
 * SumCosts, which takes percentages of them. Figures go back into the run's data, while texts and
 * most flags go into its results.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/yield/YieldMethodComputationParts.h"
#include "appraisal/document/yield/YieldMethodSettings.h"
#include "appraisal/document/yield/YieldRateBuildUp.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace {

// The bases of a cost ("Udrzba D" and the like).
enum CostBasis : std::uint8_t {
  cbReproductionPrice = 0,
  cbYields = 1,
  cbAmount = 2,
};

// Bit 0 of "Nalez.Rekonstrukce": the building was reconstructed as a whole.
constexpr std::uint32_t kTotalReconstruction = 1;

// A percentage basis computes the amount and stores it, a typed amount is only read. With a
// reproduction price of 200000 and a rate of 1.5 the amount is 3000 and the text starts with the
// rate and names RC.
long double CostAmount(yieldcomputation::Run& run, const yieldcomputation::Cost& cost, bool describeAmount) {
  TKXDataObject* data = run.data;
  std::uint8_t basis = cost.basis().GetByte(*data);
  // The comparison is by address, so only the kMaintenance object itself is switched to the
  // reproduction price. The basis stored in the data stays as the user left it.
  if (run.settings->autoMaintenance && &cost == &yieldcomputation::kMaintenance) basis = cbReproductionPrice;
  if (basis == cbAmount) {
    if (describeAmount) cost.text().SetString(*run.results, "Stanoveny částkou"_cp);
    return cost.amount().GetDouble(*data);
  }
  // Any other basis costs nothing and leaves the stored amount and text as they were.
  if (basis != cbReproductionPrice && basis != cbYields) return 0;
  const double rate = cost.rate().GetDouble(*data);
  // An empty rate counts as 0, otherwise its NaN would spread into the amount and the sum.
  const long double percent = std::isnan(rate) ? 0.0L : rate;
  const bool ofPrice = basis == cbReproductionPrice;
  const long double amount = (ofPrice ? run.reproductionPrice : run.yields) * percent / 100.0L;
  // This is the same item that the typed basis reads, so a later switch to cbAmount starts from
  // the last computed figure.
  cost.amount().SetDouble(*data, double(amount));
  // The rate with two decimals and its basis, as "%.2f %%  z RC" formats it, without parsing that
  // pattern for every cost of every object.
  AnsiString text = FloatToStrF(double(percent), ffFixed, 18, 2);
  text += ofPrice ? " %  z RC" : " %  z výnosů"_cp;
  cost.text().SetString(*run.results, text);
  return amount;
}

// A year written as a whole number, or none.
std::optional<std::int32_t> WholeNumber(const TKXString& text) {
  std::int32_t value = 0;
  const char* end = text.c_str() + text.Length();
  const auto [last, error] = std::from_chars(text.c_str(), end, value);
  // The whole text must be the number: "2005" gives 2005, but "5/2005" stops at the slash and
  // gives none.
  if (error != std::errc() || last != end || text.IsEmpty()) return std::nullopt;
  return value;
}

std::optional<std::int32_t> Year(std::uint16_t year) {
  if (is_NaN(year)) return std::nullopt;
  return year;
}

// For groups 12 and 8 the year comes from the method's own data, and a flag is set there as a side
// effect. For the others it comes from the appraisal's root: the year of the total reconstruction
// if there was one, else the completion date.
std::optional<std::int32_t> BuildingYear(yieldcomputation::Run& run) {
  const std::uint32_t group = run.codes.propertyGroup;
  if (group == 12 || group == 8) {
    ItemKey<"IsZbyvajiciEkonZivotnostERSTE">().SetBool(*run.data, true);
    return Year(ItemKey<"Rok vystavby">().GetWord(*run.data));
  }
  TKXDataObject* root = run.context.root;
  if (ItemPath<"Nalez", "Rekonstrukce">().GetDword(*root) & kTotalReconstruction)
    return Year(ItemPath<"Nalez", "Rok celkove rekonstrukce">().GetWord(*root));
  return WholeNumber(ItemPath<"Nalez", "Datum dokonceni">().GetString(*root));
}

}  // namespace

namespace yieldcomputation {

Run StartRun(const YieldMethodContext& context, TKXDataObject* data, TKXDataObject* results) {
  Run run{.context = context, .codes = ReadAppraisalCodes(*context.root), .settings = nullptr, .data = data,
          .results = results};
  // The settings depend on the methodology group, so they can only be looked up once the codes
  // have been read.
  run.settings = YieldMethodSettings(run.codes.methodologyGroup);
  ItemKey<"IsAutoUdrzba">().SetBool(*results, run.settings->autoMaintenance != 0);
  return run;
}

// A cost consists of item keys and holds no figures, so these constants serve every run.
const Cost kMaintenance{ItemKey<"Udrzba D">, ItemKey<"Udrzba P">, ItemKey<"Udrzba H">, ItemKey<"Udrzba sazba">};
const Cost kOperation{ItemKey<"Provoz D">, ItemKey<"Provoz P">, ItemKey<"Provoz H">, ItemKey<"Provoz sazba">};
const Cost kInsurance{ItemKey<"Pojisteni D">, ItemKey<"Pojisteni P">, ItemKey<"Pojisteni H">,
                      ItemKey<"Pojisteni sazba">};
const Cost kTax{ItemKey<"Dan D">, ItemKey<"Dan P">, ItemKey<"Dan H">, ItemKey<"Dan sazba">};
const Cost kOtherCost{ItemKey<"Ostatni D">, ItemKey<"Ostatni P">, ItemKey<"Ostatni H">, ItemKey<"Ostatni sazba">};

long double SumCosts(Run& run, std::initializer_list<const Cost*> costs, bool describeAmounts) {
  long double sum = 0;
  // Pricing a cost also writes its amount and text, so summing the costs updates the data as well.
  for (const Cost* cost : costs) sum += CostAmount(run, *cost, describeAmounts);
  return sum;
}

double DeductUpgradeCost(Run& run, long double value) {
  const double upgrade = ItemKey<"Uvedeni do stavu H">().GetDouble(*run.data);
  const bool deducted = !std::isnan(upgrade) && upgrade != 0;
  if (deducted) {
    // The gross value has to be stored before the subtraction. From 1000000 with an upgrade cost
    // of 150000, "Hruba VH" keeps 1000000 and "Cena" gets 850000.
    ItemKey<"Hruba VH">().SetDouble(*run.results, double(value));
    value -= upgrade;
  }
  ItemKey<"IsUDS">().SetBool(*run.results, deducted);
  ItemKey<"Cena">().SetDouble(*run.data, double(value));
  return double(value);
}

void WriteEconomicLifetime(Run& run) {
  // Without this setting the lifetime item stays untouched, and BuildingYear does not run to set
  // its flag.
  if (!run.settings->economicLifetime) return;
  ItemKey<"Ekonomicka zivotnost">().SetWord(
      *run.data, RemainingEconomicLifetime(std::uint16_t(run.codes.propertyType), BuildingYear(run)));
}

}  // namespace yieldcomputation
