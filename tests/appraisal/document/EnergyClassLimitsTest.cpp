/*
 * Checks the lookup of energy limits by class number: 1 to 7 give an entry, other numbers null, so
 * callers must test the pointer.
 */
#include "appraisal/document/common/EnergyClassLimits.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(EnergyClassLimitsTest, TheSevenClassesHaveTheirLimitsAndOthersNone) {
  const EnergyClassLimit* a = EnergyClassLimitOf(1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->delivered, 240);
  EXPECT_EQ(a->primary, 120);
  const EnergyClassLimit* g = EnergyClassLimitOf(7);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->delivered, 4800);
  // The suffix gives the expected text in the code page of the stored message.
  EXPECT_STREQ(g->primaryMessage,
               "Primární energie z neobnovitelných zdrojů pro třídu G nesmí přesáhnout 2400 kWh/(m2*rok)"_cp);
  for (std::int32_t none : {0, 8, -1}) EXPECT_EQ(EnergyClassLimitOf(none), nullptr) << none;
}

}  // namespace
