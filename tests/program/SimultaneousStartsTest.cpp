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

#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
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

// Keeps the core busy while it lives, as the rest of a desktop does when a file manager starts
// the program: the starts get their time in slices, and requests arrive in the middle of work.
class BusyCore {
 public:
  explicit BusyCore(int core) : spinner_([this, core] { Spin(core); }) {}
  ~BusyCore() {
    stop_ = true;
    spinner_.join();
  }
  BusyCore(const BusyCore&) = delete;
  BusyCore& operator=(const BusyCore&) = delete;

 private:
  void Spin(int core) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one);
    while (!stop_) {
    }
  }

  std::atomic<bool> stop_{false};
  std::thread spinner_;
};

class SimultaneousStartsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }

  void TearDown() override { FreeOptions(); }

  // A new appraisal saved under the name in the home folder, as the program saves one.
  static std::string SavedAppraisal(const TempDir& home, const std::string& name) {
    const std::string path = home.File(name);
    TKXReview appraisal{BuildAllBankReview()};
    appraisal.WriteToFile(path.c_str());
    return path;
  }

  // The program started with the file, as a file manager starts it, on a home folder of its own
  // and pinned to the core.
  static std::unique_ptr<QProcess> Start(const TempDir& home, const std::string& file, int core) {
    fs::create_directories(home.File("run"));
    ::chmod(home.File("run").c_str(), 0700);
    fs::create_directories(home.File("tmp"));
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.File("run")));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home.File("data")));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.File("config")));
    environment.insert("XDG_STATE_HOME", QString::fromStdString(home.File("state")));
    environment.insert("TMPDIR", QString::fromStdString(home.File("tmp")));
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
    QStringList arguments;
    if (!file.empty()) arguments << QString::fromStdString(file);
    program->start(QString::fromStdString(fs::canonical(TAXARO_PROGRAM).string()), arguments);
    return program;
  }

  // The program has taken the place of the running instance: its lock lies in the runtime folder.
  static bool WaitUntilListening(const TempDir& home, QProcess& program) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (FilesIn(home.File("run")).empty() && program.state() != QProcess::NotRunning &&
           std::chrono::steady_clock::now() < deadline)
      program.waitForFinished(20);
    return !FilesIn(home.File("run")).empty();
  }

  // The appraisals in the home folder that the running program holds open, once for each time.
  static std::multiset<std::string> HeldOpen(const QProcess& program, const TempDir& home) {
    std::multiset<std::string> files;
    std::error_code failure;
    const fs::path descriptors = "/proc/" + std::to_string(program.processId()) + "/fd";
    for (const fs::directory_entry& entry : fs::directory_iterator(descriptors, failure)) {
      const fs::path target = fs::read_symlink(entry.path(), failure);
      if (!failure && target.parent_path() == home.Path() && target.extension() == ".pos") files.insert(target.string());
    }
    return files;
  }

  // The files the program's options list as recently used, which every file opened in a window
  // joins at once.
  std::set<std::string> RecentlyUsed(const TempDir& home) {
    LoadOptionsFrom(TKXString(home.File("data/Taxaro/").c_str()), TKXString());
    std::set<std::string> files;
    for (std::uint16_t index = 0; index < 10; ++index) {
      const TKXString& path = OptionGroup(ogProgram)->GetString("MRU List.%", index);
      if (!path.IsEmpty()) files.insert(path.c_str());
    }
    return files;
  }
};

// Files started together, and again while a program started without one is still starting: the
// requests arrive while the program is opening the files before them. An opening that began
// inside another's waiting window took the window from under it, and the program went down with
// every file its starts had handed over.
TEST_F(SimultaneousStartsTest, AppraisalsStartedTogetherOpenInOneProgram) {
  struct StartsCase {
    int files;
    bool programStartingAlready;
  };
  const StartsCase cases[] = {{3, false}, {5, false}, {8, false}, {5, true}, {8, true}};
  const int core = SharedCore();
  const BusyCore busy(core);
  for (const StartsCase& c : cases) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::to_string(c.files) + " files" + (c.programStartingAlready ? " after a plain start" : "") +
                   ", round " + std::to_string(round));
      const TempDir home;
      std::vector<std::string> files;
      for (int i = 0; i < c.files; ++i) files.push_back(SavedAppraisal(home, std::to_string(i) + ".pos"));
      std::vector<std::unique_ptr<QProcess>> starts;
      if (c.programStartingAlready) {
        starts.push_back(Start(home, {}, core));
        ASSERT_TRUE(WaitUntilListening(home, *starts.back()));
      }
      for (const std::string& file : files) starts.push_back(Start(home, file, core));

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

      // Each file open in a window of its own, as the program holds every appraisal it shows.
      const std::multiset<std::string> expected(files.begin(), files.end());
      while (HeldOpen(*program, home) != expected && program->state() != QProcess::NotRunning &&
             std::chrono::steady_clock::now() < deadline)
        program->waitForFinished(50);
      ASSERT_EQ(program->state(), QProcess::Running)
          << "the program went down: exit status " << program->exitStatus() << ", code " << program->exitCode();
      ASSERT_EQ(HeldOpen(*program, home), expected);

      // The program ends as at the session's end, having listed every file it opened.
      program->terminate();
      ASSERT_TRUE(program->waitForFinished(60000));
      EXPECT_EQ(RecentlyUsed(home), std::set<std::string>(files.begin(), files.end()));
    }
  }
}

}  // namespace
