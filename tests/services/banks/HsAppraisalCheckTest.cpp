/*
 * Tests CheckHsAppraisal by starting from an appraisal that yields no findings, spoiling one thing
 * and comparing the complete list of findings, order included. HsCheckTest builds the passing
 * appraisal in SetUp, and its Check runs the check into a fresh list and turns the items into
 * comparable tuples. The table cases go through HsRuleTest, each with a change function and the
 * findings it should cause. The TEST_F cases at the end cover rules that need several runs on one
 * appraisal, a changed object list or an added section. Because whole lists are compared, a value
 * that stops passing in SetUp shows up as an extra finding in many cases at once.
 */
#include "services/banks/hs/HsAppraisalCheck.h"

#include "appraisal/sections/risks/PhysicalRiskLevels.h"
#include "core/data/KXConsistList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

// A finding: its kind (error or warning), text and key.
using HsFinding = std::tuple<EKXConsistItemType, std::string, std::string>;

// Keeps the list's own order, so tests also fix the order in which the rules report. Texts and
// keys are copied into std::string, which lets the result outlive the list; Check relies on this
// because its list is local.
std::vector<HsFinding> HsFindingsOf(const TKXConsistList& list) {
  std::vector<HsFinding> found;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    found.emplace_back(item.GetType(), std::string(item.GetText().c_str()), std::string(item.GetSource().c_str()));
  }
  return found;
}

HsFinding HsError(const std::string& text, const std::string& key) { return {ciError, text, key}; }
HsFinding HsWarning(const std::string& text, const std::string& key) { return {ciWarning, text, key}; }

// The card's error of the current state ("Na kartě Věcná hodnota musí být" + tail).
HsFinding HsCardError(const char* tail, const char* key) {
  // The tail is wrapped in std::string so that + joins the two texts. Each tail has to begin with
  // its own space, since the fixed part ends right after "být".
  return HsError("Na kartě Věcná hodnota musí být"_cp + std::string(tail), key);
}
// Same as HsCardError but for a building added as a future state; the card name in the text is
// what tells the two states apart, as the keys are the same.
HsFinding HsFutureCardError(const char* tail, const char* key) {
  return HsError("Na kartě Věcná hodnota - budoucí stav musí být"_cp + std::string(tail), key);
}

// Fills a rich text field of a record. The text goes into the RTF group as it is, so braces or
// backslashes in it would be read as RTF markup; callers pass plain words.
void SetHsRichText(TKXDataObject& record, const char* item, const char* text) {
  TWPRtfStorage*& slot = record.GetRichText(item);
  // GetRichText is bound by reference to the record's own slot, so the storage created here stays
  // with the record and a second call for the same item reuses it.
  if (!slot) slot = new TWPRtfStorage();
  slot->GetRtfText()->SetRtf(std::string("{\\rtf1 ") + text + "}");
}

// The first variant's check of the yield objects: it reports that it ran on its method.
int CheckHsTestYield(TKXMethod* method, TKXConsistList& list) {
  // The method's "Objekt" value becomes the key of the finding, which lets the yield test see
  // which objects were checked and in what order.
  list.AddError("yield checked", method->GetData().GetString("Objekt").c_str());
  return 0;
}

// A family house of the HS bank's methodology whose every rule passes, so that a case sees
// only the findings of what it changes.
class HsCheckTest : public BankAppraisalTest {
 public:
  using BankAppraisalTest::AddBuilding;
  using BankAppraisalTest::Data;
  using BankAppraisalTest::Root;
  using BankAppraisalTest::SetType;
  using BankAppraisalTest::Title;
  using BankAppraisalTest::review;

  // Gives every field that the rules ask for a passing value. The base SetUp must run first,
  // because the lines after it write into the document it prepares. A new rule in the check
  // usually needs its passing value here or in FillHsBuilding, otherwise the "FilledAppraisal"
  // case fails along with the cases built on it.
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 11);
    SetType(11, 1);
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "4711");
    OptionGroup(ogUser)->SetString("Město v 6 pádě"_cp, "Jihlavě"_cp);
    Root().SetBool("Rizika.FyzickaRizikaHS.Loaded", true);
    Title().SetString("Datum objednavky", "1.2.2024");
    Title().SetString("Ucel oceneni", "úvěr"_cp);
    Title().SetString("Objednatel.Mesto", "Jihlava");
    Title().SetString("Objednatel.PSC", "58601");
    Title().SetDword("Ucel uveru", 2);
    SetHsRichText(Findings(), "Mistopis TXT", "Obec");
    Findings().SetString("Datum dokonceni", "1990");
    Findings().SetDword("Rekonstrukce", 0);
    // State 2 belongs with the wear of 30 set in FillHsBuilding: for this state the wear should
    // lie between 20 and 50, so the pair gives no warning. Change them together.
    Findings().SetByte("Technicky stav", 2);
    Findings().SetDword("Energeticky prukaz", 0);
    Root().SetString("Listy vlastnictvi.Ulice", "Dlouhá"_cp);
    // This value and the usual price below are only reported as missing when "Typ stavby" is 4;
    // they are filled here so that the cases that switch to 4 stay free of those two errors.
    Root().SetDword("Posouzeni nakladu.VelkaRenovace", 0);
    Root().SetDouble("Rekapitulace.Obvykla cena SS", 3'000'000);
    // Keeps the address of the building's data so that cases can change it later. The tests that
    // clear the object list do not use house afterwards.
    house = &Data(AddBuilding(1));
    FillHsBuilding(*house);
  }

  // Can be called repeatedly in one test: each call starts with a new list, so findings of an
  // earlier run never carry over. It also expects the check to return 0, even when there are
  // findings.
  std::vector<HsFinding> Check() {
    TKXConsistList list;
    EXPECT_EQ(CheckHsAppraisal(*review, list), 0);
    return HsFindingsOf(list);
  }

  // Findings, Hazard and Costs dereference what GetDataObject returns without a test, so the names
  // passed must exist in the document.
  TKXDataObject& Findings() { return *Root().GetDataObject("Nalez"); }
  // Expects the record name of a hazard as given by PhysicalHazards(), for example "HeatStress".
  TKXDataObject& Hazard(const char* item) {
    return *Root().GetDataObject("Rizika")->GetDataObject("FyzickaRizikaHS")->GetDataObject(item);
  }
  TKXDataObject& Costs() { return *Root().GetDataObject("Posouzeni nakladu"); }

  // A building of the cost method whose heating, energy data and wear pass.
  static void FillHsBuilding(TKXDataObject& method) {
    // Heating 21 passes for all the types the cases switch to. Not every value does: 1 is refused
    // for type 11 but accepted for type 21.
    method.SetDword("Vytapeni", 21);
    method.SetDword("Doplnkovy zdroj vytapeni", 0);
    method.SetByte("Strecha", 1);
    // Any chosen value will do for these items; the cases make them missing by writing 0xFFFFFFFF.
    // The last three, together with the built-up area below, are there for the flat cases, which
    // require them.
    for (const char* item : {"DataENA.Typ svitidel", "DataENA.Zatepleni sten", "DataENA.Zatepleni strech",
                             "DataENA.Zatepleni podlahy", "DataENA.Vymena otvoru", "DataENA.Zdroj ohrevu TV",
                             "DataENA.Zpusob vetrani nemovitosti", "Druh stavby", "Obytne podkrovi"})
      method.SetDword(item, 1);
    method.SetDouble("Zastavena plocha BD", 120);
    method.SetDouble("Opotrebeni.Opotrebeni", 30);
  }

  // A building of a complex: its technical state and energy certificate filled as well.
  static void FillHsComplexBuilding(TKXDataObject& method) {
    // Builds on the plain building, because a complex is checked for the same energy data and, in
    // addition, for its own technical state and certificate. It is applied again to house, which
    // is harmless since it only overwrites values.
    FillHsBuilding(method);
    method.SetString("TechnickyStav.Datum dokonceni", "1990");
    method.SetByte("TechnickyStav.Technicky stav", 2);
    // A certificate value of 0 requires the comment below; without it the check reports
    // "PENB.Duvod komentar", as the case "CertificateNoneWithoutComment" shows.
    method.SetDword("PENB.Energeticky prukaz", 0);
    method.SetString("PENB.Duvod komentar", "není"_cp);
  }

  // Data of the first building, set in SetUp and public so that the change functions of the tables
  // can reach it.
  TKXDataObject* house = nullptr;
};

// A change of the passing appraisal and all it should find.
struct HsRuleCase {
  // Becomes part of the test's name, so it must be unique within its table and consist only of
  // letters, digits and underscores, as googletest demands.
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture anything and get at the
  // appraisal only through the fixture. This is why HsCheckTest makes the base members it uses
  // public.
  void (*change)(HsCheckTest&);
  std::vector<HsFinding> expected;
};

// Deriving from HsCheckTest gives each case its own freshly set up appraisal, so changes do not
// leak from one case to the next, and lets the change function take the test itself as its
// argument.
class HsRuleTest : public HsCheckTest, public testing::WithParamInterface<HsRuleCase> {};

// The change runs after SetUp and before the check. The comparison covers the whole list, so an
// additional finding fails a case just as a missing one does.
TEST_P(HsRuleTest, FindsWhatTheChangeSpoils) {
  GetParam().change(*this);
  EXPECT_EQ(Check(), GetParam().expected);
}

// Both prefixes end with a space and must be defined above the tables that use them: objects at
// namespace scope in one file are initialized in order of definition, and the tables build their
// expected texts from these at that time.
const std::string kHsBuildMessage = "Na kartě Nález musí být Rok "_cp;
const std::string kHsCostsMessage = "Na kartě posouzení nákladů je nutné vyplnit položku "_cp;

// Options, hazards, property rights and the order data. "FilledAppraisal" changes nothing and
// expects nothing; it proves the starting point on which all other cases rest.
const HsRuleCase kHsSettingsAndOrderCases[] = {
    {"FilledAppraisal", [](HsCheckTest&) {}, {}},
    {"NoAppraiserNumberOrTown",
     [](HsCheckTest&) {
       OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "");
       OptionGroup(ogUser)->SetString("Město v 6 pádě"_cp, "");
     },
     {HsError("V nastaveních programu musí být vyplněno číslo odhadce."_cp, "Číslo odhadu"_cp),
      HsError("V nastaveních programu musí být vyplněna položka - Město v 6. pádě."_cp, "Město v 6 pádě"_cp)}},
    {"HazardsNotLoadedAreNotWeighed",
     [](HsCheckTest& t) {
       // The value 12 would cause two errors if the hazards were loaded. Expecting only the
       // warning shows that hazard values are not looked at without the loaded flag.
       t.Root().SetBool("Rizika.FyzickaRizikaHS.Loaded", false);
       t.Hazard("HeatStress").SetDword("Value", 12);
     },
     {HsWarning("Fyzická rizika z databáze Munich RE nebyla načtena z datového balíčku REVu."_cp, "Rizika")}},
    {"UnregisteredPropertyWithoutSeverity",
     [](HsCheckTest& t) {
       t.Root().SetByte("Rizika.Rizika pravo.#0", 2);
       // 255 marks a byte choice as not made. The next case differs only in writing 1 here and
       // expects no finding, so the error comes from the missing severity and not from the risk
       // itself.
       t.Root().SetByte("Rizika.Rizika pravo zavaznost.#0", 255);
     },
     {HsError("Na kartě rizika musí být vyplněna položka závažnost rizika pro riziko Nemovitá věc není řádně zapsaná v KN."_cp,
              "Rizika pravo zavaznost.#0")}},
    {"UnregisteredPropertyWithSeverity",
     [](HsCheckTest& t) {
       t.Root().SetByte("Rizika.Rizika pravo.#0", 2);
       t.Root().SetByte("Rizika.Rizika pravo zavaznost.#0", 1);
     },
     {}},
    {"NoOrder",
     [](HsCheckTest& t) {
       for (const char* item : {"Datum objednavky", "Ucel oceneni", "Objednatel.Mesto", "Objednatel.PSC"})
         t.Title().SetString(item, "");
       t.Findings().GetRichText("Mistopis TXT")->Clear();
     },
     {HsError("Musí být vyplněno datum objednávky."_cp, "Datum objednavky"),
      HsError("Musí být vyplněn účel ocenění."_cp, "Ucel oceneni"),
      HsError("Musí být vyplněna položka Obec v adrese objednatele."_cp, "Objednatel.Mesto"),
      HsError("Musí být vyplněna položka PSČ v adrese objednatele."_cp, "Objednatel.PSC"),
      HsError("Na kartě Nález a místopis musí být vyplněna položka Místopis."_cp, "Mistopis TXT")}},
    {"NoOrderOfAnInternalAppraiser",
     [](HsCheckTest& t) {
       // The same fields are emptied as in the previous case, but with this option set none of the
       // five errors is expected.
       OptionGroup(ogBanky)->SetBool("HS.IsInterni", true);
       for (const char* item : {"Datum objednavky", "Ucel oceneni", "Objednatel.Mesto", "Objednatel.PSC"})
         t.Title().SetString(item, "");
       t.Findings().GetRichText("Mistopis TXT")->Clear();
     },
     {}},
};
// The function passed last names each test after its case instead of its index, so a failure
// points straight to the row of the table.
INSTANTIATE_TEST_SUITE_P(SettingsAndOrder, HsRuleTest, testing::ValuesIn(kHsSettingsAndOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Years of completion and reconstruction in the findings. The starting year is 1990 and
// "Rekonstrukce" selects which years are compared: 1 the total one, 2 the partial one, 3 both. A
// year equal to the earlier one passes; only a smaller one is reported.
const HsRuleCase kHsFindingCases[] = {
    {"NoCompletionYear", [](HsCheckTest& t) { t.Findings().SetString("Datum dokonceni", ""); },
     {HsError("Na kartě Nález a místopis musí být vyplněna položka Stavba dokončena v roce."_cp, "Datum dokonceni")}},
    {"NoCompletionYearOfANewBuilding",
     [](HsCheckTest& t) {
       t.Findings().SetString("Datum dokonceni", "");
       t.Root().SetDword("Titulni strana.Typ stavby", 2);
       // With "Typ stavby" 2 the wear may be at most 5, so the 30 from SetUp would add a warning.
       // Zero passes although the state is still 2, whose range starts at 20, because for this
       // type the state's range is not applied.
       t.house->SetDouble("Opotrebeni.Opotrebeni", 0);
     },
     {HsError("Na kartě Nález a místopis musí být vyplněn alespoň odhadový rok dokončení stavby."_cp,
              "Datum dokonceni")}},
    {"LettersInTheYearCountAsTheEmptyYear",
     [](HsCheckTest& t) {
       // A year that is not all digits gives its own error and then counts as an empty one. The
       // reconstruction in 2020 is therefore reported as well, although it would be fine against
       // 1990.
       t.Findings().SetString("Datum dokonceni", "19x0");
       t.Findings().SetDword("Rekonstrukce", 1);
       t.Findings().SetWord("Rok celkove rekonstrukce", 2020);
     },
     {HsError("Údaj Stavba dokončena v roce musí být prostý letopočet."_cp, "Datum dokonceni"),
      HsError(kHsBuildMessage + "celkové rekonstrukce až po Roce výstavby."_cp, "Rok celkove rekonstrukce")}},
    {"TotalReconstructionBeforeBuilding",
     [](HsCheckTest& t) {
       t.Findings().SetDword("Rekonstrukce", 1);
       t.Findings().SetWord("Rok celkove rekonstrukce", 1989);
     },
     {HsError(kHsBuildMessage + "celkové rekonstrukce až po Roce výstavby."_cp, "Rok celkove rekonstrukce")}},
    {"ReconstructionInTheYearOfBuilding",
     [](HsCheckTest& t) {
       t.Findings().SetDword("Rekonstrukce", 3);
       t.Findings().SetWord("Rok celkove rekonstrukce", 1990);
       t.Findings().SetWord("Rok dilci rekonstrukce", 1990);
     },
     {}},
    {"PartialBeforeTotalReconstruction",
     [](HsCheckTest& t) {
       t.Findings().SetDword("Rekonstrukce", 3);
       t.Findings().SetWord("Rok celkove rekonstrukce", 2000);
       // 1999 lies after the completion in 1990, so the only thing wrong is its place before the
       // total reconstruction in 2000. The partial year is thus measured against the total one
       // when both are chosen.
       t.Findings().SetWord("Rok dilci rekonstrukce", 1999);
     },
     {HsError(kHsBuildMessage + "dílčí rekonstrukce až po Roce celkové rekonstrukce."_cp, "Rok dilci rekonstrukce")}},
    {"PartialReconstructionBeforeBuilding",
     [](HsCheckTest& t) {
       // With 2 there is no total reconstruction to compare with, so 1980 is measured against the
       // completion year 1990 and the text names that year instead.
       t.Findings().SetDword("Rekonstrukce", 2);
       t.Findings().SetWord("Rok dilci rekonstrukce", 1980);
     },
     {HsError(kHsBuildMessage + "dílčí rekonstrukce až po Roce výstavby."_cp, "Rok dilci rekonstrukce")}},
    {"EmptyReconstructionYearNeverLiesBefore", [](HsCheckTest& t) { t.Findings().SetDword("Rekonstrukce", 1); }, {}},
    {"LandHasNoFindingYears",
     [](HsCheckTest& t) {
       // For type 61 an empty completion year, which is an error for the starting type, causes no
       // finding.
       t.SetType(61, 1);
       t.Findings().SetString("Datum dokonceni", "");
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(FindingYears, HsRuleTest, testing::ValuesIn(kHsFindingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Loan purpose, purchase price, street and building costs. Note that for "Ucel uveru" 0 counts as
// missing, whereas for "VelkaRenovace" and "StavebniPovoleniPredlozeno" 0 is a valid answer and
// 0xFFFFFFFF stands for no choice.
const HsRuleCase kHsTitleAndCostCases[] = {
    {"NoLoanPurpose", [](HsCheckTest& t) { t.Title().SetDword("Ucel uveru", 0); },
     {HsError("Na titulní straně musí být vyplněn Účel úvěru."_cp, "Ucel uveru")}},
    {"PurchaseBelowAHundred",
     [](HsCheckTest& t) {
       t.Title().SetDword("Ucel uveru", 1);
       // The limit is 100: 99.99 is treated as no price at all, while exactly 100 in the next case
       // passes. The price is only asked for when the purpose is 1; SetUp uses 2 and leaves it
       // out.
       t.Root().SetDouble("Rekapitulace.Kupni cena", 99.99);
     },
     {HsError("Pro účel úvěru koupě, musí být uvedena položka Kupní cena."_cp, "Kupni cena")}},
    {"PurchaseOfAHundred",
     [](HsCheckTest& t) {
       t.Title().SetDword("Ucel uveru", 1);
       t.Root().SetDouble("Rekapitulace.Kupni cena", 100);
     },
     {}},
    {"NoStreet", [](HsCheckTest& t) { t.Root().SetString("Listy vlastnictvi.Ulice", ""); },
     {HsError("Na záložce Identifikace nemovitosti chybí vyplněn údaj Ulice. Pokud v dané obci ulice nejsou značeny vyplňte obec."_cp,
              "Ulice")}},
    {"NoStreetsInTheTown",
     [](HsCheckTest& t) {
       t.Root().SetString("Listy vlastnictvi.Ulice", "");
       t.Root().SetBool("Listy vlastnictvi.UliceNonExist", true);
     },
     {}},
    {"PermitProcedureWithoutPermitOrDate",
     [](HsCheckTest& t) {
       t.Root().SetDword("Titulni strana.Typ stavby", 2);
       t.house->SetDouble("Opotrebeni.Opotrebeni", 0);
       // The permit item is left untouched and counts as missing, which makes the date required
       // too. When it is answered with 0, as in the next case, both errors disappear. With the
       // starting "Typ stavby" the same procedure asks for neither.
       t.Costs().SetDword("StavebniRad", 2);
     },
     {HsError(kHsCostsMessage + "Stavební povolení předloženo."_cp, "StavebniPovoleniPredlozeno"),
      HsError(kHsCostsMessage + "Datum zahájení řízení."_cp, "DatumZahajeniRizeni")}},
    {"PermitNotSubmittedNeedsNoDate",
     [](HsCheckTest& t) {
       t.Root().SetDword("Titulni strana.Typ stavby", 2);
       t.house->SetDouble("Opotrebeni.Opotrebeni", 0);
       t.Costs().SetDword("StavebniRad", 2);
       t.Costs().SetDword("StavebniPovoleniPredlozeno", 0);
     },
     {}},
    {"PermitProcedureOfAnExistingBuilding", [](HsCheckTest& t) { t.Costs().SetDword("StavebniRad", 2); }, {}},
    {"ReconstructionWithoutRenovationOrUsualPrice",
     [](HsCheckTest& t) {
       t.Root().SetDword("Titulni strana.Typ stavby", 4);
       t.Costs().SetDword("VelkaRenovace", 0xFFFFFFFF);
       t.Root().SetDouble("Rekapitulace.Obvykla cena SS", kNoValue);
     },
     {HsError(kHsCostsMessage + "Větší změna dokončené budovy."_cp, "VelkaRenovace"),
      HsError("Musí být vyplněna obvyklá cena pro stávající stav."_cp, "Obvykla cena SS")}},
};
INSTANTIATE_TEST_SUITE_P(TitleAndCosts, HsRuleTest, testing::ValuesIn(kHsTitleAndCostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Items of the building cards. An unfilled choice is 255 for byte items and 0xFFFFFFFF for dword
// items. Cases that switch to a unit type also set "Technicky stav J" to 2, because the wear of
// units goes by that state and 30 must stay within its range of 20 to 50.
const HsRuleCase kHsBuildingCases[] = {
    {"DistrictHeatingIsNoHouseHeating", [](HsCheckTest& t) { t.house->SetDword("Vytapeni", 1); },
     {HsCardError(" vyplněna položka Vytápění."_cp, "Vytapeni")}},
    {"DistrictHeatingOfAFlat",
     [](HsCheckTest& t) {
       t.SetType(21, 1);
       t.Findings().SetByte("Technicky stav J", 2);
       // The value that the first case of this table refuses for type 11 is accepted for type 21.
       // The reverse restriction is shown by 16 in the next case, so the allowed heating values
       // depend on the type.
       t.house->SetDword("Vytapeni", 1);
     },
     {}},
    {"GeothermalHeatingOfAFlat",
     [](HsCheckTest& t) {
       t.SetType(21, 1);
       t.Findings().SetByte("Technicky stav J", 2);
       t.house->SetDword("Vytapeni", 16);
     },
     {HsCardError(" vyplněna položka Vytápění."_cp, "Vytapeni")}},
    {"NoExtraHeatingSource", [](HsCheckTest& t) { t.house->SetDword("Doplnkovy zdroj vytapeni", 0xFFFFFFFF); },
     {HsCardError(" vyplněna položka Doplňkový zdroj vytápění."_cp, "Doplnkovy zdroj vytapeni"),
      HsCardError(" vyplněna položka Možnost využití doplňkového zdroje."_cp, "Vyuziti doplnkoveho zdroje")}},
    {"UnusedBuildingIsNotChecked",
     [](HsCheckTest& t) {
       t.house->SetDword("Vytapeni", 1);
       // The flag sits in the object's data, not in the method's data that house points to, hence
       // the way through the object list. The heating value 1 would be an error if the building
       // were still checked.
       static_cast<TKXObject*>(t.review->Objects(false)->GetItem(0))->GetData().SetBool("Is used", false);
     },
     {}},
    {"EnvelopeAndHotWaterMissing",
     [](HsCheckTest& t) {
       t.house->SetByte("Strecha", 255);
       for (const char* item : {"DataENA.Typ svitidel", "DataENA.Zatepleni sten", "DataENA.Zatepleni strech",
                                "DataENA.Zatepleni podlahy", "DataENA.Vymena otvoru", "DataENA.Zdroj ohrevu TV"})
         t.house->SetDword(item, 0xFFFFFFFF);
     },
     {HsCardError(" vyplněna položka Střecha."_cp, "Strecha"),
      HsCardError(" vyplněna položka Převažující typ svítidel."_cp, "DataENA.Typ svitidel"),
      HsCardError(" vyplněna položka Dodatečné zateplení obvodových stěn."_cp, "DataENA.Zatepleni sten"),
      HsCardError(" vyplněna položka Dodatečné zateplení střechy."_cp, "DataENA.Zatepleni strech"),
      HsCardError(" vyplněna položka Dodatečné zateplení podlahy."_cp, "DataENA.Zatepleni podlahy"),
      HsCardError(" vyplněna položka Proběhla výměna výplní otvorů."_cp, "DataENA.Vymena otvoru"),
      HsCardError(" vyplněna položka Zdroj tepla pro ohřev teplé vody."_cp, "DataENA.Zdroj ohrevu TV")}},
    {"SolarPhotovoltaicsAndVentilationWithoutDetails",
     [](HsCheckTest& t) {
       // Each of the three systems is switched on without its details, and the expected errors
       // list them system by system. A value above one byte, such as 0x101, must still count as
       // switched on.
       t.house->SetDword("DataENA.Solar pro TV", 0x101);
       t.house->SetDword("DataENA.Rekuperace", 1);
       t.house->SetDword("DataENA.Pouziti rekuperace", 0xFFFFFFFF);
       t.house->SetDword("DataENA.Fotovoltaika", 1);
       // Expected to be reported like a missing value: so small a figure does not count as filled
       // in.
       t.house->SetDouble("DataENA.Vykon fotovoltaiky", 0.004);
     },
     {HsCardError(" vyplněna položka Stáří instalace solárně termického systému."_cp, "DataENA.Stari solaru"),
      HsCardError(" vyplněna položka Počet panelů termického systému."_cp, "DataENA.Pocet solaru"),
      HsCardError(" vyplněna položka Rozash použití nuceného větrání."_cp, "DataENA.Pouziti rekuperace"),
      HsCardError(" vyplněna položka Využití produkce fotovoltaiky."_cp, "DataENA.Vyuziti fotovoltaiky"),
      HsCardError(" vyplněna hodnota Výkon stávající fotovoltaiky."_cp, "DataENA.Vykon fotovoltaiky")}},
    {"FlatWithoutItsBuildingData",
     [](HsCheckTest& t) {
       t.SetType(21, 1);
       t.Findings().SetByte("Technicky stav J", 2);
       for (const char* item : {"DataENA.Zpusob vetrani nemovitosti", "Druh stavby", "Obytne podkrovi"})
         t.house->SetDword(item, 0xFFFFFFFF);
       t.house->SetDouble("Zastavena plocha BD", kNoValue);
     },
     {HsCardError(" vyplněna položka Způsob větrání nemovitosti."_cp, "DataENA.Zpusob vetrani nemovitosti"),
      HsCardError(" vyplněna položka Druh stavby."_cp, "Druh stavby"),
      HsCardError(" vyplněna hodnota Zastavěná plocha."_cp, "Zastavena plocha BD"),
      HsCardError(" vyplněna položka Obytné podkroví."_cp, "Obytne podkrovi")}},
    {"FlatUnderAFlatRoofNeedsNoAttic",
     [](HsCheckTest& t) {
       t.SetType(21, 1);
       t.Findings().SetByte("Technicky stav J", 2);
       // Roof 3 lifts the requirement of the attic item. In the previous case the roof is still 1
       // from FillHsBuilding, and the same missing item is an error.
       t.house->SetByte("Strecha", 3);
       t.house->SetDword("Obytne podkrovi", 0xFFFFFFFF);
     },
     {}},
    {"OnlyTheLeadUnitOfABuildingCarriesItsEnergyData",
     [](HsCheckTest& t) {
       t.SetType(83, 1);
       t.Findings().SetByte("Technicky stav J", 2);
       // Two units of one building "B1" are entered in the title deed, with indexes 1 and 2. Both
       // appraised buildings then lack the roof, and since their errors would have the same text
       // and key, a single finding shows that one of them is passed over.
       TKXDataObject& deed = AppendRecord(*t.Root().GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
       for (std::uint32_t index : {1u, 2u}) {
         TKXDataObject& unit = AppendRecord(deed, "Jednotky");
         unit.SetString("IdStavba", "B1");
         unit.SetDword("Index", index);
         unit.SetBool("IsUsed", true);
       }
       t.house->SetDword("IdxStavbaLV", 2);
       t.house->SetByte("Strecha", 255);
       TKXDataObject& lead = t.Data(t.AddBuilding(1));
       t.FillHsBuilding(lead);
       lead.SetByte("Strecha", 255);
     },
     {HsCardError(" vyplněna položka Střecha."_cp, "Strecha")}},
    {"FutureStateOfAReconstruction",
     [](HsCheckTest& t) {
       t.Root().SetDword("Titulni strana.Typ stavby", 4);
       TKXDataObject& future = t.Data(t.AddBuilding(1, true));
       t.FillHsBuilding(future);
       // The missing heating of the future state is not expected among the findings, only the roof
       // insulation is. The current building stays complete, so nothing is reported for it.
       future.SetDword("Vytapeni", 0xFFFFFFFF);
       future.SetDword("DataENA.Zatepleni strech", 0xFFFFFFFF);
     },
     {HsFutureCardError(" vyplněna položka Dodatečné zateplení střechy."_cp, "DataENA.Zatepleni strech")}},
};
INSTANTIATE_TEST_SUITE_P(Buildings, HsRuleTest, testing::ValuesIn(kHsBuildingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Type 121, where each building carries its own technical state and certificate. The completion
// year is taken from "TechnickyStav" and not from the findings, which the second case proves by
// emptying the latter.
const HsRuleCase kHsComplexCases[] = {
    {"FilledComplex", [](HsCheckTest& t) { t.SetType(121, 1); t.FillHsComplexBuilding(*t.house); }, {}},
    {"ComplexHasNoFindingYears",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       t.Findings().SetString("Datum dokonceni", "");
     },
     {}},
    {"ComplexWithoutTechnicalState",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       t.house->SetString("TechnickyStav.Datum dokonceni", "");
       // With 3 both reconstruction years are required and reported as missing. This is stricter
       // than for the findings, where a chosen reconstruction without a year gives no error.
       t.house->SetDword("TechnickyStav.Rekonstrukce", 3);
       t.house->SetByte("TechnickyStav.Technicky stav", 255);
     },
     {HsCardError(" vyplněna položka Stavba dokončena v roce."_cp, "TechnickyStav.Datum dokonceni"),
      HsCardError(" vyplněna položka Rok celkové rekonstrukce."_cp, "TechnickyStav.Rok celkove rekonstrukce"),
      HsCardError(" vyplněna položka Rok dílčí rekonstrukce."_cp, "TechnickyStav.Rok dilci rekonstrukce"),
      HsCardError(" vyplněna položka Stavebně technický stav."_cp, "TechnickyStav.Technicky stav")}},
    {"ComplexReconstructionYearsOutOfOrder",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       t.house->SetDword("TechnickyStav.Rekonstrukce", 3);
       // 1985 lies before the completion in 1990, and 1984 before 1985, so each year fails against
       // its predecessor. The keys of these order errors lack the "TechnickyStav." prefix that the
       // errors about missing values have.
       t.house->SetWord("TechnickyStav.Rok celkove rekonstrukce", 1985);
       t.house->SetWord("TechnickyStav.Rok dilci rekonstrukce", 1984);
     },
     {HsCardError(" Rok celkové rekonstrukce až po Roce výstavby."_cp, "Rok celkove rekonstrukce"),
      HsCardError(" Rok dílčí rekonstrukce až po Roce celkové rekonstrukce."_cp, "Rok dilci rekonstrukce")}},
    {"ComplexPartialReconstructionBeforeBuilding",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       t.house->SetDword("TechnickyStav.Rekonstrukce", 2);
       t.house->SetWord("TechnickyStav.Rok dilci rekonstrukce", 1989);
     },
     {HsCardError(" Rok dílčí rekonstrukce až po Roce výstavby."_cp, "Rok dilci rekonstrukce")}},
    {"ClassifiedCertificateWithoutFigures",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       // A certificate with a class needs its date and figures. The missing date is reported under
       // the key of the certificate itself, so that key appears here with a different text than in
       // the case where no certificate is chosen.
       t.house->SetDword("PENB.Energeticky prukaz", 0x103);
       // Expected to be reported as missing, in the same way as the fields that are not set at
       // all.
       t.house->SetDouble("PENB.Merna spotreba energie", 0.001);
     },
     {HsCardError(" vyplněna položka Průkaz energetické náročnosti budovy ze dne."_cp, "PENB.Energeticky prukaz"),
      HsCardError(" vyplněna položka Celková dodaná energie."_cp, "PENB.Merna spotreba energie"),
      HsCardError(" vyplněna položka Celková energeticky vztažná plocha."_cp, "PENB.Energeticky vztazna plocha"),
      HsCardError(" vyplněna položka Primární energie podle vyhlášky."_cp, "PENB.Primarni energie"),
      HsCardError(" vyplněna položka Referencni primární energie podle vyhlášky."_cp, "PENB.Referencni energie"),
      HsCardError(" vyplněna položka PENB byl zpracován podle vyhlášky."_cp, "PENB.Vyhlaska PENB"),
      HsCardError(" vyplněna položka Zpracovatel průkazu energetické náročnosti budovy."_cp,
                  "PENB.Zpracovatel PENB")}},
    {"ClassifiedCertificateWithItsFigures",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       t.house->SetDword("PENB.Energeticky prukaz", 7);
       t.house->SetString("PENB.Energeticky prukaz ze dne", "1.1.2020");
       for (const char* item : {"PENB.Merna spotreba energie", "PENB.Energeticky vztazna plocha",
                                "PENB.Primarni energie"})
         t.house->SetDouble(item, 100);
       // Replaces the reference energy, which the loop above leaves out on purpose; without this
       // flag that field would be required.
       t.house->SetBool("PENB.NoRefEnergy", true);
       t.house->SetDword("PENB.Vyhlaska PENB", 1);
       t.house->SetString("PENB.Zpracovatel PENB", "Ing. Novák"_cp);
     },
     {}},
    {"NoCertificateAndNoReason",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       // When nothing is chosen only the certificate is reported. The empty comment gives no
       // second error, since it is only asked for when the choice is 0, as the next case shows.
       t.house->SetDword("PENB.Energeticky prukaz", 0xFFFFFFFF);
       t.house->SetString("PENB.Duvod komentar", "");
     },
     {HsCardError(" vyplněna položka Průkaz energetické náročnosti budovy."_cp, "PENB.Energeticky prukaz")}},
    {"CertificateNoneWithoutComment",
     [](HsCheckTest& t) {
       t.SetType(121, 1);
       t.FillHsComplexBuilding(*t.house);
       t.house->SetString("PENB.Duvod komentar", "");
     },
     {HsCardError(" vyplněna položka Komentář k průkazu energetické náročnosti budovy."_cp, "PENB.Duvod komentar")}},
    {"FutureComplexWithoutCompletion",
     [](HsCheckTest& t) {
       t.SetType(121, 4);
       t.FillHsComplexBuilding(*t.house);
       // Only the future building lacks its completion year. The existing one is filled
       // completely, so the single error has to name the future card.
       TKXDataObject& future = t.Data(t.AddBuilding(1, true));
       t.FillHsComplexBuilding(future);
       future.SetString("TechnickyStav.Datum dokonceni", "");
     },
     {HsFutureCardError(" vyplněna položka Stavba dokonečena v roce."_cp, "TechnickyStav.Datum dokonceni")}},
};
INSTANTIATE_TEST_SUITE_P(Complexes, HsRuleTest, testing::ValuesIn(kHsComplexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The wear the building's state leads one to expect: state class, state, wear and the warning.
struct HsWearCase {
  std::uint32_t buildingType;
  std::uint8_t state;
  double wear;
  const char* warning;
};

// All rows run on one appraisal, which works because each row overwrites the type, the state and
// the wear. The limits themselves are allowed: 5 passes and 6 does not for type 2, 30 passes and
// 31 does not for state 1.
TEST_F(HsCheckTest, TheWearIsWeighedAgainstTheBuildingsState) {
  const HsWearCase cases[] = {
      {2, 4, 6, "Opotřebení pro typ ocenění novostavba ve výstavbě by mělo být do 5%."_cp},
      {2, 4, 5, nullptr},
      {2, 4, kNoValue, nullptr},
      {1, 0, 11, "Opotřebení novostavby by mělo být do 10%."_cp},
      {1, 0, kNoValue, nullptr},
      {1, 1, 4, "Opotřebení výborně udržované stavby my mělo být v rozmezí 5% až 30%."_cp},
      {1, 1, 31, "Opotřebení výborně udržované stavby my mělo být v rozmezí 5% až 30%."_cp},
      {1, 1, kNoValue, "Opotřebení výborně udržované stavby my mělo být v rozmezí 5% až 30%."_cp},
      {1, 1, 30, nullptr},
      {1, 2, 19, "Opotřebení dobře udržované stavby by mělo být v rozmezí 20% až 50%."_cp},
      {1, 3, 71, "Opotřebení neudržované stavby by mělo být v rozmezí 40% až 70%."_cp},
      {1, 3, 40, nullptr},
      {1, 4, 49, "Opotřebení stavby k celkové rekonstrukci by mělo v rozmezí 50% až 100%."_cp},
      {1, 4, kNoValue, "Opotřebení stavby k celkové rekonstrukci by mělo v rozmezí 50% až 100%."_cp},
      {1, 4, 100, nullptr},
  };
  for (const HsWearCase& c : cases) {
    Root().SetDword("Titulni strana.Typ stavby", c.buildingType);
    Findings().SetByte("Technicky stav", c.state);
    house->SetDouble("Opotrebeni.Opotrebeni", c.wear);
    std::vector<HsFinding> expected;
    if (c.warning) expected.push_back(HsWarning(c.warning, "Opotrebeni.Opotrebeni"));
    EXPECT_EQ(Check(), expected) << c.buildingType << "/" << int(c.state) << "/" << c.wear;
  }
  // A unit goes by the unit's state.
  SetType(21, 1);
  // The two states are chosen to disagree about a wear of 40: state 2 allows it with 20 to 50,
  // state 1 does not with 5 to 30. The warning therefore proves which of them was used.
  Findings().SetByte("Technicky stav", 2);
  Findings().SetByte("Technicky stav J", 1);
  house->SetDouble("Opotrebeni.Opotrebeni", 40);
  EXPECT_EQ(Check(), std::vector<HsFinding>{HsWarning(
                         "Opotřebení výborně udržované stavby my mělo být v rozmezí 5% až 30%."_cp,
                         "Opotrebeni.Opotrebeni")});
}

// Walks one hazard from both errors to none. Value 12 without further data gives two errors, 10
// gives none, 11 with a reason chosen still lacks the description, and the description removes the
// last error.
TEST_F(HsCheckTest, AHazardRaisedAboveTheProvidersLevelNeedsItsReasonAndDescription) {
  Hazard("HeatStress").SetDword("Value", 12);
  const std::string start = "U fyzického rizika Tepelný stress musí být uveden"_cp;
  EXPECT_EQ(Check(), (std::vector<HsFinding>{
                         HsError(start + " důvod mitigace."_cp, "Rizika"),
                         HsError(start + " v poli Popis uvedeny důvody změny hodnocení rizika."_cp, "Rizika"),
                     }));

  Hazard("HeatStress").SetDword("Value", 10);
  EXPECT_TRUE(Check().empty()) << "the provider's own levels need no reason";

  Hazard("HeatStress").SetDword("Value", 11);
  Hazard("HeatStress").SetDword("MitigationReason", 2);
  EXPECT_EQ(Check(), std::vector<HsFinding>{HsError(
                         start + " v poli Popis uvedeny důvody změny hodnocení rizika."_cp, "Rizika")});
  SetHsRichText(Hazard("HeatStress"), "MitigationDescription", "Val");
  EXPECT_TRUE(Check().empty());
}

TEST_F(HsCheckTest, EachHazardIsNamedByItsLabelInTableOrder) {
  // Raises all hazards to a value that needs explaining, so each gives exactly two findings: the
  // reason first, then the description.
  for (int i = 0; i < kPhysicalHazardCount; ++i) Hazard(PhysicalHazards()[i].record).SetDword("Value", 21);
  const std::vector<HsFinding> found = Check();
  // Must be an ASSERT, because the loop below indexes the findings by hazard and would read past
  // the end of a shorter list.
  ASSERT_EQ(found.size(), std::size_t(2 * kPhysicalHazardCount));
  // One label for each row of PhysicalHazards(), in the same order. The array's length comes from
  // this list and not from kPhysicalHazardCount, so a new hazard needs its label added here.
  const char* labels[] = {"Tepelný stress"_cp,     "Riziko záplav a povodní"_cp, "Stres způsobený suchem"_cp,
                          "Zemětřesení"_cp,        "Nárůst hladiny moří"_cp,     "Požární riziko"_cp,
                          "Srážkový stress"_cp,    "Tropická cyklóna"_cp,        "Minotropická bouře"_cp,
                          "Přívalová povodeň"_cp,  "Krupobití"_cp,               "Bouřkový příval"_cp,
                          "Tornádo"_cp,            "Tsunami",                    "Přírodní požár"_cp,
                          "Globální sesuv půdy"_cp, "Chladový stress"_cp};
  for (int i = 0; i < kPhysicalHazardCount; ++i)
    EXPECT_EQ(std::get<1>(found[std::size_t(2 * i)]),
              "U fyzického rizika "_cp + std::string(labels[i]) + " musí být uveden důvod mitigace."_cp);
}

// Starts without any matching attachment, then renames a single one step by step. The check
// accepts several wordings, and the fourth text, which differs from the second only in its small
// first letter, shows that case matters.
TEST_F(HsCheckTest, TheCertificateIsLookedForAmongTheAttachments) {
  Findings().SetDword("Energeticky prukaz", 3);
  const std::vector<HsFinding> missing = {HsWarning(
      "V přílohách odhadu nebyl nalezen Průkaz energetické náročnosti budovy, tento problém může být způsoben zadáním jiného názvu než jaký je v nábídce."_cp,
      "Prilohy.Podklady")};
  EXPECT_EQ(Check(), missing);
  TKXDataClassObject& attachment = AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
  const std::pair<const char*, bool> texts[] = {
      {"Kopie PENB", false},
      {"Průkaz energetické náročnosti budovy"_cp, false},
      {"Energetický průkaz domu"_cp, false},
      {"průkaz energetické náročnosti budovy"_cp, true},
      {"Fotografie", true},
  };
  for (const auto& [text, warned] : texts) {
    attachment.SetString("Text", text);
    EXPECT_EQ(Check(), warned ? missing : std::vector<HsFinding>{}) << text;
  }
  // The loop leaves the text at "Fotografie", which was warned about, so the flag alone must be
  // what satisfies the check here.
  attachment.SetBool("IsPENB", true);
  EXPECT_TRUE(Check().empty()) << "marked as the certificate";

  SetType(61, 1);
  review->Objects(false)->Clear(true);
  // Takes the flag back so that the attachment no longer counts as a certificate. The empty result
  // then depends on type 61 and not on the attachment.
  attachment.SetBool("IsPENB", false);
  EXPECT_TRUE(Check().empty()) << "land has no certificate";
}

// The certificate value 3 without an attachment gives a warning as long as there is a building, as
// the test above shows. With the objects cleared the same setting must give nothing.
TEST_F(HsCheckTest, ABuildingAppraisalWithoutABuildingEndsBeforeTheWearAndTheCertificate) {
  Findings().SetDword("Energeticky prukaz", 3);
  review->Objects(false)->Clear(true);
  EXPECT_TRUE(Check().empty());
}

TEST_F(HsCheckTest, TheYieldObjectsInUseAreCheckedByTheirVariant) {
  // The section carries the test's own check function, and it has to be part of the methodology
  // for the appraisal check to find its objects.
  TKXMSection* yields = Section("VynosyAll", "SG_VYNOSY", "Vynos", &DC_VECNA_THU, &DC_VECNA_THU_V, CheckHsTestYield);
  methodology->sections.push_back(yields);
  AddObject(yields)->GetMethod(0)->GetData().SetString("Objekt", "first");
  TKXObject* unused = AddObject(yields);
  unused->GetMethod(0)->GetData().SetString("Objekt", "unused");
  // Yield objects are excluded by "Is active" in the object's data, while the building case uses
  // "Is used". The unused object stands between two active ones, so the result also shows that the
  // check goes on after skipping it.
  unused->GetData().SetBool("Is active", false);
  AddObject(yields)->GetMethod(0)->GetData().SetString("Objekt", "second");
  EXPECT_EQ(Check(), (std::vector<HsFinding>{HsError("yield checked", "first"), HsError("yield checked", "second")}));
}

// Enters through CheckGeneralAppraisal instead of calling the bank's check directly, to prove that
// it is reached from there. The general check may report other things too, so the test only looks
// for one text that it provokes with the empty appraiser number.
TEST_F(HsCheckTest, TheCheckRunsForTheGroup) {
  OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "");
  TKXConsistList list;
  CheckGeneralAppraisal(*review, list);
  bool found = false;
  for (const HsFinding& finding : HsFindingsOf(list))
    found = found || std::get<1>(finding) == "V nastaveních programu musí být vyplněno číslo odhadce."_cp;
  EXPECT_TRUE(found);
}

}  // namespace
