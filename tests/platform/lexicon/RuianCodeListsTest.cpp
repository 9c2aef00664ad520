#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonFile.h"
#include "platform/lexicon/LexikonFiles.h"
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

std::vector<std::string> Names(const std::vector<LexikonPair>& pairs) {
  std::vector<std::string> names;
  for (const LexikonPair& pair : pairs) names.emplace_back(pair.Name);
  return names;
}

// The fixture's lists copied into a folder of their own, where a case may damage one of them.
class RuianLists : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* list : kRuianLists) dir_.Write(list, ReadFileBytes(kRuianFixture + "/" + list));
  }
  // Replaces the first occurrence of the text in the list (code page 1250 bytes).
  void Damage(const char* list, const std::string& from, const std::string& to) {
    std::string bytes = ReadFileBytes(dir_.File(list));
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    dir_.Write(list, bytes.replace(at, from.size(), to));
  }
  LexikonData Converted() {
    const std::string tsv = dir_.Write("obce.tsv", ConvertRuianCodeLists(dir_.Path()));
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
  EXPECT_EQ(Names(data.Obce(21, 10)), std::vector<std::string>{"Ořech"_cp});
  EXPECT_EQ(Names(data.Obce(32, 3)), std::vector<std::string>{"Plzeň"_cp});
  // Records whose validity ended are left out, with what belongs to them.
  EXPECT_EQ(Names(data.Obce(21, 1)), std::vector<std::string>{"Benešov"_cp});
  EXPECT_EQ(Names(data.CastiObce(538728)),
            (std::vector<std::string>{"Radošovice"_cp, "Říčany"_cp, "Pacov"}));
  EXPECT_EQ(Names(data.KatastralniUzemi(538728)),
            (std::vector<std::string>{"Radošovice u Říčan"_cp, "Říčany u Prahy"_cp}));
  EXPECT_EQ(data.FindKU(699981), nullptr);
  EXPECT_EQ(data.FindObec(599981), nullptr);

  // What the lists do not give stays empty: no postcode, population or price is made up.
  const LexikonObec* ricany = data.FindObec(538728);
  ASSERT_NE(ricany, nullptr);
  EXPECT_EQ(ricany->PSC, 0);
  EXPECT_TRUE(ricany->Obyvatele.empty());
  EXPECT_EQ(data.FindKU(743071)->PrumCenaZem, 0.0);
}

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

struct DamagedRuianList {
  const char* list;
  const char* from;
  const char* to;
  const char* fault;  // a part of the message, which also names the list and the line
};

class DamagedRuianLists : public RuianLists, public testing::WithParamInterface<DamagedRuianList> {};

TEST_P(DamagedRuianLists, StopTheConversionWithAMessageNamingTheListAndLine) {
  const DamagedRuianList& c = GetParam();
  Damage(c.list, c.from, c.to);
  try {
    ConvertRuianCodeLists(dir_.Path());
    FAIL() << "converted";
  } catch (const ELexikonFileError& fault) {
    EXPECT_THAT(fault.Message(), HasSubstr(c.list));
    EXPECT_THAT(fault.Message(), HasSubstr(c.fault));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedRuianLists,
    testing::Values(
        DamagedRuianList{"UI_VUSC.csv", "NUTS_LAU", "NUTS", "chybí sloupec NUTS_LAU"_cp},
        DamagedRuianList{"UI_VUSC.csv", "CZ032", "XZ032", "chybný kód NUTS kraje"_cp},
        DamagedRuianList{"UI_VUSC.csv", "43;Plze", "19;Plze", "kraj 19 je uveden podruhé"_cp},
        DamagedRuianList{"UI_OKRES.csv", "CZ0209", "CZ0319", "chybný kód LAU okresu"_cp},
        DamagedRuianList{"UI_OKRES.csv", "CZ020A", "CZ0209", "je uveden podruhé"_cp},
        DamagedRuianList{"UI_OKRES.csv", ";27;32;CZ0201", ";99;32;CZ0201", "kraj 99 není v číselníku krajů"_cp},
        DamagedRuianList{"UI_OBEC.csv", "538728;", "53872x;", "řádku 4: chybný kód obce"_cp},
        DamagedRuianList{"UI_OBEC.csv", ";3209;", ";3999;", "okres 3999 není v číselníku okresů"_cp},
        DamagedRuianList{"UI_OBEC.csv", "31.12.2019 00:00:00", "2019-12-31", "chybné datum konce platnosti"_cp},
        DamagedRuianList{"UI_OBEC.csv", ";3;2101;3201;", ";3;2101;3201;;", "chybný počet polí"_cp},
        DamagedRuianList{"UI_CAST_OBCE.csv", "412619;Radošovice;538728"_cp, "412619;Radošovice;538729"_cp,
                         "obec 538729 není v číselníku obcí"_cp},
        DamagedRuianList{"UI_CAST_OBCE.csv", "Pacov", "Pa\x01cov", "chybný název"_cp},
        DamagedRuianList{"UI_KATASTRALNI_UZEMI.csv", "727181;", "601527;", "je uvedeno podruhé"_cp},
        DamagedRuianList{"UI_KATASTRALNI_UZEMI.csv", "Ořech;"_cp, "\"Ořech;"_cp, "chybně oddělená pole"_cp}));

TEST_F(RuianLists, AMissingListOrOneWithoutHeaderStopsTheConversion) {
  dir_.Write("UI_KATASTRALNI_UZEMI.csv", "");
  EXPECT_THROW(ConvertRuianCodeLists(dir_.Path()), ELexikonFileError);
  std::remove(dir_.File("UI_KATASTRALNI_UZEMI.csv").c_str());
  EXPECT_THROW(ConvertRuianCodeLists(dir_.Path()), ELexikonFileError);
}

TEST(RuianCodeListFile, IsKnownByTheNameOfAnyOfTheLists) {
  EXPECT_TRUE(IsRuianCodeListFile("/data/ruian/UI_OBEC.csv"));
  EXPECT_TRUE(IsRuianCodeListFile("UI_KATASTRALNI_UZEMI.csv"));
  EXPECT_FALSE(IsRuianCodeListFile("/data/ruian/UI_ULICE.csv"));
  EXPECT_FALSE(IsRuianCodeListFile("/data/UI_OBEC.csv/obce.tsv"));
}

// A fresh user loading the lists into the program through any one of them.
class RuianInstall : public RuianLists {
 protected:
  ScopedEnv data_{"XDG_DATA_HOME", dir_.File("data")};
};

TEST_F(RuianInstall, TheListsBecomeTheProgramsDataAndADamagedSetChangesNothing) {
  AnsiString message;
  ASSERT_TRUE(InstallLexikonDataFile(dir_.File("UI_OBEC.csv"), message)) << message;
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  const std::string installed = ReadFileBytes(LexikonUserDataFile());
  TCOMILexikonT lexikon(OpenLexikon());
  lexikon.SelectKU(743071);
  EXPECT_TRUE(lexikon.get_ValidData());
  EXPECT_EQ(lexikon.get_NazevObce(), "Říčany"_cp);
  EXPECT_EQ(lexikon.get_NazevOkresu(), "Praha-východ"_cp);
  EXPECT_EQ(lexikon.get_NazevKraje(), "Středočeský kraj"_cp);

  Damage("UI_KATASTRALNI_UZEMI.csv", "554782;", "554783;");
  EXPECT_FALSE(InstallLexikonDataFile(dir_.File("UI_VUSC.csv"), message));
  EXPECT_THAT(message, HasSubstr("UI_KATASTRALNI_UZEMI.csv"));
  EXPECT_EQ(ReadFileBytes(LexikonUserDataFile()), installed);
  EXPECT_FALSE(std::ifstream(LexikonUserDataFile() + ".nacitani").good());
}

}  // namespace
