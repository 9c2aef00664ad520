/*
 * Imports leases from semicolon-separated lines into the manual rent roll and checks the rows, the
 * warnings and the totals. An import converts the kind of area, derives the missing rents, turns
 * lease dates into months and then recomputes the totals over the whole table, including rows from
 * earlier imports. The recomputation can also be called by itself after the table has been changed
 * directly. Month counting is tested separately, with its own date for today.
 */
#include "appraisal/methods/comparison/rentroll/ManualRentRoll.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rentrolltest::RentRollTest;

class ManualRentRollTest : public RentRollTest {
 protected:
  // Three unread lines, then the leases (columns A to M).
  TRentRollImportResult Import(std::initializer_list<const char*> leases, bool replace = false) {
    // The unread lines take indexes 0 to 2, so the first lease is at index 3. A test that drops
    // one of them would lose a lease.
    std::vector<AnsiString> lines = {"Nájemce;Typ;"_cp, "", ";;;;;;;;;;;;;"};
    for (const char* lease : leases) lines.push_back(lease);
    return ImportManualRentRollCsv(lines, *rentRoll, replace, settings);
  }
  TKXDataObject& Lease(int index) { return Row(index, "NajemTabulkaManual"); }
};

TEST_F(ManualRentRollTest, DerivesTheRentsFromWhicheverColumnIsGivenLast) {
  // Columns C and D are the area and the units, E to G the rent per m2, per month and per year,
  // and L and M the market rent per m2 and per year. Empty fields keep the later ones in place, so
  // the semicolons count.
  const auto result = Import({
      "Garáže;9;;4;;;120 000;;;;;;;"_cp,
      "Kanceláře;2;0,04;;200;20 000;;;;;;;;"_cp,
      "Sklad; 4 ;100;;150;;;;;;;10;;",
      "Byt;99;50;;;;;;;;;;2 400;",
  });
  EXPECT_TRUE(result.warnings.empty()) << JoinRentRollWarnings(result.warnings);
  ASSERT_EQ(Rows("NajemTabulkaManual").GetCount(), 4);
  TKXDataObject& garages = Lease(0);
  EXPECT_EQ(AnsiString(garages.GetString("Najemce")), "Garáže"_cp);
  // The kind in the file is not the stored one: 9 becomes 10, 2 becomes 0 and 4 becomes 2, even
  // with spaces around it. The unknown 99 ends as 0, like an office.
  EXPECT_EQ(garages.GetDword("Typ plochy Selection"), 10u);
  EXPECT_DOUBLE_EQ(garages.GetDouble("Pronajem plocha KS"), 4);
  EXPECT_DOUBLE_EQ(garages.GetDouble("Najem rok"), 120000);
  EXPECT_DOUBLE_EQ(garages.GetDouble("Najem mesic"), 10000);
  // The yearly rent is the only one given: 120000 / 12 = 10000 a month, and 10000 / 4 units =
  // 2500.
  EXPECT_DOUBLE_EQ(garages.GetDouble("Najem mesic JKS"), 2500);
  // F overrides E; a base of 0.05 or less gives no rent per m2.
  TKXDataObject& offices = Lease(1);
  EXPECT_EQ(offices.GetDword("Typ plochy Selection"), 0u);
  // Had the 200 in E been used, the month would be 200 × 0.04 = 8.
  EXPECT_DOUBLE_EQ(offices.GetDouble("Najem mesic"), 20000);
  EXPECT_DOUBLE_EQ(offices.GetDouble("Najem rok"), 240000);
  EXPECT_TRUE(std::isnan(offices.GetDouble("Najem mesic JKS")));
  TKXDataObject& storage = Lease(2);
  EXPECT_EQ(storage.GetDword("Typ plochy Selection"), 2u);
  EXPECT_DOUBLE_EQ(storage.GetDouble("Najem mesic"), 15000);
  EXPECT_DOUBLE_EQ(storage.GetDouble("Najem rok"), 180000);
  EXPECT_DOUBLE_EQ(storage.GetDouble("Trzni najem JC"), 10);
  EXPECT_DOUBLE_EQ(storage.GetDouble("Trzni najem"), 120);
  TKXDataObject& flat = Lease(3);
  EXPECT_EQ(flat.GetDword("Typ plochy Selection"), 0u);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Trzni najem"), 2400);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Trzni najem JC"), 200);

  // 10000 + 20000 + 15000 from the three leases with a rent; the flat has only a market rent.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANM"), 45000);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 540000);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 150.04);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PJ"), 4);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("TNY"), 2520);
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Hotel"), 4);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Hotel"), 120000);
  // The offices' 0.04 and the flat's 50 share this kind.
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Kancelare"), 50.04);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Kancelare"), 240000);
  // The four garage units are left out of the total area, while their rent is in the total below.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 150.04);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RV celkem"), 540000);
}

TEST_F(ManualRentRollTest, MonthsToALeaseDateReplaceTheFilesOnesUnlessTheDateIsNoDate) {
  Import({
      "A;2;10;;;;;15.3.2027;5;1.12.2025;7;;;",
      "B;2;10;;;;;;5;;7;;;",
      "C;2;10;;;;;32.13.2027;5;x.y.z;7;;;",
  });
  EXPECT_DOUBLE_EQ(Lease(0).GetDouble("WAULB"), 3);
  EXPECT_DOUBLE_EQ(Lease(0).GetDouble("WAULT"), -12);
  EXPECT_EQ(AnsiString(Lease(0).GetString("Ukonceni najmu NT")), "15.3.2027");
  EXPECT_DOUBLE_EQ(Lease(1).GetDouble("WAULB"), 5);
  EXPECT_DOUBLE_EQ(Lease(1).GetDouble("WAULT"), 7);
  EXPECT_DOUBLE_EQ(Lease(2).GetDouble("WAULB"), 5);
  EXPECT_DOUBLE_EQ(Lease(2).GetDouble("WAULT"), 7);
}

TEST_F(ManualRentRollTest, SkipsTwelveSemicolonsInARowAndWarnsPerFailedField) {
  // The second line has eleven semicolons and still becomes an empty lease. The third is imported
  // despite its two unreadable numbers, which stay empty and give one warning apiece.
  const auto result = Import({";;;;;;;;;;;;", ";;;;;;;;;;;", "X;2;abc;1,2,3;;;;;;;;;;"});
  ASSERT_EQ(Rows("NajemTabulkaManual").GetCount(), 2);
  ASSERT_EQ(result.warnings.size(), 2u);
  EXPECT_EQ(result.warnings[0],
            "Na řádce 5 se nepodařilo načíst položku Pronajatá plocha. Položka neobsahuje platný číselný údaj."_cp);
  EXPECT_EQ(result.warnings[1],
            "Na řádce 5 se nepodařilo načíst položku Počet jednotek. Položka neobsahuje platný číselný údaj."_cp);
  EXPECT_TRUE(std::isnan(Lease(1).GetDouble("Pronajem plocha")));
}

TEST_F(ManualRentRollTest, AppendsOrReplacesAndRecomputesOverTheWholeTable) {
  Import({"A;2;10;;100;;;;;;;;;"});
  Import({"B;2;20;;100;;;;;;;;;"});
  EXPECT_EQ(Rows("NajemTabulkaManual").GetCount(), 2);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 30);
  // Replacing drops A and B first, so the area falls from 30 to 5 and the office summary becomes
  // empty again.
  Import({"C;3;5;;100;;;;;;;;;"}, true);
  ASSERT_EQ(Rows("NajemTabulkaManual").GetCount(), 1);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 5);
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Kancelare")));
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Maloobchod"), 5);
  Rows("NajemTabulkaManual").Clear(true);
  // No import runs after the clearing, so the totals are requested here. They become 0, whereas
  // the summary of a single kind becomes empty.
  RecomputeManualRentRoll(*rentRoll);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 0);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 0);
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Maloobchod")));
}

TEST(ManualRentRollMonthsTest, CountsWholeMonthsFromTodaysMonth) {
  TKXDateTime today;
  today.EncodeDate(2026, 12, 15);
  EXPECT_EQ(MonthsToRentRollDate("1.3.2027", today), 3);
  EXPECT_EQ(MonthsToRentRollDate("31.3.2027", today), 3);
  EXPECT_EQ(MonthsToRentRollDate("15.12.2025", today), -12);
  // Text that is no date gives no value at all, which keeps it apart from 0, the count for the
  // current month.
  EXPECT_EQ(MonthsToRentRollDate("Nejasné"_cp, today), std::nullopt);
}

}  // namespace
