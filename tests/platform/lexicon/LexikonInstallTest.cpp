#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "ScopedEnv.h"
#include "TempDir.h"

namespace {

using testing::HasSubstr;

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
  EXPECT_EQ(message, "Data lexikonu byla načtena.\n\nKrajů: 2\nOkresů: 3\nObcí: 2\nČástí obcí: 2\nKatastrálních území: 3"_cp);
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

}  // namespace
