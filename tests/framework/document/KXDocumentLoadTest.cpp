/*
 * Tests TKXDocument::ReadFromFile against a RecordingShell, whose log lets a test compare the
 * exact order of shell calls during a load. A successful load registers the document with the
 * shell, which then owns it, and keeps the file held if it could be opened for writing. When a
 * load is refused or fails, the document stays with the caller, so those tests keep it on the
 * stack or in a unique_ptr. IsFree probes from outside whether a file is still held.
 */
#include "DocumentTesting.h"

#include "MessageSink.h"
#include "TempDir.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class DocumentLoad : public testing::Test {
 protected:
  void SetUp() override { TTestDocument::RegisterClass(); }

  // A document that the shell owns once it registered it.
  static TTestDocument* NewDocument(int window) {
    auto* document = new TTestDocument;
    // The number shows up in the shell's log, window 1 as "w1".
    document->window = FakeWindow(window);
    return document;
  }

  TempDir dir;
  MessageSink messages;
  // Destroyed first of the three members: it puts the previous shell back and then deletes its
  // documents, while the sink and the folder still exist.
  RecordingShell shell;
};

TEST_F(DocumentLoad, ReadsTheBodyHoldsTheFileAndRegistersTheShownWindow) {
  const std::string path = dir.Write("odhad.pos", BodyBytes("tělo"_cp));
  TTestDocument* document = NewDocument(1);
  ASSERT_TRUE(document->ReadFromFile(path));

  EXPECT_EQ(document->body, TKXString("tělo"_cp));
  EXPECT_FALSE(document->IsReadOnly());
  EXPECT_NE(document->GetFileStream(), nullptr);
  EXPECT_FALSE(IsFree(path));
  EXPECT_EQ(document->GetWindow(), FakeWindow(1));
  // The waiting message frames the whole load, and the window is inserted before it is activated,
  // captioned and shown.
  EXPECT_EQ(shell.calls, (ShellCalls{"wait Probíhá načítání souboru ..."_cp, "mru " + path, "insert w1", "activate w1",
                                     "caption w1 " + path, "show w1", "done"}));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DocumentLoad, AMissingFileStillGivesTheEmptyDocumentItsWindow) {
  TTestDocument* document = NewDocument(1);
  ASSERT_TRUE(document->ReadFromFile(dir.File("novy.pos")));
  EXPECT_TRUE(document->body.IsEmpty());
  // With no file on disk there is nothing to hold, yet the load counts as successful.
  EXPECT_EQ(document->GetFileStream(), nullptr);
  EXPECT_EQ(document->windowsCreated, 1);
  EXPECT_EQ(shell.DocumentCount(), 1);
  EXPECT_EQ(shell.calls.back(), "done");
}

// An appraisal gets its window from the methodology its file names: without the file, or with a
// file whose document makes no window, there is nothing to show, and a listed document without
// a window would be closed as one when the program ends.
TEST_F(DocumentLoad, ADocumentThatGivesNoWindowIsReportedAndNotListed) {
  struct Case {
    std::string path;
    std::string reported;
  };
  const std::string existing = dir.Write("odhad.pos", BodyBytes("tělo"_cp));
  const std::string missing = dir.File("neni.pos");
  for (const Case& c : {Case{missing, "Soubor nelze načíst - soubor "_cp + missing + " neexistuje."_cp},
                        Case{existing, "Soubor nelze načíst - k dokumentu nelze vytvořit okno."_cp}}) {
    SCOPED_TRACE(c.path);
    shell.calls.clear();
    std::vector<MessageBoxRequest> shown;
    // The waiting window is down before the message: nothing stands behind it.
    std::vector<std::string> callsWhenShown;
    // Takes the place of the fixture's sink for this call, because the test needs the state of the
    // shell's log at the moment the box appears.
    const MessageBoxHandler previous = SetMessageBoxHandler([&](const MessageBoxRequest& request) -> int {
      shown.push_back(request);
      callsWhenShown = shell.calls;
      return IDOK;
    });
    // An unlisted document has no other owner, so the unique_ptr deletes it; the release below
    // avoids a second delete if the shell took it.
    auto owned = std::make_unique<TTestDocument>();
    TTestDocument* document = owned.get();
    // CreateDocumentWindow then returns null but still counts the attempt.
    document->window = nullptr;

    const bool listed = document->ReadFromFile(c.path);
    // Restored before the checks, because a failing ASSERT leaves the function and the handler
    // refers to variables of this pass.
    SetMessageBoxHandler(previous);

    EXPECT_FALSE(listed);
    // A listed document is the shell's.
    if (listed) owned.release();
    EXPECT_EQ(document->windowsCreated, 1);
    EXPECT_EQ(shell.DocumentCount(), 0);
    // There is no "mru" line: a file that could not be shown does not join the recently used ones.
    EXPECT_EQ(shell.calls, (ShellCalls{"wait Probíhá načítání souboru ..."_cp, "done"}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.reported);
    EXPECT_EQ(shown[0].caption, AnsiString("Upozornění programu Taxaro"_cp));
    // Equal logs mean that no shell call followed the message.
    EXPECT_EQ(callsWhenShown, shell.calls);
    EXPECT_EQ(document->GetFileStream(), nullptr);
  }
  EXPECT_TRUE(IsFree(existing)) << "the file read is released";
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(DocumentLoad, AFileAnotherDocumentShowsIsOnlyBroughtForward) {
  const std::string path = dir.Write("odhad.pos", BodyBytes("tělo"_cp));
  ASSERT_TRUE(NewDocument(1)->ReadFromFile(path));
  // Leaves only the calls of the second load in the log.
  shell.calls.clear();

  // On the stack, because a refused load does not hand it to the shell.
  TTestDocument second;
  second.window = FakeWindow(2);
  EXPECT_FALSE(second.ReadFromFile(path));

  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor " + path +
                                          " je již otevřen. Soubor bude nyní pouze zobrazen a nebude znovu načítán "
                                          "z disku."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, AnsiString("Upozornění"_cp));
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK));
  // No "wait" line appears: the open document is found before reading starts, and its own window
  // w1 comes forward.
  EXPECT_EQ(shell.calls, (ShellCalls{"activate w1", "mru " + path, "show w1"}));
  EXPECT_EQ(second.windowsCreated, 0);
  EXPECT_EQ(second.GetWindow(), nullptr);
  EXPECT_EQ(second.GetFileStream(), nullptr);
}

TEST_F(DocumentLoad, NewDocumentsWithoutAFileNameAreNotTakenForTheSameFile) {
  // Both names are empty and therefore equal, so comparing names alone would refuse the second
  // document.
  ASSERT_TRUE(NewDocument(1)->ReadFromFile(""));
  EXPECT_TRUE(NewDocument(2)->ReadFromFile(""));
  EXPECT_EQ(shell.DocumentCount(), 2);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DocumentLoad, AFileHeldForWritingElsewhereOpensReadOnly) {
  const std::string path = dir.Write("odhad.pos", BodyBytes("tělo"_cp));
  // Held until the test ends. It denies others writing but not reading, so the document can only
  // fall back to a read-only load.
  TFileStream other(path, fmOpenReadWrite | fmShareDenyWrite);
  TTestDocument* document = NewDocument(1);
  ASSERT_TRUE(document->ReadFromFile(path));

  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, AnsiString("Soubor nelze otevřít pro zápis, bude otevřen pro čtení"_cp));
  EXPECT_EQ(messages.Shown()[0].caption, AnsiString("Upozornění"_cp));
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_TASKMODAL | MB_ICONWARNING));
  EXPECT_EQ(document->body, TKXString("tělo"_cp));
  EXPECT_TRUE(document->IsReadOnly());
  // A read-only document keeps no stream, so it does not hold the file itself.
  EXPECT_EQ(document->GetFileStream(), nullptr);
  EXPECT_EQ(shell.DocumentCount(), 1);
}

TEST_F(DocumentLoad, AWriteProtectedFileOpensReadOnly) {
  const std::string path = dir.Write("odhad.pos", BodyBytes("tělo"_cp));
  // Lifted at the end of the test body, before the fixture's folder is destroyed.
  const WriteProtection protection(path);
  if (!protection.Refuses()) GTEST_SKIP() << "this system cannot write-protect a file";
  TTestDocument* document = NewDocument(1);
  ASSERT_TRUE(document->ReadFromFile(path));
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(document->IsReadOnly());
  EXPECT_EQ(document->GetFileStream(), nullptr);
}

TEST_F(DocumentLoad, ATruncatedFileIsReportedAndReleased) {
  // Two places to break off: after the 4-byte length and two of the four letters, and in the
  // middle of the length itself.
  for (const std::string& bytes : {BodyBytes("tělo"_cp).substr(0, 6), std::string("\x01\x00", 2)}) {
    const std::string path = dir.Write("odhad.pos", bytes);
    // A new sink for each pass, so that exactly one box is expected both times.
    MessageSink shown;
    TTestDocument document;
    shell.calls.clear();
    EXPECT_FALSE(document.ReadFromFile(path));

    ASSERT_EQ(shown.Shown().size(), 1u);
    // Only the beginning is compared; the rest depends on the error that was raised.
    EXPECT_EQ(shown.Shown()[0].text.rfind("Soubor nelze načíst - "_cp, 0), 0u) << shown.Shown()[0].text;
    EXPECT_EQ(shown.Shown()[0].caption, AnsiString("Upozornění programu Taxaro"_cp));
    EXPECT_EQ(document.GetFileStream(), nullptr);
    // The document is still alive here, so it is the failed load that let go of the file, not the
    // destructor.
    EXPECT_TRUE(IsFree(path)) << "the file is released";
    EXPECT_EQ(document.windowsCreated, 0);
    EXPECT_EQ(shell.DocumentCount(), 0);
    EXPECT_EQ(shell.calls, (ShellCalls{"wait Probíhá načítání souboru ..."_cp, "done"}));
  }
}

// Stands outside the fixture because that would install a RecordingShell; the class therefore has
// to be registered here.
TEST(DocumentLoadWithoutShell, LoadsAndMakesTheWindowWithNothingToRegister) {
  TTestDocument::RegisterClass();
  TempDir dir;
  const std::string path = dir.Write("odhad.pos", BodyBytes("tělo"_cp));
  TTestDocument document;
  ASSERT_TRUE(document.ReadFromFile(path));
  EXPECT_EQ(document.body, TKXString("tělo"_cp));
  EXPECT_EQ(document.windowsCreated, 1);
  EXPECT_FALSE(IsFree(path));
}

}  // namespace
