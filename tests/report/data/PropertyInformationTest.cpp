#include "report/data/PropertyInformation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/report/data/ReportDataAppraisal.h"
#include "tests/report/data/ReportRecordStandIns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

using reportdatatest::ReportRecord;

std::string LetterText(char letter) { return std::string("Základní cena podle §28 odst. 1 písm. "_cp) + letter + ")"; }

TEST(BaseLandPriceTest, FollowsThePriceClassOfTheMunicipality) {
  const struct {
    std::int8_t priceClass;
    std::uint32_t municipality;
    std::uint32_t population;
    char letter;
    double price;
    double coefficient;
  } cases[] = {
      {21, 500011, 5000, 'd', 64.656, 3.5},
      {11, 500011, 101000, 'b', 776.4, 4.0},
      {31, 500011, 1000, 'f', 35.0, 3.0},
      {41, 500011, 2000, 'h', 42.414, 2.5},
      {51, 500011, 2000, 'h', 42.414, 2.5},
      {61, 500011, 2000, 'h', 42.414, 2.5},
      {71, 500011, 2000, 'j', 42.414, 2.0},
      // Fewer inhabitants than 1000 count as 1000.
      {9, 500011, 800, 'k', 35.0, 0.0},
      // Nobody knows the population (the lexicon's 0, the empty value): no price is computed from it.
      {9, 500011, 0, 'k', kNoValue, 0.0},
      {11, 500011, kEmptyDword, 'b', kNoValue, 4.0},
      {71, 500011, 0, 'j', kNoValue, 2.0},
      // A price the regulation states elsewhere needs none.
      {1, 500011, 0, 'a', 0.0, 0.0},
      // The classes whose price the regulation states elsewhere.
      {1, 500011, 5000, 'a', 0.0, 0.0},
      {2, 500011, 5000, 'c', 0.0, 0.0},
      {3, 500011, 5000, 'e', 0.0, 0.0},
      {4, 500011, 5000, 'g', 0.0, 0.0},
      {5, 500011, 5000, 'g', 0.0, 0.0},
      {6, 500011, 5000, 'g', 0.0, 0.0},
      {7, 500011, 5000, 'i', 0.0, 0.0},
      // Municipalities the regulation names override their class.
      {21, 567451, 5000, 'h', 0.0, 0.0},
      {11, 561860, 90000, 'j', 0.0, 0.0},
      {21, 599051, 5000, 'd', 0.0, 0.0},
      {41, 575500, 5000, 'f', 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.priceClass) << " " << c.municipality << " " << c.population);
    const BaseLandPrice base = ComputeBaseLandPrice(c.priceClass, c.municipality, c.population);
    EXPECT_EQ(base.text, LetterText(c.letter));
    if (std::isnan(c.price))
      EXPECT_TRUE(std::isnan(base.price)) << base.price;
    else
      EXPECT_NEAR(base.price, c.price, 1e-9);
    EXPECT_DOUBLE_EQ(base.coefficient, c.coefficient);
  }
}

// The lexicon's data give no price class: that is not the regulation's "any other class" (k),
// whose formula would price Praha, Brno, Ostrava and Plzeň. Only the municipalities the
// regulation names keep their class.
TEST(BaseLandPriceTest, AnUnknownPriceClassGivesNoLetterAndNoPrice) {
  const struct {
    std::uint32_t municipality;
    std::uint32_t population;
    const char* text;
    double price;
    double coefficient;
  } cases[] = {
      {554782, 1384732, "Základní cena"_cp, kNoValue, kNoValue},  // Praha
      {582786, 398510, "Základní cena"_cp, kNoValue, kNoValue},   // Brno
      {500011, 800, "Základní cena"_cp, kNoValue, kNoValue},
      {500011, 0, "Základní cena"_cp, kNoValue, kNoValue},
      {561860, 90000, "Základní cena podle §28 odst. 1 písm. j)"_cp, 0.0, 0.0},
      {599051, 5000, "Základní cena podle §28 odst. 1 písm. d)"_cp, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.municipality << " " << c.population);
    const BaseLandPrice base = ComputeBaseLandPrice(kPriceClassUnknown, c.municipality, c.population);
    EXPECT_EQ(std::string(base.text.c_str()), c.text);
    for (const auto& [value, expected] : {std::pair{base.price, c.price}, std::pair{base.coefficient, c.coefficient}}) {
      if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(value)) << value;
      else
        EXPECT_DOUBLE_EQ(value, expected);
    }
  }
}

TEST(BaseLandPriceTest, EveryNamedMunicipalityHasItsClass) {
  const std::pair<std::uint32_t, std::int8_t> named[] = {
      {599051, 102}, {507016, 102}, {585599, 103}, {575500, 103}, {567451, 104}, {567639, 104},
      {567256, 104}, {599069, 104}, {580031, 107}, {563099, 107}, {561860, 107},
  };
  for (const auto& [municipality, priceClass] : named) EXPECT_EQ(EffectivePriceClass(21, municipality), priceClass);
  EXPECT_EQ(EffectivePriceClass(21, 599052), 21);
}

// A part of an appraisal: the property's address and the satellite items.
TKXDataClass propertyTestPart;
DataItem propertyTestPartItems[] = {
    kxrows::Saved("Nemovitost", dtDataObject, &DC_ADRESA),
    kxrows::Saved("Cena SPoz", dtDouble),
    kxrows::Saved("Is satelit", dtBool),
    kxrows::EndOfTable(),
};

class PropertyInformationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { DeclareStandIn(propertyTestPart, "DC_PROPERTY_TEST_PART", propertyTestPartItems); }

  PropertyInformationTest() { part.CreateDataObject("Nemovitost", TKXDataObject::kNoIndex); }

  MunicipalityFacts Facts() const {
    MunicipalityFacts facts;
    facts.region = "Jihomoravský kraj"_cp;
    facts.district = "Brno-venkov";
    facts.municipality = "Kuřim"_cp;
    facts.cadastralArea = "Kuřim"_cp;
    facts.priceClass = 21;
    facts.municipalityCode = 583341;
    facts.population = 5000;
    return facts;
  }

  TKXDataClassObject part{&propertyTestPart};
  TKXDataClassObject record = ReportRecord("DC_NEMOVITOST_INF");
};

TEST_F(PropertyInformationTest, FillsTheLocationTextsAndTheBaseLandPrice) {
  part.SetString("Nemovitost.Ulice", "Dlouhá"_cp);
  part.SetString("Nemovitost.CP", "12");
  part.SetString("Nemovitost.CO", "3");
  part.SetString("Nemovitost.PSC", "664 34");
  part.SetString("Nemovitost.Mesto", "Kuřim"_cp);
  FillPropertyInformation(part, part.GetDataObject("Nemovitost"), Facts(), record);
  EXPECT_EQ(record.GetString("Nem ulice"), "Dlouhá 12 / 3"_cp);
  EXPECT_EQ(record.GetString("Nem mesto"), "664 34 Kuřim"_cp);
  EXPECT_EQ(record.GetString("Region txt"), "Jihomoravský kraj"_cp);
  EXPECT_EQ(record.GetString("Okres txt"), "Brno-venkov");
  EXPECT_EQ(record.GetString("Obec txt"), "Kuřim"_cp);
  EXPECT_EQ(record.GetString("KU txt"), "Kuřim"_cp);
  EXPECT_EQ(std::string(record.GetString("ZC text").c_str()), LetterText('d'));
  EXPECT_NEAR(record.GetDouble("ZC cena"), 64.656, 1e-9);
  EXPECT_DOUBLE_EQ(record.GetDouble("ZC koef"), 3.5);
  // Not a satellite: no adjusted price.
  EXPECT_DOUBLE_EQ(record.GetDouble("UCena SPoz"), TKXDataClassObject(record.GetDataClass()).GetDouble("UCena SPoz"));
}

TEST_F(PropertyInformationTest, ASatelliteMunicipalityGetsTheAdjustedPrice) {
  part.SetBool("Is satelit", true);
  const std::pair<double, double> cases[] = {{1000.0, 650.0}, {123.45, 80.24}, {0.01, 0.01}};
  for (const auto& [price, adjusted] : cases) {
    part.SetDouble("Cena SPoz", price);
    FillPropertyInformation(part, part.GetDataObject("Nemovitost"), Facts(), record);
    EXPECT_DOUBLE_EQ(record.GetDouble("UCena SPoz"), adjusted) << price;
  }
}

// The property's address in the report: what the appraiser typed on the title page, else the
// street, numbers and postal code typed with the chosen place on the identification page, with
// the town of that place and the number of the appraised building; none while neither holds one.
class TypedPropertyAddressTest : public reportdatatest::ReportAppraisalTest {
 protected:
  void TypeOnTitlePage() {
    root.SetString("Titulni strana.Nemovitost.Ulice", "Dlouhá"_cp);
    root.SetString("Titulni strana.Nemovitost.CP", "12");
    root.SetString("Titulni strana.Nemovitost.PSC", "110 00");
    root.SetString("Titulni strana.Nemovitost.Mesto", "Praha");
  }

  // A deed in Brno (numbered 4321, so that its place counts as chosen) or still without its number
  // in the placeholder place, with the address typed beside the place, and its building.
  void TypeWithThePlace(bool chosen) {
    TKXDataObject& deed = reportdatatest::AppendRecord(Deeds(), "Listy vlastnictvi");
    if (chosen) deed.SetString("Nazev", "4321");
    for (TKXDataObject* place : {&Deeds(), &deed}) {
      place->SetString("Obec TXT", chosen ? "Brno" : "Praha");
      place->SetString("Ulice", "Veveří"_cp);
      place->SetString("Cislo orientacni", "25");
      place->SetString("PSC", "602 00");
    }
    TKXDataObject& building = reportdatatest::AppendRecord(deed, "Stavby");
    building.SetString("CPAll", "1234");
    building.SetBool("IsUsed", true);
    building.SetBool("IsManual", true);
  }

  // The street line and the town line that the property's information prints.
  void ExpectPrintedAddress(const char* street, const char* town) {
    const std::unique_ptr<TKXDataClassObject> address = TypedPropertyAddress(root, nullptr);
    ASSERT_NE(address, nullptr);
    TKXDataClassObject record = ReportRecord("DC_NEMOVITOST_INF");
    FillPropertyInformation(root, address.get(), MunicipalityFacts(), record);
    EXPECT_EQ(std::string(record.GetString("Nem ulice").c_str()), std::string(street));
    EXPECT_EQ(std::string(record.GetString("Nem mesto").c_str()), std::string(town));
  }
};

TEST_F(TypedPropertyAddressTest, TakesTheTitlePagesAddressElseTheOneTypedWithThePlace) {
  enum Place { none, placeholder, chosen };
  const struct {
    bool onTitlePage;
    Place place;
    const char* street;
    const char* town;
  } cases[] = {
      {true, chosen, "Dlouhá 12"_cp, "110 00 Praha"},
      {true, none, "Dlouhá 12"_cp, "110 00 Praha"},
      {false, chosen, "Veveří 1234 / 25"_cp, "602 00 Brno"},
      // The street typed, the place not chosen: no town, not the placeholder's.
      {false, placeholder, "Veveří 1234 / 25"_cp, "602 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.street);
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    if (c.onTitlePage) TypeOnTitlePage();
    if (c.place != none) TypeWithThePlace(c.place == chosen);
    ExpectPrintedAddress(c.street, c.town);
  }
  // Nothing typed, the place still the placeholder nobody chose: no address at all.
  root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
  root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
  EXPECT_EQ(TypedPropertyAddress(root, nullptr), nullptr);
}

// The address printed is the one typed on the identification page, beside the place, whatever
// the deed holds: the deed lacks a postcode typed after the place was chosen, or keeps the one the
// lexicon gave. Only where the older identification keeps the properties in several areas does
// each deed have its address, the first deed's being the property's. Without a street the town
// begins the line and follows the postcode as a postal address names it; without a postcode
// either, the line is the town's and numbers alone.
TEST_F(TypedPropertyAddressTest, TheAddressIsTheOneTypedOnThePageWithNothingRepeated) {
  const struct {
    const char* what;
    std::uint8_t lvMode;
    const char* pageStreet;
    const char* pagePostcode;
    const char* deedStreet;
    const char* deedPostcode;
    const char* street;
    const char* town;
  } cases[] = {
      {"one deed, the postcode typed after the place", 0, "Veveří"_cp, "602 00", "Veveří"_cp, "", "Veveří 1234 / 25"_cp,
       "602 00 Brno"},
      {"one deed, the deed with the lexicon's postcode", 0, "Veveří"_cp, "602 00", "Veveří"_cp, "60200",
       "Veveří 1234 / 25"_cp, "602 00 Brno"},
      {"deeds in one area", 1, "Veveří"_cp, "602 00", "Veveří"_cp, "", "Veveří 1234 / 25"_cp, "602 00 Brno"},
      {"no street typed", 0, "", "602 00", "", "", "Brno 1234 / 25", "602 00 Brno"},
      {"neither street nor postcode typed", 0, "", "", "", "60200", "Brno 1234 / 25", ""},
      {"deeds in several areas, each with its address", 2, "Veveří"_cp, "602 00", "Husova", "602 01",
       "Husova 1234 / 25", "602 01 Brno"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    TypeWithThePlace(true);
    TKXDataObject& deed = *static_cast<TKXDataObject*>(Deeds().GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
    Deeds().SetByte("LV mode", c.lvMode);
    Deeds().SetByte("Identifikace mode", 1);
    Deeds().SetString("Ulice", c.pageStreet);
    Deeds().SetString("PSC", c.pagePostcode);
    deed.SetString("Ulice", c.deedStreet);
    deed.SetString("PSC", c.deedPostcode);
    ExpectPrintedAddress(c.street, c.town);
  }
}

}  // namespace
