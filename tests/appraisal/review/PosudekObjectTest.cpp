/*
 * Checks how an object builds, rebuilds, copies and sums its methods. A section lists slots, and
 * each slot gives the object one method with a variant, a takes-part flag and a data record;
 * rebuilding, copying, assigning and filling from a template differ in which of these they carry
 * over. Methods keep pointers back to their object and document, so duplicating and assigning are
 * checked for pointing at the new owner. The variant is set before values are, because it decides
 * the class of the record they go into.
 */
#include "TestMethodology.h"

#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <gtest/gtest.h>

using reviewtest::AddObject;
using reviewtest::changes;
using reviewtest::DC_TEST_VECNA;
using reviewtest::TestMethodology;

namespace {

class PosudekObjectTest : public ::testing::Test {
 protected:
  TestMethodology m;
  TKXReview review{m.methodology};
};

// Gives each method as its variant code, then "+" if it takes part or "-" if not, then a space.
// The trailing space belongs to the result, so expected strings end with one too.
std::string VariantsOf(TKXObject& object) {
  std::string codes;
  for (std::uint16_t i = 0; i < object.MethodCount(); ++i) {
    TKXMethod* method = object.GetMethod(i);
    codes += std::string(method->GetVariant()->code) + (method->TakesPart() ? "+" : "-") + " ";
  }
  return codes;
}

TEST_F(PosudekObjectTest, ANewObjectHasOneMethodPerSlotOfItsSection) {
  TKXObject* object = AddObject(review, m.buildings);
  EXPECT_EQ(object->GetData().GetString("Section id"), "ObjektyAll");
  EXPECT_EQ(object->GetSection(), m.buildings);
  EXPECT_EQ(object->GetStoredByte(), 1);
  ASSERT_EQ(object->MethodCount(), 2);
  // The cost slot does not take part by itself; the yield slot always does.
  EXPECT_EQ(VariantsOf(*object), "Vecna A- Vynos A+ ");
  for (std::uint16_t i = 0; i < 2; ++i) {
    EXPECT_EQ(object->GetMethod(i)->GetObject(), object);
    EXPECT_EQ(object->GetMethod(i)->GetDocument(), &review);
  }
  EXPECT_EQ(object->GetMethod(0)->GetData().GetDataClass(), &DC_TEST_VECNA);
  EXPECT_DOUBLE_EQ(object->GetMethod(1)->GetData().GetDouble("Najem"), 12.0);
  // Just the cost variant leaves an entry; "(-)" means there was no variant before it.
  EXPECT_EQ(changes, std::vector<std::string>{"Vecna A(-)"});
}

TEST_F(PosudekObjectTest, RebuildingKeepsTheVariantTakesPartAndValuesOfEachEntry) {
  TKXObject* object = AddObject(review, m.buildings);
  TKXMethod* costMethod = object->GetMethod(0);
  costMethod->SetVariant(m.vecnaB);
  costMethod->SetTakesPart(true);
  costMethod->GetData().SetDouble("Cena", 1500.0);
  costMethod->GetData().SetDouble("Koef", 0.5);
  object->GetMethod(1)->GetData().SetDouble("Najem", 99.0);

  // The land section has one slot, for the cost entry: that method comes over with its variant and
  // values, while the yield method and its 99 are dropped. Methods are fetched again afterwards
  // and not used through costMethod.
  object->RebuildMethods(m.land);
  ASSERT_EQ(object->MethodCount(), 1);
  EXPECT_EQ(VariantsOf(*object), "Vecna B+ ");
  EXPECT_DOUBLE_EQ(object->GetMethod(0)->GetData().GetDouble("Cena"), 1500.0);
  EXPECT_DOUBLE_EQ(object->GetMethod(0)->GetData().GetDouble("Koef"), 0.5);
  EXPECT_EQ(object->GetData().GetString("Section id"), "PozemkyAll");
}

TEST_F(PosudekObjectTest, ADisabledVariantGivesWayToOneThatMayReplaceIt) {
  struct Case {
    const char* name;
    std::vector<TKXMVariant*> disabled;
    const char* expected;
  };
  // Each object starts on B. If B is disabled, A replaces it; with A and B gone, C is next. When
  // nothing is left the rebuild still settles on C and does not fail.
  const Case cases[] = {
      {"nothing disabled", {}, "Vecna B"},
      {"its own variant disabled", {m.vecnaB}, "Vecna A"},
      {"every variant of its kind disabled", {m.vecnaA, m.vecnaB}, "Vecna C"},
      {"every variant disabled", {m.vecnaA, m.vecnaB, m.vecnaC}, "Vecna C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Disabled variants are kept by the review, so the last case's must be cleared before the next
    // object is made.
    review.SetDisabledVariants(nullptr);
    TKXObject* object = AddObject(review, m.land);
    object->GetMethod(0)->SetVariant(m.vecnaB);
    // Disabled only after B was set, so it is the rebuild that has to replace a variant already in
    // use.
    for (TKXMVariant* variant : c.disabled) review.DisableVariant(variant, m.costEntry);
    object->RebuildMethods(m.land);
    EXPECT_STREQ(object->GetMethod(0)->GetVariant()->code, c.expected);
  }
}

TEST_F(PosudekObjectTest, TakingPartComesFromTheOldMethodOrTheSlot) {
  TKXObject* object = AddObject(review, m.buildings);
  object->GetMethod(1)->SetTakesPart(false);
  object->RebuildMethods(m.buildings);
  // The yield slot always takes part; the cost slot keeps the old method's "no".
  EXPECT_EQ(VariantsOf(*object), "Vecna A- Vynos A+ ");
  object->GetMethod(0)->SetTakesPart(true);
  object->RebuildMethods(m.buildings);
  EXPECT_EQ(VariantsOf(*object), "Vecna A+ Vynos A+ ");
}

TEST_F(PosudekObjectTest, TheTotalIsTheRoundedSumOfTheMethodsThatTakePart) {
  struct Case {
    double cost;
    double yield;
    bool costTakesPart;
    bool yieldTakesPart;
    double total;
  };
  // The sum is rounded, not the parts: 1234.4 + 0.1 = 1234.5 gives 1235, while rounding each first
  // would give 1234. Below a half it goes down (1234.45 to 1234), -10.6 goes to -11, and with only
  // the yield method in, 0.2 gives 0.
  const Case cases[] = {
      {1234.4, 0.2, true, true, 1235.0},
      {1234.4, 0.05, true, true, 1234.0},
      {1234.4, 0.1, true, true, 1235.0},
      {-10.6, 0.0, true, true, -11.0},
      {1234.4, 0.2, false, false, 0.0},
      {1234.4, 0.2, false, true, 0.0},
  };
  TKXObject* object = AddObject(review, m.buildings);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost + c.yield);
    object->GetMethod(0)->GetData().SetDouble("Cena", c.cost);
    object->GetMethod(0)->SetTakesPart(c.costTakesPart);
    object->GetMethod(1)->GetData().SetDouble("Cena", c.yield);
    object->GetMethod(1)->SetTakesPart(c.yieldTakesPart);
    EXPECT_DOUBLE_EQ(object->TotalValue(), c.total);
  }
  // The method's own result keeps the fraction; only the object's total is rounded.
  EXPECT_DOUBLE_EQ(object->GetMethod(1)->GetResultData().GetDouble("Hodnota"), 0.2);
}

TEST_F(PosudekObjectTest, ACopyOwnsCopiesOfTheMethods) {
  TKXObject* object = AddObject(review, m.buildings, false, "Dům"_cp);
  object->GetMethod(0)->GetData().SetDouble("Cena", 7.0);
  std::unique_ptr<TKXObject> copy(static_cast<TKXObject*>(object->Duplicate()));
  ASSERT_EQ(copy->MethodCount(), 2);
  EXPECT_NE(copy->GetMethod(0), object->GetMethod(0));
  // The copied methods must point at the copy; pointing at the source would leave them dangling
  // once it is deleted.
  EXPECT_EQ(copy->GetMethod(0)->GetObject(), copy.get());
  EXPECT_EQ(copy->GetMethod(0)->GetDocument(), &review);
  EXPECT_EQ(copy->GetSection(), m.buildings);
  EXPECT_DOUBLE_EQ(copy->GetMethod(0)->GetData().GetDouble("Cena"), 7.0);
  EXPECT_EQ(copy->GetData().GetString("Name"), "Dům"_cp);
}

TEST_F(PosudekObjectTest, AssigningMakesTheObjectACopyInTheOthersDocument) {
  TKXObject* source = AddObject(review, m.buildings, false, "Zdroj");
  source->GetMethod(0)->SetVariant(m.vecnaB);
  source->GetMethod(0)->GetData().SetDouble("Cena", 3.0);
  TKXObject target;
  // The target was made without a document; its document, section, variants and values all come
  // from the source.
  target.BasicAssign(source);
  EXPECT_EQ(target.GetDocument(), &review);
  EXPECT_EQ(target.GetSection(), m.buildings);
  ASSERT_EQ(target.MethodCount(), 2);
  EXPECT_EQ(VariantsOf(target), "Vecna B- Vynos A+ ");
  EXPECT_DOUBLE_EQ(target.GetMethod(0)->GetData().GetDouble("Cena"), 3.0);
  EXPECT_EQ(target.GetMethod(0)->GetObject(), &target);
  EXPECT_EQ(target.GetData().GetString("Name"), "Zdroj");
}

TEST_F(PosudekObjectTest, FillingFromATemplateTakesTheMethodsOfEntriesTheSectionHas) {
  TKXObject* templ = AddObject(review, m.buildings, false, "Vzor");
  templ->GetMethod(0)->SetVariant(m.vecnaB);
  templ->GetMethod(0)->GetData().SetDouble("Cena", 80.0);
  templ->GetMethod(1)->GetData().SetDouble("Najem", 5.0);
  TKXObject* target = AddObject(review, m.land, false, "Cíl"_cp);
  target->CopyContentFrom(templ);
  EXPECT_EQ(target->GetData().GetString("Name"), "Vzor");
  // The land section has no yield slot: only the cost method is filled.
  ASSERT_EQ(target->MethodCount(), 1);
  // The template's variant is matched by kind: the first variant of its first id.
  EXPECT_STREQ(target->GetMethod(0)->GetVariant()->code, "Vecna A");
  EXPECT_DOUBLE_EQ(target->GetMethod(0)->GetData().GetDouble("Cena"), 80.0);
}

TEST_F(PosudekObjectTest, AnUnmatchedMethodTakesWhatFitsOfEveryTemplateMethod) {
  TKXObject* templ = AddObject(review, m.land);
  templ->GetMethod(0)->GetData().SetDouble("Cena", 42.0);
  TKXObject* target = AddObject(review, m.buildings);
  target->CopyContentFrom(templ);
  // The yield method has no counterpart; it takes the template's "Cena" as a value that fits.
  EXPECT_DOUBLE_EQ(target->GetMethod(1)->GetData().GetDouble("Cena"), 42.0);
  // Stays at the 12 a new yield method starts with, since the copy brings no other value.
  EXPECT_DOUBLE_EQ(target->GetMethod(1)->GetData().GetDouble("Najem"), 12.0);
}

TEST_F(PosudekObjectTest, AdoptingValuesLetsTheBestMatchOfTheEntryWin) {
  TKXObject* object = AddObject(review, m.buildings);
  TKXMethod* yieldMethod = object->GetMethod(1);
  yieldMethod->GetData().SetDouble("Cena", 1.0);
  TKXList earlier;
  auto addOld = [&](TKXMVariant* variant, double price) {
    auto* old = new TKXMethod(object);
    old->SetDescriptor(m.cost);
    old->SetVariant(variant);
    old->GetData().SetDouble("Cena", price);
    earlier.Insert(old);
  };
  addOld(m.vecnaC, 30.0);
  addOld(m.vecnaA, 10.0);
  // B comes after the matching A: if the walk went on, its 20 would replace the 10.
  addOld(m.vecnaB, 20.0);
  TKXMethod* costMethod = object->GetMethod(0);
  costMethod->AdoptValues(&earlier);
  // The same variant stops the walk and wins.
  EXPECT_DOUBLE_EQ(costMethod->GetData().GetDouble("Cena"), 10.0);
  // A method of another entry takes every value that fits; a later one overwrites.
  yieldMethod->AdoptValues(&earlier);
  // The yield method was offered 30, 10 and 20 in list order, so the last one stays.
  EXPECT_DOUBLE_EQ(yieldMethod->GetData().GetDouble("Cena"), 20.0);
}

TEST_F(PosudekObjectTest, ADescriptorWithoutVariantsIsRefused) {
  // The registry owns what registers itself.
  auto* empty = new TKXMethodDesc("Prazdna", "prázdná"_cp);
  empty->method = m.costEntry;
  TKXMethod method;
  try {
    method.SetDescriptor(empty);
    FAIL() << "no error";
  } catch (const EKXException& error) {
    EXPECT_EQ(error.Message(), "nelze provést nastavení descriptoru, protože nexistuje žádná varianta"_cp);
  }
}

TEST_F(PosudekObjectTest, ARebuildThatFailsKeepsTheOldMethods) {
  TKXObject* object = AddObject(review, m.buildings);
  auto* empty = new TKXMethodDesc("Prazdna", "prázdná"_cp);
  empty->method = m.yieldEntry;
  auto* broken = new TKXMSection("Rozbita", "SG_ROZBITA", "", "");
  // A usable descriptor stands before the empty one, so the failure comes when part of the new set
  // could already be made. The old methods and section must still be in place after it, so a
  // rebuild may replace nothing until the whole new set is built.
  broken->methodDescs = {m.cost, empty};
  EXPECT_THROW(object->RebuildMethods(broken), EKXException);
  EXPECT_EQ(VariantsOf(*object), "Vecna A- Vynos A+ ");
  EXPECT_EQ(object->GetSection(), m.buildings);
}

}  // namespace
