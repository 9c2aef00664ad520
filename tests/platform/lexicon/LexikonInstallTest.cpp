#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "ScopedEnv.h"
#include "TempDir.h"

namespace {

using testing::HasSubstr;

constexpr DWORD kNoveMesto = 727181;
constexpr DWORD kKolin = 665380;

std::vector<std::string> OkresyOf(TCOMILexikonT& lexikon, BYTE kraj) {
  std::vector<LexikonPair> pairs(LexikonListOkresy(lexikon, kraj), LexikonPair{nullptr, 0});
  LexikonListOkresy(lexikon, kraj, pairs.data(), DWORD(pairs.size()));
  std::vector<std::string> names;
  for (const LexikonPair& pair : pairs)
    if (pair.Name) names.emplace_back(pair.Name);
  return names;
}

std::string BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A fresh user whose application data folder does not exist yet.
class LexikonInstall : public testing::Test {
 protected:
  TempDir dir_;
  ScopedEnv data_{"XDG_DATA_HOME", dir_.File("new/data")};
  const std::string valid_ = TAXARO_FIXTURES_DIR "/lexikon/valid.tsv";
  const std::string damaged_ = TAXARO_FIXTURES_DIR "/lexikon/damaged.tsv";
};

TEST_F(LexikonInstall, ALoadableFileIsCopiedToTheUserDataAndPreferredFromThenOn) {
  const AnsiString shipped = LexikonDataFile();
  const std::string shippedBytes = BytesOf(shipped);
  EXPECT_EQ(LexikonUserDataFile(), dir_.File("new/data/Taxaro/lexikon/obce.tsv"));

  AnsiString message = "stale";
  ASSERT_TRUE(InstallLexikonDataFile(valid_, message)) << message;
  // A file of the lexicon's own format is summed up as the register's lists are.
  EXPECT_EQ(message, "Data lexikonu byla načtena.\n\nKrajů: 2\nOkresů: 3\nObcí: 2\nČástí obcí: 2\nKatastrálních území: 3\n"
                     "Obcí s počtem obyvatel: 1"_cp);
  EXPECT_EQ(LexikonDataFile(), LexikonUserDataFile());
  EXPECT_EQ(BytesOf(LexikonUserDataFile()), BytesOf(valid_));
  EXPECT_EQ(BytesOf(shipped), shippedBytes);
  // No half-way copy is left beside it.
  EXPECT_FALSE(std::ifstream(LexikonUserDataFile() + ".nacitani").good());

  FileLexikon lexikon;
  EXPECT_TRUE(lexikon.Load(LexikonDataFile()));
}

TEST_F(LexikonInstall, ADamagedFileGivesTheLoadersMessageAndChangesNothing) {
  AnsiString message;
  EXPECT_FALSE(InstallLexikonDataFile(damaged_, message));
  EXPECT_THAT(message, HasSubstr("damaged.tsv"));
  EXPECT_FALSE(std::ifstream(LexikonUserDataFile()).good());

  ASSERT_TRUE(InstallLexikonDataFile(valid_, message));
  EXPECT_FALSE(InstallLexikonDataFile(damaged_, message));
  EXPECT_FALSE(InstallLexikonDataFile(dir_.File("missing.tsv"), message));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(BytesOf(LexikonUserDataFile()), BytesOf(valid_));
}

// A lexicon the program opened before a load, as an open appraisal's is, reads the loaded data
// from its next call on, keeping its date and the area it had selected where the new data know
// it; a file that fails to load changes nothing, and another user's program reads that user's
// data.
TEST_F(LexikonInstall, TheLoadedDataServeTheLexiconsOpenedBeforeAtOnce) {
  TCOMILexikonT before(OpenLexikon());
  const LONG datum = *LexikonDayCount(2023, 6, 15);
  before.SelectDate(datum);
  before.SelectKU(kNoveMesto);
  ASSERT_EQ(before.get_PSC(), 11000) << "the program's sample, which knows the postcode";
  before.SelectKU(kKolin);
  ASSERT_FALSE(before.get_ValidData()) << "the sample has no Kolín";
  before.SelectKU(kNoveMesto);

  AnsiString message;
  ASSERT_TRUE(InstallLexikonDataFile(TAXARO_FIXTURES_DIR "/ruian/kolin/UI_OBEC.csv", message)) << message;
  EXPECT_TRUE(before.get_ValidData()) << "the area selected stays selected";
  EXPECT_EQ(before.get_NazevKU(), "Nové Město"_cp);
  EXPECT_EQ(before.get_PSC(), 0) << "read from the loaded lists, which give no postcodes";
  EXPECT_EQ(before.get_Datum(), datum);
  before.SelectKU(kKolin);
  EXPECT_TRUE(before.get_ValidData()) << before.get_ErrorMessage();
  EXPECT_EQ(before.get_NazevObce(), "Kolín"_cp);
  EXPECT_EQ(before.get_NazevOkresu(), "Kolín"_cp);
  EXPECT_EQ(before.get_NazevKraje(), "Středočeský kraj"_cp);
  EXPECT_EQ(OkresyOf(before, 21), (std::vector<std::string>{"Benešov"_cp, "Kolín"_cp}));

  EXPECT_FALSE(InstallLexikonDataFile(damaged_, message));
  TCOMILexikonT after(OpenLexikon());
  for (TCOMILexikonT* lexikon : {&before, &after}) {
    lexikon->SelectKU(kKolin);
    EXPECT_EQ(lexikon->get_NazevKU(), "Kolín"_cp);
  }
  // A lexicon over a file of its own keeps that file's data.
  TCOMILexikonT own(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/valid.tsv"));
  own.SelectKU(kKolin);
  EXPECT_FALSE(own.get_ValidData());

  const ScopedEnv otherUser("XDG_DATA_HOME", dir_.File("other/data"));
  TCOMILexikonT sample(OpenLexikon());
  sample.SelectKU(kNoveMesto);
  EXPECT_EQ(sample.get_PSC(), 11000);
}

// The user's data file failing to load, as while another program still writes it, leaves the
// program without data only until it loads: the next lexicon opened reads it again.
TEST_F(LexikonInstall, UserDataThatFailedToLoadAreReadAgainOnceTheyLoad) {
  const std::string user = LexikonUserDataFile();
  std::filesystem::create_directories(std::filesystem::path(user).parent_path());
  std::filesystem::copy_file(damaged_, user);
  TCOMILexikonT broken(OpenLexikon());
  broken.SelectKU(kNoveMesto);
  ASSERT_FALSE(broken.get_ValidData());

  std::filesystem::copy_file(valid_, user, std::filesystem::copy_options::overwrite_existing);
  TCOMILexikonT served(OpenLexikon());
  served.SelectKU(kNoveMesto);
  EXPECT_TRUE(served.get_ValidData()) << served.get_ErrorMessage();
  EXPECT_EQ(served.get_NazevKU(), "Nové Město"_cp);
}

}  // namespace
