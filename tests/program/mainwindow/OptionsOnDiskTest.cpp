#include "WindowCommandsFixture.h"

#include "program/mainwindow/files/RecentFiles.h"
#include "program/options/OptionsForm.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/system/ProgramFolders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "program/startup/UserProfiles.h"

#include <QAction>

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

}  // namespace
