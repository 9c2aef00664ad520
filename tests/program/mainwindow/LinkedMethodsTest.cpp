/*
 * Checks that sharing a method's values with another method of the same object overwrites an item
 * both hold and leaves alone one the source lacks.
 */
#include "program/mainwindow/status/LinkedMethods.h"

#include "tests/appraisal/review/TestMethodology.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectMethodLinkTest, LinkedMethodsTakeOverTheValuesThatFitTheirData) {
  reviewtest::TestMethodology methodology;
  TKXReview review(methodology.methodology);
  TKXObject* object = reviewtest::AddObject(review, methodology.buildings);
  TKXMethod& cost = *object->GetMethod(0);
  TKXMethod& yield = *object->GetMethod(1);
  cost.GetData().SetDouble("Cena", 1500);
  cost.GetData().SetDouble("Plocha", 20);
  ShareValuesWithLinkedMethods(cost);
  EXPECT_EQ(yield.GetData().GetDouble("Cena"), 1500);
  // Nothing in this test writes Najem, so 12.0 was there before the sharing.
  EXPECT_EQ(yield.GetData().GetDouble("Najem"), 12.0) << "an item the source lacks stays";
}

}  // namespace
