/*
 * Exercises the helpers under the lists of valued objects: finding or making a section's object,
 * choosing its method, showing its value, copying, swapping, asking before deletion and taking
 * over the other state's objects. The tests fill the bundles through the fixture's Add, call the
 * helpers and check the objects or the bundle's order. All sections of a state share one bundle,
 * so several tests mix in land objects that must stay untouched.
 */
#include "appraisal/sections/approach/ApproachObjects.h"
#include "appraisal/sections/approach/ObjectListRules.h"

#include "ApproachFixture.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using approachtest::ApproachFixture;

class ApproachObjectsTest : public ApproachFixture {
 protected:
  std::vector<std::string> Names(bool future) {
    std::vector<std::string> names;
    ForEachObject(*document, future,
                  [&names](TKXObject& object) { names.push_back(object.GetData().GetString("Name").c_str()); });
    return names;
  }
  std::vector<std::uint32_t> Uids(bool future) {
    std::vector<std::uint32_t> uids;
    ForEachObject(*document, future, [&uids](TKXObject& object) { uids.push_back(object.GetData().GetDword("UID")); });
    return uids;
  }
};

// The lookup must pass over the land object and append a building, which takes UID 100 and leaves
// the counter at 101. Both states draw from that one counter, so the future object gets 101.
TEST_F(ApproachObjectsTest, ASectionsObjectIsMadeOnceWithTheNextUid) {
  EXPECT_EQ(FindMethodologySection(methodology, "SG_VYNOSY"), methodology->FindSection("SG_VYNOSY"));
  EXPECT_EQ(FindMethodologySection(methodology, "SG_JINE"), nullptr);
  EXPECT_EQ(FindMethodologySection(nullptr, "SG_VYNOSY"), nullptr);

  Add("SG_POZEMKY", "pozemek", 1);
  TKXObject* cost = FindOrCreateSectionObject(*document, "SG_OBJEKTY", false);
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(SectionCodeOf(*cost), "SG_OBJEKTY");
  EXPECT_EQ(cost->GetData().GetDword("UID"), 100u);
  EXPECT_EQ(Root().GetDword("Object UID"), 101u);
  EXPECT_EQ(document->Objects(false)->GetCount(), 2) << "appended";
  EXPECT_EQ(cost->MethodCount(), 1);
  EXPECT_EQ(FindOrCreateSectionObject(*document, "SG_OBJEKTY", false), cost) << "found again";

  TKXObject* future = FindOrCreateSectionObject(*document, "SG_OBJEKTY", true);
  EXPECT_NE(future, cost);
  EXPECT_EQ(document->Objects(true)->GetCount(), 1);
  EXPECT_EQ(future->GetData().GetDword("UID"), 101u);
}

// Both 0 and 65535 count as an unset variant. The reset of the method index from 3 to 0 shows in
// the first round only, since the second starts at 0.
TEST_F(ApproachObjectsTest, TheFirstMethodSetsAnUnsetVariant) {
  TKXObject& object = Add("SG_POROVNANI", "a", 1);
  object.GetData().SetWord("Method index", 3);
  for (std::uint16_t unset : {std::uint16_t(0), std::uint16_t(65535)}) {
    object.GetData().SetWord("Variant index", unset);
    EXPECT_EQ(SelectFirstMethod(object), object.GetMethod(0));
    EXPECT_EQ(object.GetData().GetWord("Variant index"), 3) << "the first method's variant";
    EXPECT_EQ(object.GetData().GetWord("Method index"), 0);
  }
  // FirstMethodOf finds the same method but, with the variant set, writes neither index.
  object.GetData().SetWord("Variant index", 4);
  object.GetData().SetWord("Method index", 2);
  EXPECT_EQ(FirstMethodOf(object), object.GetMethod(0));
  EXPECT_EQ(object.GetData().GetWord("Variant index"), 4) << "a set variant is kept";
  EXPECT_EQ(object.GetData().GetWord("Method index"), 2) << "left alone";

  object.Methods().Clear(true);
  EXPECT_EQ(SelectFirstMethod(object), nullptr);
}

TEST_F(ApproachObjectsTest, ListValuesAreTheSelectedMethodsOrZeroOnAnError) {
  TKXObject& object = Add("SG_OBJEKTY", "Hala A", 1234567.89);
  // 1234567.89 is rounded to 1 234 568 and grouped with CP1250 no-break spaces, while the
  // refreshed value keeps two decimals and no grouping. The literal is cut after each \xA0 because
  // a hex escape would otherwise swallow the digits behind it.
  EXPECT_EQ(ObjectListValue(object), "1\xA0" "234\xA0" "568 K\xE8");
  EXPECT_EQ(ObjectListRefreshedValue(object), "1234567,89 Kč"_cp);
  // Index 7 lies beyond the object's single method. The -5 set further down makes CheckValue
  // report an error, and both texts then show zero instead of a negative amount.
  object.GetData().SetWord("Method index", 7);
  EXPECT_EQ(SelectedMethod(object), object.GetMethod(0)) << "out of range: the first";
  object.GetMethod(0)->GetData().SetDouble("Hodnota", -5);
  EXPECT_EQ(ObjectListValue(object), "0,00 Kč"_cp);
  EXPECT_EQ(ObjectListRefreshedValue(object), "0,00 Kč"_cp);
  object.Methods().Clear(true);
  EXPECT_EQ(ObjectListValue(object), "0,00 Kč"_cp);
}

TEST_F(ApproachObjectsTest, NewAndCopiedObjectsTakeTheNextUid) {
  TKXMSection* section = methodology->FindSection("SG_VYNOSY");
  std::unique_ptr<TKXObject> fresh(CreateListObject(*document, section, nullptr));
  EXPECT_EQ(fresh->GetSection(), section);
  EXPECT_EQ(fresh->GetDocument(), document.get());
  EXPECT_EQ(fresh->MethodCount(), 1);
  EXPECT_EQ(fresh->GetData().GetDword("UID"), 100u);

  TKXObject& source = Add("SG_VYNOSY", "byt 1", 250);
  // UID 7 differs from the counter's next number, so the copy's 101 proves a fresh UID and not one
  // taken from its source.
  source.GetData().SetDword("UID", 7);
  source.GetMethod(0)->SetTakesPart(true);
  std::unique_ptr<TKXObject> copy(CreateListObject(*document, section, &source));
  EXPECT_EQ(copy->GetData().GetDword("UID"), 101u);
  EXPECT_STREQ(copy->GetData().GetString("Name").c_str(), "byt 1");
  EXPECT_EQ(copy->GetMethod(0)->GetData().GetDouble("Hodnota"), 250);
  EXPECT_NE(copy->GetMethod(0), source.GetMethod(0));
  // The test never asks for the copy's value, yet its result record already holds the 250 that
  // ComputeValue writes there.
  EXPECT_EQ(copy->GetMethod(0)->GetResultData().GetDouble("Hodnota"), 250) << "computed once";
}

TEST_F(ApproachObjectsTest, AMoveSwapsTwoObjectsAndRefusesOneNotInTheBundle) {
  TKXObject& a = Add("SG_OBJEKTY", "A", 1);
  Add("SG_POZEMKY", "p1", 1);
  TKXObject& b = Add("SG_OBJEKTY", "B", 1);
  Add("SG_POZEMKY", "p2", 1);
  TKXList& bundle = *document->Objects(false);
  ASSERT_TRUE(SwapBundleObjects(bundle, &b, &a));
  EXPECT_EQ(Names(false), (std::vector<std::string>{"B", "p1", "A", "p2"})) << "the land keeps its places";
  ASSERT_TRUE(SwapBundleObjects(bundle, &b, &a));
  EXPECT_EQ(Names(false), (std::vector<std::string>{"A", "p1", "B", "p2"}));

  // The stranger is a real object, but of the future bundle; a refused swap must also leave the
  // partner that is in the bundle where it was.
  TKXObject& stranger = Add("SG_OBJEKTY", "F", 1, true);
  EXPECT_FALSE(SwapBundleObjects(bundle, &stranger, &b));
  EXPECT_FALSE(SwapBundleObjects(bundle, &b, nullptr));
  EXPECT_EQ(Names(false), (std::vector<std::string>{"A", "p1", "B", "p2"})) << "nothing moved";
}

TEST_F(ApproachObjectsTest, TheDeleteQuestionNamesTheObject) {
  EXPECT_EQ(DeleteObjectQuestion(Add("SG_OBJEKTY", "Hala A", 1)), "Chcete objekt \"Hala A\" opravdu smazat?");
  EXPECT_EQ(DeleteObjectQuestion(Add("SG_OBJEKTY", "", 1)), "Chcete objekt opravdu smazat?");
}

// The first flag names the state that receives, the last whether its own objects of the section
// are removed first. The first call appends three future buildings behind the current objects; the
// second drops those three from the future state and appends the current state's five buildings
// behind its land, which is neither copied nor removed.
TEST_F(ApproachObjectsTest, TheTakeOverCopiesTheOtherStatesObjectsOfTheSection) {
  Add("SG_OBJEKTY", "stary 1", 1);
  Add("SG_POZEMKY", "pozemek", 1);
  Add("SG_OBJEKTY", "stary 2", 1);
  for (const char* name : {"novy 1", "novy 2", "novy 3"}) Add("SG_OBJEKTY", name, 1, true);
  Add("SG_POZEMKY", "budouci pozemek", 1, true);
  EXPECT_TRUE(StateHoldsSection(*document, false, "SG_OBJEKTY"));
  EXPECT_FALSE(StateHoldsSection(*document, false, "SG_VYNOSY"));

  TakeOverOtherState(*document, false, "SG_OBJEKTY", false);
  EXPECT_EQ(Names(false),
            (std::vector<std::string>{"stary 1", "pozemek", "stary 2", "novy 1", "novy 2", "novy 3"}));
  const std::vector<std::uint32_t> uids = Uids(false);
  // The copies start at position 3, behind the three objects already there, and take UIDs 100 to
  // 102 from the counter.
  EXPECT_EQ(std::vector<std::uint32_t>(uids.begin() + 3, uids.end()), (std::vector<std::uint32_t>{100, 101, 102}));
  EXPECT_EQ(Names(true).size(), 4u) << "the source stays";

  TakeOverOtherState(*document, true, "SG_OBJEKTY", true);
  EXPECT_EQ(Names(true), (std::vector<std::string>{"budouci pozemek", "stary 1", "stary 2", "novy 1", "novy 2",
                                                   "novy 3"}))
      << "the future objects of the section are replaced";
}

}  // namespace
