/*
 * Checks the texts and the older-version flag that ExpImpKindTexts gives for a kind number.
 */
#include "program/userdata/UserDataKinds.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpImpKindsTest, EachKindShowsItsTexts) {
  EXPECT_STREQ(ExpImpKindTexts(0).title, "Import dat Editoru vybavení:"_cp);
  EXPECT_STREQ(ExpImpKindTexts(5).action, "Exportovat data");
  EXPECT_STREQ(ExpImpKindTexts(4).label, "Importovaný soubor:"_cp);
  EXPECT_FALSE(ExpImpKindTexts(4).olderVersionButton);
  EXPECT_TRUE(ExpImpKindTexts(0).olderVersionButton);
  EXPECT_TRUE(ExpImpKindTexts(2).olderVersionButton);
  // Kind 9 still gets usable texts, with the general title FExpImp.
  EXPECT_STREQ(ExpImpKindTexts(9).title, "FExpImp");
}

}  // namespace
