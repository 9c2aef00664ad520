/*
 * Checks the import of a semicolon-separated rent roll into the table NajemTabulka, the totals of
 * the rent roll and its category summaries. SimpleRentRollFile builds the lines of a file, Import
 * passes them on with the fixture's settings and its recorded currency form, and the tests then
 * compare rows, totals, warnings and the conversion note. A crown file is taken at rate 1, while
 * another currency needs an answer in confirm.answer before the import, or nothing is changed.
 * Rows are read only between a sum line and the next one.
 */
#include "appraisal/methods/comparison/rentroll/SimpleRentRoll.h"

#include "appraisal/sections/RentRollClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rentrolltest::RentRollTest;

// Three unread lines, the header with its currency and sum line, then the leases (columns A to O).
std::vector<AnsiString> SimpleRentRollFile(const char* currency, std::initializer_list<const char*> leases) {
  // With a currency given, the leases start at index 6 counted from zero, and that index is the
  // line number the warnings give. Without the currency line all that follows moves up by one.
  std::vector<AnsiString> lines = {"Rent Roll Summary", "", "Property;Test;"};
  // The blanks around the code are deliberate: the import has to trim them, as the tests expect
  // plain CZK or EUR. The first operand must be an AnsiString, since two char pointers cannot be
  // added.
  if (currency) lines.push_back(AnsiString(";Currency;  ") + currency + " ;");
  lines.push_back(";;;;;;;;");
  lines.push_back(";Sum  Průměr:;x;"_cp);
  for (const char* lease : leases) lines.push_back(lease);
  return lines;
}

class SimpleRentRollTest : public RentRollTest {
 protected:
  // The function made by confirm.Function points back to the fixture's confirm, so a test sets the
  // answer before calling Import and can read the asked codes after it.
  TRentRollImportResult Import(const std::vector<AnsiString>& lines, bool replace = false) {
    return ImportSimpleRentRoll(lines, *rentRoll, replace, settings, confirm.Function());
  }
};

TEST_F(SimpleRentRollTest, StoresTheColumnsOfACrownFileAndItsTotals) {
  // The first lease tries the accepted spellings: a quoted name, a number followed by a unit,
  // blanks between thousands, decimal commas, and a date written either as text or as a day
  // number, where 45658 becomes 1.1.2025. The second has pieces in place of an area, and the third
  // the Czech name of the category that the first names in English.
  const auto result = Import(SimpleRentRollFile(
      "CZK", {"1;\"Alfa s.r.o.\";Office;200;;120 m?;;1 500;18 000;1.1.2027;17,5;45658;17,49;210;25 200;x;",
              "2;Beta;Hotel;;;;3;900;10 800;;1;;-0,5;0;0;",
              "3;Gama;Kanceláře;3,333;;3;0;0;0;;0;;0;0;0;"_cp}));
  EXPECT_TRUE(result.finished);
  EXPECT_TRUE(result.warnings.empty()) << JoinRentRollWarnings(result.warnings);
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::hidden);
  ASSERT_EQ(Rows().GetCount(), 3);
  TKXDataObject& alfa = Row(0);
  EXPECT_EQ(AnsiString(alfa.GetString("Najemce")), "Alfa s.r.o.");
  EXPECT_EQ(AnsiString(alfa.GetString("Typ plochy")), "Kancelářské plochy"_cp);
  EXPECT_EQ(alfa.GetDword("Typ plochy code"), 0u);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Najem mesic JKS"), 200);
  // Column E is empty, so the yearly figure comes from the other two columns: 200 * 120 = 24000.
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Najem mesic JC"), 24000);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Pronajem plocha"), 120);
  EXPECT_TRUE(std::isnan(alfa.GetDouble("Pronajem plocha KS")));
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Najem mesic"), 1500);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Najem rok"), 18000);
  EXPECT_EQ(AnsiString(alfa.GetString("Ukonceni najmu NT")), "1.1.2027");
  // The terms are rounded to whole numbers: 17,5 gives 18, 17,49 gives 17, and the -0,5 of the
  // second lease ends as 0.
  EXPECT_DOUBLE_EQ(alfa.GetDouble("WAULB"), 18);
  EXPECT_EQ(AnsiString(alfa.GetString("Ukonceni najmu ST")), "1.1.2025");
  EXPECT_DOUBLE_EQ(alfa.GetDouble("WAULT"), 17);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Trzni najem JC"), 210);
  EXPECT_DOUBLE_EQ(alfa.GetDouble("Trzni najem"), 25200);
  EXPECT_DOUBLE_EQ(Row(1).GetDouble("WAULT"), 0);
  // E left empty: D times F, rounded to hundredths.
  EXPECT_DOUBLE_EQ(Row(2).GetDouble("Najem mesic JC"), 10.00);

  EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "CZK");
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 1);
  // The monthly rents give 1500 + 900 = 2400 and the yearly ones 18000 + 10800 = 28800. The leased
  // area is 120 + 3 = 123, with the hotel's 3 pieces counted apart in PJ.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANM"), 2400);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 28800);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 123);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PJ"), 3);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("TNY"), 25200);
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Kancelare"), 123);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Kancelare"), 18000);
  // The hotel has no area, so its summary shows the 3 pieces. RP celkem leaves them out and stays
  // at 123, not 126, while RV celkem does include the hotel's income.
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Hotel"), 3);
  EXPECT_DOUBLE_EQ(Summary("RentRoll vynosy", "Hotel"), 10800);
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Sklady")));
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 123);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RV celkem"), 28800);
}

TEST_F(SimpleRentRollTest, WarnsPerFailedFieldAndStillStoresTheRow) {
  // Category names are matched with their case: office fails here although Office is accepted
  // above. The first lease gives two warnings, for the category and for abc; the second fails on
  // its area x, and the third on its empty category.
  const auto result = Import(SimpleRentRollFile(
      "CZK", {"1;A;office;abc;;10;1;1;1;;1;;1;1;1;", "2;B;Sklady;1;;x;1;1;1;;1;;1;1;1;", "3;C;;1;1;1;1;1;1;;1;;1;1;1;"}));
  ASSERT_EQ(result.warnings.size(), 4u);
  EXPECT_EQ(result.warnings[0],
            "Na řádce 6 se nepodařilo načíst položku Typ pronajaté plochy. Položka neobsahuje platný číselný údaj."_cp);
  EXPECT_EQ(result.warnings[1], "Na řádce 6 se nepodařilo načíst položku Aktuální nájem za m2/měsíc. Položka "
                                "neobsahuje platný číselný údaj."_cp);
  EXPECT_EQ(result.warnings[2],
            "Na řádce 7 se nepodařilo načíst položku Pronajatá plocha. Položka neobsahuje platný číselný údaj."_cp);
  EXPECT_EQ(result.warnings[3],
            "Na řádce 8 se nepodařilo načíst položku Typ pronajaté plochy. Položka neobsahuje platný číselný údaj."_cp);
  ASSERT_EQ(Rows().GetCount(), 3);
  EXPECT_EQ(AnsiString(Row(0).GetString("Typ plochy")), "");
  EXPECT_EQ(Row(0).GetDword("Typ plochy code"), kRentRollNoCategory);
  EXPECT_TRUE(std::isnan(Row(0).GetDouble("Najem mesic JKS")));
  EXPECT_DOUBLE_EQ(Row(0).GetDouble("Pronajem plocha"), 10);
  // A row without a category counts in the table's area, not in the summary's.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 11);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 0);
}

TEST_F(SimpleRentRollTest, SkipsGappedLinesAndEndsAtASecondSumLine) {
  // The second lease is passed over because D to K are empty, even though L is filled. The second
  // sum line, here with the English word, ends the reading, so the 70 of the last lease does not
  // reach PP.
  const auto result = Import(SimpleRentRollFile("CZK", {"1;A;Byty;1;1;50;0;0;0;;0;;0;0;0;", "2;B;Byty;;;;;;;;;9;;;;",
                                                        "x;Sum  Average:;", "3;C;Byty;1;1;70;0;0;0;;0;;0;0;0;"}));
  ASSERT_EQ(Rows().GetCount(), 1);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("PP"), 50);
}

TEST_F(SimpleRentRollTest, WithoutASumLineReadsNoLeaseButWritesTheTotals) {
  // The lease on the last line is never reached, as reading starts only after a sum line. The
  // import still counts as finished and writes totals of 0, while the categories are left empty.
  std::vector<AnsiString> lines = {"", "", "", ";Currency;CZK;", "1;A;Byty;;;50;;;;;;;;;;"};
  const auto result = Import(lines);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(Rows().GetCount(), 0);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 0);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("RP celkem"), 0);
  EXPECT_TRUE(std::isnan(Summary("RentRoll plochy", "Byty")));
}

TEST_F(SimpleRentRollTest, ConvertsTheAmountsOfAForeignFileAtTheConfirmedRate) {
  // The answer holds the rate, the day, month and year, and the source of the rate. Source 1 is
  // stored in Zdroj kurzu and chooses the wording at the end of the note.
  confirm.answer = TRentRollRate{25, {5, 3, 2026}, 1};
  const auto result = Import(SimpleRentRollFile("EUR", {"1;A;Office;10;;100;0;1000;12000;;0;;0;11;13200;"}));
  EXPECT_EQ(confirm.asked, std::vector<AnsiString>{"EUR"});
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::shown);
  const AnsiString note =
      "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny EUR kurzem 25 Kč/EUR ze dne 5.3.2026 dle kurzovního "
      "lístku ČNB devizi střed."_cp;
  EXPECT_EQ(result.noteText, note);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Conversion description")), note);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "EUR");
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("Kurz meny"), 25);
  EXPECT_EQ(rentRoll->GetDword("Zdroj kurzu"), 1u);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Datum kurzu")), "5.3.2026");
  TKXDataObject& row = Row(0);
  // Amounts are multiplied by 25 and areas are not: the rent 10 becomes 250, and the missing
  // yearly figure is 10 * 100 = 1000, converted to 25000, beside an unchanged area of 100.
  EXPECT_DOUBLE_EQ(row.GetDouble("Najem mesic JKS"), 250);
  EXPECT_DOUBLE_EQ(row.GetDouble("Najem mesic JC"), 25000);
  EXPECT_DOUBLE_EQ(row.GetDouble("Pronajem plocha"), 100);
  EXPECT_DOUBLE_EQ(row.GetDouble("Najem mesic"), 25000);
  EXPECT_DOUBLE_EQ(row.GetDouble("Najem rok"), 300000);
  EXPECT_DOUBLE_EQ(row.GetDouble("Trzni najem JC"), 275);
  EXPECT_DOUBLE_EQ(row.GetDouble("Trzni najem"), 330000);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 300000);
}

TEST_F(SimpleRentRollTest, AFileWithoutCurrencyAsksForTheEmptyCode) {
  // Source 2 ends the note with other words than source 1 does. The code appears twice in the
  // note, so without one both places stay blank.
  confirm.answer = TRentRollRate{2, {1, 1, 2026}, 2};
  const auto result = Import(SimpleRentRollFile(nullptr, {}));
  EXPECT_EQ(confirm.asked, std::vector<AnsiString>{""});
  EXPECT_EQ(result.noteText, "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny  kurzem 2 Kč/ ze dne 1.1.2026 dle "
                             "kurzu stanoveného odhadcem."_cp);
}

TEST_F(SimpleRentRollTest, ARefusedCurrencyKeepsTheOldRowsAndTotalsEvenWhenAskedToReplaceThem) {
  Import(SimpleRentRollFile("CZK", {"1;Old;Byty;1;1;50;0;0;1200;;0;;0;0;0;"}));
  const double oldAny = rentRoll->GetDouble("ANY");
  // No answer is prepared in confirm, which counts as a refusal. The old rows may be deleted only
  // after the currency is confirmed, so even with replace set the lease Old, its totals and the
  // code CZK must remain.
  const auto result = Import(SimpleRentRollFile("EUR", {"1;New;Byty;1;1;70;0;0;0;;0;;0;0;0;"}), true);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.note, TRentRollImportResult::TNote::unchanged);
  ASSERT_EQ(Rows().GetCount(), 1);
  EXPECT_EQ(AnsiString(Row(0).GetString("Najemce")), "Old");
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), oldAny);
  EXPECT_DOUBLE_EQ(Summary("RentRoll plochy", "Byty"), 50);
  EXPECT_EQ(AnsiString(rentRoll->GetString("Kod meny")), "CZK");
}

TEST_F(SimpleRentRollTest, ReplacingOrAppendingCountsTheNewRowsOnly) {
  Import(SimpleRentRollFile("CZK", {"1;Old;Byty;1;1;50;0;0;1200;;0;;0;0;0;"}));
  // Appending keeps both rows in the table, yet ANY is 2400 and not 1200 + 2400 = 3600, because
  // the totals cover just the leases of the latest import.
  Import(SimpleRentRollFile("CZK", {"1;New;Byty;1;1;70;0;0;2400;;0;;0;0;0;"}));
  EXPECT_EQ(Rows().GetCount(), 2);
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 2400);
  // With replace set the two earlier rows go, and both the row count and ANY come from the new
  // lease alone.
  Import(SimpleRentRollFile("CZK", {"1;Third;Byty;1;1;10;0;0;600;;0;;0;0;0;"}), true);
  ASSERT_EQ(Rows().GetCount(), 1);
  EXPECT_EQ(AnsiString(Row(0).GetString("Najemce")), "Third");
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 600);
}

}  // namespace
