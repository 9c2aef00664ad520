/*
 * Checks how the recently opened files travel between the program options and the application
 * status, and how they become numbered menu entries. The tests put real files of a temporary
 * folder into the list, remove some or open them as documents, and then read the outcome through
 * Stored or from the returned entries. The options are reached through a global function, so they
 * are freed after each test and no stored entry carries over to the next.
 */
#include "program/mainwindow/files/RecentFiles.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXAppStatus.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class RecentFilesTest : public testing::Test {
 protected:
  void TearDown() override { FreeOptions(); }

  std::string Stored(int index) { return OptionGroup(ogProgram)->GetString("MRU List.%", std::uint16_t(index)).c_str(); }

  TempDir dir;
  TKXAppStatus status;
};

TEST_F(RecentFilesTest, TheStoredListComesBackInItsOrderAndGoesBackWithoutMissingFiles) {
  TKXDataObject& program = *OptionGroup(ogProgram);
  std::vector<std::string> files;
  for (int i = 0; i < kStoredMRUItems; ++i) {
    files.push_back(dir.Write("odhad" + std::to_string(i) + ".pos", "x"));
    program.SetString("MRU List.%", files.back().c_str(), std::uint16_t(i));
  }
  // The limit lies above the twenty stored entries, so the size checked below comes from what is
  // read and not from this maximum.
  status.SetMaxMRUItems(25);
  LoadRecentFiles(status, program);
  ASSERT_EQ(status.MRUItems().size(), std::size_t(kStoredMRUItems)) << "only the twenty stored entries are read";
  for (int i = 0; i < kStoredMRUItems; ++i) EXPECT_EQ(status.MRUItems()[i], TKXString(files[i].c_str()));

  std::remove(files[1].c_str());
  // Adding a file that is already listed moves it to the front. With file 1 deleted the stored
  // order is 5, 0, 2, 3, 4, 6 and so on to 19, which makes nineteen entries: file 19 lands at
  // index 18 and index 19 is emptied.
  status.AddMRUItem(files[5].c_str());
  StoreRecentFiles(status, program);
  EXPECT_EQ(Stored(0), files[5]);
  EXPECT_EQ(Stored(1), files[0]);
  EXPECT_EQ(Stored(2), files[2]) << "a deleted file is left out";
  EXPECT_EQ(Stored(18), files[19]);
  EXPECT_EQ(Stored(19), "");
}

TEST_F(RecentFilesTest, EntriesSkipMissingAndOpenFilesAndAreNumberedWithoutGaps) {
  TTestDocument::RegisterClass();
  const std::string first = dir.Write("prvni.pos", "1");
  const std::string open = dir.Write("otevreny.pos", "2");
  const std::string third = dir.Write("treti.pos", "3");
  const std::string fourth = dir.Write("ctvrty.pos", "4");
  // The latest file added comes first, so the paths are added in reverse of the order expected in
  // the menu.
  for (const std::string& path : {fourth, third, dir.File("smazany.pos"), open, first}) status.AddMRUItem(path.c_str());
  auto* document = new TTestDocument;
  document->SetFileName(open.c_str());
  status.InsertDocWnd(FakeWindow(0), document);

  const std::vector<RecentFileEntry> entries = RecentFileEntries(status, 5);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Caption, TKXString("1. prvni.pos"));
  EXPECT_EQ(entries[1].Caption, TKXString("2. treti.pos"));
  EXPECT_EQ(entries[2].Caption, TKXString("3. ctvrty.pos"));
  EXPECT_EQ(entries[2].Path, TKXString(fourth.c_str()));
  EXPECT_EQ(RecentFileEntries(status, 2).size(), 2u) << "the menu shows at most the number asked";
}

// While the program runs the list goes to the options as it stands: the open file stays listed
// so that a run ending without its shut-down keeps it, a deleted one is left out and the rest
// of the stored list is emptied.
TEST_F(RecentFilesTest, TheListAsItStandsKeepsTheOpenFilesAndLeavesOutDeletedOnes) {
  TTestDocument::RegisterClass();
  TKXDataObject& program = *OptionGroup(ogProgram);
  // Every stored place holds an old name beforehand, so the empty ones found below must have been
  // cleared by the store.
  for (int i = 0; i < kStoredMRUItems; ++i) program.SetString("MRU List.%", "stary.pos", std::uint16_t(i));
  const std::string first = dir.Write("prvni.pos", "1");
  const std::string open = dir.Write("otevreny.pos", "2");
  for (const std::string& path : {first, dir.File("smazany.pos"), open}) status.AddMRUItem(path.c_str());
  auto* document = new TTestDocument;
  document->SetFileName(open.c_str());
  status.InsertDocWnd(FakeWindow(0), document);

  StoreListedRecentFiles(status, program);
  EXPECT_EQ(Stored(0), open);
  EXPECT_EQ(Stored(1), first);
  for (int i = 2; i < kStoredMRUItems; ++i) EXPECT_EQ(Stored(i), "") << i;
  // The document is still open here, so its file drops out and the other one moves up from index 1
  // to 0.
  StoreRecentFiles(status, program);
  EXPECT_EQ(Stored(0), first) << "the shut-down's list leaves the open file out";
}

}  // namespace
