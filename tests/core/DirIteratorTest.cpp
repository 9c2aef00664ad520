/*
 * Walks temporary folders and checks which files and folders are reported, and in which order. The
 * callbacks append to one global list, since plain functions have no object to write to; SetUp
 * empties it, and a test that walks again has to clear it in between. Walk runs the iterator and
 * hands the list to Relative, which cuts off the root folder.
 */
#include "core/errors/KXException.h"
#include "core/system/DirIterator.h"
#include "platform/rtl/system/SystemError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the plain-function callbacks saw, as "F path" for files and "D path" for folders.
std::vector<std::string> gEvents;

void OnFile(const TKXString& path) { gEvents.push_back("F " + AnsiString(path)); }
void OnFolder(const TKXString& path) { gEvents.push_back("D " + AnsiString(path)); }

// The object-method callbacks write into the same record, marked as methods.
struct Recorder {
  void File(const TKXString& path) { gEvents.push_back("f " + AnsiString(path)); }
  void Folder(const TKXString& path) { gEvents.push_back("d " + AnsiString(path)); }
};

class DirIteratorTest : public testing::Test {
 protected:
  void SetUp() override { gEvents.clear(); }

  // The events with the walked folder's path cut off.
  std::vector<std::string> Walk(const std::string& mask, bool recursive, std::int32_t attributes = 0) {
    DirIterator(dir_.Path().c_str(), mask.c_str(), recursive, OnFile, OnFolder, attributes).Run();
    return Relative();
  }

  std::vector<std::string> Relative() const {
    std::vector<std::string> events;
    for (const std::string& event : gEvents) {
      // The prefix repeats the event's own two-character mark, so one comparison covers both the
      // mark and the root path.
      const std::string prefix = event.substr(0, 2) + dir_.Path() + "/";
      EXPECT_EQ(event.compare(0, prefix.size(), prefix), 0) << event;
      events.push_back(event.substr(0, 2) + event.substr(prefix.size()));
    }
    return events;
  }

  TempDir dir_;
};

// A folder is reported only after everything below it, so "sub/inner" comes before "sub". Files
// and folders are otherwise taken together by name, which puts "z.txt" last.
TEST_F(DirIteratorTest, RecursiveWalkReportsAFoldersContentBeforeTheFolder) {
  dir_.Write("b.pos", "");
  dir_.Write("sub/a.txt", "");
  dir_.Write("sub/inner/c.txt", "");
  dir_.Write("z.txt", "");
  EXPECT_EQ(Walk("*.*", true), (std::vector<std::string>{"F b.pos", "F sub/a.txt", "F sub/inner/c.txt",
                                                         "D sub/inner", "D sub", "F z.txt"}));
}

TEST_F(DirIteratorTest, FlatWalkReportsSubfoldersWithoutEnteringThem) {
  dir_.Write("sub/a.txt", "");
  dir_.Write("x.txt", "");
  EXPECT_EQ(Walk("*.*", false), (std::vector<std::string>{"D sub", "F x.txt"}));
}

// The mask ignores case and holds for folders as well. "other" does not match, so it is not
// entered and its e.pos is never seen.
TEST_F(DirIteratorTest, MaskAppliesInEverySubfolderToo) {
  dir_.Write("a.pos", "");
  dir_.Write("b.rtf", "");
  dir_.Write("Archiv.pos/c.POS", "");
  dir_.Write("Archiv.pos/d.rtf", "");
  dir_.Write("other/e.pos", "");
  EXPECT_EQ(Walk("*.pos", true),
            (std::vector<std::string>{"F a.pos", "F Archiv.pos/c.POS", "D Archiv.pos"}));
}

// A mask without a match and a missing folder raise the same error, with the text the system has
// for ENOENT.
TEST_F(DirIteratorTest, NoMatchOrMissingFolderRaisesWithTheSystemsText) {
  dir_.Write("a.rtf", "");
  const std::string expected = SystemErrorMessage(ENOENT);
  for (const std::string& folder : {dir_.Path(), dir_.File("missing")}) {
    try {
      // The folder callback may be null.
      DirIterator(folder.c_str(), "*.pos", false, OnFile, nullptr).Run();
      ADD_FAILURE() << "no exception for " << folder;
    } catch (const EKXException& e) {
      EXPECT_EQ(e.Message(), expected);
    }
  }
}

TEST_F(DirIteratorTest, EmptyFolderWithEveryNameReportsNothingAndRaisesNothing) {
  fs::create_directory(dir_.File("empty"));
  // Entering a folder that has nothing in it raises no error, unlike the failed match above.
  EXPECT_EQ(Walk("*.*", true), std::vector<std::string>{"D empty"});
}

// The filter concerns files only: "sub" is reported with each value. 0x01 picks the file without
// write permission, 0x02 the one whose name starts with a dot and 0x04 none, while 0x20 and 0 let
// all three through.
TEST_F(DirIteratorTest, AttributeFilterPicksFilesByTheirAttributes) {
  dir_.Write("plain.txt", "");
  dir_.Write(".hidden", "");
  // Replaces all permissions by the owner's right to read, which makes the file read-only.
  fs::permissions(dir_.Write("locked.txt", ""), fs::perms::owner_read);
  fs::create_directory(dir_.File("sub"));
  EXPECT_EQ(Walk("*.*", false, 0x01), (std::vector<std::string>{"F locked.txt", "D sub"}));
  gEvents.clear();
  EXPECT_EQ(Walk("*.*", false, 0x02), (std::vector<std::string>{"F .hidden", "D sub"}));
  gEvents.clear();
  EXPECT_EQ(Walk("*.*", false, 0x04), std::vector<std::string>{"D sub"});
  gEvents.clear();
  EXPECT_EQ(Walk("*.*", false, 0x20),
            (std::vector<std::string>{"F .hidden", "F locked.txt", "F plain.txt", "D sub"}));
  gEvents.clear();
  EXPECT_EQ(Walk("*.*", false, 0),
            (std::vector<std::string>{"F .hidden", "F locked.txt", "F plain.txt", "D sub"}));
}

TEST_F(DirIteratorTest, ObjectMethodsAreCalledAfterFunctions) {
  dir_.Write("sub/a.txt", "");
  Recorder recorder;
  // The recorder is bound by address and must live until Run returns.
  DirIterator(dir_.Path().c_str(), "*.*", true, DirIterator::Method(&recorder, &Recorder::File),
              DirIterator::Method(&recorder, &Recorder::Folder))
      .Run();
  EXPECT_EQ(Relative(), (std::vector<std::string>{"f sub/a.txt", "d sub"}));
  gEvents.clear();
  // An empty method is allowed for files; they are passed over in silence and the folder is still
  // reported.
  DirIterator(dir_.Path().c_str(), "*.*", true, DirIterator::Method(),
              DirIterator::Method(&recorder, &Recorder::Folder))
      .Run();
  EXPECT_EQ(Relative(), std::vector<std::string>{"d sub"});
}

TEST_F(DirIteratorTest, FolderWithATrailingOrBackslashSeparatorWalksTheSame) {
  dir_.Write("a.txt", "");
  // The path already ends with a separator, and the reported path must not contain a second one.
  DirIterator((dir_.Path() + "/").c_str(), "*.txt", false, OnFile, nullptr).Run();
  EXPECT_EQ(Relative(), std::vector<std::string>{"F a.txt"});
  gEvents.clear();
  dir_.Write("sub/b.txt", "");
  DirIterator((dir_.Path() + "\\sub").c_str(), "*.txt", false, OnFile, nullptr).Run();
  // The backslash stays in the reported path as it was given, so the raw events are compared;
  // Relative would look for "/" after the root.
  EXPECT_EQ(gEvents, std::vector<std::string>{"F " + dir_.Path() + "\\sub/b.txt"});
}

// The link's target lies outside the walked tree, so x.txt could appear only if the link were
// followed.
TEST_F(DirIteratorTest, LinksToFoldersAreReportedButNotEntered) {
  dir_.Write("elsewhere/x.txt", "");
  fs::create_directory(dir_.File("tree"));
  fs::create_directory_symlink(dir_.File("elsewhere"), dir_.File("tree/link"));
  DirIterator(dir_.File("tree").c_str(), "*.*", true, OnFile, OnFolder).Run();
  EXPECT_EQ(gEvents, std::vector<std::string>{"D " + dir_.File("tree/link")});
}

}  // namespace
