// Reading the largest search answer of the Valuo service the client takes: 1,000 offers, each
// with every field, a description and nine photo addresses, from the body to the records.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "services/market/valuo/ValuoExchange.h"

#include <benchmark/benchmark.h>

namespace {

// Makes a JSON answer with the given number of offers and times ReadValuoOffers, which turns it
// into records in the "Nemovitosti" list. The text is composed once before the timed loop, so the
// measured work is the reading, together with making and freeing the criteria record that receives
// the offers.
std::string ValuoBenchAnswer(int offers) {
  std::string answer = R"({"offers":[)";
  for (int i = 0; i < offers; ++i) {
    const std::string id = std::to_string(1000 + i);
    // Every offer but the first is preceded by a comma, as JSON allows none after the last one.
    // The photo loop does the same, counting from 1.
    answer += (i ? "," : "") + std::string(R"({"id":)") + id +
              R"(,"address":"Praha 1, Celetná )" + std::to_string(i % 60 + 1) +
              R"(","type":0,"kind":3,"construction":0,"state":3,"price":3000000,"usableArea":75.5,"landArea":120,)"
              R"("gardenArea":40,"builtUpArea":80,"garages":1,"floors":5,"lat":50.0875,"lon":14.4189,"date":"2024-03-05",)"
              R"("description":"Byt 2+1 v centru města, po rekonstrukci, s balkonem a sklepem; v domě výtah.","photos":[)";
    for (int n = 1; n <= 9; ++n)
      answer += (n > 1 ? "," : "") + std::string("\"https://foto.valuo.cz/") + id + "/" + std::to_string(n) + ".jpg\"";
    answer += "]}";
  }
  return answer + "]}";
}

void BM_ValuoOffers(benchmark::State& state) {
  // The static initializer runs once in the process, so repeated calls of the benchmark function
  // don't register the classes again.
  static const bool registered = [] {
    RegisterCoreClasses();
    RegisterCommonDataClasses();
    RegisterMarketDataClasses();
    RegisterComparablesDatabaseClasses();
    return true;
  }();
  (void)registered;
  const std::string answer = ValuoBenchAnswer(int(state.range(0)));
  for (auto _ : state) {
    // A new record for each pass gives the reader an empty list. With a shared one the offers of
    // earlier passes could pile up.
    TKXDataClassObject criteria(&DC_VALUO);
    if (!ReadValuoOffers(answer, *criteria.GetList("Nemovitosti"))) state.SkipWithError("answer refused");
    benchmark::DoNotOptimize(criteria.GetList("Nemovitosti")->GetCount());
  }
  // Passes times the size of the body, from which the library reports bytes per second.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(answer.size()));
}
BENCHMARK(BM_ValuoOffers)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
