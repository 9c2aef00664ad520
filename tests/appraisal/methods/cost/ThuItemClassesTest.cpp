/*
 * Pins down the data classes of the THU catalogue items: their item names and types, the values a
 * new record starts with, their place in the cost method's record, and what survives writing and
 * reading. kLayouts drives both the layout check and the byte comparison of new records, so a
 * class added there gets both.
 */
#include "appraisal/methods/cost/ThuItemClasses.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

const DataClassLayout kLayouts[] = {
    {&DC_THU_VYPIS_ITEM, "DC THU VYPIS ITEM", 1, 4, 0, false, false, "TXT1|PODIL1|TXT2|PODIL2"},
    {&DC_THU_ITEM, "DC_THU_ITEM", 1, 31, 30, true, false,
     "Typ|INDEX|JKSO|JKSO 1|JKSO 2|JKSO 3|JKSO 4|NAZEV|POPIS|ZRN|HSV|PSV|MON|HZS|MJ|MN|JC|OP|PC|VRN|C BYTE|"
     "C INDEX|P INDEX|VAHA|Z CENA|U CENA|JEDNOTKA|ROCNIK|KMCH|KOEFICIENT|VYPIS LIST"},
};

TEST(ThuItemClasses, AreRegisteredWithTheirItemsAndRoutines) {
  ExpectDataClassLayouts(kLayouts);
  // The number after "x" is the length of an array item: MN and JC have 6 elements, OP and PC have
  // 59, so their valid indices end at 5 and 58. A changed name, type, length or order makes the
  // comparison fail.
  EXPECT_EQ(ItemsOf(DC_THU_ITEM),
            "Typ:2|INDEX:4|JKSO:9|JKSO 1:3|JKSO 2:2|JKSO 3:2|JKSO 4:4|NAZEV:9|POPIS:9|ZRN:4|HSV:4|PSV:4|MON:4|"
            "HZS:4|MJ:19/2x6|MN:19/8x6|JC:19/8x6|OP:19/8x59|PC:19/4x59|VRN:8|C BYTE:2|C INDEX:8|P INDEX:8|"
            "VAHA:8|Z CENA:8|U CENA:8|JEDNOTKA:9|ROCNIK:2|KMCH:2|KOEFICIENT:8|VYPIS LIST:21>DC THU VYPIS ITEM*");
}

// Indices of 1 and a VRN of 0 leave a price unchanged when it is multiplied by them, so a new item
// starts neutral. The 0xFFFF and 0xFFFFFFFF entries fill the whole width of their fields, which
// keeps them apart from a real 0.
const InitialValue kInitialValues[] = {
    {&DC_THU_ITEM, "C BYTE", 0},      {&DC_THU_ITEM, "ROCNIK", 0},          {&DC_THU_ITEM, "KMCH", 9},
    {&DC_THU_ITEM, "ZRN", 0},         {&DC_THU_ITEM, "VRN", 0.0},           {&DC_THU_ITEM, "C INDEX", 1.0},
    {&DC_THU_ITEM, "P INDEX", 1.0},   {&DC_THU_ITEM, "KOEFICIENT", 1.0},    {&DC_THU_ITEM, "VAHA", 1.0},
    {&DC_THU_ITEM, "Typ", 255},       {&DC_THU_ITEM, "INDEX", 0xFFFFFFFFu}, {&DC_THU_ITEM, "HSV", 0xFFFFFFFFu},
    {&DC_THU_ITEM, "JKSO 1", 0xFFFF}, {&DC_THU_ITEM, "U CENA", 0.0},
};

TEST(ThuItemClasses, ANewItemHasNeutralIndicesAndNoPriceColumn) { ExpectInitialValues(kInitialValues); }

// The cost method's list of catalogue objects finds its element class once the catalogue's
// classes are registered.
TEST(ThuItemClasses, TheCostMethodsCatalogueListHoldsThem) {
  TKXDataClass* variant = TKXDataClass::FindDataClass("DC VECNA THU");
  // An assertion that ends the test here, because the next lines dereference the pointer.
  ASSERT_NE(variant, nullptr);
  EXPECT_TRUE(TKXDataClass::IsCorrectSubType(variant->GetItem("Urs_objekty")));
  TKXDataClassObject data(variant);
  EXPECT_EQ(data.GetListClass("Urs_objekty"), &DC_THU_ITEM);
}

TEST(ThuItemClasses, AnItemIsReadBackAsItWasWrittenWithoutItsListing) {
  TKXDataClassObject item(&DC_THU_ITEM);
  item.SetByte("Typ", 1);
  item.SetString("NAZEV", "Rodinný dům"_cp);
  item.SetDouble("JC.#0", 70000.0);
  // Index 58 is the last element of OP and PC, so the round trip covers the arrays up to their
  // ends.
  item.SetDouble("OP.#58", 2.5);
  item.SetDword("PC.#58", 1750);
  // A filled listing makes the later count of 0 meaningful: the entry exists in the source and is
  // left out of the written record.
  Append(item, "VYPIS LIST").SetString("TXT1", "Základy"_cp);
  TKXDataClassObject reread(&DC_THU_ITEM);
  RoundTrip(item, reread);
  EXPECT_EQ(reread.GetDouble("JC.#0"), 70000.0);
  // An element that was never set has to come back as empty and not as 0.
  EXPECT_TRUE(std::isnan(reread.GetDouble("JC.#1")));
  EXPECT_EQ(reread.GetDouble("OP.#58"), 2.5);
  EXPECT_EQ(reread.GetDword("PC.#58"), 1750u);
  EXPECT_EQ(reread.GetList("VYPIS LIST")->GetCount(), 0);
  for (const DataClassLayout& layout : kLayouts) ExpectNewRecordWrittenAgainByteForByte(*layout.dataClass);
}

}  // namespace
