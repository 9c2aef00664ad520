/*
 * Tests the common check of an appraisal and the choice of the bank's own check that follows it.
 * The fixture declares small data classes with the fields the rules read, registers several bank
 * descriptions and fills an appraisal that breaks no rule. A test then changes a few fields, calls
 * Run and looks for a message together with its source. The parameterized suite does the same from
 * a table, where a row names one change and the finding it must cause. The data classes are
 * declared once for the suite and have to be ready before a fixture object is built, because its
 * records are made from them.
 */
#include "appraisal/review/check/AppraisalCheck.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/ScopedBankRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

// The cost assessment as far as the check reads it.
DataItem costItems[] = {
    {"Typ konstrukce", dtByte, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Empty until SetUpTestSuite declares it. The root's item table takes its address before that, so
// it must be an object with a fixed place and not a local of the setup.
TKXDataClass standInCosts;

// A condition of collateral suitability.
DataItem suitabilityItems[] = {
    {"IsOk", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInSuitability;

// SetUp walks this table and creates an object for each entry until it meets the null name, so a
// new entry goes before the last one and must be an object. The two unit overviews, for the
// present and the future state, share one class.
DataItem checkRootItems[] = {
    {"Titulni strana", dtDataObject, &DC_TITULNI_STRANA, 0, 0, 1, nullptr},
    {"Nalez", dtDataObject, &DC_NALEZ, 0, 0, 1, nullptr},
    {"Rizika", dtDataObject, &DC_RIZIKA, 0, 0, 1, nullptr},
    {"Rekapitulace", dtDataObject, &DC_REKAPITULACE, 0, 0, 1, nullptr},
    {"Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI, 0, 0, 1, nullptr},
    {"Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK, 0, 0, 1, nullptr},
    {"Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK, 0, 0, 1, nullptr},
    {"Posouzeni nakladu", dtDataObject, &standInCosts, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInCheckRoot;

// A floor of the cost method and its depreciation.
DataItem floorItems[] = {
    {"Plocha", dtExpression, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInFloor;
// The field has the same name as the object that holds it in the method's data, which is why the
// tests write to "Opotrebeni.Opotrebeni".
DataItem wearItems[] = {
    {"Opotrebeni", dtDouble, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInWear;

// The cost method's and the land method's data as far as the check reads them.
DataItem checkMethodItems[] = {
    {"IdxStavbaLV", dtDword, nullptr, 0, 0, 1, nullptr},
    {"Vytapeni", dtDword, nullptr, 0, 0, 1, nullptr},
    {"Pozemky", dtList, &DC_PRISTUP_POZ, 0, 0, 1, nullptr},
    {"Podlazi", dtList, &standInFloor, 0, 0, 1, nullptr},
    {"Opotrebeni", dtDataObject, &standInWear, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Serves the building's data as well as the land's, so either record also has fields that only the
// other one uses.
TKXDataClass standInCheckMethod;

// Which appraisals the bank was asked to check.
std::vector<TKXDataObject*> bankCheckCalls;
// Keeps the address of the root so that a test can see which appraisal was passed on. The warning
// it adds is the one finding an appraisal in order still has.
void RecordingBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list) {
  bankCheckCalls.push_back(&appraisal.root);
  list.AddWarning("banka", "banka");
}
// Stand-ins for the checks of other banks, told apart by their addresses.
void MortgageCheck(const TAppraisalCheckInput&, TKXConsistList&) {}
void SocietyCheck(const TAppraisalCheckInput&, TKXConsistList&) {}
void OwnCheck(const TAppraisalCheckInput&, TKXConsistList&) {}

// The bank of the clean appraisal's methodology, whose check records its calls.
constexpr TBankMethodology kCheckedEntries[] = {{.code = 11, .name = "checked"},
                                                {.code = 14, .name = "no suitability", .suitabilityConditionsUnchecked = true}};
// With these traits a methodology of group 1 reports duplicate deeds and unmet suitability
// conditions. The bank of group 2 lacks them, and under code 21 the same data give no such
// finding.
constexpr TBankTraitRow kCheckedTraits[] = {
    {TBankTrait::DeedDuplicatesChecked}, {TBankTrait::ReferenceEnergyChecked}, {TBankTrait::SuitabilityConditionsChecked}};
// The group is the methodology's code without its last digit: 11, 14 and 19 all lead here,
// although 19 has no entry. Per-state deed lists let the future deeds be searched for duplicates,
// and accessParcelsValidated stands behind row 9 of the rule table.
const TBankDescription kCheckedBank{.id = "checked",
                                   .group = 1,
                                   .methodologies = kCheckedEntries,
                                   .check = RecordingBankCheck,
                                   .traits = kCheckedTraits,
                                   .sending = {.deedListsPerState = true},
                                   .findings = {.accessParcelsValidated = true}};
// The banks of groups 2, 104, 3, 4 and 999 as far as the common check reads their traits and rules.
constexpr TBankTraitRow kGroupTwoTraits[] = {{TBankTrait::HeatingRequired},
                                             {TBankTrait::FuturePriceOnly},
                                             {TBankTrait::SimplifiedCostAssessment},
                                             {TBankTrait::EnergyDemandChecked}};
// Its code 21 asks for the order's identifier on the title page.
constexpr TBankFiling kGroupTwoFiling{.filing = true};
// The title fields and the filing belong to code 21 alone. Code 22, used by row 18, reaches the
// same bank through its group without an entry of its own.
constexpr TBankMethodology kGroupTwoEntries[] = {
    {.code = 21,
     .name = "filing",
     .title = {.bankFields = TitleBankFields::MortgageFiling, .filingDetails = true},
     .filing = &kGroupTwoFiling}};
// No check is given, so under the codes of group 2 the findings come from the common check alone
// and no bank warning is added.
const TBankDescription kGroupTwoBank{
    .id = "group two", .group = 2, .methodologies = kGroupTwoEntries, .traits = kGroupTwoTraits};
// Reached by code 1041, whose group is 104; rows 15 and 16 of the rule table use it.
constexpr TBankTraitRow kCertificateTraits[] = {{TBankTrait::CertificateRequired}};
const TBankDescription kCertificateBank{.id = "certificate", .group = 104, .traits = kCertificateTraits};
// Codes 31, 41 and 9991 lead to these three, under which the land of a unit needs unit prices.
const TBankDescription kUnitLandBanks[] = {{.id = "unit land 3", .group = 3, .land = {.unitLandPriced = true}},
                                           {.id = "unit land 4", .group = 4, .land = {.unitLandPriced = true}},
                                           {.id = "unit land 999", .group = 999, .land = {.unitLandPriced = true}}};

class AppraisalCheckTest : public ::testing::Test {
 protected:
  // GoogleTest runs this before it builds the first fixture object, whose root, building and land
  // are constructed from the classes declared here.
  static void SetUpTestSuite() {
    RegisterUnitOverviewClasses();
    DeclareStandIn(standInCosts, "DC_TEST_CHECK_COSTS", costItems);
    // No item table above points to this class; it is known only by the name it is declared under,
    // so that name has to stay as it is.
    DeclareStandIn(standInSuitability, "DC_VHODNOST_ITEM", suitabilityItems);
    DeclareStandIn(standInFloor, "DC_TEST_CHECK_FLOOR", floorItems);
    DeclareStandIn(standInWear, "DC_TEST_CHECK_WEAR", wearItems);
    DeclareStandIn(standInCheckRoot, "DC_TEST_CHECK_ROOT", checkRootItems);
    DeclareStandIn(standInCheckMethod, "DC_TEST_CHECK_METHOD", checkMethodItems);
  }

  // The sub-objects must be created before MakeClean, which reaches them through Sub.
  void SetUp() override {
    for (const DataItem* item = checkRootItems; item->name; ++item)
      root.CreateDataObject(item->name, TKXDataObject::kNoIndex);
    // The record of calls is a global and would otherwise still hold those of the previous test.
    bankCheckCalls.clear();
    MakeClean();
  }

  // Dereferences the result without a test, so the name must be one of the objects that SetUp
  // creates from the root's table.
  TKXDataObject& Sub(const char* name) { return *root.GetDataObject(name); }

  // An appraisal of a family house under methodology 11 that every general rule accepts.
  void MakeClean() {
    TKXDataObject& t = Sub("Titulni strana");
    // Code 11 belongs to the bank whose check records its calls, so a complete run always leaves a
    // trace there.
    t.SetDword("Metodika", 11);
    t.SetWord("Typ nemovitosti", 11);
    t.SetDword("Typ stavby", 1);
    t.SetString("Cislo odhadu", "12/2026");
    // The date of issue must not come before the date of the state valued: 5.3. follows 1.3., and
    // row 4 breaks this by moving the latter to 6.3.
    t.SetString("Datum zapocteni", "1.3.2026");
    t.SetString("Datum vyhotoveni", "5.3.2026");
    t.SetString("Objednatel.Prijmeni", "Novák"_cp);
    // 2 counts as an answer to the flood area switch, whereas the 1 that row 7 writes counts as
    // none.
    Sub("Rizika").SetByte("Rizika misto.#0", 2);
    TKXDataObject& n = Sub("Nalez");
    // Zero is an answer here and row 8 has to write kEmptyByte to unset it. In "Druh pristupu"
    // zero itself counts as missing, as row 10 shows.
    n.SetByte("Nemovitost pronajata", 0);
    n.SetDword("Druh pristupu", 1);
    n.SetByte("Technicky stav", 1);
    n.SetByte("Druh vyuziti", 1);
    n.SetDword("Energeticky prukaz", 0);
    // Needed because of the 0 in the line above: without a certificate the check asks why there is
    // none, as the row "17 reason" shows.
    n.SetDword("Duvod nezajisteni", 1);
    n.SetByte("Druh polohy", 4);
    n.SetDword("Poloha v obci", 1);
    // Not only an input: the check itself clears this flag when it finds duplicate deeds.
    Sub("Listy vlastnictvi").SetBool("IsValidated", true);
    TKXDataObject& r = Sub("Rekapitulace");
    // The reasons for the price must contain some text; an object that exists but is empty is
    // reported, as row 31 shows by clearing it.
    TWPRtfStorage reason;
    reason.GetRtfText()->SetRtf("{\\rtf1 cena}");
    r.SetRichText("Zduvodneni ceny", &reason);
    r.SetDouble("Obvykla cena SS", 1000000);
    // The future price matters only for some values of "Typ stavby". It is filled here so that a
    // row can change the type without causing a second finding.
    r.SetDouble("Obvykla cena BS", 1200000);
    r.SetDword("Prodejnost", 1);
  }

  // The check may change the document and calls the bank's check again every time, so several runs
  // within one test are not independent of each other.
  TKXConsistList Run() {
    TKXConsistList list;
    CheckGeneralAppraisal(input, list);
    return list;
  }

  // Text and source must both match, in full and on the same finding; a right message under a
  // wrong source does not count.
  static bool Holds(const TKXConsistList& list, const std::string& message, const std::string& source) {
    for (std::uint32_t i = 0; i < list.Count(); ++i)
      if (message == list.GetItem(i).GetText().c_str() && source == list.GetItem(i).GetSource().c_str()) return true;
    return false;
  }

  static std::string Findings(const TKXConsistList& list) { return list.AsTextFull().c_str(); }

  TKXDataClassObject root{&standInCheckRoot};
  TKXDataClassObject building{&standInCheckMethod};
  TKXDataClassObject land{&standInCheckMethod};
  // Refers to root, so it must be declared after it: members are initialized in the order of their
  // declaration.
  TAppraisalCheckInput input{nullptr, root, {}, nullptr};
  // The banks stay registered as long as the fixture object lives.
  ScopedBankRegistry banks{&kCheckedBank,      &kGroupTwoBank,     &kCertificateBank,
                           &kUnitLandBanks[0], &kUnitLandBanks[1], &kUnitLandBanks[2]};
};

TEST_F(AppraisalCheckTest, CleanAppraisalPassesAndReachesTheBankCheck) {
  const TKXConsistList list = Run();
  // The single finding is the warning that RecordingBankCheck adds, so the common rules found
  // nothing.
  EXPECT_EQ(list.Count(), 1u) << Findings(list);
  ASSERT_EQ(bankCheckCalls.size(), 1u);
  EXPECT_EQ(bankCheckCalls[0], &root);
}

TEST_F(AppraisalCheckTest, AppraisalWithoutBuildingObjectIsStillCheckedToTheEnd) {
  input.buildings[0].present = false;
  // The missing marketability gives a finding of the recapitulation. Together with the recorded
  // bank call it shows that the absent building did not end the check early.
  Sub("Rekapitulace").SetDword("Prodejnost", kEmptyDword);
  const TKXConsistList list = Run();
  EXPECT_TRUE(Holds(list, "Na kartě Rekapitulace musí být vyplněna položka Prodejnost nemovité věci."_cp, "Prodejnost"));
  EXPECT_EQ(bankCheckCalls.size(), 1u);
}

// The group's codes are asked for the suitability conditions, but for the code whose entry leaves
// them out.
TEST_F(AppraisalCheckTest, SuitabilityConditionsAreAskedUnlessTheEntryLeavesThemOut) {
  Append(Sub("Rekapitulace"), "Vhodnost zastavy").SetBool("IsOk", false);
  // 11 and 19 take the trait from the bank of group 1, the entry of 14 lifts it again, and the
  // bank of 21 does not have it.
  const std::pair<std::uint32_t, bool> cases[] = {{11, true}, {14, false}, {19, true}, {21, false}};
  for (const auto& [code, asked] : cases) {
    Sub("Titulni strana").SetDword("Metodika", code);
    EXPECT_EQ(Holds(Run(), "Na kartě Rekapitulace - Musí být vyplněny podmínky vhodnosti zástavy"_cp, "Vhodnost zástavy"_cp),
              asked)
        << code;
  }
}

// A code's own entry names its check before its group's bank does; a code no entry lists takes
// its group's bank's.
TEST_F(AppraisalCheckTest, EachMethodologyReachesItsBanksCheck) {
  constexpr TBankMethodology mortgage[] = {{.code = 21, .name = "bank"}, {.code = 25, .name = "society", .check = SocietyCheck}};
  constexpr TBankMethodology unchecked[] = {{.code = 31, .name = "unchecked"}};
  constexpr TBankMethodology own[] = {{.code = 9001, .name = "own"}};
  const TBankDescription mortgageBank{.id = "mortgage", .group = 2, .methodologies = mortgage, .check = MortgageCheck};
  const TBankDescription uncheckedBank{.id = "unchecked", .group = 3, .methodologies = unchecked};
  const TBankDescription ownBank{.id = "own", .group = 900, .methodologies = own, .check = OwnCheck};
  // Takes the place of the fixture's banks until the test ends. The descriptions refer to the
  // arrays above and the registry to the descriptions, so it is declared last and destroyed first.
  ScopedBankRegistry registry{&kCheckedBank, &mortgageBank, &uncheckedBank, &ownBank};
  // 25 has a check in its own entry; 26 has no entry and falls back to group 2, as 9002 does to
  // group 900. The bank of 31 has no check, group 4 has no bank here, and neither 0 nor a negative
  // code finds one.
  const std::pair<std::int16_t, TBankAppraisalCheck> cases[] = {
      {11, RecordingBankCheck}, {19, RecordingBankCheck}, {21, MortgageCheck}, {25, SocietyCheck},
      {26, MortgageCheck},      {31, nullptr},            {9001, OwnCheck},    {9002, OwnCheck},
      {41, nullptr},            {0, nullptr},             {-11, nullptr},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(BankCheckOf(code), expected) << code;
}

TEST_F(AppraisalCheckTest, RepeatedDeedIdsUnvalidateTheIdentificationInEachStateThatHasDeeds) {
  const char* const duplicate = "Duplicitní výskyt identifikátoru listu vlastnictví."_cp;
  TKXDataObject& identification = Sub("Listy vlastnictvi");
  identification.SetByte("LV mode", 1);
  // Id 4 now stands twice among the future deeds and, after the next line, once among the present
  // ones. The lists are searched separately, so the present one alone holds no duplicate.
  for (int i = 0; i < 2; ++i) Append(identification, "Listy vlastnictvi BS").SetDword("Id", 4);
  Append(identification, "Listy vlastnictvi").SetDword("Id", 4);
  EXPECT_FALSE(Holds(Run(), duplicate, "Listy vlastnictvi"));  // the future deeds count only with per-state lists
  EXPECT_TRUE(identification.GetBool("IsValidated"));
  // Mode 2 turns on separate deeds for the two states, and with it the search of the future list.
  identification.SetByte("Identifikace mode", 2);
  EXPECT_TRUE(Holds(Run(), duplicate, "Listy vlastnictvi"));
  EXPECT_FALSE(identification.GetBool("IsValidated"));

  // The run before cleared the flag. The deeds stay duplicated, so the missing message below is
  // due to the methodology alone.
  identification.SetBool("IsValidated", true);
  Sub("Titulni strana").SetDword("Metodika", 21);  // only the HS bank's methodologies check the deeds
  EXPECT_FALSE(Holds(Run(), duplicate, "Listy vlastnictvi"));
}

// A deed the user never opened has no number and stands at the placeholder place of a new deed,
// which the report does not print as the property's place: the check names it, once, among the
// deeds in use (the first alone in "LV mode" 0).
TEST_F(AppraisalCheckTest, ADeedWithoutItsNumberIsNamed) {
  const char* const missing = "Na kartě Identifikace nemovitosti musí být vyplněno číslo listu vlastnictví."_cp;
  TKXDataObject& identification = Sub("Listy vlastnictvi");
  Append(identification, "Listy vlastnictvi").SetString("Nazev", "1234");
  EXPECT_FALSE(Holds(Run(), missing, "Listy vlastnictvi"));
  // Two deeds without a number, so that a message given per deed would be seen twice.
  Append(identification, "Listy vlastnictvi");
  Append(identification, "Listy vlastnictvi");
  // In this mode only the first deed is in use, and that one has its number.
  identification.SetByte("LV mode", 0);
  EXPECT_FALSE(Holds(Run(), missing, "Listy vlastnictvi"));
  identification.SetByte("LV mode", 1);
  const TKXConsistList list = Run();
  EXPECT_TRUE(Holds(list, missing, "Listy vlastnictvi"));
  const std::string findings = list.AsTextFull().c_str();
  // The first and the last occurrence coincide, which means exactly one, since the expectation
  // above has already shown that there is one.
  EXPECT_EQ(findings.find(missing), findings.rfind(missing)) << "named once";
}

TEST_F(AppraisalCheckTest, TheValuedBuildingMustBeActiveInTheFunctionalUnit) {
  const char* const missing = "Na kartě Věcná hodnota musí být vyplněna položka Evidována na LV jako."_cp;
  // Hides the fixture member of the same name: this is the building on the deed, while
  // this->building is the one valued by the cost method. The value 5 in "Index" and "IdxStavbaLV"
  // ties them together.
  TKXDataObject& building = Append(Append(Sub("Listy vlastnictvi"), "Listy vlastnictvi"), "Stavby");
  building.SetDword("Index", 5);
  this->building.SetDword("IdxStavbaLV", 5);
  input.buildings[0] = {true, &this->building, 1};
  struct Case {
    bool used, added, removed, error;
  };
  // A building used or newly added passes. One that is neither fails, and so does one that is used
  // but marked as removed.
  const Case cases[] = {
      {true, false, false, false}, {false, true, false, false}, {false, false, false, true}, {true, false, true, true},
  };
  for (const Case& c : cases) {
    building.SetBool("IsUsed", c.used);
    building.SetBool("FCAddItem", c.added);
    building.SetBool("FCDelItem", c.removed);
    EXPECT_EQ(Holds(Run(), missing, "IdxStavbaLV"), c.error) << c.used << c.added << c.removed;
  }
}

TEST_F(AppraisalCheckTest, TheLandOfAUnitNeedsUnitPricesOnlyWhereTheMethodologyPricesIt) {
  Sub("Titulni strana").SetWord("Typ nemovitosti", 21);
  // The parcel has no price, so the message depends only on whether the rule applies.
  Append(land, "Pozemky");
  input.landData = &land;
  const char* const price =
      "Na kartě Pozemky v Seznamu oceňovaných pozemků na řádku 1 musí být vyplněna jednotková cena pozemku (SJC)."_cp;
  // The banks of 11 and 21 do not price the land of a unit, while 31, 41 and 9991 lead to groups
  // 3, 4 and 999, which do.
  const std::pair<std::int16_t, bool> cases[] = {{11, false}, {21, false}, {31, true}, {41, true}, {9991, true}};
  for (const auto& [methodology, asked] : cases) {
    Sub("Titulni strana").SetDword("Metodika", std::uint16_t(methodology));
    EXPECT_EQ(Holds(Run(), price, "Jednotkova cena"), asked) << methodology;
  }
}

// A set of units divided into parts prices its land whatever the methodology's rule says, and
// checking one such appraisal leaves the rule of the next one as it was.
TEST_F(AppraisalCheckTest, TheLandOfASetOfUnitsDividedIntoPartsNeedsUnitPrices) {
  Append(land, "Pozemky");
  input.landData = &land;
  const char* const price =
      "Na kartě Pozemky v Seznamu oceňovaných pozemků na řádku 1 musí být vyplněna jednotková cena pozemku (SJC)."_cp;
  struct Case {
    std::uint16_t type;
    std::uint8_t parts;
    bool asked;
  };
  // Types 83 and 85 ask for prices when divided into parts, but 83 with 0 parts and a plain unit
  // of type 21 do not. The case after 85 and the repeated first case would fail if a run left its
  // rule behind for the next one.
  const Case cases[] = {{83, 1, true}, {85, 2, true}, {83, 0, false}, {21, 1, false}, {83, 1, true}};
  // Under this methodology the land of a unit needs no unit price, so a finding can only come from
  // the division into parts.
  Sub("Titulni strana").SetDword("Metodika", 21);
  for (const Case& c : cases) {
    Sub("Titulni strana").SetWord("Typ nemovitosti", c.type);
    Sub("Titulni strana").SetByte("Druh casti", c.parts);
    EXPECT_EQ(Holds(Run(), price, "Jednotkova cena"), c.asked) << c.type << " " << int(c.parts);
  }
}

// One row of the rule table: change breaks the appraisal in order, and the message must then
// appear with the source. The name becomes part of the test's name and must be unique, also after
// its blanks have turned into underscores.
struct RuleCase {
  const char* name;
  // The word class declares the fixture before its definition, which in turn needs RuleCase as its
  // parameter type.
  std::function<void(class AppraisalCheckRules&, TKXDataObject& root)> change;
  const char* message;
  const char* source;
};

// The using declarations make protected members of the base public, because the lambdas in the
// table are not members and could not reach them otherwise.
class AppraisalCheckRules : public AppraisalCheckTest, public ::testing::WithParamInterface<RuleCase> {
 public:
  using AppraisalCheckTest::building;
  using AppraisalCheckTest::input;
  using AppraisalCheckTest::land;
};

// Does for the table's functions what Sub does inside the fixture; the object named must exist
// here too.
TKXDataObject& At(TKXDataObject& root, const char* name) { return *root.GetDataObject(name); }

void SetTitle(TKXDataObject& root, const char* item, const char* text) { At(root, "Titulni strana").SetString(item, text); }

// The number in a name is the rule's, and words after it tell variants apart. Other findings may
// come along with the expected one: three of the rows for rule 17 make the same change,
// certificate kind 2, and each looks for a different message.
const RuleCase cases[] = {
      {"1", [](auto&, auto& r) { SetTitle(r, "Cislo odhadu", ""); },
       "Na kartě Titulní strana musí být vyplněno číslo odhadu."_cp, "Cislo odhadu"},
      {"2", [](auto&, auto& r) { SetTitle(r, "Datum zapocteni", ""); }, "Musí být vyplněna položka Podle stavu ke dni."_cp,
       "Datum zapocteni"},
      {"3", [](auto&, auto& r) { SetTitle(r, "Datum vyhotoveni", ""); }, "Musí být vyplněno datum vyhotovení."_cp,
       "Datum vyhotoveni"},
      {"4", [](auto&, auto& r) { SetTitle(r, "Datum zapocteni", "6.3.2026"); },
       "Datum vyhotovení musí být mladší než datum - Podle stavu ke dni."_cp, "Datum vyhotoveni"},
      {"5", [](auto&, auto& r) { SetTitle(r, "Objednatel.Prijmeni", ""); },
       "Musí být vyplněno příjmení objednatele nebo název společnosti."_cp, "Objednatel.Prijmeni"},
      {"6",
       [](auto&, auto& r) {
         // The entry of code 21 asks for the workflow identifier, and the appraisal in order has
         // none, so nothing has to be emptied.
         At(r, "Titulni strana").SetDword("Metodika", 21);
         At(r, "Titulni strana").SetDword("MetodikaDetail", 2);
       },
       "Musí být vyplněna položka Hash ID Workflow."_cp, "HB ID Workflow"},
      {"7", [](auto&, auto& r) { At(r, "Rizika").SetByte("Rizika misto.#0", 1); },
       "Na kartě Rizika musí být vyplněn přepínač Nemovitost situována v záplavovém území."_cp, "Rizika misto"},
      {"8", [](auto&, auto& r) { At(r, "Nalez").SetByte("Nemovitost pronajata", kEmptyByte); },
       "Na kartě Nález a místopis musí být vyplněn přepínač Pronájem nemovitosti."_cp, "Nemovitost pronajata"},
      {"9",
       [](auto&, auto& r) {
         TKXDataClassObject& parcel = Append(At(r, "Nalez"), "Pristupove pozemky");
         // The number returns in the message as "p.č. 12/3", so the finding tells which access
         // parcel is meant.
         parcel.SetString("Parcelni cislo", "12/3");
         parcel.SetBool("IsValidated", false);
       },
       "Na kartě Nález a místopis musí být ověřen přístupový pozemek p.č. 12/3."_cp, "Pristupove pozemky"},
      {"10", [](auto&, auto& r) { At(r, "Nalez").SetDword("Druh pristupu", 0); },
       "Na kartě Nález a místopis musí být vyplněna položka Přístup a příjezd k pozemku."_cp, "Druh pristupu"},
      {"11", [](auto&, auto& r) { At(r, "Nalez").SetByte("Technicky stav", kEmptyByte); },
       "Na kartě Nález a místopis musí být vyplněn technický stav stavby."_cp, "Technicky stav"},
      {"12",
       [](auto&, auto& r) {
         // Type 21 is a unit, for which the check reads the condition of the unit in addition to
         // fields that a house needs.
         At(r, "Titulni strana").SetWord("Typ nemovitosti", 21);
         At(r, "Nalez").SetByte("Technicky stav J", kEmptyByte);
       },
       "Na kartě Nález a místopis musí být vyplněn technický stav jednotky."_cp, "Technicky stav J"},
      {"13",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetDword("Typ stavby", 2);
         // This byte is not zero and still counts as not filled in, so the rule is more than the
         // test for zero that row 14 alone might suggest.
         At(r, "Nalez").SetByte("Druh vyuziti BS", 0x40);
       },
       "Na kartě Nález a místopis musí být vyplněna položka Využití."_cp, "Druh vyuziti BS"},
      {"14", [](auto&, auto& r) { At(r, "Nalez").SetByte("Druh vyuziti", 0); },
       "Na kartě Nález a místopis musí být vyplněna položka Využití."_cp, "Druh vyuziti"},
      {"15",
       [](auto&, auto& r) {
         // Leads to the bank that requires a certificate. The message is the same as in "17
         // empty", which reaches it under methodology 11.
         At(r, "Titulni strana").SetDword("Metodika", 1041);
         At(r, "Nalez").SetDword("Energeticky prukaz", kEmptyDword);
       },
       "Na kartě Nález a místopis musí být vyplněna položka Energetický průkaz stavby."_cp, "Energeticky prukaz"},
      {"16",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetDword("Metodika", 1041);
         // Kind 3 is an answer, but it calls for the certificate's date, which is empty.
         At(r, "Nalez").SetDword("Energeticky prukaz", 3);
       },
       "Musí být vyplněna položka Energetický průkaz stavby ze dne."_cp, "Energeticky prukaz ze dne"},
      {"17 empty", [](auto&, auto& r) { At(r, "Nalez").SetDword("Energeticky prukaz", kEmptyDword); },
       "Na kartě Nález a místopis musí být vyplněna položka Energetický průkaz stavby."_cp, "Energeticky prukaz"},
      {"17 reason", [](auto&, auto& r) { At(r, "Nalez").SetDword("Duvod nezajisteni", kEmptyDword); },
       "Na kartě Nález a místopis musí být vyplněna položka Důvod nezajištění PENB."_cp, "Duvod nezajisteni"},
      {"17 consumption", [](auto&, auto& r) { At(r, "Nalez").SetDword("Energeticky prukaz", 2); },
       "Musí být vyplněna položka Celková dodaná energie."_cp, "Merna spotreba energie"},
      {"17 area", [](auto&, auto& r) { At(r, "Nalez").SetDword("Energeticky prukaz", 2); },
       "Musí být vyplněna položka Energeticky vztažná plocha."_cp, "Energeticky vztazna plocha"},
      {"17 reference", [](auto&, auto& r) { At(r, "Nalez").SetDword("Energeticky prukaz", 2); },
       "Musí být vyplněna položka Referencni primární energie z neobnovitelných zdrojů."_cp, "Referencni energie"},
      {"18",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetDword("Metodika", 22);
         // Kind 4 calls for the certificate's registration number under this bank.
         At(r, "Nalez").SetDword("Energeticky prukaz", 4);
       },
       "Musí být vyplněna položka Evidenční číslo průkazu."_cp, "Evidencni cislo prukazu PENB"},
      {"19", [](auto&, auto& r) { At(r, "Nalez").SetByte("Druh polohy", 0xC3); },
       "Na kartě Nález a místopis musí být vyplněna položka Okolí."_cp, "Druh polohy"},
      {"20", [](auto&, auto& r) { At(r, "Nalez").SetDword("Poloha v obci", kEmptyDword); },
       "Na kartě Nález a místopis musí být vyplněna položka Poloha v obci."_cp, "Poloha v obci"},
      {"21",
       [](auto&, auto& r) {
         // The floor counts are asked for a unit; the appraisal in order values a house and passes
         // without them.
         At(r, "Titulni strana").SetWord("Typ nemovitosti", 21);
         At(r, "Nalez").SetWord("Pocet PP", kEmptyWord);
       },
       "Na kartě Nález a místopis musí být vyplněn počet podzemních podlaží."_cp, "Pocet PP"},
      {"22",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetWord("Typ nemovitosti", 21);
         At(r, "Nalez").SetWord("Pocet NP", kEmptyWord);
       },
       "Na kartě Nález a místopis musí být vyplněn počet nadzemních podlaží."_cp, "Pocet NP"},
      {"23", [](auto&, auto& r) { At(r, "Titulni strana").SetWord("Typ nemovitosti", 61); },
       "Na kartě Nález a místopis musí být vyplněna položka Typ pozemků."_cp, "Typ pozemku"},
      {"24", [](auto&, auto& r) { At(r, "Titulni strana").SetWord("Typ nemovitosti", 61); },
       "Na kartě Nález a místopis musí být vyplněna položka Využití pozemku."_cp, "Vyuziti pozemku"},
      {"25", [](auto&, auto& r) { At(r, "Listy vlastnictvi").SetBool("IsValidated", false); },
       "Nemovitosti uvedené na kartě Identifikace nemovitosti musí být ověřeny."_cp, "Listy vlastnictvi"},
      {"26",
       [](auto&, auto& r) {
         // In mode 0 only the first deed would count, and a single deed cannot be a duplicate.
         At(r, "Listy vlastnictvi").SetByte("LV mode", 1);
         for (int i = 0; i < 2; ++i) Append(At(r, "Listy vlastnictvi"), "Listy vlastnictvi").SetDword("Id", 4);
       },
       "Duplicitní výskyt identifikátoru listu vlastnictví."_cp, "Listy vlastnictvi"},
      {"27",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetWord("Typ nemovitosti", 71);
         // The overview is in use but holds no unit.
         At(r, "Prehled jednotek").SetDword("Typ seznamu jednotek", 2);
       },
       "Na kartě Přehled jednotek musí být vyplněna alespoň jedna jednotka nebo nastavena položka Seznam jednotek na nepoužívat."_cp,
       "Přehled jednotek"_cp},
      {"27 future",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetWord("Typ nemovitosti", 71);
         At(r, "Titulni strana").SetDword("Typ stavby", 4);
         // The present overview gets 0 and the future one 2, so the message naming the future
         // state must come from the second object.
         At(r, "Prehled jednotek").SetDword("Typ seznamu jednotek", 0);
         At(r, "Prehled jednotek BS").SetDword("Typ seznamu jednotek", 2);
       },
       "Na kartě Přehled jednotek - budoucí stav  musí být vyplněna alespoň jedna jednotka nebo nastavena položka Seznam jednotek na nepoužívat."_cp,
       "Přehled jednotek"_cp},
      {"28",
       [](auto& t, auto&) {
         // Two parcels without a price: the message for row 2 shows that the check goes on after
         // the first finding and counts the rows from 1.
         Append(t.land, "Pozemky");
         Append(t.land, "Pozemky");
         // The land is read through the input and not through the root, so without this line the
         // parcels would not be seen.
         t.input.landData = &t.land;
       },
       "Na kartě Pozemky v Seznamu oceňovaných pozemků na řádku 2 musí být vyplněna jednotková cena pozemku (SJC)."_cp,
       "Jednotkova cena"},
      {"28 unit priced by the methodology",
       [](auto& t, auto& r) {
         // With this code the price is asked even for a unit, which the bank of code 11 would let
         // pass.
         At(r, "Titulni strana").SetDword("Metodika", 31);
         At(r, "Titulni strana").SetWord("Typ nemovitosti", 21);
         Append(t.land, "Pozemky");
         t.input.landData = &t.land;
       },
       "Na kartě Pozemky v Seznamu oceňovaných pozemků na řádku 1 musí být vyplněna jednotková cena pozemku (SJC)."_cp,
       "Jednotkova cena"},
      {"29",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetDword("Typ stavby", 2);
         // A simplified way of setting the costs, which the bank of methodology 11 does not allow.
         At(r, "Posouzeni nakladu").SetByte("Typ konstrukce", 5);
       },
       "Na kartě posouzení nákladů je v položce Způsob stanovení nákladů vybrán zjednodušený způsob. Zjednodušené varianty jsou možné jen v metodice ČSOB Hypoteční banky nebo v kompatibilním režimu pro dokončení dohlídek."_cp,
       "Posouzeni nakladu"},
      {"30",
       [](auto& t, auto&) {
         // The building is handed over with its link to the deed still unset, which is the error
         // looked for.
         t.input.buildings[0] = {true, &t.building, 1};
       },
       "Na kartě Věcná hodnota musí být vyplněna položka Evidována na LV jako."_cp, "IdxStavbaLV"},
      {"30 floor area",
       [](auto& t, auto&) {
         // The new floor has no area.
         Append(t.building, "Podlazi");
         t.input.buildings[0] = {true, &t.building, 1};
       },
       "Na kartě Věcná hodnota musí být vyplněna plocha podlaží."_cp, "Plocha"},
      {"30 future floor area",
       [](auto& t, auto& r) {
         At(r, "Titulni strana").SetDword("Typ stavby", 4);
         Append(t.building, "Podlazi");
         // Index 1 is the building in its future state, and "Typ stavby" 4 brings it into the
         // check. The message therefore names the future state.
         t.input.buildings[1] = {true, &t.building, 1};
       },
       "Na kartě Věcná hodnota - budoucí stav musí být vyplněna plocha podlaží."_cp, "Plocha"},
      {"30 heating",
       [](auto& t, auto& r) {
         // Heating is required by a trait of the bank of group 2, so the row has to leave
         // methodology 11.
         At(r, "Titulni strana").SetDword("Metodika", 21);
         t.building.SetDword("Vytapeni", kEmptyDword);
         t.input.buildings[0] = {true, &t.building, 1};
       },
       "Na kartě Věcná hodnota musí být vyplněna položka Vytápění."_cp, "Vytapeni"},
      {"30 depreciation missing",
       [](auto& t, auto& r) {
         At(r, "Titulni strana").SetDword("Typ stavby", 2);
         // The object has to be created before the next line can write through its path. NaN
         // stands for a depreciation that was not entered.
         t.building.CreateDataObject("Opotrebeni", TKXDataObject::kNoIndex);
         t.building.SetDouble("Opotrebeni.Opotrebeni", KX_NaN);
         t.input.buildings[0] = {true, &t.building, 1};
       },
       "Není zadáno opotřebení novostavby ve výstavbě."_cp, "Opotrebeni"},
      {"30 depreciation too high",
       [](auto& t, auto& r) {
         At(r, "Titulni strana").SetDword("Typ stavby", 2);
         t.building.CreateDataObject("Opotrebeni", TKXDataObject::kNoIndex);
         // Entered, but above what the check accepts for a new building under construction.
         t.building.SetDouble("Opotrebeni.Opotrebeni", 5.5);
         t.input.buildings[0] = {true, &t.building, 1};
       },
       "Opotřebení stavby je příliš vysoké pro ocenění novostavby ve výstavbě."_cp, "Opotrebeni"},
      {"31", [](auto&, auto& r) { At(r, "Rekapitulace").GetRichText("Zduvodneni ceny")->Clear(); },
       "Na kartě Rekapitulace musí být vyplněno zdůvodnění obvyklé ceny."_cp, "Zduvodneni ceny"},
      {"32",
       [](auto&, auto& r) {
         // With this type the message names the state the price belongs to; row 34 gets the
         // general wording for type 1.
         At(r, "Titulni strana").SetDword("Typ stavby", 2);
         At(r, "Rekapitulace").SetDouble("Obvykla cena SS", KX_NaN);
       },
       "Musí být vyplněna obvyklá cena pro stávající  stav."_cp, "Obvykla cena SS"},
      {"33",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetDword("Typ stavby", 2);
         // More than zero, but 0.00 at two decimals, and it counts as missing.
         At(r, "Rekapitulace").SetDouble("Obvykla cena BS", 0.004);
       },
       "Musí být vyplněna obvyklá cena pro budoucí stav."_cp, "Obvykla cena BS"},
      {"34", [](auto&, auto& r) { At(r, "Rekapitulace").SetDouble("Obvykla cena SS", 0); },
       "Musí být vyplněna obvyklá cena."_cp, "Obvykla cena SS"},
      {"35", [](auto&, auto& r) { At(r, "Rekapitulace").SetDword("Prodejnost", kEmptyDword); },
       "Na kartě Rekapitulace musí být vyplněna položka Prodejnost nemovité věci."_cp, "Prodejnost"},
      {"36",
       [](auto&, auto& r) {
         // One condition met and one not: a single unmet condition is enough for the finding.
         Append(At(r, "Rekapitulace"), "Vhodnost zastavy").SetBool("IsOk", true);
         Append(At(r, "Rekapitulace"), "Vhodnost zastavy").SetBool("IsOk", false);
       },
       "Na kartě Rekapitulace - Musí být vyplněny podmínky vhodnosti zástavy"_cp, "Vhodnost zástavy"_cp},
      {"37",
       [](auto&, auto& r) {
         At(r, "Titulni strana").SetDword("Metodika", 21);
         // Fills what row 6 reports as missing, so the title page is in order and the absent PDF
         // attachment is the point of this row.
         At(r, "Titulni strana").SetString("HB ID Workflow", "x");
         At(r, "Nalez").SetDword("Energeticky prukaz", kEmptyDword);
       },
       "Na kartě Podklady a přílohy musí být vložena příloha PENB ve formátu PDF. Tato příloha musí být označena zaškrtnutím políčka PENB v záhlaví."_cp,
       "Podklady"},
  };
TEST_P(AppraisalCheckRules, GivesItsMessageWithItsSource) {
  // GoogleTest builds a new fixture object for every row, so the change always starts from the
  // appraisal in order and does not affect the next row.
  GetParam().change(*this, root);
  const TKXConsistList list = Run();
  EXPECT_TRUE(Holds(list, GetParam().message, GetParam().source)) << Findings(list);
}

INSTANTIATE_TEST_SUITE_P(EveryRule, AppraisalCheckRules, ::testing::ValuesIn(cases),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "17
                           // empty" becomes "Row17_empty".
                           std::string name = std::string("Row") + info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
