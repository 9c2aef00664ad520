// The banks' title pages of a large set of buildings (property type 81, group 8): 500 valued
// buildings, each on a building of one of 200 title deeds, and a parcel; every run makes the
// RB, the LB and the mortgage bank's (HB) page afresh, with a row per building, as each report
// does; Artesa's page, with its risk list, of a group of 300 family houses; Partners banka's
// page, which lists every building whatever the property type.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "services/banks/lb/LbDataClasses.h"
#include "services/banks/lb/LbTitlePage.h"
#include "services/banks/csob/mortgage/HbReportClasses.h"
#include "services/banks/csob/mortgage/HbTitlePage.h"
#include "services/banks/rb/RbDataClasses.h"
#include "services/banks/rb/RbTitlePage.h"
#include "services/banks/partners/PartnersTitleClasses.h"
#include "services/banks/partners/PartnersTitlePage.h"
#include "services/banks/artesa/ArtesaDataClasses.h"
#include "services/banks/artesa/ArtesaTitlePage.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// With 200 deeds, 500 buildings put three on each of the first 100 deeds and two on each of the
// rest.
constexpr int kBankBenchBuildings = 500;
constexpr int kArtesaBenchHouses = 300;
constexpr int kBankBenchDeeds = 200;

// The record is held by a unique_ptr until the list takes it, and the reference is taken before
// the release, while the pointer is still at hand.
TKXDataObject& AppendBankBenchRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// Fills the deeds with one building and one parcel each, before any valued object exists; the
// objects refer to the buildings by number later.
void AddBankBenchDeeds(TKXDataObject& identification) {
  identification.SetByte("LV mode", 1);
  for (int d = 0; d < kBankBenchDeeds; ++d) {
    TKXDataObject& deed = AppendBankBenchRecord(identification, "Listy vlastnictvi");
    deed.SetString("Nazev", std::to_string(1000 + d).c_str());
    deed.SetBool("IsUsed", true);
    TKXDataObject& building = AppendBankBenchRecord(deed, "Stavby");
    // Counts from 1 to 200, the same numbers BankBenchAppraisal stores in IdxStavbaLV. Changing
    // one formula without the other would break the link between the valued buildings and the
    // deeds.
    building.SetDword("Index", std::uint32_t(d + 1));
    building.SetString("CPAll", std::to_string(d + 1).c_str());
    building.SetBool("IsUsed", true);
    TKXDataObject& parcel = AppendBankBenchRecord(deed, "Pozemky");
    // Starts at 10000, well above the building indexes, so that the two cannot be mixed up.
    parcel.SetDword("Index", std::uint32_t(10000 + d));
    parcel.SetString("PCKmen", std::to_string(500 + d).c_str());
    parcel.SetBool("IsUsed", true);
  }
}

// Builds the complete appraisal in memory. StartBankBench has to come first, because the review
// and its records rest on the registered classes. The caller owns the result, and the review holds
// the objects inserted below.
std::unique_ptr<TKXReview> BankBenchAppraisal(int buildingCount = kBankBenchBuildings) {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 31);
  root.SetWord("Titulni strana.Typ nemovitosti", 81);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetDouble("Rekapitulace.Obvykla cena SS", 250'000'000.0);
  AddBankBenchDeeds(*root.GetDataObject("Listy vlastnictvi"));
  TKXMSection* buildings = review->GetMethodology()->FindSection("SG_OBJEKTY");
  for (int i = 0; i < buildingCount; ++i) {
    auto* object = new TKXObject(review.get(), buildings);
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    review->Objects(false)->Insert(object);
    TKXDataObject& data = object->GetMethod(0)->GetData();
    // Goes round the deeds: the buildings 0, 200 and 400 all refer to building 1 of the first
    // deed.
    data.SetDword("IdxStavbaLV", std::uint32_t(i % kBankBenchDeeds + 1));
    data.SetDword("Vytapeni", 2);
    data.SetDword("Konstrukcni charakteristika", 1);
    // Areas from 80 to 119 in a cycle of 40; building 45 gets 85. As 200 is a multiple of 40,
    // buildings that share a deed also share their area.
    data.SetDouble("Zapocitatelna plocha", 80.0 + i % 40);
  }
  // A single land object for the whole set: 24,000,000 for an area of 12,000 comes to 2,000 per
  // unit of area.
  auto* land = new TKXObject(review.get(), review->GetMethodology()->FindSection("SG_POZEMKY"));
  review->Objects(false)->Insert(land);
  TKXDataObject& landData = land->GetMethod(0)->GetData();
  landData.SetDouble("Plocha celkem", 12'000.0);
  landData.SetDouble("Celkova cena", 24'000'000.0);
  return review;
}

// Prepares the process for a run: registrations first, then the lexicon and the message boxes.
// Each run calls it before its appraisal is built and outside the timed loop.
void StartBankBench() {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
  // Gives each message box its default answer, so that no window waits for a click in the middle
  // of a run.
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
}

// The filling function is a template argument and the record's class a normal one; the caller must
// pair them, and the class must have an Items list. The review is built once and shared by all
// iterations, so anything a filling function stored in it would still be there for the next.
template <void (*Fill)(TKXReview&, TKXDataObject&)>
void RunBankTitlePage(benchmark::State& state, TKXDataClass& titleClass, int buildingCount = kBankBenchBuildings) {
  StartBankBench();
  std::unique_ptr<TKXReview> review = BankBenchAppraisal(buildingCount);
  for (auto _ : state) {
    // A new record for each iteration, so that no rows pile up from the one before. Its
    // construction and destruction are timed with the filling.
    TKXDataClassObject record(&titleClass);
    Fill(*review, record);
    benchmark::DoNotOptimize(record.GetList("Items")->GetCount());
  }
}

void BM_RbTitlePageOfALargeSet(benchmark::State& state) { RunBankTitlePage<FillRbTitlePage>(state, DC_TITULNI_RB_V); }
BENCHMARK(BM_RbTitlePageOfALargeSet)->Unit(benchmark::kMillisecond);

void BM_LbTitlePageOfALargeSet(benchmark::State& state) { RunBankTitlePage<FillLbTitlePage>(state, DC_TITULNI_LB_V); }
BENCHMARK(BM_LbTitlePageOfALargeSet)->Unit(benchmark::kMillisecond);

void BM_HbTitlePageOfALargeSet(benchmark::State& state) { RunBankTitlePage<FillHbTitlePage>(state, DC_TITULNI_HB_V); }
BENCHMARK(BM_HbTitlePageOfALargeSet)->Unit(benchmark::kMillisecond);

void BM_ArtesaTitlePageOfAGroupOfHouses(benchmark::State& state) {
  // Of its 300 houses, the first 100 deeds carry two each and the others one. The remaining data,
  // the property type included, are those of the large set.
  RunBankTitlePage<FillArtesaTitlePage>(state, DC_TITULNI_ARTESA_V, kArtesaBenchHouses);
}
BENCHMARK(BM_ArtesaTitlePageOfAGroupOfHouses)->Unit(benchmark::kMillisecond);

void BM_PartnersTitlePageOfALargeSet(benchmark::State& state) {
  RunBankTitlePage<FillPartnersTitlePage>(state, DC_TITULNI_PARTNERS_V);
}
BENCHMARK(BM_PartnersTitlePageOfALargeSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
