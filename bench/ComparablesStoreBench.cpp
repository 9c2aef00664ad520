// The comparables store at the size of a long-used database: 20,000 cards, searched by type and
// place (which lists the first 1,000) and by type, place and area, with every result's main
// photo, as the search window lists them.
#include "BenchFolder.h"

#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/files/Stream.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int kBenchCards = 20000;

// One card written by the store, then copied in one statement to 20,000 with their areas and
// municipalities spread: a transaction per card would make the set-up the longest part.
void FillStore(const std::string& path) {
  {
    TProvDB store(path);
    TKXDataClassObject card(&DC_DPN_ITEM);
    card.SetDword("Typ nemovitosti", 1);
    card.SetDword("Obec", 554782);
    card.SetDouble("Zapocitatelna plocha", 120);
    card.SetDouble("Kupni cena", 5'000'000);
    card.SetString("Datum zaznamu", "1.2.2026");
    TMemoryStream photo;
    const std::string bytes(30'000, 'p');
    photo.WriteBuffer(bytes.data(), bytes.size());
    card.GetFile("Main foto")->SetStream(&photo);
    card.GetFile("Main foto")->ChangeName("foto.jpg");
    store.Insert(card);
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  const std::string copies =
      "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kBenchCards) + ")"
      " INSERT INTO nemovitost (id, typ, druh, region, okres, obec, ku, ulice, ulice_hledani, cislo, konstrukce, stav,"
      " pripojky, pocet, uzitna_plocha, kupni_cena, datum, zaznam)"
      " SELECT i, 1 + i % 3, druh, region, okres, CASE WHEN i % 4 = 0 THEN 582786 ELSE obec END, ku, ulice,"
      " ulice_hledani, cislo, konstrukce, stav, pripojky, pocet, 40 + i % 300, kupni_cena,"
      " printf('2025-%02d-%02d', 1 + i % 12, 1 + i % 28), zaznam FROM nemovitost, n WHERE id = 1;"
      "INSERT INTO foto SELECT n.i, 0, nazev, data FROM foto, (SELECT id AS i FROM nemovitost WHERE id > 1) n"
      " WHERE foto.nemovitost = 1;";
  sqlite3_exec(db, copies.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Filled once for both searches, which only read it: filling it takes longer than the searches.
const std::string& FilledStoreFolder() {
  static const BenchFolder folder;
  static const bool filled = (FillStore(folder.Path() + "/PorovDB.dat"), true);
  static_cast<void>(filled);
  return folder.Path();
}

void SearchStore(benchmark::State& state, bool withArea) {
  TDataModuleDPN module(FilledStoreFolder());
  TKXDataClassObject criteria(&DC_DPN_SEARCH);
  criteria.SetDword("Typ nemovitosti", 1);
  criteria.SetDword("Obec", 554782);
  criteria.SetDouble("UPlocha", 130);
  DpnSearchChoice choice = DefaultSearchChoice(criteria);
  choice.usableArea = withArea;
  for (auto _ : state) {
    module.Search(criteria, choice);
    benchmark::DoNotOptimize(criteria.GetList("Seznam")->GetCount());
  }
  state.counters["listed"] = criteria.GetList("Seznam")->GetCount();
  criteria.GetList("Seznam")->Clear(false);
}

void BM_SearchByTypeAndPlace(benchmark::State& state) { SearchStore(state, false); }
void BM_SearchByTypePlaceAndArea(benchmark::State& state) { SearchStore(state, true); }

BENCHMARK(BM_SearchByTypeAndPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByTypePlaceAndArea)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterMarketDataClasses();
  RegisterComparablesDatabaseClasses();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
