// A file manager opening several appraisals at once starts the program once for each, at the
// same moment. The program itself is started so, on a home folder of its own and on one core
// that the starts share.
#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ProgramOptions.h"
#include "appraisal/review/model/Posudek.h"
#include "core/data/KXDataObject.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The first core this process may run on: the starts all run there.
int SharedCore() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
  for (int core = 0; core < CPU_SETSIZE; ++core)
    if (CPU_ISSET(core, &allowed)) return core;
  return 0;
}

class SimultaneousStartsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }

  void SetUp() override {
    fs::create_directories(home_.File("run"));
    ::chmod(home_.File("run").c_str(), 0700);
    fs::create_directories(home_.File("tmp"));
  }
  void TearDown() override { FreeOptions(); }

  // A new appraisal saved under the name, as the program saves one.
  std::string SavedAppraisal(const char* name) {
    const std::string path = home_.File(name);
    TKXReview appraisal{BuildAllBankReview()};
    appraisal.WriteToFile(path.c_str());
    return path;
  }

  // The program started with the file, as a file manager starts it, pinned to the core.
  std::unique_ptr<QProcess> Start(const std::string& file, int core) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(home_.File("run")));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home_.File("data")));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home_.File("config")));
    environment.insert("XDG_STATE_HOME", QString::fromStdString(home_.File("state")));
    environment.insert("TMPDIR", QString::fromStdString(home_.File("tmp")));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The update check finds no server: every download goes to a port where nobody listens.
    environment.insert("https_proxy", "http://127.0.0.1:9");
    environment.insert("HTTPS_PROXY", "http://127.0.0.1:9");
    program->setProcessEnvironment(environment);
    program->setChildProcessModifier([core] {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(core, &one);
      ::sched_setaffinity(0, sizeof one, &one);
    });
    program->start(QString::fromStdString(fs::canonical(TAXARO_PROGRAM).string()), {QString::fromStdString(file)});
    return program;
  }

  // The files the program's options list as recently used, which every file opened in a window
  // joins at once.
  std::set<std::string> RecentlyUsed() {
    LoadOptionsFrom(TKXString(home_.File("data/Taxaro/").c_str()), TKXString());
    std::set<std::string> files;
    for (std::uint16_t index = 0; index < 10; ++index) {
      const TKXString& path = OptionGroup(ogProgram)->GetString("MRU List.%", index);
      if (!path.IsEmpty()) files.insert(path.c_str());
    }
    return files;
  }

  TempDir home_;
};

TEST_F(SimultaneousStartsTest, AppraisalsStartedTogetherOpenInOneProgram) {
  const std::vector<std::string> files = {SavedAppraisal("a.pos"), SavedAppraisal("b.pos"), SavedAppraisal("c.pos")};
  const int core = SharedCore();
  std::vector<std::unique_ptr<QProcess>> starts;
  for (const std::string& file : files) starts.push_back(Start(file, core));

  // Every start but the one that runs the program ends once the program has taken its file.
  const auto running = [&] {
    return std::count_if(starts.begin(), starts.end(), [](const std::unique_ptr<QProcess>& start) {
      return start->state() != QProcess::NotRunning;
    });
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (running() > 1 && std::chrono::steady_clock::now() < deadline)
    for (const auto& start : starts) start->waitForFinished(50);
  ASSERT_EQ(running(), 1) << "the starts did not end in one program";
  QProcess* program = nullptr;
  for (const auto& start : starts) {
    if (start->state() != QProcess::NotRunning) {
      program = start.get();
      continue;
    }
    EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(start->exitCode(), 0) << start->readAllStandardError().toStdString();
  }

  // The program ends as at the session's end, having listed every file it opened.
  program->terminate();
  ASSERT_TRUE(program->waitForFinished(60000));
  EXPECT_EQ(RecentlyUsed(), std::set<std::string>(files.begin(), files.end()));
}

}  // namespace
