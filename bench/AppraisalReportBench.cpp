// The report of a large appraisal (800 valued objects: 400 buildings by cost, 200 rented houses
// by yield and 200 parcels, a tenth of the buildings again in the future state) made from the
// program's own templates through the report functions: the loops over parts, sections,
// objects and methods, each method computed and printed through its variant's template. The
// templates are loaded in the first round and only walked from then on.
#include "LargeAppraisal.h"

#include <benchmark/benchmark.h>

namespace {

void ReportOfLargeAppraisal(benchmark::State& state) {
  bench::StartQuietly();
  const std::map<std::string, std::string> templates = bench::ShippedTemplates();
  const std::unique_ptr<TKXReview> review = bench::LargeAppraisal();
  TKXReporter engine;
  bench::UseTemplates(engine, templates);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::unique_ptr<TMemoryStream> report = bench::AppraisalReport(engine, *review);
    if (!report) {
      state.SkipWithError("the report gave nothing");
      break;
    }
    bytes = std::size_t(report->GetSize());
    benchmark::DoNotOptimize(report->Bytes().data());
  }
  state.counters["report_kB"] = double(bytes) / 1024.0;
  TKXReview::SetLexikonFactory(nullptr);
}

}  // namespace

BENCHMARK(ReportOfLargeAppraisal)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
