#include "program/startup/InstanceHandOver.h"

#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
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

  // Lets the first instance's event loop work until a request arrived or the time is over.
  void ProcessUntilReceived(std::size_t count, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (received_.size() < count && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }

  std::function<void(const AnsiString&)> Recorder() {
    return [this](const AnsiString& line) { received_.push_back(line); };
  }

  TempDir dir_;
  ScopedEnv runtime_;
  std::vector<std::string> received_;
};

TEST_F(InstanceHandOverTest, MappingNameFromTheProgramPath) {
  EXPECT_EQ(TInstanceMapping::MappingName("/opt/taxaro/taxaro"), "CORVINA_TAXARO_APPINSTANCES_MF_.opt.taxaro.taxaro");
  EXPECT_EQ(TInstanceMapping::MappingName("C:\\Taxaro\\taxaro.exe"), "CORVINA_TAXARO_APPINSTANCES_MF_C:.Taxaro.taxaro.exe");
  // A short program path, so that its name fits a socket however deep the test's folder lies.
  TInstanceMapping mapping("/opt/t");
  EXPECT_EQ(mapping.SocketPath(), dir_.File("run/CORVINA_TAXARO_APPINSTANCES_MF_.opt.t"));
  // A path too long for a socket is named by its digest.
  TInstanceMapping deep("/" + std::string(200, 'x') + "/taxaro");
  EXPECT_LT(deep.SocketPath().size(), 108u);
  EXPECT_NE(deep.SocketPath(), TInstanceMapping("/" + std::string(201, 'x') + "/taxaro").SocketPath());
}

// Qt makes a socket for the user alone in a folder named after the socket's path: a program
// in a deep folder, whose own name would just fit a socket, must still get its instance.
TEST_F(InstanceHandOverTest, AProgramInADeepFolderGetsItsInstance) {
  const std::size_t named = dir_.File("run/CORVINA_TAXARO_APPINSTANCES_MF_").size();
  for (std::size_t length : {100u, 104u, 107u}) {
    ASSERT_GT(length, named + 2);
    TInstanceMapping deep("/" + std::string(length - named - 1, 'y'));
    EXPECT_TRUE(deep.AcquireInstanceMapping(Recorder())) << "socket path of " << length << " characters";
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
    EXPECT_TRUE(sent.get());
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
  EXPECT_FALSE(nobody.PostCommandLineToInstance("x", 100));
}

// The program itself, started twice: the second start hands its command line to the first
// and ends; a batch mode is run even then and hands nothing over.
TEST_F(InstanceHandOverTest, ScriptedDoubleStartOfTheProgram) {
  const std::string program = fs::canonical(TAXARO_PROGRAM).string();
  TInstanceMapping first(program);
  ASSERT_TRUE(first.AcquireInstanceMapping(Recorder()));
  ScopedEnv data("XDG_DATA_HOME", dir_.File("data"));
  ScopedEnv config("XDG_CONFIG_HOME", dir_.File("config"));
  ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");

  QProcess second;
  second.start(QString::fromStdString(program), {"/home/u/Posudky a Odhady/p.pos"});
  ProcessUntilReceived(1);
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  ASSERT_EQ(received_, std::vector<std::string>{"\"/home/u/Posudky a Odhady/p.pos\""});

  // Without arguments the start only asks the running program to come to the front.
  QProcess empty;
  empty.start(QString::fromStdString(program), {});
  ProcessUntilReceived(2);
  ASSERT_TRUE(empty.waitForFinished(20000));
  EXPECT_EQ(empty.exitCode(), 0);
  ASSERT_EQ(received_.size(), 2u);
  EXPECT_EQ(received_[1], "");

  // A package check runs by itself: a missing package leaves its ".err" beside it.
  QProcess batch;
  batch.start(QString::fromStdString(program), {QString::fromStdString("XDE:" + dir_.File("balik.xde"))});
  ASSERT_TRUE(batch.waitForFinished(20000));
  EXPECT_EQ(batch.exitCode(), 1);
  EXPECT_TRUE(fs::exists(dir_.File("balik.err")));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
  EXPECT_EQ(received_.size(), 2u);
}

}  // namespace
