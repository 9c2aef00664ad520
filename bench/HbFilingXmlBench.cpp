// The mortgage bank's filing document of a large complex (property type 121): 40 buildings of
// the title deed, each valued by its own object, 2,000 units of the title deed (50 a building)
// and 300 parcels with a row of the land valuation each. Every run builds the export record as
// the appraisal writer does and writes the whole document into memory.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Sets up one appraisal and one exporter, then on every pass composes the export record, runs it
// through the schema tree and generates the document as a memory stream. Deed, links and valuation
// refer to each other by index, and the number ranges don't overlap: buildings have 1 to 40,
// parcels 100 to 399, units 1000 to 2999. The exporter's two callbacks are set before its first
// use and stand in for decisions that its owner would take. The record and the stream are freed on
// each pass, while the appraisal and the exporter are reused.
constexpr int kHbFilingBuildings = 40;
constexpr int kHbFilingUnits = 2000;
constexpr int kHbFilingParcels = 300;

// Returns a reference into the list, which owns the record after the insertion. Later insertions
// don't move the record, since the list is given a pointer to it.
TKXDataObject& AppendHbFilingRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

void AddHbFilingDeed(TKXDataObject& identification) {
  identification.SetByte("LV mode", 1);
  TKXDataObject& deed = AppendHbFilingRecord(identification, "Listy vlastnictvi");
  deed.SetString("Nazev", "1024");
  deed.SetDword("KU code", 663671);
  // Index 1 + b is the key by which units, links and valued objects below name the building.
  for (int b = 0; b < kHbFilingBuildings; ++b) {
    TKXDataObject& building = AppendHbFilingRecord(deed, "Stavby");
    building.SetDword("Index", std::uint32_t(1 + b));
    building.SetByte("IsPomocnaIdent", 1);
    building.SetString("CP", std::to_string(1200 + b).c_str());
    building.SetBool("IsUsed", true);
  }
  for (int u = 0; u < kHbFilingUnits; ++u) {
    TKXDataObject& unit = AppendHbFilingRecord(deed, "Jednotky");
    unit.SetDword("Index", std::uint32_t(1000 + u));
    // Units go round the buildings in turn, while their number grows once a round: u = 85 belongs
    // to building 1 + 5 = 6 and has number 1 + 2 = 3. Every building so gets numbers 1 to 50.
    unit.SetDword("StavbaIdx", std::uint32_t(1 + u % kHbFilingBuildings));
    unit.SetString("Cislo jednotky", std::to_string(1 + u / kHbFilingBuildings).c_str());
    unit.SetBool("IsUsed", true);
  }
  for (int p = 0; p < kHbFilingParcels; ++p) {
    TKXDataObject& parcel = AppendHbFilingRecord(deed, "Pozemky");
    parcel.SetDword("Index", std::uint32_t(100 + p));
    parcel.SetString("PCKmen", std::to_string(500 + p).c_str());
    parcel.SetDword("TypParcelyCode", 0);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetBool("IsUsed", true);
    TKXDataObject& link = AppendHbFilingRecord(identification, "Vazby");
    // Parcels are dealt out the same way, but 300 doesn't divide by 40: buildings 1 to 20 get
    // eight parcels each, buildings 21 to 40 seven.
    link.SetDword("IdxStavba", std::uint32_t(1 + p % kHbFilingBuildings));
    link.SetDword("IdxParcela", std::uint32_t(100 + p));
  }
}

std::unique_ptr<TKXReview> HbFilingAppraisal() {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 21);
  root.SetWord("Titulni strana.Typ nemovitosti", 121);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetByte("Druh odhadu", 1);
  root.SetString("Titulni strana.Cislo odhadu", "5/23/77");
  AddHbFilingDeed(*root.GetDataObject("Listy vlastnictvi"));
  // Looked up once and shared by all the building objects.
  TKXMSection* buildings = review->GetMethodology()->FindSection("SG_OBJEKTY");
  for (int b = 0; b < kHbFilingBuildings; ++b) {
    auto* building = new TKXObject(review.get(), buildings);
    review->Objects(false)->Insert(building);
    // Object b values the deed's building with Index 1 + b, so each building is valued exactly
    // once.
    building->GetMethod(0)->GetData().SetDword("IdxStavbaLV", std::uint32_t(1 + b));
  }
  // A single land object carries the rows of all 300 parcels, unlike the buildings with an object
  // each.
  auto* land = new TKXObject(review.get(), review->GetMethodology()->FindSection("SG_POZEMKY"));
  review->Objects(false)->Insert(land);
  TKXDataObject& landData = land->GetMethod(0)->GetData();
  for (int p = 0; p < kHbFilingParcels; ++p) {
    TKXDataObject& row = AppendHbFilingRecord(landData, "Pozemky");
    // Must stay equal to the Index given to the parcel in the deed, the key shared by both.
    row.SetDword("Index", std::uint32_t(100 + p));
    row.SetDouble("Rozloha", 400.0 + p);
    row.SetDouble("Jednotkova cena", 1500.0);
  }
  return review;
}

void BM_HbFilingXmlOfALargeComplex(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  InitHbExportModule();
  TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
  // The default answer is returned without showing anything, as nobody is there to close a dialog
  // during the measurement.
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  std::unique_ptr<TKXReview> review = HbFilingAppraisal();
  TKXXSDExporter exporter;
  // Elements whose occurrence is left to the owner are treated as required; all others keep the
  // occurrence from the schema. The answer goes back as a number, hence the casts.
  exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
    return element->occurrence == XSD::occAskOwner ? int(XSD::occRequired) : int(element->occurrence);
  };
  // Accepts every code book item and leaves both texts as they came.
  exporter.OnProcessBookCode = [](TKXXSDExporter*, const XSD::Element*, const BookCodeItem*, std::int32_t, TKXString&,
                                  TKXString&) { return true; };
  for (auto _ : state) {
    std::unique_ptr<TKXDataClassObject> record = BuildHbAppraisalRecord(*review, "", "");
    // Stops the benchmark when the record is missing or incomplete, since a smaller document would
    // look like a faster one. Only buildings and parcels are counted here, not the units.
    if (!record || record->GetList("Budovy")->GetCount() != kHbFilingBuildings ||
        record->GetList("Pozemky")->GetCount() != kHbFilingParcels) {
      state.SkipWithError("the record lacks buildings or parcels");
      break;
    }
    // The test appraisal lacks what the bank requires; the document is built and checked all the same.
    exporter.ExportToXml(HbPodaniXsdRoot(), record.get(), false);
    // The exporter returns the stream through this pointer. The unique_ptr takes it over at once,
    // so that each pass frees its document and memory use doesn't grow with the number of passes.
    TMemoryStream* stream = nullptr;
    exporter.GenerateMemoryStream(stream);
    std::unique_ptr<TMemoryStream> owned(stream);
    benchmark::DoNotOptimize(owned.get());
  }
}
BENCHMARK(BM_HbFilingXmlOfALargeComplex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
