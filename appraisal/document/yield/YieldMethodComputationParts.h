#pragma once

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/yield/YieldMethodComputation.h"

#include <cstdint>
#include <initializer_list>

class TKXItemKey;
struct TBankYieldMethod;

// The steps the market and the ČKOM computations share.
namespace yieldcomputation {

// Periods of letting are counted up to a hundred years.
inline constexpr std::uint16_t kLongestPeriod = 100;
// The figures of the method's detail that a yield computation fills.
inline constexpr std::uint64_t kYieldDetailFields = (1ull << 5) | (1ull << 25) | (1ull << 26) | (1ull << 27) | (1ull << 28);

struct Run {
  const YieldMethodContext& context;
  AppraisalCodes codes;
  const TBankYieldMethod* settings;
  TKXDataObject* data;
  TKXDataObject* results;
  // The reproduction price the cost rates may refer to, and the yields after vacancy.
  long double reproductionPrice = 0;
  long double yields = 0;
};

Run StartRun(const YieldMethodContext& context, TKXDataObject* data, TKXDataObject* results);

// A cost of the property by the keys of its items' names: its basis ("Udrzba D" and so on),
// its rate ("P"), its amount ("H") and the results' text of how it was found ("sazba").
struct Cost {
  using Key = TKXItemKey& (*)();
  Key basis;
  Key rate;
  Key amount;
  Key text;
};
extern const Cost kMaintenance;
extern const Cost kOperation;
extern const Cost kInsurance;
extern const Cost kTax;
extern const Cost kOtherCost;

// The sum of the costs, each on its basis: 0 a rate of the reproduction price, 1 a rate of the
// yields, 2 the amount entered; the amounts computed are stored and the results' text says how
// each was found (an amount entered only when describeAmounts is set). Maintenance is always a
// rate of the reproduction price where the bank wants it so.
long double SumCosts(Run& run, std::initializer_list<const Cost*> costs, bool describeAmounts);

// Takes the cost of bringing the property into the valued state off the value, stores the
// value in the data's "Cena" and answers it.
double DeductUpgradeCost(Run& run, long double value);

// The remaining economic life where the bank wants it computed.
void WriteEconomicLifetime(Run& run);

}  // namespace yieldcomputation
