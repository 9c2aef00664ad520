// Computing the cost assessment of a large reconstruction: 800 valued objects (main buildings,
// other structures and accessories of the current and the future state, each main building
// with twelve constructions) and a land method with 200 other structures in each state. The
// report preparation and the assessment's frame run the computation after every change.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "appraisal/sections/cost/CostAssessment.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kObjects = 800;
constexpr int kConstructions = 12;
constexpr int kOtherStructures = 200;

std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

// Adds one object to the current or the future list and returns the data of its first method, so
// the caller can add lines to it. Index 10 gives 1,010,000 and 705,000; the last value runs from
// 60 to 99 and starts again every 40 objects.
TKXDataObject& AddValued(TKXReview& document, const char* section, bool future, int index) {
  auto* object = new TKXObject(&document, BuildAllBankReview()->FindSection(section));
  object->GetData().SetBool("Is used", true);
  object->GetData().SetBool("Is active", true);
  document.Objects(future)->Insert(object);
  TKXDataObject& method = object->GetMethod(0)->GetData();
  method.SetDouble("Reprodukcni cena", 1'000'000 + 1'000.0 * index);
  method.SetDouble("Vecna hodnota", 700'000 + 500.0 * index);
  method.SetDouble("Rozestavenost", 60 + index % 40);
  return method;
}

// The names repeat every 50 lines, so a list of 200 holds 50 names four times each, while PC
// differs on each line.
void AddOtherStructure(TKXDataObject& land, const char* list, int index) {
  TKXDataObject& line = *AppendListRecord(&land, list);
  line.SetString("Nazev", ("Stavba " + std::to_string(index % 50)).c_str());
  line.SetString("PC", std::to_string(index).c_str());
  line.SetDouble("RC", 50'000 + 10.0 * index);
  line.SetDouble("RCB", 80'000 + 10.0 * index);
  line.SetDouble("Rozestavenost", index % 100);
}

std::unique_ptr<TKXReview> LargeReconstruction() {
  auto document = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& title = *document->GetRootData().GetDataObject("Titulni strana");
  title.SetDword("Metodika", 11);
  title.SetWord("Typ nemovitosti", 11);
  title.SetDword("Typ stavby", 4);
  auto* land = new TKXObject(document.get(), BuildAllBankReview()->FindSection("SG_POZEMKY"));
  land->GetData().SetBool("Is used", true);
  land->GetData().SetBool("Is active", true);
  document->Objects(false)->Insert(land);
  TKXDataObject& landData = land->GetMethod(0)->GetData();
  for (int i = 0; i < kOtherStructures; ++i) {
    // Both lists get a line from the same index, so line i of one has the same name, PC and
    // amounts as line i of the other.
    AddOtherStructure(landData, "Ostatni stavby", i);
    AddOtherStructure(landData, "Ostatni stavby BS", i);
  }
  const char* sections[] = {"SG_OBJEKTY", "SG_OSTATNI", "SG_PRISLUSENSTVI"};
  for (int i = 0; i < kObjects; ++i) {
    // Section and state turn independently, so all six pairs come round every six objects: i = 0
    // is a main building of the current state, i = 1 another structure of the future one, i = 3 a
    // main building of the future one.
    TKXDataObject& method = AddValued(*document, sections[i % 3], i % 2 == 1, i);
    // Only main buildings get constructions: 267 of the 800 objects, 3,204 lines in all.
    if (i % 3 != 0) continue;
    for (int c = 0; c < kConstructions; ++c) {
      TKXDataObject& line = *AppendListRecord(&method, "Vybaveni");
      line.SetDouble("Cena", 20'000 + 100.0 * c);
      // Constructions 0, 3, 6 and 9 carry 20 here, the other eight carry 0.
      line.SetDouble("Bouraci_prace", c % 3 == 0 ? 20 : 0);
      line.SetDouble("Rozestavenost", 100);
    }
  }
  TKXDataObject& assessment = *document->GetRootData().GetDataObject("Posouzeni nakladu");
  assessment.SetByte("Typ konstrukce", 0);
  assessment.SetDouble("CN klienta", 5'000'000);
  return document;
}

void CalculateCostAssessment(benchmark::State& state) {
  // The registrations and the lexikon factory are in place before the first review is built.
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory(EmptyLexikon);
  std::unique_ptr<TKXReview> document = LargeReconstruction();
  // The same record is computed again in each iteration, as after an edit, so each run but the
  // first starts from a record that has been computed already. Building the document stays outside
  // the timed loop.
  TKXDataObject& assessment = *document->GetRootData().GetDataObject("Posouzeni nakladu");
  for (auto _ : state) {
    CalculatePosouzeniNakladu(*document, assessment);
    benchmark::DoNotOptimize(assessment.GetDouble("CN odhadce"));
  }
}
BENCHMARK(CalculateCostAssessment)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
