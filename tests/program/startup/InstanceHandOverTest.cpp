#include "program/startup/InstanceHandOver.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A private runtime folder of its own, as a login session has.
class InstanceHandOverTest : public ::testing::Test {
 protected:
  InstanceHandOverTest() : runtime_("XDG_RUNTIME_DIR", dir_.File("run")) {
    fs::create_directory(dir_.File("run"));
    ::chmod(dir_.File("run").c_str(), 0700);
  }

  // Lets the first instance's event loop work until the condition holds or the time is over.
  void ProcessUntil(const std::function<bool()>& done, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  void ProcessUntilReceived(std::size_t count, int ms = 20000) {
    ProcessUntil([&] { return received_.size() >= count; }, ms);
  }

  // Lets the event loop work until the started program has ended: the loop itself may reap it,
  // after which QProcess::waitForFinished would answer false. True when it ran and ended.
  bool ProcessUntilEnded(QProcess& process) {
    ProcessUntil([&] { return process.state() == QProcess::NotRunning; });
    return process.state() == QProcess::NotRunning && process.error() != QProcess::FailedToStart;
  }

  // A private runtime folder inside the test's own, deeper than a socket's address can hold.
  std::string DeepRuntimeFolder() const {
    const std::string folder = dir_.File("run/" + std::string(150, 'r'));
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    return folder;
  }

  // Serves every request at once, as a running program that is ready does.
  TInstanceMapping::RequestHandler Recorder() {
    return [this](THandedOverRequest request) {
      received_.push_back(request.CommandLine());
      request.Take();
    };
  }

  // Keeps every request unanswered, as a program that is still starting does.
  TInstanceMapping::RequestHandler Keeper() {
    return [this](THandedOverRequest request) { kept_.push_back(std::move(request)); };
  }

  TempDir dir_;
  ScopedEnv runtime_;
  std::vector<std::string> received_;
  std::vector<THandedOverRequest> kept_;
};

TEST_F(InstanceHandOverTest, MappingNameFromTheProgramPath) {
  EXPECT_EQ(TInstanceMapping::MappingName("/opt/taxaro/taxaro"), "CORVINA_TAXARO_APPINSTANCES_MF_.opt.taxaro.taxaro");
  EXPECT_EQ(TInstanceMapping::MappingName("C:\\Taxaro\\taxaro.exe"), "CORVINA_TAXARO_APPINSTANCES_MF_C:.Taxaro.taxaro.exe");
  // The socket is named after the program however deep the runtime folder lies.
  TInstanceMapping mapping("/opt/t");
  EXPECT_EQ(mapping.SocketPath(), dir_.File("run/CORVINA_TAXARO_APPINSTANCES_MF_.opt.t"));
  EXPECT_EQ(mapping.LockPath(), mapping.SocketPath() + ".lock");
  // A name too long for a socket's address is replaced by its digest.
  TInstanceMapping deep("/" + std::string(200, 'x') + "/taxaro");
  const fs::path digest = deep.SocketPath();
  EXPECT_EQ(digest.parent_path(), dir_.File("run"));
  EXPECT_TRUE(digest.filename().string().starts_with("CORVINA_TAXARO_APPINSTANCES_MF_"));
  EXPECT_LT(digest.filename().string().size(), 64u);
  EXPECT_NE(deep.SocketPath(), TInstanceMapping("/" + std::string(201, 'x') + "/taxaro").SocketPath());
}

// A socket's address holds 107 characters, and Qt first makes a socket for the user alone in a
// private folder beside or below its path. Whatever the runtime folder (it lies in TMPDIR where
// the session names none) and whatever the program's path, the first instance gets its socket,
// for the user alone, and a second start reaches it.
TEST_F(InstanceHandOverTest, EveryRuntimeFolderAndProgramPathGetsItsInstance) {
  const std::string deepFolder = DeepRuntimeFolder();
  const std::string name = TInstanceMapping::MappingName("/opt/t");
  std::vector<std::string> folders = {dir_.File("run"), deepFolder};
  // Folders whose socket's own path is just short enough or just too long for an address,
  // where the test's folder leaves room for them.
  for (std::size_t length : {96u, 97u, 98u, 107u, 108u}) {
    const std::size_t base = dir_.File("run/").size() + 1 + name.size();
    if (length <= base) continue;
    const std::string folder = dir_.File("run/" + std::string(length - base, 'f'));
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(folder.size() + 1 + name.size(), length);
    folders.push_back(folder);
  }
  const std::vector<std::string> programs = {"/opt/t", "/" + std::string(40, 'y'), "/" + std::string(41, 'y'),
                                             "/" + std::string(76, 'y'), "/" + std::string(200, 'y') + "/taxaro"};
  for (const std::string& folder : folders) {
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder);
    for (const std::string& program : programs) {
      SCOPED_TRACE("runtime folder of " + std::to_string(folder.size()) + " characters, program path of " +
                   std::to_string(program.size()));
      TInstanceMapping first(program);
      ASSERT_TRUE(first.AcquireInstanceMapping(Recorder()));
      EXPECT_EQ(fs::path(first.SocketPath()).parent_path(), folder);
      struct stat info {};
      ASSERT_EQ(::stat(first.SocketPath().c_str(), &info), 0);
      EXPECT_TRUE(S_ISSOCK(info.st_mode));
      EXPECT_EQ(info.st_mode & 0077, 0u) << "the socket is the user's own";
      TInstanceMapping second(program);
      ASSERT_FALSE(second.AcquireInstanceMapping(Recorder()));
      auto sent = std::async(std::launch::async, [&] { return second.PostCommandLineToInstance(program); });
      ProcessUntilReceived(received_.size() + 1);
      EXPECT_EQ(sent.get(), THandOver::Taken);
      ASSERT_FALSE(received_.empty());
      EXPECT_EQ(received_.back(), program);
      first.ReleaseInstanceMapping();
      EXPECT_FALSE(fs::exists(first.SocketPath())) << "the socket goes with the instance";
    }
  }
}

TEST_F(InstanceHandOverTest, SecondInstanceHandsOverItsCommandLine) {
  TInstanceMapping first("/opt/taxaro/taxaro");
  ASSERT_TRUE(first.AcquireInstanceMapping(Recorder()));
  struct stat info {};
  ASSERT_EQ(::stat(first.SocketPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0077, 0u) << "the socket is the user's own";

  const std::vector<std::string> lines = {"\"/home/u/Posudky a Odhady/p.pos\"", "", std::string(200000, 'a')};
  for (const std::string& line : lines) {
    TInstanceMapping second("/opt/taxaro/taxaro");
    ASSERT_FALSE(second.AcquireInstanceMapping(Recorder()));
    auto sent = std::async(std::launch::async, [&] { return second.PostCommandLineToInstance(line); });
    ProcessUntilReceived(received_.size() + 1);
    EXPECT_EQ(sent.get(), THandOver::Taken);
  }
  ASSERT_EQ(received_.size(), 3u);
  EXPECT_EQ(received_[0], lines[0]);
  EXPECT_EQ(received_[1], "");
  EXPECT_EQ(received_[2], std::string(TInstanceMapping::kMaxCommandLine, 'a'));
}

TEST_F(InstanceHandOverTest, CopiesInOtherFoldersRunSideBySideAndTheLockIsFreedAtTheEnd) {
  TInstanceMapping first("/opt/taxaro/taxaro");
  ASSERT_TRUE(first.AcquireInstanceMapping(Recorder()));
  TInstanceMapping other("/home/u/taxaro/taxaro");
  EXPECT_TRUE(other.AcquireInstanceMapping(Recorder()));
  first.ReleaseInstanceMapping();
  first.ReleaseInstanceMapping();
  TInstanceMapping next("/opt/taxaro/taxaro");
  EXPECT_TRUE(next.AcquireInstanceMapping(Recorder()));
  // Nobody listens for a path that no instance holds.
  TInstanceMapping nobody("/usr/bin/taxaro");
  EXPECT_EQ(nobody.PostCommandLineToInstance("x", 100), THandOver::NoInstance);
}

// A start waits until the running program serves its request, however long that takes within
// its time, and hears whether it was served or refused; a request dropped unanswered counts as
// refused. A start that gave up waiting has said so, and its request is then not served.
TEST_F(InstanceHandOverTest, AStartHearsWhatBecameOfItsRequest) {
  TInstanceMapping first("/opt/taxaro/taxaro");
  ASSERT_TRUE(first.AcquireInstanceMapping(Keeper()));
  TInstanceMapping second("/opt/taxaro/taxaro");
  const auto post = [&](const char* line, int timeoutMs) {
    return std::async(std::launch::async, [&second, line, timeoutMs] {
      return second.PostCommandLineToInstance(line, timeoutMs);
    });
  };

  auto served = post("a.pos", 20000);
  ProcessUntil([&] { return kept_.size() == 1; });
  ASSERT_EQ(kept_.size(), 1u);
  EXPECT_EQ(kept_[0].CommandLine(), "a.pos");
  EXPECT_EQ(served.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
      << "the start ended before its request was served";
  EXPECT_TRUE(kept_[0].Take());
  EXPECT_EQ(served.get(), THandOver::Taken);

  auto refused = post("b.pos", 20000);
  ProcessUntil([&] { return kept_.size() == 2; });
  ASSERT_EQ(kept_.size(), 2u);
  kept_[1].Refuse();
  EXPECT_EQ(refused.get(), THandOver::Refused);

  auto dropped = post("c.pos", 20000);
  ProcessUntil([&] { return kept_.size() == 3; });
  ASSERT_EQ(kept_.size(), 3u);
  kept_.pop_back();
  EXPECT_EQ(dropped.get(), THandOver::Refused);

  // The program does not read while the start waits.
  EXPECT_EQ(post("d.pos", 300).get(), THandOver::NoAnswer);
  ProcessUntil([&] { return kept_.size() == 3; });
  ASSERT_EQ(kept_.size(), 3u);
  EXPECT_EQ(kept_[2].CommandLine(), "d.pos");
  EXPECT_FALSE(kept_[2].Take()) << "served after its start said that it was not";
}

// A start runs as the first instance where none runs; hands its command line to one that
// serves it; takes the place of one that is ending, which refuses meanwhile; and gives up on one
// that does not answer within the time.
TEST_F(InstanceHandOverTest, AStartFindsItsRoleWithinItsTime) {
  int refusals = 0;
  auto first = std::make_unique<TInstanceMapping>("/opt/taxaro/taxaro");
  EXPECT_EQ(TakeInstanceRole(*first, "a.pos", Recorder(), 20000), TStartRole::First);

  TInstanceMapping second("/opt/taxaro/taxaro");
  auto handedOver = std::async(std::launch::async, [&] { return TakeInstanceRole(second, "b.pos", Recorder(), 20000); });
  ProcessUntilReceived(1);
  EXPECT_EQ(handedOver.get(), TStartRole::HandedOver);
  EXPECT_EQ(received_, std::vector<std::string>{"b.pos"});

  first = std::make_unique<TInstanceMapping>("/opt/taxaro/taxaro");
  ASSERT_TRUE(first->AcquireInstanceMapping([&refusals](THandedOverRequest request) {
    ++refusals;
    request.Refuse();
  }));
  auto takesThePlace = std::async(std::launch::async, [&] {
    const TStartRole role = TakeInstanceRole(second, "c.pos", Recorder(), 20000);
    // Its socket is given up on the thread that made it.
    second.ReleaseInstanceMapping();
    return role;
  });
  ProcessUntil([&] { return refusals >= 2; });
  EXPECT_GE(refusals, 2) << "the start did not try again";
  first.reset();
  EXPECT_EQ(takesThePlace.get(), TStartRole::First);

  TInstanceMapping silent("/opt/taxaro/taxaro");
  ASSERT_TRUE(silent.AcquireInstanceMapping(Keeper()));
  EXPECT_EQ(TakeInstanceRole(second, "d.pos", Recorder(), 500), TStartRole::NotTaken);
}

// The running program held the request while its user decided whether it ends, most of the
// start's time, then refused it and took a while more to end. The start still takes the place
// and becomes the program: the wait for the place has its own time. Before, the time was spent
// and the start said that its file was not opened.
TEST_F(InstanceHandOverTest, AStartTakesThePlaceOfAProgramThatHeldItsRequestBeforeItEnded) {
  constexpr int kStartsTimeMs = 3000;
  auto first = std::make_unique<TInstanceMapping>("/opt/taxaro/taxaro");
  bool ending = false;
  int refusals = 0;
  ASSERT_TRUE(first->AcquireInstanceMapping([&](THandedOverRequest request) {
    if (!ending) return kept_.push_back(std::move(request));
    ++refusals;
    request.Refuse();
  }));
  TInstanceMapping start("/opt/taxaro/taxaro");
  auto role = std::async(std::launch::async, [&] {
    const TStartRole taken = TakeInstanceRole(start, "\"/home/u/a.pos\"", Recorder(), kStartsTimeMs);
    start.ReleaseInstanceMapping();
    return taken;
  });
  ProcessUntil([&] { return kept_.size() == 1; });
  ASSERT_EQ(kept_.size(), 1u);
  // The user answers late.
  ProcessUntil([] { return false; }, kStartsTimeMs * 2 / 3);
  ending = true;
  kept_[0].Refuse();
  // The shut-down outlasts what was left of the start's time.
  ProcessUntil([] { return false; }, kStartsTimeMs * 2 / 3);
  EXPECT_GE(refusals, 1) << "the start did not try again";
  first.reset();
  EXPECT_EQ(role.get(), TStartRole::First);
}

// The program itself, started twice: the second start hands its command line to the first
// and ends; a batch mode is run even then and hands nothing over. The same in a runtime folder
// too deep for a socket's address.
TEST_F(InstanceHandOverTest, ScriptedDoubleStartOfTheProgram) {
  const std::string program = fs::canonical(TAXARO_PROGRAM).string();
  ScopedEnv data("XDG_DATA_HOME", dir_.File("data"));
  ScopedEnv config("XDG_CONFIG_HOME", dir_.File("config"));
  ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
  for (const std::string& folder : {dir_.File("run"), DeepRuntimeFolder()}) {
    SCOPED_TRACE("runtime folder of " + std::to_string(folder.size()) + " characters");
    ScopedEnv runtime("XDG_RUNTIME_DIR", folder);
    received_.clear();
    TInstanceMapping first(program);
    ASSERT_TRUE(first.AcquireInstanceMapping(Recorder()));

    QProcess second;
    second.start(QString::fromStdString(program), {"/home/u/Posudky a Odhady/p.pos"});
    ProcessUntilReceived(1);
    ASSERT_TRUE(ProcessUntilEnded(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(received_, std::vector<std::string>{"\"/home/u/Posudky a Odhady/p.pos\""});

    // Without arguments the start only asks the running program to come to the front.
    QProcess empty;
    empty.start(QString::fromStdString(program), {});
    ProcessUntilReceived(2);
    ASSERT_TRUE(ProcessUntilEnded(empty));
    EXPECT_EQ(empty.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(empty.exitCode(), 0);
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[1], "");
  }

  // A package check runs by itself: a missing package leaves its ".err" beside it.
  TInstanceMapping first(program);
  ASSERT_TRUE(first.AcquireInstanceMapping(Recorder()));
  received_.clear();
  QProcess batch;
  batch.start(QString::fromStdString(program), {QString::fromStdString("XDE:" + dir_.File("balik.xde"))});
  ASSERT_TRUE(ProcessUntilEnded(batch));
  EXPECT_EQ(batch.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(batch.exitCode(), 1);
  EXPECT_TRUE(fs::exists(dir_.File("balik.err")));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
  EXPECT_TRUE(received_.empty());
}

}  // namespace
