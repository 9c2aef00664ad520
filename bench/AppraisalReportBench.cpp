// The report of a large appraisal (800 valued objects: 400 buildings by cost, 200 rented houses
// by yield and 200 parcels, a tenth of the buildings again in the future state) made from the
// program's own templates through the report functions: the loops over parts, sections,
// objects and methods, each method computed and printed through its variant's template. The
// templates are loaded in the first round and only walked from then on.
#include "app/AllBankReview.h"
#include "app/ClassRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "document/methodology/MethodologyRegistry.h"
#include "document/records/AppraisalRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "report/engine/KXReporter.h"
#include "reporting/functions/ReportFunctionTable.h"
#include "review/model/Posudek.h"
#include "review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kBuildings = 400;
constexpr int kRentedHouses = 200;
constexpr int kParcels = 200;
constexpr int kPlannedBuildings = 40;

std::shared_ptr<ILexikon> EmptyLexikon() { return std::make_shared<FileLexikon>(); }

void AddObjects(TKXReview& review, const char* sectionCode, int count, const char* name, bool future) {
  TKXMSection* section = review.GetMethodology()->FindSection(sectionCode);
  for (int i = 0; i < count; ++i) {
    auto* object = new TKXObject(&review, section);
    object->GetData().SetString("Name", (std::string(name) + " " + std::to_string(i + 1)).c_str());
    review.Objects(future)->Insert(object);
  }
}

std::unique_ptr<TKXReview> LargeAppraisal() {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetString("Titulni strana.Cislo odhadu", "800/2026");
  // A reconstruction, so that the future state has objects of its own.
  root.SetDword("Titulni strana.Typ stavby", 4);
  AddObjects(*review, "SG_OBJEKTY", kBuildings, "Budova", false);
  AddObjects(*review, "SG_VYNOSY", kRentedHouses, "Nájemní dům", false);
  AddObjects(*review, "SG_POZEMKY", kParcels, "Pozemek", false);
  AddObjects(*review, "SG_OBJEKTY", kPlannedBuildings, "Přístavba", true);
  return review;
}

std::map<std::string, std::string> ShippedTemplates() {
  std::map<std::string, std::string> templates;
  for (const auto& entry : std::filesystem::directory_iterator(TAXARO_SHIPPED_TEMPLATES_DIR)) {
    std::ifstream file(entry.path(), std::ios::binary);
    templates[std::string(cp1250::FromUtf8(entry.path().stem().string()))] =
        std::string(std::istreambuf_iterator<char>(file), {});
  }
  return templates;
}

void ReportOfLargeAppraisal(benchmark::State& state) {
  RegisterClasses();
  TKXReview::SetLexikonFactory(EmptyLexikon);
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  const std::map<std::string, std::string> templates = ShippedTemplates();
  const std::unique_ptr<TKXReview> review = LargeAppraisal();
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", review.get());
  TKXReporter engine;
  RegisterReportFunctions(&engine);
  engine.Templates().SetVariantSource([&templates](const char* name) -> std::unique_ptr<TMemoryStream> {
    const auto found = templates.find(name);
    if (found == templates.end()) return nullptr;
    auto stream = std::make_unique<TMemoryStream>();
    stream->Write(found->second.data(), found->second.size());
    stream->SetPosition(0);
    return stream;
  });
  std::size_t bytes = 0;
  for (auto _ : state) {
    engine.InsertDataObj(&context);
    engine.InsertDataObj(&review->GetRootData());
    const std::unique_ptr<TMemoryStream> report = engine.ProcessTemplates("Odhad");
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
