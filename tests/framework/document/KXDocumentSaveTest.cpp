/*
 * Saves a TTestDocument through WriteToFile and checks what is then in the folder: the document's
 * bytes, its .bak and any leftover temporary. Most tests make a first save with SavedDocument,
 * then save again under an empty name, which goes to the same path. Failures are provoked by the
 * document's failWrite and failCRC switches, a read-only folder, another holder of the file, or
 * processes killed in the middle of a save. What counts after a failure is which body the file and
 * the backup hold, and whether the document still locks its file.
 */
#include "DocumentTesting.h"

#include "KillDuringSave.h"
#include "MessageSink.h"
#include "TempDir.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/SaveTemporary.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <iterator>

namespace {

class DocumentSave : public testing::Test {
 protected:
  // Runs before each test of the fixture, so RegisterClass has to bear being called again in the
  // same process.
  void SetUp() override { TTestDocument::RegisterClass(); }

  // A document saved once to odhad.pos with the given body.
  std::string SavedDocument(TTestDocument& document, const char* body) {
    const std::string path = dir.File("odhad.pos");
    document.body = body;
    document.WriteToFile(path);
    return path;
  }

  // rfind limited to position 0 can match only at the very start, so this is a prefix test that
  // does not scan the rest of the text.
  static bool StartsWith(const AnsiString& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

  // GoogleTest builds a new fixture for each test, so no test sees the files or messages of
  // another.
  TempDir dir;
  MessageSink messages;
};

TEST_F(DocumentSave, WritesExactlyTheBodyAndKeepsTheFileLockedAgainstOtherWriters) {
  TTestDocument document;
  // The hint is far larger than the body of 12 characters, so a save that reserved 1000 bytes must
  // cut the file back to what it wrote.
  document.sizeHint = 1000;
  const std::string path = SavedDocument(document, "tělo posudku"_cp);

  EXPECT_EQ(ReadFileBytes(path), BodyBytes("tělo posudku"_cp)) << "the image is cut to what was written";
  EXPECT_EQ(document.GetFileName(), TKXString(path.c_str()));
  EXPECT_TRUE(document.IsWritten());
  EXPECT_FALSE(document.IsReadOnly());
  ASSERT_NE(document.GetFileStream(), nullptr);
  EXPECT_EQ(document.crcChecks, 1);
  EXPECT_FALSE(IsFree(path));
  // The lock lives as long as the stream: closing it frees the file for others, and opening it
  // again takes the lock back without another save.
  document.CloseStream();
  EXPECT_TRUE(IsFree(path));
  document.OpenStream();
  EXPECT_FALSE(IsFree(path));
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(DocumentSave, WithoutAnyNameNothingHappens) {
  TTestDocument document;
  // An empty name stands for the name the document already has. Here there is none either, so the
  // save returns quietly, before the checksum and without touching the folder.
  EXPECT_NO_THROW(document.WriteToFile(""));
  EXPECT_FALSE(document.IsWritten());
  EXPECT_EQ(document.crcChecks, 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(DocumentSave, KeepBackupLeavesThePreviousFileUnderTheBackupName) {
  TTestDocument document;
  document.SetKeepBackup(true);
  const std::string path = SavedDocument(document, "první"_cp);
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.bak"))) << "a first save has nothing to keep";
  document.body = "druhá"_cp;
  // The document already has a name, so the empty one saves to the same path, and the file found
  // there becomes the backup.
  document.WriteToFile("");
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("druhá"_cp));
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), BodyBytes("první"_cp));
  EXPECT_FALSE(IsFree(path));
}

// The backup may hold the previous file's own data: the saved file is a file of its own, so
// whatever later changes it in place never reaches the backup.
TEST_F(DocumentSave, TheBackupNeverChangesWithTheSavedFile) {
  TTestDocument document;
  document.SetKeepBackup(true);
  const std::string path = SavedDocument(document, "první"_cp);
  document.body = "druhá"_cp;
  document.WriteToFile("");
  // The document locks out other writers while its stream is open, so it has to let go before the
  // file can be appended to. The append changes the file in place: if the backup were a second
  // name of the same file, the added bytes would show up in it.
  document.CloseStream();
  std::ofstream(path, std::ios::binary | std::ios::app) << "dopsáno jinde"_cp;
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), BodyBytes("první"_cp));
  document.OpenStream();
  document.body = "třetí"_cp;
  document.WriteToFile("");
  // The backup is made from the file as it lies on disk, not from the body last saved, so it
  // includes the bytes added from outside.
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), BodyBytes("druhá"_cp) + "dopsáno jinde"_cp);
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("třetí"_cp));
}

// A save killed at any moment, the backup's second name made or not, leaves the file and its
// backup each a whole body of some save, and the next start finds no temporary left.
TEST_F(DocumentSave, AKilledSaveLeavesTheFileAndItsBackupWholeAndNoTemporaryAfterTheNextStart) {
  const std::string path = dir.File("odhad.pos");
  // Neighbouring saves differ in both letter and length, so a file mixed from two of them can be
  // told from a whole one. For n = 7 the body is 32000 times 'h'.
  const auto body = [](unsigned n) { return std::string(30000 + 1000 * (n % 5), char('a' + n % 26)); };
  // A whole body is a 4-byte length, exactly that many bytes after it, and one letter throughout.
  // The order of the tests matters: the size check protects the memcpy, and length > 0 guarantees
  // that bytes[4] exists before it is read.
  const auto isWholeBody = [](const std::string& bytes) {
    std::uint32_t length = 0;
    if (bytes.size() < 4) return false;
    std::memcpy(&length, bytes.data(), 4);
    return length == bytes.size() - 4 && length > 0 && bytes.find_first_not_of(bytes[4], 4) == std::string::npos;
  };
  const int landed = KillDuringSaves(
      30, dir.Path(),
      [&](unsigned n) {
        // Each save starts with a new document, so nothing passes from one save to the next except
        // the files on disk.
        TTestDocument document;
        document.SetKeepBackup(true);
        document.body = TKXString(body(n).c_str());
        document.WriteToFile(path);
      },
      [&] {
        EXPECT_TRUE(isWholeBody(ReadFileBytes(path))) << ReadFileBytes(path).size() << " bytes";
        // A kill may come before any save had an earlier file to keep, so a missing backup is
        // accepted here. It is demanded only once all the rounds are over.
        if (std::filesystem::exists(dir.File("odhad.bak")))
          EXPECT_TRUE(isWholeBody(ReadFileBytes(dir.File("odhad.bak"))));
      });
  // If each kill came before or after a save, the checks above would hold without proving
  // anything, so at least one has to land inside.
  EXPECT_GT(landed, 0) << "no kill landed inside a save";
  RunAsNextStart([&] { filesys::RemoveStaleSaveTemporaries(dir.Path()); });
  EXPECT_TRUE(SaveTemporariesIn(dir.Path()).empty());
  EXPECT_TRUE(std::filesystem::exists(dir.File("odhad.bak")));
}

// The backup is copied while the body is written: a body that fails leaves the backup of the
// save before, and no copy on its way.
TEST_F(DocumentSave, AFailedBodyLeavesTheBackupOfTheSaveBefore) {
  TTestDocument document;
  document.SetKeepBackup(true);
  const std::string path = SavedDocument(document, "první"_cp);
  document.body = "druhá"_cp;
  document.WriteToFile("");
  document.body = "třetí"_cp;
  document.failWrite = true;
  EXPECT_THROW(document.WriteToFile(""), EKXLowMemoryException);
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("druhá"_cp));
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), BodyBytes("první"_cp));
  // A default directory_iterator is the end, so the distance counts the entries: odhad.pos and
  // odhad.bak, and nothing else.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 2)
      << "no temporary is left";
  // The failed save must leave the document usable: the same body now goes through, and only now
  // does the backup move on from the first body to the second.
  document.failWrite = false;
  document.WriteToFile("");
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("třetí"_cp));
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.bak")), BodyBytes("druhá"_cp));
}

TEST_F(DocumentSave, WithoutKeepBackupNoBackupIsMade) {
  TTestDocument document;
  const std::string path = SavedDocument(document, "první"_cp);
  document.body = "druhá"_cp;
  document.WriteToFile("");
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("druhá"_cp));
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.bak")));
}

// Only a dot in the last part of the path starts an extension, and both kinds of slash end a
// folder name. Cutting at the last dot of the whole path would turn /home/u/.config/x into
// /home/u/.bak. A name without an extension gets .bak added.
TEST(BackupFileName, ReplacesTheExtensionOfTheFileNameOnly) {
  const struct {
    const char* path;
    const char* backup;
  } cases[] = {
      {"/data/odhad.pos", "/data/odhad.bak"},
      {"/data/odhad.2024.pos", "/data/odhad.2024.bak"},
      {"/home/u/.config/x", "/home/u/.config/x.bak"},
      {"/home/u/.config/x.pos", "/home/u/.config/x.bak"},
      {"odhad", "odhad.bak"},
      {"D:\\Odhady.2024\\byt", "D:\\Odhady.2024\\byt.bak"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupFileName(c.path), TKXString(c.backup)) << c.path;
}

TEST_F(DocumentSave, AFailedBodyIsALowMemoryFailureAndKeepsTheLastGoodFile) {
  TTestDocument document;
  document.SetKeepBackup(true);
  const std::string path = SavedDocument(document, "dobrý"_cp);
  document.failWrite = true;
  try {
    document.WriteToFile("");
    FAIL() << "no exception";
  } catch (const EKXLowMemoryException& e) {
    // The message is a fixed text followed by the message of the failure underneath, here the one
    // raised while writing the body.
    EXPECT_EQ(e.Message(), AnsiString("Došlo k chybě při standardním ukládání dokumentu. Pravděpodobně z důvodu "
                                      "nedostatku paměti. \r\nChyba: zápis těla selhal"_cp));
  }
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("dobrý"_cp));
  // The failed save was the first that had a file to keep, so its backup must not appear either.
  EXPECT_FALSE(std::filesystem::exists(dir.File("odhad.bak")));
  EXPECT_FALSE(IsFree(path)) << "the document holds its file again";
}

TEST_F(DocumentSave, AReadOnlyFolderRefusesTheSaveAndKeepsTheFileAndItsBackup) {
  for (const bool keepBackup : {false, true}) {
    // Each round has a folder of its own, so the backup and the write protection of one cannot
    // affect the other. The protection is declared after the folder and therefore ends before it.
    TempDir folder;
    const std::string path = folder.File("odhad.pos");
    TTestDocument document;
    document.SetKeepBackup(keepBackup);
    document.body = "dobrý"_cp;
    document.WriteToFile(path);
    // The text is no body of any save, so finding it later shows the backup was left alone. It has
    // to be written before the folder refuses new files.
    if (keepBackup) folder.Write("odhad.bak", "zaloha");
    document.body = "nový"_cp;

    const WriteProtection readOnly(folder.Path());
    // Some users, such as root, can write to a read-only folder. The skip leaves the whole test,
    // not just this round.
    if (!readOnly.Refuses()) GTEST_SKIP() << "this system cannot make a folder read-only";
    try {
      document.WriteToFile("");
      FAIL() << "no exception";
    } catch (const EKXException& e) {
      // Keeping a backup needs a new file in the folder first: that step fails.
      const char* step = keepBackup
                             ? "Došlo k chybě při ukládání dokumentu. Nepodařilo se vytvořit záložní kopii dokumentu (.bak).\r\nChyba: "_cp
                             : "Došlo k chybě při ukládání dokumentu. Nepodařilo se vytvořit nový soubor dokumentu.\r\nChyba: "_cp;
      EXPECT_TRUE(StartsWith(e.Message(), step)) << e.Message();
    }
    EXPECT_EQ(ReadFileBytes(path), BodyBytes("dobrý"_cp));
    if (keepBackup) {
      EXPECT_EQ(ReadFileBytes(folder.File("odhad.bak")), "zaloha");
    }
    EXPECT_FALSE(IsFree(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), keepBackup ? 2 : 1)
        << "no temporary file is left behind";
  }
}

TEST_F(DocumentSave, AFileHeldForWritingByAnotherHolderIsNotReplaced) {
  const std::string path = dir.Write("odhad.pos", BodyBytes("cizi"));
  // The other holder writes and denies writing to others, so the document can neither take the
  // file over nor replace it.
  TFileStream other(path, fmOpenReadWrite | fmShareDenyWrite);
  TTestDocument document;
  document.body = "můj"_cp;
  try {
    document.WriteToFile(path);
    FAIL() << "no exception";
  } catch (const EKXException& e) {
    // The document keeps no backup here, yet the refusal carries the text of the backup step, so
    // that text alone does not tell that a backup was wanted.
    EXPECT_TRUE(StartsWith(e.Message(), "Došlo k chybě při ukládání dokumentu. Nepodařilo se vytvořit záložní "
                                        "kopii dokumentu (.bak).\r\nChyba: "_cp))
        << e.Message();
  }
  EXPECT_EQ(ReadFileBytes(path), BodyBytes("cizi"));
  // The document never held this file, so it ends without a stream, unlike one that fails to save
  // over its own file and holds that again.
  EXPECT_EQ(document.GetFileStream(), nullptr);
}

TEST_F(DocumentSave, AFailedChecksumIsReportedAfterTheFileWasWritten) {
  TTestDocument document;
  document.failCRC = true;
  try {
    // The exception leaves SavedDocument before it returns the path, which is why the file is
    // looked up by name below.
    SavedDocument(document, "tělo"_cp);
    FAIL() << "no exception";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), AnsiString("Došlo k chybě při ukládání dokumentu. Soubor dokumentu se nepodařilo korektně "
                                      "uložit.\r\nChyba: Chybný kontrolní součet (CRC)"_cp));
  }
  // The checksum is checked once the new file is in place. This exception therefore does not mean
  // the old content was kept: the new body is on disk and the document counts as written.
  EXPECT_TRUE(document.IsWritten());
  EXPECT_EQ(ReadFileBytes(dir.File("odhad.pos")), BodyBytes("tělo"_cp));
}

TEST_F(DocumentSave, TheChecksumHookReadsTheFileJustWritten) {
  TTestDocument document;
  SavedDocument(document, "tělo"_cp);
  // The hook compares the file with the body: a body changed since no longer matches.
  document.body = "jiné"_cp;
  EXPECT_FALSE(document.CheckCRC());
  document.body = "tělo"_cp;
  EXPECT_TRUE(document.CheckCRC());
}

}  // namespace
