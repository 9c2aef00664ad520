/*
 * Checks how the context texts are loaded from kontexty.ini, joined with the program's own
 * mailboxes and held in one in-memory copy. The folder, the listener, the mailboxes and
 * ContextTextsIni are program-wide, so the fixture sets them up for each test and undoes them
 * afterwards. A load or reload rebuilds the copy and reports it to the listener, which records the
 * pointers it is told.
 */
#include "appraisal/sections/texts/ContextTexts.h"

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ContextTextsTest : public testing::Test {
 protected:
  ContextTextsTest() {
    SetContextTextsFolder([this] { return TKXString(folder.Path().c_str()); });
    SetContextTextsListener([this](TMemIniFile* texts, const AnsiString& path) {
      heard.push_back(texts);
      heardPath = path;
    });
    SetHsAppraisalMailboxes("odhady@hs.example", "zajisteni@hs.example");
  }
  // Freeing comes before the listener is taken away, so the listener still hears the null pointer
  // and writes it to members that outlive this body. Both lambdas capture this and must not stay
  // set after it.
  ~ContextTextsTest() override {
    FreeContextTexts();
    SetContextTextsListener(nullptr);
    SetContextTextsFolder(nullptr);
    SetHsAppraisalMailboxes("", "");
  }

  std::vector<AnsiString> Section(const char* name) { return ContextTextsIni->ReadSectionValues(name); }

  TempDir folder;
  std::vector<TMemIniFile*> heard;
  AnsiString heardPath;
};

// The program's keys count down from 2147483647, out of the way of a file's 0, 1 and so on.
TEST_F(ContextTextsTest, WithoutAFileTheCopyHoldsTheProgramsTexts) {
  EXPECT_EQ(KontextyIniPath(), folder.File("kontexty.ini"));
  LoadContextTexts();
  ASSERT_NE(ContextTextsIni, nullptr);
  EXPECT_EQ(ContextTextsIniPath, folder.File("kontexty.ini"));
  EXPECT_EQ(Section("HS Email"),
            (std::vector<AnsiString>{"2147483647=odhady@hs.example", "2147483646=zajisteni@hs.example"}));
  EXPECT_EQ(heard, std::vector<TMemIniFile*>{ContextTextsIni});
  EXPECT_EQ(heardPath, ContextTextsIniPath);
}

// The program's texts follow the file's and replace a file's text under their key, in the copy
// only.
TEST_F(ContextTextsTest, TheFilesTextsComeFirstAndTheFileStaysAsItWas) {
  // The file's own text under 2147483647 is overwritten where it stands, as the third line, and
  // the second mailbox is appended after it.
  const std::string file = "[HS Email]\r\n0=a@b.cz\r\n1=c@d.cz\r\n2147483647=stará\r\n[Ulice]\r\n0=Hlavní\r\n"_cp;
  folder.Write("kontexty.ini", file);
  LoadContextTexts();
  EXPECT_EQ(Section("HS Email"), (std::vector<AnsiString>{"0=a@b.cz", "1=c@d.cz", "2147483647=odhady@hs.example",
                                                           "2147483646=zajisteni@hs.example"}));
  EXPECT_EQ(Section("Ulice"), std::vector<AnsiString>{"0=Hlavní"_cp});
  EXPECT_EQ(ReadFileBytes(folder.File("kontexty.ini")), file);
}

TEST_F(ContextTextsTest, AMailboxNotSetIsLeftOutButKeepsTheOthersKey) {
  SetHsAppraisalMailboxes("", "zajisteni@hs.example");
  LoadContextTexts();
  EXPECT_EQ(Section("HS Email"), std::vector<AnsiString>{"2147483646=zajisteni@hs.example"});
  SetHsAppraisalMailboxes("", "");
  ReloadContextTexts();
  EXPECT_FALSE(ContextTextsIni->SectionExists("HS Email"));
}

TEST_F(ContextTextsTest, AReloadReadsTheChangedFileAndTellsTheListener) {
  LoadContextTexts();
  folder.Write("kontexty.ini", "[Obec]\r\n0=Brno\r\n");
  ReloadContextTexts();
  EXPECT_EQ(Section("Obec"), std::vector<AnsiString>{"0=Brno"});
  // One call came from the load; the reload added two, a null pointer as the old copy went and
  // then the new copy.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[1], nullptr);
  EXPECT_EQ(heard[2], ContextTextsIni);
  FreeContextTexts();
  EXPECT_EQ(ContextTextsIni, nullptr);
  EXPECT_EQ(heard.back(), nullptr);
}

TEST_F(ContextTextsTest, WithoutAFolderThereIsNoFile) {
  SetContextTextsFolder(nullptr);
  EXPECT_EQ(KontextyIniPath(), "");
  LoadContextTexts();
  EXPECT_EQ(ContextTextsIniPath, "");
  EXPECT_EQ(Section("HS Email").size(), 2u);
}

// The list passed in is replaced, not added to, and Ulice is left out although it stands in the
// file just loaded.
TEST_F(ContextTextsTest, TheSectionsListedAreThoseOfTheProgramsTexts) {
  folder.Write("kontexty.ini", "[Ulice]\r\n0=Hlavní\r\n"_cp);
  LoadContextTexts();
  std::vector<AnsiString> sections{"stará"};
  ListContextSections(sections);
  EXPECT_EQ(sections, std::vector<AnsiString>{"HS Email"});
}

}  // namespace
