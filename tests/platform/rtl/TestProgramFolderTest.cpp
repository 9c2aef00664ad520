#include "tests/support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A test program given a temporary folder it cannot make its own folder in ends at once with
// code 1, and says which folder and why: aborting with a bare "no temporary folder" left the
// one who ran it guessing. This program is run again for it, with such a folder.
TEST(TestProgramFolder, AFolderTheProgramCannotUseIsNamedWithTheCause) {
  const std::string program = std::filesystem::canonical("/proc/self/exe").string();
  TempDir dir;
  const std::string file = dir.Write("a-file", "x");
  const std::string locked = dir.File("locked");
  ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
  // Nobody makes a folder in /proc; in a folder without write permission, only root may.
  const bool root = ::geteuid() == 0;
  const struct {
    std::string folder;
    int cause;
  } cases[] = {
      {dir.File("missing"), ENOENT},
      {file, ENOTDIR},
      {root ? "/proc" : locked, root ? ENOENT : EACCES},
  };
  for (const auto& c : cases) {
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", QString::fromStdString(c.folder));
    run.setProcessEnvironment(environment);
    run.start(QString::fromStdString(program), {"--gtest_list_tests"});
    ASSERT_TRUE(run.waitForFinished(20000)) << c.folder;
    const std::string said = run.readAllStandardError().toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << c.folder << ": " << said;
    EXPECT_EQ(run.exitCode(), 1) << c.folder << ": " << said;
    EXPECT_NE(said.find("\"" + c.folder + "\""), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(c.cause)), std::string::npos) << said;
  }
}

}  // namespace
