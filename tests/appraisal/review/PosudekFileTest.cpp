/*
 * Saves an appraisal to a real file in a temporary directory and opens it again, covering the
 * read-only second open, the backup, damaged files and recovery. A saved review keeps its file
 * stream, so the tests call CloseStream before a second document is to hold the file itself.
 * Refusals are seen as a false result plus a message box caught by MessageSink, which therefore
 * has to exist before the read.
 */
#include "TestMethodology.h"

#include "core/data/KXList.h"
#include "framework/document/KXDocument.h"
#include "MessageSink.h"
#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

using reviewtest::AddObject;
using reviewtest::TestMethodology;

namespace {

std::string Bytes(TKXReview& review) {
  TMemoryStream stream;
  review.Write(&stream);
  return std::string(stream.Bytes());
}

void Overwrite(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The appraisal window stands in as an address that the tests never follow.
TKXForm* FakeWindow(TKXReview*) {
  // Static, so every call gives the same address and the recovery test can compare the window with
  // FakeWindow(nullptr).
  static char window;
  return reinterpret_cast<TKXForm*>(&window);
}

bool Shows(const MessageSink& sink, const char* text) {
  for (const MessageBoxRequest& box : sink.Shown())
    if (box.text.find(text) != std::string::npos) return true;
  return false;
}

class PosudekFileTest : public ::testing::Test {
 protected:
  PosudekFileTest() {
    TKXObject* house = AddObject(review, m.buildings, false, "Dům"_cp);
    house->GetMethod(0)->GetData().SetDouble("Cena", 1500.0);
    // The cost method does not take part by itself; without this its 1500 would be missing from
    // the total.
    house->GetMethod(0)->SetTakesPart(true);
  }

  TestMethodology m;
  TKXReview review{m.methodology};
  TempDir dir;
  const std::string path = dir.File("odhad.pos");
};

TEST_F(PosudekFileTest, ASavedAppraisalOpensWithItsObjectsAndHoldsItsFile) {
  review.WriteToFile(path.c_str());
  EXPECT_TRUE(review.IsWritten());
  ASSERT_NE(review.GetFileStream(), nullptr);
  EXPECT_TRUE(review.CheckCRC());
  // The file holds exactly the bytes Write gives a stream, with nothing added around them.
  EXPECT_EQ(ReadFileBytes(path), Bytes(review));

  // While the first document holds the file, another opens it to read only.
  MessageSink sink;
  TKXReview readOnly;
  ASSERT_TRUE(readOnly.ReadFromFile(path.c_str()));
  EXPECT_TRUE(readOnly.IsReadOnly());
  EXPECT_EQ(readOnly.Objects(false)->GetCount(), 1);

  // Releases the file, so the next document gets a stream of its own and does not open to read
  // only.
  review.CloseStream();
  TKXReview opened;
  ASSERT_TRUE(opened.ReadFromFile(path.c_str()));
  EXPECT_EQ(opened.GetFileName(), path.c_str());
  ASSERT_NE(opened.GetFileStream(), nullptr);
  EXPECT_TRUE(opened.CheckCRC());
  auto* house = static_cast<TKXObject*>(opened.Objects(false)->GetItem(0));
  EXPECT_EQ(house->GetSection(), m.buildings);
  EXPECT_DOUBLE_EQ(house->TotalValue(), 1500.0);
}

TEST_F(PosudekFileTest, ASecondSaveKeepsTheFirstAsBackup) {
  EXPECT_TRUE(review.GetKeepBackup());
  review.WriteToFile(path.c_str());
  const std::string first = ReadFileBytes(path);
  // Makes the second save differ from the first, so the backup and the new file can be told apart.
  review.GetRootData().SetString("Poznamka", "druhé"_cp);
  review.WriteToFile(path.c_str());
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), first);
  EXPECT_NE(ReadFileBytes(path), first);
}

TEST_F(PosudekFileTest, AFileChangedOnDiskFailsItsChecksum) {
  review.WriteToFile(path.c_str());
  std::string bytes = ReadFileBytes(path);
  // Flips one bit and keeps the length, so the checksum is what has to notice, not the size.
  bytes[bytes.size() / 2] ^= 0x10;
  Overwrite(path, bytes);
  EXPECT_FALSE(review.CheckCRC());
  review.CloseStream();

  MessageSink sink;
  TKXReview opened;
  EXPECT_FALSE(opened.ReadFromFile(path.c_str()));
  EXPECT_TRUE(Shows(sink, "načítaný soubor je poškozen - chybný kontrolní součet."_cp));
  EXPECT_EQ(opened.GetFileStream(), nullptr);
}

TEST_F(PosudekFileTest, ATruncatedFileIsRefusedAndReleased) {
  review.WriteToFile(path.c_str());
  review.CloseStream();
  const std::string bytes = ReadFileBytes(path);
  // Nine bytes short, the file no longer matches its stored size, and that message is the one
  // shown, not the checksum one.
  Overwrite(path, bytes.substr(0, bytes.size() - 9));
  MessageSink sink;
  TKXReview opened;
  EXPECT_FALSE(opened.ReadFromFile(path.c_str()));
  EXPECT_TRUE(Shows(sink, "načítaný soubor je poškozen - chybná velikost uloženého souboru."_cp));
  EXPECT_EQ(opened.GetFileStream(), nullptr);
}

TEST_F(PosudekFileTest, ARecoveryFileRestoresTheAppraisal) {
  m.methodology->windowBuilder = FakeWindow;
  review.SetFileName(path.c_str());
  const std::string recovery = dir.File("obnova.rec");
  review.WriteToFileWH(recovery.c_str());
  MessageSink sink;
  // Queued before the load, because the question about the stored file name is put while
  // LoadDocumentFile runs.
  sink.Answer(IDNO);
  std::unique_ptr<TKXDocument> restored(LoadDocumentFile(recovery.c_str()));
  ASSERT_NE(restored, nullptr);
  auto* appraisal = dynamic_cast<TKXReview*>(restored.get());
  ASSERT_NE(appraisal, nullptr);
  EXPECT_EQ(appraisal->GetWindow(), FakeWindow(nullptr));
  // Declined, the stored name is not taken: the next save asks for a name.
  EXPECT_EQ(appraisal->TKXDocument::GetFileName(), "");
  auto* house = static_cast<TKXObject*>(appraisal->Objects(false)->GetItem(0));
  EXPECT_EQ(house->GetDocument(), appraisal);
  EXPECT_DOUBLE_EQ(house->TotalValue(), 1500.0);
}

}  // namespace
