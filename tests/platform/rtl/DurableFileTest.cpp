/*
 * Checks file replacement built on a temporary in the target's folder: Open creates it, the caller
 * writes through the descriptor, and Commit renames it over the target. Results are errno values,
 * with 0 for success. A DurableFile that goes away uncommitted, or whose commit fails, takes its
 * temporary with it, which the tests confirm by listing the folder. The rename and folder helpers
 * are also tested on their own.
 */
#include "platform/rtl/files/DurableFile.h"

#include "KillDuringSave.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A failed ASSERT returns from this helper alone; the calling test is marked as failed but goes
// on.
void Write(const filesys::DurableFile& file, const std::string& bytes) {
  ASSERT_EQ(::write(file.Descriptor(), bytes.data(), bytes.size()), ssize_t(bytes.size()));
}

}  // namespace

TEST(DurableFile, TheTargetIsUntouchedUntilTheCommit) {
  TempDir dir;
  const std::string target = dir.Write("odhad.pos", "old");
  filesys::DurableFile file;
  ASSERT_EQ(file.Open(target), 0);
  Write(file, "new");
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_EQ(SaveTemporariesIn(dir.Path()).size(), 1u);
  ASSERT_EQ(file.Commit(true), 0);
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"odhad.pos"});
}

TEST(DurableFile, AFileNotCommittedIsRemovedWhenItGoes) {
  TempDir dir;
  {
    filesys::DurableFile file;
    ASSERT_EQ(file.Open(dir.File("odhad.pos")), 0);
    Write(file, "partial");
  }
  // The target did not exist before, so an empty folder proves that neither it nor a temporary was
  // left.
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(DurableFile, WithoutReplaceANameTakenMeanwhileStaysAsItIs) {
  TempDir dir;
  const std::string target = dir.File("odhad.pos");
  filesys::DurableFile file;
  ASSERT_EQ(file.Open(target), 0);
  Write(file, "ours");
  // The name was free at Open and is taken now, so the check has to happen at the commit itself,
  // not earlier.
  dir.Write("odhad.pos", "theirs");
  EXPECT_EQ(file.Commit(false), EEXIST);
  EXPECT_EQ(ReadFileBytes(target), "theirs");
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"odhad.pos"});
}

TEST(DurableFile, PermissionsOfTheOldFileOrTheOnesAskedFor) {
  TempDir dir;
  const std::string kept = dir.Write("kept.pos", "old");
  fs::permissions(kept, fs::perms::owner_read | fs::perms::group_read);
  filesys::DurableFile file;
  ASSERT_EQ(file.Open(kept), 0);
  ASSERT_EQ(file.Commit(true), 0);
  // Open was given no mode, so the new file takes over the replaced one's 0440 instead of a
  // default.
  EXPECT_EQ(FilePermissions(kept), fs::perms::owner_read | fs::perms::group_read);

  const std::string asked = dir.File("asked.pos");
  // The same object can be opened again once its commit has finished.
  ASSERT_EQ(file.Open(asked, 0600), 0);
  ASSERT_EQ(SaveTemporariesIn(dir.Path()).size(), 1u);
  EXPECT_EQ(FilePermissions(dir.File(SaveTemporariesIn(dir.Path()).front())),
            fs::perms::owner_read | fs::perms::owner_write)
      << "private while it is written";
  // Widens the mode from 0600 to 0640 only after the content is written, so the group cannot read
  // a half-written file.
  file.SetPermissions(0640);
  ASSERT_EQ(file.Commit(false), 0);
  EXPECT_EQ(FilePermissions(asked), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(DurableFile, FailuresLeaveNoTemporary) {
  TempDir dir;
  dir.Write("folder/inside.txt", "kept");
  filesys::DurableFile file;
  EXPECT_EQ(file.Open(""), ENOENT);
  EXPECT_EQ(file.Open(dir.File("missing/odhad.pos")), ENOENT);
  // Opening for a name held by a folder succeeds, because only the temporary is created; the
  // rename in Commit is what fails.
  ASSERT_EQ(file.Open(dir.File("folder")), 0);
  EXPECT_NE(file.Commit(true), 0);
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"folder"});
  // The failed commit has already closed and removed the temporary, so a second attempt finds no
  // open descriptor.
  EXPECT_EQ(file.Commit(true), EBADF) << "nothing left to commit";
}

TEST(DurableFile, RenameWithoutReplacingMovesFilesAndFoldersOnlyToFreeNames) {
  TempDir dir;
  const std::string file = dir.Write("a.txt", "a");
  const std::string taken = dir.Write("b.txt", "b");
  EXPECT_EQ(filesys::RenameWithoutReplacing(file, taken), EEXIST);
  EXPECT_EQ(ReadFileBytes(taken), "b");
  EXPECT_EQ(filesys::RenameWithoutReplacing(file, dir.File("c.txt")), 0);
  EXPECT_EQ(ReadFileBytes(dir.File("c.txt")), "a");
  dir.Write("old/x.txt", "x");
  EXPECT_EQ(filesys::RenameWithoutReplacing(dir.File("old"), dir.File("new")), 0);
  EXPECT_EQ(ReadFileBytes(dir.File("new/x.txt")), "x");
}

// Whatever held the name before goes as with rename(2), its data held a while: a file, a
// link itself (never the file it leads to) and a fifo that no writer opens, without waiting
// for one; a failure changes nothing.
TEST(DurableFile, RenameReplacingReplacesWhateverHeldTheName) {
  TempDir dir;
  const std::string kept = dir.Write("jinde.txt", "jinde");
  const std::string target = dir.File("cil");
  const struct {
    const char* label;
    std::function<void()> make;
  } cases[] = {
      {"file", [&] { dir.Write("cil", std::string(100000, 's')); }},
      {"link", [&] { fs::create_symlink(kept, target); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    c.make();
    // The source holds the case's label, so reading the target afterwards tells whose content
    // arrived.
    const std::string source = dir.Write("novy.txt", c.label);
    filesys::ReplacedData replaced;
    EXPECT_EQ(filesys::RenameReplacing(source, target, replaced), 0) << c.label;
    // Checked separately because reading the target would follow a link and could not tell it from
    // a plain file.
    EXPECT_FALSE(fs::is_symlink(target)) << c.label;
    EXPECT_EQ(ReadFileBytes(target), c.label);
    EXPECT_FALSE(fs::exists(source)) << c.label;
    // Frees the name, since creating the next link or fifo fails on one that exists.
    fs::remove(target);
  }
  // Had the rename written through the link, this file would now hold the label "link".
  EXPECT_EQ(ReadFileBytes(kept), "jinde");
  dir.Write("cil", "stary");
  filesys::ReplacedData replaced;
  EXPECT_EQ(filesys::RenameReplacing(dir.File("chybi.txt"), target, replaced), ENOENT);
  EXPECT_EQ(ReadFileBytes(target), "stary");
}

TEST(DurableFile, FolderOfAPath) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {{"/data/odhad.pos", "/data"}, {"/odhad.pos", "/"}, {"odhad.pos", "."}, {"a/b/c", "a/b"}};
  for (const auto& c : cases) EXPECT_EQ(filesys::FolderOf(c.path), c.folder) << c.path;
  EXPECT_EQ(filesys::SyncFolderOf("/no/such/folder/x"), ENOENT);
  // A bare name has "." as its folder, so this syncs the current one.
  EXPECT_EQ(filesys::SyncFolderOf("odhad.pos"), 0);
}
