/*
 * Checks the lexicon of regions, districts, municipalities and cadastral areas that is read from a
 * tab-separated file. Tests go through the holder TCOMILexikonT, or through FileLexikon directly
 * where the result of Load itself matters. A lookup runs in a fixed order: open a file, select an
 * area with SelectKU, then read its record through the getters, with the population also depending
 * on the current date. Failures surface in two ways, and the tests keep them apart: a failed
 * selection is silent and is seen through get_ValidData and get_ErrorMessage, while a refused list
 * or search shows a message, which MessageSink collects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MessageSink.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "TempDir.h"

namespace {

using testing::HasSubstr;

const AnsiString kValidFile = TAXARO_FIXTURES_DIR "/lexikon/valid.tsv";
const AnsiString kDamagedFile = TAXARO_FIXTURES_DIR "/lexikon/damaged.tsv";

// Day counts of 1 January 2022 and 2024, the dates of the fixture's two population rows.
constexpr LONG k2022 = 44562;
// 730 days after k2022, since neither 2022 nor 2023 is a leap year.
constexpr LONG k2024 = 45292;

// Opens a lexicon over a given file instead of the program's own data. A file that fails to load
// still gives a bound holder; the failure shows only in its later calls.
TCOMILexikonT Open(const AnsiString& path) { return TCOMILexikonT(OpenLexikon(path)); }

using Pairs = std::vector<std::pair<AnsiString, DWORD>>;

// Runs a list through both calls and gives the pairs before the closing one, checking that
// the closing pair is where the count says.
Pairs TwoCalls(const std::function<DWORD(LexikonPair*, DWORD)>& list) {
  // The first call passes no buffer and only asks for the size. The size includes the closing
  // pair, so even an empty list answers 1.
  const DWORD count = list(nullptr, 0);
  EXPECT_GE(count, 1u);
  // The filler has a name that is not null, so a list that forgets to write its closing pair fails
  // the check on the last entry.
  std::vector<LexikonPair> buffer(count, LexikonPair{"unwritten", 12345});
  EXPECT_EQ(list(buffer.data(), count), count);
  EXPECT_EQ(buffer.back().Name, nullptr);
  Pairs pairs;
  // Stops one short of the count to leave out the closing pair: the two regions of the valid file
  // give a count of 3, and entries 0 and 1 are kept.
  for (DWORD i = 0; i + 1 < count; ++i) pairs.emplace_back(buffer[i].Name, buffer[i].Code);
  return pairs;
}

// Two areas are selected one after the other in the same lexicon, so the second set of checks also
// proves that each field of the first record they read has been replaced. District 0 is a real
// district here, the one Prague belongs to, and not a sign that the district is missing.
TEST(Lexikon, ASelectedCadastralAreaGivesItsWholeRecord) {
  TCOMILexikonT lexikon = Open(kValidFile);
  MessageSink sink;

  lexikon.SelectKU(727415);
  ASSERT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_KodKraje(), 11);
  EXPECT_EQ(lexikon.get_KodOkresu(), 0);
  EXPECT_EQ(lexikon.get_KodObce(), 554782u);
  EXPECT_EQ(lexikon.get_PSC(), 11000);
  EXPECT_EQ(lexikon.get_NazevKU(), AnsiString("Vinohrady"));
  EXPECT_EQ(lexikon.get_NazevObce(), AnsiString("Praha"));
  EXPECT_EQ(lexikon.get_NazevOkresu(), AnsiString("Hlavní město Praha"_cp));
  EXPECT_EQ(lexikon.get_NazevKraje(), AnsiString("Hlavní město Praha"_cp));
  EXPECT_DOUBLE_EQ(lexikon.get_PrumCenaZem(), 10.5);
  // The data file carries no price classes of building land.
  EXPECT_EQ(lexikon.get_KodCenySP(), kPriceClassUnknown);

  lexikon.SelectKU(610003);
  ASSERT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_KodKraje(), 64);
  EXPECT_EQ(lexikon.get_KodOkresu(), 2);
  EXPECT_EQ(lexikon.get_KodObce(), 582786u);
  EXPECT_EQ(lexikon.get_PSC(), 60200);
  EXPECT_EQ(lexikon.get_NazevKU(), AnsiString("Brno-město"_cp));
  EXPECT_EQ(lexikon.get_NazevOkresu(), AnsiString("Brno-město"_cp));
  EXPECT_EQ(lexikon.get_NazevKraje(), AnsiString("Jihomoravský kraj"_cp));
  EXPECT_DOUBLE_EQ(lexikon.get_PrumCenaZem(), 8.4);
  // A municipality without population rows has none at any date.
  EXPECT_EQ(lexikon.get_PocetObyvatel(), 0u);
  // Neither the absent price class nor the absent population counts as an error: both getters
  // answer with a fallback value and show no message.
  EXPECT_TRUE(sink.Shown().empty());
}

// The area is selected once, before the loop, so a change of date alone has to change the
// population. The cases stand on both sides of each row's date: the day before the first row gives
// 0 people and date 0, the day of a row already uses it, and the last row stays in force however
// late the date is, here 5000 days on.
TEST(Lexikon, ThePopulationIsThatOfTheLatestRowNotAfterTheCurrentDateAndCarriesItsDate) {
  TCOMILexikonT lexikon = Open(kValidFile);
  lexikon.SelectKU(727181);
  const struct {
    LONG datum;
    DWORD pocet;
    LONG counted;
  } cases[] = {
      {k2022 - 1, 0, 0},       {k2022, 1275406, k2022},        {k2024 - 1, 1275406, k2022},
      {k2024, 1384732, k2024}, {k2024 + 5000, 1384732, k2024},
  };
  for (const auto& c : cases) {
    lexikon.SelectDate(c.datum);
    EXPECT_EQ(lexikon.get_Datum(), c.datum);
    EXPECT_EQ(lexikon.get_PocetObyvatel(), c.pocet) << "at day " << c.datum;
    EXPECT_EQ(lexikon.get_DatumPoctuObyvatel(), c.counted) << "at day " << c.datum;
  }
}

TEST(Lexikon, TheCurrentDateStartsAsTodayByTheProgramsClock) {
  using namespace std::chrono;
  // The clock has to be fixed before the lexicon is opened, because the starting date is checked
  // without any call to SelectDate. At noon UTC the calendar day is still 15 June in time zones
  // from twelve hours behind to just under twelve ahead.
  const rtl_clock::FixedTime noon(sys_days{2024y / 6 / 15} + 12h);
  TCOMILexikonT lexikon = Open(kValidFile);
  // In the leap year 2024, 15 June is the 167th day, hence 166 days after 1 January.
  EXPECT_EQ(lexikon.get_Datum(), k2024 + 166);
  lexikon.SelectKU(727181);
  EXPECT_EQ(lexikon.get_PocetObyvatel(), 1384732u);
}

TEST(Lexikon, AnUnknownAreaLeavesNoRecordAndSaysWhy) {
  TCOMILexikonT lexikon = Open(kValidFile);
  MessageSink sink;
  // A known area is selected first, so anything of its record that survives the failed selection
  // would show up in the checks below.
  lexikon.SelectKU(727415);
  ASSERT_TRUE(lexikon.get_ValidData());

  lexikon.SelectKU(999999);
  EXPECT_FALSE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_ErrorMessage(),
            AnsiString("Katastrální území s kódem 999999 není v číselníku obcí."_cp));
  EXPECT_EQ(lexikon.get_KodObce(), 0u);
  EXPECT_EQ(lexikon.get_NazevKU(), AnsiString());
  EXPECT_EQ(lexikon.get_PocetObyvatel(), 0u);
  EXPECT_DOUBLE_EQ(lexikon.get_PrumCenaZem(), 0.0);
  // The callers decide through get_ValidData: the selection itself is not refused.
  EXPECT_TRUE(sink.Shown().empty());
}

// Each case wraps one list function so that TwoCalls can run it with and without a buffer. The
// pairs are compared in order as well as by content. A parent without children is not an error: it
// gives the closing pair alone, and no message. That holds for codes the file does not have, such
// as region 99, and also for district 3 of region 64, which the file lists but gives no
// municipality.
TEST(Lexikon, ListsAnswerTheTwoCallsAndEndWithTheClosingPair) {
  TCOMILexikonT lexikon = Open(kValidFile);
  const AnsiString nove = "Nové Město"_cp;
  const struct {
    const char* name;
    std::function<DWORD(LexikonPair*, DWORD)> list;
    Pairs expected;
  } cases[] = {
      {"regions",
       [&](LexikonPair* b, DWORD r) { return LexikonListKraje(lexikon, b, r); },
       {{"Hlavní město Praha"_cp, 11}, {"Jihomoravský kraj"_cp, 64}}},
      {"districts",
       [&](LexikonPair* b, DWORD r) { return LexikonListOkresy(lexikon, 64, b, r); },
       {{"Brno-město"_cp, 2}, {"Brno-venkov", 3}}},
      {"municipalities",
       [&](LexikonPair* b, DWORD r) { return LexikonListObce(lexikon, 11, 0, b, r); },
       {{"Praha", 554782}}},
      {"areas",
       [&](LexikonPair* b, DWORD r) { return LexikonListKU(lexikon, 554782, b, r); },
       {{nove, 727181}, {"Vinohrady", 727415}}},
      {"parts",
       [&](LexikonPair* b, DWORD r) {
         // This function hands its count back through a parameter instead of returning it.
         // Starting from 99 shows that it is really written: left alone, 99 would make TwoCalls
         // look for a closing pair that is not there.
         DWORD count = 99;
         LexikonListCastiObce(lexikon, 554782, count, b, r);
         return count;
       },
       {{nove, 490067}, {"Vinohrady", 490270}}},
      {"districts of an unknown region",
       [&](LexikonPair* b, DWORD r) { return LexikonListOkresy(lexikon, 99, b, r); },
       {}},
      {"municipalities of an unknown district",
       [&](LexikonPair* b, DWORD r) { return LexikonListObce(lexikon, 64, 3, b, r); },
       {}},
      {"areas of an unknown municipality",
       [&](LexikonPair* b, DWORD r) { return LexikonListKU(lexikon, 1, b, r); },
       {}},
  };
  MessageSink sink;
  for (const auto& c : cases) EXPECT_EQ(TwoCalls(c.list), c.expected) << c.name;
  EXPECT_TRUE(sink.Shown().empty());
}

// Municipality 554782 has two areas, so its list needs room for three pairs and the buffer holds
// two. The refusal writes a closing pair into the first entry, so a caller that ignores the result
// and walks the buffer finds an empty list; the second entry is left as it was.
TEST(Lexikon, ABufferWithTooLittleRoomIsRefusedButStillReadsAsAList) {
  TCOMILexikonT lexikon = Open(kValidFile);
  MessageSink sink;
  LexikonPair buffer[2] = {{"unwritten", 1}, {"unwritten", 2}};
  EXPECT_EQ(LexikonListKU(lexikon, 554782, buffer, 2), 0u);
  EXPECT_EQ(buffer[0].Name, nullptr);
  EXPECT_STREQ(buffer[1].Name, "unwritten");
  ASSERT_EQ(sink.Shown().size(), 1u);

  // Called on the interface itself, the same list takes the room in count and returns the needed
  // size there, 2 in and 3 out, with an error code as its result.
  DWORD count = 2;
  EXPECT_EQ(lexikon.Interface().LexikonListKU(554782, buffer, &count), E_NOT_SUFFICIENT_BUFFER);
  EXPECT_EQ(count, 3u);
}

TEST(Lexikon, ADamagedFileNamesItsLineAndLeavesALexiconWithoutData) {
  TCOMILexikonT lexikon = Open(kDamagedFile);
  MessageSink sink;

  // Selecting an area in a lexicon without data stays silent, and the reason for the failed load
  // is kept for get_ErrorMessage.
  lexikon.SelectKU(727181);
  EXPECT_FALSE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_ErrorMessage(), "Číselník obcí není k dispozici: Soubor obcí \""_cp + kDamagedFile +
                                            "\" je poškozen na řádku 12: chybný počet polí záznamu KU "
                                            "(má být 4, je 3)."_cp);
  EXPECT_TRUE(sink.Shown().empty());

  // A list, unlike a selection, does show the reason, and its count of 0 differs from the 1 of an
  // empty list.
  EXPECT_EQ(LexikonListKraje(lexikon), 0u);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, lexikon.get_ErrorMessage());
  EXPECT_EQ(sink.Shown()[0].caption, AnsiString("Chyba"));
}

TEST(Lexikon, EveryFieldIsChecked) {
  const std::string head =
      "KRAJ\t11\tHlavní město Praha\n"
      "OKRES\t11\t0\tHlavní město Praha\n"
      "OBEC\t554782\tPraha\t11000\t11\t0\n";
  // Several cases sit just past a limit: 256 for a region, 36 for a district, 65536 for a
  // workplace and 4294967296, which is 2 to the 32nd, for a population. The field counts leave out
  // the record's kind, so KRAJ with a code alone has 1 field of 2. An area may have a fifth field,
  // the workplace, but not an empty one, and not a sixth.
  const struct {
    std::string line;  // line 4 of the file
    const char* fault;
  } cases[] = {
      {"ULICE\t1\tNa Příkopě", "neznámý druh záznamu \"ULICE\""},
      {"KRAJ\t64", "chybný počet polí záznamu KRAJ (má být 2, je 1)"},
      {"KU\t727181\tNové Město\t554782\t11.25\t60\t", "chybný počet polí záznamu KU (má být 4, je 6)"},
      {"KU\t727181\tNové Město\t554782\t11.25\t", "chybný kód katastrálního pracoviště \"\""},
      {"KU\t727181\tNové Město\t554782\t11.25\t0", "chybný kód katastrálního pracoviště \"0\""},
      {"KU\t727181\tNové Město\t554782\t11.25\t65536", "chybný kód katastrálního pracoviště \"65536\""},
      {"KRAJ\t0\tNikde", "chybný kód kraje \"0\""},
      {"KRAJ\t256\tNikde", "chybný kód kraje \"256\""},
      {"KRAJ\t-5\tNikde", "chybný kód kraje \"-5\""},
      {"KRAJ\t11\tPraha", "kraj 11 je uveden podruhé"},
      {"KRAJ\t64\t", "chybný název \"\""},
      {"KRAJ\t64\tBrno\xff", "chybný název \"Brno\xff\""},
      {"KRAJ\t64\tK\xe2\x82\xac\xe2\x98\x83", "chybný název"},
      {"KRAJ\t64\tJiho\x01morava", "chybný název"},
      {"OKRES\t64\t2\tBrno-město", "kraj 64 není uveden na předchozích řádcích"},
      {"OKRES\t11\t36\tPraha", "chybný kód okresu \"36\""},
      {"OKRES\t11\t0\tPraha", "okres 0 kraje 11 je uveden podruhé"},
      {"OBEC\t582786\tBrno\t60200\t11\t2", "okres 2 kraje 11 není uveden na předchozích řádcích"},
      {"OBEC\t582786\tBrno\t6020\t11\t0", "chybné PSČ \"6020\""},
      {"OBEC\t582786\tBrno\t602 00\t11\t0", "chybné PSČ \"602 00\""},
      {"OBEC\t1000000000\tBrno\t60200\t11\t0", "chybný kód obce \"1000000000\""},
      {"OBEC\t554782\tPraha\t11000\t11\t0", "obec 554782 je uvedena podruhé"},
      {"CAST\t490067\tNové Město\t582786", "obec 582786 není uvedena na předchozích řádcích"},
      {"KU\t727181\tNové Město\t554782\t11,25", "chybná průměrná cena zemědělské půdy \"11,25\""},
      {"KU\t727181\tNové Město\t554782\t-1", "chybná průměrná cena zemědělské půdy \"-1\""},
      {"KU\t727181\tNové Město\t554782\t1e3", "chybná průměrná cena zemědělské půdy \"1e3\""},
      {"KU\t0\tNové Město\t554782\t11.25", "chybný kód katastrálního území \"0\""},
      {"OBYVATELE\t554782\t2023-02-29\t1000", "chybné datum \"2023-02-29\""},
      {"OBYVATELE\t554782\t1.1.2023\t1000", "chybné datum \"1.1.2023\""},
      {"OBYVATELE\t554782\t2023-01-01\t4294967296", "chybný počet obyvatel \"4294967296\""},
      {"OBYVATELE\t554782\t2023-01-01\t", "chybný počet obyvatel \"\""},
  };
  const TempDir dir;
  for (const auto& c : cases) {
    const AnsiString path = dir.Write("obce.tsv", head + c.line + "\nKU\t1\tKonec\t554782\t1\n");
    FileLexikon lexikon;
    EXPECT_FALSE(lexikon.Load(path)) << c.line;
    AnsiString message;
    lexikon.SelectKU(1);
    lexikon.get_ErrorMessage(&message);
    EXPECT_THAT(message, HasSubstr("\" je poškozen na řádku 4: "_cp + cp1250::FromUtf8(c.fault))) << c.line;
  }
}

TEST(Lexikon, AnAreasWorkplaceIdIsOptional) {
  const TempDir dir;
  const AnsiString path = dir.Write("obce.tsv",
                                    "KRAJ\t64\tJihomoravský kraj\nOKRES\t64\t3\tBrno-venkov\n"
                                    "OBEC\t583472\tKuřim\t66434\t64\t3\n"
                                    "KU\t678431\tKuřim\t583472\t10.5\t60\nKU\t678432\tJinde\t583472\t10.5\n");
  TCOMILexikonT lexikon = Open(path);
  MessageSink sink;
  lexikon.SelectKU(678431);
  ASSERT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_KPID(), 60);
  // The second area has no workplace field. Selecting it right after one with workplace 60 shows
  // that the old value is not carried over; an unknown area gives 0 too.
  lexikon.SelectKU(678432);
  ASSERT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_KPID(), 0);
  lexikon.SelectKU(1);
  EXPECT_EQ(lexikon.get_KPID(), 0);
  EXPECT_TRUE(sink.Shown().empty());
}

TEST(Lexikon, RepeatedPopulationDatesAndEmptyFilesAreRefused) {
  const TempDir dir;
  const std::string praha =
      "KRAJ\t11\tPraha\nOKRES\t11\t0\tPraha\nOBEC\t554782\tPraha\t11000\t11\t0\n"
      "KU\t727181\tNové Město\t554782\t11.25\n";
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {praha + "OBYVATELE\t554782\t2023-01-01\t1\nOBYVATELE\t554782\t2023-01-01\t2\n",
       "je poškozen na řádku 6: počet obyvatel obce 554782 k datu 2023-01-01 je uveden podruhé."},
      {"# jen komentář\n\nKRAJ\t11\tPraha\n", "neobsahuje žádné katastrální území."},
  };
  for (const auto& c : cases) {
    FileLexikon lexikon;
    EXPECT_FALSE(lexikon.Load(dir.Write("obce.tsv", c.text)));
    lexikon.SelectKU(727181);
    AnsiString message;
    lexikon.get_ErrorMessage(&message);
    EXPECT_THAT(message, HasSubstr(cp1250::FromUtf8(c.fault)));
  }
}

// The mark must be dropped before the first line is split, or its kind would not read as KRAJ. The
// carriage returns must go too, or they would end up in the last field of each line, such as the
// price 11.25.
TEST(Lexikon, AByteOrderMarkAndWindowsLineEndsAreRead) {
  const TempDir dir;
  const AnsiString path =
      dir.Write("obce.tsv",
                "\xEF\xBB\xBFKRAJ\t11\tHlavní město Praha\r\nOKRES\t11\t0\tPraha\r\n"
                "OBEC\t554782\tPraha\t11000\t11\t0\r\nKU\t727181\tNové Město\t554782\t11.25\r\n");
  TCOMILexikonT lexikon = Open(path);
  lexikon.SelectKU(727181);
  ASSERT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_NazevKraje(), AnsiString("Hlavní město Praha"_cp));
  EXPECT_DOUBLE_EQ(lexikon.get_PrumCenaZem(), 11.25);
}

TEST(Lexikon, AMissingFileLeavesALexiconWithoutData) {
  const TempDir dir;
  // Only makes the path; nothing is written there, so opening the file fails.
  const AnsiString path = dir.File("chybi.tsv");
  TCOMILexikonT lexikon = Open(path);
  lexikon.SelectKU(727181);
  EXPECT_FALSE(lexikon.get_ValidData());
  EXPECT_THAT(lexikon.get_ErrorMessage(), HasSubstr("Číselník obcí není k dispozici: Soubor obcí \""_cp +
                                                    path + "\" nelze otevřít. "_cp));
}

// A failed load does not fall back on the data loaded before: the selected record is gone as well.
// The same object can load again afterwards, and the area then has to be selected anew.
TEST(Lexikon, LoadingAnotherFileReplacesTheDataAndTheRecord) {
  FileLexikon lexikon;
  ASSERT_TRUE(lexikon.Load(kValidFile));
  lexikon.SelectKU(727181);
  EXPECT_FALSE(lexikon.Load(kDamagedFile));
  // Preset to true, so the check fails if the getter leaves it untouched.
  BOOL valid = 1;
  lexikon.get_ValidData(&valid);
  EXPECT_EQ(valid, 0);
  EXPECT_TRUE(lexikon.Load(kValidFile));
  EXPECT_EQ(lexikon.SelectKU(727181), S_OK);
}

TEST(Lexikon, TheShippedSampleIsFoundAndReadable) {
  const AnsiString path = LexikonDataFile();
  EXPECT_THAT(path, testing::EndsWith("/lexikon/obce.tsv"));
  TCOMILexikonT lexikon(OpenLexikon());
  lexikon.SelectKU(601527);
  ASSERT_TRUE(lexikon.get_ValidData()) << lexikon.get_ErrorMessage();
  EXPECT_EQ(lexikon.get_KodObce(), 554782u);
  EXPECT_EQ(lexikon.get_NazevKU(), AnsiString("Běchovice"_cp));
  // The count includes the closing pair, so more than 1 means at least one region.
  EXPECT_GT(LexikonListKraje(lexikon), 1u);
}

// A holder without a lexicon has nothing to take an error message from, so both the member call
// and the free list function throw instead of answering false or 0.
TEST(Lexikon, AnUnboundHolderRaises) {
  TCOMILexikonT lexikon;
  EXPECT_FALSE(lexikon.IsBound());
  EXPECT_THROW(lexikon.SelectKU(727181), Exception);
  EXPECT_THROW(LexikonListKraje(lexikon), Exception);
}

}  // namespace

namespace {

// A search follows the same two calls as the lists: two municipalities named Lhota and the closing
// record make 3. Each record carries the district, region and area names that tell namesakes
// apart. LexikonKUOfObce then leads from a municipality's code to an area that SelectKU accepts,
// 538000 to 682000, with 0 meaning that it has none.
TEST(Lexikon, MunicipalitiesAreFoundByNameWithTheirAreas) {
  TCOMILexikonT lexikon = Open(TAXARO_FIXTURES_DIR "/lexikon/towns.tsv");
  ASSERT_EQ(LexikonFindObce(lexikon, "Lhota"), 3u);
  std::vector<LexikonObecRecord> records(3, LexikonObecRecord{"unwritten", nullptr, nullptr, 1, nullptr});
  ASSERT_EQ(LexikonFindObce(lexikon, "Lhota", records.data(), 3), 3u);
  EXPECT_STREQ(records[0].Name, "Lhota");
  EXPECT_STREQ(records[0].NazevOkresu, "Benešov"_cp);
  EXPECT_STREQ(records[0].NazevKraje, "Středočeský kraj"_cp);
  EXPECT_EQ(records[0].KodObce, 530000u);
  EXPECT_STREQ(records[1].NazevKU, "Lhota u Brandýsa"_cp);
  EXPECT_EQ(records[2].Name, nullptr);
  EXPECT_EQ(LexikonFindObce(lexikon, "Atlantida"), 1u) << "the closing record alone";

  EXPECT_EQ(LexikonKUOfObce(lexikon, 538000), 682000u);
  EXPECT_EQ(LexikonKUOfObce(lexikon, 539000), 0u) << "a municipality without an area";
  lexikon.SelectKU(682000);
  EXPECT_EQ(lexikon.get_KodKU(), 682000u);
  EXPECT_EQ(lexikon.get_PSC(), 25001);
}

// Both calls answer 0 and each shows its own message, hence two. For LexikonKUOfObce the message
// is what tells a lexicon without data from a municipality without an area.
TEST(Lexikon, FindingWithoutDataIsRefused) {
  MessageSink messages;
  TCOMILexikonT lexikon = Open(kDamagedFile);
  EXPECT_EQ(LexikonFindObce(lexikon, "Praha"), 0u);
  EXPECT_EQ(LexikonKUOfObce(lexikon, 554782), 0u);
  EXPECT_EQ(messages.Shown().size(), 2u);
}

}  // namespace
