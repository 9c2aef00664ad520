/*
 * Checks the conversion of the register's five semicolon-separated code lists into the lexicon's
 * own file format, and the loading of the result as the program's data. Each fixture test works on
 * its own copy of the lists, may damage one of them, converts the folder and reads the generated
 * text back with the ordinary file reader. Faults come in two grades: a bad row is left out and
 * named while the rest loads, whereas a list lacking a needed column or cut off in mid-row stops
 * everything and leaves installed data as they were. Records that depend on a dropped one go with
 * it, and the counts of both appear in the summary shown to the user.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonFile.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonLoadSummary.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/lexicon/RuianCodeLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "ScopedEnv.h"
#include "TempDir.h"

namespace {

using testing::HasSubstr;

const std::string kRuianFixture = TAXARO_FIXTURES_DIR "/ruian";
const char* const kRuianLists[] = {"UI_VUSC.csv", "UI_OKRES.csv", "UI_OBEC.csv", "UI_CAST_OBCE.csv",
                                   "UI_KATASTRALNI_UZEMI.csv"};

// Relies on the lists of LexikonData having no closing pair: a null name could not be turned into
// a string.
std::vector<std::string> Names(const std::vector<LexikonPair>& pairs) {
  std::vector<std::string> names;
  for (const LexikonPair& pair : pairs) names.emplace_back(pair.Name);
  return names;
}

// The fixture's lists copied into a folder of their own, where a case may damage one of them.
class RuianLists : public testing::Test {
 protected:
  // Runs before each test, so damage done by one case reaches neither the shared fixture nor the
  // next case.
  void SetUp() override {
    for (const char* list : kRuianLists) dir_.Write(list, ReadFileBytes(kRuianFixture + "/" + list));
  }
  // Replaces the first occurrence of the text in the list (code page 1250 bytes).
  void Damage(const char* list, const std::string& from, const std::string& to) {
    // Works on raw bytes, so a text with Czech letters has to be passed in code page 1250, through
    // the _cp literal, to be found.
    std::string bytes = ReadFileBytes(dir_.File(list));
    const auto at = bytes.find(from);
    // Guards against a case that damages nothing because the fixture has changed. It ends only
    // this helper, not the calling test, which goes on with the list unaltered but is already
    // marked as failed.
    ASSERT_NE(at, std::string::npos) << from;
    dir_.Write(list, bytes.replace(at, from.size(), to));
  }
  // Passes the generated text through the same reader as any other lexicon file, so the conversion
  // also has to satisfy that reader's checks on codes, names and the order of records. Each call
  // converts the folder anew and sees whatever damage has been done up to then.
  LexikonData Converted() {
    const std::string tsv = dir_.Write("obce.tsv", ConvertRuianCodeLists(dir_.Path()).text);
    return ReadLexikonFile(tsv);
  }
  TempDir dir_;
};

TEST_F(RuianLists, TheRecordsInForceBecomeTheLexiconsRegionsDistrictsMunicipalitiesPartsAndAreas) {
  const LexikonData data = Converted();
  EXPECT_EQ(Names(data.Kraje()),
            (std::vector<std::string>{"Hlavní město Praha"_cp, "Středočeský kraj"_cp, "Plzeňský kraj"_cp}));
  // The capital has no district in force: it gets its region's name as district 0.
  EXPECT_EQ(Names(data.Okresy(11)), std::vector<std::string>{"Hlavní město Praha"_cp});
  EXPECT_EQ(Names(data.Okresy(21)), (std::vector<std::string>{"Benešov"_cp, "Praha-východ"_cp, "Praha-západ"_cp}));
  EXPECT_EQ(Names(data.Obce(11, 0)), std::vector<std::string>{"Praha"});
  // The district's number is the last character of its LAU code: CZ0209 9, CZ020A 10, CZ0323 3.
  EXPECT_EQ(Names(data.Obce(21, 9)), std::vector<std::string>{"Říčany"_cp});
  // District numbers go on from 9 with letters, so the final A of CZ020A counts as 10.
  EXPECT_EQ(Names(data.Obce(21, 10)), std::vector<std::string>{"Ořech"_cp});
  EXPECT_EQ(Names(data.Obce(32, 3)), std::vector<std::string>{"Plzeň"_cp});
  // Records whose validity ended are left out, with what belongs to them.
  EXPECT_EQ(Names(data.Obce(21, 1)), std::vector<std::string>{"Benešov"_cp});
  // The parts are not in alphabetical order: Pacov comes last.
  EXPECT_EQ(Names(data.CastiObce(538728)),
            (std::vector<std::string>{"Radošovice"_cp, "Říčany"_cp, "Pacov"}));
  EXPECT_EQ(Names(data.KatastralniUzemi(538728)),
            (std::vector<std::string>{"Radošovice u Říčan"_cp, "Říčany u Prahy"_cp}));
  // Area 699981 and municipality 599981 are among the ended records, so a search by code must miss
  // them just as the lists above do.
  EXPECT_EQ(data.FindKU(699981), nullptr);
  EXPECT_EQ(data.FindObec(599981), nullptr);

  // What the lists do not give stays empty: no postcode, population or price is made up.
  const LexikonObec* ricany = data.FindObec(538728);
  ASSERT_NE(ricany, nullptr);
  EXPECT_EQ(ricany->PSC, 0);
  EXPECT_TRUE(ricany->Obyvatele.empty());
  EXPECT_EQ(data.FindKU(743071)->PrumCenaZem, 0.0);
}

// The end of validity is the seventh column here but the ninth in the fixture's rows, so columns
// have to be found by their header. Inside quotes a doubled quote stands for one and a semicolon
// is part of the name, which is why the expected name ends with a semicolon.
TEST_F(RuianLists, AListSavedAgainAsUtf8WithQuotedFieldsReadsTheSame) {
  dir_.Write("UI_OBEC.csv",
             "\xEF\xBB\xBF"
             "KOD;NAZEV;STATUS_KOD;POU_KOD;OKRES_KOD;PLATI_OD;PLATI_DO\n"
             "554782;\"Praha\";4;19;;01.07.2022 00:00:00;\n"
             "529303;Benešov;3;2101;3201;;\n"
             "538728;\"Říčany \"\"u Prahy\"\";\";3;2138;3209;;\n"
             "539571;Ořech;1;2144;3210;;\n"
             "554791;Plzeň;4;3405;3405;;\n"
             "599981;Lhota pod Lesem;1;2101;3201;;31.12.2019\n");
  const LexikonData data = Converted();
  EXPECT_EQ(Names(data.Obce(21, 9)), std::vector<std::string>{"Říčany \"u Prahy\";"_cp});
}

// Ořech, a municipality with one part and one area, given an end of validity.
class RuianEndDates : public RuianLists, public testing::WithParamInterface<const char*> {
 protected:
  // Fills in the empty end date of Ořech, the only thing that differs between the cases. The
  // damaged list stays in the folder, so a later call of Converted sees the same date.
  RuianConversion EndOrech() {
    Damage("UI_OBEC.csv", "539571;Ořech;1;2144;3210;;;30.11.2016 00:00:00;;"_cp,
           "539571;Ořech;1;2144;3210;;;30.11.2016 00:00:00;"_cp + std::string(GetParam()) + ";");
    return ConvertRuianCodeLists(dir_.Path());
  }
};

// A class of its own, like UnreadableRuianEndDates below, because a set of parameters is tied to
// one fixture class and the two groups expect opposite outcomes.
class ReadableRuianEndDates : public RuianEndDates {};

// The register publishes "DD.MM.YYYY HH:MM:SS"; a spreadsheet that saved the list again drops the
// leading zeros or the seconds, and the exchange format writes ISO dates.
TEST_P(ReadableRuianEndDates, EndTheRecordWithWhatBelongsToIt) {
  const RuianConversion conversion = EndOrech();
  EXPECT_TRUE(conversion.unreadable.empty());
  // Ořech with its part and its area, besides the fixture's own five ended records (a district,
  // a municipality, two parts and an area).
  EXPECT_EQ(conversion.ended, 8u);
  const LexikonData data = Converted();
  EXPECT_EQ(data.FindObec(539571), nullptr);
  EXPECT_EQ(data.FindKU(715476), nullptr);
  EXPECT_NE(data.FindObec(538728), nullptr);
}

// 29.02.2020 is accepted because 2020 is a leap year. A fraction of a second and a time zone
// offset are allowed after an ISO time.
INSTANTIATE_TEST_SUITE_P(Forms, ReadableRuianEndDates,
                         testing::Values("1.1.2018 0:00:00", "01.01.2018 00:00:00", "1.1.2018 0:00", "1.1.2018",
                                         "1. 1. 2018", "29.02.2020 23:59:59", "2018-01-01", "2018-01-01T00:00:00",
                                         "2018-01-01 00:00:00", "2018-01-01T00:00:00.000+01:00"));

class UnreadableRuianEndDates : public RuianEndDates {};

TEST_P(UnreadableRuianEndDates, LeaveOutTheRecordAndWhatBelongsToItAndNameTheLine) {
  const RuianConversion conversion = EndOrech();
  ASSERT_EQ(conversion.unreadable.size(), 1u);
  EXPECT_EQ(conversion.unreadable[0].list, "UI_OBEC.csv");
  EXPECT_EQ(conversion.unreadable[0].line, 5u);
  EXPECT_THAT(conversion.unreadable[0].reason, HasSubstr("chybné datum konce platnosti"_cp));
  EXPECT_EQ(conversion.dependents, 2u);  // its part and its area
  const LexikonData data = Converted();
  EXPECT_EQ(data.FindObec(539571), nullptr);
  EXPECT_EQ(data.FindKU(715476), nullptr);
  EXPECT_EQ(Names(data.Obce(21, 9)), std::vector<std::string>{"Říčany"_cp});
}

// The forms lie close to the readable ones: 2019 has no 29 February, the year needs four digits,
// an ISO date needs its leading zeros, hour 24 and minute 60 are out of range, and nothing may
// follow the time.
INSTANTIATE_TEST_SUITE_P(Forms, UnreadableRuianEndDates,
                         testing::Values("31.02.2018", "1.13.2018", "29.02.2019", "1.1.18", "2018-1-1",
                                         "01.01.2018 24:00:00", "1.1.2018 0:60", "2018-01-01T25:00:00", "zítra",
                                         "1.1.2018 0:00:00 navíc"));

struct DamagedRuianRow {
  const char* list;
  const char* from;
  const char* to;
  std::size_t line;
  const char* fault;  // a part of the reason
  DWORD lost;         // the code of a municipality, part or area that is no longer in the lexicon
};

class DamagedRuianRows : public RuianLists, public testing::WithParamInterface<DamagedRuianRow> {};

// Only the first unreadable row is compared. The lost code is looked up as a municipality, an area
// and a part, since a case may give any of the three.
TEST_P(DamagedRuianRows, AreLeftOutAndNamedWhileTheRestLoads) {
  const DamagedRuianRow& c = GetParam();
  Damage(c.list, c.from, c.to);
  const RuianConversion conversion = ConvertRuianCodeLists(dir_.Path());
  ASSERT_FALSE(conversion.unreadable.empty());
  EXPECT_EQ(conversion.unreadable[0].list, c.list);
  EXPECT_EQ(conversion.unreadable[0].line, c.line);
  EXPECT_THAT(conversion.unreadable[0].reason, HasSubstr(c.fault));
  const LexikonData data = Converted();
  EXPECT_EQ(data.FindObec(c.lost), nullptr);
  EXPECT_EQ(data.FindKU(c.lost), nullptr);
  EXPECT_FALSE(data.HasCastObce(c.lost));
  // An area outside the damaged branch, to show that one bad row does not empty the lexicon.
  EXPECT_NE(data.FindKU(601527), nullptr);  // Běchovice stay
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedRuianRows,
    testing::Values(
        DamagedRuianRow{"UI_VUSC.csv", "CZ032", "XZ032", 4, "chybný kód NUTS kraje"_cp, 554791},
        DamagedRuianRow{"UI_VUSC.csv", "43;Plze", "19;Plze", 4, "kraj 19 je uveden podruhé"_cp, 554791},
        DamagedRuianRow{"UI_OKRES.csv", "CZ0209", "CZ0319", 4, "chybný kód LAU okresu"_cp, 743071},
        DamagedRuianRow{"UI_OKRES.csv", "CZ020A", "CZ0209", 5, "je uveden podruhé"_cp, 539571},
        DamagedRuianRow{"UI_OKRES.csv", ";27;32;CZ0201", ";99;32;CZ0201", 3, "kraj 99 není v číselníku krajů"_cp,
                        602582},
        DamagedRuianRow{"UI_OBEC.csv", "538728;", "53872x;", 4, "chybný kód obce"_cp, 412619},
        DamagedRuianRow{"UI_OBEC.csv", ";3209;", ";3999;", 4, "okres 3999 není v číselníku okresů"_cp, 538728},
        DamagedRuianRow{"UI_OBEC.csv", ";3;2101;3201;", ";3;2101;3201;;", 3, "chybný počet polí"_cp, 529303},
        DamagedRuianRow{"UI_CAST_OBCE.csv", "412619;Radošovice;538728"_cp, "412619;Radošovice;538729"_cp, 4,
                        "obec 538729 není v číselníku obcí"_cp, 412619},
        DamagedRuianRow{"UI_CAST_OBCE.csv", "Pacov", "Pa\x01cov", 6, "chybný název"_cp, 412635},
        DamagedRuianRow{"UI_KATASTRALNI_UZEMI.csv", "727181;Nové Město"_cp, "601527;Nové Město"_cp, 3,
                        "je uvedeno podruhé"_cp, 727181},
        DamagedRuianRow{"UI_KATASTRALNI_UZEMI.csv", "Ořech;"_cp, "\"Ořech;"_cp, 6, "chybně oddělená pole"_cp, 715476}));

// A missing column is thrown as an error instead of being added to the unreadable rows, because
// without it no row of the list can be interpreted. The message has to name both the list and the
// column.
TEST_F(RuianLists, AMissingListOrColumnOrOneWithoutHeaderStopsTheConversion) {
  Damage("UI_VUSC.csv", "NUTS_LAU", "NUTS");
  try {
    ConvertRuianCodeLists(dir_.Path());
    // Reached only if the conversion did not throw; without it the test would pass with no check
    // made.
    FAIL() << "converted";
  } catch (const ELexikonFileError& fault) {
    EXPECT_THAT(fault.Message(), HasSubstr("UI_VUSC.csv"));
    EXPECT_THAT(fault.Message(), HasSubstr("chybí sloupec NUTS_LAU"_cp));
  }
  dir_.Write("UI_KATASTRALNI_UZEMI.csv", "");
  EXPECT_THROW(ConvertRuianCodeLists(dir_.Path()), ELexikonFileError);
  std::remove(dir_.File("UI_KATASTRALNI_UZEMI.csv").c_str());
  EXPECT_THROW(ConvertRuianCodeLists(dir_.Path()), ELexikonFileError);
}

// Only the last part of the path counts. The last case has a list's name as a folder, and
// UI_ULICE.csv looks like a list but is not one of the five that are converted.
TEST(RuianCodeListFile, IsKnownByTheNameOfAnyOfTheLists) {
  EXPECT_TRUE(IsRuianCodeListFile("/data/ruian/UI_OBEC.csv"));
  EXPECT_TRUE(IsRuianCodeListFile("UI_KATASTRALNI_UZEMI.csv"));
  EXPECT_FALSE(IsRuianCodeListFile("/data/ruian/UI_ULICE.csv"));
  EXPECT_FALSE(IsRuianCodeListFile("/data/UI_OBEC.csv/obce.tsv"));
}

// A fresh user loading the lists into the program through any one of them.
class RuianInstall : public RuianLists {
 protected:
  // Built after dir_, which belongs to the base class, and destroyed before it, so the variable
  // does not outlive the folder it points into.
  ScopedEnv data_{"XDG_DATA_HOME", dir_.File("data")};
};

// The end date given to Ořech raises the ended records from 5 to 8 and leaves 4 municipalities.
// The control character in Pacov makes one unreadable row, and as nothing belongs to a part, no
// line about dependents follows. The 5 districts include district 0, which is made up for the
// capital.
TEST_F(RuianInstall, TheListsBecomeTheProgramsDataWithASummaryAndADamagedSetChangesNothing) {
  Damage("UI_OBEC.csv", "539571;Ořech;1;2144;3210;;;30.11.2016 00:00:00;;"_cp,
         "539571;Ořech;1;2144;3210;;;30.11.2016 00:00:00;1.1.2018 0:00:00;"_cp);
  Damage("UI_CAST_OBCE.csv", "Pacov", "Pa\x01cov");
  AnsiString message;
  // Any one of the lists stands for the whole folder: here the municipalities' list is chosen,
  // further down the regions' list.
  ASSERT_TRUE(InstallLexikonDataFile(dir_.File("UI_OBEC.csv"), message)) << message;
  EXPECT_EQ(message,
            "Data lexikonu byla načtena.\n\nKrajů: 3\nOkresů: 5\nObcí: 4\nČástí obcí: 6\nKatastrálních území: 6\n"
            "Obcí s počtem obyvatel: 0\n\n"
            "Záznamy, jejichž platnost skončila, se nenačítají: 8.\n\n"
            "Záznamy, které nelze přečíst, byly vynechány: 1.\n"
            "UI_CAST_OBCE.csv, řádek 6: chybný název \"Pa\x01cov\"\n\n"
            "Ve složce s číselníky není soubor s počty obyvatel obcí (datová sada ČSÚ 130149 „Obyvatelstvo k "
            "31.12. podle pohlaví v obcích“): počet obyvatel obcí zůstává neuveden."_cp);
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  const std::string installed = ReadFileBytes(LexikonUserDataFile());
  TCOMILexikonT lexikon(OpenLexikon());
  lexikon.SelectKU(743071);
  EXPECT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_NazevObce(), "Říčany"_cp);
  EXPECT_EQ(lexikon.get_NazevOkresu(), "Praha-východ"_cp);
  EXPECT_EQ(lexikon.get_NazevKraje(), "Středočeský kraj"_cp);

  // Renames a needed column in the header. The error comes from a list other than the one chosen,
  // so the message has to name the faulty one.
  Damage("UI_KATASTRALNI_UZEMI.csv", "OBEC_KOD", "OBEC");
  EXPECT_FALSE(InstallLexikonDataFile(dir_.File("UI_VUSC.csv"), message));
  EXPECT_THAT(message, HasSubstr("UI_KATASTRALNI_UZEMI.csv"));
  // The installed file is the same byte for byte, and the check below finds no temporary copy
  // beside it.
  EXPECT_EQ(ReadFileBytes(LexikonUserDataFile()), installed);
  EXPECT_FALSE(std::ifstream(LexikonUserDataFile() + ".nacitani").good());
}

// The Kolín lists, the areas' list cut short in its fifth line as by a download that stopped:
// the load is refused naming the list, and the data in force keep Sendražice and Ovčáry. The
// same short row with its line end is a bad row like any other.
TEST(RuianCutShortList, IsRefusedNamingTheListAndTheDataInForceStay) {
  TempDir dir;
  const ScopedEnv data("XDG_DATA_HOME", dir.File("data"));
  const std::string kolin = kRuianFixture + "/kolin";
  for (const char* list : kRuianLists) dir.Write(std::string("lists/") + list, ReadFileBytes(kolin + "/" + list));
  const std::string chosen = dir.File("lists/UI_OBEC.csv");
  const std::string areasList = dir.File("lists/UI_KATASTRALNI_UZEMI.csv");
  AnsiString message;
  ASSERT_TRUE(InstallLexikonDataFile(chosen, message)) << message;
  // Taken after a load of the complete lists, as the state each refused load must preserve.
  const std::string installed = ReadFileBytes(LexikonUserDataFile());

  const std::string areas = ReadFileBytes(areasList);
  // Adds the six characters of the code 665495 but not the semicolon after it, so the file ends in
  // a row with 1 field of 6 and no line end. The second case goes on into a quoted name that is
  // never closed.
  const std::string cut = areas.substr(0, areas.find("665495;") + 6);
  const struct {
    std::string bytes;
    const char* reason;
  } cuts[] = {{cut, "chybný počet polí (má být 6, je 1)"_cp},
              {cut + ";\"Sendra", "chybně oddělená pole"_cp}};
  for (const auto& c : cuts) {
    dir.Write("lists/UI_KATASTRALNI_UZEMI.csv", c.bytes);
    EXPECT_FALSE(InstallLexikonDataFile(chosen, message));
    EXPECT_EQ(message, "Číselník \""_cp + areasList + "\" končí uprostřed řádku 5 ("_cp + c.reason +
                           "): nebyl stažen celý. Stáhněte jej znovu."_cp);
    EXPECT_EQ(ReadFileBytes(LexikonUserDataFile()), installed);
    // Opened anew after each refusal, so it reads the data in force at that moment. Both areas
    // come after the cut in the list or at it, and would be missing had the short list been taken.
    TCOMILexikonT lexikon(OpenLexikon());
    for (DWORD ku : {665495u, 713422u}) {
      lexikon.SelectKU(ku);
      EXPECT_TRUE(lexikon.get_ValidData()) << ku;
    }
  }

  dir.Write("lists/UI_KATASTRALNI_UZEMI.csv", cut + "\r\n" + areas.substr(areas.find("713422;")));
  ASSERT_TRUE(InstallLexikonDataFile(chosen, message)) << message;
  EXPECT_THAT(message, HasSubstr("UI_KATASTRALNI_UZEMI.csv, řádek 5: chybný počet polí (má být 6, je 1)"_cp));
  TCOMILexikonT lexikon(OpenLexikon());
  lexikon.SelectKU(713422);
  EXPECT_TRUE(lexikon.get_ValidData());
}

TEST(LexikonLoadSummary, ListsTheFirstUnreadableRowsAndCountsTheRest) {
  RuianConversion conversion;
  for (std::size_t line = 2; line < 14; ++line)
    conversion.unreadable.push_back({"UI_OBEC.csv", line, "chybný kód obce \"x\""_cp});
  conversion.dependents = 1234;
  // The text has a municipality but no district for it and no postcode, which the file reader
  // would refuse. The counting goes by the kinds of records alone and gives 1, 0 and 1.
  const AnsiString text = LexikonLoadSummaryText(CountLexikonRecords("KRAJ\t11\tPraha\nOBEC\t1\tA\t\t11\t0\n"), &conversion,
                                               nullptr);
  EXPECT_THAT(text, HasSubstr("Krajů: 1\nOkresů: 0\nObcí: 1\n"_cp));
  EXPECT_THAT(text, HasSubstr("byly vynechány: 12.\nUI_OBEC.csv, řádek 2: "_cp));
  EXPECT_THAT(text, HasSubstr("UI_OBEC.csv, řádek 11: "_cp));
  EXPECT_THAT(text, testing::Not(HasSubstr("řádek 12"_cp)));
  EXPECT_THAT(text, HasSubstr("\n… a další (2)\nS nimi byly vynechány záznamy, které k nim patří: 1 234."_cp));
  EXPECT_THAT(text, testing::Not(HasSubstr("platnost skončila"_cp)));
}

}  // namespace
