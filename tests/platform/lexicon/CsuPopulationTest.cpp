#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/lexicon/CsuPopulationFile.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFile.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "ScopedEnv.h"
#include "TempDir.h"

namespace {

using testing::HasSubstr;

const std::string kKolinFixture = TAXARO_FIXTURES_DIR "/ruian/kolin";
constexpr const char* kPopulationFile = "obyvatelstvo-obce.csv";
const char* const kKolinLists[] = {"UI_VUSC.csv", "UI_OKRES.csv", "UI_OBEC.csv", "UI_CAST_OBCE.csv",
                                   "UI_KATASTRALNI_UZEMI.csv"};

constexpr DWORD kKuKolin = 665380;
constexpr DWORD kKuSendrazice = 665495;  // another area of Kolín
constexpr DWORD kKuOvcary = 713422;
constexpr DWORD kKuBenesov = 602361;

LONG Day(int year, unsigned month, unsigned day) { return *LexikonDayCount(year, month, day); }

// The population of the area's municipality at the date, as an appraisal reads it.
DWORD PopulationOf(DWORD ku, LONG datum) {
  TCOMILexikonT lexikon(OpenLexikon());
  lexikon.SelectKU(ku);
  EXPECT_TRUE(lexikon.get_ValidData()) << lexikon.get_ErrorMessage();
  lexikon.SelectDate(datum);
  return lexikon.get_PocetObyvatel();
}

// A fresh user with the Kolín fixture's code lists in a folder of their own, with the
// statistical office's population file beside them under another name than the fixture's.
class CsuPopulation : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* list : kKolinLists) lists_.Write(list, ReadFileBytes(kKolinFixture + "/" + list));
  }
  std::string FixtureBytes() const { return ReadFileBytes(kKolinFixture + "/" + kPopulationFile); }
  // The fixture's population file with the text replaced (first occurrence), where a case wants it.
  std::string Population(const std::string& from = "", const std::string& to = "") const {
    std::string bytes = FixtureBytes();
    if (from.empty()) return bytes;
    const auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
  }
  bool Install(const std::string& path) { return InstallLexikonDataFile(path, message_); }

  TempDir lists_;
  TempDir dir_;
  ScopedEnv data_{"XDG_DATA_HOME", dir_.File("data")};
  AnsiString message_;
};

TEST_F(CsuPopulation, TheFileIsReadByItsColumnNamesTakingOnlyBothSexesOfMunicipalities) {
  const std::vector<CsuPopulationRow> rows = ReadCsuPopulationFile(kKolinFixture + "/" + kPopulationFile);
  ASSERT_EQ(rows.size(), 15u) << "five municipalities over three years, men and women left alone";
  EXPECT_EQ(rows[2].obec, 533165u);
  EXPECT_EQ(rows[2].datum, "2023-12-31");
  EXPECT_EQ(rows[2].pocet, 32870u);

  // The columns in another order, one more of them, a byte order mark and Windows line ends:
  // the same figures. Rows of other variables and territories are left alone too.
  std::string moved = "\xEF\xBB\xBF\"casref_do\",\"vuzemi_kod\",\"navic\",\"vuzemi_cis\",\"pohlavi_kod\",\"stapro_kod\","
                      "\"hodnota\"\r\n"
                      "\"2023-12-31\",\"533165\",\"x\",\"43\",\"\",\"2406\",\"32870\"\r\n"
                      "\"2023-12-31\",\"533165\",\"x\",\"43\",\"1\",\"2406\",\"16000\"\r\n"
                      "\"2023-12-31\",\"3204\",\"x\",\"101\",\"\",\"2406\",\"99999\"\r\n"
                      "\"2023-12-31\",\"533165\",\"x\",\"43\",\"\",\"2409\",\"12\"\r\n"
                      "\"2023-12-31\",\"533548\",\"x\",\"43\",\"\",\"2406\",\"\"\r\n";
  const std::vector<CsuPopulationRow> read = ReadCsuPopulationFile(dir_.Write("jinak.csv", moved));
  ASSERT_EQ(read.size(), 1u) << "a figure left empty is not known";
  EXPECT_EQ(read[0].obec, 533165u);
  EXPECT_EQ(read[0].pocet, 32870u);
  EXPECT_TRUE(IsCsuPopulationFile(dir_.File("jinak.csv")));

  EXPECT_TRUE(IsCsuPopulationFile(kKolinFixture + "/" + kPopulationFile));
  EXPECT_FALSE(IsCsuPopulationFile(kKolinFixture + "/UI_OBEC.csv"));
  EXPECT_FALSE(IsCsuPopulationFile(TAXARO_FIXTURES_DIR "/lexikon/valid.tsv"));
  EXPECT_FALSE(IsCsuPopulationFile(dir_.File("missing.csv")));

  // A file without a column read is no such file; read as one, it names the column.
  dir_.Write("bez.csv", Population("\"vuzemi_kod\"", "\"vuzemi\""));
  EXPECT_FALSE(IsCsuPopulationFile(dir_.File("bez.csv")));
  try {
    ReadCsuPopulationFile(dir_.File("bez.csv"));
    FAIL() << "read";
  } catch (const ELexikonFileError& fault) {
    EXPECT_THAT(fault.Message(), HasSubstr("bez.csv\" je poškozen na řádku 1: v záhlaví chybí sloupec vuzemi_kod."_cp));
  }
}

// The code lists and the population file beside them, loaded through any of the lists: the
// lexicon answers each municipality's population at the key date and two years before it.
TEST_F(CsuPopulation, BesideTheCodeListsGivesEveryMunicipalityItsPopulationByDate) {
  lists_.Write("data-2025.csv", FixtureBytes());
  ASSERT_TRUE(Install(lists_.File("UI_OBEC.csv"))) << message_;
  EXPECT_EQ(message_,
            "Data lexikonu byla načtena.\n\nKrajů: 2\nOkresů: 3\nObcí: 4\nČástí obcí: 6\nKatastrálních území: 5\n"
            "Obcí s počtem obyvatel: 4\n\nZáznamy, jejichž platnost skončila, se nenačítají: 1.\n\n"
            "Počty obyvatel obcí ze souboru \"data-2025.csv\": 12 (k 31.12. 2023–2025).\n"
            "Počty obyvatel obcí, které lexikon nezná, byly vynechány: 3 (obcí: 1)."_cp);

  const LONG keyDate = Day(2026, 12, 17);
  EXPECT_EQ(PopulationOf(kKuKolin, keyDate), 33705u);
  EXPECT_EQ(PopulationOf(kKuSendrazice, keyDate), 33705u);
  EXPECT_EQ(PopulationOf(kKuKolin, keyDate - 730), 32870u) << "two years before: the figure of 2023";
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2025, 12, 31)), 33705u);
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2025, 12, 30)), 33410u);
  EXPECT_EQ(PopulationOf(kKuOvcary, keyDate), 889u);
  EXPECT_EQ(PopulationOf(kKuBenesov, keyDate), 17305u);
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2023, 12, 30)), 0u) << "before the first figure it is not known";
}

// Loaded without the population file, the lists leave every population unknown and say so;
// the population file picked alone then adds its figures to the data in force, and picked
// again replaces them.
TEST_F(CsuPopulation, AloneIsAddedToTheDataInForce) {
  ASSERT_TRUE(Install(lists_.File("UI_VUSC.csv"))) << message_;
  EXPECT_THAT(message_, HasSubstr("Obcí s počtem obyvatel: 0\n"_cp));
  EXPECT_THAT(message_, HasSubstr("Ve složce s číselníky není soubor s počty obyvatel obcí"_cp));
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2026, 12, 17)), 0u);

  const std::string alone = dir_.Write("stazeno/130149.csv", FixtureBytes());
  ASSERT_TRUE(Install(alone)) << message_;
  EXPECT_THAT(message_, HasSubstr("Obcí: 4\n"_cp));
  EXPECT_THAT(message_, HasSubstr("Počty obyvatel obcí ze souboru \"130149.csv\": 12 (k 31.12. 2023–2025)."_cp));
  EXPECT_THAT(message_, testing::Not(HasSubstr("Ve složce"_cp)));
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2026, 12, 17)), 33705u);
  EXPECT_EQ(PopulationOf(kKuOvcary, Day(2024, 6, 1)), 912u);

  // A newer edition corrects a figure: it takes the place of the one given before.
  dir_.Write("stazeno/130149.csv", Population("\"33705\"", "\"33710\""));
  ASSERT_TRUE(Install(alone)) << message_;
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2026, 12, 17)), 33710u);
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2025, 1, 1)), 33410u);
}

// A fresh user has the program's sample in force: the figures are added to a copy of it in the
// user's data, the sample keeping its own.
TEST_F(CsuPopulation, AloneOverTheSampleAddsToTheUsersOwnCopy) {
  const AnsiString sample = LexikonDataFile();
  const std::string sampleBytes = ReadFileBytes(sample);
  ASSERT_TRUE(Install(kKolinFixture + "/" + kPopulationFile)) << message_;
  EXPECT_EQ(ReadFileBytes(sample), sampleBytes);
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  TCOMILexikonT lexikon(OpenLexikon());
  lexikon.SelectKU(727181);  // Nové Město, Praha
  lexikon.SelectDate(Day(2026, 1, 1));
  EXPECT_EQ(lexikon.get_PocetObyvatel(), 1397880u);
  lexikon.SelectDate(Day(2024, 6, 1));
  EXPECT_EQ(lexikon.get_PocetObyvatel(), 1384732u) << "the sample's own row of 2024 stays";
}

struct DamagedPopulation {
  const char* from;
  const char* to;
  const char* fault;  // a part of the message after the file's name
};

void PrintTo(const DamagedPopulation& c, std::ostream* out) { *out << c.to; }

class DamagedPopulationFiles : public CsuPopulation, public testing::WithParamInterface<DamagedPopulation> {};

// Whether beside the code lists or alone, a damaged population file is named with its line and
// loads nothing: the data in force stay.
TEST_P(DamagedPopulationFiles, AreRefusedNamingTheFileAndTheLineAndChangeNothing) {
  ASSERT_TRUE(Install(lists_.File("UI_OBEC.csv"))) << message_;
  const std::string installed = ReadFileBytes(LexikonUserDataFile());
  const std::string damaged = lists_.Write("obyvatele.csv", Population(GetParam().from, GetParam().to));
  for (const std::string& chosen : {lists_.File("UI_OBEC.csv"), damaged}) {
    EXPECT_FALSE(Install(chosen)) << chosen;
    EXPECT_THAT(message_, HasSubstr("Soubor s počty obyvatel \""_cp + damaged + "\" "));
    EXPECT_THAT(message_, HasSubstr(GetParam().fault));
    EXPECT_EQ(ReadFileBytes(LexikonUserDataFile()), installed);
    EXPECT_FALSE(std::ifstream(LexikonUserDataFile() + ".nacitani").good());
  }
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2026, 12, 17)), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedPopulationFiles,
    testing::Values(
        DamagedPopulation{"\"533165\",\"2023\"", "\"53316x\",\"2023\"", "na řádku 8: chybný kód obce \"53316x\""_cp},
        DamagedPopulation{"\"2023-12-31\",\"\",\"Praha\"", "\"2023-02-30\",\"\",\"Praha\"",
                          "na řádku 2: chybné datum \"2023-02-30\""_cp},
        DamagedPopulation{"\"17310\"", "\"17 310\"", "na řádku 5: chybný počet obyvatel \"17 310\""_cp},
        DamagedPopulation{"\"17310\"", "\"4294967296\"", "na řádku 5: chybný počet obyvatel"_cp},
        DamagedPopulation{"\"2024\",\"2024-12-31\",\"\",\"Kolín\"", "\"2024\",\"2023-12-31\",\"\",\"Kolín\"",
                          "na řádku 23: počet obyvatel obce 533165 k datu 2023-12-31 je uveden podruhé"_cp},
        DamagedPopulation{"\"Benešov\"\n", "\"Benešov\",\"\"\n", "na řádku 5: chybný počet polí (má být 11, je 12)"_cp},
        DamagedPopulation{"\"Benešov\"\n", "\"Benešov\n", "na řádku 5: chybně oddělená pole"_cp}));

// The last line cut short, with no line end after it, is a download that did not finish, even
// where the line is of a figure the lexicon would leave alone.
TEST_F(CsuPopulation, CutShortInItsLastLineIsRefusedAsADownloadThatDidNotFinish) {
  ASSERT_TRUE(Install(lists_.File("UI_OBEC.csv"))) << message_;
  const std::string installed = ReadFileBytes(LexikonUserDataFile());
  std::string bytes = FixtureBytes();
  const std::string cut = lists_.Write("obyvatele.csv", bytes.substr(0, bytes.size() - 30));
  for (const std::string& chosen : {lists_.File("UI_OBEC.csv"), cut}) {
    EXPECT_FALSE(Install(chosen)) << chosen;
    EXPECT_THAT(message_, HasSubstr("Soubor s počty obyvatel \""_cp + cut + "\" končí uprostřed řádku 46"_cp));
    EXPECT_THAT(message_, HasSubstr("nebyl stažen celý"_cp));
    EXPECT_EQ(ReadFileBytes(LexikonUserDataFile()), installed);
  }
  // Whole, only without its last line end, it loads.
  lists_.Write("obyvatele.csv", bytes.substr(0, bytes.size() - 1));
  EXPECT_TRUE(Install(cut)) << message_;
  EXPECT_EQ(PopulationOf(kKuKolin, Day(2026, 12, 17)), 33705u);
}

TEST_F(CsuPopulation, TwoPopulationFilesBesideTheListsAreRefusedNamingBoth) {
  lists_.Write("a.csv", FixtureBytes());
  lists_.Write("b.csv", FixtureBytes());
  EXPECT_FALSE(Install(lists_.File("UI_OBEC.csv")));
  EXPECT_THAT(message_, HasSubstr("\"a.csv\" a \"b.csv\""));
  EXPECT_FALSE(std::ifstream(LexikonUserDataFile()).good());
}

}  // namespace
