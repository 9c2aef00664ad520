/*
 * Checks the making of the folders that the options name by default, against a home folder inside
 * a temporary directory. The environment variables lead the defaults there, and the options are
 * dropped around each test so that they are worked out anew from those variables. The function
 * under test returns one message per folder it could not make, so an empty result means that
 * nothing failed, not that something was made.
 */
#include "program/mainwindow/files/DefaultFolders.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

namespace {

// A fresh home folder: nothing of the program's folders exists yet.
class DefaultFoldersTest : public testing::Test {
 protected:
  // The members, and with them the environment variables, are already set up when this runs, so
  // options loaded afterwards see the temporary home.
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
  // With all four options pointing outside the defaults, the call reports no failure and still
  // leaves the usb folder unmade.
  for (const char* option : {"Adresar", "Adresar open", "Adresar splch", "Adresar userdata"})
    OptionGroup(ogAdresar)->SetString(option, dir.File("usb/odhady/").c_str());
  EXPECT_TRUE(MakeMissingDefaultFolders(*OptionGroup(ogAdresar)).empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("usb")));
}

// The reason is the system's, in the program's language: the system's own words come in
// whatever language its installation has, mostly English.
TEST_F(DefaultFoldersTest, AFolderThatCannotBeMadeIsReportedWithItsNameAndTheReasonInCzech) {
  // Declared outside the loop because the home folder of the second case lies on this disk and is
  // used after prepare returns.
  std::optional<SmallFileSystem> disk;
  const struct {
    const char* name;
    // Prepares the home folder it returns; false when this system cannot show the case.
    std::function<bool(std::string& home)> prepare;
    const char* reason;
  } cases[] = {
      {"a file in place of the documents folder",
       [&](std::string& home) {
         std::filesystem::create_directories(home);
         std::ofstream(home + "/Documents") << "not a folder";
         return true;
       },
       "Část cesty není složka."_cp},
      {"a home folder on a disk that takes no writes",
       [&](std::string& home) {
         disk.emplace(1024 * 1024);
         if (!disk->Mounted()) return false;
         home = disk->Path();
         return disk->MakeReadOnly();
       },
       "Disk je připojen jen pro čtení."_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Options loaded for the case before would still name its home folder.
    FreeOptions();
    std::string home = dir.File("home");
    if (!c.prepare(home)) {
      // Reading the disk's reason is valid here because the one case that can return false creates
      // the disk first. A new case that returns false has to do the same.
      std::cout << "[  SKIPPED ] " << c.name << ": " << disk->Why() << "\n";
      continue;
    }
    // Only HOME moves. XDG_DATA_HOME still leads to the writable temporary directory, so the
    // documents folder is the one failure expected below.
    const ScopedEnv homeFolder{"HOME", home};
    const std::vector<TKXString> failures = MakeMissingDefaultFolders(*OptionGroup(ogAdresar));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(std::string(failures[0].c_str()),
              "Nepodařilo se vytvořit složku "_cp + home + "/Documents/Posudky a Odhady/: "_cp + c.reason);
  }
}

}  // namespace
