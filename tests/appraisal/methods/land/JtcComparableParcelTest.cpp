/*
 * Checks the input rules, unit prices and texts of a comparable agricultural parcel. The soil
 * price comes through a hook, so the fixture installs a stub that knows a single soil code and
 * removes it after each test. The input check returns the field to correct together with a
 * message, and the list line and the error question turn the results into text.
 */
#include "appraisal/methods/land/agri/JtcComparableParcel.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An empty return value means the price was found. For other codes the price is left untouched and
// the text gives the reason.
TKXString ComparableTestSoilPrices(std::uint8_t, std::int32_t bpej, double& price) {
  if (bpej != 500) return "BPEJ nenalezena.";
  price = 1234.5;
  return "";
}

class JtcComparableParcelTest : public testing::Test {
 protected:
  void SetUp() override { InstallSoilPriceLookup(ComparableTestSoilPrices); }
  // The hook outlives the fixture, so without this the stub would still answer in later tests.
  void TearDown() override { InstallSoilPriceLookup(nullptr); }
  std::string Check() {
    TKXString message;
    // The field is kept in the fixture so that a test can compare it after the message from the
    // same check.
    field = CheckComparableParcelInput(parcel, message);
    return message.c_str();
  }

  TKXDataClassObject parcel{&DC_ZS_SROVNAVACI_POZEMEK};
  ComparableParcelField field = ComparableParcelField::None;
};

TEST_F(JtcComparableParcelTest, TheCheckNamesTheFirstMissingInputInItsOrder) {
  EXPECT_EQ(Check(), "Musí být zadán kód katastrálního území."_cp);
  EXPECT_EQ(field, ComparableParcelField::CadastralArea);
  parcel.SetDword("KKU", 5);
  // This unknown code is stored before the area is, yet the missing area is reported first, so the
  // check looks at the area before the soil code.
  parcel.SetDword("BPEJ", 77777);
  EXPECT_EQ(Check(), "Musí být zadána výměra."_cp);
  EXPECT_EQ(field, ComparableParcelField::Area);
  parcel.SetDouble("Vymera", 10);
  EXPECT_EQ(Check(), "Zadaný kód BPEJ je neplatný."_cp);
  EXPECT_EQ(field, ComparableParcelField::Bpej);
  parcel.SetDword("BPEJ", 500);
  EXPECT_EQ(Check(), "Musí být zadána sjednaná cena."_cp);
  EXPECT_EQ(field, ComparableParcelField::Price);
  parcel.SetDouble("CS", 1);
  EXPECT_EQ(Check(), "");
  EXPECT_EQ(field, ComparableParcelField::None);
}

TEST_F(JtcComparableParcelTest, UnitPricesAndTheListLine) {
  parcel.SetString("Nazev", "Pole u lesa");
  parcel.SetString("PC", "125/3");
  parcel.SetDword("KKU", 600001);
  parcel.SetDword("BPEJ", 500);
  parcel.SetDouble("Vymera", 3000);
  parcel.SetDouble("CS", 100000);
  // JC is the stub's price for code 500, and JCS is 100000 / 3000 = 33.33.
  ComputeComparableParcelUnitPrices(parcel);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JC"), 1234.5);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JCS"), 33.33);
  const auto line = ComparableParcelLine(parcel);
  // The soil code is padded to five digits. The literal is split after \xA0 because the hex escape
  // would otherwise swallow the digits 234.
  const char* expected[] = {"Pole u lesa", "125/3", "600001", "00500", ("1\xA0" "234,50"), "33,33"};
  for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(std::string(line[i].c_str()), expected[i]) << i;
  // The flag chooses between the wording for adding and the wording for editing.
  EXPECT_EQ(std::string(ComparableParcelErrorQuestion(true, "Musí být zadána výměra."_cp).c_str()),
            "Objekt nelze přidat. Musí být zadána výměra. Chcete chybu opravit ?"_cp);
  EXPECT_EQ(std::string(ComparableParcelErrorQuestion(false, "x").c_str()), "Objekt nelze upravit. x Chcete chybu opravit ?");
}

}  // namespace
