/*
 * Runs the complete rent roll import on CSV lines built in memory and checks the stored rows, the
 * totals, the warnings and the currency note. Each lease is an array of column texts that is
 * joined into a line and placed below generated title lines; the import then writes into the
 * fixture's rentRoll. Foreign currencies make the import call the fixture's confirm object, which
 * records the question in asked and replies with answer. Rows and that record build up over the
 * imports of one test, unless replace is set or asked is cleared.
 */
#include "appraisal/methods/comparison/rentroll/CompleteRentRoll.h"

#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using rentrolltest::RentRollTest;

// Columns A to Q of a lease: tenant, kind, second kind, units, area, rent a month, currency,
// effective rent, turnover rent, turnover, rent a year, net income, start, interruption, end,
// share of incentives, exclusion.
using CompleteLease = std::array<const char*, 17>;

// Every field gets its separator even when empty, so a blank column still holds its place and the
// later ones do not shift to the left.
AnsiString CompleteRentRollLine(const CompleteLease& lease) {
  AnsiString line;
  for (const char* field : lease) line += AnsiString(field) + ";";
  return line;
}

// The template's title lines above the leases, then the leases.
std::vector<AnsiString> CompleteRentRollFile(std::size_t firstLine, std::initializer_list<CompleteLease> leases) {
  // The filler lines put the first lease at index firstLine, counted from zero. firstLine must be
  // at least 1, because the last filler line is overwritten with the column headings.
  std::vector<AnsiString> lines(firstLine, "Rent Roll;List;");
  lines[firstLine - 1] = "Tenant;Type;Second;Units;Area;Rent;Currency;Effective;TO;Turnover;Year;Net;";
  for (const CompleteLease& lease : leases) lines.push_back(CompleteRentRollLine(lease));
  return lines;
}

// Round figures make the converted values easy to follow: rent 100, effective rent 90, yearly rent
// 1200 and net income 1000, on an area of 10.
CompleteLease CompleteLeaseIn(const char* tenant, const char* currency) {
  return {tenant, "Office", "", "", "10", "100", currency, "90", "0", "0", "1200", "1000", "1.1.2024", "", "1.1.2030",
          "0", ""};
}

class CompleteRentRollTest : public RentRollTest {
 protected:
  TRentRollImportResult Import(std::initializer_list<CompleteLease> leases, bool replace = false) {
    // The same constant builds the file and tells the import where to start, so the two cannot
    // drift apart.
    return ImportCompleteRentRoll(CompleteRentRollFile(kCompleteRentRollCsvFirstLine, leases),
                                  kCompleteRentRollCsvFirstLine, *rentRoll, replace, settings, confirm.Function());
  }
};

TEST_F(CompleteRentRollTest, StoresTheColumnsAndTotalsNetOfTheExclusions) {
  // The leases differ in how they write numbers, shares and exclusions. Between them they cover
  // quotes, spaces within thousands, a unit after the area, a date given as a day number, and
  // shares with and without a per-cent sign.
  const auto result = Import({
      {"\"Alfa\"", "Office", "Ground", "", "100 m?", "1 000", "CZK", "900", "0", "0", "12000", "10 800", "1.1.2024", "",
       "45658", "12,5%", "M"},
      {"Beta", "Parking Indoor", "", "4", "", "400", "CZK", "400", "0", "0", "4800", "4800", "1.1.2024", "", "",
       "0,125", "R"},
      {"Gama", "Warehouse", "", "", "50", "500", "CZK", "500", "0", "0", "6000", "6000", "", "", "", "5", "RM"},
      {"Delta", "Výroba"_cp, "", "", "20", "100", "CZK", "100", "0", "0", "1200", "1200", "", "", "", "3", "R%"},
  });
  EXPECT_TRUE(result.finished);
  // The one warning belongs to Gama, whose kind Warehouse matches no category. The row is still
  // stored, with its text as written and kRentRollNoCategory as its code.
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0], "Na řádce 14 se nepodařilo načíst položku Typ pronajaté plochy. Položka neobsahuje "
                                "platný číselný údaj."_cp);
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::hidden);
  ASSERT_EQ(Rows().GetCount(), 4);
  TKXDataObject& alfa = Row(0);
  EXPECT_EQ(AnsiString(alfa.GetString("Najemce")), "Alfa");
  EXPECT_EQ(AnsiString(alfa.GetString("Typ plochy")), "Kancelářské plochy"_cp);
  EXPECT_EQ(AnsiString(alfa.GetString("Typ plochy Secondary")), "Ground");
  // An empty number is stored as NaN and not as 0, so a missing count of units can be told from
  // none.
  EXPECT_TRUE(std::isnan(alfa.GetDouble("Pronajem plocha KS")));
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Pronajem plocha"), 100);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Najem mesic"), 1000);
  EXPECT_EQ(AnsiString(alfa.GetString("Mena")), "CZK");
  EXPECT_EQ(AnsiString(alfa.GetString("Typ meny")), "");
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Efektivni najem"), 900);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Najem rok"), 12000);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Ciste prijmy"), 10800);
  // The item names do not follow the columns: the start of the lease is kept under Ukonceni najmu
  // NT and its end under Ukonceni najmu ST. The share of incentives likewise goes to Trzni najem
  // JC.
  EXPECT_EQ(AnsiString(alfa.GetString("Ukonceni najmu NT")), "1.1.2024");
  EXPECT_EQ(AnsiString(alfa.GetString("Datum preruseni")), "");
  // The file gives this date as the spreadsheet day number 45658, which is 1 January 2025.
  EXPECT_EQ(AnsiString(alfa.GetString("Ukonceni najmu ST")), "1.1.2025");
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Trzni najem JC"), 12.5);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Trzni najem"), 12.5);
  EXPECT_EQ(AnsiString(alfa.GetString("Vylouceni")), "M");
  EXPECT_EQ(AnsiString(Row(1).GetString("Typ plochy")), "Parkování vnitřní"_cp);
  // Without a per-cent sign the share is a fraction and is multiplied by 100, so 0,125 gives 12.5
  // here and Gama's plain 5 gives 500.
  EXPECT_DOUBLE_EQ(Row(1).GetDouble("Trzni najem JC"), 12.5);
  EXPECT_EQ(AnsiString(Row(2).GetString("Typ plochy")), "Warehouse");
  EXPECT_EQ(Row(2).GetDword("Typ plochy code"), kRentRollNoCategory);
  EXPECT_DOUBLE_EQ(Row(2).GetDouble("Trzni najem JC"), 500);
  // A per-cent sign anywhere after the start of P makes P a per-cent figure.
  EXPECT_DOUBLE_EQ(Row(3).GetDouble("Trzni najem JC"), 3);
  EXPECT_EQ(AnsiString(Row(3).GetString("Vylouceni")), "R");

  // M keeps a row out of the monthly total and R out of the yearly one. ANM is therefore Beta's
  // 400 plus Delta's 100, and ANY is Alfa's 10800 alone.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANM"), 500);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 10800);
  // Exclusions do not touch the areas: 100 + 50 + 20 = 170.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 170);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PJ"), 4);
  // The shares are simply added up: 12.5 + 12.5 + 500 + 3 = 528.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("TNY"), 528);
  // The excluded rows still count in their categories, by net income.
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Kancelare"), 100);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Kancelare"), 10800);
  // Beta gives no area, so its category counts the 4 units instead.
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Parkovani vnitrni"), 4);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Parkovani vnitrni"), 4800);
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Vyroba"), 20);
  // Only Alfa's 100 and Delta's 20 are in this sum: parking is counted in units and Gama has no
  // category.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 120);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RV celkem"), 10800);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "CZK");
}

TEST_F(CompleteRentRollTest, TheFirstRowOfEachForeignCurrencyAsksAndItsRowsAreConverted) {
  confirm.answer = TRentRollRate{24.1, {14, 12, 2026}, 1};
  const auto result = Import({CompleteLeaseIn("A", "CHF"), CompleteLeaseIn("C", "CHF")});
  // Two rows in francs lead to a single question, because the first answer is kept for the second
  // row.
  EXPECT_EQ(confirm.asked, std::vector<AnsiString>{"CHF"});
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::shown);
  EXPECT_EQ(result.noteText, "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny CHF kurzem 24,1 Kč/CHF ze dne "
                             "14.12.2026 dle kurzovního lístku ČNB devizi střed."_cp);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Conversion description")), result.noteText);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 24.1);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Datum kurzu")), "14.12.2026");
  EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "CHF");
  ASSERT_EQ(Rows().GetCount(), 2);
  EXPECT_EQ(AnsiString(Row(0).GetString("Typ meny")), "Švýcarský frank"_cp);
  // The currency's name is written only on the row that asked for the rate.
  EXPECT_EQ(AnsiString(Row(1).GetString("Typ meny")), "");
  for (int row : {0, 1}) {
    // Only money is multiplied, 100 × 24.1 = 2410; the area and the share of incentives below keep
    // their values.
    EXPECT_DOUBLE_EQ(Row(row).GetDouble("Najem mesic"), 2410);
    EXPECT_DOUBLE_EQ(Row(row).GetDouble("Efektivni najem"), 90 * 24.1);
    EXPECT_DOUBLE_EQ(Row(row).GetDouble("Najem rok"), 1200 * 24.1);
    EXPECT_DOUBLE_EQ(Row(row).GetDouble("Ciste prijmy"), 24100);
    EXPECT_DOUBLE_EQ(Row(row).GetDouble("Pronajem plocha"), 10);
    EXPECT_DOUBLE_EQ(Row(row).GetDouble("Trzni najem JC"), 0);
  }
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 24100 * 2);
}

// The note says the rent roll's values were converted: a second foreign currency gets its own
// rate, and the note names both.
TEST_F(CompleteRentRollTest, ASecondForeignCurrencyIsAskedForAndNamedInTheNote) {
  confirm.answer = TRentRollRate{24.1, {14, 12, 2026}, 1};
  const auto result = Import({CompleteLeaseIn("A", "CHF"), CompleteLeaseIn("B", "EUR"), CompleteLeaseIn("C", "CHF"),
                              CompleteLeaseIn("D", "EUR")});
  // The currencies alternate, yet each is asked for once, so a rate must be remembered per
  // currency and not just for the row before.
  EXPECT_EQ(confirm.asked, (std::vector<AnsiString>{"CHF", "EUR"}));
  ASSERT_EQ(Rows().GetCount(), 4);
  for (int row : {0, 1, 2, 3}) EXPECT_DOUBLE_EQ(Row(row).GetDouble("Ciste prijmy"), 24100) << row;
  EXPECT_EQ(AnsiString(Row(1).GetString("Typ meny")), "Euro");
  EXPECT_EQ(result.noteText, "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny CHF kurzem 24,1 Kč/CHF ze dne "
                             "14.12.2026 dle kurzovního lístku ČNB devizi střed. "
                             "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny EUR kurzem 24,1 Kč/EUR ze dne "
                             "14.12.2026 dle kurzovního lístku ČNB devizi střed."_cp);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Conversion description")), result.noteText);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 24100 * 4);
}

TEST_F(CompleteRentRollTest, ACrownRowResetsTheRateAndACurrencyOffTheListAsksAgain) {
  confirm.answer = TRentRollRate{2, {1, 12, 2026}, 2};
  auto result = Import({CompleteLeaseIn("A", "XYZ"), CompleteLeaseIn("B", "XYZ")});
  // A currency off the list has no remembered rate, so both of its rows ask.
  EXPECT_EQ(confirm.asked, (std::vector<AnsiString>{"XYZ", "XYZ"}));
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 1);
  EXPECT_EQ(rentRoll->GetDword("Zdroj kurzu"), 2u);
  EXPECT_EQ(AnsiString(Row(0).GetString("Typ meny")), "");
  EXPECT_DOUBLE_EQ(Row(1).GetDouble("Ciste prijmy"), 2000);

  // The record of questions grows over imports and has to be emptied before the second one is
  // checked.
  confirm.asked.clear();
  confirm.answer = TRentRollRate{25, {1, 12, 2026}, 1};
  result = Import({CompleteLeaseIn("C", "EUR"), CompleteLeaseIn("D", "CZK")}, true);
  EXPECT_EQ(confirm.asked, std::vector<AnsiString>{"EUR"});
  // The crown row comes last and puts the rate back to 1, with no source, date or visible note,
  // although the euro row before it was converted.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 1);
  EXPECT_EQ(rentRoll->GetDword("Zdroj kurzu"), 0u);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Datum kurzu")), "");
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::hidden);
  ASSERT_EQ(Rows().GetCount(), 2);
  EXPECT_DOUBLE_EQ(Row(1).GetDouble("Ciste prijmy"), 1000);
}

TEST_F(CompleteRentRollTest, ARefusedRateStopsAtItsRowAndLosesNothingWhenNothingWasImported) {
  // No answer is set in this test, so the confirmation refuses every rate it is asked for.
  Import({CompleteLeaseIn("Old", "CZK")});
  rentRoll->SetString("Conversion description", "earlier note");
  auto result = Import({CompleteLeaseIn("New", "EUR"), CompleteLeaseIn("Later", "CZK")}, true);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::unchanged);
  // Replacing may remove the old rows only once a new row has been accepted. Here the very first
  // lease is refused, so the old row, its currency, the note and the total all stay.
  ASSERT_EQ(Rows().GetCount(), 1);
  EXPECT_EQ(AnsiString(Row(0).GetString("Najemce")), "Old");
  EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "CZK");
  EXPECT_EQ(AnsiString(rentRoll->GetString("Conversion description")), "earlier note");
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 1000);

  // Rows read before the refused one stay, and no total is written.
  rentRoll->SetDouble("ANY", KX_NaN);
  result = Import({CompleteLeaseIn("Second", "CZK"), CompleteLeaseIn("Third", "EUR")});
  EXPECT_FALSE(result.finished);
  ASSERT_EQ(Rows().GetCount(), 2);
  EXPECT_EQ(AnsiString(Row(1).GetString("Najemce")), "Second");
  EXPECT_TRUE(std::isnan(rentRoll->GetDouble("ANY")));
}

TEST_F(CompleteRentRollTest, ACsvFileAndAConvertedWorkbookGiveTheSameRows) {
  const CompleteLease lease = CompleteLeaseIn("A", "CZK");
  ImportCompleteRentRoll(CompleteRentRollFile(kCompleteRentRollWorkbookFirstLine, {lease}),
                         kCompleteRentRollWorkbookFirstLine, *rentRoll, false, settings, confirm.Function());
  Import({lease});
  // Both imports append, so row 0 comes from the workbook layout and row 1 from the CSV layout,
  // and the two can be compared directly.
  ASSERT_EQ(Rows().GetCount(), 2);
  EXPECT_EQ(AnsiString(Row(0).GetString("Najemce")), AnsiString(Row(1).GetString("Najemce")));
  EXPECT_EQ(Row(0).GetDouble("Ciste prijmy"), Row(1).GetDouble("Ciste prijmy"));
}

}  // namespace
