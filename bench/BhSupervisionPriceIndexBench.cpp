// The BH bank's two bulk outputs: the price-index export of a folder of 500 saved family-house
// appraisals (each read, assembled into its line and logged), and the supervision XML of an
// appraisal whose identification holds 50 title deeds of 200 parcels each.
#include "BenchFolder.h"

#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "services/banks/priceindex/PriceIndexExport.h"
#include "services/banks/supervision/WriteSupervisionXml.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int kBhBenchAppraisals = 500;
constexpr int kBhBenchDeeds = 50;
constexpr int kBhBenchParcels = 200;

// The static flag makes the set-up run once per process, for whichever benchmark comes first. Both
// benchmarks call this before they build an appraisal, so the banks and classes are registered by
// then.
void StartBhBench() {
  static const bool started = [] {
    RegisterBanks();
    RegisterClasses();
    TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
    // Each message box is answered at once with its default answer, so a run does not wait for a
    // click.
    SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
    return true;
  }();
  (void)started;
}

// Appends an empty record of the class the list itself names and returns it for filling. The
// reference is taken before release() passes the raw pointer to the list, because the unique_ptr
// is empty after that.
TKXDataObject& AppendBhBenchRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// A family house valued by the cost method on the first deed's building, with its land.
std::unique_ptr<TKXReview> BhBenchAppraisal() {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 41);
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetByte("Druh odhadu", 0);
  root.SetString("Titulni strana.Cislo odhadu", "4521");
  root.SetString("Titulni strana.Datum vyhotoveni", "5.3.2025");
  root.SetDouble("Rekapitulace.Obvykla cena SS", 3200000.0);
  auto* building = new TKXObject(review.get(), review->GetMethodology()->FindSection("SG_OBJEKTY"));
  review->Objects(false)->Insert(building);
  building->GetMethod(0)->GetData().SetDouble("Obestaveny prostor", 800.0);
  auto* land = new TKXObject(review.get(), review->GetMethodology()->FindSection("SG_POZEMKY"));
  review->Objects(false)->Insert(land);
  return review;
}

// Fills 50 deeds named 100 to 149 with 200 parcels each, 10,000 parcels in all. The parcel numbers
// 500 to 699 are the same in every deed, so only the deed tells them apart.
void AddBhBenchDeeds(TKXDataObject& identification) {
  identification.SetByte("LV mode", 1);
  for (int d = 0; d < kBhBenchDeeds; ++d) {
    TKXDataObject& deed = AppendBhBenchRecord(identification, "Listy vlastnictvi");
    deed.SetString("Nazev", std::to_string(100 + d).c_str());
    deed.SetDword("KU code", 678431);
    for (int p = 0; p < kBhBenchParcels; ++p) {
      TKXDataObject& parcel = AppendBhBenchRecord(deed, "Pozemky");
      parcel.SetBool("IsUsed", true);
      parcel.SetDword("CislovaniCode", std::uint32_t(p % 2));
      parcel.SetString("PCKmen", std::to_string(500 + p).c_str());
      // Every third parcel gets a second part to its number: p = 3 gives 503 with 2, p = 4 gives
      // 504 alone.
      parcel.SetString("PCPoddeleni", p % 3 == 0 ? "2" : "");
      parcel.SetDword("Vymera", std::uint32_t(100 + p));
      parcel.SetDword("DruhPozemkuCode", 2);
      parcel.SetDword("ZpusobVyuzitiCode", 33);
    }
  }
}

void BM_PriceIndexExportOfAFolder(benchmark::State& state) {
  StartBhBench();
  BenchFolder folder;
  {
    // One appraisal is built and written 500 times, to odhad0.pos up to odhad499.pos, so the files
    // differ only in name. The inner block frees it before the timed loop starts.
    const std::unique_ptr<TKXReview> review = BhBenchAppraisal();
    for (int i = 0; i < kBhBenchAppraisals; ++i) {
      TFileStream stream(folder.Path() + "/odhad" + std::to_string(i) + ".pos", fmCreate);
      review->Write(&stream);
    }
  }
  // A second folder keeps Export.txt out of the folder being exported, so the input is the same
  // 500 files in each iteration.
  BenchFolder output;
  const std::string exportPath = output.Path() + "/Export.txt";
  for (auto _ : state) {
    if (!RunPriceIndexExport(folder.Path(), exportPath)) {
      state.SkipWithError("the export did not run");
      break;
    }
  }
  std::ifstream written(exportPath, std::ios::binary);
  // Read after the timed loop, so it does not add to the result. If all 500 appraisals gave a
  // line, the counter shows 501; a lower number tells that some were left out.
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // The header and one line an appraisal.
  state.counters["lines"] = double(std::count(text.begin(), text.end(), '\n'));
}
BENCHMARK(BM_PriceIndexExportOfAFolder)->Unit(benchmark::kMillisecond);

void BM_SupervisionXmlOfManyDeeds(benchmark::State& state) {
  StartBhBench();
  const std::unique_ptr<TKXReview> review = BhBenchAppraisal();
  AddBhBenchDeeds(*review->GetRootData().GetDataObject("Listy vlastnictvi"));
  TKXXSDExporter exporter;
  // Elements whose occurrence is left to the owner are answered as omitted and the others keep
  // their own occurrence, so the export needs nobody to decide.
  exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
    return element->occurrence == XSD::occAskOwner ? int(XSD::occOmitted) : int(element->occurrence);
  };
  SupervisionXmlHooks hooks;
  // The hooks hold only the address of the exporter, which is declared first and so outlives them.
  hooks.exporter = &exporter;
  BenchFolder output;
  for (auto _ : state) {
    if (!WriteSupervisionXml(*review, output.Path() + "/supervize.xml", hooks)) {
      state.SkipWithError("the document was not written");
      break;
    }
  }
}
BENCHMARK(BM_SupervisionXmlOfManyDeeds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
