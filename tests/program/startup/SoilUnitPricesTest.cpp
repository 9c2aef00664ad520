/*
 * Pins how LookupBpej picks a price from a methodology number and a soil code, and how
 * LoadSoilUnitPrices fills the tables behind it. The tables outlive a call, so the fixture loads
 * the shipped file again before each test, and a test may then load a file of its own over it. A
 * row in such a file is a table letter, a code and a price, split by tabs. A lookup hands back its
 * price through the third argument and an error text as its result, empty on success.
 */
#include "program/startup/SoilUnitPrices.h"

#include "appraisal/methods/comparison/agricultural/ForestPrices.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "core/errors/KXException.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr const char* kNotFound = "BPEJ nenalezena.";

class SoilUnitPricesTest : public ::testing::Test {
 protected:
  // Every test starts from the shipped file.
  void SetUp() override { LoadSoilUnitPrices(SoilUnitPriceFile()); }
};

struct LookupCase {
  std::uint8_t methodology;
  std::int32_t bpej;
  double expected;
};

// The top bit of the methodology takes no part in the choice: 19 | 0x80 is 147 and must still give
// the 16.77 of 19. Code 401 costs 6.38 under 13 and 18 but 7.32 under 19.
TEST_F(SoilUnitPricesTest, AnswersTheShippedRows) {
  const LookupCase cases[] = {
      {13, 100, 14.62},  {13, 110, 13.02},  {13, 112, 11.23},  {13, 300, 15.78},  {13, 401, 6.38},
      {16, 100, 14.62},  {18, 401, 6.38},   {19, 100, 16.77},  {19, 110, 14.94},  {19, 112, 12.88},
      {19, 300, 18.10},  {19, 401, 7.32},   {19, 97889, 1.15}, {19 | 0x80, 100, 16.77},
      {6, 100, 12.52},   {12, 110, 11.13},  {5, 100, 12.44},   {2, 110, 11.10},
      // Fixed prices, with no table row for these codes.
      {16, 45111, 3.37}, {14, 45113, 2.60}, {15, 45141, 2.70}, {17, 45151, 2.89}, {18, 45201, 4.23},
      {14, 45211, 3.44}, {18, 71100, 8.60}, {8, 53939, 0.74},  {20, 53949, 0.74},
  };
  for (const LookupCase& c : cases) {
    // No row expects -1, so a lookup that reports success without writing a price fails the second
    // check.
    double price = -1;
    EXPECT_EQ(AnsiString(LookupBpej(c.methodology, c.bpej, price)), "") << int(c.methodology) << " " << c.bpej;
    EXPECT_DOUBLE_EQ(price, c.expected) << int(c.methodology) << " " << c.bpej;
  }
}

TEST_F(SoilUnitPricesTest, MissingCodes) {
  struct MissingCase {
    std::uint8_t methodology;
    std::int32_t bpej;
    double priceAfter;
  };
  const MissingCase cases[] = {
      // The tables 13 and 19 leave the caller's price; the others set 0 first.
      {13, 12345, 7.5},
      {19, 12345, 7.5},
      {16, 12345, 0},
      {7, 12345, 0},
      // The fixed prices of 14 to 18 and of 8 on belong to those numbers only.
      {13, 45111, 7.5},
      {7, 53939, 0},
  };
  for (const MissingCase& c : cases) {
    // 7.5 is neither 0 nor a price from the tests' rows, so the check afterwards can tell an
    // untouched price from a cleared one.
    double price = 7.5;
    EXPECT_EQ(AnsiString(LookupBpej(c.methodology, c.bpej, price)), kNotFound) << int(c.methodology);
    EXPECT_DOUBLE_EQ(price, c.priceAfter) << int(c.methodology);
  }
}

// Asked for 75202, methodologies 2 and 3 read the row of 75201 and give 3.21, with or without the
// top bit. From 4 on the asked code counts, shown here by 4 itself giving 9.99.
TEST_F(SoilUnitPricesTest, OldMethodologiesReadTheReplacedCode) {
  TempDir dir;
  LoadSoilUnitPrices(dir.Write("ceny.tsv", "D\t75201\t3.21\nD\t75202\t9.99\n"));
  for (std::uint8_t methodology : {2, 3, 3 | 0x80}) {
    double price = 0;
    EXPECT_EQ(AnsiString(LookupBpej(methodology, 75202, price)), "");
    EXPECT_DOUBLE_EQ(price, 3.21);
  }
  double price = 0;
  LookupBpej(4, 75202, price);
  EXPECT_DOUBLE_EQ(price, 9.99);
}

// The price passed in is no sign that the work is done: 99.0 must be overwritten with the 13.02 of
// code 110.
TEST_F(SoilUnitPricesTest, CallersPriceNeverSkipsTheSearch) {
  double price = 99.0;
  EXPECT_EQ(AnsiString(LookupBpej(13, 110, price)), "");
  EXPECT_DOUBLE_EQ(price, 13.02);
}

TEST_F(SoilUnitPricesTest, AReplacedFileServesItsRows) {
  TempDir dir;
  // A byte order mark, a comment, CRLF line ends and an empty line must not stop the load. Code
  // 100 comes twice and the first row wins, giving 1.00. 655.35 is the highest price taken, as
  // 655.36 is refused in the next test.
  LoadSoilUnitPrices(dir.Write("ceny.tsv", "\xEF\xBB\xBF# full tables\r\nA\t100\t1.00\r\nA\t100\t2.00\r\n\r\nB\t5\t655.35\r\n"));
  double price = 0;
  LookupBpej(13, 100, price);
  EXPECT_DOUBLE_EQ(price, 1.00);
  LookupBpej(19, 5, price);
  EXPECT_DOUBLE_EQ(price, 655.35);
  // The shipped file has code 110, so its absence shows that a load replaces the tables and does
  // not add to them.
  EXPECT_EQ(AnsiString(LookupBpej(13, 110, price)), kNotFound);
}

TEST_F(SoilUnitPricesTest, RefusesAMalformedFileAndKeepsTheTables) {
  TempDir dir;
  // One fault each: an unknown table letter, no price, one decimal place, a code that is no
  // number, a price too high, code 0, a fourth field, and spaces for tabs.
  const char* bad[] = {"E\t100\t1.00\n", "A\t100\n", "A\t100\t1.5\n", "A\tx\t1.00\n", "A\t100\t655.36\n",
                       "A\t0\t1.00\n",   "A\t100\t1.00\textra\n", "A 100 1.00\n"};
  for (const char* text : bad) {
    EXPECT_THROW(LoadSoilUnitPrices(dir.Write("bad.tsv", std::string("# c\n") + text)), EKXException) << text;
    double price = 0;
    // Several bad rows also name code 100 of table A. Had one been stored before the error, the
    // price would no longer be the shipped 14.62.
    LookupBpej(13, 100, price);
    EXPECT_DOUBLE_EQ(price, 14.62) << text;
  }
  EXPECT_THROW(LoadSoilUnitPrices(dir.File("missing.tsv")), EKXException);
}

// The full tables go into the user's data folder, which needs no write access to the
// installation and which an update leaves alone: a copy there is read before the shipped one,
// and the note below a missing code sends the user there.
TEST_F(SoilUnitPricesTest, TheUsersOwnTablesComeFirst) {
  TempDir home;
  const ScopedEnv data("XDG_DATA_HOME", home.Path());
  const std::string folder = home.File("Taxaro");
  struct FileCase {
    const char* relative;
    // Called before and after the user's file is written. The answer has to change in between, so
    // the path must be worked out anew on each call.
    AnsiString (*found)();
  };
  for (const FileCase& c : {FileCase{"bpej/ceny.tsv", SoilUnitPriceFile}, FileCase{"pozemky/hrre.tsv", HrreTableFile},
                            FileCase{"pozemky/les.tsv", ForestPriceFile}}) {
    SCOPED_TRACE(c.relative);
    const std::string own = folder + "/" + c.relative;
    // rfind from position 0 can match only at the very start, so 0 means that the path lies in the
    // temporary home folder.
    EXPECT_NE(std::string(c.found().c_str()).rfind(home.Path(), 0), 0u) << "no copy of the user's: the shipped one";
    home.Write(std::string("Taxaro/") + c.relative, "# vlastni\n");
    EXPECT_EQ(std::string(c.found().c_str()), own);
  }
  home.Write("Taxaro/bpej/ceny.tsv", "A\t100\t1.25\n");
  LoadSoilUnitPrices(SoilUnitPriceFile());
  double price = 0;
  LookupBpej(13, 100, price);
  EXPECT_DOUBLE_EQ(price, 1.25);
  const std::string note = SoilUnitPriceListNote().c_str();
  EXPECT_NE(note.find(folder + "/bpej/ceny.tsv"), std::string::npos) << note;
  EXPECT_EQ(note.find("share/"), std::string::npos) << note;
}

}  // namespace
