/*
 * Tests for the free functions that copy, rename, delete and look up files and folders, and for
 * the copy that runs in the background. They build real files in a temporary folder, call one
 * function and check both its answer and what is left on disk. Failures are reported in two ways:
 * copying and deleting raise an exception with the system's text, while renaming returns false and
 * creating a folder stays silent. Copies are also killed midway, run onto a full disk and cut off
 * from power, and the target must then hold its old content or a whole copy. The tests that need a
 * special file system are skipped where it cannot be mounted.
 */
#include "core/errors/KXException.h"
#include "core/system/BackgroundCopy.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "KillDuringSave.h"
#include "PowerCutDisk.h"
#include "SmallFileSystem.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The message of the EKXException that the call raises.
template <class Call>
std::string RaisedMessage(Call call) {
  // Catches EKXException alone; an exception of another type leaves the function and fails the
  // test by itself.
  try {
    call();
  } catch (const EKXException& e) {
    return e.Message();
  }
  // ADD_FAILURE records the failure and goes on, so it can be used in a function that returns a
  // value, which the ASSERT macros cannot.
  ADD_FAILURE() << "no EKXException";
  return {};
}

// A failed copy names both files and ends with the system's text.
std::string CopyMessage(const std::string& source, const std::string& target, int error) {
  // The error is an errno value, and the expected text ends with the system's own message for it.
  return "Soubor \"" + source + "\" nelze zkopírovat do \""_cp + target + "\". " + SystemErrorMessage(error);
}

}  // namespace

TEST(KXFiles, FileExistFindsFilesFoldersAndMatchingPatterns) {
  TempDir dir;
  dir.Write("odhad.pos", "");
  EXPECT_TRUE(FileExist(dir.File("odhad.pos").c_str()));
  EXPECT_TRUE(FileExist(TKXString(dir.File("odhad.pos").c_str())));
  EXPECT_TRUE(FileExist(dir.Path().c_str()));
  // A pattern matches without regard to case, while the plain name with other capitals below is
  // not found.
  EXPECT_TRUE(FileExist(dir.File("*.POS").c_str()));
  // A backslash is accepted as a separator as well.
  EXPECT_TRUE(FileExist((dir.Path() + "\\odhad.pos").c_str()));
  EXPECT_FALSE(FileExist(dir.File("*.rtf").c_str()));
  EXPECT_FALSE(FileExist(dir.File("ODHAD.pos").c_str()));
  EXPECT_FALSE(FileExist(dir.File("missing/odhad.pos").c_str()));
  EXPECT_FALSE(FileExist(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(FileExist(""));
}

TEST(KXFiles, DirExistOnlyForFolders) {
  TempDir dir;
  dir.Write("a.txt", "");
  EXPECT_TRUE(DirExist(dir.Path().c_str()));
  EXPECT_TRUE(DirExist(TKXString((dir.Path() + "/").c_str())));
  EXPECT_FALSE(DirExist(dir.File("a.txt").c_str()));
  EXPECT_FALSE(DirExist(dir.File("missing").c_str()));
  EXPECT_FALSE(DirExist(static_cast<const char*>(nullptr)));
}

TEST(KXFiles, CopyRaisesWithTheSystemsTextWhenTheTargetExists) {
  TempDir dir;
  const std::string source = dir.Write("a.txt", "new");
  const std::string target = dir.Write("b.txt", "old");
  // With false as the last argument an existing target is refused and keeps its content; the same
  // copy with true replaces it.
  EXPECT_EQ(RaisedMessage([&] { KXCopyFile(source.c_str(), target.c_str(), false); }),
            CopyMessage(source, target, EEXIST));
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_TRUE(KXCopyFile(TKXString(source.c_str()), TKXString(target.c_str()), true));
  EXPECT_EQ(ReadFileBytes(target), "new");
  // The flag false matters just for a name that is taken; a free one is copied to as usual.
  EXPECT_TRUE(KXCopyFile(source.c_str(), dir.File("c.txt").c_str(), false));
  EXPECT_EQ(ReadFileBytes(dir.File("c.txt")), "new");
}

TEST(KXFiles, CopyOfAMissingFileRaisesWithTheSystemsText) {
  TempDir dir;
  EXPECT_EQ(RaisedMessage([&] { KXCopyFile(dir.File("missing").c_str(), dir.File("b").c_str(), true); }),
            CopyMessage(dir.File("missing"), dir.File("b"), ENOENT));
}

TEST(KXFiles, AKilledCopyLeavesTheOldTargetOrAWholeCopyAndTheNextStartRemovesItsTemporary) {
  const TempDir dir;
  const std::string first = dir.Write("first.pos", std::string(64000, 'a'));
  const std::string second = dir.Write("second.pos", std::string(40000, 'b'));
  const std::string target = dir.Write("odhad.pos", "old");
  // Odd runs copy the second file and even runs the first, so the target keeps changing between
  // two contents of different length.
  const int landed = KillDuringSaves(
      30, dir.Path(), [&](unsigned n) { KXCopyFile((n % 2 ? second : first).c_str(), target.c_str(), true); },
      [&] {
        const std::string found = ReadFileBytes(target);
        // The comparison is made inside EXPECT_TRUE so that a failure prints the size and not tens
        // of thousands of characters.
        EXPECT_TRUE(found == "old" || found == ReadFileBytes(first) || found == ReadFileBytes(second))
            << found.size() << " bytes";
      });
  EXPECT_GT(landed, 0) << "no kill landed inside a copy";
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir.Path()); });
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
}

TEST(KXFiles, AKilledCopyToANewNameLeavesNoFileOrAWholeCopy) {
  const TempDir dir;
  const std::string source = dir.Write("odhad.pos", std::string(64000, 'a'));
  const std::string target = dir.File("kopie.pos");
  const int landed = KillDuringSaves(
      30, dir.Path(),
      [&](unsigned) {
        // A copy finished in an earlier run would make the next one fail with EEXIST, since
        // overwriting is off. On the first run there is nothing to remove, and RemoveFile just
        // returns false.
        RemoveFile(target.c_str());
        KXCopyFile(source.c_str(), target.c_str(), false);
      },
      [&] {
        // A kill after the removal but before the copy is complete rightly leaves no target, so
        // the content is compared only if the file exists.
        if (fs::exists(target)) {
          EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(source));
        }
      });
  EXPECT_GT(landed, 0) << "no kill landed inside a copy";
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir.Path()); });
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
  // A copy that was cut off left no name behind to block the next one.
  RemoveFile(target.c_str());
  EXPECT_TRUE(KXCopyFile(source.c_str(), target.c_str(), false));
}

TEST(KXFiles, ACopyOntoAFullDiskFailsNamingBothFilesAndKeepsTheOldTarget) {
  SmallFileSystem disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system to fill: " << disk.Why();
  TempDir dir;
  // The source lies on another file system, so that filling the small one hits the target side
  // alone.
  const std::string source = dir.Write("odhad.pos", std::string(64000, 'a'));
  const std::string target = disk.File("odhad.pos");
  // Must be written before the disk is filled, or there would be no room for the old content that
  // the test looks for later.
  std::ofstream(target) << "old";
  disk.Fill();
  EXPECT_EQ(RaisedMessage([&] { KXCopyFile(source.c_str(), target.c_str(), true); }),
            CopyMessage(source, target, ENOSPC));
  EXPECT_EQ(ReadFileBytes(target), "old");
  const std::string fresh = disk.File("kopie.pos");
  EXPECT_EQ(RaisedMessage([&] { KXCopyFile(source.c_str(), fresh.c_str(), false); }),
            CopyMessage(source, fresh, ENOSPC));
  // A failed copy to a new name must not leave an empty or partial file under that name.
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_TRUE(SaveTemporariesIn(disk.Path()).empty());
}

// The copy is on the disk before it takes the target's name: a later sync of another file,
// which writes the rename to the journal, cannot leave an empty target after a power cut.
TEST(KXFiles, ACopyReportedDoneSurvivesAPowerCut) {
  PowerCutDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no ext4 file system whose power can be cut: " << disk.Why();
  const std::string source = disk.File("odhad.pos");
  const std::string replaced = disk.File("zaloha.pos");
  std::ofstream(source) << std::string(64000, 'a');
  std::ofstream(replaced) << "old";
  disk.Settle();
  KXCopyFile(source.c_str(), replaced.c_str(), true);
  KXCopyFile(source.c_str(), disk.File("kopie.pos").c_str(), false);
  // This save plays the part of the later sync of another file described above.
  SaveFileReplacing(disk.File("jiny.pos"), "sync");
  // Stops the test here on failure, because the files read below say nothing unless the disk came
  // back.
  ASSERT_TRUE(disk.CutPowerAndRemount()) << disk.Why();
  for (const std::string& copy : {replaced, disk.File("kopie.pos")})
    EXPECT_TRUE(ReadFileBytes(copy) == std::string(64000, 'a'))
        << copy << ": " << ReadFileBytes(copy).size() << " bytes";
}

TEST(KXFiles, RenameReplacesTheTargetOnlyWhenTheMoveSucceeds) {
  TempDir dir;
  const std::string source = dir.Write("a.txt", "new");
  const std::string target = dir.Write("b.txt", "old");

  // A rename that deleted the target before moving would lose the old content here, as the source
  // does not exist.
  EXPECT_FALSE(KXRenameFile(dir.File("missing").c_str(), target.c_str(), true));
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_FALSE(KXRenameFile(source.c_str(), dir.File("no/such/folder/b.txt").c_str(), true));
  EXPECT_EQ(ReadFileBytes(source), "new");

  // A taken name gives false and not an exception, unlike KXCopyFile, so callers have to look at
  // the result.
  EXPECT_FALSE(KXRenameFile(AnsiString(source), AnsiString(target), false));
  EXPECT_EQ(ReadFileBytes(source), "new");
  EXPECT_EQ(ReadFileBytes(target), "old");

  EXPECT_TRUE(KXRenameFile(TKXString(source.c_str()), TKXString(target.c_str()), true));
  EXPECT_FALSE(fs::exists(source));
  EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST(KXFiles, RenameOntoItselfKeepsTheFile) {
  TempDir dir;
  const std::string file = dir.Write("a.txt", "keep");
  // Deleting the target first to make room would destroy the one file there is.
  EXPECT_TRUE(KXRenameFile(file.c_str(), file.c_str(), true));
  EXPECT_EQ(ReadFileBytes(file), "keep");
}

TEST(KXFiles, RemoveFileSaysFalseForAMissingFileAndRaisesWhenDeletionFails) {
  TempDir dir;
  const std::string file = dir.Write("a.txt", "");
  EXPECT_TRUE(RemoveFile(file.c_str()));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(RemoveFile(TKXString(file.c_str())));
  EXPECT_FALSE(RemoveFile(static_cast<const char*>(nullptr)));
  // Deleting a folder this way raises the bare system text, without the path that a failed copy
  // would name.
  EXPECT_EQ(RaisedMessage([&] { RemoveFile(dir.Path().c_str()); }), SystemErrorMessage(EISDIR));
}

TEST(KXFiles, RemoveFullDirEmptiesTheTreeAndKeepsItsFolders) {
  TempDir dir;
  const std::string root = dir.File("obnova");
  dir.Write("obnova/a.pos", "");
  dir.Write("obnova/.hidden", "");
  dir.Write("obnova/sub/b.rtf", "");
  const std::string locked = dir.Write("obnova/sub/deeper/locked.txt", "");
  // A read-only file has to go as well; on Linux its deletion depends on the folder's permissions,
  // not on its own.
  fs::permissions(locked, fs::perms::owner_read);
  const std::string outside = dir.Write("outside/keep.txt", "keep");
  // Following this link would delete keep.txt, which lies outside the tree.
  fs::create_directory_symlink(dir.File("outside"), dir.File("obnova/link"));

  RemoveFullDir(root.c_str());

  std::vector<std::string> left;
  // The iterator does not enter linked folders by default, so the link counts as one entry and
  // keep.txt is not listed.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    left.push_back(entry.path().string().substr(root.size() + 1));
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"link", "sub", "sub/deeper"}));
  EXPECT_EQ(ReadFileBytes(outside), "keep") << "a link is not followed out of the tree";
}

TEST(KXFiles, RemoveFullDirIgnoresMissingAndEmptyFolders) {
  TempDir dir;
  RemoveFullDir(dir.File("missing").c_str());
  RemoveFullDir("");
  RemoveFullDir(static_cast<const char*>(nullptr));
  // An existing folder that is already empty stays, since the call removes contents and not the
  // root.
  RemoveFullDir(TKXString(dir.Path().c_str()));
  EXPECT_TRUE(fs::is_directory(dir.Path()));
}

TEST(KXFiles, MakeDirCreatesOneFolderAndIgnoresFailure) {
  TempDir dir;
  MakeDir(dir.File("a").c_str());
  EXPECT_TRUE(fs::is_directory(dir.File("a")));
  MakeDir(TKXString(dir.File("a").c_str()));
  // Only the last level is created: x is missing, so nothing is made and nothing is raised. A
  // caller who needs the folder must check for it.
  MakeDir(dir.File("x/y").c_str());
  EXPECT_FALSE(fs::exists(dir.File("x")));
  MakeDir(static_cast<const char*>(nullptr));
}

TEST(KXFiles, ProgramAndTemporaryFolders) {
  const std::string exe = fs::canonical("/proc/self/exe").string();
  EXPECT_EQ(GetExeName(), exe.c_str());
  // The program's folder ends with a slash, so a file name can be appended directly.
  const std::string exeDir = fs::path(exe).parent_path().string() + "/";
  EXPECT_EQ(GetExeDir(), exeDir.c_str());
  TKXString out;
  GetExeDir(out);
  EXPECT_EQ(out, exeDir.c_str());
  // The same variable is used again, so the call has to replace the folder text and not append to
  // it.
  GetExeName(out);
  EXPECT_EQ(out, exe.c_str());

  TempDir dir;
  const char* old = std::getenv("TMPDIR");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
  // the variable.
  const std::string saved = old ? old : "";
  ::setenv("TMPDIR", dir.Path().c_str(), 1);
  const TKXString tmp = GetTmpDir();
  GetTmpDir(out);
  // An unset variable is removed again and not set to empty, as the two differ for later readers.
  // Both results were taken before this point, while the variable named the test's folder.
  old ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
  EXPECT_EQ(tmp, (dir.Path() + "/").c_str());
  EXPECT_EQ(out, tmp);
}

TEST(KXFiles, SpecialFoldersHaveNoTrailingSeparator) {
  EXPECT_EQ(GetDataApplicationDir(false), "/var/lib/taxaro");
  EXPECT_EQ(GetCommonApplicationDir(),
            (fs::canonical("/proc/self/exe").parent_path().string() + "/share").c_str());
  for (const TKXString& folder :
       {GetDataApplicationDir(true), GetDocumentsDir(true), GetDocumentsDir(false), GetDesktopDir()}) {
    // An ASSERT, because the last character is read at Length() - 1 below, which an empty string
    // does not have.
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(folder[0], '/');
    // Unlike GetExeDir and GetTmpDir, these folders need a separator before a file name is
    // appended.
    EXPECT_NE(folder[folder.Length() - 1], '/');
  }
  EXPECT_EQ(GetName(GetDataApplicationDir(true)), "Taxaro");
  // The flag makes no difference for the documents folder.
  EXPECT_EQ(GetDocumentsDir(false), GetDocumentsDir(true));
}

TEST(KXFiles, DiskQuestionsAnswerForTheRootFileSystem) {
  EXPECT_TRUE(DiskExist('C'));
  // Drive letters are not told apart here: Q exists just as C does.
  EXPECT_TRUE(DiskExist('Q'));
  EXPECT_GT(GetDiskSize('C'), 0u);
  EXPECT_LE(GetDiskFree('C'), GetDiskSize('C'));
}

TEST(KXFiles, ABackgroundCopyTakesTheTargetsNameOnlyWhenFinished) {
  TempDir dir;
  const std::string source = dir.Write("odhad.pos", std::string(200000, 'n'));
  const std::string target = dir.Write("odhad.bak", "old");
  {
    // The object is destroyed without Finish(), which must give up the copy and remove its
    // temporary.
    TKXBackgroundCopy copy(TKXString(source.c_str()), TKXString(target.c_str()), true);
  }
  EXPECT_EQ(ReadFileBytes(target), "old") << "a copy never finished";
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());

  TKXBackgroundCopy copy(TKXString(source.c_str()), TKXString(target.c_str()), true);
  // However far the copy has come, the target keeps its old content until Finish() is called.
  EXPECT_EQ(ReadFileBytes(target), "old");
  copy.Finish();
  EXPECT_EQ(ReadFileBytes(target), ReadFileBytes(source));
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
}

TEST(KXFiles, ABackgroundCopyRaisesAsTheCopyDoesWhenFinished) {
  TempDir dir;
  const std::string source = dir.Write("a.txt", "new");
  const std::string target = dir.Write("b.txt", "old");
  // Creating the copy raises nothing even though the target exists; the error comes out of
  // Finish(), with the same message as a direct copy.
  TKXBackgroundCopy refused(TKXString(source.c_str()), TKXString(target.c_str()), false);
  EXPECT_EQ(RaisedMessage([&] { refused.Finish(); }), CopyMessage(source, target, EEXIST));
  TKXBackgroundCopy missing(TKXString(dir.File("missing").c_str()), TKXString(target.c_str()), true);
  EXPECT_EQ(RaisedMessage([&] { missing.Finish(); }), CopyMessage(dir.File("missing"), target, ENOENT));
  EXPECT_EQ(ReadFileBytes(target), "old");
}
