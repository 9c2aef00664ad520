// The options cannot be saved: the box keeps the failure as it was raised and says which folder
// takes no file, why, and what the user can do. Before, it gave only the failure.
#include "program/mainwindow/files/OptionsNotSaved.h"

#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const kFailure = "Soubor \"/x/Options.dat\" nelze vytvořit. Přístup odepřen"_cp;

std::string Shown(const std::string& folder, const std::string& failure = kFailure) {
  return OptionsNotSavedText(failure, folder + "/");
}

TEST(OptionsNotSavedTest, TheBoxNamesTheFolderThatTakesNoFileAndWhatToDo) {
  const TempDir dir;
  std::ofstream(dir.File("soubor")) << "soubor";
  std::filesystem::create_directories(dir.File("data"));
  const struct {
    const char* name;
    std::string optionsFolder;
    std::string said;
  } cases[] = {
      {"a file in place of the folder", dir.File("soubor"),
       "Na místě složky "_cp + dir.File("soubor") + " je soubor. Přesuňte jej jinam nebo jej odstraňte"_cp},
      {"a file in place of a folder above it", dir.File("soubor/Users/7"),
       "Na místě složky "_cp + dir.File("soubor") + " je soubor."_cp},
      {"nothing found wrong", dir.File("data/Users/7"),
       "Zkontrolujte, zda je na disku volné místo a zda do složky "_cp + dir.File("data") + " smíte zapisovat."_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Shown(c.optionsFolder);
    EXPECT_EQ(text.rfind(std::string(kFailure) + "\n\nNastavení programu se proto neuložilo. "_cp, 0), 0u) << text;
    EXPECT_NE(text.find(c.said), std::string::npos) << text;
  }
}

// The folder takes files, but something else keeps "Options.dat" from it: the box advises what
// helps against the cause it names and nothing that does not. Before, a folder at the file's
// place or a full disk got the advice to free space and to get the right to write.
TEST(OptionsNotSavedTest, TheAdviceFitsTheCauseTheFailureNames) {
  const TempDir dir;
  std::filesystem::create_directories(dir.File("blokovany/Options.dat"));
  std::filesystem::create_directories(dir.File("data"));
  const std::string inTheWay = dir.File("blokovany/Options.dat");
  const std::string freeSpace = "Na disku se složkou "_cp + dir.File("data") +
                                " není místo pro další soubory. Uvolněte na něm místo"_cp;
  const struct {
    const char* name;
    std::string optionsFolder;
    std::string failure;
    std::string advice;
    std::vector<std::string> notAdvised;
  } cases[] = {
      {"a folder at the file's place", dir.File("blokovany"),
       "Do souboru \""_cp + inTheWay + "\" nelze zapsat. "_cp + SystemErrorMessage(EISDIR),
       "Na místě souboru "_cp + inTheWay + " je složka. Přejmenujte ji nebo ji odstraňte; program pak soubor vytvoří."_cp,
       {"volné místo"_cp, "zapisovat"_cp, "zápis"_cp}},
      {"a full disk", dir.File("data"),
       "Do souboru \"x/Options.dat\" nelze zapsat. "_cp + SystemErrorMessage(ENOSPC), freeSpace,
       {"zapisovat"_cp, "zápis"_cp, "je složka"_cp}},
      {"a used up quota", dir.File("data"),
       "Soubor \"x/Options.dat\" nelze vytvořit. "_cp + SystemErrorMessage(EDQUOT), freeSpace,
       {"zapisovat"_cp, "zápis"_cp, "je složka"_cp}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Shown(c.optionsFolder, c.failure);
    EXPECT_EQ(text.rfind(c.failure + "\n\nNastavení programu se proto neuložilo. "_cp, 0), 0u) << text;
    EXPECT_NE(text.find(c.advice), std::string::npos) << text;
    for (const std::string& other : c.notAdvised) EXPECT_EQ(text.find(other), std::string::npos) << other << "\n" << text;
  }
}

// A disk that is full though the failure does not say so (the folder was made, the file was not).
TEST(OptionsNotSavedTest, AFullDiskIsToBeFreed) {
  SmallFileSystem disk(1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  std::filesystem::create_directories(disk.File("Taxaro"));
  disk.Fill();
  const std::string text = Shown(disk.File("Taxaro"), "Soubor \"x\" nelze vytvořit."_cp);
  EXPECT_NE(text.find("Na disku se složkou "_cp + disk.File("Taxaro") + " není místo pro další soubory."_cp),
            std::string::npos)
      << text;
}

// A disk mounted for reading only refuses everybody, the administrator too.
TEST(OptionsNotSavedTest, AReadOnlyDiskIsToBeMountedForWriting) {
  SmallFileSystem disk(1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  std::filesystem::create_directories(disk.File("Taxaro"));
  if (!disk.MakeReadOnly()) GTEST_SKIP() << disk.Why();
  const std::string text = Shown(disk.File("Taxaro/Users/7"));
  EXPECT_NE(text.find("Do složky "_cp + disk.File("Taxaro") + " nelze zapisovat: "_cp), std::string::npos) << text;
  EXPECT_NE(text.find("Požádejte správce počítače, aby disk s touto složkou připojil pro zápis."_cp),
            std::string::npos)
      << text;
  // The system's reason that the failure gave already is not said twice.
  const std::string failure = "Soubor \"x\" nelze vytvořit. Disk je připojen jen pro čtení."_cp;
  const std::string once = Shown(disk.File("Taxaro"), failure);
  EXPECT_NE(once.find(" nelze zapisovat. Požádejte správce"_cp), std::string::npos) << once;
}

}  // namespace
