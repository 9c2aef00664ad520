// Filling the list of valued objects of a property valued part by part: 500 main buildings of
// the current state, each checked and valued by its cost method, beside 100 land objects that
// the list passes over. The list is filled whenever its page opens and after a take-over.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "appraisal/sections/forms/OceneniSeznamFrame.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekObject.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kBuildings = 500;
constexpr int kLandObjects = 100;

std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

std::unique_ptr<TKXReview> ManyBuildings() {
  auto document = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& title = *document->GetRootData().GetDataObject("Titulni strana");
  title.SetDword("Metodika", 11);
  title.SetWord("Typ nemovitosti", 121);
  title.SetByte("Druh casti", 1);
  for (int i = 0; i < kBuildings + kLandObjects; ++i) {
    const char* section = i % 6 == 5 ? "SG_POZEMKY" : "SG_OBJEKTY";
    auto* object = new TKXObject(document.get(), BuildAllBankReview()->FindSection(section));
    object->GetData().SetString("Name", ("Stavba " + std::to_string(i)).c_str());
    object->GetData().SetDword("UID", std::uint32_t(i));
    document->Objects(false)->Insert(object);
  }
  return document;
}

void FillObjectList(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory(EmptyLexikon);
  std::unique_ptr<TKXReview> document = ManyBuildings();
  TFOceneniSeznamFrame frame(nullptr);
  frame.ShowOtherLists(false);
  for (auto _ : state) {
    frame.AttachCurrentObjects(document.get());
    benchmark::DoNotOptimize(frame.List(0)->Count());
  }
  state.counters["lines"] = frame.List(0)->Count();
}
BENCHMARK(FillObjectList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
