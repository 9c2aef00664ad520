#include "KillDuringSave.h"

#include "platform/rtl/files/SaveTemporary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Runs the body in a child process, which ends with 0 when the body returns and 1 when it
// throws; the child never returns into the test.
pid_t Spawn(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  try {
    body();
  } catch (...) {
    ::_exit(1);
  }
  ::_exit(0);
}

// Waits for the child; true when it ended by itself with 0.
bool EndedWell(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WasKilled(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// How long one save takes here, so that the kills spread over the first few saves of a child.
std::chrono::microseconds OneSave(const std::function<void(unsigned)>& save) {
  const auto start = Clock::now();
  save(0);
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

// A child that saves until it is killed; it tells through the pipe when its first save is
// done, so that from then on it is always inside a save, and a kill finds it there however
// slowly a busy machine runs it.
pid_t StartSaving(const std::function<void(unsigned)>& save) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = Spawn([&] {
    ::close(ready[0]);
    save(0);
    const char go = 1;
    if (::write(ready[1], &go, 1) != 1) ::_exit(1);
    for (unsigned n = 1;; ++n) save(n);
  });
  ::close(ready[1]);
  char go = 0;
  while (child > 0 && ::read(ready[0], &go, 1) < 0 && errno == EINTR) {
  }
  ::close(ready[0]);
  return child;
}

}  // namespace

int KillDuringSaves(int kills, const std::string& folder, const std::function<void(unsigned)>& save,
                    const std::function<void()>& check) {
  const long long window = std::max<long long>(OneSave(save).count() * 3, 100);
  std::mt19937 random(20261214);
  std::uniform_int_distribution<long long> moment(0, window);
  int withTemporary = 0;
  std::set<std::string> seen;
  // Where saves are quick (a file system in memory), kills rarely find a temporary: the run
  // goes on, within bounds, until one has.
  for (int kill = 0; kill < kills || (withTemporary == 0 && kill < 4 * kills); ++kill) {
    const pid_t child = StartSaving(save);
    if (child < 0) {
      ADD_FAILURE() << "fork failed";
      return withTemporary;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    if (!WasKilled(child)) {
      ADD_FAILURE() << "the saving child stopped before it was killed";
      return withTemporary;
    }
    check();
    bool leftOne = false;
    for (const std::string& name : SaveTemporariesIn(folder)) leftOne = seen.insert(name).second || leftOne;
    if (leftOne) ++withTemporary;
  }
  return withTemporary;
}

void RunAsNextStart(const std::function<void()>& startUp) {
  // The system counts a process's start in hundredths of a second, rounded down.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const pid_t child = Spawn(startUp);
  EXPECT_TRUE(child > 0 && EndedWell(child)) << "the next start failed";
}

std::vector<std::string> SaveTemporariesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (filesys::IsSaveTemporaryName(name)) names.push_back(name);
  }
  return names;
}
