// The central bank's yearly exchange-rate file as its server (or whoever answers in its place)
// sends it: read for a few currencies and days, each reading either a rate or one of its
// failures, and the rate 1.0 on every failure.
#include "FuzzInput.h"

#include "webdesk/ExchangeRates.h"

namespace rateyearfuzz {

TAXARO_FUZZ_ENTRY(rate_year) {
  const std::string file(BytesOf(data, size));
  for (const char* currency : {"EUR", "USD", ""}) {
    for (const int day : {1, 15, 31}) {
      double rate = 0;
      const std::int32_t result = ReadExchangeRateYear(file, currency, std::uint16_t(day), 12, 2024, &rate);
      if (result < -6 || result > 0 || result == -1) Broken("a result the reader does not have");
      if (result != 0 && rate != 1.0) Broken("a rate handed out on failure");
    }
  }
  return 0;
}

}  // namespace rateyearfuzz
