#include "platform/rtl/files/PendingCopy.h"

#include "platform/rtl/files/SaveFile.h"

#include "PowerCutDisk.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::size_t EntriesIn(const std::string& folder) {
  return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(PendingCopy, TheTargetKeepsWhatItHeldUntilTheCopyIsCommitted) {
  TempDir dir;
  const std::string source = dir.Write("odhad.pos", "novy");
  const std::string target = dir.Write("odhad.bak", "stary");
  fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto time = fs::last_write_time(source) - std::chrono::hours(30);
  fs::last_write_time(source, time);

  filesys::PendingCopy copy;
  ASSERT_EQ(copy.Write(source, target, false), 0);
  EXPECT_EQ(ReadFileBytes(target), "stary");
  EXPECT_EQ(EntriesIn(dir.Path()), 3u) << "the copy waits under a temporary name";
  ASSERT_EQ(copy.Commit(), 0);
  EXPECT_EQ(ReadFileBytes(target), "novy");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::last_write_time(target), time);
  EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(PendingCopy, ACopyNeverCommittedOrFailedLeavesTheTargetAndNoTemporary) {
  TempDir dir;
  const std::string source = dir.Write("odhad.pos", "novy");
  const std::string target = dir.Write("odhad.bak", "stary");
  {
    filesys::PendingCopy copy;
    ASSERT_EQ(copy.Write(source, target, false), 0);
  }
  {
    filesys::PendingCopy copy;
    EXPECT_EQ(copy.Write(source, target, true), EEXIST);
  }
  {
    filesys::PendingCopy copy;
    EXPECT_EQ(copy.Write(dir.File("chybi.pos"), target, false), ENOENT);
  }
  EXPECT_EQ(ReadFileBytes(target), "stary");
  EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

ino_t InodeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The backup of a file about to be replaced is the file's own data under the backup name: the
// old backup stays until the commit, and replacing the file by a new one leaves the backup
// with the old bytes, permissions and time.
TEST(PendingCopy, ABackupOfAReplacedFileSharesItsDataAndKeepsItWhenTheFileIsReplaced) {
  TempDir dir;
  const std::string source = dir.Write("odhad.pos", "stary posudek");
  const std::string target = dir.Write("odhad.bak", "starsi zaloha");
  fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const auto time = fs::last_write_time(source) - std::chrono::hours(30);
  fs::last_write_time(source, time);

  filesys::PendingCopy backup;
  ASSERT_EQ(backup.WriteOrLink(source, target, false), 0);
  EXPECT_EQ(ReadFileBytes(target), "starsi zaloha");
  EXPECT_EQ(EntriesIn(dir.Path()), 3u) << "the backup waits under a temporary name";
  ASSERT_EQ(backup.Commit(), 0);
  EXPECT_EQ(InodeOf(target), InodeOf(source));
  EXPECT_EQ(EntriesIn(dir.Path()), 2u);

  SaveFileReplacing(source, "novy posudek");
  EXPECT_EQ(ReadFileBytes(target), "stary posudek");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::last_write_time(target), time);
  EXPECT_NE(InodeOf(target), InodeOf(source));
}

// Where the data could change under another name, or the waiting name was taken away as
// stale by another instance, the backup is a copy of its own; failures are a copy's.
TEST(PendingCopy, ABackupIsACopyWhereSharingTheDataIsNotSafe) {
  TempDir dir;
  const std::string source = dir.Write("odhad.pos", "posudek");
  const std::string target = dir.File("odhad.bak");
  {
    fs::create_hard_link(source, dir.File("jinde.pos"));
    filesys::PendingCopy backup;
    ASSERT_EQ(backup.WriteOrLink(source, target, false), 0);
    ASSERT_EQ(backup.Commit(), 0);
    EXPECT_EQ(ReadFileBytes(target), "posudek");
    EXPECT_NE(InodeOf(target), InodeOf(source)) << "the source has another name";
    fs::remove(dir.File("jinde.pos"));
    fs::remove(target);
  }
  {
    filesys::PendingCopy backup;
    ASSERT_EQ(backup.WriteOrLink(source, target, false), 0);
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename().string().rfind(".taxaro-", 0) == 0) fs::remove(entry.path());
    ASSERT_EQ(backup.Commit(), 0);
    EXPECT_EQ(ReadFileBytes(target), "posudek");
    EXPECT_NE(InodeOf(target), InodeOf(source)) << "the waiting name was gone";
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
  }
  {
    filesys::PendingCopy backup;
    EXPECT_EQ(backup.WriteOrLink(source, target, true), EEXIST);
  }
  {
    filesys::PendingCopy backup;
    EXPECT_EQ(backup.WriteOrLink(dir.File("chybi.pos"), target, false), ENOENT);
  }
  {
    filesys::PendingCopy never;
    ASSERT_EQ(never.WriteOrLink(source, target, false), 0);
  }
  EXPECT_EQ(EntriesIn(dir.Path()), 2u) << "no waiting name is left";
  EXPECT_EQ(ReadFileBytes(source), "posudek");
}

// The shared data is synced before the backup is reported done: a file written just before
// and never synced is under the backup name after a power cut, even once it was replaced.
TEST(PendingCopy, ABackupOfAReplacedFileSurvivesAPowerCut) {
  PowerCutDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no ext4 file system whose power can be cut: " << disk.Why();
  const std::string source = disk.File("odhad.pos");
  const std::string target = disk.File("odhad.bak");
  const std::string old(200000, 'o');
  std::ofstream(source, std::ios::binary) << old;
  filesys::PendingCopy backup;
  ASSERT_EQ(backup.WriteOrLink(source, target, false), 0);
  ASSERT_EQ(backup.Commit(), 0);
  SaveFileReplacing(source, "novy");
  ASSERT_TRUE(disk.CutPowerAndRemount()) << disk.Why();
  EXPECT_TRUE(ReadFileBytes(target) == old) << ReadFileBytes(target).size() << " bytes";
  EXPECT_EQ(ReadFileBytes(source), "novy");
}

}  // namespace
