/*
 * Drives the registry emulation through its Reg* calls, then goes beneath them to the tree
 * encoding and the store that keeps a root in a file. The fixture points the registry at a new
 * temporary folder before each test body, and the tests reach it through a few helpers that
 * create, open, write and read. What was saved is then judged by another route: the file's bytes
 * and permissions, a second store on the same folder, or other processes. The format tests need no
 * folder, since they build trees in memory, encode them, spoil the bytes and decode again.
 */
#include "platform/rtl/registry/Registry.h"

#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/registry/RegistryFormat.h"
#include "platform/rtl/registry/RegistryStore.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "KillDuringSave.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
  // The stream is a temporary object, so it is flushed and closed at the end of this statement and
  // the bytes are in the file when the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class RegistryTest : public testing::Test {
 protected:
  // The folder has to be set before the first registry call of a test, or that call would work on
  // some other folder.
  void SetUp() override { SetRegistryFolder(dir_.Path()); }
  // gtest calls this before it destroys the fixture's members, so the registry lets go of the
  // folder while dir_ still exists.
  void TearDown() override { SetRegistryFolder(""); }

  // Creates (or opens) a key under HKEY_CURRENT_USER with all rights.
  HKEY Create(const char* path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    // EXPECT is used because gtest's ASSERT macros return without a value and so don't compile in
    // a function that returns one. After a failure the test goes on with whatever the call left in
    // key.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, disposition),
              ERROR_SUCCESS);
    return key;
  }

  // Unlike Create, this makes no key and passes the rights on, so a test can hold a handle that is
  // deliberately too weak. The caller closes it.
  HKEY Open(const char* path, REGSAM access) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, access, &key), ERROR_SUCCESS);
    return key;
  }

  // Stores exactly text.size() bytes, without a closing 0 byte, which is why "abcdef" is later
  // expected to have size 6 and not 7. The code is returned unchecked so that tests can also
  // expect a refusal.
  static LONG SetString(HKEY key, const char* name, const std::string& text) {
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                         DWORD(text.size()));
  }

  // Reads in two calls: the first passes no buffer and learns the size and type, the second fills
  // a string of that size. A failure of the first call, such as a missing value, comes back as
  // "?", so no test should store that text.
  static std::string Query(HKEY key, const char* name, DWORD* type = nullptr) {
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, type, nullptr, &size) != ERROR_SUCCESS) return "?";
    // For an empty value the size is 0, but data() is still not null, so the second call remains a
    // read and doesn't turn into another size query.
    std::string data(size, '\0');
    EXPECT_EQ(RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()),
                              &size),
              ERROR_SUCCESS);
    return data;
  }

  std::string UserFile() const { return dir_.File("HKEY_CURRENT_USER.dat"); }

  // gtest builds a new fixture object for each test, so each one gets its own folder and starts
  // with an empty registry.
  TempDir dir_;
};

TEST_F(RegistryTest, CreatesMissingKeysAlongThePathAndTellsWhetherItCreated) {
  DWORD disposition = 0;
  // None of the three levels exists yet, so this one call has to make Software, Taxaro and
  // Settings.
  HKEY key = Create("Software\\Taxaro\\Settings", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_NE(key, HKEY_CURRENT_USER);
  RegCloseKey(key);

  // A single backslash at the end is accepted and names the same key, so nothing new is created.
  // One at the start is refused, as the next test shows.
  key = Create("Software\\Taxaro\\Settings\\", &disposition);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);

  HKEY parent = Open("Software\\Taxaro", KEY_READ);
  EXPECT_NE(parent, nullptr);
  RegCloseKey(parent);

  // Starts as a valid root so that the null check below proves the failed call cleared it.
  HKEY missing = HKEY_USERS;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nothing", 0, KEY_READ, &missing),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(missing, nullptr);
  // Each root is a tree of its own.
  EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\Taxaro", 0, KEY_READ, &missing),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, MalformedPathsAndHandlesAreRefused) {
  HKEY key = nullptr;
  // A leading backslash and a doubled one both leave an empty name in the path, which is a bad
  // path and not a missing key.
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "\\Software", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "a\\\\b", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                           &key, nullptr),
            ERROR_BAD_PATHNAME);
  // One name of 256 characters is over the limit. It gets a different code from a badly formed
  // path, so callers can tell the two apart.
  const std::string tooLong(256, 'x');
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, tooLong.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &key, nullptr),
            ERROR_INVALID_PARAMETER);

  key = Create("A");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // Closing forgets the handle, so closing it again or writing through it must be noticed and not
  // reach a key. The write passes null data as well, yet the handle's error is the one reported.
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueEx(key, "x", 0, REG_DWORD, nullptr, 0), ERROR_INVALID_HANDLE);
  // Root keys close without effect and stay usable.
  EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  key = Open("A", KEY_READ);
  EXPECT_NE(key, nullptr);
  RegCloseKey(key);
}

TEST_F(RegistryTest, EnumeratesSubkeysByNameAndValuesInWriteOrder) {
  HKEY key = Create("List");
  // The sub-keys are made out of order, so the sorted list expected below can't come from the
  // order of creation. The values z, a, m must keep the order in which they were written.
  for (const char* name : {"beta", "Alpha", "gamma"})
    RegCloseKey(Create((std::string("List\\") + name).c_str()));
  for (const char* name : {"z", "a", "m"}) ASSERT_EQ(SetString(key, name, "1234"), ERROR_SUCCESS);

  std::vector<std::string> subkeys;
  char name[16];
  for (DWORD i = 0;; ++i) {
    // Length goes in as the room including the 0 byte and comes out as the name's length without
    // it, so it must be set again on each turn. If it weren't, "beta" would leave 4, and "gamma",
    // which needs 6, would fail with ERROR_MORE_DATA.
    DWORD length = sizeof name;
    const LONG code = RegEnumKeyEx(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    // This is the loop's normal way out. Any other error stops the test at the ASSERT, as the loop
    // has no bound of its own.
    if (code == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(code, ERROR_SUCCESS);
    EXPECT_EQ(length, std::strlen(name));
    subkeys.push_back(name);
  }
  EXPECT_EQ(subkeys, (std::vector<std::string>{"Alpha", "beta", "gamma"}));

  std::vector<std::string> values;
  for (DWORD i = 0;; ++i) {
    // No data buffer is passed to the call, so size only reports how much the value holds: 4 for
    // "1234".
    DWORD length = sizeof name, type = 0, size = 0;
    const LONG code = RegEnumValue(key, i, name, &length, nullptr, &type, nullptr, &size);
    if (code == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(code, ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 4u);
    values.push_back(name);
  }
  EXPECT_EQ(values, (std::vector<std::string>{"z", "a", "m"}));

  DWORD shortLength = 5;  // "Alpha" needs 6 with its 0 byte
  EXPECT_EQ(RegEnumKeyEx(key, 0, name, &shortLength, nullptr, nullptr, nullptr, nullptr),
            ERROR_MORE_DATA);

  // The longest lengths leave out the 0 byte: 5 for "Alpha" and "gamma", 1 for the value names. A
  // caller has to add one when it sizes a name buffer from them.
  DWORD subCount = 0, longestSub = 0, valueCount = 0, longestName = 0, longestData = 0;
  FILETIME written{};
  ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subCount, &longestSub, nullptr,
                            &valueCount, &longestName, &longestData, nullptr, &written),
            ERROR_SUCCESS);
  EXPECT_EQ(subCount, 3u);
  EXPECT_EQ(longestSub, 5u);
  EXPECT_EQ(valueCount, 3u);
  EXPECT_EQ(longestName, 1u);
  EXPECT_EQ(longestData, 4u);
  // A FILETIME counts 100 ns from 1601; the write happened within the last minute.
  const std::uint64_t ticks = (std::uint64_t(written.dwHighDateTime) << 32) | written.dwLowDateTime;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  // Dividing by 10000000 turns 100 ns ticks into seconds. The subtraction moves the start from
  // 1601 to 1970, which is 134774 days of 86400 seconds, or 11644473600.
  const std::int64_t seconds = std::int64_t(ticks / 10000000) - 11644473600;
  EXPECT_NEAR(double(seconds), double(now), 60.0);
  RegCloseKey(key);
}

TEST_F(RegistryTest, KeyAndValueNamesCompareWithoutCaseInCodePage1250) {
  DWORD disposition = 0;
  // The names differ in case in accented letters too, so a comparison that folds only ASCII would
  // treat the later spellings as other keys and values.
  HKEY key = Create("Šablony\\Účty"_cp);
  ASSERT_EQ(SetString(key, "Žluťoučký"_cp, "kůň"), ERROR_SUCCESS);
  // Same value name in the other case: this has to overwrite the data and leave the stored name
  // alone.
  ASSERT_EQ(SetString(key, "ŽLUŤOUČKÝ"_cp, "nový"), ERROR_SUCCESS);
  RegCloseKey(key);

  // Each part of the path has its case changed, so the lookup must ignore case at every level and
  // not just the last.
  RegCloseKey(Create("šABLONY\\úČTY"_cp, &disposition));
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  key = Open("ŠABLONY\\účty"_cp, KEY_READ);
  EXPECT_EQ(Query(key, "žluťoučký"_cp), "nový");

  // The name keeps the case it was first written with.
  char name[32];
  DWORD length = sizeof name, valueCount = 0;
  ASSERT_EQ(RegEnumValue(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_STREQ(name, "Žluťoučký"_cp);
  RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &valueCount, nullptr,
                  nullptr, nullptr, nullptr);
  // A count of one shows that the second write replaced the value. Reading "nový" alone wouldn't
  // prove it, because a second entry could have been found first.
  EXPECT_EQ(valueCount, 1u);
  RegCloseKey(key);
}

TEST_F(RegistryTest, HandleWithoutWriteRightsRefusesEveryChange) {
  RegCloseKey(Create("Locked\\Child"));
  HKEY writable = Create("Locked");
  ASSERT_EQ(SetString(writable, "v", "x"), ERROR_SUCCESS);
  RegCloseKey(writable);

  // Rights belong to the handle and not to the key: the same key was written a moment ago through
  // a handle that had them all.
  HKEY key = Open("Locked", KEY_READ);
  HKEY created = nullptr;
  EXPECT_EQ(SetString(key, "v", "y"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValue(key, "v"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKey(key, "Child"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegCreateKeyEx(key, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
            ERROR_ACCESS_DENIED);
  // An existing sub-key is opened, as on the platform.
  EXPECT_EQ(RegCreateKeyEx(key, "Child", 0, nullptr, 0, KEY_READ, nullptr, &created, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(created);
  // The refused calls must also have had no effect, so the value is still the first one.
  EXPECT_EQ(Query(key, "v"), "x");
  RegCloseKey(key);

  // The check works in the other direction too: the right to set values doesn't include reading,
  // not even asking for the size.
  HKEY writeOnly = Open("Locked", KEY_SET_VALUE);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueEx(writeOnly, "v", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  RegCloseKey(writeOnly);
}

TEST_F(RegistryTest, TypedValuesReadBackByteForByte) {
  std::string allBytes;
  // Holds every byte value once, including 0, so data that was cut at a 0 byte or converted as
  // text on its way to the file would come back different.
  for (int i = 0; i < 256; ++i) allBytes.push_back(char(i));
  const std::uint32_t dword = 0xDEADBEEF;
  const std::uint64_t qword = 0x0123456789ABCDEFull;
  const struct {
    const char* name;
    DWORD type;
    std::string data;
  } cases[] = {
      {"text", REG_SZ, "Příliš žluťoučký kůň"_cp},
      {"empty text", REG_SZ, ""},
      {"dword", REG_DWORD, std::string(reinterpret_cast<const char*>(&dword), 4)},
      {"qword", REG_QWORD, std::string(reinterpret_cast<const char*>(&qword), 8)},
      {"binary", REG_BINARY, allBytes},
      {"", REG_SZ, "default value"},
  };
  HKEY key = Create("Types");
  for (const auto& c : cases)
    ASSERT_EQ(RegSetValueEx(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.data.data()),
                            DWORD(c.data.size())),
              ERROR_SUCCESS)
        << c.name;
  RegCloseKey(key);

  // Reads through a new handle, after the writing one was closed, so the values must have outlived
  // the handle that wrote them.
  key = Open("Types", KEY_READ);
  for (const auto& c : cases) {
    DWORD type = 0;
    EXPECT_EQ(Query(key, c.name, &type), c.data) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
  }
  // A null name reaches the value stored by the last case, the unnamed default one.
  EXPECT_EQ(Query(key, nullptr), "default value");
  RegCloseKey(key);
}

TEST_F(RegistryTest, QueryTellsTheSizeAndAsksForMoreRoom) {
  HKEY key = Create("Sizes");
  ASSERT_EQ(SetString(key, "v", "abcdef"), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueEx(key, "v", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 6u);

  // The dashes are a marker: if the refused read below copied even part of the value, they would
  // no longer match.
  char buffer[8] = "-------";
  // Room for 3 bytes against a value of 6: the call copies nothing and puts 6 into size, so a
  // caller can make a larger buffer and ask again.
  size = 3;
  EXPECT_EQ(RegQueryValueEx(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
            ERROR_MORE_DATA);
  EXPECT_EQ(size, 6u);
  EXPECT_STREQ(buffer, "-------");
  // A buffer without a size is refused, since the call couldn't know how much room it has.
  EXPECT_EQ(RegQueryValueEx(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueEx(key, "missing", nullptr, nullptr, nullptr, &size),
            ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);
}

TEST_F(RegistryTest, DeletesValuesAndLeafKeysOnly) {
  HKEY key = Create("Tree\\Leaf");
  HKEY tree = Open("Tree", KEY_ALL_ACCESS);
  ASSERT_EQ(SetString(tree, "v", "x"), ERROR_SUCCESS);
  // Deleting ignores case like the other lookups, so "V" removes "v" and the second call finds
  // nothing.
  EXPECT_EQ(RegDeleteValue(tree, "V"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValue(tree, "v"), ERROR_FILE_NOT_FOUND);

  // Tree still has Leaf below it. Deletion isn't recursive, so children must go first, and the
  // refusal has the same code as missing rights.
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Tree"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Tree\\Missing"), ERROR_FILE_NOT_FOUND);
  // The name is relative to the open key, and its case is ignored here too.
  EXPECT_EQ(RegDeleteKey(tree, "LEAF"), ERROR_SUCCESS);
  // A handle to a deleted key reaches nothing.
  EXPECT_EQ(SetString(key, "v", "x"), ERROR_KEY_DELETED);
  RegCloseKey(key);
  RegCloseKey(tree);
  // The same call that was refused above succeeds now that the key has no children.
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Tree"), ERROR_SUCCESS);
  HKEY gone = nullptr;
  EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Tree", 0, KEY_READ, &gone), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, FilesAreReadableByTheirOwnerOnly) {
  const std::string folder = dir_.File("config/Taxaro");
  // Neither level of this folder exists yet, so creating the key must also make the folder, and
  // the mode checked below is the one the registry gave it.
  SetRegistryFolder(folder);
  RegCloseKey(Create("Private"));
  struct stat info;
  ASSERT_EQ(::stat((folder + "/HKEY_CURRENT_USER.dat").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Only the root file and its lock remain: the temporary file was renamed.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"HKEY_CURRENT_USER.dat", "HKEY_CURRENT_USER.lock"}));
}

TEST_F(RegistryTest, AnotherStoreInstanceSeesChangesAndIsSeen) {
  HKEY key = Create("Shared");
  ASSERT_EQ(SetString(key, "ours", "1"), ERROR_SUCCESS);

  // This store shares the folder with the handle's store but is a separate object, so it stands in
  // for another running program.
  const reg::TRegistryStore other(dir_.Path());
  reg::TRegKey tree;
  ASSERT_EQ(other.Read(reg::kCurrentUser, tree), ERROR_SUCCESS);
  const reg::TRegKey* shared = tree.FindSubkey("SHARED");
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(shared->FindValue("ours"), nullptr);
  EXPECT_EQ(shared->FindValue("ours")->data, "1");

  ASSERT_EQ(other.Modify(reg::kCurrentUser,
                         [](reg::TRegKey& root, bool& changed) -> LONG {
                           // The callback edits the loaded tree in place and sets changed to
                           // report that it did. It skips the registry calls, so it must itself
                           // keep names unique within the key.
                           root.FindSubkey("Shared")->values.push_back({"theirs", REG_SZ, "2"});
                           changed = true;
                           return ERROR_SUCCESS;
                         }),
            ERROR_SUCCESS);
  // The handle was opened before the other store's change and still sees it, so a read can't be
  // answered from a copy made when the key was opened.
  EXPECT_EQ(Query(key, "theirs"), "2");
  // A change through our handle keeps theirs.
  ASSERT_EQ(SetString(key, "ours", "3"), ERROR_SUCCESS);
  // Had the write saved a tree loaded earlier, this value would have vanished. Each change must
  // start from the file's current content.
  EXPECT_EQ(Query(key, "theirs"), "2");
  RegCloseKey(key);
}

TEST_F(RegistryTest, SeveralProcessesWritingAtOnceLoseNothing) {
  constexpr int kChildren = 4;
  constexpr int kValuesEach = 25;
  RegCloseKey(Create("Race"));
  pid_t children[kChildren];
  for (int c = 0; c < kChildren; ++c) {
    children[c] = fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      // Each child opens a handle of its own and writes 25 names under its own letter, a0 to a24
      // for the first. No two children share a name, so an update lost between reading and saving
      // shows up as a missing value.
      HKEY key = nullptr;
      bool ok = RegOpenKeyEx(HKEY_CURRENT_USER, "Race", 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS;
      for (int i = 0; ok && i < kValuesEach; ++i)
        ok = SetString(key, (std::string(1, char('a' + c)) + std::to_string(i)).c_str(), "x") ==
             ERROR_SUCCESS;
      // _exit ends the child at once, without running the exit handlers or flushing the output
      // buffers it copied from the parent. The exit code is how the child reports its result.
      _exit(ok ? 0 : 1);
    }
  }
  // The values may be counted only after every child has ended, or saves still under way would
  // look like losses.
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  HKEY key = Open("Race", KEY_READ);
  DWORD count = 0;
  ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                            nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  // 4 children with 25 values each make 100.
  EXPECT_EQ(count, DWORD(kChildren * kValuesEach));
  RegCloseKey(key);
}

TEST_F(RegistryTest, AKilledSaveLeavesTheOldOrTheNewTreeAndTheNextStartRemovesItsTemporary) {
  // The two contents differ in letter and length, so a mixture of both, or a part of one, equals
  // neither.
  const std::string first(20000, 'a');
  const std::string second(12000, 'b');
  HKEY key = Create("Kill");
  ASSERT_EQ(SetString(key, "v", "old"), ERROR_SUCCESS);
  const std::string file = dir_.File("HKEY_CURRENT_USER.dat");
  // The first callback saves, alternating the two contents by the parity of n. The second inspects
  // what the kill left behind.
  const int landed = KillDuringSaves(
      30, dir_.Path(),
      [&](unsigned n) {
        if (SetString(key, "v", n % 2 ? second : first) != ERROR_SUCCESS) throw std::runtime_error("not saved");
      },
      [&] {
        reg::TRegKey tree;
        // The file must decode as a whole before the value is looked at, since a partly written
        // tree would be refused here.
        ASSERT_TRUE(reg::DecodeTree(ReadFileBytes(file), tree));
        const reg::TRegKey* saved = tree.FindSubkey("Kill");
        ASSERT_NE(saved, nullptr);
        ASSERT_NE(saved->FindValue("v"), nullptr);
        const std::string& value = saved->FindValue("v")->data;
        // "old" remains a valid result, because a kill can land before any of the larger saves has
        // replaced the file.
        EXPECT_TRUE(value == "old" || value == first || value == second) << value.size() << " bytes";
      });
  RegCloseKey(key);
  // With no kill inside a save, the checks above would pass without having tested anything.
  EXPECT_GT(landed, 0) << "no kill landed inside a save";
  // Start-up cleaning also visits the data folder, so the variable is set first to keep it inside
  // the test's own folder.
  RunAsNextStart([&] {
    ::setenv("XDG_DATA_HOME", dir_.File("data").c_str(), 1);
    filesys::RemoveStaleSaveTemporariesAtStartUp();
  });
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"HKEY_CURRENT_USER.dat", "HKEY_CURRENT_USER.lock"}));
}

TEST_F(RegistryTest, DamagedFileIsKeptAsideAndTheRootStartsEmpty) {
  HKEY key = Create("Kept");
  ASSERT_EQ(SetString(key, "v", "x"), ERROR_SUCCESS);
  RegCloseKey(key);
  const std::string good = ReadFileBytes(UserFile());

  // One byte short, one byte too many, and text that isn't a tree at all. The second shows that
  // bytes left over after a complete tree count as damage too.
  const std::string damages[] = {good.substr(0, good.size() - 1), good + "!", "garbage"};
  for (std::size_t i = 0; i < std::size(damages); ++i) {
    WriteFile(UserFile(), damages[i]);
    HKEY opened = nullptr;
    // The caller sees no special error: the root starts empty, so the key is simply not found.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Kept", 0, KEY_READ, &opened), ERROR_FILE_NOT_FOUND);
    // The kept copies are named .bad, .bad.1 and .bad.2 in turn, so a later damaged file never
    // overwrites an earlier one.
    const std::string aside = UserFile() + ".bad" + (i == 0 ? "" : "." + std::to_string(i));
    EXPECT_EQ(ReadFileBytes(aside), damages[i]) << i;
    // The root works again from empty.
    RegCloseKey(Create("Fresh"));
    // Creating the key saved a new tree over the damaged file's name.
    EXPECT_NE(ReadFileBytes(UserFile()), damages[i]);
  }
}

TEST(RegistryFormat, RejectsEveryTruncationAndOversizedCount) {
  reg::TRegKey root;
  reg::TRegKey& child = root.AddSubkey("Child", 7);
  // The length is given because a string made from the bare literal would end at its first byte,
  // which is 0.
  child.values.push_back({"name", REG_BINARY, std::string("\0\1\2", 3)});
  child.AddSubkey("Grandchild", 8);
  const std::string bytes = reg::EncodeTree(root);

  reg::TRegKey decoded;
  ASSERT_TRUE(reg::DecodeTree(bytes, decoded));
  ASSERT_NE(decoded.Find({"child", "GRANDCHILD"}), nullptr);
  EXPECT_EQ(decoded.FindSubkey("Child")->FindValue("name")->data, std::string("\0\1\2", 3));
  // Encoding the decoded tree must give the same bytes, which also covers what the checks above
  // don't look at, such as the times.
  EXPECT_EQ(reg::EncodeTree(decoded), bytes);

  // Cuts the tree at each length from 0 to one byte short, so every field gets its turn at being
  // incomplete.
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_FALSE(reg::DecodeTree(bytes.substr(0, length), decoded)) << length;

  // The root's value count (after magic, version and time) claiming far more than remains.
  std::string huge = bytes;
  // The offset is 8 + 4 + 8 = 20. Four bytes of 0xFF read as 4294967295 in either byte order, so
  // the decoder must hold a count against the bytes that remain.
  std::memset(&huge[8 + 4 + 8], 0xFF, 4);
  EXPECT_FALSE(reg::DecodeTree(huge, decoded));
}

TEST(RegistryFormat, RejectsNamesTheStoreWouldNotAccept) {
  // Puts the names straight into the list, so they reach the encoder exactly as given, in this
  // order and with duplicates.
  const auto withSubkeys = [](std::initializer_list<const char*> names) {
    reg::TRegKey root;
    for (const char* name : names) root.subkeys.push_back(reg::TRegKey{name, 0, {}, {}});
    return reg::EncodeTree(root);
  };
  reg::TRegKey decoded;
  // Order alone is no reason to refuse a file: the decoder accepts b before a and sorts them.
  EXPECT_TRUE(reg::DecodeTree(withSubkeys({"b", "a"}), decoded));
  EXPECT_EQ(decoded.subkeys.front().name, "a");
  // Names that differ only in case would be two entries for one lookup.
  EXPECT_FALSE(reg::DecodeTree(withSubkeys({"Key", "KEY"}), decoded));
  EXPECT_FALSE(reg::DecodeTree(withSubkeys({""}), decoded));
  // The backslash separates the names in a path, so no path could lead to this key.
  EXPECT_FALSE(reg::DecodeTree(withSubkeys({"a\\b"}), decoded));

  reg::TRegKey values;
  values.values = {{"v", REG_SZ, "1"}, {"V", REG_SZ, "2"}};
  EXPECT_FALSE(reg::DecodeTree(reg::EncodeTree(values), decoded));
}

TEST(RegistryFormat, RejectsNamesHoldingZeroBytesThatNoCallCouldName) {
  const std::string zeroInside("a\0b", 3);
  // The 0 byte is tried inside, alone and at the end. Calls take names as C strings, which stop at
  // it, so "a" followed by 0 would look the same as plain "a".
  for (const std::string& name : {zeroInside, std::string(1, '\0'), std::string("a\0", 2)}) {
    SCOPED_TRACE(testing::PrintToString(name));
    reg::TRegKey withKey;
    withKey.subkeys.push_back(reg::TRegKey{name, 0, {}, {}});
    reg::TRegKey withValue;
    withValue.values.push_back({name, REG_SZ, "1"});
    reg::TRegKey decoded;
    EXPECT_FALSE(reg::DecodeTree(reg::EncodeTree(withKey), decoded));
    EXPECT_FALSE(reg::DecodeTree(reg::EncodeTree(withValue), decoded));
  }
  // The same names without the 0 byte are read.
  reg::TRegKey plain;
  plain.subkeys.push_back(reg::TRegKey{"ab", 0, {}, {}});
  plain.values.push_back({"ab", REG_SZ, "1"});
  reg::TRegKey decoded;
  EXPECT_TRUE(reg::DecodeTree(reg::EncodeTree(plain), decoded));
}

TEST(RegistryUnsupported, HivesRemoteRegistriesAndSecurityAreNotOffered) {
  // Starts as a valid root, so the null check below shows that the refused connection cleared it.
  HKEY result = HKEY_USERS;
  DWORD size = 0;
  EXPECT_EQ(RegLoadKey(HKEY_USERS, "Hive", "/home/u/hive"), ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(RegUnLoadKey(HKEY_USERS, "Hive"), ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(RegSaveKey(HKEY_CURRENT_USER, "/home/u/hive", nullptr), ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(RegRestoreKey(HKEY_CURRENT_USER, "/home/u/hive", 0), ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(RegReplaceKey(HKEY_CURRENT_USER, "a", "b", "c"), ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(RegConnectRegistry("\\\\server", HKEY_LOCAL_MACHINE, &result),
            ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(RegSetKeySecurity(HKEY_CURRENT_USER, DACL_SECURITY_INFORMATION, nullptr),
            ERROR_CALL_NOT_IMPLEMENTED);
  EXPECT_EQ(RegGetKeySecurity(HKEY_CURRENT_USER, DACL_SECURITY_INFORMATION, nullptr, &size),
            ERROR_CALL_NOT_IMPLEMENTED);
}

}  // namespace
