/*
 * Checks how a deed record is filled from the lexicon for one cadastral area: names and codes of
 * region, district and municipality, land price, population and its trend. FillLvMunicipalityData
 * writes into the record it is given and returns the price, so the tests hand it a new record and
 * read the items back by name. The population depends on the date selected in the lexicon
 * beforehand. TwoPopulations replaces those answers with fixed figures, while the Kolín fixtures
 * build a lexicon file on disk, may merge population figures into it, and then open it. The Kolín
 * tests expect the same result from the two-step path of WriteChosenAreaNames and
 * WriteChosenAreaDetails.
 */
#include "appraisal/identification/deeds/LexiconFill.h"

#include "appraisal/identification/deeds/CadastralAreaChoice.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "MessageSink.h"
#include "core/data/KXEmptyValues.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonPopulation.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/lexicon/RuianCodeLists.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

const AnsiString kValidFile = TAXARO_FIXTURES_DIR "/lexikon/valid.tsv";
const AnsiString kDamagedFile = TAXARO_FIXTURES_DIR "/lexikon/damaged.tsv";

// Nové Město in Praha, the fixture's area with population rows (2022 and 2024).
constexpr DWORD kNoveMesto = 727181;

// The result is dereferenced unchecked, so pass real calendar dates. It is a count of days, which
// is why the tests can step back in time by plain subtraction.
LONG Day(int year, unsigned month, unsigned day) { return *LexikonDayCount(year, month, day); }

// Copies the text into a std::string, so that EXPECT_EQ against a const char* compares characters
// and not pointers.
std::string ItemText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

struct Location {
  DWORD ku;
  BYTE kraj;
  BYTE okres;
  DWORD obec;
  const char* krajCode;
  const char* okresCode;
  const char* kuText;
  const char* krajText;
  const char* okresText;
  const char* obecText;
  double price;
};

TEST(LexiconFill, CompletesTheLocationOfTheCadastralAreaAndGivesItsLandPrice) {
  const Location cases[] = {
      {727181, 11, 0, 554782, "CZ010", "CZ0100", "Nové Město"_cp, "Hlavní město Praha"_cp, "Hlavní město Praha"_cp,
       "Praha", 11.25},
      {727415, 11, 0, 554782, "CZ010", "CZ0100", "Vinohrady", "Hlavní město Praha"_cp, "Hlavní město Praha"_cp, "Praha",
       10.5},
      {610003, 64, 2, 582786, "CZ064", "CZ0642", "Brno-město"_cp, "Jihomoravský kraj"_cp, "Brno-město"_cp, "Brno", 8.4},
  };
  TCOMILexikonT lexikon(OpenLexikon(kValidFile));
  // Collects what would be shown to the user; the fill has to stay silent, as checked after the
  // loop.
  MessageSink sink;
  for (const Location& c : cases) {
    SCOPED_TRACE(c.ku);
    // A new record for each case, so that an item the fill leaves out cannot pass with the value
    // of the case before.
    TKXDataClassObject lv(&DC_LV);

    EXPECT_DOUBLE_EQ(FillLvMunicipalityData(lexikon, lv, c.ku), c.price);

    EXPECT_EQ(lv.GetByte("Kraj"), c.kraj);
    EXPECT_EQ(lv.GetByte("Okres"), c.okres);
    // The municipality number goes into two items, "Obec" and "Obec code", and both have to agree.
    EXPECT_EQ(lv.GetDword("Obec"), c.obec);
    EXPECT_EQ(lv.GetDword("Obec code"), c.obec);
    EXPECT_EQ(lv.GetDword("KU"), c.ku);
    EXPECT_EQ(ItemText(lv, "Kraj code"), c.krajCode);
    EXPECT_EQ(ItemText(lv, "Okres code"), c.okresCode);
    EXPECT_EQ(ItemText(lv, "KU TXT"), c.kuText);
    EXPECT_EQ(ItemText(lv, "Kraj TXT"), c.krajText);
    EXPECT_EQ(ItemText(lv, "Okres TXT"), c.okresText);
    EXPECT_EQ(ItemText(lv, "Obec TXT"), c.obecText);
  }
  EXPECT_TRUE(sink.Shown().empty());
}

// The same function serves a record of another data class, because it reaches the items by name. A
// renamed item in either class would show here or in the test above.
TEST(LexiconFill, FillsTheIdentificationRecordAlike) {
  TCOMILexikonT lexikon(OpenLexikon(kValidFile));
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);

  EXPECT_DOUBLE_EQ(FillLvMunicipalityData(lexikon, identification, 610003), 8.4);

  EXPECT_EQ(identification.GetDword("KU"), 610003u);
  EXPECT_EQ(ItemText(identification, "Okres code"), "CZ0642");
  EXPECT_EQ(ItemText(identification, "Obec TXT"), "Brno");
}

// What a record should hold after the fill at a given date. In the trend 0 stands for decline, 1
// for stagnation and 2 for growth; kEmptyDword with an empty text means there is no trend.
struct PopulationCase {
  LONG date;
  DWORD population;
  std::uint32_t trend;
  const char* trendText;
};

// In the first case the change is 1384732 - 1275406 = 109326, which is 7.9 % of the current figure
// and so growth. For 1 January 2024 the earlier date is exactly 1 January 2022, since 2022 and
// 2023 have 365 days each and make 730 together.
TEST(LexiconFill, TakesThePopulationAtTheLexiconsDateAndItsTrendOverTwoYears) {
  const PopulationCase cases[] = {
      // 1384732 against 1275406 of 2022.
      {Day(2024, 6, 1), 1384732, 2, "růst"_cp},
      // Two years back to the day reaches the 2022 row.
      {Day(2024, 1, 1), 1384732, 2, "růst"_cp},
      // No row two years back: nobody measured a trend.
      {Day(2023, 6, 1), 1275406, kEmptyDword, ""},
      // Before the first row nobody knows the population, nor its trend.
      {Day(2021, 6, 1), kEmptyDword, kEmptyDword, ""},
  };
  TCOMILexikonT lexikon(OpenLexikon(kValidFile));
  for (const PopulationCase& c : cases) {
    SCOPED_TRACE(c.date);
    // Has to come before the fill, which takes the population valid at the selected date.
    lexikon.SelectDate(c.date);
    TKXDataClassObject lv(&DC_LV);

    FillLvMunicipalityData(lexikon, lv, kNoveMesto);

    EXPECT_EQ(lv.GetDword("Pocet obyvatel"), c.population);
    EXPECT_EQ(lv.GetDword("Demograficky vyvoj"), c.trend);
    EXPECT_EQ(ItemText(lv, "Demograficky vyvoj txt"), c.trendText);
    // The trend needs a figure from an earlier date, yet the caller's selected date must be the
    // same afterwards; the next reader of the lexicon would otherwise get old figures.
    EXPECT_EQ(lexikon.get_Datum(), c.date);
  }
}

// The fixture's lexicon with a population counted for today and one for two years back; any other
// date gives a figure that no case expects.
class TwoPopulations : public FileLexikon {
 public:
  // Loads the real fixture file first, so that names, codes and price still resolve as usual and
  // the population answers alone are replaced.
  TwoPopulations(LONG today, DWORD current, DWORD past) : today_(today), current_(current), past_(past) {
    Load(kValidFile);
    SelectDate(today);
  }

  HRESULT get_PocetObyvatel(DWORD* pocet) override {
    // The answer follows the date selected at the moment of the call: today_ gives current_, and
    // 730 days earlier gives past_. With 1 June 2024 as today the earlier date is 2 June 2022,
    // because 29 February 2024 lies in between. Code that steps back by another number of days
    // gets 999999.
    const LONG date = Date();
    *pocet = date == today_ ? current_ : date == today_ - 730 ? past_ : 999999;
    return S_OK;
  }

  HRESULT get_DatumPoctuObyvatel(LONG* datum) override {
    // Each of the two figures is dated on the very day asked for, so they lie exactly 730 days
    // apart. Any other day answers 0 as the date of its figure.
    const LONG date = Date();
    *datum = date == today_ || date == today_ - 730 ? date : 0;
    return S_OK;
  }

 private:
  LONG Date() {
    // Set to 0 first, so the result is defined even if get_Datum writes nothing.
    LONG date = 0;
    get_Datum(&date);
    return date;
  }

  LONG today_;
  DWORD current_;
  DWORD past_;
};

// Two populations and the trend they should give, with the same codes as in PopulationCase.
struct TrendCase {
  DWORD current;
  DWORD past;
  std::uint32_t trend;
  const char* trendText;
};

TEST(LexiconFill, TheTrendIsGrowthFromTwoPercentDeclineFromMinusTwoPercent) {
  const TrendCase cases[] = {
      {1000, 980, 2, "růst"_cp},  {1000, 981, 1, "stagnace"}, {1000, 1000, 1, "stagnace"},
      {1000, 1019, 1, "stagnace"}, {1000, 1020, 0, "pokles"},  {500, 2000, 0, "pokles"},
      // 0 is what the lexicon answers for a population it knows none of: no trend either way.
      {2000, 0, kEmptyDword, ""},  {0, 500, kEmptyDword, ""},
  };
  const LONG today = Day(2024, 6, 1);
  for (const TrendCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " against " + std::to_string(c.past));
    // The wrapper takes the replacement lexicon through a shared pointer, and every case gets its
    // own, since the figures are fixed at construction.
    TCOMILexikonT lexikon(std::make_shared<TwoPopulations>(today, c.current, c.past));
    TKXDataClassObject lv(&DC_LV);

    FillLvMunicipalityData(lexikon, lv, kNoveMesto);

    // A current population of 0 is stored as the empty value. With 2000 against 0 the population
    // is kept and the trend alone is empty.
    EXPECT_EQ(lv.GetDword("Pocet obyvatel"), c.current == 0 ? kEmptyDword : c.current);
    EXPECT_EQ(lv.GetDword("Demograficky vyvoj"), c.trend);
    EXPECT_EQ(ItemText(lv, "Demograficky vyvoj txt"), c.trendText);
    EXPECT_EQ(lexikon.get_Datum(), today);
  }
}

// The register's code lists of the Kolín fixture, converted as "Načíst data lexikonu" converts
// them: they give no population.
class KolinCodeLists : public testing::Test {
 protected:
  // Copies the five lists into the temporary directory before converting, as the converter takes
  // the directory and not single files.
  void SetUp() override {
    for (const char* list : {"UI_VUSC.csv", "UI_OKRES.csv", "UI_OBEC.csv", "UI_CAST_OBCE.csv", "UI_KATASTRALNI_UZEMI.csv"})
      dir_.Write(list, ReadFileBytes(std::string(TAXARO_FIXTURES_DIR "/ruian/kolin/") + list));
    // The conversion returns text; it is written to a file because OpenLexikon expects a path.
    // Derived fixtures read this path again, so it must be set before they add anything.
    lexiconFile_ = dir_.Write("obce.tsv", ConvertRuianCodeLists(dir_.Path()).text);
  }
  TempDir dir_;
  std::string lexiconFile_;
};

// Kolín's cadastral area and municipality.
constexpr DWORD kKolin = 665380;
constexpr DWORD kKolinMunicipality = 533165;

// The record is made in two ways, by the direct fill and by the choice on the page, and both have
// to leave the population and trend empty.
TEST_F(KolinCodeLists, APlaceWithoutPopulationHasNoneAndNoTrendHoweverItIsChosen) {
  TCOMILexikonT lexikon(OpenLexikon(lexiconFile_.c_str()));
  TKXDataClassObject filled(&DC_LV);
  FillLvMunicipalityData(lexikon, filled, kKolin);
  TKXDataClassObject chosen(&DC_LV);
  // Must succeed before the next call: WriteChosenAreaDetails gets no area number and has to work
  // from what is already in the record.
  ASSERT_TRUE(WriteChosenAreaNames(lexikon, chosen, kKolin));
  WriteChosenAreaDetails(lexikon, chosen);
  for (TKXDataObject* record : {static_cast<TKXDataObject*>(&filled), static_cast<TKXDataObject*>(&chosen)}) {
    SCOPED_TRACE(record == &filled ? "filled from the lexicon" : "chosen on the page");
    // Proves that the place was found. Without this the empty values below could just as well come
    // from a failed lookup.
    ASSERT_EQ(record->GetDword("Obec code"), kKolinMunicipality);
    EXPECT_EQ(record->GetDword("Pocet obyvatel"), kEmptyDword);
    EXPECT_EQ(record->GetDword("Demograficky vyvoj"), kEmptyDword);
    EXPECT_EQ(ItemText(*record, "Demograficky vyvoj txt"), "");
  }
}

constexpr DWORD kOvcary = 713422;

// One place at one date; at holds the date to select and the figures expected then.
struct FigureTrendCase {
  const char* label;
  DWORD ku;
  PopulationCase at;
};

// The Kolín lists beside a file of the statistical office's figures, one a year at 31 December.
class KolinPopulationFile : public KolinCodeLists {
 protected:
  // Reads the converted lexicon, merges the figures into its text and writes it back under the
  // same file name. It therefore has to run after KolinCodeLists::SetUp and before the lexicon is
  // opened.
  void AddPopulations(const char* file) {
    std::string text = ReadFileBytes(lexiconFile_);
    AddCsuPopulation(text, (std::string(TAXARO_FIXTURES_DIR "/ruian/") + file).c_str());
    lexiconFile_ = dir_.Write("obce.tsv", text);
  }

  // Each case's place at its date, filled from the lexicon as a deed is and chosen on the page.
  void ExpectFigures(std::initializer_list<FigureTrendCase> cases) {
    // Opened here and not in SetUp, so that it reads the file with the figures already merged. The
    // cases share this one lexicon, so a date left changed by one would spoil the check at the end
    // of its round.
    TCOMILexikonT lexikon(OpenLexikon(lexiconFile_.c_str()));
    for (const FigureTrendCase& c : cases) {
      SCOPED_TRACE(c.label);
      lexikon.SelectDate(c.at.date);
      TKXDataClassObject filled(&DC_LV);
      FillLvMunicipalityData(lexikon, filled, c.ku);
      TKXDataClassObject chosen(&DC_LV);
      ASSERT_TRUE(WriteChosenAreaNames(lexikon, chosen, c.ku));
      WriteChosenAreaDetails(lexikon, chosen);
      for (TKXDataObject* record : {static_cast<TKXDataObject*>(&filled), static_cast<TKXDataObject*>(&chosen)}) {
        SCOPED_TRACE(record == &filled ? "filled from the lexicon" : "chosen on the page");
        EXPECT_EQ(record->GetDword("Pocet obyvatel"), c.at.population);
        EXPECT_EQ(record->GetDword("Demograficky vyvoj"), c.at.trend);
        EXPECT_EQ(ItemText(*record, "Demograficky vyvoj txt"), c.at.trendText);
      }
      EXPECT_EQ(lexikon.get_Datum(), c.at.date);
    }
  }
};

// The figures of 2022 to 2024; Ovčáry's figure of 2024 is withheld.
class KolinPopulations : public KolinPopulationFile {
 protected:
  void SetUp() override {
    // The base has to run first, because AddPopulations reads the file that it produces.
    KolinCodeLists::SetUp();
    AddPopulations("obyvatele-2022-2024/obyvatelstvo-obce.csv");
  }
};

// The two years are counted from the date of the latest figure, not from the selected date; that
// is why December 2026 still gives growth. For Kolín 33410 - 31305 = 2105, which is 6.3 % of
// 33410, while 33410 - 32809 = 601 is just 1.8 %. A figure counts from its own day, so 31 December
// 2024 already uses it and 30 December does not.
TEST_F(KolinPopulations, TheTrendComparesTheLatestFigureWithTheFigureTwoYearsBeforeIt) {
  ExpectFigures({
      // 33410 of 2024 against 31305 of 2022: +6.3 %; against 32809 of 2023 it would read stagnation.
      {"Kolín long after the latest figure", kKolin, {Day(2026, 12, 18), 33410, 2, "růst"_cp}},
      {"Kolín in the year after the latest figure", kKolin, {Day(2025, 6, 1), 33410, 2, "růst"_cp}},
      {"Kolín on the day of the latest figure", kKolin, {Day(2024, 12, 31), 33410, 2, "růst"_cp}},
      // The figure of 2023 has none of 2021 to compare with.
      {"Kolín the day before", kKolin, {Day(2024, 12, 30), 32809, kEmptyDword, ""}},
      // The withheld figure leaves that of 2023 the latest, and 2021 has none.
      {"Ovčáry without its 2024 figure", kOvcary, {Day(2026, 12, 18), 912, kEmptyDword, ""}},
  });
}

// The figures of 2021 to 2024; Kolín's figure of 2022 and Ovčáry's of 2024 are withheld.
class KolinWithheldPopulations : public KolinPopulationFile {
 protected:
  void SetUp() override {
    KolinCodeLists::SetUp();
    AddPopulations("obyvatele-2021-2024/obyvatelstvo-obce.csv");
  }
};

TEST_F(KolinWithheldPopulations, AnOlderFigureDoesNotStandInForAWithheldOne) {
  ExpectFigures({
      // 2024 has no figure of 2022; 30403 of 2021 would read +9 %, over three years.
      {"Kolín long after the latest figure", kKolin, {Day(2026, 12, 18), 33410, kEmptyDword, ""}},
      {"Kolín on the day of the latest figure", kKolin, {Day(2024, 12, 31), 33410, kEmptyDword, ""}},
      // 32809 of 2023 against 30403 of 2021: +7.3 %.
      {"Kolín the day before", kKolin, {Day(2024, 12, 30), 32809, 2, "růst"_cp}},
      // The withheld figure of 2024 leaves that of 2023, and 912 against 950 of 2021 is -4.2 %.
      {"Ovčáry without its 2024 figure", kOvcary, {Day(2026, 12, 18), 912, 0, "pokles"}},
  });
}

struct CodeCase {
  BYTE kraj;
  BYTE okres;
  const char* krajCode;
  const char* okresCode;
};

// The region number is not simply put behind "CZ0": 21 becomes CZ020, while 31 stays CZ031. The
// district adds one character, a digit up to 9 and then a letter, so 10 gives A and 35 gives Z. 36
// has no character left and yields the region code alone.
TEST(LexiconFill, RegionAndDistrictCodes) {
  const CodeCase cases[] = {
      {21, 0, "CZ020", "CZ0200"}, {81, 2, "CZ080", "CZ0802"},  {32, 10, "CZ032", "CZ032A"},
      {11, 0, "CZ010", "CZ0100"}, {64, 35, "CZ064", "CZ064Z"}, {64, 36, "CZ064", "CZ064"},
      {63, 2, "CZ063", "CZ0632"}, {31, 1, "CZ031", "CZ0311"},  {71, 2, "CZ071", "CZ0712"},
      // No region (none, or a choice cleared to the empty value): no code of it nor of a district.
      {0, 2, "", ""},             {kEmptyByte, 0, "", ""},      {kEmptyByte, kEmptyByte, "", ""},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kraj) + "/" + std::to_string(c.okres));
    EXPECT_EQ(KrajCode(c.kraj), c.krajCode);
    EXPECT_EQ(OkresCode(c.kraj, c.okres), c.okresCode);
  }
}

// A lexicon file and an area that together give no data; the label names the case in a failure.
struct NoDataCase {
  const char* label;
  AnsiString file;
  DWORD ku;
};

TEST(LexiconFill, WithoutDataForTheAreaTheRecordStaysAsItWasAndThePriceIs0) {
  const NoDataCase cases[] = {
      {"unknown area", kValidFile, 999999},
      {"area the file lacks", kValidFile, 601527},
      {"damaged file", kDamagedFile, kNoveMesto},
      {"missing file", TAXARO_FIXTURES_DIR "/lexikon/none.tsv", kNoveMesto},
  };
  for (const NoDataCase& c : cases) {
    SCOPED_TRACE(c.label);
    TCOMILexikonT lexikon(OpenLexikon(c.file));
    // Created after the lexicon is opened, so it covers messages of the fill and not those of
    // opening a damaged or missing file.
    MessageSink sink;
    TKXDataClassObject lv(&DC_LV);
    // Keeps the whole record as text, so a change to any written item is noticed, not just to
    // those the fill is known to set.
    const AnsiString before = Written(lv);

    EXPECT_EQ(FillLvMunicipalityData(lexikon, lv, c.ku), 0.0);

    EXPECT_EQ(Written(lv), before);
    EXPECT_TRUE(sink.Shown().empty());
  }
}

// A wrapper bound to no lexicon is an error of the caller, unlike a lexicon without data, which
// gives price 0. The exception has to come before the first write to the record.
TEST(LexiconFill, AnUnboundLexiconRaisesAndChangesNothing) {
  TCOMILexikonT unbound;
  TKXDataClassObject lv(&DC_LV);
  const AnsiString before = Written(lv);

  EXPECT_THROW(FillLvMunicipalityData(unbound, lv, kNoveMesto), Exception);

  EXPECT_EQ(Written(lv), before);
}

}  // namespace
