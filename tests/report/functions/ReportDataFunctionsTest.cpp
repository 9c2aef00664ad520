#include "report/data/ReportDataFunctions.h"

#include "MessageSink.h"
#include "ReportFunctionsFixture.h"
#include "program/AllBankReview.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/functions/ReportFunctionTable.h"
#include "report/functions/ReportState.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/review/TestMethodology.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

std::string DataCommand(const std::string& command) { return "{\\v " + command + "}"; }

// A municipality as a full register would give it: its code, population and price class.
class MunicipalityLexikon : public FileLexikon {
 public:
  MunicipalityLexikon(DWORD code, DWORD population, signed char priceClass)
      : code_(code), population_(population), priceClass_(priceClass) {}

  // Kolín's one cadastral area.
  static constexpr DWORD kArea = 665801;

  // Any area is taken as lying in the one municipality, so that only the area asked for decides.
  HRESULT SelectKU(DWORD kodKU) override { return selected_ = kodKU != 0, S_OK; }
  HRESULT get_ValidData(BOOL* valid) override { return *valid = selected_, S_OK; }
  HRESULT get_KodObce(DWORD* kod) override { return *kod = code_, S_OK; }
  HRESULT get_PocetObyvatel(DWORD* pocet) override { return *pocet = population_, S_OK; }
  HRESULT get_KodCenySP(signed char* kod) override { return *kod = priceClass_, S_OK; }
  HRESULT get_NazevObce(AnsiString* nazev) override { return *nazev = "Kolín"_cp, S_OK; }

 private:
  DWORD code_;
  DWORD population_;
  signed char priceClass_;
  bool selected_ = false;
};

// An appraisal of the general methodology on an engine with every report function
// registered and the report data functions installed, as the program starts them.
class ReportDataFunctions : public testing::Test {
 protected:
  ReportDataFunctions() {
    InstallReportDataFunctions();
    RegisterReportFunctions(&engine);
    context.SetPointer("Posudek", &review);
    engine.Templates().SetVariantSource([this](const char* name) -> std::unique_ptr<TMemoryStream> {
      if (templates.count(name) == 0) return nullptr;
      auto stream = std::make_unique<TMemoryStream>();
      stream->Write(templates[name].data(), templates[name].size());
      stream->SetPosition(0);
      return stream;
    });
    ResetReportState();
  }

  TKXDataObject& Root() { return review.GetRootData(); }

  // The report of the body as plain UTF-8 text; the engine's stack is empty afterwards.
  // Without the appraisal neither its context nor its root record is pushed.
  std::string Report(const std::string& body, bool withAppraisal = true) {
    templates["T"] = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain " +
                     cp1250::FromUtf8(body) + DataCommand("endtemplate") + "\\par}";
    engine.Clear();
    if (withAppraisal) {
      engine.InsertDataObj(&context);
      engine.InsertDataObj(&Root());
    }
    const std::unique_ptr<TMemoryStream> rtf = engine.ProcessTemplates("T");
    EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
    if (!rtf) return "<none>";
    TWPRichText text;
    text.SetRtfText(rtf->Bytes());
    std::string plain = text.GetPlainText();
    while (!plain.empty() && (plain.back() == '\n' || plain.back() == '\r')) plain.pop_back();
    return cp1250::ToUtf8(plain);
  }

  TKXDataClassObject& AppendTo(TKXDataObject& owner, const char* list) {
    auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
    TKXDataClassObject& added = *element;
    owner.GetList(list)->Insert(element.release());
    return added;
  }

  MessageSink messages;
  TKXReview review{BuildAllBankReview()};
  TKXDataClassObject context{&DC_POSUDEK};
  TKXReporter engine;
  std::map<std::string, std::string> templates;
};

// The commands of a template, each as hidden text, joined.
std::string DataCommands(std::initializer_list<const char*> commands) {
  std::string joined;
  for (const char* command : commands) joined += DataCommand(command);
  return joined;
}

// Every row that the report data functions fill prints through the registry by its name:
// each pushes what its chapter reads, or nothing where it only works on the appraisal.
TEST_F(ReportDataFunctions, EachFilledRowIsCalledByItsName) {
  const struct {
    std::string body;
    const char* expected;
  } cases[] = {
      {DataCommands({"func(RizikaData)", "func(RizikaResult)", "[Rizika stav nadpis]"}), "Rizika ostatní"},
      {DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCM)", "[Nadpis]"}) + "/" + DataCommand("[Popisek]"),
       "Rekapitulace cen bez úprav/Cena celkem"},
      {DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCMN)", "[Nadpis]"}),
       "Rekapitulace nákladových cen bez úprav"},
      {DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCO)", "[Nadpis]"}),
       "Rekapitulace cen bez odpočtu opotřebení"},
      {DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCON)", "[Nadpis]"}),
       "Rekapitulace nákladových cen bez odpočtu opotřebení"},
      {DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCC)", "[Nadpis]"}), "Rekapitulace výsledných cen"},
      {DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCN)", "[Nadpis]"}),
       "Rekapitulace nákladových cen (bez koeficientu Kp)"},
      {DataCommands({"func(RekapitulaceInit)", "if(IsRekapitulaceCC)"}) + "CC" + DataCommands({"endif", "if(IsRekapitulaceCM)"}) +
           "CM" + DataCommand("endif"),
       "CC"},
      {DataCommands({"func(RekapitulacePuda)", "[OC|2]"}), "0,00"},
      {DataCommands({"func(PosouzeniNakladuResult)", "func(Nemovitost informace)"}) + "-", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Report(c.body), c.expected) << c.body;
}

// The base price of building land comes from the municipality of the property's cadastral area
// in the appraisal's lexicon: its price class, unless the municipality is one of those named,
// and the population the appraisal holds for the place. A property in no known area prints no
// municipality.
TEST_F(ReportDataFunctions, PropertyInformationTakesTheMunicipalityOfTheLexicon) {
  Root().CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  // On one deed, the identification frame edits the identification's own place.
  Root().SetByte("Listy vlastnictvi.LV mode", 0);
  Root().SetDword("Listy vlastnictvi.KU code", MunicipalityLexikon::kArea);
  const struct {
    DWORD code;
    DWORD population;
    signed char priceClass;
    const char* expected;
  } cases[] = {
      {1, 5000, 21, "Kolín|Základní cena podle §28 odst. 1 písm. d)|64,656|3,5"},
      {567451, 5000, 21, "Kolín|Základní cena podle §28 odst. 1 písm. h)|0,000|0,0"},
      {1, 800, 9, "Kolín|Základní cena podle §28 odst. 1 písm. k)|35,000|0,0"},
      // A class the data do not give is not "any other": no letter, no price, no coefficient.
      {1, 800, kPriceClassUnknown, "Kolín|Základní cena||"},
      {554782, 1384732, kPriceClassUnknown, "Kolín|Základní cena||"},
      {561860, 5000, kPriceClassUnknown, "Kolín|Základní cena podle §28 odst. 1 písm. j)|0,000|0,0"},
  };
  const std::string body = DataCommands({"func(Nemovitost part informace)", "[Obec txt]"}) + "|" + DataCommand("[ZC text]") +
                           "|" + DataCommand("[ZC cena|3t]") + "|" + DataCommand("[ZC koef|1]");
  for (const auto& c : cases) {
    review.Lexikon() = TCOMILexikonT(std::make_shared<MunicipalityLexikon>(c.code, c.population, c.priceClass));
    Root().SetDword("Listy vlastnictvi.Pocet obyvatel", c.population);
    EXPECT_EQ(Report(body), c.expected) << c.code << " " << int(c.priceClass);
  }
  // Neither no area nor the area a new identification starts in is a place the user chose.
  for (const DWORD unchosen : {DWORD(0), DWORD(titledeed::kPlaceholderCadastralArea)}) {
    Root().SetDword("Listy vlastnictvi.KU code", unchosen);
    EXPECT_EQ(Report(DataCommands({"func(Nemovitost part informace)", "[Obec txt]"})), "") << unchosen;
  }
}

// The register's code lists give no population and no price class: the lexicon answers 0 for
// each, and the report prints no base price computed from a population nobody knows nor for a
// class nobody knows (the template prints the line only with a price), where a counted
// population of a known class gives its price.
TEST_F(ReportDataFunctions, PropertyInformationPrintsNoBasePriceFromAPopulationNobodyKnows) {
  Root().CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  Root().SetByte("Listy vlastnictvi.LV mode", 0);
  Root().SetDword("Listy vlastnictvi.KU code", MunicipalityLexikon::kArea);
  const std::string body = DataCommands({"func(Nemovitost part informace)", "[Obec txt]"}) + "|" +
                           DataCommands({"if(ZC cena)", "[ZC text]"}) + ": " + DataCommands({"[ZC cena|2]", "endif"});
  const struct {
    DWORD population;
    signed char priceClass;
    const char* expected;
  } cases[] = {
      {0, 9, "Kolín|"},
      {0, 21, "Kolín|"},
      {33000, 9, "Kolín|Základní cena podle §28 odst. 1 písm. k): 272,25"},
      {33000, kPriceClassUnknown, "Kolín|"},
  };
  for (const auto& c : cases) {
    review.Lexikon() = TCOMILexikonT(std::make_shared<MunicipalityLexikon>(1, c.population, c.priceClass));
    Root().SetDword("Listy vlastnictvi.Pocet obyvatel", c.population);
    EXPECT_EQ(Report(body), c.expected) << c.population << " " << int(c.priceClass);
  }
}

// One population per appraisal: the base price of building land is computed from the population
// stored with the place, the one the title pages print, not from the lexicon's of the day the
// report is printed; a place whose population nobody knew when it was chosen gets no price, however
// many the lexicon counts today.
TEST_F(ReportDataFunctions, PropertyInformationPricesTheLandFromThePopulationTheAppraisalHolds) {
  Root().CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  Root().SetByte("Listy vlastnictvi.LV mode", 0);
  Root().SetDword("Listy vlastnictvi.KU code", MunicipalityLexikon::kArea);
  const std::string body = DataCommands({"func(Nemovitost part informace)", "[Obec txt]"}) + "|" +
                           DataCommands({"if(ZC cena)", "[ZC cena|3]", "endif"});
  const struct {
    DWORD stored;
    DWORD today;
    const char* expected;
  } cases[] = {
      // 35 + (33000 - 1000) x 0.007414 and 35 + (5000 - 1000) x 0.007414.
      {33000, 5000, "Kolín|272,248"},
      {5000, 33000, "Kolín|64,656"},
      {kEmptyDword, 33000, "Kolín|"},
  };
  for (const auto& c : cases) {
    review.Lexikon() = TCOMILexikonT(std::make_shared<MunicipalityLexikon>(1, c.today, 9));
    Root().SetDword("Listy vlastnictvi.Pocet obyvatel", c.stored);
    EXPECT_EQ(Report(body), c.expected) << c.stored << " stored, " << c.today << " today";
  }
}

// The property's municipality is that of a place the appraiser chose or a deed brought: not the
// placeholder area of the deed a new appraisal starts with, nor the identification's own area
// where the older identification keeps the properties in several areas and so hides it.
TEST_F(ReportDataFunctions, PropertyInformationNamesOnlyAChosenPlace) {
  review.Lexikon() = TCOMILexikonT(std::make_shared<MunicipalityLexikon>(1, 5000, 21));
  const std::string body = DataCommands({"func(Nemovitost part informace)", "[Obec txt]"});
  Root().CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  TKXDataObject& identification = *Root().GetDataObject("Listy vlastnictvi");
  ApplyMethodologyIdentificationMode(identification, false);
  TKXDataObject& deed = *static_cast<TKXDataObject*>(identification.GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  const struct {
    const char* what;
    std::function<void()> change;
    const char* expected;
  } cases[] = {
      {"a new appraisal's deed without its number", [] {}, ""},
      {"the deed's area chosen", [&] { deed.SetDword("KU code", MunicipalityLexikon::kArea); }, "Kolín"},
      {"the area of a deed with its number", [&] {
         deed.SetDword("KU code", titledeed::kPlaceholderCadastralArea);
         deed.SetString("Nazev", "1234");
       }, "Kolín"},
      {"several areas: the identification's hidden area", [&] {
         deed.SetString("Nazev", "");
         identification.SetByte("LV mode", 2);
         identification.SetDword("KU code", MunicipalityLexikon::kArea);
       }, ""},
      {"one area: the identification's area", [&] { identification.SetByte("LV mode", 1); }, "Kolín"},
      {"the functional unit's area", [&] {
         identification.SetByte("LV mode", 2);
         identification.SetByte("Identifikace mode", 2);
       }, "Kolín"},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(Report(body), c.expected) << c.what;
  }
}

// The findings' utilities tick the boxes of the connections the appraiser ticked (the box font's
// crossed box) and leave the others empty.
TEST_F(ReportDataFunctions, TheFindingsTickTheUtilitiesThatAreConnected) {
  Root().SetDword("Nalez.Druh pripojky", 0b1001);
  const std::string body = DataCommands({"func(NalezData)", "func(NalezResult)", "check(Druh pripojky,B0)"}) + "|" +
                           DataCommand("check(Druh pripojky,B1)") + "|" + DataCommand("check(Druh pripojky,B3)");
  EXPECT_EQ(Report(body), "ý|¨|ý");
}

// The findings print their transport texts and the floor count; the recapitulation names the
// document of the purchase price from the code book of the methodology's group.
TEST_F(ReportDataFunctions, FindingsAndRecapitulationPrintTheirTexts) {
  Root().SetByte("Nalez.Druh dopravy", 0b10001);
  Root().SetDword("Nalez.Pocet PP", 1);
  Root().SetDword("Nalez.Pocet NP", 3);
  const std::string findings = DataCommands({"func(NalezData)", "func(NalezResult)", "[Dostupnost pesky txt]"}) + "|" +
                               DataCommand("[Dostupnost autem txt]") + "|" + DataCommand("[Pocet podlazi]");
  EXPECT_EQ(Report(findings), "MHD|silnice II., III. třídy|4");
  EXPECT_EQ(Report(findings), "MHD|silnice II., III. třídy|4") << "a second report prints the same";

  Root().SetDword("Titulni strana.Metodika", 11);
  Root().SetBookCode("Rekapitulace.Druh dokladu", "KSKN");
  const std::string recapitulation = DataCommands({"func(RekapitulaceData)", "func(RekapitulaceResult)", "[Druh dokladu txt]"});
  EXPECT_EQ(Report(recapitulation), "Kupní smlouva - zavkladovaná v KN");
  Root().SetDword("Titulni strana.Metodika", 1061);
  Root().SetString("Rekapitulace.Druh dokladu manual", "Smlouva o smlouvě budoucí"_cp);
  EXPECT_EQ(Report(recapitulation), "Smlouva o smlouvě budoucí");
}

// The unit overview's totals are made afresh by every report: a second report of the same
// appraisal prints, and leaves, the same sums.
TEST_F(ReportDataFunctions, UnitOverviewTotalsAreTheSameInEveryReport) {
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  overview.SetDword("Typ seznamu jednotek", 2);
  for (double area : {52.5, 71.25}) {
    TKXDataClassObject& flat = AppendTo(overview, "Byty");
    flat.SetDouble("Plocha", area);
    flat.SetDouble("OCB", area * 100000);
  }
  const std::string body = DataCommands({"func(Prehled jednotek)", "if(IsPrehledMan)"}) + "M" + DataCommand("endif") + "|" +
                           DataCommand("[SBPlocha|2t]") + "|" + DataCommand("[BOC|0t]");
  EXPECT_EQ(Report(body), "M|123,75|12375000");
  EXPECT_EQ(Report(body), "M|123,75|12375000");
  EXPECT_DOUBLE_EQ(overview.GetDouble("SBPlocha"), 123.75);
}

// A template may call any of the functions where the report lacks what it reads: without an
// appraisal, loop, method or object each prints nothing and the report goes on.
TEST_F(ReportDataFunctions, WithoutTheirContextTheFunctionsPrintNothing) {
  for (const char* name :
       {"TitulniData", "TitulniHS", "NalezData", "NalezResult", "RizikaData", "RizikaResult", "PosouzeniNakladuData",
        "PosouzeniNakladuResult", "RekapitulaceData", "RekapitulaceResult", "AnalyzaData", "AnalyzaResult",
        "RentRollData", "RentRollResult", "PravoStavbyData", "PravoStavbyResult", "LVData", "LVResult",
        "ProtokolIdentFce", "ProtokolHSIdentFce", "PrepareKonstrukceHS", "PrepareTableVecnaHS", "PrepareDataVHO",
        "PrepareDataReport", "PrepareJOC", "PrepareJOCP", "PrepareJOCF", "Prehled jednotek", "Prehled jednotek BD",
        "PJVynos", "PrepareKoeficienty", "UpdateDatabaseRef", "RekapitulaceResetSection", "RekapitulaceAddItem",
        "Nemovitost informace", "Nemovitost part informace", "RekapitulacePuda", "RekapitulacePudaItem"}) {
    const std::string body = "<" + DataCommand(std::string("func(") + name + ")") + ">";
    EXPECT_EQ(Report(body, false), "<>") << name;
    EXPECT_EQ(Report(body), "<>") << name << " outside the loops";
  }
}

// The small test methodology, whose methods report no price summary: their resulting price is
// their value.
class ReportDataFunctionsInLoops : public ReportFunctionsFixture {
 protected:
  ReportDataFunctionsInLoops() { InstallReportDataFunctions(); }
};

// Inside the loops the recapitulation takes the current method's value as its resulting price.
TEST_F(ReportDataFunctionsInLoops, RecapitulationTakesTheMethodOfTheLoop) {
  Add(methodology.buildings, "Dům");
  const std::string body =
      DataCommands({"func(RekapitulaceInit)", "func(RekapitulaceSetCC)", "for(S,SECTION,x)", "for(O,OBJECT,x)",
                "for(M,METHOD,x)", "func(RekapitulaceAddItem)", "if(IsNAN(CenaItem))"}) +
      "-" + DataCommands({"else", "[CenaItem|0]", "endif", "endfor", "endfor", "[CenaSection|0]", "endfor"}) + ";" +
      DataCommand("[CenaCelkem|0]");
  EXPECT_EQ(Report(body), "000;0");
}

}  // namespace
