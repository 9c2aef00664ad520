// The central bank's daily exchange-rate list as its server (or whoever answers in its place)
// sends it: read, every currency found again by its code and given its unit.
#include "FuzzInput.h"

#include "program/startup/CnbRates.h"

namespace cnbratesfuzz {

TAXARO_FUZZ_ENTRY(cnb_rates) {
  const CnbRateList list = ParseCnbRates(std::string(BytesOf(data, size)));
  for (const CnbRate& rate : list.rates) {
    if (rate.amount <= 0) Broken("a rate for no amount of its currency");
    if (!FindCnbRate(list, rate.code)) Broken("a listed currency cannot be found");
    CnbRateUnit(rate);
  }
  return 0;
}

}  // namespace cnbratesfuzz
