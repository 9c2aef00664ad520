/*
 * Checks the tables behind the land prices and the functions that look values up in them. Index
 * coefficients, district levels and crop yields are compiled in, whereas the yield and forest
 * prices are loaded from text files into tables shared by the whole program. The tests that load
 * other files therefore belong to a fixture that reloads the shipped ones before and after each
 * test. Much of the checking is about the edges: unknown codes, empty values, ages past the last
 * row and files with a bad line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXException.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/CropYields.h"
#include "appraisal/methods/comparison/agricultural/DistrictPriceLevels.h"
#include "appraisal/methods/comparison/agricultural/ForestPrices.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/IndexCoefficients.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"

namespace {

std::string TablesText(const TKXString& text) { return text.c_str(); }

// The seven coefficients lie one after another in a single table, and an offset says where each
// begins. The gaps give their sizes: 5, 2, 2, 1, 2, 4 and, to the end of the table, 1. Adding a
// row therefore means moving every later offset, in both tables alike.
TEST(IndexCoefficients, BothTablesHoldTheSeventeenRowsOfTheSevenCoefficients) {
  EXPECT_EQ(std::size(BpejIndexCoefficients), 17u);
  EXPECT_EQ(std::size(JtcIndexCoefficients), 17u);
  const std::uint8_t offsets[] = {0, 5, 7, 9, 10, 12, 16};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(IndexCoefficientOffsets[i], offsets[i]);
  const struct {
    std::size_t row;
    const char* text;
    double bpej;
    double jtc;
  } rows[] = {{0, "2-3 km", 1.03, 0.97},
              {3, "5 km a více"_cp, 0.90, 0.85},
              {4, "do 2 km", 1.05, 1.00},
              {6, "značně nepravidelný"_cp, 0.92, 0.90},
              {8, "přístup přes pozemky jiného vlastníka"_cp, 0.95, 0.95},
              {9, "bez pevných překážek, balvanitost odpovídající BPEJ"_cp, 1.05, 1.00},
              {10, "6 sloupů nebo více než jeden stožár VVN na 1 ha"_cp, 0.80, 0.75},
              {11, "není"_cp, 1.05, 1.00},
              {14, "I. zóna CHKO a NP"_cp, 0.70, 0.70},
              {16, "není potřeba"_cp, 1.00, 1.00}};
  for (const auto& row : rows) {
    EXPECT_STREQ(BpejIndexCoefficients[row.row].text, row.text) << row.row;
    EXPECT_STREQ(JtcIndexCoefficients[row.row].text, row.text) << row.row;
    EXPECT_EQ(BpejIndexCoefficients[row.row].value, row.bpej) << row.row;
    EXPECT_EQ(JtcIndexCoefficients[row.row].value, row.jtc) << row.row;
  }
}

// The starting choices of the methods: every choice 1 of the yield methods, and the comparison's.
TEST(IndexCoefficients, TheDefaultChoicesGiveTheMethodsIndexes) {
  TKXDataClassObject yield(&DC_ZS_HRRE_POZEMKY);
  TKXDataClassObject results(&DC_ZS_HRRE_POZEMKY_V);
  // Choice c of coefficient i is row offset[i] + c − 1. Choice 1 of the fifth coefficient is thus
  // row 10 + 0, worth 0.75 here and 0.80 in the other table.
  EXPECT_DOUBLE_EQ(ComputeCoefficientIndex(yield, JtcIndexCoefficients, results), 0.763875);
  EXPECT_EQ(TablesText(results.GetString("K_popis.%", 4)), "6 sloupů nebo více než jeden stožár VVN na 1 ha"_cp);
  EXPECT_EQ(results.GetDouble("K.%", 4), 0.75);
  // Only five factors are written out; the first choices of the last two coefficients are worth
  // 1.00.
  EXPECT_DOUBLE_EQ(ComputeCoefficientIndex(yield, BpejIndexCoefficients, results), 1.03 * 1.02 * 1.05 * 1.05 * 0.80);
  TKXDataClassObject comparison(&DC_ZS_JTCPOROV_POZEMKY);
  // The comparison starts with choice 5 of the first coefficient, row 0 + 4, and choice 2 of the
  // fifth, row 10 + 1. The results record of another method serves here too, as the function needs
  // only its coefficients and their texts.
  EXPECT_DOUBLE_EQ(ComputeCoefficientIndex(comparison, JtcIndexCoefficients, results), 1.05);
  EXPECT_EQ(TablesText(results.GetString("K_popis.%", 0)), "do 2 km");
}

TEST(IndexCoefficients, ACoefficientByHandTakesItsValueAndReasonAndAStrayChoiceCountsNothing) {
  TKXDataClassObject data(&DC_ZS_BPEJPOROV_POZEMKY);
  TKXDataClassObject results(&DC_ZS_BPEJPOROV_POZEMKY_V);
  data.SetByte("K_Idx.%", kCoefficientByHand, 6);
  data.SetDouble("K_Dbl.%", 1.2, 6);
  data.SetString("K_Str.%", "poptávka"_cp, 6);
  EXPECT_DOUBLE_EQ(ComputeCoefficientIndex(data, BpejIndexCoefficients, results),
                   1.05 * 1.02 * 1.05 * 1.05 * 1.05 * 1.2);
  EXPECT_EQ(results.GetDouble("K.%", 6), 1.2);
  EXPECT_EQ(TablesText(results.GetString("K_popis.%", 6)), "poptávka"_cp);
  // Choice 3 of the shape, and 200 of the market correction, would reach other coefficients' rows
  // or beyond the table.
  for (std::uint8_t stray : {0, 3, 200}) {
    data.SetByte("K_Idx.%", stray, 1);
    EXPECT_EQ(ComputeCoefficientIndex(data, BpejIndexCoefficients, results), 0) << int(stray);
    EXPECT_EQ(TablesText(results.GetString("K_popis.%", 1)), "") << int(stray);
  }
}

TEST(DistrictPriceLevels, HoldTheSeventySevenDistrictsAndTheirCoefficient) {
  EXPECT_EQ(std::size(DistrictPriceLevels), 77u);
  EXPECT_EQ(DistrictPriceLevels[0].key, 1000);
  EXPECT_EQ(DistrictPriceLevels[76].key, 7101);
  EXPECT_DOUBLE_EQ(DistrictPriceCoefficient(2004), 8.44 / 2.51);
  EXPECT_DOUBLE_EQ(DistrictPriceCoefficient(1000), 7.5 / 3.97);
  EXPECT_DOUBLE_EQ(DistrictPriceCoefficient(7101), 2.71 / 1.81);
  // Unknown keys answer 0, which a caller must test before dividing by the coefficient.
  EXPECT_EQ(DistrictPriceCoefficient(0), 0);
  EXPECT_EQ(DistrictPriceCoefficient(1001), 0);
}

class LandTableFilesTest : public testing::Test {
 protected:
  // Every test starts from the shipped files.
  void SetUp() override {
    LoadHrreTable(HrreTableFile());
    LoadForestPrices(ForestPriceFile());
  }
  // The tables outlive the test, so a file loaded here would otherwise change the prices seen by
  // other tests in the same program.
  void TearDown() override { SetUp(); }

  TempDir dir;
};

TEST_F(LandTableFilesTest, TheShippedHrreRowsLoad) {
  EXPECT_EQ(HrreTableRowCount(), 10u);
  EXPECT_DOUBLE_EQ(HrreForBpej(110), 0.8013);
  EXPECT_DOUBLE_EQ(HrreForBpej(100), 0.9459);
  // The file holds whole numbers in hundred-thousandths, so 0.38393 is stored as 38393. Negative
  // yields are valid and come back with their sign; a code without a row gives 0.
  EXPECT_DOUBLE_EQ(HrreForBpej(411), 0.38393);
  EXPECT_DOUBLE_EQ(HrreForBpej(97889), -0.13125);
  EXPECT_DOUBLE_EQ(HrreForBpej(97769), -0.06225);
  for (std::int32_t absent : {0, 101, 97888, 99999, -1}) EXPECT_EQ(HrreForBpej(absent), 0) << absent;
}

TEST_F(LandTableFilesTest, AFullHrreFileTakesThePlaceOfTheShippedOne) {
  // The text opens with a byte order mark and has a comment, a blank line and Windows line ends,
  // none of which may count as a row. Two rows remain, and code 110 is gone: a load replaces the
  // table and does not merge into it.
  LoadHrreTable(dir.Write("hrre.tsv", "\xEF\xBB\xBF# plna tabulka\r\n500\t-16709\r\n\r\n99999\t119119\r\n"));
  EXPECT_EQ(HrreTableRowCount(), 2u);
  EXPECT_DOUBLE_EQ(HrreForBpej(500), -0.16709);
  EXPECT_DOUBLE_EQ(HrreForBpej(99999), 1.19119);
  EXPECT_EQ(HrreForBpej(110), 0);
}

TEST_F(LandTableFilesTest, ABadHrreFileIsRefusedByItsLineAndTheTableStays) {
  // In order: a code below and one above the range, a missing and a surplus column, a decimal
  // point, a plus sign, a code that is no number, too large a value, a repeated code, and a space
  // in place of the tab.
  const char* bad[] = {"0\t1\n",    "100000\t1\n", "100\n",           "100\t1\t2\n",      "100\t1.5\n",
                       "100\t+1\n", "x\t1\n",      "100\t10000000\n", "100\t1\n100\t2\n", "100 1\n"};
  for (const char* text : bad) {
    try {
      LoadHrreTable(dir.Write("bad.tsv", std::string("# c\n\n") + text));
      ADD_FAILURE() << text;
    } catch (const EKXException& error) {
      EXPECT_NE(std::string(error.what()).find("chybný řádek "_cp), std::string::npos) << error.what();
    }
    // The pair with the repeated code starts with a good row, so the count of 10 also shows that
    // rows read before the error do not reach the table.
    EXPECT_EQ(HrreTableRowCount(), 10u) << text;
  }
  try {
    LoadHrreTable(dir.Write("bad.tsv", "100\t1\n101\t2\n100\t3\n"));
  } catch (const EKXException& error) {
    EXPECT_NE(std::string(error.what()).find("řádek 3."_cp), std::string::npos) << error.what();
  }
  EXPECT_THROW(LoadHrreTable(dir.File("missing.tsv")), EKXException);
  EXPECT_DOUBLE_EQ(HrreForBpej(110), 0.8013);
}

TEST_F(LandTableFilesTest, TheForestUnitPriceTakesTheRowOfTheAgeBelowTheMaximum) {
  const struct {
    std::uint8_t species;
    std::uint16_t age;
    std::uint8_t siteClass;
    // Ages go by tens and are rounded down, so 105 reads the row of 100 and 9 the row of 0. Beyond
    // a species' highest age its last row holds: species 8 ends at 50, and an age of 400 still
    // gets a price.
    double price;
  } cases[] = {{1, 105, 2, 41.2111},  {1, 100, 8, 14.3804},   {1, 9, 3, -11.7383}, {1, 0, 1, -11.7383},
               {8, 50, 1, 23.7393},   {8, 400, 8, 6.6128},    {11, 80, 5, 4.7107}, {12, 120, 3, 27.53},
               {12, 125, 1, 44.31},   {1, 125, 1, 0},         {1, 50, 1, 0},       {1, 100, 0, 0},
               {1, 100, 9, 0},        {11, 80, 6, 0},         {0, 100, 1, 0},      {13, 100, 1, 0},
               {1, kEmptyWord, 2, 0}, {kEmptyByte, 100, 2, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(ForestUnitPrice(c.species, c.age, c.siteClass), c.price, 1e-9)
        << int(c.species) << " " << c.age << " " << int(c.siteClass);
}

TEST_F(LandTableFilesTest, TheForestSpeciesHaveTheirNamesAgesAndClasses) {
  const char* names[] = {"smrk",    "jedle", "borovice", "modřín"_cp, "buk",     "dub",
                         "akát"_cp, "topol", "osika",    "bříza"_cp,  "olše"_cp, "jasan"};
  const std::uint16_t ages[] = {120, 120, 120, 120, 140, 160, 80, 50, 80, 80, 80, 120};
  const std::uint8_t classes[] = {8, 8, 8, 8, 8, 8, 8, 8, 3, 3, 5, 3};
  // Species are numbered from 1 while the table starts at 0, hence the s − 1. The highest age and
  // the number of site classes limit both the lookup and the rows a file may hold.
  for (std::uint8_t s = 1; s <= 12; ++s) {
    EXPECT_STREQ(ForestSpeciesName(s), names[s - 1]);
    EXPECT_EQ(ForestSpeciesTable[s - 1].maxAge, ages[s - 1]);
    EXPECT_EQ(ForestSpeciesTable[s - 1].siteClasses, classes[s - 1]);
  }
  EXPECT_STREQ(ForestSpeciesName(0), "");
  EXPECT_STREQ(ForestSpeciesName(13), "");
}

TEST_F(LandTableFilesTest, ABadForestFileIsRefusedAndTheTablesStay) {
  // Species 12 has three site classes and a highest age of 120, so its row needs exactly three
  // prices and an age in tens from 0 to 120. The other rows break the species range, the number
  // format, the size limit or the rule of one row for each species and age.
  const char* bad[] = {"13\t0\t1\t2\t3\n",
                       "0\t0\t1\t2\t3\n",
                       "12\t5\t1\t2\t3\n",
                       "12\t130\t1\t2\t3\n",
                       "12\t0\t1\t2\n",
                       "12\t0\t1\t2\t3\t4\n",
                       "12\t0\t1\t2\tx\n",
                       "12\t0\t1\t2\t100000000\n",
                       "12\t0\t1\t2\t3\n12\t0\t1\t2\t3\n",
                       "12\t-10\t1\t2\t3\n"};
  for (const char* text : bad) {
    EXPECT_THROW(LoadForestPrices(dir.Write("bad.tsv", text)), EKXException) << text;
    EXPECT_NEAR(ForestUnitPrice(1, 105, 2), 41.2111, 1e-9) << text;
  }
  // Prices are stored in ten-thousandths: 3 reads as 0.0003 and 99999999 as 9999.9999. Age 81 of
  // species 9 falls back to its last row, 80. The spruce price is 0 afterwards because this file
  // has no row for it.
  LoadForestPrices(dir.Write("les.tsv", "12\t0\t1\t2\t3\n9\t80\t-5\t0\t99999999\n"));
  EXPECT_NEAR(ForestUnitPrice(12, 9, 3), 0.0003, 1e-12);
  EXPECT_NEAR(ForestUnitPrice(9, 81, 3), 9999.9999, 1e-6);
  EXPECT_EQ(ForestUnitPrice(1, 105, 2), 0);
}

// The discounted yields of the three crops, without adjustment or subsidy.
TEST(CropYields, DiscountTheYieldsFromTheAgeToTheLastYear) {
  EXPECT_NEAR(HopUnitValue(18, 0, 0), 3.86565, 1e-5);
  EXPECT_NEAR(VineyardUnitValue(5, 0, 0), 117.74225, 1e-5);
  EXPECT_NEAR(OrchardUnitValue(22, 1, 0, 0), 9.97337, 1e-5);
  EXPECT_DOUBLE_EQ(HopYieldForAge(0), -46.1);
  EXPECT_DOUBLE_EQ(HopYieldForAge(15), 8.5);
  EXPECT_DOUBLE_EQ(HopYieldForAge(21), 0);
  EXPECT_DOUBLE_EQ(VineyardYieldForAge(30), 5);
  EXPECT_DOUBLE_EQ(OrchardYieldForAge(4, 15), 2.36);
  EXPECT_DOUBLE_EQ(OrchardYieldForAge(4, 16), 1.58);
  EXPECT_DOUBLE_EQ(OrchardYieldForAge(6, 25), 4.29);
  EXPECT_DOUBLE_EQ(OrchardYieldForAge(6, 29), 0);
}

TEST(CropYields, AnOldCropKeepsTheSubsidyAndAVineyardItsMinimum) {
  // Past the last yield year only the subsidy is left, turned from hectares to square metres and
  // scaled by the adjustment: 56465 / 10000 × 1.2. An empty age is handled as past the last year.
  EXPECT_NEAR(HopUnitValue(21, 20, 56465), 1.2 * 5.6465, 1e-9);
  EXPECT_NEAR(HopUnitValue(kEmptyWord, 0, 56465), 5.6465, 1e-9);
  // The subsidy alone would give 3.527, so the vineyard's minimum of 30 applies.
  EXPECT_EQ(VineyardUnitValue(31, 0, 35270), 30);
  EXPECT_EQ(VineyardUnitValue(25, 0, 0), 30);
  EXPECT_NEAR(OrchardUnitValue(30, 1, 0, 19847), 1.9847, 1e-9);
}

// The adjustment is read signed for all three crops, so that −10 lowers a hop garden and raises
// an orchard or a vineyard by a tenth; no factor goes below 0.
TEST(CropYields, TheAdjustmentIsSignedAndItsFactorNeverNegative) {
  // The second argument picks the direction: true adds the percentage to 1, false takes it away.
  // The extremes 127 and −128 would give −0.27 and −0.28, which are held at 0, and an empty
  // adjustment leaves the factor at 1.
  EXPECT_DOUBLE_EQ(CropAdjustmentFactor(-10, true), 0.9);
  EXPECT_DOUBLE_EQ(CropAdjustmentFactor(-10, false), 1.1);
  EXPECT_DOUBLE_EQ(CropAdjustmentFactor(20, false), 0.8);
  EXPECT_DOUBLE_EQ(CropAdjustmentFactor(127, false), 0);
  EXPECT_DOUBLE_EQ(CropAdjustmentFactor(-128, true), 0);
  EXPECT_DOUBLE_EQ(CropAdjustmentFactor(kEmptyInt16, true), 1);
  EXPECT_NEAR(OrchardUnitValue(22, 1, -10, 0), 1.1 * 9.97337, 1e-4);
  // The factor covers the subsidy as well, so at 0 nothing of it remains. The vineyard below also
  // has the factor 0 but still ends at its minimum of 30.
  EXPECT_EQ(OrchardUnitValue(22, 1, 127, 19847), 0);
  EXPECT_EQ(VineyardUnitValue(5, 120, 0), 30);
  EXPECT_NEAR(VineyardUnitValue(5, -10, 0), 1.1 * 117.74225, 1e-4);
}

TEST(CropYields, OrchardSpeciesHaveTheirNamesAndTheBushesNoYields) {
  const char* names[] = {"jabloně"_cp,   "hrušně"_cp,         "třešně"_cp,  "višně"_cp, "slivoně"_cp, "meruňky"_cp,
                         "broskvoně"_cp, "ořešák vlašský"_cp, "angrešt"_cp, "rybíz"_cp, "maliník"_cp};
  for (std::uint8_t s = 1; s <= 11; ++s) EXPECT_STREQ(OrchardSpeciesName(s), names[s - 1]);
  EXPECT_STREQ(OrchardSpeciesName(0), "");
  EXPECT_STREQ(OrchardSpeciesName(12), "");
  for (std::uint8_t s : {8, 9, 10, 11, 12})
    for (std::uint16_t age : {0, 2, 10, 29}) EXPECT_EQ(OrchardYieldForAge(s, age), 0) << int(s) << " " << age;
  // A species without yields is worth its subsidy alone, even at age 0.
  EXPECT_NEAR(OrchardUnitValue(0, 10, 0, 19847), 1.9847, 1e-9);
}

}  // namespace
