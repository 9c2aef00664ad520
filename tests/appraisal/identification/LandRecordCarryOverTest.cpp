/*
 * Checks how a freshly built land record takes over what the earlier record of the same parcel
 * held. A test fills the list of earlier records, builds a new record with the parcel's present
 * area and passes both to CarryOverLandRecord. That call changes the new record and, for a split
 * parcel, returns a second record for the rest of the area. Earlier records are matched by Index.
 */
#include "appraisal/identification/land/LandRecordCarryOver.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The entry with a null name ends the table. landItems nests this class by address.
DataItem parcelNumberItems[] = {
    {"Kmen", dtString, nullptr, 0, 0, 1, nullptr},
    {"PozDíl"_cp, dtString, nullptr, 0, 0, 1, nullptr},
    {"Poz", dtString, nullptr, 0, 0, 1, nullptr},
    {"Díl"_cp, dtString, nullptr, 0, 0, 1, nullptr},
    {"PC", dtString, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInParcelNumber;

// A land record as far as the carry-over reads and writes it.
DataItem landItems[] = {
    {"Index", dtDword, nullptr, 0, 0, 1, nullptr},
    {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
    {"Parcelni cislo", dtDataObject, &standInParcelNumber, 0, 0, 1, nullptr},
    {"Rozloha", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Rozloha celkem", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Jednotkova cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Jednotkova cena B", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"Cena B", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"SPodil", dtBool, nullptr, 0, 0, 1, nullptr},
    {"SPodil 1", dtQword, nullptr, 0, 0, 1, nullptr},
    {"SPodil 2", dtQword, nullptr, 0, 0, 1, nullptr},
    {"Zastaveno", dtBool, nullptr, 0, 0, 1, nullptr},
    {"IsPristupovyPozemek", dtBool, nullptr, 0, 0, 1, nullptr},
    {"KindOfPart", dtByte, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};
TKXDataClass standInLand;

class LandRecordCarryOverTest : public ::testing::Test {
 protected:
  // Has to run before any record is made, since Built creates its records from standInLand.
  static void SetUpTestSuite() {
    DeclareStandIn(standInParcelNumber, "DC_TEST_PARCEL_NUMBER", parcelNumberItems);
    DeclareStandIn(standInLand, "DC_TEST_LAND_RECORD", landItems);
  }

  // A record of the parcel with the area and share 1/1, as the rebuild makes it.
  static std::unique_ptr<TKXDataClassObject> Built(std::uint32_t index, double area) {
    auto record = std::make_unique<TKXDataClassObject>(&standInLand);
    record->CreateDataObject("Parcelni cislo", TKXDataObject::kNoIndex);
    record->SetDword("Index", index);
    record->SetDouble("Rozloha", area);
    record->SetString("Nazev", "orná půda"_cp);
    record->SetQword("SPodil 1", 1);
    record->SetQword("SPodil 2", 1);
    // Empty prices mean "not priced yet", so a carried-over price can be told from one that never
    // existed.
    record->SetDouble("Jednotkova cena", KX_NaN);
    record->SetDouble("Jednotkova cena B", KX_NaN);
    record->SetDouble("Cena", KX_NaN);
    record->SetDouble("Cena B", KX_NaN);
    return record;
  }

  TKXDataObject& Earlier(std::uint32_t index, double area, double unitPrice, std::uint8_t kind = 0) {
    auto record = Built(index, area);
    record->SetDouble("Jednotkova cena", unitPrice);
    record->SetByte("KindOfPart", kind);
    // The reference is taken before release, because the unique_ptr is null afterwards. Through it
    // a test can still change the record that now sits in the list.
    TKXDataObject& kept = *record;
    earlier.Insert(record.release());
    return kept;
  }

  TKXList earlier;
};

// The new record arrives with the whole 1000 as its area. It keeps 600 at 100, which makes 60000,
// and the total moves to "Rozloha celkem". The second part gets 1000 - 600 = 400 instead of its
// earlier 200, so 400 * 50 = 20000, and its name is empty.
TEST_F(LandRecordCarryOverTest, SplitParcelKeepsItsFirstPartAndTheSecondTakesTheRest) {
  Earlier(7, 600, 100, 1);
  Earlier(7, 200, 50, 2);
  auto record = Built(7, 1000);
  auto second = CarryOverLandRecord(*record, &earlier);
  ASSERT_TRUE(second);
  EXPECT_EQ(record->GetByte("KindOfPart"), 1);
  EXPECT_EQ(record->GetDouble("Rozloha"), 600);
  EXPECT_EQ(record->GetDouble("Rozloha celkem"), 1000);
  EXPECT_EQ(record->GetDouble("Cena"), 60000);
  EXPECT_EQ(second->GetByte("KindOfPart"), 2);
  EXPECT_EQ(second->GetDouble("Rozloha"), 400);
  EXPECT_EQ(second->GetDouble("Jednotkova cena"), 50);
  EXPECT_EQ(second->GetDouble("Cena"), 20000);
  EXPECT_TRUE(second->GetString("Nazev").IsEmpty());
}

// There is no earlier second part, yet one is returned: a record of kind 1 is enough. The first
// part is cut from 600 to 500, so the rest is 0 and not -100.
TEST_F(LandRecordCarryOverTest, ShrunkSplitParcelLeavesTheSecondPartEmpty) {
  Earlier(7, 600, 100, 1);
  auto record = Built(7, 500);
  auto second = CarryOverLandRecord(*record, &earlier);
  ASSERT_TRUE(second);
  EXPECT_EQ(record->GetDouble("Rozloha"), 500);
  EXPECT_EQ(second->GetDouble("Rozloha"), 0);
}

// The typed share 1/2 replaces the built 1/1 before the price is computed: 333 * 120.5 / 2 =
// 20063.25, rounded to 20063. The parcel is not split, so no second record comes back.
TEST_F(LandRecordCarryOverTest, PriceIsRoundedHalfUpOverTheShareAndAHandTypedShareSurvives) {
  TKXDataObject& previous = Earlier(3, 333, 120.5);
  previous.SetBool("SPodil", true);
  previous.SetQword("SPodil 1", 1);
  previous.SetQword("SPodil 2", 2);
  previous.SetBool("IsPristupovyPozemek", true);
  auto record = Built(3, 333);
  EXPECT_FALSE(CarryOverLandRecord(*record, &earlier));
  EXPECT_EQ(record->GetDouble("Cena"), 20063);  // 20 063.25
  EXPECT_TRUE(record->GetBool("IsPristupovyPozemek"));
  EXPECT_EQ(record->GetQword("SPodil 2"), 2u);

  // This edits the record inside the list, so the next carry-over sees it. A typed share with
  // denominator 0 is not taken over, and the new record keeps its 1/1.
  previous.SetQword("SPodil 2", 0);
  auto zeroDenominator = Built(3, 333);
  CarryOverLandRecord(*zeroDenominator, &earlier);
  EXPECT_EQ(zeroDenominator->GetQword("SPodil 2"), 1u);
}

// The only earlier record belongs to parcel 3, so parcel 4 keeps its empty prices.
TEST_F(LandRecordCarryOverTest, ParcelWithoutEarlierRecordStaysAsBuilt) {
  Earlier(3, 333, 120.5);
  auto record = Built(4, 100);
  EXPECT_FALSE(CarryOverLandRecord(*record, &earlier));
  EXPECT_TRUE(is_NaN(record->GetDouble("Jednotkova cena")));
  EXPECT_TRUE(is_NaN(record->GetDouble("Cena")));
  EXPECT_FALSE(CopyLandRecordByIndex(&earlier, 4, false));
  // Parcel 3 is in the list, but as kind 0: asking with true finds nothing, while the same index
  // with false gives a copy.
  EXPECT_FALSE(CopyLandRecordByIndex(&earlier, 3, true));
  EXPECT_TRUE(CopyLandRecordByIndex(&earlier, 3, false));
}

}  // namespace
