/*
 * Checks the two data classes that hold a price correction: a switch, a list of steps and a
 * result. The fixture registers both classes, and the tests then look at their declared shape, at
 * the values of new records and at a record written and read again through RoundTrip. Items marked
 * as not stored come back at their defaults, while the steps keep their values and order.
 */
#include "appraisal/document/records/PriceCorrectionRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class PriceCorrectionRecordsTest : public testing::Test {
 protected:
  // Registers once for the suite, before the first record is built; one test repeats the call on
  // purpose.
  static void SetUpTestSuite() { RegisterPriceCorrectionClasses(); }
};

// Adds a step at the end of "Korekce" and returns it, so that a caller can also set the items this
// helper leaves out, such as "Mezivysledek".
TKXDataClassObject& AppendStep(TKXDataObject& correction, const char* name, std::uint8_t op, double value) {
  TKXDataClassObject& step = Append(correction, "Korekce");
  step.SetString("Nazev", name);
  step.SetByte("Operator", op);
  step.SetDouble("Hodnota", value);
  return step;
}

TKXDataClassObject& Step(TKXDataObject& correction, std::uint16_t index) {
  return Element(correction, "Korekce", index);
}

TEST_F(PriceCorrectionRecordsTest, BothClassesAreRegisteredUnderTheirNamesWithBlanks) {
  EXPECT_EQ(TKXDataClass::FindDataClass("DC KOREKCE CENY ITEM"), &DC_KOREKCE_CENY_ITEM);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC KOREKCE CENY"), &DC_KOREKCE_CENY);
  EXPECT_EQ(DC_KOREKCE_CENY_ITEM.GetVersion(), 0);
  EXPECT_EQ(DC_KOREKCE_CENY.GetVersion(), 0);
  EXPECT_EQ(ItemNames(DC_KOREKCE_CENY_ITEM), "Nazev|Operator|Hodnota|Mezivysledek|Op_str");
  EXPECT_EQ(ItemNames(DC_KOREKCE_CENY), "Is_korekce|Korekce|Korekce V cena");
  EXPECT_NE(DC_KOREKCE_CENY_ITEM.GetInitFunction(), nullptr);
  EXPECT_EQ(DC_KOREKCE_CENY.GetInitFunction(), nullptr);
  EXPECT_EQ(DC_KOREKCE_CENY_ITEM.GetConvertFunction(), nullptr);
  EXPECT_EQ(DC_KOREKCE_CENY.GetConvertFunction(), nullptr);

  // A second registration must find the classes already there and leave the count unchanged.
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  RegisterPriceCorrectionClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
}

TEST_F(PriceCorrectionRecordsTest, ItemsHaveTheirTypesAndStoredFlags) {
  // The stored flag decides what a written record carries. The three rows with false are the
  // values that the round trip below expects back as zero or empty text.
  const struct {
    TKXDataClass* dataClass;
    const char* item;
    std::uint8_t type;
    bool stored;
  } kShapes[] = {
      {&DC_KOREKCE_CENY, "Is_korekce", dtBool, true},
      {&DC_KOREKCE_CENY, "Korekce", dtList, true},
      {&DC_KOREKCE_CENY, "Korekce V cena", dtDouble, false},
      {&DC_KOREKCE_CENY_ITEM, "Nazev", dtString, true},
      {&DC_KOREKCE_CENY_ITEM, "Operator", dtByte, true},
      {&DC_KOREKCE_CENY_ITEM, "Hodnota", dtDouble, true},
      {&DC_KOREKCE_CENY_ITEM, "Mezivysledek", dtDouble, false},
      {&DC_KOREKCE_CENY_ITEM, "Op_str", dtString, false},
  };
  for (const auto& shape : kShapes) {
    const DataItem* row = shape.dataClass->GetItem(shape.item);
    ASSERT_NE(row, nullptr) << shape.item;
    EXPECT_EQ(row->type, shape.type) << shape.item;
    EXPECT_EQ(row->stored != 0, shape.stored) << shape.item;
  }
  EXPECT_EQ(DC_KOREKCE_CENY.GetItem("Korekce")->sub.Class(), &DC_KOREKCE_CENY_ITEM);
}

TEST_F(PriceCorrectionRecordsTest, NewCorrectionIsOffWithoutStepsAndNewStepIsZero) {
  TKXDataClassObject correction(&DC_KOREKCE_CENY);
  EXPECT_FALSE(correction.GetBool("Is_korekce"));
  EXPECT_EQ(correction.GetList("Korekce")->GetCount(), 0);
  EXPECT_EQ(correction.GetDouble("Korekce V cena"), 0.0);

  TKXDataClassObject step(&DC_KOREKCE_CENY_ITEM);
  EXPECT_EQ(step.GetByte("Operator"), 0);
  EXPECT_EQ(step.GetDouble("Hodnota"), 0.0);
  EXPECT_EQ(step.GetDouble("Mezivysledek"), 0.0);
  EXPECT_STREQ(step.GetString("Nazev").c_str(), "");
  EXPECT_STREQ(step.GetString("Op_str").c_str(), "");
}

TEST_F(PriceCorrectionRecordsTest, ACorrectionComesBackWithItsStepsInOrderAndWithoutItsResults) {
  TKXDataClassObject correction(&DC_KOREKCE_CENY);
  correction.SetBool("Is_korekce", true);
  correction.SetDouble("Korekce V cena", 1180000.0);
  AppendStep(correction, "Sleva za vady"_cp, 1, 20000.0).SetDouble("Mezivysledek", 980000.0);
  AppendStep(correction, "Koeficient polohy", 2, 1.2).SetString("Op_str", "*");

  TKXDataClassObject reread(&DC_KOREKCE_CENY);
  RoundTrip(correction, reread);

  EXPECT_TRUE(reread.GetBool("Is_korekce"));
  EXPECT_EQ(reread.GetDouble("Korekce V cena"), 0.0);
  // Stops here on a wrong count, since the lines below index both steps.
  ASSERT_EQ(reread.GetList("Korekce")->GetCount(), 2);
  EXPECT_STREQ(Step(reread, 0).GetString("Nazev").c_str(), "Sleva za vady"_cp);
  EXPECT_EQ(Step(reread, 0).GetByte("Operator"), 1);
  EXPECT_EQ(Step(reread, 0).GetDouble("Hodnota"), 20000.0);
  EXPECT_EQ(Step(reread, 0).GetDouble("Mezivysledek"), 0.0);
  EXPECT_STREQ(Step(reread, 1).GetString("Nazev").c_str(), "Koeficient polohy");
  // The comparison is exact: 1.2 has no finite binary form, so a rounding on the way through the
  // written form would show.
  EXPECT_EQ(Step(reread, 1).GetDouble("Hodnota"), 1.2);
  EXPECT_STREQ(Step(reread, 1).GetString("Op_str").c_str(), "");
}

}  // namespace
