#include "platform/rtl/files/PendingCopy.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <iterator>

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

}  // namespace
