#include "TestTemporaryFolder.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kDeathTestFolder = "death-test-";

struct TFolderState {
  std::string path;
  // A child the program forks (a death test, a process killed in the middle of a save) ends
  // without the check: the folder is its parent's.
  pid_t owner = 0;
  // A death test's child, run anew, ends by its own exit without the fixtures' ends: its folder
  // is removed without a word, by itself or else with its parent's.
  bool report = true;
  // What the start-up made, there until the end.
  std::set<std::string> startup;
  // Each entry the tests added, with the test after which it was first seen.
  std::map<std::string, std::string> madeBy;
};

// Made before the program's main and so still there when the check at its end runs, after
// every object made later has gone.
TFolderState state;

// The user's state folder inside the program's folder.
constexpr const char* kUserState = "state";

void AddEntries(const std::string& folder, const std::string& prefix, std::set<std::string>& names) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    names.insert(prefix + entry->path().filename().string());
}

// The folder's entries, and those of the state folder in it: a test that leaves something
// there would hand it to the next start of the program in a later test.
std::set<std::string> Entries() {
  std::set<std::string> names;
  AddEntries(state.path, "", names);
  AddEntries(state.path + "/" + kUserState, std::string(kUserState) + "/", names);
  return names;
}

class TLeftFilesListener : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo& test) override {
    for (const std::string& name : Entries())
      if (!state.startup.count(name) && !state.madeBy.count(name))
        state.madeBy[name] = std::string(test.test_suite_name()) + "." + test.name();
  }
};

void CheckAndRemoveAtTheEnd() {
  if (::getpid() != state.owner) return;
  bool littered = false;
  for (const std::string& name : Entries()) {
    if (state.startup.count(name) || !state.report || name.starts_with(kDeathTestFolder)) continue;
    const auto made = state.madeBy.find(name);
    std::fprintf(stderr, "%s left \"%s\" in the temporary folder\n",
                 made == state.madeBy.end() ? "The tests" : made->second.c_str(), name.c_str());
    littered = true;
  }
  std::error_code ignored;
  std::filesystem::remove_all(state.path, ignored);
  if (!littered) return;
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);
}

// The temporary folder the program was given, read as the program under test reads it: TMPDIR,
// or the system's (P_tmpdir) where it is unset or empty.
std::string GivenTemporaryFolder() {
  const char* given = std::getenv("TMPDIR");
  return given && *given ? given : P_tmpdir;
}

// Nothing can be tested without the folder: the program ends before any test, saying where and
// why, instead of aborting.
[[noreturn]] void EndWithoutFolder(const std::string& given, int error) {
  std::fprintf(stderr, "no temporary folder for the tests in \"%s\": %s\n", given.c_str(),
               std::strerror(error));
  std::exit(1);
}

}  // namespace

void UseTestTemporaryFolder(bool deathTestChild) {
  state.report = !deathTestChild;
  const std::string name = std::string(deathTestChild ? kDeathTestFolder : "tests-") + "XXXXXX";
  const std::string given = GivenTemporaryFolder();
  std::string pattern = (std::filesystem::path(given) / name).string();
  if (!::mkdtemp(pattern.data())) EndWithoutFolder(given, errno);
  state.path = pattern;
  state.owner = ::getpid();
  // The SFTP tests' server runs as another user and reaches its folder inside.
  ::chmod(state.path.c_str(), 0755);
  const std::string runtime = state.path + "/runtime";
  ::mkdir(runtime.c_str(), 0700);
  // The user's state folder holds the recovery copies that a start opens: a program run by
  // hand and the tests never see each other's.
  const std::string userState = state.path + "/" + kUserState;
  ::mkdir(userState.c_str(), 0700);
  ::setenv("TMPDIR", state.path.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ::setenv("XDG_STATE_HOME", userState.c_str(), 1);
  // Qt keeps its own settings (the file dialogs' last folder) where the user's configuration
  // folder was when it first wrote them, for the rest of the process: in a test's folder, they
  // would bring the folder back after the test removed it.
  const std::string settings = state.path + "/qt-settings";
  ::mkdir(settings.c_str(), 0700);
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(settings));
  // Registered before anything of the program is made, the check runs after all of it has gone.
  std::atexit(CheckAndRemoveAtTheEnd);
}

void WatchTestTemporaryFolder() {
  if (state.path.empty()) return;
  state.startup = Entries();
  testing::UnitTest::GetInstance()->listeners().Append(new TLeftFilesListener);
}
