/*
 * Checks how a place is chosen from the lexicon of regions, districts, municipalities and
 * cadastral areas, and how it is then written to records. The first tests read the choice tables
 * of each level. The next ones write a chosen area to a title deed in two steps, names before
 * details, or write only its levels and codes to an identification. The last group copies a
 * finished location between an identification and its deeds, in either direction, where "LV mode"
 * decides which deeds take part and how much is overwritten.
 */
#include "appraisal/identification/deeds/CadastralAreaChoice.h"

#include "LvTestTrees.h"
#include "MessageSink.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const AnsiString kAreasFile = TAXARO_FIXTURES_DIR "/lexikon/areas.tsv";

// The lexicon of the fixture at a date whose population and that of two years before are the
// fixture's 2025 and 2023 rows.
TCOMILexikonT AreasLexicon() {
  TCOMILexikonT lexikon(OpenLexikon(kAreasFile));
  lexikon.SelectDate(*LexikonDayCount(2025, 6, 1));
  return lexikon;
}

// Copies the item into a std::string, so that expectations compare the text itself and not
// pointers.
std::string AreaItemText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

using AreaRows = std::vector<std::pair<std::uint32_t, std::string>>;

// Lists the rows in table order. A table that is null and one that has no rows both come out empty
// here, so a test that must tell them apart looks at Items() itself.
AreaRows AreaRowsOf(const AreaChoiceTable& table) {
  AreaRows rows;
  if (!table.Items()) return rows;
  // The end is marked by an id, not by a count. The "Nezařazeno" row has the id 0xFFFFFFFF and is
  // still collected, so that value is not the end mark.
  for (const SelItem* row = table.Items(); row->id != kSelItemEnd; ++row) rows.emplace_back(row->id, row->text);
  return rows;
}

TEST(CadastralAreaChoice, TablesOfferEachLevelOfTheLexiconInItsOrder) {
  TCOMILexikonT lexikon = AreasLexicon();
  MessageSink sink;
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::Regions(lexikon)),
            (AreaRows{{11, "Hlavní město Praha"_cp}, {21, "Středočeský kraj"_cp}, {32, "Plzeňský kraj"_cp},
                  {63, "Kraj Vysočina"_cp}, {81, "Moravskoslezský kraj"_cp}}));
  // District 10 comes before 2, and below it municipality 538001 before 538000: the tables keep
  // the lexicon's order and sort neither by code nor by name.
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::Districts(lexikon, 21)),
            (AreaRows{{10, "Praha-východ"_cp}, {2, "Benešov"_cp}}));
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::Municipalities(lexikon, 21, 10)),
            (AreaRows{{538001, "Zdiby"}, {538000, "Brandýs nad Labem-Stará Boleslav"_cp}}));
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::CadastralAreas(lexikon, 538000, false)),
            (AreaRows{{682000, "Brandýs nad Labem"_cp}, {682001, "Stará Boleslav"_cp}}));
  // The last argument adds "Nezařazeno" as the first row, ahead of the real areas.
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::CadastralAreas(lexikon, 538000, true)),
            (AreaRows{{0xFFFFFFFF, "Nezařazeno"_cp}, {682000, "Brandýs nad Labem"_cp}, {682001, "Stará Boleslav"_cp}}));
  // A level the lexicon lacks has an empty table; "Nezařazeno" is still offered.
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::Districts(lexikon, 81)), AreaRows{});
  // An empty level still has a table. Null is kept for a lexicon without data, and only that case
  // is reported to the user.
  EXPECT_NE(AreaChoiceTable::Districts(lexikon, 81).Items(), nullptr);
  EXPECT_EQ(AreaRowsOf(AreaChoiceTable::CadastralAreas(lexikon, 999, true)), (AreaRows{{0xFFFFFFFF, "Nezařazeno"_cp}}));
  EXPECT_TRUE(sink.Shown().empty());
}

TEST(CadastralAreaChoice, TablesKeepTheirTextsWhenTheLexiconLosesItsData) {
  auto file = OpenLexikon(kAreasFile);
  TCOMILexikonT lexikon(file);
  const AreaChoiceTable table = AreaChoiceTable::Districts(lexikon, 21);
  // The lexicon was built on this same file object, so loading other data changes what lies
  // beneath it. The table was filled before and must hold its own copies of the texts. The cast is
  // unchecked and relies on OpenLexikon giving a FileLexikon.
  static_cast<FileLexikon&>(*file).Load(TAXARO_FIXTURES_DIR "/lexikon/valid.tsv");
  EXPECT_EQ(AreaRowsOf(table), (AreaRows{{10, "Praha-východ"_cp}, {2, "Benešov"_cp}}));
  EXPECT_STREQ(table.TextOf(2), "Benešov"_cp);
  EXPECT_EQ(table.TextOf(3), nullptr);
}

TEST(CadastralAreaChoice, WithoutDataTheTablesAreNoneAndTheUserIsTold) {
  TCOMILexikonT lexikon(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/damaged.tsv"));
  MessageSink sink;
  EXPECT_EQ(AreaChoiceTable::Regions(lexikon).Items(), nullptr);
  // Without data even the "Nezařazeno" row is not offered, although it was asked for.
  EXPECT_EQ(AreaChoiceTable::CadastralAreas(lexikon, 554782, true).Items(), nullptr);
  EXPECT_FALSE(sink.Shown().empty());
}

// The region number must be the one the area lies in: two of the records are written from the area
// and the third from the region, yet all are held to the same region code.
struct RegionCodeCase {
  DWORD ku;
  BYTE kraj;
  const char* krajCode;
  const char* okresCode;
};

// A region has one code, its NUTS 3 code, whichever step writes it: an area chosen, the levels of
// an area typed or opened, or the region alone where the lexicon lists nothing below it.
TEST(CadastralAreaChoice, EveryStepWritesARegionItsOneCode) {
  // The code cannot be made from the region number: 32 gives CZ032, but 21 gives CZ020 and 11
  // gives CZ010.
  const RegionCodeCase cases[] = {{727415, 11, "CZ010", "CZ0100"},
                                  {682000, 21, "CZ020", "CZ020A"},
                                  {721981, 32, "CZ032", "CZ0323"},
                                  {663000, 63, "CZ063", "CZ0637"}};
  TCOMILexikonT lexikon = AreasLexicon();
  for (const RegionCodeCase& c : cases) {
    SCOPED_TRACE(c.ku);
    TKXDataClassObject chosen(&DC_LV);
    // The details call below is not told the area, so it depends on this call having succeeded
    // first.
    ASSERT_TRUE(WriteChosenAreaNames(lexikon, chosen, c.ku));
    WriteChosenAreaDetails(lexikon, chosen);
    TKXDataClassObject levels(&DC_LISTY_VLASTNICTVI);
    // The area has to be the lexicon's current one before its levels are written.
    lexikon.SelectKU(c.ku);
    WriteAreaLevels(lexikon, levels, c.ku);
    TKXDataClassObject regionAlone(&DC_LISTY_VLASTNICTVI);
    // The region is read from the record, so it must be there before the call.
    regionAlone.SetByte("Kraj", c.kraj);
    WritePlaceWithoutArea(lexikon, regionAlone, ChosenDownTo::region);
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&chosen, &levels, &regionAlone})
      EXPECT_EQ(AreaItemText(*record, "Kraj code"), c.krajCode);
    // The record with the region alone is left out, since no district was chosen for it.
    for (TKXDataObject* record : std::vector<TKXDataObject*>{&chosen, &levels})
      EXPECT_EQ(AreaItemText(*record, "Okres code"), c.okresCode);
  }
}

// The trend is 0 for "pokles", 1 for "stagnace" and 2 for "růst". Where the population is unknown,
// it and the trend are kEmptyDword and the trend text is empty.
struct ChosenAreaCase {
  DWORD ku;
  const char* kuText;
  const char* krajText;
  const char* okresText;
  const char* obecText;
  DWORD population;
  std::uint32_t trend;
  const char* trendText;
  const char* krajCode;
  const char* okresCode;
  DWORD obec;
  const char* postcode;
};

TEST(CadastralAreaChoice, AChosenAreaFillsNamesPopulationTrendCodesAndPostcode) {
  const ChosenAreaCase cases[] = {
      {682000, "Brandýs nad Labem"_cp, "Středočeský kraj"_cp, "Praha-východ"_cp,
       "Brandýs nad Labem-Stará Boleslav"_cp, 19000, 0, "pokles", "CZ020", "CZ020A", 538000, "25001"},
      // The lexicon knows no population of Zdiby: nobody does, nor its trend.
      {790001, "Zdiby", "Středočeský kraj"_cp, "Praha-východ"_cp, "Zdiby", kEmptyDword, kEmptyDword, "", "CZ020",
       "CZ020A", 538001, "25066"},
      {681000, "Benešov u Prahy"_cp, "Středočeský kraj"_cp, "Benešov"_cp, "Benešov"_cp, 16100, 1, "stagnace", "CZ020",
       "CZ0202", 530000, "25601"},
      {721981, "Plzeň"_cp, "Plzeňský kraj"_cp, "Plzeň-město"_cp, "Plzeň"_cp, 175000, 2, "růst"_cp, "CZ032",
       "CZ0323", 554791, "30100"},
      {663000, "Jihlava", "Kraj Vysočina"_cp, "Jihlava", "Jihlava", 51000, 1, "stagnace", "CZ063", "CZ0637", 586846,
       "58601"},
      {727181, "Nové Město"_cp, "Hlavní město Praha"_cp, "Hlavní město Praha"_cp, "Praha", 1100000, 2, "růst"_cp,
       "CZ010", "CZ0100", 554782, "11000"},
  };
  TCOMILexikonT lexikon = AreasLexicon();
  // The trend needs the populations of two years, yet the date selected on the lexicon must be the
  // same after the call, or later lookups would answer for another time.
  const LONG date = lexikon.get_Datum();
  for (const ChosenAreaCase& c : cases) {
    SCOPED_TRACE(c.ku);
    TKXDataClassObject lv(&DC_LV);
    // These marks show which step writes what: the region code and the population must survive the
    // names and change only with the details.
    lv.SetString("PSC", "99999");
    lv.SetString("Kraj code", "?");
    lv.SetDword("Pocet obyvatel", 7);

    ASSERT_TRUE(WriteChosenAreaNames(lexikon, lv, c.ku));
    EXPECT_EQ(AreaItemText(lv, "KU TXT"), c.kuText);
    EXPECT_EQ(AreaItemText(lv, "Kraj TXT"), c.krajText);
    EXPECT_EQ(AreaItemText(lv, "Okres TXT"), c.okresText);
    EXPECT_EQ(AreaItemText(lv, "Obec TXT"), c.obecText);
    EXPECT_EQ(AreaItemText(lv, "Kraj code"), "?") << "the names alone";
    EXPECT_EQ(lv.GetDword("Pocet obyvatel"), 7u) << "the names alone";

    WriteChosenAreaDetails(lexikon, lv);
    EXPECT_EQ(lv.GetDword("Pocet obyvatel"), c.population);
    EXPECT_EQ(lv.GetDword("Demograficky vyvoj"), c.trend);
    EXPECT_EQ(AreaItemText(lv, "Demograficky vyvoj txt"), c.trendText);
    EXPECT_EQ(AreaItemText(lv, "Kraj code"), c.krajCode);
    EXPECT_EQ(AreaItemText(lv, "Okres code"), c.okresCode);
    EXPECT_EQ(lv.GetDword("Obec code"), c.obec);
    // The mark 99999 stands for a postcode already filled in. Other municipalities replace it, as
    // Brandýs does with 25001, while Praha leaves it.
    EXPECT_EQ(AreaItemText(lv, "PSC"), c.obec == 554782 ? "99999" : c.postcode) << "Praha keeps its postcode";
    EXPECT_EQ(lexikon.get_Datum(), date);
  }
}

TEST(CadastralAreaChoice, PrahaFillsOnlyAnEmptyPostcode) {
  TCOMILexikonT lexikon = AreasLexicon();
  TKXDataClassObject lv(&DC_LV);
  // Nothing is put in the postcode beforehand, so here Praha may supply its own.
  ASSERT_TRUE(WriteChosenAreaNames(lexikon, lv, 727415));
  WriteChosenAreaDetails(lexikon, lv);
  EXPECT_EQ(AreaItemText(lv, "PSC"), "11000");
}

TEST(CadastralAreaChoice, AnAreaTheLexiconLacksKeepsTheNamesItHas) {
  TCOMILexikonT lexikon = AreasLexicon();
  MessageSink sink;
  TKXDataClassObject lv(&DC_LV);
  lvtest::Apply(lv, {{"KU TXT", "Lhota"}, {"Obec TXT", "Lhota"}, {"Pocet obyvatel", 120u}});
  // Both zero and an unlisted code return false and leave the record untouched, so a caller can
  // test the result before asking for details.
  for (DWORD ku : {0u, 610003u}) {
    EXPECT_FALSE(WriteChosenAreaNames(lexikon, lv, ku));
    EXPECT_EQ(AreaItemText(lv, "KU TXT"), "Lhota");
    EXPECT_EQ(AreaItemText(lv, "Obec TXT"), "Lhota");
    EXPECT_EQ(lv.GetDword("Pocet obyvatel"), 120u);
  }
}

TEST(CadastralAreaChoice, TheLevelsOfTheCurrentAreaAreWrittenWithTheirCodesOnly) {
  TCOMILexikonT lexikon = AreasLexicon();
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetString("KU TXT", "Lhota");
  lexikon.SelectKU(682001);

  // The same levels come back as a result and are written to the record, so both are checked.
  const AreaLevels levels = WriteAreaLevels(lexikon, identification, 682001);

  EXPECT_EQ(levels.kraj, 21);
  EXPECT_EQ(levels.okres, 10);
  EXPECT_EQ(levels.obec, 538000u);
  EXPECT_EQ(identification.GetByte("Kraj"), 21);
  EXPECT_EQ(identification.GetByte("Okres"), 10);
  EXPECT_EQ(identification.GetDword("Obec"), 538000u);
  EXPECT_EQ(identification.GetDword("KU"), 682001u);
  EXPECT_EQ(AreaItemText(identification, "Kraj code"), "CZ020");
  EXPECT_EQ(AreaItemText(identification, "Okres code"), "CZ020A");
  EXPECT_EQ(identification.GetDword("Obec code"), 538000u);
  EXPECT_EQ(AreaItemText(identification, "KU TXT"), "Lhota") << "nothing else is written";
  // 601527 is what a new identification starts with. The area goes into KU alone, so the two items
  // may differ after this call.
  EXPECT_EQ(identification.GetDword("KU code"), 601527u) << "the typed code stays";
}

// An identification with two title deeds and the location the user has chosen on it.
class AreaCopyTest : public testing::Test {
 protected:
  // The deeds start in area 727181 and the identification in 682000, so a deed that took the
  // location can be told from one left alone. The numbers 512, 100 and 200 do the same for Nazev.
  void SetUp() override {
    ApplyChosenLocation(identification);
    identification.SetString("Nazev", "512");
    first = &lvtest::AddLv(identification, "100", 727181);
    second = &lvtest::AddLv(identification, "200", 727181);
  }

  static void ApplyChosenLocation(TKXDataObject& record) {
    lvtest::Apply(record, {{"KU", 682000u}, {"KU code", 682000u}, {"Obec", 538000u},
                           {"KU TXT", "Brandýs nad Labem"_cp}, {"Kraj code", "CZ020"}, {"Okres code", "CZ020A"},
                           {"PSC", "25001"}, {"Ulice", "Masarykova"}, {"Cislo orientacni", "12"},
                           {"Demograficky vyvoj", 0u}, {"Demograficky vyvoj txt", "pokles"},
                           {"Pocet obyvatel", 19000u}});
    // These two are byte items and are set apart from the numbers and texts above.
    record.SetByte("Kraj", 21);
    record.SetByte("Okres", 10);
  }

  // The postcode is passed in because it is the part of the location that follows rules of its
  // own.
  static void ExpectLocation(TKXDataObject& record, const char* postcode) {
    EXPECT_EQ(record.GetByte("Kraj"), 21);
    EXPECT_EQ(record.GetByte("Okres"), 10);
    EXPECT_EQ(record.GetDword("Obec"), 538000u);
    EXPECT_EQ(record.GetDword("KU"), 682000u);
    EXPECT_EQ(record.GetDword("KU code"), 682000u);
    EXPECT_EQ(AreaItemText(record, "KU TXT"), "Brandýs nad Labem"_cp);
    EXPECT_EQ(AreaItemText(record, "Okres code"), "CZ020A");
    EXPECT_EQ(AreaItemText(record, "Ulice"), "Masarykova");
    EXPECT_EQ(AreaItemText(record, "Cislo orientacni"), "12");
    EXPECT_EQ(AreaItemText(record, "Demograficky vyvoj txt"), "pokles");
    EXPECT_EQ(record.GetDword("Pocet obyvatel"), 19000u);
    EXPECT_EQ(AreaItemText(record, "PSC"), postcode);
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  // Both point at records inside the identification, which owns them.
  TKXDataClassObject* first = nullptr;
  TKXDataClassObject* second = nullptr;
};

TEST_F(AreaCopyTest, WithOneDeedInUseOnlyTheFirstTakesLocationAndNumber) {
  identification.SetByte("LV mode", 0);
  // With false as the last argument the location goes down, from the first record to the deeds of
  // the second. Here both are the same identification.
  CopyAreaData(identification, &identification, false);
  ExpectLocation(*first, "25001");
  EXPECT_EQ(AreaItemText(*first, "Nazev"), "512");
  EXPECT_EQ(second->GetDword("KU"), 727181u);
  EXPECT_EQ(AreaItemText(*second, "Ulice"), "");
}

TEST_F(AreaCopyTest, WithEveryDeedInUseEachTakesTheLocationAndKeepsItsNumber) {
  for (BYTE mode : {1, 2}) {
    identification.SetByte("LV mode", mode);
    CopyAreaData(identification, &identification, false);
    ExpectLocation(*first, "25001");
    ExpectLocation(*second, "25001");
    // One number copied to several deeds would make them all 512, so with these modes it stays
    // behind.
    EXPECT_EQ(AreaItemText(*first, "Nazev"), "100");
    EXPECT_EQ(AreaItemText(*second, "Nazev"), "200");
  }
}

// The first deed gives its place up with its address, but not its number. Where the address is
// typed on the identification (one deed, or several in one area) what was typed there stays and
// the deed fills only what is empty, a postcode of the municipality left going with the move;
// where each deed's own dialog holds its address (several areas) the identification takes it whole.
TEST_F(AreaCopyTest, TheFirstDeedGivesItsPlaceUpWithItsAddressButNotItsNumber) {
  // The deed lies in municipality 538000. In the second case the target is there too, so "250 02"
  // stays. In the third it comes from 530000, so 25601 gives way to 25001 while the street
  // "Husova" stays. In the fourth, mode 2 replaces both although the municipality is the same.
  const struct {
    const char* what;
    BYTE mode;
    DWORD obec;
    const char* street;
    const char* postcode;
    const char* takenStreet;
    const char* takenPostcode;
  } cases[] = {
      {"one deed, nothing typed, the placeholder's Praha left", 0, 554782, "", "11000", "Masarykova", "25001"},
      {"one area, the street and postcode typed in the municipality", 1, 538000, "Husova", "250 02", "Husova",
       "250 02"},
      {"one area, the postcode of another municipality", 1, 530000, "Husova", "25601", "Husova", "25001"},
      {"several areas, the deed's own address", 2, 538000, "Husova", "250 02", "Masarykova", "25001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TKXDataClassObject target(&DC_LISTY_VLASTNICTVI);
    target.SetByte("LV mode", c.mode);
    TKXDataClassObject& deed = lvtest::AddLv(target, "300", 0);
    TKXDataClassObject& other = lvtest::AddLv(target, "400", 0);
    lvtest::Apply(target, {{"Obec", c.obec}, {"Ulice", c.street}, {"PSC", c.postcode}});
    ApplyChosenLocation(deed);
    ApplyChosenLocation(other);

    // With true the copy goes up, from a deed to the identification. The second deed has to be
    // tried first: it carries the same location as the first, so after a successful copy its doing
    // nothing could not be seen.
    CopyAreaData(other, &target, true);
    EXPECT_EQ(target.GetDword("KU"), 601527u) << "a further deed gives nothing";
    EXPECT_EQ(AreaItemText(target, "PSC"), c.postcode);

    CopyAreaData(deed, &target, true);
    EXPECT_EQ(target.GetByte("Kraj"), 21);
    EXPECT_EQ(target.GetDword("Obec"), 538000u);
    EXPECT_EQ(target.GetDword("KU code"), 682000u);
    EXPECT_EQ(AreaItemText(target, "KU TXT"), "Brandýs nad Labem"_cp);
    EXPECT_EQ(AreaItemText(target, "Demograficky vyvoj txt"), "pokles");
    EXPECT_EQ(AreaItemText(target, "Ulice"), c.takenStreet);
    // No house number was typed on the target, so the deed's 12 fills it in every case.
    EXPECT_EQ(AreaItemText(target, "Cislo orientacni"), "12");
    EXPECT_EQ(AreaItemText(target, "PSC"), c.takenPostcode);
    EXPECT_EQ(AreaItemText(target, "Nazev"), "") << "the deed keeps its number";
  }
}

TEST_F(AreaCopyTest, WithoutIdentificationOrDeedsNothingIsCopied) {
  // A null identification is accepted in both directions and leaves the source as it was.
  CopyAreaData(identification, nullptr, false);
  CopyAreaData(*first, nullptr, true);
  EXPECT_EQ(first->GetDword("KU"), 727181u);
  TKXDataClassObject empty(&DC_LISTY_VLASTNICTVI);
  // This target has no deeds, so there is no first deed to give its place up and none to receive
  // one.
  CopyAreaData(identification, &empty, true);
  CopyAreaData(identification, &empty, false);
  EXPECT_EQ(empty.GetDword("KU"), 601527u) << "the new record's place";
}

}  // namespace
