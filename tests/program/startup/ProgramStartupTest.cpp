#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/registry/Registry.h"
#include "program/startup/UserProfiles.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The program started as a user starts it, on a home folder of its own, with no network.
class ProgramStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home_.File("run"));
    ::chmod(home_.File("run").c_str(), 0700);
    SetRegistryFolder(home_.File("config/Taxaro"));
  }
  void TearDown() override { SetRegistryFolder(""); }

  void AddProfile(const char* id) {
    HKEY key = nullptr;
    const std::string path = std::string(kProgramRegistryKey) + "\\UserData\\" + id;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  // Runs the program until its main window is up (its recovery folder is made then), hands it
  // to the look, closes it as the session manager does and waits for its end; false when it
  // did not end in time.
  bool Run(QProcess& program, const std::function<void(const QProcess&)>& look = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(home_.File("run")));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home_.File("data")));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home_.File("config")));
    environment.insert("XDG_STATE_HOME", QString::fromStdString(home_.File("state")));
    fs::create_directories(home_.File("tmp"));
    environment.insert("TMPDIR", QString::fromStdString(home_.File("tmp")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The update check finds no server: every download goes to a port where nobody listens.
    environment.insert("https_proxy", "http://127.0.0.1:9");
    environment.insert("HTTPS_PROXY", "http://127.0.0.1:9");
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString(fs::canonical(TAXARO_PROGRAM).string()), {});
    for (int waited = 0; !fs::exists(RecoveryFolder()); waited += 100) {
      if (waited > 30000 || program.waitForFinished(100)) return false;
    }
    if (look) look(program);
    program.terminate();
    return program.waitForFinished(30000);
  }

  static std::string OptionsFile() {
    TKXDataClassObject options(&DC_OPTIONS);
    TMemoryStream stream;
    options.Write(&stream);
    return stream.Bytes();
  }

  std::string App() const { return home_.File("data/Taxaro/"); }
  // In the user's state folder.
  std::string RecoveryFolder() const { return home_.File("state/Taxaro/RecoveryAll"); }

  TempDir home_;
};

TEST_F(ProgramStartupTest, TheOnlyProfileIsTakenAndItsOldOptionsMoved) {
  AddProfile("1204");
  const std::string options = OptionsFile();
  home_.Write("data/Taxaro/1204/Options.dat", options);
  QProcess program;
  ASSERT_TRUE(Run(program));
  EXPECT_EQ(program.exitCode(), 0);
  // Moved at the start; the shut-down then writes the options where they are read next time,
  // the shared file for options that are not kept per user.
  EXPECT_TRUE(fs::is_regular_file(App() + "Users/1204/Options.dat") || fs::is_regular_file(App() + "Options.dat"));
  EXPECT_FALSE(fs::exists(App() + "1204"));
  EXPECT_TRUE(fs::is_empty(RecoveryFolder())) << "the program went on after its start-up and shut down";
}

TEST_F(ProgramStartupTest, WithoutADisplayNobodyIsAskedToChooseAProfile) {
  AddProfile("1375");
  AddProfile("2010");
  QProcess program;
  ASSERT_TRUE(Run(program)) << "the start-up waited for a choice that nobody can make";
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(fs::exists(App() + "Users/1375"));
  EXPECT_FALSE(fs::exists(App() + "Users/2010"));
  EXPECT_TRUE(fs::is_directory(App() + "Users"));
}

// WebDesk lies beside the program, as every build has it, but the browser engine it brings
// comes into the process only with a command that needs it: a start whose update check got
// no information never asks the library for its version.
TEST_F(ProgramStartupTest, TheStartLeavesWebDeskAndItsBrowserEngineUnloaded) {
  ASSERT_TRUE(fs::exists(fs::path(fs::canonical(TAXARO_PROGRAM)).replace_filename("libwebdesk.so")));
  std::string mapped;
  QProcess program;
  ASSERT_TRUE(Run(program, [&mapped](const QProcess& started) {
    std::ifstream maps("/proc/" + std::to_string(started.processId()) + "/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    mapped = text.str();
  }));
  ASSERT_NE(mapped.find("libQt6Widgets"), std::string::npos) << "the program's mappings were not read";
  EXPECT_EQ(mapped.find("libwebdesk"), std::string::npos);
  EXPECT_EQ(mapped.find("libQt6WebEngine"), std::string::npos);
}

}  // namespace
