// The HS bank's check of a large set of family houses (property type 81): 800 valued buildings,
// each with its heating and energy data, every tenth without its roof insulation, and the 17
// climate hazards loaded, some of them raised with their reason and description.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "services/banks/hs/HsAppraisalCheck.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds an appraisal of many similar buildings once and times the bank's check over it, with an
// empty list of findings on every pass. The buildings differ only in their roof insulation, so the
// work per building stays nearly even. Banks, classes, the lexicon factory and the user's options
// are global and are set before the appraisal is created and checked.
constexpr int kHsBenchBuildings = 800;

void FillHsBenchBuilding(TKXDataObject& data, int index) {
  data.SetDword("Vytapeni", 21);
  data.SetDword("Doplnkovy zdroj vytapeni", 1);
  data.SetDword("Vyuziti doplnkoveho zdroje", 1);
  data.SetByte("Strecha", 1);
  // All six energy fields first get the same value, the roof insulation among them.
  for (const char* item : {"DataENA.Typ svitidel", "DataENA.Zatepleni sten", "DataENA.Zatepleni strech",
                           "DataENA.Zatepleni podlahy", "DataENA.Vymena otvoru", "DataENA.Zdroj ohrevu TV"})
    data.SetDword(item, 1);
  // Has to follow the loop, which would otherwise overwrite it with 1. It applies to buildings 0,
  // 10, 20 up to 790, which makes 80 of the 800.
  if (index % 10 == 0) data.SetDword("DataENA.Zatepleni strech", 0xFFFFFFFF);
  data.SetDouble("Opotrebeni.Opotrebeni", 30);
}

std::unique_ptr<TKXReview> HsBenchAppraisal() {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 11);
  root.SetWord("Titulni strana.Typ nemovitosti", 81);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetDword("Titulni strana.Ucel uveru", 2);
  root.SetString("Nalez.Datum dokonceni", "1990");
  root.SetByte("Nalez.Technicky stav", 2);
  root.SetBool("Rizika.FyzickaRizikaHS.Loaded", true);
  for (int i = 0; i < kPhysicalHazardCount; ++i) {
    // The hazard table supplies the name of the sub-record, so the loop follows the table when it
    // changes.
    TKXDataObject* hazard = root.GetDataObject("Rizika.FyzickaRizikaHS")->GetDataObject(PhysicalHazards()[i].record);
    // Every third hazard starting with the first gets the higher value: with 17 hazards these are
    // 0, 3, 6, 9, 12 and 15, six in all. The mitigation reason is set for the others as well.
    hazard->SetDword("Value", i % 3 == 0 ? 23 : 2);
    hazard->SetDword("MitigationReason", 2);
  }
  TKXMSection* buildings = review->GetMethodology()->FindSection("SG_OBJEKTY");
  for (int i = 0; i < kHsBenchBuildings; ++i) {
    auto* object = new TKXObject(review.get(), buildings);
    // Both flags are set on the object's own data, while the building's details go to the data of
    // its first method.
    object->GetData().SetBool("Is used", true);
    object->GetData().SetBool("Is active", true);
    review->Objects(false)->Insert(object);
    FillHsBenchBuilding(object->GetMethod(0)->GetData(), i);
  }
  return review;
}

void BM_HsCheckOfALargeSet(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "4711");
  // Key and value contain Czech letters outside ASCII and so pass through the _cp literal; the
  // plain ASCII key above needs no conversion.
  OptionGroup(ogUser)->SetString("Město v 6 pádě"_cp, "Jihlavě"_cp);
  std::unique_ptr<TKXReview> review = HsBenchAppraisal();
  for (auto _ : state) {
    // A new list for each pass keeps findings from piling up, which would make later passes slower
    // and the count meaningless.
    TKXConsistList list;
    CheckHsAppraisal(*review, list);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_HsCheckOfALargeSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
