// The recapitulation of a development project of 2,000 units (1,400 flats, 400 non-residential
// units, 200 garage places, each kind with 20 space types): the totals recomputed after every
// change, the usual prices set by the comparison and the automatic commands, and the units
// exported to CSV and imported back, as the frame runs them.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "appraisal/sections/recap/DevelopmentTotals.h"
#include "appraisal/sections/recap/DevelopmentUnits.h"
#include "appraisal/sections/recap/UnitsCsv.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Builds a whole appraisal document with a filled unit overview and times three kinds of work on
// it: the totals, the setting of usual prices, and a round trip through CSV. LargeProject does the
// preparation, and each benchmark calls it for a document of its own before its timed loop. Within
// a benchmark the passes share that document, so a pass that writes to the units leaves its values
// for the next one.
constexpr int kTypes = 20;
struct BenchKind {
  const char* list;
  const char* types;
  int count;
};
constexpr BenchKind kBenchKinds[] = {
    {"Byty", "Typy bytu", 1400}, {"Nebyty", "Typy nebytu", 400}, {"Garaze", "Typy garazi", 200}};

std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

std::unique_ptr<TKXReview> LargeProject() {
  RegisterBanks();
  RegisterClasses();
  // The factory is set before the document is constructed, so that a review asking for a lexicon
  // gets an empty one and no dictionary file is needed.
  TKXReview::SetLexikonFactory(EmptyLexikon);
  auto document = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = document->GetRootData();
  root.SetWord("Titulni strana.Typ nemovitosti", 173);
  root.SetDword("Titulni strana.Typ stavby", 2);
  // The overview belongs to the document; the reference is good only while the document lives.
  TKXDataObject& overview = *root.GetDataObject("Prehled jednotek");
  for (const BenchKind& kind : kBenchKinds) {
    for (int t = 0; t < kTypes; ++t) {
      TKXDataObject& type = *AppendListRecord(&overview, kind.types);
      type.SetWord("Id", std::uint16_t(t));
      // Even type ids get 21 and odd ones 12, so both rates occur in each kind.
      type.SetDouble("DPH", t % 2 ? 12 : 21);
    }
    for (int i = 0; i < kind.count; ++i) {
      TKXDataObject& unit = *AppendListRecord(&overview, kind.list);
      // Seven buildings and twenty types share no divisor, so the pairs repeat only after 140
      // units. Even the 200 garages therefore cover every pair of building and type.
      unit.SetString("Objekt", ("Blok " + std::to_string(i % 7)).c_str());
      unit.SetString("Cislo", std::to_string(i).c_str());
      unit.SetInt8("Podlazi", std::int8_t(i % 12));
      unit.SetWord("Typ prostoru", std::uint16_t(i % kTypes));
      unit.SetDouble("Upravena plocha", 40 + i % 60);
      unit.SetDouble("UC", 2'000'000 + 1'234.0 * i);
      // The purchase price starts 50,000 above UC but grows by 234 less for each unit. Unit 213
      // has 2,263,000 against 2,262,842, and from unit 214 on UC is the higher, so the flats and
      // non-residential units hold both cases.
      unit.SetDouble("KupniCena", 2'050'000 + 1'000.0 * i);
      unit.SetDouble("Rozestavenost", 30 + i % 70);
    }
  }
  return document;
}

void RecomputeTotals(benchmark::State& state) {
  std::unique_ptr<TKXReview> document = LargeProject();
  for (auto _ : state) benchmark::DoNotOptimize(RecomputeUnitTotals(document->GetRootData()));
}
BENCHMARK(RecomputeTotals)->Unit(benchmark::kMicrosecond);

void SetUsualPrices(benchmark::State& state) {
  std::unique_ptr<TKXReview> document = LargeProject();
  for (auto _ : state) {
    for (TUnitKind kind : kUnitKinds) {
      // The two commands run in this order for each kind, so the automatic one meets the prices
      // that the comparison has just left.
      SetUsualPricesFromSource(document->GetRootData(), kind, TUnitPriceSource::comparison);
      SetUsualPricesAutomatically(document->GetRootData(), kind);
    }
  }
}
BENCHMARK(SetUsualPrices)->Unit(benchmark::kMillisecond);

void ExportAndImport(benchmark::State& state) {
  std::unique_ptr<TKXReview> document = LargeProject();
  TKXDataObject& overview = *document->GetRootData().GetDataObject("Prehled jednotek");
  for (auto _ : state) {
    // A new stream for each pass keeps one export from being appended to the last.
    TMemoryStream stream;
    WriteUnitsCsv(stream, overview);
    AnsiString message;
    // The import goes back into the overview that was just exported. A refusal is reported as an
    // error, so the time of a failed import can't pass for a result.
    if (!ImportUnitsCsv(stream.Bytes(), overview, message)) state.SkipWithError("the export was refused");
  }
}
BENCHMARK(ExportAndImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
