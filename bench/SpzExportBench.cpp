// The HS bank's SPZ export of a development project of 2,000 units (1,600 flats, 250
// non-residential units and 150 garages in its unit overview) on one title deed: the main file
// and one file per unit, each with the property's identification, saved beside the appraisal
// and added to an archive. Each run reports the compressed archive's bytes.
#include "BenchFolder.h"
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/hs/spz/SpzExport.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/zip/ZipWriter.h"
#include "appraisal/review/model/Posudek.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSpzBenchFlats = 1600;
constexpr int kSpzBenchNonResidential = 250;
constexpr int kSpzBenchGarages = 150;

// The reference is taken before release() empties the unique_ptr. After Insert the record is
// reached through the list, so callers fill it in place and must not delete it.
TKXDataObject& AppendSpzBenchRecord(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// The services the export asks for: the exporter and nothing else that shows.
class SpzBenchServices : public TBankServices {
 public:
  // Each element gets its own declared occurrence back as the answer, so the exporter's question
  // is settled without a dialog.
  SpzBenchServices() {
    exporter_.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return int(element->occurrence);
    };
  }
  void ShowProgress(const AnsiString&, const AnsiString&) override {}
  void ExtendedProgress(const AnsiString&) override {}
  void HideProgress() override {}
  void ProgressBarShow() override {}
  void ProgressBarHide() override {}
  void ProgressBarPosition(unsigned) override {}
  // The calls from here on that produce a document or open something report that nothing was done:
  // false, null, NotWritten or -1.
  bool CreateAppraisalPdf(TKXReview&, const AnsiString&) override { return false; }
  bool ExportAppraisalXml(TKXReview&, const AnsiString&, const char*) override { return false; }
  std::unique_ptr<TKXDataObject> PrepareReviewData(TKXReview&) override { return nullptr; }
  TTemplatePdfResult WriteTemplatePdf(const std::vector<TKXDataObject*>&, const AnsiString&) override {
    return TTemplatePdfResult::NotWritten;
  }
  bool BuildProtocolPdf(TKXDataObject&, TKXReview&, const AnsiString&) override { return false; }
  int SendMail(const TBankMail&, AnsiString&) override { return -1; }
  bool OpenFolder(const AnsiString&) override { return false; }
  bool OpenWebPage(const AnsiString&) override { return false; }
  bool ChooseSaveFile(const AnsiString&, const AnsiString&, const AnsiString&, AnsiString&) override { return false; }
  // Points into this object, so the services must outlive every use of the exporter.
  TKXXSDExporter* Exporter() override { return &exporter_; }
  void ShowXmlErrors(const AnsiString&) override {}
  // Answers Send at once, so a warning does not wait for a user.
  TXmlWarningsAnswer AskXmlWarnings(const AnsiString&) override { return TXmlWarningsAnswer::Send; }

 private:
  TKXXSDExporter exporter_;
};

// Fills the identification's own address, then nests two levels of records: a deed in its list,
// and one owner in the deed's list.
void AddSpzBenchDeed(TKXDataObject& identification) {
  identification.SetString("Kraj TXT", "Hl.m. Praha");
  identification.SetString("Obec TXT", "Praha");
  identification.SetString("Ulice", "Dlouha");
  TKXDataObject& deed = AppendSpzBenchRecord(identification, "Listy vlastnictvi");
  deed.SetString("Nazev", "1024");
  deed.SetString("Kraj code", "CZ010");
  deed.SetString("Kraj TXT", "Hl.m. Praha");
  deed.SetString("Okres code", "CZ0100");
  deed.SetString("Okres TXT", "Praha");
  deed.SetDword("Obec code", 554782);
  deed.SetString("Obec TXT", "Praha");
  deed.SetDword("KU code", 727181);
  deed.SetString("KU TXT", "Stare Mesto");
  TKXDataObject& owner = AppendSpzBenchRecord(deed, "Vlastnici");
  owner.SetString("Nazev", "Developer a.s.");
  owner.SetDword("TypVlastnictviCode", 1);
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 1);
}

// Numbers restart at 1 in each call, so the list and building tell equal numbers apart. Areas
// repeat every 60 rows while prices keep rising: for i = 61 the row is number 62, with areas 51
// and 56 and 3,061,000 in all five price fields.
void AddSpzBenchUnits(TKXDataObject& overview, const char* list, const char* building, int count) {
  for (int i = 0; i < count; ++i) {
    TKXDataObject& row = AppendSpzBenchRecord(overview, list);
    row.SetString("Objekt", building);
    row.SetString("Cislo", std::to_string(i + 1).c_str());
    row.SetDouble("Plocha", 50.0 + i % 60);
    row.SetDouble("Upravena plocha", 55.0 + i % 60);
    for (const char* price : {"UC", "CV", "VHS", "OCS", "GOC"}) row.SetDouble(price, 3'000'000.0 + 1000.0 * i);
  }
}

// The review's file name lies in the given folder, which must exist for as long as the review is
// exported.
std::unique_ptr<TKXReview> SpzBenchAppraisal(const std::string& folder) {
  auto review = std::make_unique<TKXReview>(BuildAllBankReview());
  review->SetFileName((folder + "/projekt.pos").c_str());
  TKXDataObject& root = review->GetRootData();
  root.SetDword("Titulni strana.Metodika", 11);
  root.SetWord("Titulni strana.Typ nemovitosti", 173);
  root.SetDword("Titulni strana.Typ stavby", 1);
  root.SetString("Titulni strana.Datum vyhotoveni", "5.3.2024");
  root.SetString("Titulni strana.Cislo odhadu", "45/24");
  // The root's object of this name is the identification, and it holds a list of the same name
  // that receives the deed.
  AddSpzBenchDeed(*root.GetDataObject("Listy vlastnictvi"));
  // Created only when the new review lacks it, so the dereference below has an object.
  if (!root.GetDataObject("Prehled jednotek")) root.CreateDataObject("Prehled jednotek", TKXDataObject::kNoIndex);
  TKXDataObject& overview = *root.GetDataObject("Prehled jednotek");
  AddSpzBenchUnits(overview, "Byty", "Dum A-1", kSpzBenchFlats);
  AddSpzBenchUnits(overview, "Nebyty", "Dum B", kSpzBenchNonResidential);
  AddSpzBenchUnits(overview, "Garaze", "Garaze", kSpzBenchGarages);
  return review;
}

void BM_SpzExportOfADevelopmentProject(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXReview::SetLexikonFactory([] { return std::shared_ptr<ILexikon>(std::make_shared<FileLexikon>()); });
  // Message boxes get their default answer from the flags, so none can halt the run.
  SetMessageBoxHandler([](const MessageBoxRequest& request) { return DefaultMessageBoxAnswer(request.flags); });
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "1234");
  SpzBenchServices services;
  TBankServices* previous = InstallBankServices(&services);
  // Declared before the review, so the review is destroyed first.
  BenchFolder folder;
  std::unique_ptr<TKXReview> review = SpzBenchAppraisal(folder.Path());
  std::size_t bytes = 0;
  for (auto _ : state) {
    TZipWriter archive;
    AnsiString fileName;
    if (!ExportSpzAppraisal(*review, fileName, &archive, true)) {
      state.SkipWithError("the SPZ export failed");
      // Leaves the loop rather than the function, so the former services are still restored below
      // while the local ones exist.
      break;
    }
    // Compressing the archive is the caller's step, not the export's.
    state.PauseTiming();
    bytes = archive.Bytes().size();
    state.ResumeTiming();
  }
  state.counters["bytes"] = double(bytes);
  InstallBankServices(previous);
}
// A fixed single iteration keeps the library from repeating this long export to fill its minimum
// time.
BENCHMARK(BM_SpzExportOfADevelopmentProject)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
