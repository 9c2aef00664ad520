// A new inspection protocol filled from an appraisal whose main building has 1,000 equipment
// rows, and the expert's journal of 20,000 entries filtered and sorted as its window shows it.
#include "BenchFolder.h"

#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/compute/ProtocolAppraisal.h"
#include "services/protocols/compute/ProtocolPrefill.h"
#include "services/protocols/journal/JournalClasses.h"
#include "services/protocols/journal/JournalFiles.h"
#include "services/protocols/journal/ZnaleckyDenik.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kEquipmentRows = 1000;
constexpr int kJournalEntries = 20000;

std::shared_ptr<ILexikon> ProtocolBenchLexikon() { return std::make_shared<FileLexikon>(); }

// Builds the review that the prefill reads from: title page and cost figures in the root record,
// then one object of the SG_OBJEKTY section, whose first method carries the equipment list.
std::unique_ptr<TKXReview> BuildingWithManyConstructions() {
  auto document = std::make_unique<TKXReview>(BuildAllBankReview());
  TKXDataObject& root = document->GetRootData();
  root.SetDword("Titulni strana.Metodika", 11);
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  root.SetDword("Titulni strana.Typ stavby", 2);
  root.SetByte("Posouzeni nakladu.Typ konstrukce", 0);
  root.SetDouble("Posouzeni nakladu.CN doporucene", 2'000'000);
  root.SetDouble("Rekapitulace.Obvykla cena BS", 5'000'000);
  root.SetDouble("Rekapitulace.Vecna poz BS", 1'000'000);
  auto* building = new TKXObject(document.get(), BuildAllBankReview()->FindSection("SG_OBJEKTY"));
  document->Objects(false)->Insert(building);
  TKXDataObject& method = building->GetMethod(0)->GetData();
  // The list is emptied first, so that it holds exactly kEquipmentRows rows whatever a new
  // building starts with.
  method.GetList("Vybaveni")->Clear(true);
  for (int i = 0; i < kEquipmentRows; ++i) {
    TKXDataObject& row = *AppendListRecord(&method, "Vybaveni");
    row.SetString("Název konstrukce"_cp, ("Konstrukce " + std::to_string(i)).c_str());
    row.SetDouble("ZP", 0.1);
    row.SetDouble("UP", 0.1);
    // The values run from 0 to 100 and begin again: row 100 gets 100, row 101 gets 0, and the last
    // row, 999, gets 90.
    row.SetDouble("Rozestavenost", i % 101);
    row.SetByte("Podil", 100);
  }
  return document;
}

void PrefillProtocolFrom1000EquipmentRows(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory(ProtocolBenchLexikon);
  std::unique_ptr<TKXReview> document = BuildingWithManyConstructions();
  // Taken from the document once, ahead of the loop, so the timing covers the making and filling
  // of a protocol but not the reading of the review.
  const ProtocolAppraisal appraisal = ProtocolAppraisalOf(*document);
  for (auto _ : state) {
    // Each round fills a new record; one kept across rounds would already hold the values of the
    // round before.
    TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
    ProtocolPrefill(protocol, appraisal);
    benchmark::DoNotOptimize(protocol.GetDouble("Rozestavenost"));
  }
}
BENCHMARK(PrefillProtocolFrom1000EquipmentRows)->Unit(benchmark::kMillisecond);

// The journal file of the entries, as the store writes it.
void WriteLargeJournal(const std::string& folder) {
  TKXList entries;
  for (int i = 0; i < kJournalEntries; ++i) {
    auto* entry = new TKXDataClassObject(&DC_DENIK);
    entry->SetDword("ID", std::uint32_t(i));
    // 997 and 10 have no common divisor, so a number and year pair comes back only after 9,970
    // entries: entries 0 and 9970 are both "0/2015". The journal therefore has repeated numbers,
    // told apart by the ID.
    entry->SetString("Číslo odhadu"_cp, (std::to_string(i % 997) + "/" + std::to_string(2015 + i % 10)).c_str());
    entry->SetDword("Metodika", i % 3 == 0 ? 131 : 11);
    // Month and year come from the same counter, so the dates repeat every 60 entries; entry 25,
    // for example, gets "1.2.2020".
    entry->SetString("Datum provedení"_cp, ("1." + std::to_string(1 + i % 12) + "." + std::to_string(2015 + i % 10)).c_str());
    // 500 different surnames, each on 40 entries, so the sort meets many equal keys.
    entry->SetString("Objednatel.Prijmeni", ("Novák"_cp + std::to_string(i % 500)).c_str());
    entry->SetString("Nemovitost.Mesto", "Brno");
    entries.Insert(entry);
  }
  TMemoryStream file;
  WriteJournalFile(file, JournalFile(), kJournalEntries, entries);
  SaveFileReplacing(AnsiString(folder + "/denik.dat"), file.Memory(), std::size_t(file.GetSize()));
}

// Answers whether the first surname is strictly smaller, so two equal surnames give false in both
// directions, as a sort's comparison must. The casts hold only for lists whose elements have a
// TKXDataObject as their internal data, as the journal's entries do.
bool ByClientSurname(TKXBasic* first, TKXBasic* second) {
  auto* a = static_cast<TKXDataObject*>(first->GetInternalData());
  auto* b = static_cast<TKXDataObject*>(second->GetInternalData());
  return a->GetString("Objednatel.Prijmeni") < b->GetString("Objednatel.Prijmeni");
}

void FilterAndSort20000JournalEntries(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  // Declared before the store, so it is destroyed after it and outlives each use the store makes
  // of the folder. The journal is written before the store is opened on the same path.
  BenchFolder folder;
  WriteLargeJournal(folder.Path());
  TZnaleckyDenik store(AnsiString(folder.Path() + "/"));
  // ApplyJournalFilter takes no arguments; the conditions are set in the shared option group
  // instead. The range from 2017 to 2022 covers six of the ten years written, so 12,000 of the
  // 20,000 entries have their "Datum provedení" within it.
  TKXDataObject& filter = *OptionGroup(ogZnaleckyDenik)->GetDataObject("Filtr");
  filter.SetByte("Datum vyhotovení"_cp, 2);
  filter.SetString("Datum od", "1.1.2017");
  filter.SetString("Datum do", "31.12.2022");
  filter.SetByte("Metodiky", 1);
  // Fetched once and used in every round, which relies on ApplyJournalFilter refilling this same
  // list and not putting another in its place.
  TKXList* filtered = store.GetData()->GetList("Deník filtered"_cp);
  for (auto _ : state) {
    store.ApplyJournalFilter();
    filtered->Sort(ByClientSurname);
    benchmark::DoNotOptimize(filtered->GetCount());
  }
}
BENCHMARK(FilterAndSort20000JournalEntries)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
