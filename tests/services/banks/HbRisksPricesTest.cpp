/*
 * Checks how an appraisal's risks, recapitulation and cost assessment are turned into the bank's
 * risk and price records, and how those records come out as XML. A test changes the appraisal
 * through the fixture's accessors, has a fresh record filled from it and compares single items or
 * the list of risk codes; two tests also pass the record through Exported and search the text. All
 * cases of a test work on one appraisal, so a value set for one case stays in force until it is
 * overwritten or put back. SetUp starts from risk levels of 0, and a test sets only what departs
 * from that.
 */
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbRisksPrices.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using banktest::kNoValue;

class HbRisksPrices : public banktest::BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    InitHbExportModule();
    Root().SetDword("Titulni strana.Metodika", 21);
    // The index passed last takes the place of the % in the path, so items 0 to 17 of the four
    // groups go to level 0. The tests below address the same items one by one as "#n".
    for (const char* group : {"Rizika pravo.%", "Rizika misto.%", "Rizika bremeno.%", "Rizika stav.%"})
      for (std::uint16_t item = 0; item < 18; ++item) Risks().SetByte(group, 0, item);
    Root().SetDword("Nalez.Energeticka narocnost ZH", 1);
    // The exporter asks these hooks about occurrence and book codes. The first hands back the
    // occurrence declared in the tree, so a test sees the tree's own rules; the second reports
    // success and leaves both strings as they came.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return int(element->occurrence);
    };
    exporter.OnProcessBookCode = [](TKXXSDExporter*, const XSD::Element*, const BookCodeItem*, std::int32_t, TKXString&,
                                    TKXString&) { return true; };
  }

  TKXDataObject& Risks() { return *Root().GetDataObject("Rizika"); }
  TKXDataObject& Recap() { return *Root().GetDataObject("Rekapitulace"); }
  TKXDataObject& Costs() { return *Root().GetDataObject("Posouzeni nakladu"); }

  // Each call fills a new record, so nothing from an earlier fill can hide an item that is no
  // longer written. The caller owns the result.
  std::unique_ptr<TKXDataClassObject> FilledRisks() {
    auto record = std::make_unique<TKXDataClassObject>(&DC_XHBRizika);
    FillHbRisks(*review, *record);
    return record;
  }
  std::unique_ptr<TKXDataClassObject> FilledPrices() {
    auto record = std::make_unique<TKXDataClassObject>(&DC_XHBCeny);
    FillHbPrices(*review, *record);
    return record;
  }

  // Joins code and judgement of each row in list order, for example "06 ZHODNOCENO". Comparing
  // whole vectors therefore also catches a wrong order, a doubled code or a superfluous row.
  std::vector<std::string> RiskCodes() {
    std::vector<std::string> codes;
    const auto record = FilledRisks();
    ForEachRow(record->GetList("Rizika"), [&](TKXDataObject& row) {
      codes.push_back(std::string(row.GetBookCode("Typ rizika").c_str()) + " " + row.GetString("Zhodnoceno").c_str());
    });
    return codes;
  }

  static void SetRichText(TKXDataObject& record, const char* item, const char* rtf) {
    // The slot is taken by reference, so a storage created here lands in the record itself. An
    // existing storage is kept and only its text is replaced.
    TWPRtfStorage*& slot = record.GetRichText(item);
    if (!slot) slot = new TWPRtfStorage();
    slot->GetRtfText()->SetRtf(rtf);
  }

  // The group as the appraisal alternative writes it, over the export record's sub-record.
  std::string Exported(const XSD::Element* subtree, TKXDataObject& group, const char* item) {
    TKXDataClassObject record(&DC_XMLHBExport);
    record.GetDataObject(item)->Assign(&group);
    // The exporter starts from a root element, so the subtree is hung under a made-up "test"
    // element. kEndRecord closes the array.
    const XSD::Element root[] = {
        {"test", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, subtree, nullptr, XSD::occRequired, nullptr, nullptr},
        XSD::kEndRecord,
    };
    // A failed export is recorded with the exporter's own errors, but the method goes on and still
    // returns whatever can be generated.
    EXPECT_TRUE(exporter.ExportToXml(root, &record, false)) << exporter.GetErrors();
    TMemoryStream* stream = nullptr;
    // Without a stream the text "(none)" is returned, which then shows up in the message of a
    // failing search.
    if (!exporter.GenerateMemoryStream(stream)) return "(none)";
    std::unique_ptr<TMemoryStream> owned(stream);
    // The length comes from the stream, so the bytes need no terminating zero.
    return std::string(stream->Memory(), std::size_t(stream->GetSize()));
  }

  TKXXSDExporter exporter;
};

// These four rows are present even with all levels at 0. Their order counts, because the vectors
// are compared element by element.
const std::vector<std::string> kHbAlwaysListed = {"06 ZHODNOCENO", "12 ZHODNOCENO", "13 ZHODNOCENO", "14 ZHODNOCENO"};

TEST_F(HbRisksPrices, TheJudgedPlaceRisksAreAlwaysListed) { EXPECT_EQ(RiskCodes(), kHbAlwaysListed); }

// A raised risk puts its code in front of the constant rows, so the list is not sorted by code:
// "Rizika stav.#14" at level 2 gives 10, 06, 12, 13, 14. At level 1 the same item adds nothing,
// and "Rizika stav.#4" adds nothing even at 3.
TEST_F(HbRisksPrices, ARiskFoundAddsItsCodeOnce) {
  const struct {
    const char* path;
    std::uint8_t level;
    const char* code;  // null: none added
  } cases[] = {{"Rizika stav.#14", 2, "10 ZHODNOCENO"}, {"Rizika stav.#14", 1, nullptr},
               {"Rizika stav.#14", 3, "10 ZHODNOCENO"}, {"Rizika pravo.#6", 2, "11 ZHODNOCENO"},
               {"Rizika bremeno.#9", 2, "04 ZHODNOCENO"}, {"Rizika misto.#6", 0, nullptr},
               {"Rizika stav.#4", 3, nullptr}};
  for (const auto& c : cases) {
    Risks().SetByte(c.path, c.level);
    std::vector<std::string> expected;
    if (c.code) expected.push_back(c.code);
    expected.insert(expected.end(), kHbAlwaysListed.begin(), kHbAlwaysListed.end());
    EXPECT_EQ(RiskCodes(), expected) << c.path << " " << int(c.level);
    // The item goes back to 0, otherwise its code would also appear in the cases that follow.
    Risks().SetByte(c.path, 0);
  }
  // Three levels are raised together, yet 03 is the one code added, and it appears once. Code 06
  // keeps its place but now carries NENI_RELEVANTNI.
  Risks().SetByte("Rizika pravo.#4", 2);
  Risks().SetByte("Rizika misto.#4", 2);
  Risks().SetByte("Rizika misto.#13", 1);
  EXPECT_EQ(RiskCodes(), (std::vector<std::string>{"03 ZHODNOCENO", "06 NENI_RELEVANTNI", "12 ZHODNOCENO",
                                                   "13 ZHODNOCENO", "14 ZHODNOCENO"}));
}

// Levels 2, 4, 8 and 16 give zones 1 to 4. Level 1 gives an empty zone, and so does 3, although it
// contains the bit of 2.
TEST_F(HbRisksPrices, TheFloodZoneFollowsTheFloodLevel) {
  const struct {
    std::uint8_t level;
    const char* zone;
  } cases[] = {{2, "1"}, {4, "2"}, {8, "3"}, {16, "4"}, {1, ""}, {3, ""}};
  for (const auto& c : cases) {
    Risks().SetByte("Rizika misto.#0", c.level);
    EXPECT_EQ(FilledRisks()->GetBookCode("RPZ"), c.zone) << int(c.level);
  }
  Risks().SetByte("Rizika misto.#0", 4);
  EXPECT_EQ(RiskCodes().front(), "01 ZHODNOCENO");
  // Insurance value 1 alone gives "d"; both 0 and 2 give "n".
  for (std::uint8_t insured : {0, 1, 2}) {
    Risks().SetByte("Pojisteni povoden", insured);
    EXPECT_EQ(FilledRisks()->GetString("Pojisteni proti povodni"), insured == 1 ? "d" : "n") << int(insured);
  }
}

// The place's description goes as plain text, without an editor.
TEST_F(HbRisksPrices, ThePlacesRisksGoAsPlainText) {
  // The first space after \b0 ends the control word and the second is the real space between the
  // words, so the text needs both. The bold switches and the font table must leave no trace in the
  // result.
  SetRichText(Risks(), "Popis rizik misto", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b Z\\'e1plavov\\'e9\\b0  \\'fazem\\'ed}");
  EXPECT_EQ(FilledRisks()->GetString("RPZ txt"), "Záplavové území"_cp);
}

// Judgements 1 to 4 each have their own word and 5 gives an empty one. For type 61 the property
// type wins: judgement 2 would be NEZHODNOCENO for type 11, but here it is NENI_RELEVANTNI.
TEST_F(HbRisksPrices, TheEnergyRiskFollowsItsJudgementExceptForLand) {
  const struct {
    std::uint16_t type;
    std::uint32_t judgement;
    const char* risk;
  } cases[] = {{11, 1, "ZHODNOCENO"},      {11, 2, "NEZHODNOCENO"}, {11, 3, "NENI_RELEVANTNI"},
               {11, 4, "ZHODNOCENO_DLE_PENB"}, {11, 5, ""},         {61, 2, "NENI_RELEVANTNI"}};
  for (const auto& c : cases) {
    SetType(c.type, 1);
    Root().SetDword("Nalez.Energeticka narocnost ZH", c.judgement);
    EXPECT_EQ(FilledRisks()->GetString("Energeticke riziko"), c.risk) << c.type << "/" << c.judgement;
  }
}

// The same risk item can limit one property type and not another: #15 counts for type 11 but not
// for 21, and #1 for 21 but not for 61. The description is set in every case, so a missing copy
// comes from the rule and not from an empty source.
TEST_F(HbRisksPrices, OtherLimitationsDependOnTheKindOfProperty) {
  SetRichText(Risks(), "Popis rizik stav", "{\\rtf1 Stav}");
  const struct {
    std::uint16_t type;
    const char* path;
    bool limited;
  } cases[] = {{11, "Rizika stav.#15", true}, {21, "Rizika stav.#15", false}, {61, "Rizika stav.#1", false},
               {21, "Rizika stav.#1", true},  {61, "Rizika stav.#0", true},   {61, "Rizika stav.#4", false}};
  for (const auto& c : cases) {
    SetType(c.type, 1);
    Risks().SetByte(c.path, 2);
    const auto record = FilledRisks();
    EXPECT_EQ(record->GetBool("Ostatni omezeni"), c.limited) << c.type << " " << c.path;
    TWPRtfStorage* copied = record->GetRichText("Ostatni omezeni popis");
    // A missing storage and an empty one both count as no description.
    EXPECT_EQ(copied && !copied->IsEmpty(), c.limited) << c.type << " " << c.path;
    Risks().SetByte(c.path, 0);
  }
}

TEST_F(HbRisksPrices, TheTitleAndBurdenFlagsAreWrittenAsOnesAndZeros) {
  SetType(11, 1);
  Risks().SetByte("Rizika pravo.#1", 2);
  Risks().SetByte("Rizika bremeno.#1", 2);
  SetRichText(Risks(), "Popis rizik bremena", "{\\rtf1 P\\'f8edkupn\\'ed pr\\'e1vo}");
  Risks().SetByte("Rizika misto.#0", 4);
  Root().SetDword("Nalez.Energeticka narocnost ZH", 4);
  auto record = FilledRisks();
  const std::string xml = Exported(HbRisksXsd(), *record, "Rizika");
  // The expected note is a plain literal without the _cp used for record items, because it is
  // compared with the XML's encoding and not with the record's.
  for (const char* part : {"<od:ZastavniSmlouva>1</od:ZastavniSmlouva>", "<od:PredkupPravo>1</od:PredkupPravo>",
                           "<od:PoznPredkupPravo>Předkupní právo</od:PoznPredkupPravo>",
                           "<od:FinPravOmezeni>0</od:FinPravOmezeni>", "<od:PojPovodni>n</od:PojPovodni>",
                           "<od:EnergetickeRiziko>ZHODNOCENO_DLE_PENB</od:EnergetickeRiziko>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part << "\n" << xml;
  // The flag itself is written as 0, while its note element is left out altogether instead of
  // being written empty.
  EXPECT_EQ(xml.find("od:PoznFinPravOmezeni"), std::string::npos) << xml;
  // The risks set above stay in force; switching to land is the only change before "Vznikla vec"
  // is read.
  SetType(61, 1);
  EXPECT_EQ(FilledRisks()->GetByte("Vznikla vec"), 0);
}

// Both client amounts are filled in, so the building type alone decides: type 2 files 3200000 from
// "CN klienta" as kind "c", type 4 files 1800000 from "NR klienta" as kind "d".
TEST_F(HbRisksPrices, TheCostAssessmentIsTheClientsBudgetOrEstimate) {
  Costs().SetDword("ZpusobProvedeni", 2);
  Costs().SetDword("RelevantnostRozpoctu", 2);
  Costs().SetDouble("CN klienta", 3200000.0);
  Costs().SetDouble("NR klienta", 1800000.0);
  const struct {
    std::uint32_t buildingType;
    const char* kind;
    double amount;
  } cases[] = {{2, "c", 3200000.0}, {4, "d", 1800000.0}};
  for (const auto& c : cases) {
    SetType(11, c.buildingType);
    const auto prices = FilledPrices();
    EXPECT_EQ(prices->GetString("Typ nakladu"), c.kind);
    EXPECT_EQ(prices->GetString("Typ provadeni stavby"), "d");
    EXPECT_EQ(prices->GetString("Realnost nakladu"), "r");
    EXPECT_EQ(prices->GetDouble("Doklad ve vysi"), c.amount);
  }
  // Way 2 gives "d" and 3 gives "k", while 0, 1 and 7 fall back to "p". Relevance 2 and 5 give
  // "r", 3 and 4 give "n", 0 and 1 give "p".
  const struct {
    std::uint32_t way;
    std::uint32_t relevance;
    const char* wayCode;
    const char* relevanceCode;
  } codes[] = {{3, 0, "k", "p"}, {1, 1, "p", "p"}, {0, 3, "p", "n"}, {7, 4, "p", "n"}, {2, 5, "d", "r"}};
  // The loop above ended with building type 4, so type 2 is set again.
  SetType(11, 2);
  for (const auto& c : codes) {
    Costs().SetDword("ZpusobProvedeni", c.way);
    Costs().SetDword("RelevantnostRozpoctu", c.relevance);
    const auto prices = FilledPrices();
    EXPECT_EQ(prices->GetString("Typ provadeni stavby"), c.wayCode) << c.way;
    EXPECT_EQ(prices->GetString("Realnost nakladu"), c.relevanceCode) << c.relevance;
  }
}

TEST_F(HbRisksPrices, WithoutAFutureStateNoFutureValuesOrCostsAreFiled) {
  // All sources hold 1000, so a NaN below means that the value was held back, not that there was
  // none to copy.
  for (const char* item : {"Reprodukcni stavby SS", "Reprodukcni stavby BS", "Vecna prisl SS", "Vecna prisl BS",
                           "Vecna poz SS", "Vecna poz BS", "Vynosova SS", "Vynosova BS", "Obvykla cena SS",
                           "Obvykla cena BS", "Obvykla cena min"})
    Recap().SetDouble(item, 1000.0);
  SetType(11, 1);
  auto prices = FilledPrices();
  // NaN compares unequal even to itself, so these items need isnan instead of EXPECT_EQ.
  for (const char* item : {"RC budouci", "VH ostatni budouci", "Vynosova hodnota budouci", "Obvykla cena budouci",
                           "Minimalni cena budouci", "Doklad ve vysi", "Minimalni cena budouci varianta"})
    EXPECT_TRUE(std::isnan(prices->GetDouble(item))) << item;
  EXPECT_EQ(prices->GetDouble("RC"), 1000.0);
  EXPECT_EQ(prices->GetString("Typ nakladu"), "");
  const std::string xml = Exported(HbPricesXsd(false), *prices, "Ceny");
  EXPECT_EQ(xml.find("od:TypNakladu"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<od:ObvCenaStav>1000.00</od:ObvCenaStav>"), std::string::npos) << xml;

  // Land keeps only the other structures' and the land's values.
  SetType(61, 4);
  prices = FilledPrices();
  for (const char* item : {"RC", "VH stavby", "Vynosova hodnota", "RC budouci", "VH stavby budouci",
                           "Vynosova hodnota budouci", "Kapitalizace", "Doklad ve vysi"})
    EXPECT_TRUE(std::isnan(prices->GetDouble(item))) << item;
  // "VH ostatni budouci" and "Minimalni cena budouci" were NaN for the house with building type 1;
  // for land with building type 4 they come through.
  EXPECT_EQ(prices->GetDouble("VH ostatni budouci"), 1000.0);
  EXPECT_EQ(prices->GetDouble("VH pozemku"), 1000.0);
  EXPECT_EQ(prices->GetDouble("Minimalni cena budouci"), 1000.0);
}

}  // namespace
