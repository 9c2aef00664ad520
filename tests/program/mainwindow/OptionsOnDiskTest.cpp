#include "EventSteps.h"
#include "WindowCommandsFixture.h"

#include "program/mainwindow/files/RecentFiles.h"
#include "program/options/OptionsForm.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/UserProfiles.h"
#include "tests/support/SmallFileSystem.h"

#include <QAction>
#include <QMenu>

#include <unistd.h>

namespace {

// What the user confirms in the options and the files the user works with are on disk at once,
// before any exit: a crash or a power cut keeps them.
class OptionsOnDiskTest : public WindowCommandsFixture {
 protected:
  std::filesystem::path OptionsFile() const { return std::filesystem::path(AppDataDir().c_str()) / "Options.dat"; }

  // The options as the next run reads them from disk, once this run's window is gone.
  TKXString StoredOption(const char* group, const char* path, std::uint16_t index = TKXDataObject::kNoIndex) {
    window.reset();
    FreeOptions();
    LoadOptions(CurrentUserId());
    return OptionsRoot()->GetDataObject(group)->GetString(path, index);
  }
};

TEST_F(OptionsOnDiskTest, OkInTheOptionsWritesThemAndCancelWritesNothing) {
  for (bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed ? "Ok" : "Zrušit");
    WhenModalOpens([confirmed](QWidget* modal) {
      auto* options = dynamic_cast<TFOptions*>(modal);
      ASSERT_NE(options, nullptr);
      GetDataObject(options)->GetDataObject("User")->SetString("Znalec.Prijmeni", "Nováková"_cp);
      (confirmed ? options->OkButton : options->CancelButton)->Click();
    });
    window->Tools().Options1Click();
    EXPECT_EQ(std::filesystem::exists(OptionsFile()), confirmed);
  }
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(StoredOption("User", "Znalec.Prijmeni"), TKXString("Nováková"_cp));
}

TEST_F(OptionsOnDiskTest, TheRecentFilesAreWrittenWhenTheListChanges) {
  window->Documents().New();
  const std::string path = dir.File("odhady/dum.pos");
  chosenPaths.push_back(path);
  window->Documents().Save();
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(Status().MRUItems().front(), TKXString(path.c_str()));
  ASSERT_TRUE(std::filesystem::exists(OptionsFile())) << "written before any exit";
  EXPECT_EQ(StoredOption("Program", "MRU List.%", 0), TKXString(path.c_str())) << "the open appraisal is listed too";
  EXPECT_TRUE(ShownTexts().empty());
}

// What keeps the options from the disk while the user works, and what the box at the end
// advises against it.
enum class Cause { ReadOnlyFolder, FolderInPlaceOfTheFile };
struct UnwritableOptionsCase {
  const char* name;
  Cause cause;
  const char* advice;
};

class UnwritableOptionsTest : public OptionsOnDiskTest, public testing::WithParamInterface<UnwritableOptionsCase> {
 protected:
  // The user's stores lie elsewhere from the start: only the options are kept from the disk.
  void SetUp() override {
    std::filesystem::create_directories(dir.File("userdata"));
    OptionGroup(ogAdresar)->SetBool("Is userdata manual", true);
    OptionGroup(ogAdresar)->SetString("Adresar userdata", (dir.File("userdata") + "/").c_str());
    OptionsOnDiskTest::SetUp();
  }

  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(dir.File("data/Taxaro"), std::filesystem::perms::owner_all, ignored);
    OptionsOnDiskTest::TearDown();
  }

  // The program's data folder, which holds "Options.dat", is made read-only: by its mode for a
  // user, and for root, whom no mode stops, by a disk mounted for reading only in its place.
  void MakeDataFolderReadOnly() {
    const std::string folder = dir.File("data/Taxaro");
    if (geteuid() != 0) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      return;
    }
    disk = std::make_unique<SmallFileSystem>(1 << 20);
    if (!disk->Mounted()) GTEST_SKIP() << disk->Why();
    std::filesystem::create_directories(disk->File("Taxaro"));
    if (!disk->MakeReadOnly()) GTEST_SKIP() << disk->Why();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory_symlink(disk->File("Taxaro"), folder);
  }

  void MakeCause(Cause cause) {
    if (cause == Cause::ReadOnlyFolder) return MakeDataFolderReadOnly();
    std::filesystem::remove(OptionsFile());
    std::filesystem::create_directories(OptionsFile() / "stare");
  }

  // An appraisal saved under the name and closed again: "Soubor" lists it.
  std::string ClosedAppraisal(const std::string& name) {
    window->Documents().New();
    mainwindowtest::Settle();
    const std::string path = dir.File("odhady/" + name);
    chosenPaths = {path};
    window->Documents().SaveAs();
    mainwindowtest::Settle();
    if (TKXDocument* document = Status().GetActiveDocument()) document->GetWindow()->close();
    mainwindowtest::Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return path;
  }

  // The file chosen from the menu "Soubor", as the user opens it.
  void OpenFromSoubor(const std::string& path) {
    window->Documents().BSouborClick();
    QAction* item = nullptr;
    for (QAction* listed : window->Documents().MSoubor->actions())
      if (listed->statusTip() == QString::fromStdString(path)) item = listed;
    ASSERT_NE(item, nullptr) << path << " is listed in \"Soubor\"";
    item->trigger();
    mainwindowtest::Settle();
  }

  // The program's "&Konec", and the end of the program that follows it.
  void Konec() {
    QAction* quit = nullptr;
    for (QAction* item : window->Documents().MSoubor->actions())
      if (item->text() == "&Konec") quit = item;
    ASSERT_NE(quit, nullptr);
    quit->trigger();
    mainwindowtest::Settle();
    ShutdownProgram();
  }

  std::unique_ptr<SmallFileSystem> disk;
};

// Each file opened from "Soubor" changes the recently used files, which the program keeps on
// the disk of its own accord: the user asked for nothing to be saved and is not held up, and
// "Konec" says once what keeps the options from the disk and what to do about it. Before, a box
// came before each file opened and two came with "Konec".
TEST_P(UnwritableOptionsTest, FilesOpenedFromSouborBringNoBoxAndKonecBringsOne) {
  CloseShutsDown();
  OptionGroup(ogProgram)->SetBool("Check close program", false);
  std::vector<std::string> files;
  for (const char* name : {"prvni.pos", "druhy.pos", "treti.pos"}) files.push_back(ClosedAppraisal(name));
  ASSERT_EQ(Status().DocumentCount(), 0);
  ASSERT_TRUE(ShownTexts().empty());
  MakeCause(GetParam().cause);
  if (IsSkipped()) return;

  for (const std::string& path : files) {
    OpenFromSoubor(path);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Status().GetActiveDocument() ? Status().GetActiveDocument()->GetFileName() : TKXString(),
              TKXString(path.c_str()));
  }
  EXPECT_EQ(Status().DocumentCount(), 3);
  EXPECT_TRUE(ShownTexts().empty()) << "no box came with the files opened from \"Soubor\"";

  Konec();

  EXPECT_EQ(Status().DocumentCount(), 0);
  const std::vector<std::string> shown = ShownTexts();
  ASSERT_EQ(shown.size(), 1u) << "\"Konec\" says it once";
  EXPECT_NE(shown[0].find("Options.dat"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find(GetParam().advice), std::string::npos) << shown[0];
}

const UnwritableOptionsCase kUnwritableOptionsCases[] = {
    {"ReadOnlyFolder", Cause::ReadOnlyFolder, " nelze zapisovat"},
    {"FolderInPlaceOfTheFile", Cause::FolderInPlaceOfTheFile, "je složka. Přejmenujte ji nebo ji odstraňte"_cp},
};
INSTANTIATE_TEST_SUITE_P(Causes, UnwritableOptionsTest, testing::ValuesIn(kUnwritableOptionsCases),
                         [](const testing::TestParamInfo<UnwritableOptionsCase>& info) { return info.param.name; });

}  // namespace
