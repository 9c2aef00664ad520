/*
 * Checks file searching, file operations and the places of the user's folders on Linux, where they
 * follow Windows habits: wildcard masks, attributes, backslashes and dot entries. A search starts
 * with First, continues with Next and keeps its last error; the file operations return errno
 * values, with 0 for success. The tests work in a temporary folder, and where a result depends on
 * the environment, a ScopedEnv sets the variable for that scope.
 */
#include "platform/rtl/files/FileSearch.h"
#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every entry of a search, in the order it reports them.
std::vector<std::string> Names(const std::string& pattern) {
  std::vector<std::string> names;
  filesys::Search search;
  for (bool found = search.First(pattern); found; found = search.Next())
    names.push_back(search.Entry().name);
  // Running out of entries is the normal end of a search and leaves no error.
  EXPECT_EQ(search.Error(), 0);
  return names;
}

std::uint32_t AttributesOf(const std::string& path) {
  // A path without wildcards finds the one entry it names, so First alone is enough.
  filesys::Search search;
  EXPECT_TRUE(search.First(path)) << path;
  return search.Entry().attributes;
}

}  // namespace

struct MaskCase {
  std::string name;
  std::string mask;
  bool matches;
};

TEST(MatchesMask, FollowsThePlatformsWildcardRules) {
  const std::vector<MaskCase> cases = {
      {"a.txt", "*.*", true},
      {"readme", "*.*", true},
      {".", "*.*", true},
      {"anything.at.all", "*", true},
      {"A.TXT", "*.txt", true},
      {"a.txt", "*.TXT", true},
      {"a.b.txt", "*.txt", true},
      {".txt", "*.txt", true},
      {"a.txtx", "*.txt", false},
      {"txt", "*.txt", false},
      {"readme", "*.", true},
      {"a.txt", "*.", false},
      {"x", "x.*", true},
      {"x.y.z", "x.*", true},
      {"xy", "x.*", false},
      {"a.txt", "a??.txt", true},
      {"abc.txt", "a??.txt", true},
      {"abcd.txt", "a??.txt", false},
      {"axb", "a?b", true},
      {"a.b", "a?b", false},
      {"data.pos", "d*.pos", true},
      {"odhad.pos", "d*.pos", false},
      {"Odhad.pos", "ODHAD.POS", true},
      {"odhad.pos", "odhad.pos.bak", false},
      {"a-1-b-2.rtf", "a*b*.rtf", true},
      {"Černá.pos"_cp, "čERNÁ.*"_cp, true},
      {"Černá.pos"_cp, "cerna.*", false},
  };
  for (const MaskCase& c : cases)
    EXPECT_EQ(filesys::MatchesMask(c.name, c.mask), c.matches) << c.name << " against " << c.mask;
}

TEST(FileSearch, ListsDotEntriesFirstThenNamesWithoutRegardToCase) {
  TempDir dir;
  dir.Write("b.txt", "");
  dir.Write("A.txt", "");
  dir.Write("c.TXT", "");
  dir.Write("_first.txt", "");
  // Plain byte order would put "A.txt" (0x41) before "_first.txt" (0x5F); comparing in lower case
  // moves A to 0x61, behind the underscore.
  EXPECT_EQ(Names(dir.File("*.*")),
            (std::vector<std::string>{".", "..", "_first.txt", "A.txt", "b.txt", "c.TXT"}));
  EXPECT_EQ(Names(dir.File("*.txt")),
            (std::vector<std::string>{"_first.txt", "A.txt", "b.txt", "c.TXT"}));
}

TEST(FileSearch, EmptyFolderStillHasItsDotEntries) {
  TempDir dir;
  EXPECT_EQ(Names(dir.File("*.*")), (std::vector<std::string>{".", ".."}));
}

TEST(FileSearch, NothingMatchedAndMissingFolderFailWithEnoent) {
  TempDir dir;
  dir.Write("a.txt", "");
  // The last pattern has no wildcard, so it is looked up as an exact name and "a.txt" does not
  // answer to it, although a mask such as "*.TXT" would find it.
  for (const std::string& pattern : {dir.File("*.pos"), dir.File("missing/*.*"), dir.File("A.TXT")}) {
    filesys::Search search;
    EXPECT_FALSE(search.First(pattern)) << pattern;
    EXPECT_EQ(search.Error(), ENOENT) << pattern;
  }
}

TEST(FileSearch, FolderOfAFileIsNotAFolder) {
  TempDir dir;
  dir.Write("a.txt", "");
  filesys::Search search;
  EXPECT_FALSE(search.First(dir.File("a.txt/*.*")));
  // ENOTDIR keeps this case apart from a missing folder, which gives ENOENT.
  EXPECT_EQ(search.Error(), ENOTDIR);
}

TEST(FileSearch, AMaskWithoutWildcardsNamesOneEntryExactly) {
  TempDir dir;
  dir.Write("Data.txt", "");
  EXPECT_EQ(Names(dir.File("Data.txt")), std::vector<std::string>{"Data.txt"});
  // A folder's own path is a search for that folder, not for its content, and the entry carries
  // just the last part of the path.
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{fs::path(dir.Path()).filename().string()});
}

TEST(FileSearch, AcceptsBackslashesInThePattern) {
  TempDir dir;
  dir.Write("sub/x.pos", "");
  EXPECT_EQ(Names(dir.Path() + "\\sub\\*.pos"), std::vector<std::string>{"x.pos"});
}

TEST(FileSearch, MapsLinuxFilesToAttributes) {
  TempDir dir;
  const std::string plain = dir.Write("plain.txt", "");
  const std::string locked = dir.Write("locked.txt", "");
  // No write permission for the owner is what becomes the read-only attribute.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
  dir.Write(".hidden", "");
  fs::create_directory(dir.File("folder"));
  fs::create_directory_symlink(dir.File("folder"), dir.File("link"));
  // The link's target is never created, so there is nothing to take attributes from.
  fs::create_symlink(dir.File("gone"), dir.File("dangling"));

  EXPECT_EQ(AttributesOf(plain), filesys::kArchive);
  EXPECT_EQ(AttributesOf(locked), filesys::kArchive | filesys::kReadOnly);
  EXPECT_EQ(AttributesOf(dir.File(".hidden")), filesys::kArchive | filesys::kHidden);
  EXPECT_EQ(AttributesOf(dir.File("folder")), filesys::kDirectory);
  // A link to a folder counts as a folder as well, so code that looks for folders finds it.
  EXPECT_EQ(AttributesOf(dir.File("link")), filesys::kDirectory | filesys::kSymLink);
  // Compares just these two bits and leaves the others open for a link that leads nowhere.
  EXPECT_EQ(AttributesOf(dir.File("dangling")) & (filesys::kArchive | filesys::kSymLink),
            filesys::kArchive | filesys::kSymLink);
  // A leading dot hides a name, but the folder's own entry is an exception.
  EXPECT_EQ(AttributesOf(dir.File(".")) & filesys::kHidden, 0u);
}

TEST(FileSystem, CopyKeepsContentPermissionsAndTime) {
  TempDir dir;
  const std::string source = dir.Write("a.txt", "obsah");
  fs::permissions(source, fs::perms::owner_read | fs::perms::group_read);
  // Five hours back, so a copy that merely got the current time would not pass.
  const auto time = fs::last_write_time(source) - std::chrono::hours(5);
  fs::last_write_time(source, time);

  ASSERT_EQ(filesys::CopyFile(source, dir.File("b.txt"), true), 0);
  EXPECT_EQ(ReadFileBytes(dir.File("b.txt")), "obsah");
  EXPECT_EQ(fs::status(dir.File("b.txt")).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(fs::last_write_time(dir.File("b.txt")), time);
}

TEST(FileSystem, CopyOntoAnExistingFileReplacesOnlyWhenAllowed) {
  TempDir dir;
  const std::string source = dir.Write("a.txt", "new");
  const std::string target = dir.Write("b.txt", "old");
  // True as the last argument means fail if the target exists.
  EXPECT_EQ(filesys::CopyFile(source, target, true), EEXIST);
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_EQ(filesys::CopyFile(source, target, false), 0);
  EXPECT_EQ(ReadFileBytes(target), "new");
  // The four are the two dot entries, a.txt and b.txt.
  EXPECT_EQ(Names(dir.File("*.*")).size(), 4u) << "no temporary file is left behind";
}

TEST(FileSystem, FailedCopyLeavesNoTargetAndTheOldTargetIntact) {
  TempDir dir;
  const std::string target = dir.Write("b.txt", "old");
  EXPECT_EQ(filesys::CopyFile(dir.File("missing"), dir.File("c.txt"), true), ENOENT);
  EXPECT_FALSE(fs::exists(dir.File("c.txt")));
  // Replacing is allowed here, yet a folder as the source has to fail before the old target is
  // touched.
  EXPECT_EQ(filesys::CopyFile(dir.Path(), target, false), EISDIR);
  EXPECT_EQ(ReadFileBytes(target), "old");
}

TEST(FileSystem, MoveReplacesOnlyWhenAskedAndKeepsTheTargetOnFailure) {
  TempDir dir;
  const std::string source = dir.Write("a.txt", "new");
  const std::string target = dir.Write("b.txt", "old");
  // The flag works the other way round than in CopyFile: here true allows the replacement and
  // false refuses it.
  EXPECT_EQ(filesys::MoveFile(source, target, false), EEXIST);
  EXPECT_EQ(ReadFileBytes(source), "new");
  EXPECT_EQ(ReadFileBytes(target), "old");

  // The missing source must be noticed before the target is removed, or both would be lost.
  EXPECT_EQ(filesys::MoveFile(dir.File("missing"), target, true), ENOENT);
  EXPECT_EQ(ReadFileBytes(target), "old");

  EXPECT_EQ(filesys::MoveFile(source, target, true), 0);
  EXPECT_FALSE(fs::exists(source));
  EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST(FileSystem, MovesFoldersAndRenamesInPlace) {
  TempDir dir;
  dir.Write("old/x.txt", "x");
  EXPECT_EQ(filesys::MoveFile(dir.File("old"), dir.File("new"), false), 0);
  EXPECT_EQ(ReadFileBytes(dir.File("new/x.txt")), "x");
}

TEST(FileSystem, DeleteAndCreateFolderReportErrno) {
  TempDir dir;
  const std::string file = dir.Write("a.txt", "");
  EXPECT_EQ(filesys::DeleteFile(file), 0);
  EXPECT_EQ(filesys::DeleteFile(file), ENOENT);
  // A folder is refused rather than removed, even by the call that deletes files.
  EXPECT_EQ(filesys::DeleteFile(dir.Path()), EISDIR);

  EXPECT_EQ(filesys::CreateFolder(dir.File("sub")), 0);
  EXPECT_TRUE(filesys::FolderExists(dir.File("sub")));
  EXPECT_EQ(filesys::CreateFolder(dir.File("sub")), EEXIST);
  // Just the last folder of a path is created; a missing parent is an error.
  EXPECT_EQ(filesys::CreateFolder(dir.File("no/parent")), ENOENT);
  EXPECT_FALSE(filesys::FolderExists(dir.Write("f", "")));
}

TEST(FileSystem, DiskSpaceOfTheFileSystemHoldingAPath) {
  TempDir dir;
  filesys::DiskSpace space;
  ASSERT_EQ(filesys::QueryDiskSpace(dir.Path(), space), 0);
  EXPECT_GT(space.total, 0u);
  // free is compared with total rather than with a fixed number, as the disk differs between
  // machines.
  EXPECT_LE(space.free, space.total);
  EXPECT_EQ(filesys::QueryDiskSpace(dir.File("missing"), space), ENOENT);
}

TEST(FileSystem, ProgramPathIsThisTestProgram) {
  const std::string path = filesys::ProgramPath();
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(fs::path(path), fs::canonical("/proc/self/exe"));
}

TEST(FileSystem, TempFolderFollowsTmpdir) {
  TempDir dir;
  ScopedEnv tmp("TMPDIR", dir.Path() + "/");
  // The trailing slash is dropped, so callers can append a slash and a name without doubling it.
  EXPECT_EQ(filesys::TempFolder(), dir.Path());
}

TEST(SpecialFolders, UserDataUnderTheGenericDataLocation) {
  TempDir dir;
  ScopedEnv data("XDG_DATA_HOME", dir.Path());
  EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::UserAppData), dir.Path() + "/Taxaro");
  // The common folder is fixed and does not move with XDG_DATA_HOME.
  EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::CommonAppData), "/var/lib/taxaro");
}

// Survives a restart of the machine, unlike the temporary folder.
TEST(SpecialFolders, UserStateUnderTheStateFolder) {
  TempDir dir;
  // HOME serves the two cases in which XDG_STATE_HOME is empty or relative and the default below
  // the home folder applies.
  ScopedEnv home("HOME", dir.File("domov"));
  const struct {
    const char* what;
    std::string variable;
    std::string folder;
  } cases[] = {
      {"absolute", dir.File("stav"), dir.File("stav/Taxaro")},
      {"with a trailing slash", dir.File("stav") + "/", dir.File("stav/Taxaro")},
      {"empty", "", dir.File("domov/.local/state/Taxaro")},
      {"relative, which the rules ignore", "stav", dir.File("domov/.local/state/Taxaro")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop, so the variable is restored before the next case sets it.
    ScopedEnv state("XDG_STATE_HOME", c.variable);
    EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::UserAppState), c.folder);
  }
}

TEST(SpecialFolders, DocumentsAndDesktopFromTheUsersFolderSettings) {
  TempDir dir;
  // The folder names come from this settings file, which is looked up under XDG_CONFIG_HOME, so
  // the test does not depend on the real user's settings.
  dir.Write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"" + dir.Path() + "/Plocha\"\nXDG_DOCUMENTS_DIR=\"" +
                                  dir.Path() + "/Dokumenty\"\n");
  ScopedEnv config("XDG_CONFIG_HOME", dir.Path());
  EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::Desktop), dir.Path() + "/Plocha");
  EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::UserDocuments),
            dir.Path() + "/Dokumenty");
  // There is no separate shared documents folder: both requests give the user's own.
  EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::CommonDocuments),
            dir.Path() + "/Dokumenty");
}

TEST(SpecialFolders, ProgramFilesAreTheShareFolderBesideTheProgram) {
  // Taken from the running program's real location, so the result moves with the installation.
  EXPECT_EQ(filesys::SpecialFolderPath(filesys::SpecialFolder::CommonProgramFiles),
            fs::canonical("/proc/self/exe").parent_path().string() + "/share");
}
