/*
 * Exercises the profiles listed in the registry, the folders kept for each user, the move of an
 * options file from the old layout to the new one, and the loading of options for the current
 * user. The old layout keeps the file in Taxaro/1204, the new one in Taxaro/Users/1204. Registry
 * folder, secret store, option groups and current user id are program-wide, so the fixture sets
 * them before each test and resets them afterwards. Paths must be redirected before anything asks
 * for them.
 */
#include "program/startup/UserProfiles.h"
#include "program/startup/UserSettings.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/system/ProgramFolders.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/secrets/MemorySecretStore.h"
#include "program/startup/DataFolders.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A home folder of its own: data, configuration, documents and registry under a fresh folder.
class UserProfilesTest : public ::testing::Test {
 protected:
  UserProfilesTest()
      : data_("XDG_DATA_HOME", home_.File("data")), config_("XDG_CONFIG_HOME", home_.File("config")) {}

  void SetUp() override {
    // The documents folder is read from this file and not from an environment variable, so it
    // needs an entry of its own to stay inside the temporary home.
    home_.Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + home_.Path() + "/Dokumenty\"\n");
    SetRegistryFolder(home_.File("registry"));
    // The program is given the address of a member, so TearDown must bring the previous store back
    // before the fixture is destroyed.
    previousStore_ = SetSecretStore(&secrets_);
    FreeOptions();
    SetCurrentUserId("");
  }
  void TearDown() override {
    FreeOptions();
    SetSecretStore(previousStore_);
    SetRegistryFolder("");
    SetCurrentUserId("");
  }

  // Ends with a slash, so the tests append names to it directly.
  std::string App() const { return home_.File("data/Taxaro/"); }

  // Stores the name with its closing null, hence the length plus one. A failed ASSERT leaves only
  // this helper; the calling test runs on.
  void AddProfile(const char* id, const char* name) {
    HKEY key = nullptr;
    const std::string path = std::string(kProgramRegistryKey) + "\\UserData\\" + id;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "ProfileName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), DWORD(std::strlen(name) + 1));
    RegCloseKey(key);
  }

  // An options file whose program zoom is the given one.
  std::string OptionsWithZoom(int zoom) {
    // Written by the program's own data class, so the bytes have the format that the loader reads
    // and no sample file has to be kept up to date.
    TKXDataClassObject options(&DC_OPTIONS);
    options.SetWord("Program.Zoom", std::uint16_t(zoom));
    TMemoryStream stream;
    options.Write(&stream);
    return stream.Bytes();
  }

  // Sets the time explicitly, so that which file is newer does not depend on how quickly a test
  // wrote them.
  static void SetModified(const std::string& path, int secondsAgo) {
    const auto time = fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo);
    fs::last_write_time(path, time);
  }

  // Must stay ahead of the two variables: members are built in the order of their declaration, and
  // both take their path from this folder.
  TempDir home_;
  ScopedEnv data_;
  ScopedEnv config_;
  MemorySecretStore secrets_;
  SecretStore* previousStore_ = nullptr;
};

TEST_F(UserProfilesTest, ListsTheProfileIds) {
  EXPECT_FALSE(ListUserProfiles(kProgramRegistryKey));
  HKEY key = nullptr;
  RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Corvina-Ard software\\Taxaro\\UserData", 0, nullptr, 0,
                 KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegCloseKey(key);
  EXPECT_FALSE(ListUserProfiles(kProgramRegistryKey)) << "a key without sub-keys gives no list";
  AddProfile("2010", ",  Jana Nováková");
  AddProfile("1375", "Petr & syn");
  AddProfile("16383", "Správce");
  const auto ids = ListUserProfiles(kProgramRegistryKey);
  ASSERT_TRUE(ids);
  std::vector<std::string> names(ids->begin(), ids->end());
  // The ids are sorted as text, not as numbers or in the order they were added, so 16383 comes
  // before 2010.
  EXPECT_EQ(names, (std::vector<std::string>{"1375", "16383", "2010"}));
  EXPECT_EQ(AnsiString(UserProfileName(kProgramRegistryKey, "1375")), "Petr & syn");
  EXPECT_EQ(AnsiString(UserProfileName(kProgramRegistryKey, "9999")), "");
}

// The splash window's row shows the name the profile's key keeps, as a text or as a text the
// system would expand; a value of another type, a missing value or key name nothing. Before, a
// name kept as an expandable text left its row empty.
TEST_F(UserProfilesTest, TheProfileNameIsTheTextItsKeyKeeps) {
  const std::uint32_t number = 0x34333231;
  const struct {
    const char* id;
    DWORD type;
    std::string stored;
    const char* name;
  } cases[] = {
      {"1375", REG_SZ, std::string("Petr & syn") + '\0', "Petr & syn"},
      {"2010", REG_EXPAND_SZ, std::string("Jana Nováková") + '\0', "Jana Nováková"},
      {"2011", REG_SZ, "Bez nuly", "Bez nuly"},
      {"2012", REG_SZ, "", ""},
      {"3000", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof number), ""},
      {"3001", REG_BINARY, "Binarni", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    HKEY key = nullptr;
    const std::string path = std::string(kProgramRegistryKey) + "\\UserData\\" + c.id;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size is that of the stored text and nothing is added. "Bez nuly" therefore arrives
    // without a closing null and the row for 2012 with no bytes at all, so the reader has to go by
    // the size.
    ASSERT_EQ(RegSetValueEx(key, "ProfileName", 0, c.type, reinterpret_cast<const BYTE*>(c.stored.data()),
                            DWORD(c.stored.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(AnsiString(UserProfileName(kProgramRegistryKey, c.id)), c.name);
  }
  AddProfile("4000", "Bez jména");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, (std::string(kProgramRegistryKey) + "\\UserData\\4000").c_str(), 0,
                         KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS);
  // Leaves a key without a name, a case apart from 9999 below, which has no key.
  RegDeleteValue(key, "ProfileName");
  RegCloseKey(key);
  EXPECT_EQ(AnsiString(UserProfileName(kProgramRegistryKey, "4000")), "") << "a key without the value";
  EXPECT_EQ(AnsiString(UserProfileName(kProgramRegistryKey, "9999")), "") << "no key";
}

TEST_F(UserProfilesTest, FoldersOnTheHomeFolder) {
  // The flag makes no difference here: both values lead to the same folder.
  EXPECT_EQ(AnsiString(AppDataDir(true)), App());
  EXPECT_EQ(AnsiString(AppDataDir(false)), App());
  EXPECT_EQ(AnsiString(UserFolder("1204")), App() + "Users/1204/");
  EXPECT_EQ(AnsiString(DocumentsDir()), home_.File("Dokumenty/Posudky a Odhady/"));
  PrepareUserFolders("1204");
  EXPECT_TRUE(fs::is_directory(App() + "Users/1204"));
  // No id: the users' folder, and nothing in it.
  PrepareUserFolders("");
  EXPECT_TRUE(fs::is_directory(App() + "Users"));
}

// With the manual setting off, both functions fall back to the program's data folder. With it on,
// they return the entered text as it is, without adding the closing slash that the other folders
// have.
TEST_F(UserProfilesTest, UserDataFoldersFollowTheOptions) {
  TKXDataObject* folders = OptionGroup(ogAdresar);
  folders->SetBool("Is userdata manual", false);
  EXPECT_EQ(AnsiString(UserDataDir()), App());
  EXPECT_EQ(AnsiString(CompanyUserDataDir()), App());
  folders->SetBool("Is userdata manual", true);
  folders->SetString("Adresar userdata", "/srv/taxaro/data");
  EXPECT_EQ(AnsiString(UserDataDir()), "/srv/taxaro/data");
  EXPECT_EQ(AnsiString(CompanyUserDataDir()), "/srv/taxaro/data");
}

TEST_F(UserProfilesTest, MigratesTheOldOptionsFile) {
  home_.Write("data/Taxaro/1204/Options.dat", "old options");
  // A second file in a subfolder shows that the move removes the whole old folder, not just the
  // options file.
  home_.Write("data/Taxaro/1204/sub/other.txt", "x");
  PrepareUserFolders("1204");
  MigrateUserOptions("1204");
  EXPECT_EQ(ReadFileBytes(App() + "Users/1204/Options.dat"), "old options");
  EXPECT_FALSE(fs::exists(App() + "1204"));
}

TEST_F(UserProfilesTest, MigrationNeverOverwritesNewerData) {
  home_.Write("data/Taxaro/1204/Options.dat", "old options");
  home_.Write("data/Taxaro/Users/1204/Options.dat", "newer options");
  // The old file is now an hour behind the one just written under Users, so nothing is copied and
  // the old file stays.
  SetModified(App() + "1204/Options.dat", 3600);
  MigrateUserOptions("1204");
  EXPECT_EQ(ReadFileBytes(App() + "Users/1204/Options.dat"), "newer options");
  EXPECT_TRUE(fs::exists(App() + "1204/Options.dat"));
  // An older file in the user's folder gives way to the one left in the old layout.
  SetModified(App() + "Users/1204/Options.dat", 7200);
  MigrateUserOptions("1204");
  EXPECT_EQ(ReadFileBytes(App() + "Users/1204/Options.dat"), "old options");
  EXPECT_FALSE(fs::exists(App() + "1204"));
}

// A migration ends by removing the old folder, so an id must name a folder of its own. An empty id
// or "." would point at the data folder itself, ".." at its parent, and "../Taxaro" back at the
// data folder. Removing that would take the shared options and those of all users along.
TEST_F(UserProfilesTest, MigrationRefusesIdsThatNameNoFolderOfTheirOwn) {
  home_.Write("data/Taxaro/Options.dat", "shared options");
  home_.Write("data/Taxaro/Users/2010/Options.dat", "another user's options");
  for (const char* id : {"", ".", "..", "../Taxaro", "a/b", "a\\b"}) {
    EXPECT_FALSE(IsUsableUserId(id)) << id;
    MigrateUserOptions(id);
    EXPECT_EQ(ReadFileBytes(App() + "Options.dat"), "shared options") << id;
    EXPECT_EQ(ReadFileBytes(App() + "Users/2010/Options.dat"), "another user's options") << id;
  }
  EXPECT_TRUE(IsUsableUserId("1204"));
}

TEST_F(UserProfilesTest, FailedCopyRaisesAndKeepsTheOldFile) {
  home_.Write("data/Taxaro/1204/Options.dat", "old options");
  // A file in place of the user's folder: nothing can be copied into it.
  home_.Write("data/Taxaro/Users/1204", "not a folder");
  // The error has to come before the old folder is removed, since that folder holds the only copy
  // of the options.
  EXPECT_THROW(MigrateUserOptions("1204"), EKXException);
  EXPECT_EQ(ReadFileBytes(App() + "1204/Options.dat"), "old options");
}

// User 1204 has a file with zoom 125. User 2010 has none and gets the shared file with 110.
// LoadUserSettings takes no id, so the current user must be set first, and the second round must
// not keep the 125 of the first.
TEST_F(UserProfilesTest, LoadsTheUsersSettings) {
  home_.Write("data/Taxaro/Options.dat", OptionsWithZoom(110));
  home_.Write("data/Taxaro/Users/1204/Options.dat", OptionsWithZoom(125));
  struct LoadCase {
    const char* id;
    int zoom;
  };
  for (const LoadCase& c : {LoadCase{"1204", 125}, LoadCase{"2010", 110}}) {
    SetCurrentUserId(c.id);
    TKXDataObject* program = LoadUserSettings();
    ASSERT_EQ(program, OptionGroup(ogProgram));
    EXPECT_EQ(Globals->ZoomPercentage, c.zoom) << c.id;
    EXPECT_EQ(Globals->ScalePercentage, c.zoom) << c.id;
  }
  EXPECT_TRUE(ComparablesDepositOff());
}

}  // namespace
