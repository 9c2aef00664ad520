/*
 * Checks how an appraisal walks its objects and methods for errors and warnings: which objects are
 * visited, which methods are asked, and when the walk ends early. A negative price gives a method
 * one predictable error, so counting list items tells how many methods were reached. A true answer
 * from IsConsistent goes with an error here, not with an empty list.
 */
#include "TestMethodology.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXList.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PosudekPart.h"

#include <gtest/gtest.h>

#include <string>

using reviewtest::AddObject;
using reviewtest::TestMethodology;

namespace {

class PosudekCheckTest : public ::testing::Test {
 protected:
  // Each object's cost method takes part with a negative price, so every checked object adds
  // one error named by the object.
  TKXObject* AddChecked(TKXMSection* section, bool future, const char* name) {
    TKXObject* object = AddObject(review, section, future, name);
    object->GetMethod(0)->SetTakesPart(true);
    object->GetMethod(0)->GetData().SetDouble("Cena", -1.0);
    object->GetMethod(0)->GetData().SetString("Poznamka", name);
    return object;
  }


  // Declared before review, which is built from its methodology pointer and is destroyed first.
  TestMethodology m;
  TKXReview review{m.methodology};
};

std::uint32_t Count(TKXConsistList& list, EKXConsistItemType type) {
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < list.Count(); ++i) count += list.GetItem(i).GetType() == type;
  return count;
}

TEST_F(PosudekCheckTest, UsedAndActiveObjectsOfBothStatesCheckTheirMethods) {
  AddChecked(m.land, false, "a");
  AddChecked(m.buildings, true, "b");
  // Land of the future state adds no error even with "Is used" set to true.
  AddChecked(m.land, true, "c")->GetData().SetBool("Is used", true);
  AddChecked(m.buildings, false, "d")->GetData().SetBool("Is used", false);
  AddChecked(m.buildings, false, "e")->GetData().SetBool("Is active", false);
  TKXConsistList list;
  review.IsConsistent(list);
  // The current land object and the future building; never the future land, the unused or the
  // inactive object.
  EXPECT_EQ(Count(list, ciError), 2u);
}

TEST_F(PosudekCheckTest, OnlyMethodsThatTakePartAreChecked) {
  TKXObject* object = AddChecked(m.buildings, false, "a");
  TKXConsistList list;
  // The answer is the last method's: the yield method's price is fine.
  EXPECT_FALSE(object->IsConsistent(list));
  EXPECT_EQ(list.Count(), 1u);
  object->GetMethod(1)->SetTakesPart(false);
  TKXConsistList first;
  // With the yield method out, the cost method is the last one asked, so its error becomes the
  // answer.
  EXPECT_TRUE(object->IsConsistent(first));
  object->GetMethod(0)->SetTakesPart(false);
  TKXConsistList second;
  // No method was asked, so the answer is false and nothing is listed.
  EXPECT_FALSE(object->IsConsistent(second));
  EXPECT_TRUE(second.IsEmpty());
}

TEST_F(PosudekCheckTest, AnErrorOfTheMethodologysCheckStopsTheCheck) {
  AddChecked(m.buildings, false, "a");
  review.GetRootData().SetString("Poznamka", "chyba");
  TKXConsistList list;
  EXPECT_TRUE(review.IsConsistent(list));
  // One item only: the negative price of the building is not reached once the note "chyba" has
  // raised its error.
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.GetItem(0).GetSource(), "Poznamka");
}

TEST_F(PosudekCheckTest, OnAnAppraisalDividedIntoPartsEachMethodsObjectMustNameAPart) {
  review.GetRootData().SetByte("Titulni strana.Druh casti", 2);
  auto* part = new TKXPart;
  part->GetData().SetDword("Id", 3);
  review.GetParts().Insert(part);
  struct Case {
    std::uint32_t partIndex;
    std::uint32_t after;
    std::uint32_t warnings;
  };
  // Only a part with id 3 exists. Index 3 passes; 7 matches no part, so it is reset to kNoPart
  // with a warning; kAllParts and kNoPart keep their value but are warned about as well.
  const Case cases[] = {{3, 3, 0}, {7, kNoPart, 1}, {kAllParts, kAllParts, 1}, {kNoPart, kNoPart, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partIndex);
    // A new object for each case, since the check itself may rewrite "Part index".
    TKXObject* object = AddObject(review, m.buildings);
    object->GetData().SetDword("Part index", c.partIndex);
    TKXConsistList list;
    object->GetMethod(0)->IsConsistent(list);
    EXPECT_EQ(object->GetData().GetDword("Part index"), c.after);
    EXPECT_EQ(Count(list, ciWarning), c.warnings);
    EXPECT_EQ(Count(list, ciError), 0u);
    if (c.warnings && list.Count() > 0) {
      EXPECT_EQ(list.GetItem(0).GetText(), "není určena část posudku"_cp);
    }
  }
}

TEST_F(PosudekCheckTest, ADividedAppraisalWithoutPartsIsAnError) {
  review.GetRootData().SetByte("Titulni strana.Druh casti", 2);
  TKXObject* object = AddObject(review, m.buildings);
  TKXConsistList list;
  object->GetMethod(0)->IsConsistent(list);
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.GetItem(0).GetText(), "chybí vyplnit seznam části v identifikaci posudku"_cp);
  EXPECT_EQ(list.GetItem(0).GetSource(), "Part index");
  // Other kinds of division do not ask for parts.
  review.GetRootData().SetByte("Titulni strana.Druh casti", 1);
  TKXConsistList other;
  object->GetMethod(0)->IsConsistent(other);
  EXPECT_TRUE(other.IsEmpty());
}

}  // namespace
