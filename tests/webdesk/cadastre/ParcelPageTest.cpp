/*
 * Checks how a parcel page becomes a record: text helpers turn table values into numbers and
 * parcel numbers, and ReadParcelPage fills a TPozemekItem from the tables a fake site answers
 * with. A test stores a page under its address, calls the reader, then compares the result code
 * and the fields. The code is 0 for a parcel to keep, 1 for one without a usable area, -100 for a
 * page that does not load and -10 for a failing script.
 */
#include "KnFakeSite.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/KnRecords.h"
#include "webdesk/cadastre/KnTableRows.h"
#include "webdesk/cadastre/ParcelPage.h"

#include <gtest/gtest.h>

namespace {

const QString kParcelUrl = QStringLiteral("https://kn.test/Parcela/1");
const QString kBuildingUrl = QStringLiteral("https://kn.test/Stavba/9");

// A parcel page with its three tables as the reader's scripts see them.
KnFakeSite::Page ParcelPageOf(const QString& attributes, const QString& soil = QStringLiteral("[]"),
                              const QString& building = QStringLiteral("[]")) {
  // The left side is a piece of script text and the right side the JSON that script gives back, so
  // a piece must stay in step with the reader's scripts. The default "[]" is a table that answers
  // with no rows, which differs from leaving the table out.
  return {{"atributySMapou stinuj", attributes}, {"'Seznam BPEJ'", soil}, {"'Atributy stavby'", building}};
}

class ParcelPageTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the record is released while the fake site
  // and its scope still exist.
  ~ParcelPageTest() override { ReleaseKnParcel(parcel); }

  KnFakeSite site;
  // The scope refers to the site, so it has to be declared after it: built later, destroyed
  // earlier.
  KnFakeSiteScope scope{site};
  // One record serves a whole test. A second ReadParcelPage call in the same test therefore writes
  // over the fields of the first.
  TPozemekItem* parcel = NewPozemekItem();
};

TEST(ParseBracketedNumber, TakesTheNumberInTheFirstBracketsOrTheWholeText) {
  // Brackets win over the rest of the text, and the first pair wins over later ones: "[12] a [34]"
  // gives 12. Blanks inside are skipped, and text without a number gives 0 instead of an error.
  const struct {
    const char* text;
    std::int32_t number;
  } cases[] = {
      {"Praha [727181]", 727181}, {"Smíchov [730955]"_cp, 730955}, {"1234", 1234}, {"[12] a [34]", 12},
      {"Kuřim [x]"_cp, 0},        {"", 0},                          {"abc", 0},    {"[ 15 ]", 15},
  };
  for (const auto& test : cases) EXPECT_EQ(ParseBracketedNumber(test.text), test.number) << test.text;
  // The cast gives the null a character pointer type. It counts as 0, the same as empty text.
  EXPECT_EQ(ParseBracketedNumber(static_cast<const char*>(nullptr)), 0);
}

TEST(CleanParcelNumber, KeepsTheNumberAndWhatStandsBeforeIt) {
  // A real line break and the two characters backslash and n both end the number, because table
  // text can arrive with either. Leading line breaks are dropped, "123a" loses its letter, and
  // text without digits is returned whole.
  const struct {
    const char* text;
    const char* cleaned;
  } cases[] = {
      {"st. 85/2\nPoznámka", "st. 85/2"}, {"\r\n123/4", "123/4"}, {"123/4 (x)", "123/4"}, {"123a", "123"},
      {"st. 85/2\\nPoznámka", "st. 85/2"},  {"bez čísla", "bez čísla"}, {"", ""},
  };
  for (const auto& test : cases)
    EXPECT_EQ(CleanParcelNumber(QString::fromUtf8(test.text)), QString::fromUtf8(test.cleaned)) << test.text;
}

TEST(InitPozemekItem, ZeroesEveryFieldAndTakesNull) {
  TPozemekItem item;
  item.Vymera = 5;
  item.KodKU = 7;
  // This pointer is not a heap block. InitPozemekItem has to overwrite it without freeing it, so
  // it must not be called on a record that still owns its strings.
  item.DruhPozemku = reinterpret_cast<char*>(&item);
  EXPECT_EQ(InitPozemekItem(&item), &item);
  EXPECT_EQ(item.Vymera, 0.0);
  EXPECT_EQ(item.KodKU, 0);
  EXPECT_EQ(item.DruhPozemku, nullptr);
  EXPECT_EQ(InitPozemekItem(nullptr), nullptr);
}

TEST_F(ParcelPageTest, TheAttributesSoilUnitsAndBuildingFillTheRecord) {
  site.pages[kParcelUrl] = ParcelPageOf(
      KnAttributesJson({{"Parcelní číslo:", "st. 85/2\nPoznámka"},
                        {"Výměra [m2]:", "1500"},
                        {"Druh pozemku:", "zastavěná plocha a nádvoří"},
                        {"Katastrální území:", "Smíchov [730955]", "https://kn.test/KU"},
                        {"Číslo LV:", "1234"},
                        {"Stavba na pozemku:", "č.p. 12", kBuildingUrl}}),
      KnRowsJson({{{"bpej", "51100"}, {"vymera", "300"}}}),
      KnAttributesJson({{"Stavební objekt:", "č.p. 12, bydlení"}}));
  // With false as the last argument the building link is not opened, so the area code and deed
  // number stay those of the parcel's own table.
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, false), 0);
  EXPECT_EQ(parcel->Vymera, 1500.0);
  EXPECT_STREQ(parcel->ParcelniCislo, "st. 85/2");
  EXPECT_STREQ(parcel->DruhPozemku, "zastavěná plocha a nádvoří"_cp);
  EXPECT_EQ(parcel->KodKU, 730955);
  EXPECT_EQ(parcel->CisloLV, 1234);
  EXPECT_STREQ(parcel->StavebniObjekt, "č.p. 12, bydlení"_cp);
  // The building's address is only followed, never stored.
  EXPECT_EQ(parcel->StavbaNaPozemku, nullptr);
  // The soil list ends with a null pointer: one unit needs two slots, which the block size below
  // confirms.
  ASSERT_NE(parcel->BPEJ, nullptr);
  ASSERT_NE(parcel->BPEJ[0], nullptr);
  EXPECT_EQ(parcel->BPEJ[0]->Kod, 51100);
  EXPECT_EQ(parcel->BPEJ[0]->Vymera, 300.0);
  EXPECT_EQ(parcel->BPEJ[1], nullptr);
  EXPECT_EQ(WebDeskBlockSize(parcel->BPEJ), 2 * sizeof(TBPEJItem*));
  // The block fits the cleaned text, not the raw value with its note: 8 characters and the
  // terminator make 9 bytes.
  EXPECT_EQ(WebDeskBlockSize(parcel->ParcelniCislo), std::strlen("st. 85/2") + 1);
  EXPECT_EQ(site.navigated, std::vector<QString>{kParcelUrl});
}

TEST_F(ParcelPageTest, TheBuildingsOwnAreaAndTitleDeedReplaceTheParcelsWhenFollowed) {
  site.pages[kParcelUrl] = ParcelPageOf(KnAttributesJson({{"Parcelní číslo:", "85"},
                                                         {"Výměra [m2]:", "20"},
                                                         {"Katastrální území:", "Smíchov [730955]"},
                                                         {"Číslo LV:", "1234"},
                                                         {"Stavba na pozemku:", "bez č.p.", kBuildingUrl}}));
  site.pages[kBuildingUrl] = {
      {"atributySMapou stinuj", KnAttributesJson({{"Katastrální území:", "Praha [727181]"}, {"Číslo LV:", "77"}})}};
  // True opens the building's page after the parcel's. Its 727181 and 77 then replace the 730955
  // and 1234 read first.
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, true), 0);
  EXPECT_EQ(parcel->KodKU, 727181);
  EXPECT_EQ(parcel->CisloLV, 77);
  EXPECT_EQ(site.navigated, (std::vector<QString>{kParcelUrl, kBuildingUrl}));

  // A building page that does not load.
  site.pages.erase(kBuildingUrl);
  // The parcel page itself still loads here; the missing building page alone turns the result into
  // -100.
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, true), -100);
}

TEST_F(ParcelPageTest, MissingPagesTablesAndValuesGiveTheirResults) {
  // An empty address and an address without a page give the same code, and no script runs in
  // either case.
  EXPECT_EQ(ReadParcelPage(site, QString(), parcel, false), -100);
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, false), -100);
  EXPECT_TRUE(site.scripts.empty());

  // No attribute table: nothing read, and not a parcel to keep.
  site.pages[kParcelUrl] = {};
  // The page loads but answers no script. The soil list stays null, unlike the empty list further
  // down, so callers must test the pointer before its first slot.
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, false), 1);
  EXPECT_EQ(parcel->ParcelniCislo, nullptr);
  EXPECT_EQ(parcel->BPEJ, nullptr);

  // No area, or an area of 0, with everything else read.
  site.pages[kParcelUrl] = ParcelPageOf(KnAttributesJson({{"Parcelní číslo:", "85"}, {"Výměra [m2]:", "0"}}),
                                        KnRowsJson({}));
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, false), 1);
  // Soil units all of area 0 leave the script's list empty: a list of the terminator alone.
  ASSERT_NE(parcel->BPEJ, nullptr);
  EXPECT_EQ(parcel->BPEJ[0], nullptr);

  // Whichever of the three scripts fails, the result is -10. It takes precedence over the 1 that
  // this page's zero area would otherwise give.
  for (const char* failing : {"atributySMapou", "Seznam BPEJ", "Atributy stavby"}) {
    site.failingScript = QString::fromLatin1(failing);
    EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, false), -10) << failing;
  }
}

TEST_F(ParcelPageTest, LongAndOddValuesAreBoundedAndConvertedSafely) {
  const QString longName(50000, QLatin1Char('x'));
  // The area has 14 digits, beyond a 32-bit integer, and is read as 0 although the field is a
  // double. An area of 0 then makes the result 1.
  site.pages[kParcelUrl] = ParcelPageOf(KnAttributesJson({{"Parcelní číslo:", "12/3"},
                                                         {"Výměra [m2]:", "99999999999999"},
                                                         {"Druh pozemku:", longName}}),
                                        KnRowsJson({{{"bpej", "x"}, {"vymera", "abc"}}}));
  EXPECT_EQ(ReadParcelPage(site, kParcelUrl, parcel, false), 1);
  EXPECT_EQ(parcel->Vymera, 0.0);
  EXPECT_EQ(std::strlen(parcel->DruhPozemku), std::size_t(kKnTextLimit));
  // A soil row with unreadable values is kept with code 0, not dropped, so the list length still
  // follows the rows.
  ASSERT_NE(parcel->BPEJ[0], nullptr);
  EXPECT_EQ(parcel->BPEJ[0]->Kod, 0);
}

}  // namespace
