/*
 * Tests FillBhTitlePage, which fills a title page record from the appraisal tree of the shared
 * bank fixture. A test writes its inputs into that tree by field path, or into the option groups,
 * then calls Fill for a new page and compares the printed texts and counters. The page reflects
 * the tree as it stands at the call, so inputs have to be in place before Fill. Within a test the
 * tree keeps what was written, so a later case must overwrite or reset what an earlier one left.
 */
#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/bh/BhTitlePage.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

class BhTitlePageTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the next line already writes into the tree behind
    // Root().
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 41);
  }

  // Builds a new record for each call, so a field that FillBhTitlePage doesn't write shows its
  // class default and never a value from an earlier page.
  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_BH_V);
    FillBhTitlePage(*review, record);
    return record;
  }

  // The same name is used on two levels: the root's object "Listy vlastnictvi" is the container
  // returned here, and the list "Listy vlastnictvi" inside it holds the deeds.
  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // A title deed with items of the lists, each "name:index:used" ("Stavby", "Jednotky").
  TKXDataObject& AddDeed(const char* number, std::initializer_list<std::tuple<const char*, std::uint32_t, bool>> items) {
    // The deed goes to the end of the list, so the order of the AddDeed calls is the deeds' order,
    // which the tests of "the first deed" depend on.
    TKXDataObject& deed = AppendRecord(Identification(), "Listy vlastnictvi");
    deed.SetString("Nazev", number);
    for (const auto& [list, index, used] : items) {
      TKXDataObject& item = AppendRecord(deed, list);
      item.SetDword("Index", index);
      item.SetBool("IsUsed", used);
    }
    // Returned by reference so that a test can go on to set fields of the deed in the tree itself.
    return deed;
  }

  // Joins the deed numbers in list order, so one string comparison checks both which deeds were
  // exported and in what order, for example "600 200 500 300 100".
  static std::string ExportedDeeds(TKXDataObject& record) {
    std::string numbers;
    for (TKXDataObject* deed : titledeed::RecordsOf(record.GetList("Export LV")))
      numbers += std::string(numbers.empty() ? "" : " ") + deed->GetString("Nazev").c_str();
    return numbers;
  }
};

// The population row prints the population of the property's place and its trend; a new
// appraisal's placeholder place (Praha, k.ú. Běchovice), whose population the identification page
// takes on opening, is nobody's choice, and a population nobody knows (the 0 of the register's
// code lists and of older files) prints neither a number nor a trend.
TEST_F(BhTitlePageTest, ThePopulationRowShowsOnlyAKnownPopulationOfAChosenPlace) {
  // Works on a deed and on the identification object alike, as both carry the same two fields.
  const auto populate = [](TKXDataObject& place, std::uint32_t population, const char* trend) {
    place.SetDword("Pocet obyvatel", population);
    place.SetString("Demograficky vyvoj txt", trend);
  };
  // Each case changes a tree that starts with one unnumbered deed and Praha's population on both
  // records. A number in "Nazev" is what makes the place a chosen one. The expected text writes an
  // empty population as "-", and the trend must vanish with it: the case with population 0 sets
  // "stagnace" and still expects "-|".
  const struct {
    const char* what;
    std::function<void(TKXDataObject& deed)> change;
    const char* expected;  // population|trend
  } cases[] = {
      {"the new appraisal's placeholder place", [](TKXDataObject&) {}, "-|"},
      {"a deed with its number", [&](TKXDataObject& deed) {
         deed.SetString("Nazev", "123");
         populate(deed, 33000, "stagnace");
       }, "33000|stagnace"},
      {"a chosen place whose population nobody knows", [&](TKXDataObject& deed) {
         deed.SetString("Nazev", "123");
         populate(deed, 0, "stagnace");
       }, "-|"},
      {"a chosen place, its population empty", [&](TKXDataObject& deed) {
         deed.SetString("Nazev", "123");
         populate(deed, kEmptyDword, "");
       }, "-|"},
      {"a later deed's chosen place after a deed without one", [&](TKXDataObject&) {
         // Mode 1 takes in the deeds after the first. The first deed has no number and is passed
         // over, and 456 comes before 789, so 905 and "pokles" print, not 33410 and not the
         // identification's 1384732.
         Identification().SetByte("LV mode", 1);
         populate(AddDeed("456", {}), 905, "pokles");
         populate(AddDeed("789", {}), 33410, "růst"_cp);
       }, "905|pokles"},
  };
  for (const auto& c : cases) {
    TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
    // Assigning a fresh record drops the deeds and the "LV mode" left by the previous case;
    // without it the deeds 456 and 789 would leak into any case added after theirs.
    Identification().Assign(&fresh);
    EnsureOneLv(Identification());
    // Taken only after the reset and EnsureOneLv, since front() needs at least one deed in the
    // list.
    TKXDataObject& deed = *titledeed::RecordsOf(Identification().GetList("Listy vlastnictvi")).front();
    // Praha's, as the page leaves them on both records.
    populate(Identification(), 1384732, "růst"_cp);
    populate(deed, 1384732, "růst"_cp);
    // The change runs after Praha's values are written; the other way round they would overwrite
    // the case's own population.
    c.change(deed);
    TKXDataClassObject page = Fill();
    const std::uint32_t population = page.GetDword("Pocet obyvatel");
    EXPECT_EQ((population == kEmptyDword ? std::string("-") : std::to_string(population)) + "|" +
                  page.GetString("Demograficky vyvoj txt").c_str(),
              c.expected)
        << c.what;
  }
}

// A number without its year (a date of fewer than four characters) is no number: nothing prints.
TEST_F(BhTitlePageTest, TheAppraisalNumberTakesTheInternalOrTheMonetaPrefix) {
  // Kinds 0 and 1 print prefix/number/year, kinds 2 and 3 the bare number. The prefix is the
  // user's "U7" only when the appraiser is internal and the kind is 1; internal with kind 0 still
  // gives "123/45/2024". The year comes from the end of the date, so "1.1.2024" and "05.02.2024"
  // both give 2024.
  const struct {
    bool internal;
    std::uint8_t kind;
    const char* date;
    const char* text;
  } rows[] = {{true, 1, "1.1.2024", "U7/45/2024"},   {true, 0, "1.1.2024", "123/45/2024"},
              {false, 1, "05.02.2024", "123/45/2024"}, {false, 0, "24", ""},
              {false, 2, "1.1.2024", "45"},          {true, 3, "1.1.2024", "45"}};
  Root().SetString("User Id", "U7");
  OptionGroup(ogBanky)->SetString("GE.Osobni cislo", "123");
  Title().SetString("Cislo odhadu", "45");
  for (const auto& row : rows) {
    OptionGroup(ogBanky)->SetBool("BH.IsInterni", row.internal);
    Root().SetByte("Druh odhadu", row.kind);
    Title().SetString("Datum vyhotoveni", row.date);
    // The kind is cast to int because a std::uint8_t would be streamed as a character. A failure
    // showing "10" means internal, kind 0.
    EXPECT_EQ(std::string(Fill().GetString("Cislo odhadu txt").c_str()), row.text) << row.internal << int(row.kind);
  }
}

// The contractor is the appraiser the appraisal keeps ("EO data"), not the user who prints it:
// an internal appraiser printing an external appraiser's file prints the external one.
TEST_F(BhTitlePageTest, TheContractorIsTheAppraisersOwnNotThePrintingUsers) {
  // The two people differ in every field that both have, so a value taken from the wrong one can't
  // pass unnoticed.
  TKXDataObject& printing = *OptionGroup(ogUser);
  printing.SetString("Znalec.Jmeno", "Karel");
  printing.SetString("Znalec.Prijmeni", "Vnitřní"_cp);
  printing.SetString("IC", "11111111");
  printing.SetString("Město v 6 pádě"_cp, "Brně"_cp);
  TKXDataObject& external = *Root().GetDataObject("EO data");
  external.SetString("Znalec.Jmeno", "Eva");
  external.SetString("Znalec.Prijmeni", "Vnější"_cp);
  external.SetString("Znalec.Ulice", "Polní"_cp);
  external.SetString("Znalec.CP", "7");
  external.SetString("Znalec.Mesto", "Tábor"_cp);
  external.SetString("IC", "22222222");
  external.SetString("DIC", "CZ22222222");
  external.SetString("Telefon", "602 000 111");
  external.SetString("e-mail", "eva@example.cz");
  external.SetString("Město v 6 pádě"_cp, "Táboře"_cp);
  TKXDataClassObject record = Fill();
  // The name and address are composed texts, so only the part that tells the two people apart is
  // looked for; the single fields below are compared whole.
  EXPECT_NE(std::string(record.GetString("Zhotovitel jmeno").c_str()).find("Vnější"_cp), std::string::npos);
  EXPECT_NE(std::string(record.GetString("Zhotovitel adresa").c_str()).find("Tábor"_cp), std::string::npos);
  EXPECT_EQ(std::string(record.GetString("Zhotovitel.Prijmeni").c_str()), "Vnější"_cp);
  EXPECT_EQ(std::string(record.GetString("Zhotovitel.ICO").c_str()), "22222222");
  EXPECT_EQ(std::string(record.GetString("Zhotovitel.DIC").c_str()), "CZ22222222");
  EXPECT_EQ(std::string(record.GetString("Zhotovitel.Telefon").c_str()), "602 000 111");
  EXPECT_EQ(std::string(record.GetString("Zhotovitel.Email").c_str()), "eva@example.cz");
  // The town's inflected form is a field of its own, and it too must come from "EO data":
  // "Táboře", not the printing user's "Brně".
  EXPECT_EQ(std::string(record.GetString("Mesto6pad").c_str()), "Táboře"_cp);
}

TEST_F(BhTitlePageTest, ACurrentStateAloneLeavesTheFutureCountersEmptyAndAnEmptyFlatCountStaysEmpty) {
  // Building type 1 here stands for a current state with no future one, which is why the "BS"
  // counters below have to be empty.
  SetType(21, 1);
  TKXObject* unit = AddBuilding(5);
  Data(unit).SetWord("Pocet stani", 2);
  Root().SetWord("Nalez.Pocet nebytu", 3);
  // The source field is 16 bits wide and the page's is 32, so the empty marker has to be
  // translated; plain widening would turn it into an ordinary number of flats.
  Root().SetWord("Nalez.Pocet bytu", kEmptyWord);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(record.GetDword("XPocet bytu"), kEmptyDword) << "not the 16-bit empty value as a number";
  EXPECT_EQ(record.GetDword("XPocet nebytu"), 3u);
  EXPECT_EQ(record.GetWord("XPocet stani"), 2u);
  EXPECT_EQ(record.GetDword("XPocet bytu BS"), kEmptyDword);
  EXPECT_EQ(record.GetDword("XPocet nebytu BS"), kEmptyDword);
  EXPECT_EQ(record.GetWord("XPocet stani BS"), kEmptyWord);
  // Shows that the empty "BS" counters are written by the fill: a record nobody has filled holds 0
  // there, which would print as a count.
  EXPECT_EQ(TKXDataClassObject(&DC_TITULNI_BH_V).GetDword("XPocet bytu BS"), 0u) << "a new record's";

  Root().SetWord("Nalez.Pocet bytu", 12);
  EXPECT_EQ(Fill().GetDword("XPocet bytu"), 12u);
}

// The deeds are added in an order unlike the expected one, so the sorting shows. 600 holds the
// appraised unit, 200 and 500 hold other used units, 300 holds the unit's building, and 100 has
// only land. 400 is left out because its single item is unused.
TEST_F(BhTitlePageTest, TheExportedDeedsKeepUsedItemsWithTheUnitsDeedsFirst) {
  SetType(21, 1);
  Identification().SetByte("LV mode", 1);
  AddDeed("100", {{"Pozemky", 1, true}});
  AddDeed("200", {{"Jednotky", 21, true}});
  AddDeed("300", {{"Stavby", 40, true}});
  AddDeed("400", {{"Pozemky", 2, false}});
  AddDeed("500", {{"Jednotky", 22, true}, {"Jednotky", 23, false}});
  TKXDataObject& appraised = AddDeed("600", {{"Jednotky", 30, true}});
  titledeed::RecordAt(appraised.GetList("Jednotky"), 0)->SetDword("TypJednotkyCode", 4);
  // Links the unit to the building with index 40, which is on deed 300; this puts 300 ahead of
  // 100, though neither has a unit.
  titledeed::RecordAt(appraised.GetList("Jednotky"), 0)->SetDword("StavbaIdx", 40);
  // The number matches the unit's index 30, which makes 600 the appraised deed and moves it from
  // last place to first.
  AddBuilding(30);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(ExportedDeeds(record), "600 200 500 300 100") << "the appraised deed, units, its building, the rest";
  EXPECT_EQ(AnsiString(record.GetString("TypJednotkyBH")), "Jednotka vymezená podle občanského zákoníku"_cp);
  // Deed 500 was added fifth but is third in the export, hence index 2 here and index 4 in the
  // appraisal's own list below.
  TKXDataObject* fifth = titledeed::RecordAt(record.GetList("Export LV"), 2);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(fifth->GetList("Jednotky")->GetCount(), 1u) << "the unused unit dropped from the copy";
  EXPECT_EQ(titledeed::RecordAt(Identification().GetList("Listy vlastnictvi"), 4)->GetList("Jednotky")->GetCount(), 2u)
      << "the appraisal's own deed untouched";

  // In mode 0 only the first deed of the list is exported, even though the appraised unit is on
  // deed 600.
  Identification().SetByte("LV mode", 0);
  TKXDataClassObject first = Fill();
  EXPECT_EQ(ExportedDeeds(first), "100");
}

}  // namespace
