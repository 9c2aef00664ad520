/*
 * Checks the rules for file names and the startup command line as plain string functions, mostly
 * through tables of input and expected result. No files are opened, so the paths in the tables
 * need not exist. Each failure prints the input of its case.
 */
#include "program/mainwindow/files/NewFileName.h"
#include "program/mainwindow/files/SaveAsRules.h"
#include "program/mainwindow/files/StartupCommandLine.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(NewFileNameTest, ForbiddenCharactersAreFoundAndReplaced) {
  for (const char* name : {"a:b", "a\\b", "a/b", "a|b", "a*b", "a?b", "a<b", "a>b", "a\"b"}) {
    EXPECT_TRUE(HasForbiddenNameCharacters(name)) << name;
    EXPECT_EQ(CorrectForbiddenNameCharacters(name), TKXString("a-b")) << name;
  }
  // Accented letters, spaces and the hyphen pass, so a name corrected with hyphens is not reported
  // again.
  EXPECT_FALSE(HasForbiddenNameCharacters("Rodinný dům - Praha 5"_cp));
}

// The extension is compared without regard to case and keeps its typed spelling. A different
// ending counts as part of the name, so "dum.txt" becomes "dum.txt.pos".
TEST(NewFileNameTest, TheAppraisalExtensionIsAddedUnlessPresent) {
  const struct {
    const char* typed;
    const char* expected;
  } cases[] = {{"dum", "dum.pos"}, {"dum.Pos", "dum.Pos"}, {"dum.POS", "dum.POS"}, {"dum.txt", "dum.txt.pos"},
               {"a.b.c", "a.b.c.pos"}};
  for (const auto& c : cases) EXPECT_EQ(WithAppraisalExtension(c.typed), TKXString(c.expected)) << c.typed;
}

TEST(NewFileNameTest, FolderAndNameMeetWithOneSeparator) {
  EXPECT_EQ(JoinFolderAndName("/data/odhady", "dum.pos"), TKXString("/data/odhady/dum.pos"));
  EXPECT_EQ(JoinFolderAndName("/data/odhady/", "dum.pos"), TKXString("/data/odhady/dum.pos"));
}

// Refusal needs a current ".bak" file, in either case, and a choice with the same folder and base
// name, whatever its extension: "/o/dum.BAK" to "/o/dum" is refused, "/jinde/dum.pos" is not.
TEST(SaveAsRulesTest, ABackupCannotBeSavedUnderItsOwnBaseName) {
  const struct {
    const char* current;
    const char* chosen;
    bool refused;
  } cases[] = {{"/o/dum.bak", "/o/dum.pos", true},  {"/o/dum.BAK", "/o/dum", true},
               {"/o/dum.bak", "/o/dum.bak", true},  {"/o/dum.bak", "/o/jiny.bak", false},
               {"/o/dum.bak", "/jinde/dum.pos", false}, {"/o/dum.pos", "/o/dum.pos", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsBackupSavedUnderItsName(c.current, c.chosen), c.refused) << c.current << " -> " << c.chosen;
}

// The extension comes from a mask such as "*.pos" and is appended, not swapped in: "/o/dum.bak"
// becomes "/o/dum.bak.pos".
TEST(SaveAsRulesTest, TheDocumentsExtensionIsAppendedWhenTheChosenOneDiffers) {
  const struct {
    const char* chosen;
    const char* expected;
  } cases[] = {{"/o/dum.pos", "/o/dum.pos"}, {"/o/dum.POS", "/o/dum.POS"}, {"/o/dum.bak", "/o/dum.bak.pos"},
               {"/o/dum", "/o/dum.pos"}};
  for (const auto& c : cases) EXPECT_EQ(WithDocumentExtension(c.chosen, "*.pos"), TKXString(c.expected)) << c.chosen;
}

// Quotes around a lone path are stripped, doubled ones too, and a line of nothing but quotes gives
// an empty path. The switch counts only in capitals, before or after a path, and the line then
// stays whole in Path, quotes included. The package extension matches in mixed case.
TEST(StartupCommandLineTest, PathsSwitchesAndPackages) {
  const struct {
    const char* line;
    const char* path;
    bool editOwn;
    bool package;
  } cases[] = {
      {"", "", false, false},
      {"/o/dum.pos", "/o/dum.pos", false, false},
      {"\"\"/o/muj dum.pos\"\"", "/o/muj dum.pos", false, false},
      {"\"\"", "", false, false},
      {"\"", "", false, false},
      {"/o/balik.XdE", "/o/balik.XdE", false, true},
      {"EDIT_EVYB_OWN", "EDIT_EVYB_OWN", true, false},
      {"EDIT_EVYB_OWN /o/dum.pos", "EDIT_EVYB_OWN /o/dum.pos", true, false},
      {"\"/o/dum.pos\" EDIT_EVYB_OWN", "\"/o/dum.pos\" EDIT_EVYB_OWN", true, false},
      {"edit_evyb_own", "edit_evyb_own", false, false},
  };
  for (const auto& c : cases) {
    const StartupCommandLine parsed = ParseStartupCommandLine(c.line);
    EXPECT_EQ(parsed.Path, TKXString(c.path)) << c.line;
    EXPECT_EQ(parsed.EditOwnEquipment, c.editOwn) << c.line;
    EXPECT_EQ(parsed.IsPackage, c.package) << c.line;
  }
}

}  // namespace
