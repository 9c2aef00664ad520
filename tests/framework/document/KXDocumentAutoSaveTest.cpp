/*
 * Tests auto-save in its two steps: one call prepares an image of the document, and
 * FlushAutoSaveStream later puts it on disk from a worker thread. The fixture saves one body and
 * then changes it in memory, so the bytes found in a file tell which version was written. A
 * failure on the worker is kept in the document until ShowAutoSaveError reports it.
 */
#include "DocumentTesting.h"

#include "MessageSink.h"
#include "TempDir.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

class DocumentAutoSave : public testing::Test {
 protected:
  void SetUp() override {
    TTestDocument::RegisterClass();
    document.SetKeepBackup(true);
    document.body = "uložené"_cp;
    // The first save finds no older file and so makes no backup; a later odhad.bak can only come
    // from a flush.
    document.WriteToFile(path);
    document.body = "rozepsané"_cp;
  }

  // Flushes on a worker thread while this thread waits, as the shell's auto-save does.
  void FlushOnWorker() {
    std::thread worker([this] { document.FlushAutoSaveStream(); });
    // Joining before returning keeps the two threads from using the document at once and lets the
    // tests check a finished flush.
    worker.join();
  }

  TempDir dir;
  // Initialised from dir, so it must stay declared after it.
  const std::string path = dir.File("odhad.pos");
  MessageSink messages;
  TTestDocument document;
};

TEST_F(DocumentAutoSave, TheFlushRewritesTheDocumentsFileWithItsBackupAndHoldsItAgain) {
  // The name passed here is not used: the auto-save name stays empty and the flush goes to the
  // document's own file.
  document.WriteToAutoSaveStream("ignored");
  EXPECT_TRUE(document.HasAutoSaveStream());
  EXPECT_TRUE(document.GetAutoSaveName().IsEmpty());
  FlushOnWorker();

  EXPECT_EQ(ReadFileBytes(path), BodyBytes("rozepsané"_cp));
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), BodyBytes("uložené"_cp));
  EXPECT_FALSE(document.HasAutoSaveStream());
  EXPECT_TRUE(document.IsWritten());
  EXPECT_NE(document.GetFileStream(), nullptr);
  EXPECT_FALSE(IsFree(path));
  EXPECT_TRUE(document.GetAutoSaveError().IsEmpty());
  document.ShowAutoSaveError();
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DocumentAutoSave, TheRecoveryFlushWritesOnlyTheRecoveryFile) {
  const std::string recovery = dir.File("obnova.rec");
  // Cleared first, so that a flush that wrongly marked the document as saved would show.
  document.SetWritten(false);
  document.WriteToAutoSaveStreamWH(recovery);
  EXPECT_EQ(document.GetAutoSaveName(), TKXString(recovery.c_str()));
  FlushOnWorker();

  EXPECT_FALSE(document.IsWritten()) << "a recovery copy does not save the document";
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("uložené"_cp));
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.bak")));
  EXPECT_FALSE(IsFree(path)) << "the document's own file stays held";
  EXPECT_FALSE(document.HasAutoSaveStream());

  // Loading asks whether to keep the stored file name, so the answer has to be ready beforehand.
  messages.Answer(IDYES);
  std::unique_ptr<TKXDocument> restored(LoadDocumentFile(recovery));
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(dynamic_cast<TTestDocument&>(*restored).body, TKXString("rozepsané"_cp));
  EXPECT_EQ(restored->GetFileName(), TKXString(path.c_str()));
}

TEST_F(DocumentAutoSave, AFailedFlushKeepsTheLastGoodFileAndReportsOnTheMainThread) {
  document.WriteToAutoSaveStream("");
  {
    // A protected folder takes no new entries, so the backup cannot be made. The protection ends
    // with this block, before the results are checked.
    const WriteProtection readOnly(dir.Path());
    if (!readOnly.Refuses()) GTEST_SKIP() << "this system cannot make a folder read-only";
    FlushOnWorker();
  }
  EXPECT_TRUE(messages.Shown().empty()) << "the worker shows nothing";
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("uložené"_cp));
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.bak")));
  EXPECT_FALSE(document.HasAutoSaveStream());
  EXPECT_FALSE(IsFree(path)) << "the document holds its file again";
  EXPECT_NE(AnsiString(document.GetAutoSaveError()).find("záložní kopii"_cp), std::string::npos)
      << document.GetAutoSaveError().c_str();

  document.ShowAutoSaveError();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, AnsiString("Nastala vyjímka"_cp));
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_TASKMODAL | MB_ICONERROR));
  // Showing the error also clears it, so it is reported once.
  EXPECT_TRUE(document.GetAutoSaveError().IsEmpty());
}

TEST_F(DocumentAutoSave, AFailedRecoveryFlushLeavesThePreviousRecoveryFile) {
  // The recovery file has a subfolder of its own, so that protecting it leaves the document's
  // folder writable.
  const std::string recovery = dir.Write("obnova/odhad.rec", "predchozi");
  document.WriteToAutoSaveStreamWH(recovery);
  {
    const WriteProtection readOnly(dir.File("obnova"));
    if (!readOnly.Refuses()) GTEST_SKIP() << "this system cannot make a folder read-only";
    FlushOnWorker();
  }
  EXPECT_EQ(ReadFileBytes(recovery), "predchozi");
  EXPECT_FALSE(document.HasAutoSaveStream());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DocumentAutoSave, WithoutAPreparedImageTheFlushDoesNothing) {
  const auto before = std::filesystem::last_write_time(path);
  document.FlushAutoSaveStream();
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  // Backs up the time check, since a rewrite within one clock step could leave the time unchanged.
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.bak")));
}

}  // namespace
