// Filling the HS methodology's overview of the land: 300 land objects spread over the seven
// kinds of land, each with ten parcels priced from their soil-quality codes by its real
// methods. The overview is filled whenever its page opens and after the take-over from the
// title deeds.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "appraisal/methods/land/agri/LandOverview.h"
#include "appraisal/methods/land/forms/HSOceneniZemFrame.h"
#include "platform/lexicon/FileLexikon.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "program/startup/SoilUnitPrices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Builds a document of land objects once and times how long the frame takes to fill its lists from
// it. The classes, the lexicon factory and the soil price lookup are set up first, before any
// object is made. Objects are dealt to the kinds of land in turn, and every method of an object
// takes part and is offered parcels. Each iteration attaches the same document to the same frame,
// so a refill is measured and not the frame's construction. The lines of all lists are added up
// after the timing.
constexpr int kLandObjects = 300;
constexpr int kParcelsPerObject = 10;
// Codes of the shipped price rows.
constexpr std::uint32_t kSoilCodes[] = {100, 110, 112, 300};

std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

void AddParcels(TKXMethod& method, int object) {
  TKXList* parcels = method.GetData().GetList("Pozemky");
  // A method whose data has no parcel list is left without parcels.
  if (!parcels) return;
  TKXDataClass* parcelClass = TKXDataClass::FindDataClass("DC_LV_POZEMEK");
  for (int i = 0; i < kParcelsPerObject; ++i) {
    auto* parcel = new TKXDataClassObject(parcelClass);
    parcel->SetDword("Vymera", std::uint32_t(1000 + 37 * i));
    // The object's number shifts the start in the code table, so neighbouring objects begin with
    // different codes: object 2 starts at 112, and its parcel 3 gets index 5 % 4 = 1, which is
    // 110.
    parcel->SetDword("BPEJ", kSoilCodes[std::size_t(object + i) % std::size(kSoilCodes)]);
    parcels->Insert(parcel);
  }
}

std::unique_ptr<TKXReview> ManyLandObjects() {
  TKXMReview* methodology = BuildAllBankReview();
  auto document = std::make_unique<TKXReview>(methodology);
  const std::span<const LandOverviewList> kinds = LandOverviewLists();
  for (int i = 0; i < kLandObjects; ++i) {
    // Round robin over the kinds: with seven of them object 8 falls to kind 1, and 300 objects
    // give the first six kinds 43 each and the last 42.
    TKXMSection* section = methodology->FindSection(kinds[std::size_t(i) % kinds.size()].sectionCode);
    auto* object = new TKXObject(document.get(), section);
    object->GetData().SetString("Name", ("Pozemky " + std::to_string(i)).c_str());
    for (std::uint16_t m = 0; m < object->MethodCount(); ++m) {
      object->GetMethod(m)->SetTakesPart(true);
      AddParcels(*object->GetMethod(m), i);
    }
    document->Objects(false)->Insert(object);
  }
  return document;
}

void FillLandOverview(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory(EmptyLexikon);
  InstallSoilPriceLookup(LookupBpej);
  std::unique_ptr<TKXReview> document = ManyLandObjects();
  TFHSOceneniZemFrame frame(nullptr);
  for (auto _ : state) {
    frame.AttachSections(document.get());
    benchmark::DoNotOptimize(frame.List(0)->Count());
  }
  // Counted after the loop, so the sum describes the last fill and costs no measured time.
  int lines = 0;
  for (int i = 0; i < TFHSOceneniZemFrame::kListCount; ++i) lines += frame.List(i)->Count();
  state.counters["lines"] = lines;
}
BENCHMARK(FillLandOverview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The platform is read when the application object is made, so it has to be set before that. A
  // value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
