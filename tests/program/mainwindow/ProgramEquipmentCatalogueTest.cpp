#include "program/mainwindow/window/MMainWindow.h"
#include "program/mainwindow/window/ProcessEnd.h"
#include "program/mainwindow/window/ProgramInitialisation.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/functions/ReportPrepClasses.h"
#include "program/startup/DataFolders.h"
#include "tests/support/MessageSink.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// The equipment catalogue over two runs of the program: the shipped maker's file beside the
// program, the user's file in the user's data folder.
class ProgramEquipmentCatalogueTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("tmp"));
    OptionGroup(ogProgram)->SetBool("Auto save", false);
    previousEnd = SetProcessEndAction([](int) {});
  }

  void TearDown() override {
    SetProcessEndAction(previousEnd);
    FreeOptions();
    // A shut-down releases the report's preparation classes, which the process registered at
    // its start once for all its suites: the reports of the suites after this one need them.
    RegisterReportPrepClasses();
  }

  void Start() {
    InitGlobalStyles();
    window = std::make_unique<TFMainWindow>();
    InitializeProgram("");
    std::filesystem::create_directories(UserDataDir().c_str());
  }

  void Stop() {
    ShutdownProgram();
    window.reset();
  }

  TempDir dir;
  ScopedEnv tmp{"TMPDIR", dir.File("tmp")};
  ScopedEnv state{"XDG_STATE_HOME", dir.File("state")};
  ScopedEnv data{"XDG_DATA_HOME", dir.File("data")};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.File("config")};
  MessageSink messages;
  ProcessEndAction previousEnd;
  std::unique_ptr<TFMainWindow> window;
};

TEST_F(ProgramEquipmentCatalogueTest, ARememberedTextSurvivesTheRestart) {
  Start();
  EXPECT_TRUE(messages.Shown().empty()) << "the shipped maker's file is read";
  EditorVybaveni().RememberVybaveniItem("Dřevěné schodiště"_cp, 2, 11);
  Stop();
  EXPECT_EQ(EditorVybaveni().CountEditorItems(2), 0) << "the catalogue is emptied at the end";
  EXPECT_TRUE(std::filesystem::exists(std::string(UserDataDir().c_str()) + "EVYB_USR.DAT"));
  Start();
  ASSERT_EQ(EditorVybaveni().CountEditorItems(2), 1);
  EXPECT_EQ(AnsiString(EditorVybaveni().GetEditorItem(0, 2)->GetString("Nazev")), "Dřevěné schodiště"_cp);
  Stop();
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
