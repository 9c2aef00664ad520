/*
 * Checks how the position and address of a RÚIAN record are taken over into an identification. The
 * S-JTSK coordinates, held in centimetres, become latitude and longitude, and the address follows
 * unless the identification marks its own as manual. Both tests call TakePropertyLocation twice on
 * the same pair of records, so the second call also has to deal with what the first one left.
 */
#include "appraisal/identification/location/PropertyLocation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string LocationText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// An identification of Běchovice with an address from an earlier location.
class PropertyLocationTest : public testing::Test {
 protected:
  PropertyLocationTest() {
    identification.SetString("Obec TXT", "Praha");
    identification.SetString("Ulice", "Stará"_cp);
    identification.SetDword("Adresa code", 5);
    identification.SetDouble("GPS lat", 49.0);
    record.JTSKX = 104500000;
    record.JTSKY = 74000000;
    record.KodAdresnihoMista = 21745013;
    record.CO = "12";
    record.PSC = "19011";
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TParcelaInfo record;
};

TEST_F(PropertyLocationTest, ALocatedPointGivesThePositionAndTheAddressOrTheMunicipalityForTheStreet) {
  EXPECT_TRUE(TakePropertyLocation(identification, record));
  EXPECT_NEAR(identification.GetDouble("GPS lat"), 50.08, 0.1);
  EXPECT_NEAR(identification.GetDouble("GPS lon"), 14.55, 0.3);
  EXPECT_EQ(identification.GetDword("Adresa code"), 21745013u);
  // The record has no street yet, so the municipality from "Obec TXT" takes its place until Ulice
  // is filled.
  EXPECT_EQ(LocationText(identification, "Ulice"), "Praha");
  EXPECT_EQ(LocationText(identification, "Cislo orientacni"), "12");
  EXPECT_EQ(LocationText(identification, "PSC"), "19011");
  record.Ulice = "Dlouhá"_cp;
  TakePropertyLocation(identification, record);
  EXPECT_EQ(LocationText(identification, "Ulice"), "Dlouhá"_cp);
}

TEST_F(PropertyLocationTest, AManualAddressStaysAndAPointWithoutCoordinatesLeavesThePositionEmpty) {
  // The flag protects the street and the address code 5, while the call still succeeds because the
  // point is located.
  identification.SetBool("UliceNonExist", true);
  EXPECT_TRUE(TakePropertyLocation(identification, record));
  EXPECT_EQ(LocationText(identification, "Ulice"), "Stará"_cp);
  EXPECT_EQ(identification.GetDword("Adresa code"), 5u);

  identification.SetBool("UliceNonExist", false);
  // One zero coordinate means no point. The call returns false and clears what the earlier call
  // left, the latitude to NaN and the code to kEmptyDword, so that no stale place remains.
  record.JTSKY = 0;
  EXPECT_FALSE(TakePropertyLocation(identification, record));
  EXPECT_TRUE(std::isnan(identification.GetDouble("GPS lat")));
  EXPECT_EQ(identification.GetDword("Adresa code"), kEmptyDword);
  EXPECT_EQ(LocationText(identification, "Ulice"), "");
}

}  // namespace
