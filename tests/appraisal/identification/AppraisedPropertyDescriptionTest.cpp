/*
 * Checks the texts and shares that describe an appraised property: house numbers, unit names, the
 * owners' share and the flag for a common deed. The fixture builds two deeds with buildings,
 * units, owners and a parcel linked by index, and a title page whose property type and building
 * state decide which valued objects count. A test turns short object specs into a view, calls one
 * of the describing functions and compares its output arguments. The outputs are filled with stale
 * values beforehand, so a function that leaves one unset is noticed. Shares are compared as
 * reduced fractions.
 */
#include "appraisal/identification/texts/AppraisedPropertyDescription.h"

#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/appraisal/identification/PropertyTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::Apply;
using lvtest::kNoBuilding;
using lvtest::SetShare;

// The appraisal as the descriptions read it: a title page with the property type and the
// building state, valued objects with their "Is used"/"Is active" flags, and the cost method's
// data naming the appraised unit or building.
DataItem descriptionTitlePageItems[] = {
    {"Typ nemovitosti", dtWord, nullptr, 0, 0, 1, nullptr},
    {"Typ stavby", dtDword, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass descriptionTitlePageClass;
DataItem descriptionObjectItems[] = {
    {"Is used", dtBool, nullptr, 0, 0, 1, nullptr},
    {"Is active", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass descriptionObjectClass;
// The index can mean a unit or a building, depending on which function reads it.
DataItem descriptionMethodItems[] = {
    {"IdxStavbaLV", dtDword, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass descriptionMethodClass;

constexpr std::uint32_t kCurrentState = 1;   // class 1
constexpr std::uint32_t kSeparateFuture = 4; // class 3

// One valued object: its section, flags and the index its cost method names (none: no method).
struct ObjectSpec {
  // With the defaults, {3} is a used and active object of the section SG_OBJEKTY whose method
  // names index 3.
  std::uint32_t index;
  const char* section = "SG_OBJEKTY";
  bool used = true;
  bool active = true;
  bool withMethod = true;
};

// Output arguments with values no case expects, so an output left untouched fails its comparison.
// The flag is the exception: it starts as true, and some cases expect it to stay so.
struct Description {
  AnsiString houseNumbers = "stale";
  AnsiString buildingNumber = "stale";
  AnsiString units = "stale";
  TKXFraction share{7, 9, false};
  bool sameLv = true;
};

// Deed 100: building 2 ("1234"), its parcel 30, and units 3 and 4 in it (54/1000 and 46/1000 of
// the common parts), owned wholly; deed 205: building 12 ("12"), units 13 (1/2 of its owners,
// 1/10 of the common parts) and 14 in it; buildings 15 ("14") and 16 entered by hand with their
// free text, units 17, 18 and 19 by hand in building 16, in none and in building 12.
class AppraisedPropertyDescriptionTest : public testing::Test {
 protected:
  // This has to run before the fixture is constructed, because its title page member is built on
  // one of these classes.
  static void SetUpTestSuite() {
    DeclareStandIn(descriptionTitlePageClass, "DC_APPRAISED_DESCRIPTION_TITLE_PAGE", descriptionTitlePageItems);
    DeclareStandIn(descriptionObjectClass, "DC_APPRAISED_DESCRIPTION_OBJECT", descriptionObjectItems);
    DeclareStandIn(descriptionMethodClass, "DC_APPRAISED_DESCRIPTION_METHOD", descriptionMethodItems);
  }

  void SetUp() override {
    identification.SetByte("LV mode", 1);
    Building(lv100, 2, "1234");
    Add(lv100, "Pozemky", {{"Index", 30u}, {"StavbaIdx", 2u}, {"IdLV", "KN100"}});
    Owner(lv100, 1, 1);
    Unit(lv100, 3, 2, "1234", "1", 54, 1000);
    Unit(lv100, 4, 2, "1234", "2", 46, 1000);
    Building(lv205, 12, "12");
    Building(lv205, 15, "14");
    Owner(lv205, 1, 2);
    Unit(lv205, 13, 12, "12", "5", 1, 10);
    // A share of 0/0 stands for a unit without a share of the common parts; it must add nothing to
    // the sum and not spoil it.
    Unit(lv205, 14, 12, "12", "6", 0, 0);
    ByHand(Building(lv205, 16, "16"), "Garáž u lesa"_cp);
    ByHand(Unit(lv205, 17, 16, "", "", 1, 2), "Garáž"_cp);
    ByHand(Unit(lv205, 18, kNoBuilding, "", "", 1, 2), "Sklep");
    ByHand(Unit(lv205, 19, 12, "", "", 1, 2), "Byt v podkroví"_cp);
    Appraise(kSetOfFlats, kCurrentState);
  }

  // All buildings get the cadastre deed id "KN100", on deed 205 too, so that id alone does not
  // tell the two deeds apart.
  TKXDataObject& Building(TKXDataObject& lv, std::uint32_t index, const char* number) {
    return Add(lv, "Stavby", {{"Index", index}, {"CP", number}, {"CPAll", number}, {"IdLV", "KN100"}});
  }

  // Entered by hand and named by its free text.
  static void ByHand(TKXDataObject& item, const char* text) {
    Apply(item, {{"IsManual", true}, {"PomocnaIdent", text}});
    item.SetByte("IsPomocnaIdent", 0);
  }

  // The owner's share applies to the whole deed and weighs the shares of the units on it.
  void Owner(TKXDataObject& lv, std::uint64_t numerator, std::uint64_t denominator) {
    SetShare(Add(lv, "Vlastnici", {{"IsUsed", true}}), "Podil 1", "Podil 2", {numerator, denominator});
  }

  // The building argument links the unit to a building by its index; kNoBuilding leaves it without
  // one. The fraction is the unit's share of the common parts, before the owners' share is
  // applied.
  TKXDataObject& Unit(TKXDataObject& lv, std::uint32_t index, std::uint32_t building, const char* houseNumber,
                      const char* unitNumber, std::uint64_t numerator, std::uint64_t denominator) {
    TKXDataObject& unit = Add(lv, "Jednotky",
                              {{"Index", index},
                               {"StavbaIdx", building},
                               {"CisloStavby", houseNumber},
                               {"CisloJednotky", unitNumber}});
    SetShare(unit, "SPodil 1", "SPodil 2", {numerator, denominator});
    return unit;
  }

  void Appraise(std::uint16_t propertyType, std::uint32_t buildingState) {
    titlePage.SetWord("Typ nemovitosti", propertyType);
    titlePage.SetDword("Typ stavby", buildingState);
  }

  // Creates the data behind each spec and keeps it in records, since the views hold raw pointers
  // that must stay valid until the test ends.
  std::vector<TAppraisedObjectView> Objects(std::initializer_list<ObjectSpec> specs) {
    std::vector<TAppraisedObjectView> objects;
    for (const ObjectSpec& spec : specs) {
      auto& data = records.emplace_back(std::make_unique<TKXDataClassObject>(&descriptionObjectClass));
      data->SetBool("Is used", spec.used);
      data->SetBool("Is active", spec.active);
      // The raw pointer is taken here, before the method is added below: that insertion may
      // reallocate records and leave the reference data dangling, while the object itself stays
      // where it is.
      TAppraisedObjectView object{spec.section, data.get(), {}};
      if (spec.withMethod) {
        auto& method = records.emplace_back(std::make_unique<TKXDataClassObject>(&descriptionMethodClass));
        method->SetDword("IdxStavbaLV", spec.index);
        object.methods.push_back(method.get());
      }
      objects.push_back(object);
    }
    return objects;
  }

  // The future list is empty by default, which suits the tests that appraise the current state.
  TAppraisedPropertyView View(std::initializer_list<ObjectSpec> current, std::initializer_list<ObjectSpec> future = {}) {
    return TAppraisedPropertyView{titlePage, &identification, Objects(current), Objects(future)};
  }

  // Has to stand before the two deeds, because members are initialised in order of declaration and
  // the deeds are added to it.
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject& lv100 = AddLv(identification, "100", 600001);
  TKXDataClassObject& lv205 = AddLv(identification, "205", 600001);
  TKXDataClassObject titlePage{&descriptionTitlePageClass};
  std::vector<std::unique_ptr<TKXDataClassObject>> records;
};

struct DescriptionCase {
  const char* name;
  std::uint16_t propertyType;
  std::vector<ObjectSpec> objects;
  const char* houseNumbers;
  const char* buildingNumber;
  const char* units;
  std::int64_t numerator;
  std::int64_t denominator;
};

TEST_F(AppraisedPropertyDescriptionTest, DescribesTheAppraisedUnitsAndTheirOwnersShareOfTheCommonParts) {
  // A unit adds its share of the common parts times the share of its deed's owners. Units 3 and 4
  // give 54/1000 + 46/1000 = 1/10, unit 13 gives 1/2 * 1/10 = 1/20, and units 3 and 13 together
  // 27/500 + 25/500 = 13/125. Unit 18, entered by hand, adds 1/2 * 1/2 = 1/4, so with unit 3 the
  // sum is 125/500 + 27/500 = 38/125.
  const DescriptionCase cases[] = {
      {"one unit owned wholly", kFlat, {{3}}, "1234", "1234", "1234/1", 27, 500},
      {"two units of one house listed once", kSetOfFlats, {{3}, {4}}, "1234", "1234", "1234/1, 1234/2", 1, 10},
      {"only the first object without a set", kFlat, {{3}, {4}}, "1234", "1234", "1234/1", 27, 500},
      {"the deed's owners weigh the share", kSetOfFlats, {{13}}, "12", "12", "12/5", 1, 20},
      {"a unit without share adds nothing", kSetOfFlats, {{13}, {14}}, "12", "12", "12/5, 12/6", 1, 20},
      {"two houses, the last building's number", kSetOfFlats, {{3}, {13}}, "1234, 12", "12", "1234/1, 12/5", 13, 125},
      {"a manual unit in a manual building: the free text", kSetOfFlats, {{17}}, "Garáž u lesa"_cp, "", "Garáž"_cp, 1, 4},
      {"a manual unit in a cadastre building: its number", kSetOfFlats, {{19}}, "12", "12", "Byt v podkroví"_cp, 1, 4},
      {"a manual unit in no building: no house number", kSetOfFlats, {{18}, {3}}, "1234", "1234", "Sklep, 1234/1",
       38, 125},
      {"units not found and other sections count for nothing", kSetOfFlats,
       {{99}, {3, "SG_POZEMKY"}, {4, "SG_OBJEKTY", true, true, false}}, "", "", "", 0, 1},
      {"an unknown unit still is the first object", kFlat, {{99}, {3}}, "", "", "", 0, 1},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Appraise(c.propertyType, kCurrentState);
    TAppraisedPropertyView view{titlePage, &identification, {}, {}};
    // Objects() takes an initializer list, so the specs of a case are converted one at a time and
    // the single result is copied into the view.
    for (const ObjectSpec& spec : c.objects) view.objects.push_back(Objects({spec}).front());
    Description out;
    DescribeAppraisedBuilding(view, out.houseNumbers, out.buildingNumber, out.units, out.share);
    EXPECT_EQ(out.houseNumbers, c.houseNumbers);
    EXPECT_EQ(out.buildingNumber, c.buildingNumber);
    EXPECT_EQ(out.units, c.units);
    EXPECT_EQ(out.share.GetNumerator(), c.numerator);
    EXPECT_EQ(out.share.GetDenominator(), c.denominator);
  }
}

// Both calls get the same two lists, and the building state alone decides: the separate future
// state reads unit 13, the current one unit 3. The outputs are reused, so the second call must
// replace the first text, not add to it.
TEST_F(AppraisedPropertyDescriptionTest, TheFutureStateObjectsCountWhenTheFutureStateIsSeparate) {
  Description out;
  Appraise(kFlat, kSeparateFuture);
  DescribeAppraisedBuilding(View({{3}}, {{13}}), out.houseNumbers, out.buildingNumber, out.units, out.share);
  EXPECT_EQ(out.units, "12/5");
  Appraise(kFlat, kCurrentState);
  DescribeAppraisedBuilding(View({{3}}, {{13}}), out.houseNumbers, out.buildingNumber, out.units, out.share);
  EXPECT_EQ(out.units, "1234/1");
}

// The building number is not compared for this variant.
struct HbCase {
  const char* name;
  std::vector<ObjectSpec> objects;
  const char* houseNumbers;
  const char* units;
  std::int64_t numerator;
  std::int64_t denominator;
  bool sameLv;  // true also when it is left as it was
};

TEST_F(AppraisedPropertyDescriptionTest, TheMortgageBankVariantTakesTheOwnersOfTheOneCommonBuilding) {
  // The share here is that of the owners alone: units 3 and 4 give 1/1 and not 1/10, and unit 13
  // gives 1/2. It needs one common building, so units 3 and 13 together give 0/1. Unit 13's
  // building 12 has no parcel in this data, and the flag is expected to be false.
  const HbCase cases[] = {
      {"every used and active object, even without a set", {{3}, {4}}, "1234", "1234/1, 1234/2", 1, 1, true},
      {"the owners of the building's deed", {{13}}, "12", "12/5", 1, 2, false},
      {"units in two buildings: no share", {{3}, {13}}, "1234, 12", "1234/1, 12/5", 0, 1, true},
      {"objects not used or not active are left out",
       {{13, "SG_OBJEKTY", false, true}, {13, "SG_OBJEKTY", true, false}, {3}}, "1234", "1234/1", 1, 1, true},
      {"a unit without building leaves the common one", {{18}, {3}}, "1234", "Sklep, 1234/1", 1, 1, true},
      {"no unit found", {{99}}, "", "", 0, 1, true},
  };
  for (const HbCase& c : cases) {
    SCOPED_TRACE(c.name);
    Appraise(kFlat, kCurrentState);
    TAppraisedPropertyView view{titlePage, &identification, {}, {}};
    for (const ObjectSpec& spec : c.objects) view.objects.push_back(Objects({spec}).front());
    Description out;
    DescribeAppraisedBuildingHb(view, out.houseNumbers, out.buildingNumber, out.units, out.share, out.sameLv);
    EXPECT_EQ(out.houseNumbers, c.houseNumbers);
    EXPECT_EQ(out.units, c.units);
    EXPECT_EQ(out.share.GetNumerator(), c.numerator);
    EXPECT_EQ(out.share.GetDenominator(), c.denominator);
    EXPECT_EQ(out.sameLv, c.sameLv);
  }
}

TEST_F(AppraisedPropertyDescriptionTest, TheSameLvFlagComparesTheDeedsOfTheBuildingAndTheParcelUnderIt) {
  struct SameLvCase {
    const char* name;
    const char* parcelLvId;
    bool parcelOnOtherDeed;
    bool sameLv;
  };
  // The building's cadastre id is "KN100". A parcel with an id is compared by that id; with an
  // empty one, the deed whose list holds the parcel decides.
  const SameLvCase cases[] = {
      {"same cadastre deed", "KN100", false, true},
      {"other cadastre deed", "KN205", false, false},
      {"no cadastre deed: the deed holding the parcel", "", false, true},
      {"no cadastre deed, parcel on another deed (moves it, so last)", "", true, false},
  };
  for (const SameLvCase& c : cases) {
    SCOPED_TRACE(c.name);
    TKXDataObject& parcel = Element(lv100, "Pozemky", 0);
    parcel.SetString("IdLV", c.parcelLvId);
    // Moves the parcel from one deed's list to the other. Afterwards lv100 has no parcel left, so
    // fetching element 0 in a further round would find nothing.
    if (c.parcelOnOtherDeed) lv205.GetList("Pozemky")->Insert(lv100.GetList("Pozemky")->Extract(std::uint16_t(0)));
    Description out;
    // Starts from the opposite of the expected value, so a flag that is merely left alone fails.
    out.sameLv = !c.sameLv;
    DescribeAppraisedBuildingHb(View({{3}}), out.houseNumbers, out.buildingNumber, out.units, out.share, out.sameLv);
    EXPECT_EQ(out.sameLv, c.sameLv);
  }
}

struct NumbersCase {
  const char* name;
  std::uint16_t propertyType;
  // The indices name buildings here, not units: 12 has the number "12" and 15 the number "14".
  std::vector<ObjectSpec> objects;
  const char* text;
};

TEST_F(AppraisedPropertyDescriptionTest, BuildingNumbersJoinTheNumbersOfTheAppraisedBuildings) {
  // As with units, a set joins the numbers of all its objects, while another property type takes
  // the first object alone. Index 99 is skipped without leaving a stray separator.
  const NumbersCase cases[] = {
      {"a set of buildings", kSetOfFlats, {{12}, {15}}, "12, 14"},
      {"only the first without a set", kFlat, {{12}, {15}}, "12"},
      {"an unknown building adds nothing", kSetOfFlats, {{99}, {2}}, "1234"},
      {"no cost-method object", kSetOfFlats, {{2, "SG_POZEMKY"}}, ""},
  };
  for (const NumbersCase& c : cases) {
    SCOPED_TRACE(c.name);
    Appraise(c.propertyType, kCurrentState);
    TAppraisedPropertyView view{titlePage, &identification, {}, {}};
    for (const ObjectSpec& spec : c.objects) view.objects.push_back(Objects({spec}).front());
    AnsiString text = "stale";
    AppraisedBuildingNumbers(view, text);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(AppraisedPropertyDescriptionTest, AnAppraisalWithoutIdentificationIsDescribedByNothing) {
  TAppraisedPropertyView view = View({{3}});
  // The object list stays filled, so the empty results come from the missing deeds and not from a
  // lack of objects. The stale texts must still be cleared and the share of 7/9 reset to zero.
  view.identification = nullptr;
  Description out;
  DescribeAppraisedBuildingHb(view, out.houseNumbers, out.buildingNumber, out.units, out.share, out.sameLv);
  EXPECT_EQ(out.units, "");
  EXPECT_EQ(out.share.GetNumerator(), 0);
  AnsiString text = "stale";
  AppraisedBuildingNumbers(view, text);
  EXPECT_EQ(text, "");
}

}  // namespace
