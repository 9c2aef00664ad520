#include "program/mainwindow/autosave/AutoSave.h"
#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXAppStatus.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>

namespace {

class AutoSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    TTestDocument::RegisterClass();
    std::filesystem::create_directories(recovery);
    status.SetRecoveryDir((recovery + "/").c_str());
    OptionGroup(ogProgram)->SetBool("Auto save", true);
    OptionGroup(ogProgram)->SetDword("Last Save Time", 0);
  }
  void TearDown() override { FreeOptions(); }

  // A registered document with a change not saved yet; named ones are first saved to their file.
  TTestDocument* Add(const std::string& body, const std::string& path = "") {
    auto* document = new TTestDocument;
    document->body = body.c_str();
    if (!path.empty()) document->WriteToFile(path.c_str());
    document->body = (body + " upraveno").c_str();
    document->SetWritten(false);
    status.InsertDocWnd(FakeWindow(int(status.DocumentCount())), document);
    return document;
  }

  TAutoSave MakeAutoSave() {
    return TAutoSave(status, {[this] { return active; }, [this] { if (onMessages) onMessages(); }, [this](const TKXString&, const TKXString&) { ++progressShown; },
                              [] {}, [this](const TKXString& message) { lowMemoryMessages.push_back(message.c_str()); },
                              [this](const std::function<void()>& work) {
                                if (failWorker) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                                ++workerRuns;
                                TAutoSave::RunOnWorker(work);
                              },
                              [this] { return clock += 10; }});
  }

  TempDir dir;
  const std::string recovery = dir.File("RecoveryAll");
  MessageSink messages;
  TKXAppStatus status;
  bool active = true;
  bool failWorker = false;
  // Runs where the run lets pending window messages through.
  std::function<void()> onMessages;
  int workerRuns = 0;
  int progressShown = 0;
  std::uint64_t clock = 0;
  std::vector<std::string> lowMemoryMessages;
};

TEST_F(AutoSaveTest, NamedDocumentsGoToTheirFilesAndTheOthersToRecoveryCopies) {
  TTestDocument* named = Add("dum", dir.File("dum.pos"));
  TTestDocument* unnamed = Add("byt");
  TTestDocument* restored = Add("chata", dir.File("chata.pos"));
  restored->SetRestored(true);
  TTestDocument* backup = Add("zaloha", dir.File("zaloha.pos"));
  backup->SetReadOnly(true);
  for (TTestDocument* document : {named, unnamed, restored, backup}) document->SetWritten(false);

  TAutoSave autoSave = MakeAutoSave();
  autoSave.Run();

  EXPECT_EQ(ReadFileBytes(dir.File("dum.pos")), BodyBytes("dum upraveno"));
  EXPECT_EQ(ReadFileBytes(dir.File("chata.pos")), BodyBytes("chata")) << "a restored document keeps its file";
  EXPECT_EQ(ReadFileBytes(dir.File("zaloha.pos")), BodyBytes("zaloha")) << "a read-only document is never written";
  const std::set<std::string> copies = FilesIn(recovery);
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_TRUE(copies.count("chata.pos"));
  // Names on the disk are UTF-8.
  EXPECT_EQ(std::count_if(copies.begin(), copies.end(),
                          [](const std::string& name) { return name.rfind("Nepojmenovaný[", 0) == 0; }),
            1);
  // Only a document written to its own file may close without the question to save it.
  EXPECT_TRUE(named->IsWritten());
  EXPECT_FALSE(unnamed->IsWritten());
  EXPECT_FALSE(restored->IsWritten());
  EXPECT_TRUE(autoSave.AutoSavedWhileInactive);
  EXPECT_FALSE(autoSave.Busy());
  EXPECT_EQ(OptionGroup(ogProgram)->GetDword("Last Save Time"), 10u);
}

// A named document whose file holds what it holds is left alone: its file and its backup,
// which keeps the version saved before, stay as they are.
TEST_F(AutoSaveTest, ADocumentWithoutUnsavedChangesLeavesItsFileAndBackup) {
  TTestDocument* named = Add("dum", dir.File("dum.pos"));
  named->SetKeepBackup(true);
  named->body = "dum";
  named->WriteToFile(TKXString());
  named->body = "dum podruhe";
  named->WriteToFile(TKXString());
  ASSERT_TRUE(named->IsWritten());
  MakeAutoSave().Run();
  EXPECT_EQ(ReadFileBytes(dir.File("dum.pos")), BodyBytes("dum podruhe"));
  EXPECT_EQ(ReadFileBytes(dir.File("dum.bak")), BodyBytes("dum")) << "the backup keeps the version before";
}

TEST_F(AutoSaveTest, WithAutoSaveOffEveryWritableDocumentBecomesARecoveryCopy) {
  OptionGroup(ogProgram)->SetBool("Auto save", false);
  TTestDocument* named = Add("dum", dir.File("dum.pos"));
  std::filesystem::create_directories(dir.File("jinde"));
  Add("jiny dum", dir.File("jinde/dum.pos"));
  named->SetWritten(false);
  MakeAutoSave().Run();
  EXPECT_EQ(ReadFileBytes(dir.File("dum.pos")), BodyBytes("dum")) << "the timer never writes over the file";
  EXPECT_EQ(FilesIn(recovery), (std::set<std::string>{"dum.pos", "dum[2].pos"})) << "equal names get their own copies";
  EXPECT_FALSE(named->IsWritten());
}

TEST_F(AutoSaveTest, TicksWhileInactiveSaveOnceUntilTheProgramIsActivatedAndLeftAgain) {
  Add("byt");
  TAutoSave autoSave = MakeAutoSave();
  active = false;
  autoSave.ApplicationDeactivated();
  autoSave.Run();
  autoSave.Run();
  EXPECT_EQ(workerRuns, 1);
  autoSave.ApplicationDeactivated();
  autoSave.Run();
  EXPECT_EQ(workerRuns, 2);
  active = true;
  autoSave.Run();
  autoSave.Run();
  EXPECT_EQ(workerRuns, 4);
}

TEST_F(AutoSaveTest, TheProgressWindowShowsOnlyAfterASlowRun) {
  Add("byt");
  TAutoSave autoSave = MakeAutoSave();
  for (const std::uint32_t lastTime : {300u, 301u}) {
    OptionGroup(ogProgram)->SetDword("Last Save Time", lastTime);
    progressShown = 0;
    autoSave.Run();
    EXPECT_EQ(progressShown, lastTime > 300 ? 1 : 0) << lastTime;
  }
}

TEST_F(AutoSaveTest, AWorkerThatCannotStartKeepsTheEarlierCopies) {
  Add("byt");
  TAutoSave autoSave = MakeAutoSave();
  autoSave.Run();
  const std::set<std::string> earlier = FilesIn(recovery);
  ASSERT_EQ(earlier.size(), 1u);
  failWorker = true;
  EXPECT_THROW(autoSave.Run(), EKXException);
  EXPECT_FALSE(autoSave.Busy()) << "the next tick runs normally";
  EXPECT_EQ(FilesIn(recovery), earlier);
}

TEST_F(AutoSaveTest, CopiesOfClosedDocumentsGoOnlyOnceTheNewOnesExist) {
  dir.Write("RecoveryAll/stary.pos", "z minula");
  Add("byt");
  MakeAutoSave().Run();
  const std::set<std::string> copies = FilesIn(recovery);
  EXPECT_EQ(copies.size(), 1u);
  EXPECT_FALSE(copies.count("stary.pos"));
}

TEST_F(AutoSaveTest, NoCopyGoesIntoAFolderThatOthersMayUse) {
  dir.Write("RecoveryAll/cizi.pos", "cizi");
  TTestDocument* named = Add("dum", dir.File("dum.pos"));
  Add("byt");
  std::filesystem::permissions(dir.Path(), std::filesystem::perms::others_all, std::filesystem::perm_options::add);
  TAutoSave autoSave = MakeAutoSave();
  autoSave.Run();
  EXPECT_TRUE(lowMemoryMessages.empty()) << "a refused folder is no shortage of memory";
  EXPECT_FALSE(autoSave.LowMemoryExit);
  EXPECT_EQ(FilesIn(recovery), std::set<std::string>{"cizi.pos"}) << "nothing written, nothing removed";
  EXPECT_EQ(ReadFileBytes(dir.File("dum.pos")), BodyBytes("dum upraveno")) << "a document's own file is still saved";
  EXPECT_TRUE(named->IsWritten());
}

TEST_F(AutoSaveTest, ALowMemoryFailureEndsTheRunAndStopsFurtherRuns) {
  Add("dum", dir.File("dum.pos"));
  TTestDocument* failing = Add("byt");
  failing->failWrite = true;
  TAutoSave autoSave = MakeAutoSave();
  autoSave.Run();
  ASSERT_EQ(lowMemoryMessages.size(), 1u);
  EXPECT_EQ(lowMemoryMessages[0].rfind("Došlo k chybě při automatickém ukládání odhadu. Pravděpodobně z důvodu "
                                       "nedostatku paměti. \r\nChyba: "_cp,
                                       0),
            0u);
  EXPECT_TRUE(autoSave.LowMemoryExit);
  EXPECT_EQ(workerRuns, 0);
  autoSave.Run();
  EXPECT_EQ(lowMemoryMessages.size(), 1u) << "no run after the failure";
}

// Window messages run between the documents: the user may store an entry into, or save, a
// document whose image is already made. Its older image must neither hide the change nor go
// over the newer save.
TEST_F(AutoSaveTest, WhatTheUserDoesToADocumentAfterItsImageWasMadeIsNeitherLostNorOverwritten) {
  struct Case {
    const char* what;
    bool saved;           // "Uložit" (F2) in the same window
    bool changedAfter;    // an entry stored (Tab, a check box) after that
    const char* file;     // what the file then holds
    const char* backup;   // and its backup
    bool written;
  };
  for (const Case& c : {Case{"an entry stored", false, true, "dum upraveno", "dum", false},
                        Case{"a save", true, false, "dum zmena", "dum", true},
                        Case{"a save and another entry", true, true, "dum zmena", "dum", false}}) {
    SCOPED_TRACE(c.what);
    TempDir files;
    TTestDocument* first = Add("dum", files.File("dum.pos"));
    first->SetKeepBackup(true);
    Add("chata", files.File("chata.pos"));
    int calls = 0;
    // The first document's image is made; the second's turn comes.
    onMessages = [&] {
      if (++calls != 2) return;
      first->body = "dum zmena";
      if (c.saved) first->WriteToFile(TKXString());
      if (c.changedAfter) first->SetWritten(false);
    };
    TAutoSave autoSave = MakeAutoSave();
    autoSave.Run();
    EXPECT_EQ(first->IsWritten(), c.written) << "a document with a change not in its file asks to be saved";
    EXPECT_EQ(ReadFileBytes(files.File("dum.pos")), BodyBytes(c.file));
    EXPECT_EQ(ReadFileBytes(files.File("dum.bak")), BodyBytes(c.backup));
    EXPECT_EQ(ReadFileBytes(files.File("chata.pos")), BodyBytes("chata upraveno"));

    // The next tick takes what the first one could not.
    onMessages = nullptr;
    autoSave.Run();
    EXPECT_TRUE(first->IsWritten());
    EXPECT_EQ(ReadFileBytes(files.File("dum.pos")), BodyBytes("dum zmena"));
    while (status.DocumentCount() > 0) status.DeleteDocWnd(status.GetDocWindow(0));
  }
}

// The session's end (SIGTERM) is handled among the messages that run between two documents: it
// stores the entry being typed and copies every unsaved document. A close that does not finish
// (a modal window stays, the user keeps an appraisal) lets the run go on; what the session's end
// kept must stay on the disk.
TEST_F(AutoSaveTest, CopiesTheSessionsEndWritesDuringARunAreNeitherOverwrittenNorRemoved) {
  struct Case {
    const char* what;
    bool ownFiles;  // "Auto save": the run writes the named documents over their files
  };
  for (const Case& c : {Case{"the run writes recovery copies", false},
                        Case{"the run writes the documents' own files", true}}) {
    SCOPED_TRACE(c.what);
    OptionGroup(ogProgram)->SetBool("Auto save", c.ownFiles);
    TempDir files;
    TTestDocument* first = Add("dum", files.File("dum.pos"));
    Add("chata", files.File("chata.pos"));
    int calls = 0;
    // The first document's image is made; the session ends before the second's turn.
    onMessages = [&] {
      if (++calls != 2) return;
      first->body = "dum zmena";
      first->SetWritten(false);
      WriteUnsavedRecoveryFiles(status, status.GetRecoveryDir());
    };
    TAutoSave autoSave = MakeAutoSave();
    autoSave.Run();
    ASSERT_TRUE(FilesIn(recovery).count("dum.pos")) << "the copy of the session's end is still there";
    EXPECT_NE(ReadFileBytes(recovery + "/dum.pos").find("dum zmena"), std::string::npos)
        << "the run's older image did not go over it";
    EXPECT_FALSE(first->IsWritten());
    const std::string second = c.ownFiles ? files.File("chata.pos") : recovery + "/chata.pos";
    EXPECT_NE(ReadFileBytes(second).find("chata upraveno"), std::string::npos);

    // The next tick saves what the session's end kept, and its copies go once they are older.
    onMessages = nullptr;
    autoSave.Run();
    if (c.ownFiles) {
      EXPECT_EQ(ReadFileBytes(files.File("dum.pos")), BodyBytes("dum zmena"));
      EXPECT_TRUE(FilesIn(recovery).empty());
    } else {
      EXPECT_NE(ReadFileBytes(recovery + "/dum.pos").find("dum zmena"), std::string::npos);
      EXPECT_EQ(FilesIn(recovery), (std::set<std::string>{"chata.pos", "dum.pos"}));
    }
    while (status.DocumentCount() > 0) status.DeleteDocWnd(status.GetDocWindow(0));
    std::filesystem::remove_all(recovery);
    std::filesystem::create_directories(recovery);
  }
}

// An unnamed appraisal restored at the start gets a new copy name in this run; when the session
// ends before the first tick, the copy it came from must not come back as a second appraisal.
TEST_F(AutoSaveTest, TheSessionsEndRemovesTheCopiesOfNoOpenDocumentOnceItsOwnAreWritten) {
  dir.Write("RecoveryAll/Nepojmenovany[0BDC0DE0].pos", "byt z minula");
  TTestDocument* restored = Add("byt");
  restored->SetRestored(true);
  TTestDocument* saved = Add("dum", dir.File("dum.pos"));
  saved->SetWritten(true);
  dir.Write("RecoveryAll/dum.pos", "dum z minula");

  WriteUnsavedRecoveryFiles(status, status.GetRecoveryDir());

  const std::set<std::string> copies = FilesIn(recovery);
  EXPECT_FALSE(copies.count("Nepojmenovany[0BDC0DE0].pos")) << "the restored appraisal's earlier copy is gone";
  EXPECT_TRUE(copies.count("dum.pos")) << "an open document's copy stays";
  ASSERT_EQ(copies.size(), 2u);
  for (const std::string& copy : copies)
    if (copy != "dum.pos") EXPECT_NE(ReadFileBytes(recovery + "/" + copy).find("byt upraveno"), std::string::npos);
}

TEST_F(AutoSaveTest, AWindowClosedDuringTheRunLeavesEachCopyUnderItsOwnDocumentsName) {
  OptionGroup(ogProgram)->SetBool("Auto save", false);
  Add("prvni", dir.File("prvni.pos"));
  Add("druhy", dir.File("druhy.pos"));
  Add("treti", dir.File("treti.pos"));
  int calls = 0;
  // The first window closes while the second document's turn comes: the third moves up.
  onMessages = [this, &calls] {
    if (++calls == 2) status.DeleteDocWnd(FakeWindow(0));
  };
  MakeAutoSave().Run();
  const std::set<std::string> copies = FilesIn(recovery);
  ASSERT_TRUE(copies.count("treti.pos")) << "the document that moved up keeps its own name";
  EXPECT_NE(ReadFileBytes(recovery + "/treti.pos").find("treti upraveno"), std::string::npos);
  if (copies.count("druhy.pos"))
    EXPECT_NE(ReadFileBytes(recovery + "/druhy.pos").find("druhy upraveno"), std::string::npos);
}

}  // namespace
