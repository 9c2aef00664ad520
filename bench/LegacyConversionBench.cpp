// An appraisal file of the older program generation, of two hundred buildings with twenty
// thousand items in their cost records, converted as the program opens it.
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/support/LegacyAppraisalWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Generates the file's bytes once and times reading them from memory, so no disk access is
// measured. Each iteration starts with a new stream and an empty review, whose construction and
// destruction count in the time.
constexpr int kLegacyBuildings = 200;
constexpr int kLegacyItemsPerBuilding = 100;

std::shared_ptr<ILexikon> NoLegacyLexikon() { return std::make_shared<FileLexikon>(); }

void ConvertOlderAppraisal(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory(NoLegacyLexikon);
  // Questions get their default answer at once; a box waiting for a user would stop the run.
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  const std::string bytes =
      legacywriter::SampleLegacyFile(legacywriter::kSampleSets[0], kLegacyBuildings, kLegacyItemsPerBuilding);
  for (auto _ : state) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    // Writing leaves the position at the end, and the reading has to start from the first byte.
    stream.SetPosition(0);
    TKXReview review;
    review.Read(&stream);
    benchmark::DoNotOptimize(review.Objects(false));
  }
  // Widened before multiplying, so a long run does not overflow; it gives the throughput in bytes
  // per second.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(ConvertOlderAppraisal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
