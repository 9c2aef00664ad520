/*
 * Tests reading and editing the user's phrases in kontexty.ini. SetPhrases changes only the
 * object's own state; Commit writes the file and refreshes ContextTextsIni, the copy the program
 * works with. The folder, the mailboxes and that copy are global, so the fixture sets them up and
 * resets them around each test, with a temporary folder as the user's.
 */
#include "report/contexts/ContextPhraseFile.h"

#include "appraisal/sections/texts/ContextTexts.h"
#include "core/errors/KXException.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<AnsiString>;

class ContextPhraseFileTest : public testing::Test {
 protected:
  ContextPhraseFileTest() {
    // The callback captures this and may run at any later time, so the destructor has to unset it
    // before folder is destroyed.
    SetContextTextsFolder([this] { return TKXString(folder.Path().c_str()); });
    // This mailbox appears later as an extra phrase in the program's copy, though not in the file.
    SetHsAppraisalMailboxes("odhady@hs.example", "");
  }
  ~ContextPhraseFileTest() override {
    FreeContextTexts();
    SetContextTextsFolder(nullptr);
    SetHsAppraisalMailboxes("", "");
  }

  TempDir folder;
};

TEST_F(ContextPhraseFileTest, ThePhrasesAreTheTextsAfterTheFirstEqualsSign) {
  folder.Write("kontexty.ini",
               "[HS Email]\r\n7=a@b.cz\r\nx=c=d\r\nbez rovnítka\r\n12=\r\n[Ulice]\r\n0=Hlavní\r\n"_cp);
  const TContextPhraseFile phrases;
  EXPECT_EQ(phrases.FileName(), folder.File("kontexty.ini"));
  // Keys are dropped: "x=c=d" gives "c=d", a line without an equals sign is kept whole, and "12="
  // gives an empty phrase.
  EXPECT_EQ(phrases.Phrases("HS Email"), (Lines{"a@b.cz", "c=d", "bez rovnítka"_cp, ""}));
  EXPECT_EQ(phrases.Phrases("Ulice"), Lines{"Hlavní"_cp});
  EXPECT_EQ(phrases.Phrases("Chybí"_cp), Lines{});
  // Contexts lists just HS Email, although the file has a section Ulice that can also be read.
  EXPECT_EQ(TContextPhraseFile::Contexts(), Lines{"HS Email"});
}

// Whatever keys the lines had, they are stored under "0", "1", ... in the order given; the
// file is written only by Commit, and the program's copy follows it then.
TEST_F(ContextPhraseFileTest, NewPhrasesAreNumberedFromZeroAndReachTheFileOnCommit) {
  const std::string before = "[HS Email]\r\n5=stará\r\n9=druhá\r\n[Ulice]\r\n0=Hlavní\r\n"_cp;
  folder.Write("kontexty.ini", before);
  // Loads the program's copy from the old file first, so that the check at the end proves that
  // Commit replaced it.
  LoadContextTexts();
  TContextPhraseFile phrases;
  phrases.SetPhrases("HS Email", {"nová"_cp, "x=y", "druhá"_cp});
  EXPECT_EQ(phrases.Phrases("HS Email"), (Lines{"nová"_cp, "x=y", "druhá"_cp}));
  EXPECT_EQ(ReadFileBytes(folder.File("kontexty.ini")), before);

  phrases.Commit();
  const TMemIniFile written = TMemIniFile::Load(folder.File("kontexty.ini"));
  // "x=y" is stored as "1=x=y"; cutting at the first equals sign on reading gives the phrase back
  // unchanged.
  EXPECT_EQ(written.ReadSectionValues("HS Email"), (Lines{"0=nová"_cp, "1=x=y", "2=druhá"_cp}));
  EXPECT_EQ(written.ReadSectionValues("Ulice"), Lines{"0=Hlavní"_cp});
  ASSERT_NE(ContextTextsIni, nullptr);
  // The program's copy has one line more than the file: the fixture's mailbox under 2147483647,
  // the largest signed 32-bit number, which keeps it clear of the phrases numbered from zero.
  EXPECT_EQ(ContextTextsIni->ReadSectionValues("HS Email"),
            (Lines{"0=nová"_cp, "1=x=y", "2=druhá"_cp, "2147483647=odhady@hs.example"}));
}

TEST_F(ContextPhraseFileTest, NoLinesLeaveAnEmptySection) {
  folder.Write("kontexty.ini", "[HS Email]\r\n0=a@b.cz\r\n");
  TContextPhraseFile phrases;
  phrases.SetPhrases("HS Email", {});
  phrases.Commit();
  const TMemIniFile written = TMemIniFile::Load(folder.File("kontexty.ini"));
  // The section's header stays even when no phrase is left in it.
  EXPECT_TRUE(written.SectionExists("HS Email"));
  EXPECT_EQ(written.ReadSectionValues("HS Email"), Lines{});
  EXPECT_EQ(ReadFileBytes(folder.File("kontexty.ini")), "[HS Email]\r\n\r\n");
}

TEST_F(ContextPhraseFileTest, WithoutAUserFolderNothingIsWritten) {
  SetContextTextsFolder(nullptr);
  TContextPhraseFile phrases;
  phrases.SetPhrases("HS Email", {"a@b.cz"});
  // Without a folder SetPhrases still works in memory; it is Commit that fails.
  EXPECT_THROW(phrases.Commit(), EKXException);
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

}  // namespace
