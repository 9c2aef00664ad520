/*
 * Covers the checks that decide whether a functional unit is complete and coherent: its
 * definition, the consistency of the current state, the links of the future state and the
 * unregistered properties. Each check returns whether it passed and adds its findings to a
 * consistency list; a warning is listed without failing the check. Consistency matches records by
 * cadastre "Id" and writes indexes such as "StavbaIdx" into them, while the links of the future
 * state work on those indexes. The tests therefore compare the return value, the exact findings in
 * order and, where links are involved, the fields written. Many cases run from tables, with either
 * a new record or a cleared list for each case.
 */
#include "appraisal/identification/checks/FunctionalUnitChecks.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

// The type picks the rule of the definition check: 11 asks for a building, 21 for a unit and 61
// for a parcel, while 82 asks for nothing.
constexpr std::uint16_t kBuildingType = 11;
constexpr std::uint16_t kComplexType = 82;
constexpr std::uint16_t kUnitType = 21;
constexpr std::uint16_t kLandType = 61;

// The two lists have the same structure; the name chosen decides whether a deed belongs to the
// current or to the future state.
const char* const kCurrent = "Listy vlastnictvi";
const char* const kFuture = "Listy vlastnictvi BS";

// The title page as the checks read it.
DataItem unitChecksTitlePageItems[] = {
    {"Typ nemovitosti", dtWord, nullptr, 0, 0, 1, nullptr},
    {"Is pravo stavby", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass unitChecksTitlePageClass;

TKXDataClass* TitlePageClass() {
  DeclareStandIn(unitChecksTitlePageClass, "DC_FC_CHECKS_TITLE_PAGE", unitChecksTitlePageItems);
  return &unitChecksTitlePageClass;
}

// The prefixes must match those written by Findings, since expected and actual texts are compared
// as whole strings.
std::string Error(const char* text) { return std::string("E ") + text; }
std::string Warning(const char* text) { return std::string("W ") + text; }

// Every finding as its kind ("E ", "W ") and its text; a finding with a source is marked.
std::vector<std::string> Findings(const TKXConsistList& list) {
  std::vector<std::string> findings;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    // Any kind other than ciError is shown as a warning.
    std::string text = item.GetType() == ciError ? "E " : "W ";
    text += item.GetText().c_str();
    // None of the expected texts carries this mark, so a finding that gained a source would fail
    // its comparison.
    if (!item.GetSource().IsEmpty()) text += " [source]";
    findings.push_back(text);
  }
  return findings;
}

// An identification with one deed "10" of the cadastral area "Lhota" (deed identifier "LV-A")
// in the current state and one in the future state, and a title page of a building appraisal.
class FunctionalUnitChecksTest : public testing::Test {
 protected:
  // The type is a building appraisal unless a test sets another one; tests that loop over types
  // write it again for each case.
  FunctionalUnitChecksTest() { titlePage.SetWord("Typ nemovitosti", kBuildingType); }

  // Sets the cadastral area as well, because the labels in the findings end with it, as in "LV 10,
  // k.ú. Lhota".
  TKXDataClassObject& Deed(const char* number, const char* list) {
    TKXDataClassObject& deed = AddLv(identification, number, 600001, list);
    deed.SetString("KU TXT", "Lhota");
    return deed;
  }

  TKXList* Current() { return identification.GetList(kCurrent); }
  TKXList* Future() { return identification.GetList(kFuture); }

  // Consistency works on the current list and Links on the future one, but both append to the same
  // consist. A test that runs either repeatedly has to clear it in between.
  bool Consistency() { return CheckFunctionalUnitConsistency(titlePage, identification, Current(), consist); }
  bool Links() { return CheckFunctionalUnitLinks(titlePage, identification, Future(), consist); }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject titlePage{TitlePageClass()};
  // Calls Deed, which writes into identification, so identification must stay declared above these
  // two references: members are initialised in the order of their declaration.
  TKXDataClassObject& lv = Deed("10", kCurrent);
  TKXDataClassObject& lvBs = Deed("10", kFuture);
  TKXConsistList consist;
};

// --- counts and the definition ---------------------------------------------------------------

TEST_F(FunctionalUnitChecksTest, CountsTakeUsedItemsNotRemovedFromTheUnit) {
  TKXDataClassObject& second = Deed("11", kCurrent);
  Add(lv, "Stavby", {{"IsUsed", true}});
  Add(lv, "Stavby", {{"IsUsed", false}});
  Add(second, "Stavby", {{"IsUsed", true}});
  Add(second, "Stavby", {{"IsUsed", true}, {"FCDelItem", true}});
  Add(lv, "Pozemky", {{"IsUsed", true}, {"FCAddItem", true}});
  // Removed from the unit, so it is missing from the parcel count of 1, yet the building it
  // carries still counts among the 4 buildings.
  Add(lv, "Pozemky", {{"IsUsed", true}, {"StavbaJeSoucasti", true}, {"FCDelItem", true}});
  // Unused, so it adds neither a parcel nor a building.
  Add(lv, "Pozemky", {{"IsUsed", false}, {"StavbaJeSoucasti", true}});
  Add(second, "Prava stavby", {{"IsUsed", true}, {"StavbaJeSoucasti", true}});

  EXPECT_EQ(CountFunctionalUnitItems(Current(), "Stavby"), 2u);
  EXPECT_EQ(CountFunctionalUnitItems(Current(), "Pozemky"), 1u);
  EXPECT_EQ(CountFunctionalUnitItems(Current(), "Prava stavby"), 1u);
  EXPECT_EQ(CountFunctionalUnitItems(Current(), "Jednotky"), 0u);
  EXPECT_EQ(CountFunctionalUnitItems(nullptr, "Stavby"), 0u);
  // Two buildings, the removed parcel a building is part of and the building right.
  EXPECT_EQ(CountFunctionalUnitBuildings(Current()), 4u);
}

TEST(FunctionalUnitHasItems, FindsAnActiveItemOfTheIndexInEitherState) {
  using Fill = std::function<void(TKXDataObject& identification, TKXDataObject& current, TKXDataObject& future)>;
  // The fill step receives the identification too, so that a case can add a further deed beside
  // the two prepared ones.
  struct Case {
    const char* name;
    Fill fill;
    bool found;
  };
  // All cases look for index 7. Items added without "IsUsed" count as used here; an unused one is
  // found once "FCAddItem" is set, and a removed one is not found. A building that is part of a
  // parcel follows the state of that parcel.
  const Case cases[] = {
      {"nothing", [](auto&, auto&, auto&) {}, false},
      {"a used building", [](auto&, auto& lv, auto&) { Add(lv, "Stavby", {{"Index", 7u}}); }, true},
      {"a building of another index", [](auto&, auto& lv, auto&) { Add(lv, "Stavby", {{"Index", 8u}}); }, false},
      {"an unused building", [](auto&, auto& lv, auto&) { Add(lv, "Stavby", {{"Index", 7u}, {"IsUsed", false}}); },
       false},
      {"an unused building added to the unit",
       [](auto&, auto& lv, auto&) { Add(lv, "Stavby", {{"Index", 7u}, {"IsUsed", false}, {"FCAddItem", true}}); },
       true},
      {"a removed building",
       [](auto&, auto& lv, auto&) { Add(lv, "Stavby", {{"Index", 7u}, {"FCDelItem", true}}); }, false},
      {"a unit of the future state", [](auto&, auto&, auto& bs) { Add(bs, "Jednotky", {{"Index", 7u}}); }, true},
      {"a parcel on a second deed",
       [](auto& identification, auto&, auto&) {
         Add(AddLv(identification, "11", 600001), "Pozemky", {{"Index", 7u}});
       },
       true},
      {"a building that is part of a used parcel",
       [](auto&, auto& lv, auto&) { Add(Add(lv, "Pozemky", {{"Index", 3u}}), "StavbySoucasti", {{"Index", 7u}}); },
       true},
      {"a building that is part of a removed parcel",
       [](auto&, auto& lv, auto&) {
         Add(Add(lv, "Pozemky", {{"Index", 3u}, {"FCDelItem", true}}), "StavbySoucasti", {{"Index", 7u}});
       },
       false},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since items of earlier cases with index 7 would otherwise be found
    // again.
    TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
    TKXDataObject& current = AddLv(identification, "10", 600001, kCurrent);
    TKXDataObject& future = AddLv(identification, "10", 600001, kFuture);
    c.fill(identification, current, future);
    EXPECT_EQ(FunctionalUnitHasItems(&identification, 7), c.found) << c.name;
  }
  // Without an identification the answer is false rather than a failure.
  EXPECT_FALSE(FunctionalUnitHasItems(nullptr, 7));
}

const char* const kNeedsBuilding = "V definici funkčního celku musí být uvedena nejméně jedna stavba."_cp;
const char* const kNeedsUnit = "V definici funkčního celku musí být uvedena nejméně jedna jednotka."_cp;
const char* const kNeedsParcel = "V definici funkčního celku musí být uveden nejméně jeden pozemek."_cp;
const char* const kNeedsRight =
    "V definici funkčního celku musí být uvedeno nejméně jedno právo stavby. Pokud se nejedná o ocenění práva "
    "stavby zrušte na kartě Titulní strana zašktnutí pole Právo stavby."_cp;

// One row of the definition test. The type goes to the check as an argument, while buildingRight
// is written to the title page, where the check reads it.
struct DefinitionCase {
  const char* name;
  std::uint16_t type;
  bool buildingRight;
  std::function<void(TKXDataObject&)> fill;
  const char* error;  // null when the definition passes
};

TEST_F(FunctionalUnitChecksTest, DefinitionRequiresWhatTheSubjectValues) {
  // Removal is judged differently by kind: a removed building no longer satisfies the rule,
  // whereas a removed parcel still does through the building that is part of it. The last case
  // lacks both a building and a right and expects one error, the one for the building.
  const DefinitionCase cases[] = {
      {"building appraisal without building", kBuildingType, false, [](TKXDataObject&) {}, kNeedsBuilding},
      {"building appraisal with a building", kBuildingType, false,
       [](TKXDataObject& deed) { Add(deed, "Stavby", {}); }, nullptr},
      {"a removed building does not count", kBuildingType, false,
       [](TKXDataObject& deed) { Add(deed, "Stavby", {{"FCDelItem", true}}); }, kNeedsBuilding},
      {"an unused building does not count", kBuildingType, false,
       [](TKXDataObject& deed) { Add(deed, "Stavby", {{"IsUsed", false}}); }, kNeedsBuilding},
      {"a parcel with its building counts, removed or not", kBuildingType, false,
       [](TKXDataObject& deed) { Add(deed, "Pozemky", {{"StavbaJeSoucasti", true}, {"FCDelItem", true}}); }, nullptr},
      {"unit appraisal without unit", kUnitType, false, [](TKXDataObject& deed) { Add(deed, "Stavby", {}); },
       kNeedsUnit},
      {"unit appraisal with a unit", kUnitType, false, [](TKXDataObject& deed) { Add(deed, "Jednotky", {}); },
       nullptr},
      {"land appraisal without parcel", kLandType, false, [](TKXDataObject& deed) { Add(deed, "Stavby", {}); },
       kNeedsParcel},
      {"land appraisal with a parcel", kLandType, false, [](TKXDataObject& deed) { Add(deed, "Pozemky", {}); },
       nullptr},
      {"a complex needs nothing", kComplexType, false, [](TKXDataObject&) {}, nullptr},
      {"building right switched on without right", kBuildingType, true,
       [](TKXDataObject& deed) { Add(deed, "Stavby", {}); }, kNeedsRight},
      {"building right switched on with a right", kBuildingType, true,
       [](TKXDataObject& deed) {
         Add(deed, "Stavby", {});
         Add(deed, "Prava stavby", {});
       },
       nullptr},
      {"the subject is checked before the building right", kBuildingType, true, [](TKXDataObject&) {},
       kNeedsBuilding},
  };
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record{&DC_LISTY_VLASTNICTVI};
    TKXDataObject& deed = AddLv(record, "1", 600001);
    c.fill(deed);
    // Written in every round, also when false, because titlePage is shared and would keep the
    // value of the previous case.
    titlePage.SetBool("Is pravo stavby", c.buildingRight);
    TKXConsistList list;
    EXPECT_EQ(CheckFunctionalUnitDefinition(titlePage, record.GetList(kCurrent), c.type, list), c.error == nullptr);
    // At most one error is expected, so a failing definition must stop at its first unmet rule.
    const std::vector<std::string> expected =
        c.error ? std::vector<std::string>{Error(c.error)} : std::vector<std::string>{};
    EXPECT_EQ(Findings(list), expected);
  }
}

// --- consistency of the current state ---------------------------------------------------------

struct UsedShare {
  bool used;
  std::uint64_t numerator;
  std::uint64_t denominator;
};

// One deed with its owners' shares; tooMuch says whether the sum of the used ones is refused.
struct SharesCase {
  const char* name;
  std::vector<UsedShare> shares;
  bool tooMuch;
};

TEST_F(FunctionalUnitChecksTest, OwnersSharesOfADeedMayNotExceedTheWhole) {
  // The limit leaves room for rounding: 1/1 + 1/20000 = 1.00005 passes and 1/1 + 1/5000 = 1.0002
  // fails, as does 1/2 + 2/3, about 1.17. Shares with a zero or missing part are left out of the
  // sum, so 1/1 with 5/0 stays at 1.
  const SharesCase cases[] = {
      {"a half and two thirds", {{true, 1, 2}, {true, 2, 3}}, true},
      {"owners not used are ignored", {{true, 1, 2}, {false, 2, 3}}, false},
      {"rounding up to 1.0001 passes", {{true, 1, 1}, {true, 1, 20000}}, false},
      {"above 1.0001 fails", {{true, 1, 1}, {true, 1, 5000}}, true},
      {"a zero denominator adds nothing", {{true, 1, 1}, {true, 5, 0}}, false},
      {"a numerator not filled in adds nothing", {{true, 1, 1}, {true, kEmptyQword, 2}}, false},
      {"a denominator not filled in adds nothing", {{true, 1, 1}, {true, 1, kEmptyQword}}, false},
  };
  for (const SharesCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record{&DC_LISTY_VLASTNICTVI};
    TKXDataObject& deed = AddLv(record, "245", 600001);
    for (const UsedShare& share : c.shares) {
      TKXDataObject& owner = Add(deed, "Vlastnici", {{"IsUsed", share.used}});
      owner.SetQword("Podil 1", share.numerator);
      owner.SetQword("Podil 2", share.denominator);
    }
    TKXConsistList list;
    // The check also looks at links, but the deed holds nothing except owners, so the result rests
    // on the shares alone.
    EXPECT_EQ(CheckFunctionalUnitConsistency(titlePage, record, record.GetList(kCurrent), list), !c.tooMuch);
    const std::vector<std::string> expected =
        c.tooMuch ? std::vector<std::string>{Error(
                        "Součet vlastnických podílů vybraných vlastníků na LV 245 je větší než 1/1.\r\n"_cp)}
                  : std::vector<std::string>{};
    EXPECT_EQ(Findings(list), expected);
  }
}

TEST_F(FunctionalUnitChecksTest, AShareErrorStopsTheLinksOfTheCurrentState) {
  TKXDataObject& owner = Add(lv, "Vlastnici", {});
  // 3/2 is above the whole by itself, so a single owner is enough to raise the error.
  owner.SetQword("Podil 1", 3);
  owner.SetQword("Podil 2", 2);
  TKXDataObject& building = Add(lv, "Stavby", {{"Index", 1u}});
  Add(building, "NaPozemcich", {{"Id", "P1"}});
  // Matches the building through "P1" and has it as its part, so without the error "StavbaIdx"
  // would become 1 and "IdxParcela" 2. Both staying empty shows that the links were not written.
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Index", 2u}, {"Id", "P1"}, {"StavbaJeSoucasti", true}});

  EXPECT_FALSE(Consistency());
  EXPECT_EQ(consist.Count(), 1u);
  EXPECT_EQ(parcel.GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(building.GetDword("IdxParcela"), kEmptyDword);
}

TEST_F(FunctionalUnitChecksTest, AnEarlierErrorOfTheChainKeepsLinksUnwrittenWithoutFailingThisCheck) {
  // Stands for a finding of a check that ran before. The list is shared along the chain, and an
  // error in it is enough to hold back the writing of links.
  consist.AddError("earlier", "");
  TKXDataObject& building = Add(lv, "Stavby", {{"Index", 1u}});
  Add(building, "NaPozemcich", {{"Id", "P1"}});
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Index", 2u}, {"Id", "P1"}});
  TKXDataObject& right = Add(lv, "Prava stavby", {{"Index", 3u}});
  Add(right, "Pozemky", {{"Id", "P1"}});

  // The result tells whether this check found errors of its own, not whether the list holds any.
  EXPECT_TRUE(Consistency());
  EXPECT_EQ(consist.Count(), 1u);
  EXPECT_EQ(parcel.GetDword("StavbaIdx"), kEmptyDword);
  // The right names the same parcel "P1", so this covers the second kind of link, which is held
  // back like the one to the building.
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), kEmptyDword);
}

// The building's name in these texts is put together from its "CastObce", its type and its number,
// and the line break at the end is part of the finding.
const char* const kUnitBuildingInUnit =
    "Budova Dolní Lhota, č.p. 12 ve které se nachází jednotka nesmí být součástí označeného funkčního celku. (Je "
    "doplněn automaticky z LV jednotky)\r\n"_cp;
// The same text is expected whether it is the building or the parcel that comes from a deed other
// than the unit's.
const char* const kUnitDeedNotWanted =
    "List vlastnictví pro budovu ve které se nachází jednotka nemá být v identifikaci uváděn.\r\n"_cp;
// Reported when neither the unit's own parcels nor the deed's parcels hold the site of the
// building.
const char* const kUnitSiteMissing =
    "Chybí zadán pozemek 120 na kterém stojí stavba Dolní Lhota, č.p. 12 ve které se nachází jednotka.\r\n"_cp;
const char* const kUnitParcelInUnit =
    "Pozemek 120 v němž je jednotka vymezena nesmí být součástí označeného funkčního celku. (Je doplněn "
    "automaticky z LV jednotky)\r\n"_cp;

// One situation around a unit: what its own record holds, what else the deed holds and the
// findings that follow. A case may have a finding and still pass, when that finding is a warning.
struct UnitCheckCase {
  const char* name;
  std::uint16_t type;
  bool unitHoldsItsParcel;  // the unit's own "Pozemky" name the parcel under its building
  std::function<void(TKXDataObject&)> fill;  // items of the deed beside the unit
  std::vector<std::string> findings;
  bool passes;
};

// A unit of deed "LV-A" in building č.p. 12 (cadastre id "B1") standing on parcel 120 ("P1").
TEST_F(FunctionalUnitChecksTest, AUnitsBuildingAndLandStayOutOfTheUnit) {
  // Makes the fill step for a building with the unit's building id "B1". The inner lambda copies
  // its two values because it runs after this call has returned.
  auto building = [](bool used, const char* deedId) {
    return [=](TKXDataObject& deed) { Add(deed, "Stavby", {{"Id", "B1"}, {"IsUsed", used}, {"IdLV", deedId}}); };
  };
  // Does the same for the parcel under the building; "P1" is the id that ties it to the unit's
  // records.
  auto parcel = [](bool used, const char* deedId) {
    return [=](TKXDataObject& deed) {
      Add(deed, "Pozemky", {{"Id", "P1"}, {"PCKmen", "120"}, {"IsUsed", used}, {"IdLV", deedId}});
    };
  };
  // A used building or parcel of the unit is an error, since both come from the unit's deed. An
  // unused one is a warning if its deed is not "LV-A", and passes silently if it is. For a
  // building appraisal the used building raises nothing, so the rules depend on the type.
  const UnitCheckCase cases[] = {
      {"building and land on the unit's deed only", kUnitType, true, [](TKXDataObject&) {}, {}, true},
      {"the unit's building used in the unit", kUnitType, true, building(true, "LV-A"),
       {Error(kUnitBuildingInUnit)}, false},
      {"the building's deed entered though unused", kUnitType, true, building(false, "LV-B"),
       {Warning(kUnitDeedNotWanted)}, true},
      {"the building unused on the unit's own deed", kUnitType, true, building(false, "LV-A"), {}, true},
      {"the parcel under the building missing", kUnitType, false, [](TKXDataObject&) {}, {Error(kUnitSiteMissing)},
       false},
      {"the parcel under the building entered unused", kUnitType, false, parcel(false, "LV-A"), {}, true},
      {"the unit's parcel used in the unit", kUnitType, true, parcel(true, "LV-A"), {Error(kUnitParcelInUnit)},
       false},
      {"the parcel's deed entered though unused", kUnitType, true, parcel(false, "LV-C"),
       {Warning(kUnitDeedNotWanted)}, true},
      {"not a unit appraisal", kBuildingType, false, building(true, "LV-A"), {}, true},
  };
  for (const UnitCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record{&DC_LISTY_VLASTNICTVI};
    TKXDataObject& deed = AddLv(record, "10", 600001);
    // The unit itself is unused, and its building and land are checked all the same.
    TKXDataObject& unit = Add(deed, "Jednotky", {{"IdLV", "LV-A"}, {"IsUsed", false}});
    TKXDataObject& unitBuilding = Add(unit, "Budovy", {{"Id", "B1"}, {"CastObce", "Dolní Lhota"_cp},
                                                       {"TypStavbyCode", 0u}, {"CPAll", "12"}});
    // The building's site. It must be found among the unit's own parcels or on the deed, or the
    // site is reported as missing.
    Add(unitBuilding, "NaPozemcich", {{"Id", "P1"}, {"PCKmen", "120"}});
    if (c.unitHoldsItsParcel) Add(unit, "Pozemky", {{"Id", "P1"}, {"PCKmen", "120"}});
    c.fill(deed);
    // titlePage serves all the cases, so the type is set each time rather than left to the
    // fixture's default.
    titlePage.SetWord("Typ nemovitosti", c.type);
    TKXConsistList list;
    EXPECT_EQ(CheckFunctionalUnitConsistency(titlePage, record, record.GetList(kCurrent), list), c.passes);
    EXPECT_EQ(Findings(list), c.findings);
  }
}

// A used building č.p. 12 in Dolní Lhota on deed 10 standing on parcels 120 ("P1") and 121
// ("P2").
class BuildingConsistencyTest : public FunctionalUnitChecksTest {
 protected:
  // The building is a member and the deed a member of the base class; both are initialised before
  // this body runs, so the records can be added to them here.
  BuildingConsistencyTest() {
    Add(building, "NaPozemcich", {{"Id", "P1"}, {"PCKmen", "120"}});
    Add(building, "NaPozemcich", {{"Id", "P2"}, {"PCKmen", "121"}});
  }

  // The id has to be "P1" or "P2" for the parcel to match the building. partOf tells whether the
  // building is a part of the parcel or merely stands on it.
  TKXDataObject& AddParcel(std::uint32_t index, const char* id, const char* number, bool partOf) {
    return Add(lv, "Pozemky", {{"Index", index}, {"Id", id}, {"PCKmen", number}, {"StavbaJeSoucasti", partOf}});
  }

  // Initialised from lv of the base class. "LV-A" as its deed is what the cases with parcels of
  // other deeds are measured against.
  TKXDataObject& building = Add(lv, "Stavby", {{"Index", 7u},
                                              {"IdLV", "LV-A"},
                                              {"CastObce", "Dolní Lhota"_cp},
                                              {"TypStavbyCode", 0u},
                                              {"CP", "12"}});
};

// The pieces come from the fixture: "CastObce", the type and "CP" of the building, the number of
// the deed and its "KU TXT".
const char* const kLabel = "Dolní Lhota, č.p. 12, LV 10, k.ú. Lhota"_cp;

// Joins literal pieces at run time, so that kLabel, a pointer and not a literal, can stand in the
// middle of a message.
std::string Composed(std::initializer_list<const char*> pieces) {
  std::string text;
  for (const char* piece : pieces) text += piece;
  return text;
}

TEST_F(BuildingConsistencyTest, ABuildingIsLinkedToTheParcelsItStandsOn) {
  TKXDataObject& first = AddParcel(20, "P1", "120", false);
  TKXDataObject& second = AddParcel(21, "P2", "121", true);

  EXPECT_TRUE(Consistency());
  EXPECT_TRUE(consist.IsEmpty());
  EXPECT_EQ(first.GetDword("StavbaIdx"), 7u);
  EXPECT_EQ(second.GetDword("StavbaIdx"), 7u);
  // Both parcels point to the building, but the building points back to the one it is part of: 21,
  // not 20.
  EXPECT_EQ(building.GetDword("IdxParcela"), 21u);
  // Lists the parcels in the order of the building's "NaPozemcich" records.
  EXPECT_EQ(building.GetString("NaPozemkuPC"), "120, 121");
}

TEST_F(BuildingConsistencyTest, ABuildingPartOfTwoParcelsFailsAfterItsOwnPartOfWarning) {
  AddParcel(20, "P1", "120", true);
  AddParcel(21, "P2", "121", true);
  // These two flags contradict a building recorded as a separate one, and each gives a warning.
  // The two parcels that both claim it as their part give the error that makes the check fail.
  building.SetBool("JeSoucasti", true);
  building.SetBool("JeSoucastiPS", true);

  EXPECT_FALSE(Consistency());
  // The order matters: the warnings come first, then the error about several parcels.
  const std::vector<std::string> expected = {
      Warning(Composed({"Samostaně evidovaná stavba "_cp, kLabel, " nemůže být zároveň součástí pozemku.\r\n"_cp})
                  .c_str()),
      Warning(Composed({"Samostaně evidovaná stavba "_cp, kLabel, " nemůže být zároveň součástí práva stavby.\r\n"_cp})
                  .c_str()),
      Error(Composed({"Stavba ", kLabel, " je evidována jako součást více pozemků.\r\n"_cp}).c_str()),
  };
  EXPECT_EQ(Findings(consist), expected);
}

// One setting of the building and of the record of a parcel that is absent from the
// identification.
struct SiteCase {
  const char* name;
  const char* siteDeed;  // "IdLV" of the missing parcel's record
  bool used;
  bool warned;
};

TEST_F(BuildingConsistencyTest, AParcelOfAnotherDeedMissingFromTheUnitIsWarnedOf) {
  const SiteCase cases[] = {
      {"parcel of another deed", "LV-B", true, true},
      {"parcel of the building's own deed", "LV-A", true, false},
      {"parcel of no known deed", "", true, false},
      {"unused building", "LV-B", false, false},
  };
  // Parcel "P2" is never entered in this test either. Its record names no deed, so no case expects
  // a warning about it.
  AddParcel(20, "P1", "120", false);
  Add(building, "NaPozemcich", {{"Id", "P9"}, {"PCKmen", "125"}, {"ParcelniCislo", "125"}});
  // Position 2, because the fixture has already added the records of "P1" and "P2". The reference
  // is kept so that each case changes the same record.
  TKXDataObject& missing = *titledeed::RecordAt(building.GetList("NaPozemcich"), 2);
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    missing.SetString("IdLV", c.siteDeed);
    building.SetBool("IsUsed", c.used);
    // An old text is put back before each run, so the final comparison can't pass on what the
    // previous case left.
    building.SetString("NaPozemkuPC", "old");
    consist.Clear();
    // True in all cases: a missing parcel is a warning and doesn't fail the check.
    EXPECT_TRUE(Consistency());
    std::vector<std::string> expected;
    // The parcel's deed must be known, differ from the building's "LV-A", and the building must be
    // used; other combinations are silent.
    if (c.warned)
      expected.push_back(Warning(
          Composed({"Stavba Dolní Lhota, č.p. 12, LV 10, k.ú. Lhota se nachází na pozemku \"125\" který není součástí "
                    "funkčního celku. Pokud má být uvedený pozemek součástí ocenění vložte do identifikace "
                    "nemovitostí příslušný list vlastnictví.\r\n"_cp})
              .c_str()));
    EXPECT_EQ(Findings(consist), expected);
    // Rewritten on every run, used or not.
    EXPECT_EQ(building.GetString("NaPozemkuPC"), "120, 121, 125");
  }
}

// The reverse of the case above: here the parcel is in the identification and the building on it
// may not be.
struct StandingCase {
  const char* name;
  bool parcelUsed;
  bool partOf;
  const char* buildingDeed;  // "IdLV" of the building record on the parcel
  bool buildingEntered;
  bool warned;
};

TEST_F(FunctionalUnitChecksTest, ABuildingOfAnotherDeedStandingOnAParcelOfTheUnitIsWarnedOf) {
  // The first case is the one that warns, and each later case changes one condition of it. That
  // shows which conditions the warning needs.
  const StandingCase cases[] = {
      {"building of another deed", true, false, "LV-X", false, true},
      {"building entered in the identification", true, false, "LV-X", true, false},
      {"building of the parcel's own deed", true, false, "LV-A", false, false},
      {"building record without deed", true, false, "", false, false},
      {"the building is part of the parcel", true, true, "LV-X", false, false},
      {"unused parcel", false, false, "LV-X", false, false},
  };
  for (const StandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record{&DC_LISTY_VLASTNICTVI};
    TKXDataObject& deed = AddLv(record, "10", 600001);
    deed.SetString("KU TXT", "Lhota");
    // "StavbaPopis" is the description the warning quotes for the building.
    TKXDataObject& parcel = Add(deed, "Pozemky", {{"Index", 1u},
                                                  {"PCKmen", "130"},
                                                  {"IdLV", "LV-A"},
                                                  {"IsUsed", c.parcelUsed},
                                                  {"StavbaJeSoucasti", c.partOf},
                                                  {"StavbaPopis", "garáž"_cp}});
    Add(parcel, "StavbySoucasti", {{"Id", "B9"}, {"IdLV", c.buildingDeed}});
    // Entered but unused, and still enough to silence the warning: what counts is that id "B9" is
    // found in the identification.
    if (c.buildingEntered) Add(deed, "Stavby", {{"Index", 2u}, {"Id", "B9"}, {"IsUsed", false}});
    TKXConsistList list;
    EXPECT_TRUE(CheckFunctionalUnitConsistency(titlePage, record, record.GetList(kCurrent), list));
    std::vector<std::string> expected;
    if (c.warned)
      expected.push_back(Warning(
          "Na pozemku 130, LV 10, k.ú. Lhota se nachází na stavba \"garáž\" který není součástí funkčního celku. "
          "Pokud má být uvedená stavba součástí ocenění vložte do identifikace nemovitostí příslušný list "
          "vlastnictví.\r\n"_cp));
    EXPECT_EQ(Findings(list), expected);
  }
}

TEST_F(FunctionalUnitChecksTest, ABuildingRightIsLinkedToItsParcelsOrReportsTheMissingDeed) {
  TKXDataObject& parcel = Add(lv, "Pozemky", {{"Index", 4u}, {"Id", "P1"}});
  TKXDataObject& right = Add(lv, "Prava stavby", {{"Index", 5u}});
  // Matches the parcel by "P1" and has no index yet; the check fills in 4, the index of that
  // parcel.
  TKXDataObject& present = Add(right, "Pozemky", {{"Id", "P1"}});
  // The two number parts are reported joined by a slash, 140/2; the next record has no second part
  // and is reported as 141.
  Add(right, "Pozemky", {{"Id", "P8"}, {"LV", "77"}, {"PCKmen", "140"}, {"PCPoddeleni", "2"}});
  Add(right, "Pozemky", {{"Id", "P9"}, {"LV", "78"}, {"PCKmen", "141"}});
  // Names a parcel that isn't entered either, but the right is unused and so must not add a third
  // error.
  TKXDataObject& unused = Add(lv, "Prava stavby", {{"Index", 6u}, {"IsUsed", false}});
  Add(unused, "Pozemky", {{"Id", "P7"}});

  EXPECT_FALSE(Consistency());
  EXPECT_EQ(present.GetDword("Index"), 4u);
  // The link to the parcel that was found is written although the same run reports two missing
  // deeds.
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), 5u);
  const std::vector<std::string> expected = {
      Error("Chybí vložen list vlastnictví č. 77 pro pozemek p.č. 140/2, ke kterému se váže právo stavby.\r\n"_cp),
      Error("Chybí vložen list vlastnictví č. 78 pro pozemek p.č. 141, ke kterému se váže právo stavby.\r\n"_cp),
  };
  EXPECT_EQ(Findings(consist), expected);
}

// --- links of the future state ----------------------------------------------------------------

const char* const kLabelBs = "Dolní Lhota, č.p. 12, LV 10, k.ú. Lhota"_cp;

// One value of the unit's "StavbaIdx", with the type of appraisal that decides whether it is
// required.
struct UnitLinkCase {
  const char* name;
  std::uint16_t type;
  std::uint32_t buildingIndex;
  bool linked;
};

TEST_F(FunctionalUnitChecksTest, EveryUnitOfTheFutureStateNamesItsBuilding) {
  // Being part of a building right, this building needs no parcel, which keeps the findings of
  // this test to those about the unit.
  Add(lvBs, "Stavby", {{"Index", 1u}, {"JeSoucastiPS", true}});
  TKXDataObject& parcel = Add(lvBs, "Pozemky", {{"Index", 2u}, {"StavbaJeSoucasti", true}});
  // Index 3 exists only inside the parcel, so the second case passes only if buildings that are
  // part of parcels are searched too.
  Add(parcel, "StavbySoucasti", {{"Index", 3u}});
  // Unused and removed from the unit, yet the link is still demanded of it.
  TKXDataObject& unit =
      Add(lvBs, "Jednotky", {{"CisloStavby", "12"}, {"CisloJednotky", "3"}, {"IsUsed", false}, {"FCDelItem", true}});
  const UnitLinkCase cases[] = {
      {"a building of the unit", kUnitType, 1, true},
      {"a building part of a parcel of the unit", kUnitType, 3, true},
      {"no building", kUnitType, kEmptyDword, false},
      {"no unit appraisal", kBuildingType, kEmptyDword, true},
  };
  for (const UnitLinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    titlePage.SetWord("Typ nemovitosti", c.type);
    // The same unit is reused with a new link each time, so the list has to be cleared before the
    // check runs again.
    unit.SetDword("StavbaIdx", c.buildingIndex);
    consist.Clear();
    EXPECT_EQ(Links(), c.linked);
    std::vector<std::string> expected;
    if (!c.linked)
      expected.push_back(Error("Jednotka 12/3 musí mít uveden odkaz na budovu ve které se nachází."_cp));
    EXPECT_EQ(Findings(consist), expected);
  }
}

// One building and what surrounds it. Both flags false means the check passes; each flag stands
// for one error text.
struct BuildingLinkCase {
  const char* name;
  std::function<void(TKXDataObject& deed, TKXDataObject& building)> fill;
  bool noParcel;
  bool partOfMany;
};

TEST_F(FunctionalUnitChecksTest, EveryBuildingOfTheFutureStateStandsOnAParcel) {
  // Makes the step that adds a parcel linked to the building through "StavbaIdx" 7, the index the
  // building gets below.
  auto parcel = [](bool partOf, bool removed) {
    return [=](TKXDataObject& deed, TKXDataObject&) {
      Add(deed, "Pozemky", {{"StavbaIdx", 7u}, {"StavbaJeSoucasti", partOf}, {"FCDelItem", removed}});
    };
  };
  // Chains two fill steps. They are copied into the result, so the temporary lambdas given as
  // arguments may go away before it runs.
  auto both = [](auto first, auto second) {
    return [=](TKXDataObject& deed, TKXDataObject& building) {
      first(deed, building);
      second(deed, building);
    };
  };
  // One parcel that has the building as its part beside another it merely stands on is accepted;
  // two that have it as their part are not. Removed parcels count for neither rule. A building in
  // a building right, or one removed from the unit, needs no parcel.
  const BuildingLinkCase cases[] = {
      {"on a parcel", parcel(false, false), false, false},
      {"part of one parcel", both(parcel(true, false), parcel(false, false)), false, false},
      {"on no parcel", [](TKXDataObject&, TKXDataObject&) {}, true, false},
      {"only on a removed parcel", parcel(false, true), true, false},
      {"part of two parcels", both(parcel(true, false), parcel(true, false)), false, true},
      {"a removed parcel does not count", both(parcel(true, false), parcel(true, true)), false, false},
      {"part of a building right",
       [](TKXDataObject&, TKXDataObject& building) { building.SetBool("JeSoucastiPS", true); }, false, false},
      {"removed from the unit", [](TKXDataObject&, TKXDataObject& building) { building.SetBool("FCDelItem", true); },
       false, false},
  };
  for (const BuildingLinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataClassObject record{&DC_LISTY_VLASTNICTVI};
    TKXDataObject& deed = AddLv(record, "10", 600001, kFuture);
    deed.SetString("KU TXT", "Lhota");
    TKXDataObject& building =
        Add(deed, "Stavby", {{"Index", 7u}, {"CastObce", "Dolní Lhota"_cp}, {"TypStavbyCode", 0u}, {"CP", "12"}});
    c.fill(deed, building);
    TKXConsistList list;
    // Passing is derived from the two flags, so the return value and the findings can't be
    // expected to disagree.
    EXPECT_EQ(CheckFunctionalUnitLinks(titlePage, record, record.GetList(kFuture), list),
              !c.noParcel && !c.partOfMany);
    std::vector<std::string> expected;
    if (c.noParcel)
      expected.push_back(
          Error(Composed({"Stavba ", kLabelBs, " nemá uveden pozemek na kterém se nachází."_cp}).c_str()));
    if (c.partOfMany)
      expected.push_back(Error(Composed({"Stavba ", kLabelBs, " je evidována jako součást více pozemků."_cp}).c_str()));
    EXPECT_EQ(Findings(list), expected);
  }
}

TEST_F(FunctionalUnitChecksTest, AFutureBuildingMayStandOnAParcelOfTheCurrentState) {
  // The parcel exists in the current list alone; the future deed has no parcel, so the check has
  // to look beyond the list it is given.
  Add(lv, "Pozemky", {{"Index", 20u}, {"PCKmen", "120"}, {"StavbaIdx", 7u}});
  // Ties parcel 20 to building 7 before the check. Links then takes the building as standing on it
  // and lists its number "120".
  LinkParcelToBuilding(identification, 7, 20);
  // Starts with a right index of 99 that no right in the future state confirms; the check empties
  // it.
  TKXDataObject& building = Add(lvBs, "Stavby", {{"Index", 7u}, {"IdxPravoStavby", 99u}});

  EXPECT_TRUE(Links());
  EXPECT_TRUE(consist.IsEmpty());
  EXPECT_EQ(building.GetString("NaPozemkuPC"), "120");
  EXPECT_EQ(building.GetDword("IdxPravoStavby"), kEmptyDword);
}

// One link from a parcel to a building, with the parcel's own removal, and whether an error is
// expected.
struct BuiltUpCase {
  const char* name;
  std::uint32_t buildingIndex;
  bool parcelRemoved;
  bool reported;
};

TEST_F(FunctionalUnitChecksTest, EveryBuiltUpParcelOfTheFutureStateLiesUnderABuildingOfTheUnit) {
  Add(lvBs, "Stavby", {{"Index", 1u}, {"JeSoucastiPS", true}});
  // Has the index the second case uses, but a building removed from the unit can't hold the
  // parcel, so the case is reported like an unknown index.
  Add(lvBs, "Stavby", {{"Index", 2u}, {"JeSoucastiPS", true}, {"FCDelItem", true}});
  TKXDataObject& parcel = Add(lvBs, "Pozemky", {{"Index", 3u}, {"PCKmen", "120"}});
  // Index 9 belongs to no building. It is reported while the parcel is in the unit and ignored
  // once the parcel is removed; an empty index means that the parcel isn't built up.
  const BuiltUpCase cases[] = {
      {"under a building of the unit", 1, false, false},
      {"under a building removed from the unit", 2, false, true},
      {"under an unknown building", 9, false, true},
      {"under no building", kEmptyDword, false, false},
      {"removed from the unit", 9, true, false},
  };
  for (const BuiltUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both fields are set in each case, since the parcel record is shared and the last case alone
    // marks it as removed.
    parcel.SetDword("StavbaIdx", c.buildingIndex);
    parcel.SetBool("FCDelItem", c.parcelRemoved);
    consist.Clear();
    EXPECT_EQ(Links(), !c.reported);
    std::vector<std::string> expected;
    if (c.reported)
      expected.push_back(
          Error("Pozemek 120, LV 10, k.ú. Lhota je zastavěn stavbou, která není ve funkčním celku."_cp));
    EXPECT_EQ(Findings(consist), expected);
  }
}

TEST_F(FunctionalUnitChecksTest, BuildingRightsOfTheFutureStateAreLinkedByIndex) {
  TKXDataObject& building = Add(lvBs, "Stavby", {{"Index", 1u}, {"JeSoucastiPS", true}});
  // Carries an earlier right index, 8, that no right backs, so it must be empty after the check.
  TKXDataObject& other = Add(lvBs, "Stavby", {{"Index", 2u}, {"JeSoucastiPS", true}, {"IdxPravoStavby", 8u}});
  TKXDataObject& parcel = Add(lvBs, "Pozemky", {{"Index", 3u}});
  // Unused, and its links are written all the same: to building 1 and, through "ParcelaIdx", to
  // parcel 3.
  TKXDataObject& right = Add(lvBs, "Prava stavby", {{"Index", 4u}, {"StavbaIdx", 1u}, {"IsUsed", false}});
  TKXDataObject& known = Add(right, "Pozemky", {{"ParcelaIdx", 3u}});
  // No parcel has index 9, so this record keeps its earlier 55, and no finding is expected for it.
  TKXDataObject& unknown = Add(right, "Pozemky", {{"ParcelaIdx", 9u}, {"Index", 55u}});

  EXPECT_TRUE(Links());
  EXPECT_TRUE(consist.IsEmpty());
  EXPECT_EQ(known.GetDword("Index"), 3u);
  EXPECT_EQ(unknown.GetDword("Index"), 55u);
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), 4u);
  EXPECT_EQ(building.GetDword("IdxPravoStavby"), 4u);
  EXPECT_EQ(other.GetDword("IdxPravoStavby"), kEmptyDword);
}

// --- unregistered properties ------------------------------------------------------------------

TEST(UnregisteredPropertiesTest, EveryRowNamesItsDeedKindAndDescription) {
  TKXDataClassObject deed{&DC_LV};
  const char* const deedMissing =
      "Na řádku č. 2 neregistrovaných nemovitostí musí být uveden odkaz na list vlastnictví.\r\n"_cp;
  const char* const kindMissing = "Na řádku č. 2 neregistrovaných nemovitostí musí být uveden Druh nemovitosti.\r\n"_cp;
  const char* const descriptionMissing =
      "Na řádku č. 2 neregistrovaných nemovitostí musí být uveden Popis neregistrované nemovitosti.\r\n"_cp;
  const char* const thirdDescriptionMissing =
      "Na řádku č. 3 neregistrovaných nemovitostí musí být uveden Popis neregistrované nemovitosti.\r\n"_cp;
  // Complete, so it gives no error, but it counts in the numbering: the rows with errors are the
  // second and the third.
  Add(deed, "Neregistrovane", {{"IdxLV", 1u}, {"TypNemovitosti", 2u}, {"Popis", "kůlna"_cp}});
  // An empty row fails all three rules and gives three errors in the order deed, kind,
  // description. The check then goes on to the third row, which lacks only its description.
  Add(deed, "Neregistrovane", {});
  Add(deed, "Neregistrovane", {{"IdxLV", 1u}, {"TypNemovitosti", 2u}});
  TKXConsistList list;

  EXPECT_FALSE(CheckUnregisteredProperties(deed.GetList("Neregistrovane"), list));
  const std::vector<std::string> expected = {Error(deedMissing), Error(kindMissing), Error(descriptionMissing),
                                             Error(thirdDescriptionMissing)};
  EXPECT_EQ(Findings(list), expected);
}

TEST(UnregisteredPropertiesTest, CompleteRowsAndNoListPass) {
  TKXDataClassObject deed{&DC_LV};
  // Kind 0 counts as filled in; an empty field, as in the rows of the test above, does not.
  Add(deed, "Neregistrovane", {{"IdxLV", 1u}, {"TypNemovitosti", 0u}, {"Popis", "kůlna"_cp}});
  TKXConsistList list;
  EXPECT_TRUE(CheckUnregisteredProperties(deed.GetList("Neregistrovane"), list));
  // Without a list there is nothing to check, and the result is a pass with no finding.
  EXPECT_TRUE(CheckUnregisteredProperties(nullptr, list));
  EXPECT_TRUE(list.IsEmpty());
}

// --- the whole chain --------------------------------------------------------------------------

// A family house: one owner, the building part of its parcel in both states, a garden, a
// building right on a further parcel and one unregistered shed.
TEST_F(FunctionalUnitChecksTest, ACompleteFunctionalUnitPassesEveryCheckWithoutFinding) {
  // Makes the definition ask for a building right as well, which the right added below provides.
  titlePage.SetBool("Is pravo stavby", true);
  // Both states get the same records, so that the check of the current state and that of the
  // future state see the same property.
  for (TKXDataObject* deed : {static_cast<TKXDataObject*>(&lv), static_cast<TKXDataObject*>(&lvBs)}) {
    // Has no share filled in and so adds nothing to the sum of the deed.
    Add(*deed, "Vlastnici", {});
    TKXDataObject& house = Add(*deed, "Stavby", {{"Index", 1u}, {"Id", "B1"}, {"IdLV", "LV-A"}, {"CP", "12"}});
    // The site has the id and the deed of the plot below, so the building is matched and no parcel
    // is found missing.
    Add(house, "NaPozemcich", {{"Id", "P1"}, {"IdLV", "LV-A"}});
    TKXDataObject& plot = Add(*deed, "Pozemky", {{"Index", 2u},
                                                {"Id", "P1"},
                                                {"IdLV", "LV-A"},
                                                {"PCKmen", "120"},
                                                {"StavbaIdx", 1u},
                                                {"StavbaJeSoucasti", true}});
    Add(plot, "StavbySoucasti", {{"Id", "B1"}, {"IdLV", "LV-A"}});
    Add(*deed, "Pozemky", {{"Index", 3u}, {"Id", "P2"}, {"IdLV", "LV-A"}, {"PCKmen", "121"}});
    TKXDataObject& right = Add(*deed, "Prava stavby", {{"Index", 4u}});
    // Carries both keys on purpose: "Id" is matched in the current state and "ParcelaIdx" in the
    // future state.
    Add(right, "Pozemky", {{"Id", "P2"}, {"ParcelaIdx", 3u}});
  }
  Add(identification, "Neregistrovane", {{"IdxLV", 1u}, {"TypNemovitosti", 1u}, {"Popis", "kůlna"_cp}});

  // Runs on the future list, while the two checks after it use the current and the future one. All
  // add to the same consist, so a warning from any of them would show at the end.
  EXPECT_TRUE(CheckFunctionalUnitDefinition(titlePage, Future(), kBuildingType, consist));
  EXPECT_TRUE(Consistency());
  EXPECT_TRUE(Links());
  EXPECT_TRUE(CheckUnregisteredProperties(identification.GetList("Neregistrovane"), consist));
  // Comparing the full list catches warnings too, which the true results above would let through.
  EXPECT_EQ(Findings(consist), std::vector<std::string>{});
}

}  // namespace
