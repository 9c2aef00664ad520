/*
 * Checks which files count as leftovers of an interrupted save and when they are removed. A file
 * goes only if its name fits the pattern, it is older than the running instance and nobody holds a
 * lock on it. The tests plant files dated an hour back, run the cleaning by a direct call, through
 * the first save into a folder or at start-up, and look at what remains.
 */
#include "platform/rtl/files/SaveTemporary.h"

#include "platform/rtl/registry/Registry.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr char kStaleName[] = ".taxaro-0123456789ab.tmp";

// A file as an instance that was killed an hour ago would have left it.
std::string WriteOld(const TempDir& dir, const std::string& name) {
  const std::string path = dir.Write(name, "partial");
  // The two entries are the access and the modification time, and both are set back one hour.
  const struct timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), anHourAgo, 0);
  return path;
}

// Looks at the entry itself without following links, so a link whose target is gone still counts
// as existing.
bool Exists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

}  // namespace

TEST(SaveTemporary, OnlyTheProgramsOwnNamesAreTemporaries) {
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {kStaleName, true},
      {".taxaro-abcdefghijkl.tmp", true},
      {".taxaro-0123456789a.tmp", false},
      {".taxaro-0123456789abc.tmp", false},
      {".taxaro-0123456789AB.tmp", false},
      {".taxaro-0123456789a-.tmp", false},
      {"taxaro-0123456789ab.tmp", false},
      {".taxaro-0123456789ab.pos", false},
      {"odhad.pos", false},
      {"", false},
  };
  // The middle part must be exactly 12 lower-case letters or digits: 11, 13, a capital or a dash
  // is refused.
  for (const auto& c : cases) EXPECT_EQ(filesys::IsSaveTemporaryName(c.name), c.temporary) << c.name;
}

TEST(SaveTemporary, NewTemporariesCarryTheNameAndAreLockedByTheirWriter) {
  TempDir dir;
  std::string path;
  const int fd = filesys::CreateSaveTemporary(dir.Path(), 0600, path);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir.Path()));
  EXPECT_TRUE(filesys::IsSaveTemporaryName(fs::path(path).filename().string())) << path;
  // flock locks belong to the open file and not to the process, so a second open here is shut out
  // just as another program would be.
  const int other = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  ::close(other);
  ::close(fd);
}

TEST(SaveTemporary, OnlyUnlockedTemporariesOlderThanTheInstanceAreRemoved) {
  TempDir dir;
  // This one is closed at once and so has no lock. Only its age protects it.
  std::string fresh;
  ::close(filesys::CreateSaveTemporary(dir.Path(), 0600, fresh));
  const std::string stale = WriteOld(dir, kStaleName);
  const std::string held = WriteOld(dir, ".taxaro-heldheldheld.tmp");
  const std::string foreign = WriteOld(dir, "odhad.pos");
  const std::string deeper = WriteOld(dir, std::string("sub/") + kStaleName);
  // The reverse case: old enough to be removed, but locked by this descriptor until it is closed
  // below.
  const int holder = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  fs::create_directory_symlink(dir.File("sub"), dir.File("link"));

  filesys::RemoveStaleSaveTemporaries(dir.Path());
  EXPECT_FALSE(Exists(stale));
  EXPECT_TRUE(Exists(held)) << "another instance is still writing it";
  EXPECT_TRUE(Exists(fresh)) << "made after this instance started";
  EXPECT_TRUE(Exists(foreign));
  EXPECT_TRUE(Exists(deeper)) << "subfolders only when asked";

  // The second argument lets the cleaning go one level down, which is enough to reach sub.
  filesys::RemoveStaleSaveTemporaries(dir.Path(), 1);
  EXPECT_FALSE(Exists(deeper));
  ::close(holder);
  filesys::RemoveStaleSaveTemporaries(dir.Path());
  EXPECT_FALSE(Exists(held)) << "its writer is gone";
}

TEST(SaveTemporary, TheFirstSaveIntoAFolderRemovesItsStaleTemporaries) {
  TempDir dir;
  // Must be planted before the first temporary is made, because that call is what cleans the
  // folder.
  const std::string stale = WriteOld(dir, kStaleName);
  std::string path;
  ::close(filesys::CreateSaveTemporary(dir.Path(), 0600, path));
  EXPECT_FALSE(Exists(stale));
  // Just as old and under the same name, yet it stays, since the folder has already had its one
  // look.
  const std::string later = WriteOld(dir, kStaleName);
  ::close(filesys::CreateSaveTemporary(dir.Path(), 0600, path));
  EXPECT_TRUE(Exists(later)) << "a folder is looked at once per instance";
}

TEST(SaveTemporary, StartUpCleansTheSettingsAndTheDataFolders) {
  TempDir dir;
  ScopedEnv data("XDG_DATA_HOME", dir.File("data"));
  SetRegistryFolder(dir.File("config"));
  // One file in the settings folder, one in the data folder and one two levels below that, so
  // start-up has to search deeper than the top.
  const std::string paths[] = {
      WriteOld(dir, std::string("config/") + kStaleName),
      WriteOld(dir, std::string("data/Taxaro/") + kStaleName),
      WriteOld(dir, std::string("data/Taxaro/Users/Jana/") + kStaleName),
  };
  filesys::RemoveStaleSaveTemporariesAtStartUp();
  SetRegistryFolder("");
  for (const std::string& path : paths) EXPECT_FALSE(Exists(path)) << path;
}
