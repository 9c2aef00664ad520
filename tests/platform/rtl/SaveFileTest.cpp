/*
 * Checks that saving a file replaces it as a whole or not at all, under ordinary errors, kills, a
 * full disk and a power cut. The tests share one pattern: put a known file in place, save over it
 * while something goes wrong, then compare the bytes and list the folder for leftovers. The full
 * disk and power cut tests need a file system they can mount, and skip themselves where there is
 * none.
 */
#include "platform/rtl/files/SaveFile.h"

#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/files/Stream.h"

#include "KillDuringSave.h"
#include "PowerCutDisk.h"
#include "SmallFileSystem.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The message of the exception of the given type that the call raises.
template <class Raised, class Call>
std::string RaisedMessage(Call call) {
  // Only the expected type and those derived from it are caught. Any other exception passes
  // through to gtest, which fails the test.
  try {
    call();
  } catch (const Raised& e) {
    return e.Message();
  }
  ADD_FAILURE() << "nothing raised";
  return {};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Two contents large enough that a kill often lands while one of them is written.
const std::string kFirst(64000, 'a');
// Differs from kFirst in letter and length, so a mixed or shortened file equals neither.
const std::string kSecond(40000, 'b');

}  // namespace

TEST(SaveFile, ReplacingKeepsTheOldPermissionsAndLeavesOnlyTheTarget) {
  TempDir dir;
  // The old content is longer than the new, so a tail left behind by writing in place would show.
  const std::string target = dir.Write("odhad.pos", "a much longer old content");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  SaveFileReplacing(target, "new");
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(FilePermissions(target), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"odhad.pos"});
}

TEST(SaveFile, KeepingWritesAFreeNameAndNeverReplacesATakenOne) {
  TempDir dir;
  SaveFileDurably(dir.File("new.pos"), "abc", 3, TExistingTarget::Keep);
  EXPECT_EQ(ReadFileBytes(dir.File("new.pos")), "abc");

  // The refusal must come as an exception that names the file, and the next checks show that the
  // first content stayed.
  const std::string message = RaisedMessage<EFCreateError>(
      [&] { SaveFileDurably(dir.File("new.pos"), "xyz", 3, TExistingTarget::Keep); });
  EXPECT_TRUE(Contains(message, dir.File("new.pos"))) << message;
  EXPECT_EQ(ReadFileBytes(dir.File("new.pos")), "abc");
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"new.pos"});
}

TEST(SaveFile, FailuresNameTheFileAndLeaveNoTemporary) {
  TempDir dir;
  dir.Write("folder/inside.txt", "kept");
  // The parent folder doesn't exist, so the failure comes while creating a file. The folder used
  // as a target below fails later, as a write error.
  const std::string missing = dir.File("missing/odhad.pos");
  EXPECT_TRUE(Contains(RaisedMessage<EFCreateError>([&] { SaveFileReplacing(missing, "x"); }), missing));
  const std::string folder = dir.File("folder");
  EXPECT_TRUE(Contains(RaisedMessage<EWriteError>([&] { SaveFileReplacing(folder, "x"); }), folder));
  EXPECT_EQ(ReadFileBytes(dir.File("folder/inside.txt")), "kept");
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"folder"});
}

TEST(SaveFile, MemoryStreamSavesThroughTheSameRoutine) {
  TempDir dir;
  const std::string target = dir.Write("m.bin", "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  TMemoryStream stream;
  stream.WriteBuffer("new", 3);
  stream.SaveToFile(target);
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(FilePermissions(target), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SaveFile, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextStartRemovesItsTemporary) {
  TempDir dir;
  const std::string target = dir.Write("odhad.pos", "old");
  // Saves alternate between the two contents, and after a kill the file must equal one of them or
  // the first content.
  const int landed = KillDuringSaves(
      30, dir.Path(), [&](unsigned n) { SaveFileReplacing(target, n % 2 ? kSecond : kFirst); },
      [&] {
        const std::string found = ReadFileBytes(target);
        EXPECT_TRUE(found == "old" || found == kFirst || found == kSecond) << found.size() << " bytes";
      });
  // Guards against a run in which every kill missed and nothing was tested.
  EXPECT_GT(landed, 0) << "no kill landed inside a save";
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir.Path()); });
  EXPECT_EQ(FilesIn(dir.Path()), std::set<std::string>{"odhad.pos"});
}

TEST(SaveFile, AFullDiskFailsNamingTheFileAndKeepsTheOldOne) {
  SmallFileSystem disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system to fill: " << disk.Why();
  const std::string target = disk.File("odhad.pos");
  SaveFileReplacing(target, "old");
  // The disk is filled only after the old file is in place, so it is the second save that runs out
  // of room.
  disk.Fill();
  const std::string message = RaisedMessage<EWriteError>([&] { SaveFileReplacing(target, kFirst); });
  EXPECT_TRUE(Contains(message, target)) << message;
  EXPECT_EQ(ReadFileBytes(target), "old");
  // A temporary left here would go on taking up the room that is already short.
  EXPECT_TRUE(SaveTemporariesIn(disk.Path()).empty());
}

TEST(SaveFile, ASaveReportedDoneSurvivesAPowerCut) {
  PowerCutDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no ext4 file system whose power can be cut: " << disk.Why();
  const std::string replaced = disk.File("odhad.pos");
  SaveFileReplacing(replaced, "old");
  disk.Settle();
  // Nothing settles the disk after these two saves, so they must have brought their data to it
  // themselves before returning.
  SaveFileReplacing(replaced, kFirst);
  SaveFileDurably(disk.File("novy.pos"), kSecond.data(), kSecond.size(), TExistingTarget::Keep);
  ASSERT_TRUE(disk.CutPowerAndRemount()) << disk.Why();
  const std::string created = disk.File("novy.pos");
  // Compares inside EXPECT_TRUE so that a failure prints the size and not 64000 characters.
  EXPECT_TRUE(ReadFileBytes(replaced) == kFirst) << ReadFileBytes(replaced).size() << " bytes";
  EXPECT_TRUE(ReadFileBytes(created) == kSecond) << ReadFileBytes(created).size() << " bytes";
}
