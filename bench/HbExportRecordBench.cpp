// The mortgage bank's filing XML of a large apartment building (property type 71): one
// building valued with a unit overview of 2,000 units on a title deed with 300 parcels, each
// parcel with a row of the land valuation. Every run fills a new export record with the
// parcels and the building, its 2,000 units and its parcel references, as the appraisal
// writer does.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "services/banks/csob/mortgage/xml/HbBuildings.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbParcels.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "core/numbers/KXExpression.h"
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

// Prepares one appraisal and then turns it into a fresh export record on every pass. The parts of
// the appraisal find each other by number: building index 1 appears in the deed, in the links and
// in the valued object, and parcel indexes 100 to 399 appear in the deed, in the links and in the
// land valuation. The pointers to the deed and to the building's method data lead into the
// appraisal, which therefore outlives the loop. A pass that yields the wrong number of units or
// parcel references ends the benchmark with an error instead of a misleading time.
constexpr int kHbBenchUnits = 2000;
constexpr int kHbBenchParcels = 300;
constexpr std::uint32_t kHbBenchBuildingIndex = 1;

// The list's declared class decides the type of the new record. The reference is taken before
// release() empties the pointer; from then on the record belongs to the list.
TKXDataObject& AppendHbBenchRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

TKXDataObject& AddHbBenchDeed(TKXDataObject& identification) {
  TKXDataObject& deed = AppendHbBenchRecord(identification, "Listy vlastnictvi");
  deed.SetDword("Idx", 1);
  deed.SetDword("KU code", 663671);
  TKXDataObject& building = AppendHbBenchRecord(deed, "Stavby");
  building.SetDword("Index", kHbBenchBuildingIndex);
  building.SetByte("IsPomocnaIdent", 1);
  building.SetString("CP", "1200");
  building.SetBool("IsUsed", true);
  for (int p = 0; p < kHbBenchParcels; ++p) {
    TKXDataObject& parcel = AppendHbBenchRecord(deed, "Pozemky");
    parcel.SetDword("Index", std::uint32_t(100 + p));
    parcel.SetString("PCKmen", std::to_string(500 + p).c_str());
    parcel.SetDword("TypParcelyCode", 0);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetBool("IsUsed", true);
    // The links hang on the identification, beside the deeds, and pair the one building with each
    // parcel by Index. Without them nothing in this data would say which parcels belong to the
    // building.
    TKXDataObject& link = AppendHbBenchRecord(identification, "Vazby");
    link.SetDword("IdxStavba", kHbBenchBuildingIndex);
    // Has to follow the same formula as the parcel's Index above: p = 25 gives 125 in both.
    link.SetDword("IdxParcela", std::uint32_t(100 + p));
  }
  return deed;
}

void AddHbBenchOverview(TKXDataObject& root) {
  TKXDataObject& overview = *root.GetDataObject("Prehled jednotek");
  overview.SetDword("Typ seznamu jednotek", 2);
  for (int u = 0; u < kHbBenchUnits; ++u) {
    TKXDataObject& row = AppendHbBenchRecord(overview, "Jednotky");
    // Spreads the units over 20 entrances of 100 units, with the unit number starting again at 1
    // in each: u = 250 gives entrance 3, unit 51.
    row.SetString("Cislo vchodu", std::to_string(1 + u / 100).c_str());
    row.SetString("Cislo jednotky", std::to_string(1 + u % 100).c_str());
    row.SetDword("Typ bytu", std::uint32_t(u % 15));
    // A mask with exactly one bit set, from 1 to 128: u = 10 gives 1 << 2 = 4.
    row.SetDword("Orientace", 1u << (u % 8));
    row.SetDouble("Jednotkova cena", 40000.0 + u);
    for (int r = 0; r < 3; ++r) {
      // The nested list has the same name as the outer one, so it matters that the owner here is
      // the row and not the overview. Three rooms a unit make 6,000 room records.
      TKXDataObject& room = AppendHbBenchRecord(row, "Jednotky");
      room.SetByte("Typ_vymery", std::uint8_t(r));
      room.SetExpression("Plocha", TKXExpression(std::to_string(10 + r).c_str()));
    }
  }
}

// Both pointers are outputs into the returned appraisal and are valid only as long as it lives.
std::unique_ptr<TKXReview> HbBenchAppraisal(TKXDataObject*& deed, TKXDataObject*& method) {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  // The methodology, property type and construction type are written before the methodology is
  // asked for its sections below.
  root.SetDword("Titulni strana.Metodika", 31);
  root.SetWord("Titulni strana.Typ nemovitosti", 71);
  root.SetDword("Titulni strana.Typ stavby", 1);
  deed = &AddHbBenchDeed(*root.GetDataObject("Listy vlastnictvi"));
  AddHbBenchOverview(root);
  auto* building = new TKXObject(review.get(), review->GetMethodology()->FindSection("SG_OBJEKTY"));
  review->Objects(false)->Insert(building);
  method = &building->GetMethod(0)->GetData();
  // Ties the valued object to the deed's building; the value must equal that building's Index.
  method->SetDword("IdxStavbaLV", kHbBenchBuildingIndex);
  auto* land = new TKXObject(review.get(), review->GetMethodology()->FindSection("SG_POZEMKY"));
  review->Objects(false)->Insert(land);
  TKXDataObject& landData = land->GetMethod(0)->GetData();
  for (int p = 0; p < kHbBenchParcels; ++p) {
    TKXDataObject& row = AppendHbBenchRecord(landData, "Pozemky");
    // The same index as the parcel in the deed, so that a valuation row can be matched to its
    // parcel.
    row.SetDword("Index", std::uint32_t(100 + p));
    row.SetDouble("Rozloha", 400.0 + p);
    row.SetDouble("Jednotkova cena", 1500.0);
  }
  return review;
}

void BM_HbExportRecordOfALargeApartmentBuilding(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  InitHbExportModule();
  TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
  // Answers every message box with its default, so that no dialog can halt the run.
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  TKXDataObject* deed = nullptr;
  TKXDataObject* method = nullptr;
  std::unique_ptr<TKXReview> review = HbBenchAppraisal(deed, method);
  TKXDataObject& titleDeeds = *review->GetRootData().GetDataObject("Listy vlastnictvi");
  TKXList& parcels = *deed->GetList("Pozemky");
  for (auto _ : state) {
    // Declared inside the loop, so that each pass starts from an empty record; its construction
    // and its release with all its contents count in the measured time.
    TKXDataClassObject record(&DC_XMLHBExport);
    // The parcels get order numbers 1 to 300. Dereferencing the cast relies on the list holding
    // data objects only, as the append helper guarantees.
    for (std::uint16_t p = 0; p < parcels.GetCount(); ++p)
      AddHbParcel(*review, *record.GetList("Pozemky"), *dynamic_cast<TKXDataObject*>(parcels.GetItem(p)), 1,
                  std::uint32_t(p + 1));
    std::unique_ptr<TKXDataClassObject> building = BuildHbBuilding(*review, titleDeeds, *method);
    // The null test comes first because the counts are read through the pointer. After
    // SkipWithError the loop must be left explicitly, which the break does.
    if (!building || building->GetList("Jednotky")->GetCount() != kHbBenchUnits ||
        building->GetList("Pozemky")->GetCount() != kHbBenchParcels) {
      state.SkipWithError("the building lacks units or parcel references");
      break;
    }
    // Ownership moves to the record only after the check; on a failed pass the unique_ptr frees
    // the building.
    record.GetList("Budovy")->Insert(building.release());
  }
}
BENCHMARK(BM_HbExportRecordOfALargeApartmentBuilding)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
