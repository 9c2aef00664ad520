/*
 * Tests recovery files, which WriteToFileWH writes and LoadDocumentFile turns back into a
 * document. Such a file holds the class name, the document's file name and the body, so the loader
 * can create the right class without being told. A stored file name decides where a later save
 * would write, so the user is asked before it is kept, and the MessageSink supplies the answer.
 * Content that cannot be read gives null, and without a shell the test owns the document it gets.
 */
#include "DocumentTesting.h"

#include "MessageSink.h"
#include "TempDir.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Names are stored in the same form as the body: "TTestDocument" takes 4 bytes of length and 13 of
// text.
std::string LibraryString(const std::string& text) { return BodyBytes(text); }

class DocumentRecovery : public testing::Test {
 protected:
  void SetUp() override { TTestDocument::RegisterClass(); }

  // The recovery form of a test document saved as odhad.pos.
  std::string WrittenRecoveryFile(const char* body) {
    TTestDocument document;
    document.body = body;
    // Only sets the name; odhad.pos itself is not created, and later checks depend on that.
    document.SetFileName(original.c_str());
    const std::string path = dir.File("obnova.rec");
    document.WriteToFileWH(path);
    return path;
  }

  TempDir dir;
  const std::string original = dir.File("odhad.pos");
  MessageSink messages;
};

TEST_F(DocumentRecovery, WritesTheClassNameTheFileNameAndTheBody) {
  const std::string path = WrittenRecoveryFile("tělo"_cp);
  EXPECT_EQ(ReadFileBytes(path), LibraryString("TTestDocument") + LibraryString(original) + BodyBytes("tělo"_cp));
}

TEST_F(DocumentRecovery, RestoresTheDocumentAndKeepsItsFileNameWhenTheUserConfirmsIt) {
  const std::string path = WrittenRecoveryFile("tělo"_cp);
  // Takes over the restored document and deletes it at the end of the test, so no unique_ptr is
  // used here.
  RecordingShell shell;
  messages.Answer(IDYES);
  TKXDocument* restored = LoadDocumentFile(path);
  ASSERT_NE(restored, nullptr);

  auto* document = dynamic_cast<TTestDocument*>(restored);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->body, TKXString("tělo"_cp));
  EXPECT_EQ(document->GetFileName(), TKXString(original.c_str()));
  EXPECT_EQ(document->GetFileStream(), nullptr) << "the recovery file is not kept open";
  EXPECT_TRUE(IsFree(path));
  // Unlike ReadFromFile, restoring shows no waiting message: the log has neither "wait" nor
  // "done".
  EXPECT_EQ(shell.calls,
            (ShellCalls{"mru " + original, "insert w0", "activate w0", "caption w0 " + original, "show w0"}));

  ASSERT_EQ(messages.Shown().size(), 1u);
  const MessageBoxRequest& question = messages.Shown()[0];
  EXPECT_NE(question.text.find(original), std::string::npos) << "the user sees where saving would write";
  // The low four bits of the flags hold the set of buttons; the mask removes the icon and the
  // default button.
  EXPECT_EQ(question.flags & 0xF, unsigned(MB_YESNO));
  EXPECT_EQ(DefaultMessageBoxAnswer(question.flags), IDNO) << "an unattended answer declines";
}

TEST_F(DocumentRecovery, AStoredFileNameTheUserDeclinesLeavesADocumentWithoutAFile) {
  const std::string path = WrittenRecoveryFile("tělo"_cp);
  messages.Answer(IDNO);
  std::unique_ptr<TKXDocument> restored(LoadDocumentFile(path));
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(restored->GetFileName().IsEmpty());
  EXPECT_EQ(dynamic_cast<TTestDocument&>(*restored).body, TKXString("tělo"_cp));

  // Saving it without a name writes nowhere.
  restored->WriteToFile("");
  // ReadFileBytes gives an empty string for a file that does not exist, so this shows that nothing
  // was saved under the declined name.
  EXPECT_TRUE(ReadFileBytes(original).empty());
}

TEST_F(DocumentRecovery, ADocumentNeverSavedIsRestoredWithoutAQuestion) {
  TTestDocument document;
  document.body = "nový"_cp;
  const std::string path = dir.File("novy.rec");
  document.WriteToFileWH(path);
  std::unique_ptr<TKXDocument> restored(LoadDocumentFile(path));
  ASSERT_NE(restored, nullptr);
  // No name was stored, so there is nothing to confirm.
  EXPECT_TRUE(restored->GetFileName().IsEmpty());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DocumentRecovery, RefusesFilesThatNameNoDocumentClassOrEndEarly) {
  // What follows the class name in a valid file, so that a row can spoil one part and leave the
  // rest intact.
  const std::string body = LibraryString(original) + BodyBytes("tělo"_cp);
  // The name with a zero byte is 13 letters, the zero and an "x", hence the length 15. The
  // shortened file name keeps its 4-byte length and two characters. The oversized class name
  // claims 2147483647 bytes where five follow.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a class that is no document", LibraryString("TKXList") + body},
      {"an unknown class", LibraryString("TNeznamy") + body},
      {"the abstract base", LibraryString("TKXDocument") + body},
      {"a class name with a 0 byte", LibraryString(std::string("TTestDocument\0x", 15)) + body},
      {"a truncated body", LibraryString("TTestDocument") + body.substr(0, body.size() - 2)},
      {"a truncated file name", LibraryString("TTestDocument") + body.substr(0, 6)},
      {"a class name longer than the file", std::string("\xFF\xFF\xFF\x7F", 4) + "TTest"},
      {"an empty file", ""},
  };
  for (const auto& c : cases) {
    const std::string path = dir.Write("cizi.rec", c.bytes);
    EXPECT_EQ(LoadDocumentFile(path), nullptr) << c.what;
    // Checked on every row, since a refused file must be closed as well.
    EXPECT_TRUE(IsFree(path)) << c.what;
  }
  EXPECT_TRUE(messages.Shown().empty()) << "no question before the document is read";
}

TEST_F(DocumentRecovery, AMissingRecoveryFileRaises) {
  // Differs from unreadable content, which gives null: here there is no file to open.
  EXPECT_THROW(LoadDocumentFile(dir.File("chybi.rec")), EFOpenError);
}

TEST_F(DocumentRecovery, WritingReplacesAnOlderRecoveryFile) {
  // Old bytes left behind the new content would show up in the comparison.
  dir.Write("obnova.rec", std::string(100, 'x'));
  const std::string path = WrittenRecoveryFile("tělo"_cp);
  EXPECT_EQ(ReadFileBytes(path), LibraryString("TTestDocument") + LibraryString(original) + BodyBytes("tělo"_cp));
}

TEST_F(DocumentRecovery, AFailedWriteLeavesThePreviousRecoveryFileWhole) {
  const std::string path = WrittenRecoveryFile("tělo"_cp);
  const std::string previous = ReadFileBytes(path);
  TTestDocument failing;
  // Makes the body's Write throw, so the failure comes while the recovery file is being written.
  failing.failWrite = true;
  EXPECT_THROW(failing.WriteToFileWH(path), EWriteError);
  EXPECT_EQ(ReadFileBytes(path), previous);
  // One entry in the folder means that the failed write left no partial file, and also that
  // odhad.pos was not created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "nothing is left beside it";
  EXPECT_FALSE(failing.IsWritten());
}

}  // namespace
