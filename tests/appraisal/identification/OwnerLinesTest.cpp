/*
 * Checks the text lines that name a property's owners, from the line of one owner up to the
 * captioned lists for building and land. A test grows a small tree of title deeds under an
 * identification, sets the property type on the title page, fills the two lists and compares them
 * as pairs of caption and text. The fixture begins in LV mode 0, where the lists read the first
 * deed alone, and some tests raise the mode to reach the second. The report tests also go through
 * global state, namely the source of report profiles and the print options, which the fixture
 * resets after each test.
 */
#include "appraisal/identification/texts/OwnerLines.h"

#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/texts/ReportProfiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/PropertyTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Fields;

// The appraisal's title page as far as the owner lines read it.
DataItem ownerLinesTitlePageItems[] = {
    {"Typ nemovitosti", dtWord, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
// Declared from the items above in SetUpTestSuite, which runs before the first fixture object is
// constructed, so that the titlePage member can be built on it.
TKXDataClass ownerLinesTitlePageClass;

// Jan Novák owning a half; the spouses Jan and Eva Novák owning a half together.
const Fields kOwnerPerson = {{"TypVlastnictviCode", 0u}, {"Nazev", "Novák Jan"_cp}, {"Adresa", "Dlouhá 12, Praha"_cp}};
// Kind 2 marks spouses. Their joint line takes its name from NazevSJM, the line of the first
// spouse comes from the "Vlastnik." fields and that of the second from the "Vlastnik 2." fields.
// The value of Nazev stands in none of the expected lines, so a test fails if that field is read
// for spouses.
const Fields kOwnerSpouses = {{"TypVlastnictviCode", 2u},
                         {"NazevSJM", "Novák Jan a Nováková Eva"_cp},
                         {"Nazev", "nepoužito"_cp},
                         {"Vlastnik.Titul pred", "Ing."},
                         {"Vlastnik.Jmeno", "Jan"},
                         {"Vlastnik.Prijmeni", "Novák"_cp},
                         {"Vlastnik.Ulice", "Dlouhá"_cp},
                         {"Vlastnik.CP", "12"},
                         {"Vlastnik.Mesto", "Praha"},
                         {"Vlastnik 2.Jmeno", "Eva"},
                         {"Vlastnik 2.Prijmeni", "Nováková"_cp},
                         {"Vlastnik 2.Mesto", "Kolín"_cp}};

// The share 1 / 2 at the end is the default that AddOwnerOfKind sets.
const char* const kPersonLine = "Novák Jan, Dlouhá 12, Praha, spoluvlastnický podíl: 1 / 2"_cp;
// The leading blanks belong to the expected text and indent a spouse below the joint line. No
// share follows here, because the joint line carries it.
const char* const kFirstSpouse = "         Ing. Jan Novák, Dlouhá 12, Praha"_cp;
const char* const kSecondSpouse = "         Eva Nováková, Kolín"_cp;

// The owner gets a share of one half unless the test gives another. Both parts are stored as
// 64-bit values, which the tests with numbers near the top of that range depend on.
TKXDataObject& AddOwnerOfKind(TKXDataObject& lv, Fields kind, std::uint64_t share1 = 1, std::uint64_t share2 = 2) {
  TKXDataObject& owner = Add(lv, "Vlastnici", kind);
  owner.SetQword("Podil 1", share1);
  owner.SetQword("Podil 2", share2);
  return owner;
}

// Adds a unit that counts towards the land share. Passing false for usable clears IsUsed alone,
// while IsValidated stays set, so such a unit can drop out for that one reason only.
TKXDataObject& AddUnitWithLandShare(TKXDataObject& lv, std::uint64_t share1, std::uint64_t share2, bool usable = true) {
  TKXDataObject& unit = Add(lv, "Jednotky", {{"IsUsed", usable}, {"IsValidated", true}});
  unit.SetQword("SPodil P1", share1);
  unit.SetQword("SPodil P2", share2);
  return unit;
}

class OwnerLinesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    DeclareStandIn(ownerLinesTitlePageClass, "DC_OWNER_LINES_TITLE_PAGE", ownerLinesTitlePageItems);
    RegisterOptionClasses();
  }
  void TearDown() override {
    // Both settings are global. Without this reset a profile chosen in one test would still be in
    // force in the next, and ReportProfileIsEnglishOnlyWhenTheChosenProfileIsNamedSo begins by
    // expecting that none is.
    SetReportProfilesSource({});
    FreeOptions();
  }

  // A new identification uses all its deeds; these tests start from the first only.
  OwnerLinesTest() { identification.SetByte("LV mode", 0); }

  void SetType(std::uint16_t type) { titlePage.SetWord("Typ nemovitosti", type); }

  // Members are initialised in the order of their declaration, so identification must stay above
  // lv45 and lv46, whose initialisers add deeds to it. The order of those two matters as well:
  // lv45 has to be the first deed, the one that LV mode 0 reads.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv45 = AddLv(identification, "45", 600001);
  TKXDataClassObject& lv46 = AddLv(identification, "46", 600002);
  TKXDataClassObject titlePage{&ownerLinesTitlePageClass};
  // Tests with a loop fill these two lists again for each case without clearing them, and so rely
  // on FillOwnerLines and FillReportOwnerLines to replace what the lists held before.
  TKXList buildingOwners;
  TKXList landOwners;
};

using Lines = std::vector<std::pair<std::string, std::string>>;

// Each line as its caption and its text.
Lines LinesOf(TKXList& list) {
  Lines lines;
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
    // The cast is unchecked, so the helper may be given only lists whose items hold data objects.
    TKXDataObject& line = *static_cast<TKXDataObject*>(list.GetItem(i)->GetInternalData());
    lines.emplace_back(line.GetString("Name").c_str(), line.GetString("String").c_str());
  }
  return lines;
}

// ---- Single lines

TEST_F(OwnerLinesTest, OwnerLinesWordPersonsAndSpouses) {
  TKXDataObject& person = AddOwnerOfKind(lv45, kOwnerPerson);
  TKXDataObject& spouses = AddOwnerOfKind(lv45, kOwnerSpouses);
  // A single person has one line, which both functions return alike. For spouses the first
  // function words the first spouse and the second function the other one.
  EXPECT_EQ(OwnerLineFirst(person), kPersonLine);
  EXPECT_EQ(OwnerLineSecond(person), kPersonLine);
  EXPECT_EQ(OwnerLineFirst(spouses), kFirstSpouse);
  EXPECT_EQ(OwnerLineSecond(spouses), kSecondSpouse);
  // A part the owner lacks leaves no empty place between commas: no address, no share.
  TKXDataObject& big = AddOwnerOfKind(lv45, {{"Nazev", "Obec"}}, 18446744073709551615ull, 0);
  EXPECT_EQ(OwnerLineFirst(big), "Obec");
  // The greatest 64-bit number, 2^64 - 1, marks an empty share and suppresses the share text. One
  // less is an ordinary number and is printed, even over a denominator of 0.
  TKXDataObject& filled = AddOwnerOfKind(lv45, {{"Nazev", "Obec"}}, 18446744073709551614ull, 0);
  EXPECT_EQ(OwnerLineFirst(filled), "Obec, spoluvlastnický podíl: 18446744073709551614 / 0"_cp);
  // A spouse with just a town keeps the indent in front of it. A spouse with nothing at all gives
  // an empty string, without the indent.
  TKXDataObject& unnamedSpouses = AddOwnerOfKind(lv45, {{"TypVlastnictviCode", 2u}, {"Vlastnik.Mesto", "Praha"}});
  EXPECT_EQ(OwnerLineFirst(unnamedSpouses), "         Praha");
  EXPECT_EQ(OwnerLineSecond(unnamedSpouses), "") << "a spouse with neither name nor address";
}

struct UnitShareCase {
  const char* name;
  std::uint8_t lvMode;
  // Pairs of numerator and denominator, one for each unit's share of the land on the first deed;
  // units46 holds the same for the second deed.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> units45;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> units46;
  const char* share;
};

TEST_F(OwnerLinesTest, UnitShareMultipliesTheOwnersShareByTheUnitsLandUnreduced) {
  // The land shares of the units are added up and multiplied by the owner's 1/2, and the result is
  // not reduced. Two quarters give 2/4 and then 2/8. For 1/4 and 1/6 the least common multiple is
  // 12, so the sum is 5/12 and the result 5/24; multiplying the denominators would have ended in
  // 10/48. A land share of 3/0 is taken as 3/1 and gives 3/2.
  const UnitShareCase cases[] = {
      {"two quarters", 0, {{1, 4}, {1, 4}}, {}, "2 / 8"},
      {"sum over the least common multiple", 0, {{1, 4}, {1, 6}}, {}, "5 / 24"},
      {"zero denominator counts as one", 0, {{3, 0}}, {}, "3 / 2"},
      {"deed without units appends nothing", 0, {}, {{1, 4}}, ""},
      {"mode 0 covers the first deed", 0, {{1, 4}}, {{1, 3}}, "1 / 8"},
      {"mode 1 appends each deed", 1, {{1, 4}}, {{1, 3}}, "1 / 81 / 6"},
  };
  for (const UnitShareCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own tree, since units left from an earlier case would add to the sum.
    TKXDataClassObject tree(&DC_LISTY_VLASTNICTVI);
    tree.SetByte("LV mode", c.lvMode);
    TKXDataObject& first = AddLv(tree, "45", 600001);
    TKXDataObject& second = AddLv(tree, "46", 600002);
    for (auto [p1, p2] : c.units45) AddUnitWithLandShare(first, p1, p2);
    for (auto [p1, p2] : c.units46) AddUnitWithLandShare(second, p1, p2);
    TKXDataObject& owner = AddOwnerOfKind(first, kOwnerPerson);
    // An empty share text means that the comma and the caption of the share must be missing too,
    // not just the numbers.
    const std::string share = *c.share ? std::string(", spoluvlastnický podíl: "_cp) + c.share : std::string();
    EXPECT_EQ(OwnerLineWithUnitShare(owner, &tree), std::string("Novák Jan, Dlouhá 12, Praha"_cp) + share);
  }
}

TEST_F(OwnerLinesTest, UnitShareCountsOnlyUsableUnitsAndLeavesSpousesAlone) {
  // Only this unit counts. The second is not used, and the third is neither validated nor entered
  // by hand. The person's 1/2 times 1/4 gives 1 / 8; if the second unit counted as well, the line
  // would end in 2 / 8.
  AddUnitWithLandShare(lv45, 1, 4);
  AddUnitWithLandShare(lv45, 1, 4, false);
  Add(lv45, "Jednotky", {{"IsUsed", true}, {"IsValidated", false}, {"IsManual", false}});
  TKXDataObject& person = AddOwnerOfKind(lv45, kOwnerPerson);
  TKXDataObject& spouses = AddOwnerOfKind(lv45, kOwnerSpouses);
  EXPECT_EQ(OwnerLineWithUnitShare(person, &identification), "Novák Jan, Dlouhá 12, Praha, spoluvlastnický podíl: 1 / 8"_cp);
  // Spouses get the plain line of the first spouse, with no share. Without an identification there
  // are no units to read, and the person's line then ends after the address instead of falling
  // back to the owner's own 1 / 2.
  EXPECT_EQ(OwnerLineWithUnitShare(spouses, &identification), kFirstSpouse);
  EXPECT_EQ(OwnerLineWithUnitShare(person, nullptr), "Novák Jan, Dlouhá 12, Praha"_cp);
}

// ---- Lists of owner lines

TEST_F(OwnerLinesTest, SpousesOnUsedLandGiveThreeLinesWithOneCaption) {
  SetType(kFamilyHouse);
  Add(lv45, "Pozemky", {{"IsUsed", true}});
  AddOwnerOfKind(lv45, kOwnerSpouses);
  AddOwnerOfKind(lv45, kOwnerPerson);
  // This record must be gone afterwards: the filling replaces the content of the list, and a
  // leftover would show up as a further line in the comparison.
  landOwners.Insert(new TKXDataClassObject(&DC_STRING_LIST));
  FillOwnerLines(titlePage, buildingOwners, landOwners, &identification);
  // Spouses take three lines: a joint one with the prefix SJ, the joint name and the share, then
  // one for each spouse. The caption stands on the first line only. The deed has no used building,
  // so the list of building owners stays empty.
  EXPECT_EQ(LinesOf(landOwners), (Lines{{"Vlastník pozemku:"_cp, "SJ, Novák Jan a Nováková Eva, spoluvlastnický podíl: 1 / 2"_cp},
                                        {"", kFirstSpouse},
                                        {"", kSecondSpouse},
                                        {"", kPersonLine}}));
  EXPECT_TRUE(LinesOf(buildingOwners).empty());
}

TEST_F(OwnerLinesTest, SpousesWithAnEmptyShareGetNoShareCaption) {
  SetType(kFamilyHouse);
  Add(lv45, "Pozemky", {{"IsUsed", true}});
  // The first part alone makes the share empty: 2^64 - 1 over 2 is left out of the joint line
  // together with its caption.
  AddOwnerOfKind(lv45, kOwnerSpouses, 18446744073709551615ull, 2);
  landOwners.Insert(new TKXDataClassObject(&DC_STRING_LIST));
  FillOwnerLines(titlePage, buildingOwners, landOwners, &identification);
  EXPECT_EQ(LinesOf(landOwners), (Lines{{"Vlastník pozemku:"_cp, "SJ, Novák Jan a Nováková Eva"_cp},
                                        {"", kFirstSpouse},
                                        {"", kSecondSpouse}}));
}

// Spouses typed by hand, without a joint name, are named from their names as the cadastre's
// extract names them; a joint name the appraiser typed stays; no part of a line is left empty.
TEST_F(OwnerLinesTest, SpousesTypedByHandAreNamedFromTheirNames) {
  SetType(kFamilyHouse);
  Add(lv45, "Pozemky", {{"IsUsed", true}});
  Add(lv45, "Stavby", {{"IsUsed", true}});
  // The owner fields of a case are laid over kOwnerSpouses, so an empty text removes a value that
  // the base owner has. A name put together from the spouses starts with SJM and gives the surname
  // first, without the title "Ing."; a typed joint name is used unchanged. With nobody named, the
  // share follows SJ directly.
  const struct {
    const char* name;
    Fields owner;
    const char* head;
  } cases[] = {
      {"both spouses", {{"NazevSJM", ""}}, "SJ, SJM Novák Jan a Nováková Eva, spoluvlastnický podíl: 1 / 1"_cp},
      {"a typed name", {{"NazevSJM", "Manželé Novákovi"_cp}}, "SJ, Manželé Novákovi, spoluvlastnický podíl: 1 / 1"_cp},
      {"one spouse named",
       {{"NazevSJM", ""}, {"Vlastnik 2.Jmeno", ""}, {"Vlastnik 2.Prijmeni", ""}},
       "SJ, SJM Novák Jan, spoluvlastnický podíl: 1 / 1"_cp},
      {"nobody named",
       {{"NazevSJM", ""}, {"Vlastnik.Jmeno", ""}, {"Vlastnik.Prijmeni", ""}, {"Vlastnik.Titul pred", ""},
        {"Vlastnik 2.Jmeno", ""}, {"Vlastnik 2.Prijmeni", ""}},
       "SJ, spoluvlastnický podíl: 1 / 1"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The deed is shared by all cases, and only the front line is compared with the expected text.
    // An owner left from the previous case would supply that line.
    lv45.GetList("Vlastnici")->Clear(true);
    TKXDataObject& owner = AddOwnerOfKind(lv45, kOwnerSpouses, 1, 1);
    lvtest::Apply(owner, c.owner);
    FillOwnerLines(titlePage, buildingOwners, landOwners, &identification);
    const Lines lines = LinesOf(buildingOwners);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), (std::pair<std::string, std::string>{"Vlastník stavby:"_cp, c.head}));
    // Each spouse still has at least a town in every case, so even a spouse without a name must
    // give a line with some text in it.
    for (const auto& [caption, text] : lines) {
      EXPECT_EQ(text.find(", ,"), std::string::npos) << text;
      EXPECT_NE(text.find_first_not_of(' '), std::string::npos) << "a blank line";
    }
  }
}

struct FillCase {
  const char* name;
  std::uint16_t type;
  // Decides which deeds are read, while identMode decides whether owners not in use are left out.
  std::uint8_t lvMode;
  std::uint8_t identMode;
  Lines building;
  Lines land;
};

TEST_F(OwnerLinesTest, OwnerListsFollowTheSubjectAndTheUsedItemsOfEachDeed) {
  // Deed 45: a used parcel, a used building and a unit not used; owner Novák. Deed 46: a used
  // unit and a parcel not used; owner Obec Lhota, not in use, and spouses without a share.
  const Fields village = {{"Nazev", "Obec Lhota"}, {"Adresa", "Lhota 1"}, {"IsUsed", false}};
  const char* villageLine = "Obec Lhota, Lhota 1, spoluvlastnický podíl: 3 / 4"_cp;
  // The property type picks the items that count for the building list: used buildings for the
  // house, used units for the flat, nothing for the plot. The land list needs a used parcel on the
  // deed in every case, so deed 46 never adds to it. Novák and the spouses set no IsUsed and stay
  // in identification mode 2; once the village is dropped there, the caption moves to the joint
  // line of the spouses.
  const FillCase cases[] = {
      {"building, mode 0", kFamilyHouse, 0, 0, {{"Vlastník stavby:"_cp, kPersonLine}}, {{"Vlastník pozemku:"_cp, kPersonLine}}},
      {"land has no building owners", kBuildingPlot, 0, 0, {}, {{"Vlastník pozemku:"_cp, kPersonLine}}},
      {"unit, mode 0: the first deed's unit is not used", kFlat, 0, 0, {}, {{"Vlastník pozemku:"_cp, kPersonLine}}},
      {"unit, mode 1",
       kFlat,
       1,
       0,
       {{"Vlastník jednotky:"_cp, villageLine},
        {"", "SJ, Novák Jan a Nováková Eva"_cp},
        {"", kFirstSpouse},
        {"", kSecondSpouse}},
       {{"Vlastník pozemku:"_cp, kPersonLine}}},
      {"identification mode 2 drops owners not in use",
       kFlat,
       1,
       2,
       {{"Vlastník jednotky:"_cp, "SJ, Novák Jan a Nováková Eva"_cp}, {"", kFirstSpouse}, {"", kSecondSpouse}},
       {{"Vlastník pozemku:"_cp, kPersonLine}}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject tree(&DC_LISTY_VLASTNICTVI);
    tree.SetByte("LV mode", c.lvMode);
    tree.SetByte("Identifikace mode", c.identMode);
    TKXDataObject& first = AddLv(tree, "45", 600001);
    TKXDataObject& second = AddLv(tree, "46", 600002);
    Add(first, "Pozemky", {{"IsUsed", true}});
    Add(first, "Stavby", {{"IsUsed", true}});
    Add(first, "Jednotky", {{"IsUsed", false}});
    AddOwnerOfKind(first, kOwnerPerson);
    Add(second, "Jednotky", {{"IsUsed", true}});
    Add(second, "Pozemky", {{"IsUsed", false}});
    AddOwnerOfKind(second, village, 3, 4);
    // The joint line of spouses leaves out a share with a denominator of 0, whereas the line of a
    // single person prints such a share.
    AddOwnerOfKind(second, kOwnerSpouses, 1, 0);
    SetType(c.type);
    FillOwnerLines(titlePage, buildingOwners, landOwners, &tree);
    EXPECT_EQ(LinesOf(buildingOwners), c.building);
    EXPECT_EQ(LinesOf(landOwners), c.land);
  }
}

TEST_F(OwnerLinesTest, OnlyTheVeryFirstLineOfAListAcrossDeedsHasACaption) {
  SetType(kFamilyHouse);
  identification.SetByte("LV mode", 1);
  for (TKXDataObject* lv : {static_cast<TKXDataObject*>(&lv45), static_cast<TKXDataObject*>(&lv46)}) {
    Add(*lv, "Pozemky", {{"IsUsed", true}});
    AddOwnerOfKind(*lv, kOwnerPerson);
  }
  FillOwnerLines(titlePage, buildingOwners, landOwners, &identification);
  // The caption belongs to the list and not to the deed, so the first owner of the second deed has
  // none.
  EXPECT_EQ(LinesOf(landOwners), (Lines{{"Vlastník pozemku:"_cp, kPersonLine}, {"", kPersonLine}}));
  // The list still holds two lines from the call before; without an identification it is emptied
  // and not left as it was.
  FillOwnerLines(titlePage, buildingOwners, landOwners, nullptr);
  EXPECT_TRUE(LinesOf(landOwners).empty());
}

// ---- Report owner lines

struct ReportCase {
  const char* name;
  // Given to profile 7, the one that the print options select.
  const char* profileName;
  Lines building;
  Lines land;
};

TEST_F(OwnerLinesTest, ReportLinesSpeakTheProfilesLanguageAndGiveTheUnitsLandShare) {
  // In the land list the person's 1/2 is multiplied by the unit's land share of 1/2, which gives 1
  // / 4. The building list keeps his own 1 / 2, and so does the joint line of the spouses in both
  // lists.
  const char* czechLand = "Novák Jan, Dlouhá 12, Praha, spoluvlastnický podíl: 1 / 4"_cp;
  const char* englishLand = "Novák Jan, Dlouhá 12, Praha, co-ownership share: 1 / 4"_cp;
  // The English profile changes the captions and the wording of the share, while names, addresses
  // and the prefix SJ stay as they are. Its name has blanks at both ends and in the middle, and is
  // still recognised.
  const ReportCase cases[] = {
      {"Czech profile",
       "Standard",
       {{"Vlastník jednotky:"_cp, "SJ, Novák Jan a Nováková Eva, spoluvlastnický podíl: 1 / 2"_cp},
        {"", kFirstSpouse},
        {"", kSecondSpouse},
        {"", kPersonLine}},
       {{"Vlastník pozemku:"_cp, "SJ, Novák Jan a Nováková Eva, spoluvlastnický podíl: 1 / 2"_cp},
        {"", kFirstSpouse},
        {"", kSecondSpouse},
        {"", czechLand}}},
      {"English profile, blanks removed",
       " Standard ENG ",
       {{"Flat owner:", "SJ, Novák Jan a Nováková Eva, co-ownership share: 1 / 2"_cp},
        {"", kFirstSpouse},
        {"", kSecondSpouse},
        {"", "Novák Jan, Dlouhá 12, Praha, co-ownership share: 1 / 2"_cp}},
       {{"Land owner:", "SJ, Novák Jan a Nováková Eva, co-ownership share: 1 / 2"_cp},
        {"", kFirstSpouse},
        {"", kSecondSpouse},
        {"", englishLand}}},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.profileName;
    // The source is called later, while the lines are filled, so it keeps its own copy of the
    // name. Profile 7 stands second in the table behind profile 3, which shows that the choice
    // goes by number and not by position.
    SetReportProfilesSource([name] { return ChoiceTable({{3, "Jiný"_cp}, {7, name}}); });
    OptionGroup(ogPrint)->SetInt32("Profil", 7);
    SetType(kFlat);
    TKXDataClassObject tree(&DC_LISTY_VLASTNICTVI);
    tree.SetByte("LV mode", 0);
    TKXDataObject& lv = AddLv(tree, "45", 600001);
    Add(lv, "Pozemky", {{"IsUsed", true}});
    AddUnitWithLandShare(lv, 1, 2);
    AddOwnerOfKind(lv, kOwnerSpouses);
    AddOwnerOfKind(lv, kOwnerPerson);
    FillReportOwnerLines(titlePage, &tree, buildingOwners, landOwners);
    EXPECT_EQ(LinesOf(buildingOwners), c.building);
    EXPECT_EQ(LinesOf(landOwners), c.land);
  }
}

TEST_F(OwnerLinesTest, ReportProfileIsEnglishOnlyWhenTheChosenProfileIsNamedSo) {
  EXPECT_FALSE(IsEnglishReportProfile());
  SetReportProfilesSource([] { return ChoiceTable({{1, "StandardENG"}}); });
  OptionGroup(ogPrint)->SetInt32("Profil", 1);
  EXPECT_TRUE(IsEnglishReportProfile());
  // Number 2 is not in the table, which counts as not English, just like a missing source or an
  // empty table.
  OptionGroup(ogPrint)->SetInt32("Profil", 2);
  EXPECT_FALSE(IsEnglishReportProfile());
  SetReportProfilesSource([] { return ChoiceTable(); });
  EXPECT_FALSE(IsEnglishReportProfile());
}

TEST_F(OwnerLinesTest, ReportLinesWithSeveralDeedsKeepTheOwnersOwnShare) {
  SetType(kFlat);
  // In mode 1 the units' land share is not applied: the land line ends in the owner's own 1 / 2,
  // where multiplying by 1/4 would give 1 / 8.
  identification.SetByte("LV mode", 1);
  Add(lv45, "Pozemky", {{"IsUsed", true}});
  AddUnitWithLandShare(lv45, 1, 4);
  AddOwnerOfKind(lv45, kOwnerPerson);
  FillReportOwnerLines(titlePage, &identification, buildingOwners, landOwners);
  EXPECT_EQ(LinesOf(landOwners), (Lines{{"Vlastník pozemku:"_cp, kPersonLine}}));
  EXPECT_EQ(LinesOf(buildingOwners), (Lines{{"Vlastník jednotky:"_cp, kPersonLine}}));
}

// ---- Owner copies

TEST_F(OwnerLinesTest, CollectedOwnersAreCopiesWithTheSecondSpouseAfterTheFirst) {
  AddOwnerOfKind(lv45, kOwnerPerson);
  AddOwnerOfKind(lv45, kOwnerSpouses);
  AddOwnerOfKind(lv46, {{"Nazev", "Druhý LV"_cp}});
  TKXList target;
  // Collecting replaces the content of the target, so this record must not be counted in the three
  // below.
  target.Insert(new TKXDataClassObject(&DC_LV_VLASTNIK));
  CollectLvOwners(&identification, target);
  // One person and two records for the spouses make three; the owner of deed 46 is not read in
  // mode 0. The check must stop the test on failure, because the lines below index into the list.
  ASSERT_EQ(target.GetCount(), 3);
  auto at = [&](std::uint16_t i) -> TKXDataObject& {
    return *static_cast<TKXDataObject*>(target.GetItem(i)->GetInternalData());
  };
  EXPECT_EQ(std::string(at(0).GetString("Nazev").c_str()), "Novák Jan"_cp);
  EXPECT_EQ(std::string(at(1).GetString("Vlastnik.Jmeno").c_str()), "Jan");
  EXPECT_EQ(std::string(at(2).GetString("Vlastnik.Jmeno").c_str()), "Eva");
  // In the second record the fields of the second spouse take the place of the first one's. She
  // has no title, so the "Ing." of her husband must not be left behind, while the joint name is
  // kept in the copy.
  EXPECT_EQ(std::string(at(2).GetString("Vlastnik.Titul pred").c_str()), "");
  EXPECT_EQ(std::string(at(2).GetString("NazevSJM").c_str()), "Novák Jan a Nováková Eva"_cp);
  // Changing the collected record must leave the deed alone. Element 1 on the deed is the spouses'
  // owner that the copy came from.
  at(1).SetString("Vlastnik.Jmeno", "Petr");
  EXPECT_EQ(std::string(Element(lv45, "Vlastnici", 1).GetString("Vlastnik.Jmeno").c_str()), "Jan");

  identification.SetByte("LV mode", 1);
  CollectLvOwners(&identification, target);
  // Mode 1 adds the owner of deed 46. The count is 4 and not 7, since the three earlier records
  // are replaced.
  EXPECT_EQ(target.GetCount(), 4);
  CollectLvOwners(nullptr, target);
  EXPECT_EQ(target.GetCount(), 0);
}

}  // namespace
