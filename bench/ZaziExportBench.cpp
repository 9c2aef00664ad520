// Max banka's ZAZI document of a large appraisal: 2,000 owners on 100 title deeds (every deed
// counts) and 5,000 parcels of the land method. One benchmark times the whole ExportZaziXml with
// its file, one the steps filling the export record alone; each line reports the bytes written.
#include "BenchFolder.h"

#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "services/banks/lb/ExportZaziXml.h"
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/lb/ZaziExportFill.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// With 20 owners on each of 100 deeds, the loops make 2,000 owner records.
constexpr int kZaziBenchDeeds = 100;
constexpr int kZaziBenchOwnersPerDeed = 20;
constexpr int kZaziBenchParcels = 5000;

// Appends an empty record of the class the list itself declares. The list owns the record after
// Insert, so the returned reference holds only while the record stays in the list.
TKXDataObject& AppendZaziBenchRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// The property's place with its population, which the document requires: a deed in use gives
// it, as one chosen from the lexicon does.
void SetZaziBenchPlace(TKXDataObject& record) {
  record.SetString("Kraj TXT", "Jihomoravsky");
  record.SetString("Okres TXT", "Brno-venkov");
  record.SetString("Obec TXT", "Kurim");
  record.SetString("KU TXT", "Kurim");
  record.SetDword("KU code", 678431);
  record.SetDword("Pocet obyvatel", 11000);
}

// The place is set on the identification as well as on each deed. Every deed also gets one parcel
// of its own, with "Index" running from 10000 to 10099, apart from the 5,000 parcels of the land
// method.
void AddZaziBenchDeeds(TKXDataObject& identification) {
  identification.SetByte("LV mode", 1);
  SetZaziBenchPlace(identification);
  for (int d = 0; d < kZaziBenchDeeds; ++d) {
    TKXDataObject& deed = AppendZaziBenchRecord(identification, "Listy vlastnictvi");
    deed.SetString("Nazev", std::to_string(1000 + d).c_str());
    SetZaziBenchPlace(deed);
    AppendZaziBenchRecord(deed, "Pozemky").SetDword("Index", std::uint32_t(10000 + d));
    for (int o = 0; o < kZaziBenchOwnersPerDeed; ++o) {
      TKXDataObject& owner = AppendZaziBenchRecord(deed, "Vlastnici");
      // The kinds rotate through 0, 1 and 2, so the 20 owners of a deed split into 7, 7 and 6.
      // Company, couple and person names are filled for each owner whatever its kind.
      owner.SetDword("TypVlastnictviCode", o % 3);
      owner.SetString("Nazev", "Spolecnost a.s.");
      owner.SetString("NazevSJM", "SJM Novak Jan a Novakova Eva");
      owner.SetString("Vlastnik.Jmeno", "Jan");
      // The running number keeps the surnames distinct across deeds: deed 99 with owner 19 gives
      // "Novak 1999". The number in "Vlastnik.ICO" depends on the owner's position alone and so
      // repeats on every deed.
      owner.SetString("Vlastnik.Prijmeni", ("Novak " + std::to_string(d * kZaziBenchOwnersPerDeed + o)).c_str());
      owner.SetString("Vlastnik.ICO", std::to_string(800101000 + o).c_str());
      owner.SetString("Vlastnik.Ulice", "Lucni");
      owner.SetString("Vlastnik.CP", std::to_string(100 + o).c_str());
      owner.SetString("Vlastnik.Mesto", "Kurim");
      owner.SetString("Vlastnik.PSC", "664 34");
    }
  }
}

// Adds one land section, marked used and active, and puts all parcels into its first method. The
// review's object list takes the raw pointer at Insert.
void AddZaziBenchLand(TKXReview& review) {
  auto* land = new TKXObject(&review, review.GetMethodology()->FindSection("SG_POZEMKY"));
  land->GetData().SetBool("Is used", true);
  land->GetData().SetBool("Is active", true);
  review.Objects(false)->Insert(land);
  TKXDataObject& data = land->GetMethod(0)->GetData();
  for (int p = 0; p < kZaziBenchParcels; ++p) {
    TKXDataObject& parcel = AppendZaziBenchRecord(data, "Pozemky");
    parcel.SetString("Parcelni cislo.Kmen", std::to_string(500 + p).c_str());
    // Areas run from 100 to 799 and then start over: parcel 699 has 799, parcel 700 has 100 again.
    parcel.SetDouble("Rozloha", 100.0 + p % 700);
  }
  // The total is a fixed figure, not a sum of the parcels above.
  data.SetDouble("Plocha celkem", 2'500'000.0);
}

// Builds the whole appraisal in memory, so no input file is needed. "Listy vlastnictvi" names a
// data object of the root here, while AddZaziBenchDeeds uses the same name for the list of deeds
// inside it.
std::unique_ptr<TKXReview> ZaziBenchAppraisal() {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 51);
  root.SetWord("Titulni strana.Typ nemovitosti", 61);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetString("Titulni strana.Datum vyhotoveni", "5.3.2021");
  root.SetString("Titulni strana.Cislo odhadu", "45");
  root.SetString("Titulni strana.Objednatel.Spolecnost", "Developer a.s.");
  root.SetString("Titulni strana.Objednatel.Mesto", "Brno");
  root.SetDouble("Rekapitulace.Obvykla cena SS", 250'000'000.0);
  root.SetDword("Nalez.Poloha v obci", 2);
  root.SetByte("Nalez.Druh polohy", 0x04);
  root.SetByte("Nalez.Druh dopravy", 1);
  root.SetDword("Nalez.Druh pripojky", 0x0001);
  AddZaziBenchDeeds(*root.GetDataObject("Listy vlastnictvi"));
  AddZaziBenchLand(*review);
  return review;
}

// Process-wide setup, which both benchmarks run before building their appraisal. The library may
// call a benchmark function several times while it settles the iteration count, so these steps are
// repeated within one process.
void StartZaziBench() {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
  // Message boxes are answered with their default, so none waits for a user in the middle of a
  // timing.
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "1234");
}

void BM_ZaziExportOfManyOwnersAndParcels(benchmark::State& state) {
  StartZaziBench();
  std::unique_ptr<TKXReview> review = ZaziBenchAppraisal();
  TKXXSDExporter exporter;
  // Questions about an element's occurrence are answered with "omitted", again so that the export
  // runs unattended.
  exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return int(XSD::occOmitted); };
  AnsiString failure;
  ZaziExportHooks hooks;
  hooks.exporter = &exporter;
  // The hook keeps a reference to failure, which therefore has to outlive the export calls.
  hooks.showMessage = [&failure](const AnsiString& text, const AnsiString&, unsigned) { failure = text; };
  BenchFolder folder;
  const std::string file = folder.Path() + "/zazi.xml";
  // Only the loop is timed; setup and appraisal stay outside. Each pass writes to the same path,
  // so the size read afterwards is that of a single document, not a total.
  for (auto _ : state) {
    // An empty result means that the export failed. SkipWithError does not leave the loop by
    // itself, hence the break.
    if (ExportZaziXml(*review, file, hooks).empty()) {
      state.SkipWithError(cp1250::ToUtf8(failure).c_str());
      break;
    }
  }
  // The error_code overload keeps file_size from throwing when a failed export left no file.
  std::error_code missing;
  state.counters["bytes"] = double(std::filesystem::file_size(file, missing));
}
BENCHMARK(BM_ZaziExportOfManyOwnersAndParcels)->Unit(benchmark::kMillisecond);

void BM_ZaziFillOfManyOwnersAndParcels(benchmark::State& state) {
  StartZaziBench();
  std::unique_ptr<TKXReview> review = ZaziBenchAppraisal();
  for (auto _ : state) {
    // A new record for each pass keeps the lists from growing from one pass to the next. Its
    // construction and destruction are part of the measured time.
    TKXDataClassObject record(&DC_ZAZI_XML_EXPORT);
    FillZaziExport(*review, record);
    // Using the count keeps the compiler from treating the filled record as unused.
    benchmark::DoNotOptimize(record.GetList("Pozemky Pozemek")->GetCount());
  }
}
BENCHMARK(BM_ZaziFillOfManyOwnersAndParcels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
