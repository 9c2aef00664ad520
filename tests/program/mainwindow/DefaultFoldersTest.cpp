#include "program/mainwindow/files/DefaultFolders.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A fresh home folder: nothing of the program's folders exists yet.
class DefaultFoldersTest : public testing::Test {
 protected:
  void SetUp() override { FreeOptions(); }
  void TearDown() override { FreeOptions(); }

  TempDir dir;
  ScopedEnv home{"HOME", dir.File("home")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("home/.config")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("home/.local/share")};
  const std::string appraisals = dir.File("home/Documents/Posudky a Odhady"_cp);
};

TEST_F(DefaultFoldersTest, TheFoldersTheOptionsNameByDefaultAreMade) {
  std::filesystem::create_directories(dir.File("home"));
  ASSERT_EQ(std::string(DocumentsDir().c_str()), appraisals + "/");
  EXPECT_TRUE(MakeMissingDefaultFolders(*OptionGroup(ogAdresar)).empty());
  EXPECT_TRUE(std::filesystem::is_directory(appraisals));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("home/.local/share/Taxaro")));
  EXPECT_TRUE(MakeMissingDefaultFolders(*OptionGroup(ogAdresar)).empty()) << "folders that exist are left alone";
}

TEST_F(DefaultFoldersTest, AFolderTheUserChoseElsewhereIsNotMade) {
  std::filesystem::create_directories(dir.File("home"));
  for (const char* option : {"Adresar", "Adresar open", "Adresar splch", "Adresar userdata"})
    OptionGroup(ogAdresar)->SetString(option, dir.File("usb/odhady/").c_str());
  EXPECT_TRUE(MakeMissingDefaultFolders(*OptionGroup(ogAdresar)).empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("usb")));
}

TEST_F(DefaultFoldersTest, AFolderThatCannotBeMadeIsReportedWithItsNameAndTheReason) {
  std::filesystem::create_directories(dir.File("home"));
  std::ofstream(dir.File("home/Documents")) << "not a folder";
  const std::vector<TKXString> failures = MakeMissingDefaultFolders(*OptionGroup(ogAdresar));
  ASSERT_EQ(failures.size(), 1u);
  const std::string message = failures[0].c_str();
  EXPECT_EQ(message.rfind("Nepodařilo se vytvořit složku "_cp, 0), 0u) << message;
  EXPECT_NE(message.find("Posudky a Odhady"), std::string::npos) << message;
  EXPECT_GT(message.size(), std::string("Nepodařilo se vytvořit složku "_cp).size() + appraisals.size() + 3)
      << "the reason follows the name";
}

}  // namespace
