/*
 * Checks the copies of open documents that are kept for recovery: how they are written, named,
 * restored and announced. The fixture puts documents into a status through Add, WriteRecoveryFiles
 * saves them into a temporary folder, and RestoreRecoveryFolder opens what lies there while a
 * RecordingShell collects the documents and calls. The naming and the announcement text are tested
 * on their own, without a folder.
 */
#include "program/mainwindow/autosave/RecoveryFiles.h"
#include "program/mainwindow/autosave/RecoveryNames.h"
#include "framework/document/KXAppStatus.h"
#include "tests/framework/document/DocumentTesting.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace {

class RecoveryFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    TTestDocument::RegisterClass();
    std::filesystem::create_directories(recovery);
  }

  // The document count serves as the window number, so each document of a status gets a different
  // fake window. An empty file name stands for a document that was never saved.
  TTestDocument* Add(TKXAppStatus& status, const std::string& body, const std::string& fileName = "") {
    auto* document = new TTestDocument;
    document->body = body.c_str();
    document->SetFileName(fileName.c_str());
    status.InsertDocWnd(FakeWindow(status.DocumentCount()), document);
    return document;
  }

  TempDir dir;
  // The order of these members matters: the path is built from the temporary folder above it, and
  // the folder below adds the closing slash to this path.
  const std::string recovery = dir.File("RecoveryAll");
  const TKXString folder = TKXString((recovery + "/").c_str());
  MessageSink messages;
};

TEST_F(RecoveryFilesTest, EveryDocumentGetsItsOwnCopyAndEarlierCopiesGo) {
  dir.Write("RecoveryAll/z minula.pos", "stary");
  {
    // The status lives only in this block, so the documents are restored after it is gone, as in a
    // later run.
    TKXAppStatus status;
    Add(status, "dum", "/odhady/Dum.pos");
    Add(status, "byt");
    Add(status, "chata");
    EXPECT_TRUE(WriteRecoveryFiles(status, folder).IsEmpty());
  }
  const std::set<std::string> copies = FilesIn(recovery);
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_TRUE(copies.count("Dum.pos"));
  EXPECT_FALSE(copies.count("z minula.pos"));

  RecordingShell shell;
  EXPECT_EQ(RestoreRecoveryFolder(folder), 3);
  ASSERT_EQ(shell.documents.size(), 3u);
  std::set<std::string> bodies;
  for (const auto& document : shell.documents) {
    EXPECT_TRUE(document->IsRestored());
    EXPECT_EQ(document->GetFileStream(), nullptr) << "the recovery file is released";
    bodies.insert(dynamic_cast<TTestDocument&>(*document).body.c_str());
  }
  EXPECT_EQ(bodies, (std::set<std::string>{"dum", "byt", "chata"}));
  EXPECT_EQ(std::count_if(shell.calls.begin(), shell.calls.end(),
                          [](const std::string& call) {
                            // The ending has ten bytes in code page 1250, one for each letter. The
                            // size check comes first because a shorter call would make the
                            // subtraction wrap around.
                            return call.rfind("caption", 0) == 0 && call.size() >= 10 &&
                                   call.substr(call.size() - std::string("(obnovený)"_cp).size()) == "(obnovený)"_cp;
                          }),
            3);
}

TEST_F(RecoveryFilesTest, AFailedDocumentIsReportedAndTheOthersAreWritten) {
  TKXAppStatus status;
  Add(status, "prvni", "/a/prvni.pos");
  Add(status, "druhy", "/a/druhy.pos")->failWrite = true;
  Add(status, "treti", "/a/treti.pos");
  const std::string failures = WriteRecoveryFiles(status, folder).c_str();
  EXPECT_EQ(FilesIn(recovery), (std::set<std::string>{"prvni.pos", "treti.pos"}));
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // report opens with the failed file's full path.
  EXPECT_EQ(failures.rfind(std::string("Soubor obnovy ") + recovery + "/druhy.pos se nepodařilo vytvořit.\r\nChyba: "_cp, 0), 0u)
      << failures;
  EXPECT_EQ(failures.substr(failures.size() - 4), "\r\n\r\n");
  EXPECT_EQ(failures.find("prvni"), std::string::npos);
}

TEST_F(RecoveryFilesTest, FilesThatGiveNoDocumentAreSkipped) {
  dir.Write("RecoveryAll/poskozeny.pos", "není dokument"_cp);
  {
    TKXAppStatus status;
    Add(status, "dum", "/odhady/Dum.pos");
    WriteRecoveryFiles(status, folder);
  }
  // Writing the recovery files removes earlier copies, this damaged one included, so it is put
  // back before the restore.
  dir.Write("RecoveryAll/poskozeny.pos", "není dokument"_cp);
  RecordingShell shell;
  EXPECT_EQ(RestoreRecoveryFolder(folder), 1);
  EXPECT_EQ(RestoreRecoveryFolder(TKXString(dir.File("chybi").c_str())), 0);
}

TEST(RecoveryNamesTest, NamesAreUniqueAmongTheOpenDocuments) {
  TTestDocument named, sameName, otherCase, unnamed1, unnamed2;
  named.SetFileName("/a/Dum.pos");
  sameName.SetFileName("/b/Dum.pos");
  otherCase.SetFileName("/c/dum.POS");
  const std::vector<TKXString> names = RecoveryNames({&named, &sameName, &otherCase, &unnamed1, &unnamed2});
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[0], TKXString("Dum.pos"));
  EXPECT_EQ(names[1], TKXString("Dum[2].pos"));
  // Names that differ only in case count as the same, yet each keeps its own spelling. The third
  // document therefore gets number 3 and not a 2 of its own.
  EXPECT_EQ(names[2], TKXString("dum[3].POS"));
  for (const TKXString& name : {names[3], names[4]}) {
    const std::string text = name.c_str();
    const std::string prefix = "Nepojmenovaný["_cp;
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    // After the prefix come eight hexadecimal digits and the five characters of the ending. The
    // search below starts at the first digit and must stop eight places on, at the closing
    // bracket.
    ASSERT_EQ(text.size(), prefix.size() + 8 + 5) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "].pos");
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF", prefix.size()), prefix.size() + 8) << text;
  }
  EXPECT_NE(names[3], names[4]);
  EXPECT_EQ(RecoveryNames({&unnamed1}).front(), names[3]) << "stable while the document is open";
}

TEST(RestoredDocumentsTextTest, TheNumberIsDeclined) {
  const std::string advice = "Pokud je automaticky obnovený odhad v pořádku, uložite jej na původní umístění prostým "
                             "uložením odhadu."_cp;
  // Czech uses one form for 1, another for 2 to 4 and a third from 5 up. The 12 shows that the
  // whole number decides and not its last digit.
  const struct {
    int count;
    const char* middle;
  } cases[] = {{1, "1 odhad.\r\n"}, {2, "2 odhady.\r\n"}, {4, "4 odhady.\r\n"}, {5, "5 odhadů.\r\n"_cp}, {12, "12 odhadů.\r\n"_cp}};
  for (const auto& c : cases)
    EXPECT_EQ(std::string(RestoredDocumentsText(c.count).c_str()),
              std::string("Program obnovil ze zálohy pro obnovení "_cp) + c.middle + advice)
        << c.count;
}

}  // namespace
