/*
 * Crashes a child process on purpose and checks the report that the installed handler leaves on
 * standard error and in the log, then checks the form of the default log path. The handler must be
 * installed before the fault, and the process must still die from SIGSEGV after reporting.
 */
#include "core/errors/KXCrashReport.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>

namespace {

void CrashWithReport(const std::string& logPath) {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  ASSERT_TRUE(InstallCrashReport(logPath));
  // Volatile keeps the compiler from dropping the null write or assuming it away.
  volatile int* volatile target = nullptr;
  *target = 1;
}

}  // namespace

TEST(CrashReport, FaultIsReportedToStandardErrorAndTheLogAndEndsTheProgram) {
  TempDir dir;
  const std::string log = dir.File("crash.log");
  // The crash happens in a child process, so the parent lives on to read the log.
  EXPECT_EXIT(CrashWithReport(log), testing::KilledBySignal(SIGSEGV),
              "  Exception Code:       \tC0000005\n"
              "  Exception Name:       \tEXCEPTION_ACCESS_VIOLATION\n");

  const std::string report = ReadFileBytes(log);
  EXPECT_EQ(report.rfind("  Exception Code:       \tC0000005\n", 0), 0u);
  EXPECT_NE(report.find("  Number of Parameters: \t2\n"
                        "  Parameter 0: \t00000001\t\t"
                        "  Parameter 1: \t00000000\n"),
            std::string::npos);
  EXPECT_NE(report.find("  SegCs:  \t00000033"), std::string::npos);
  EXPECT_EQ(report.back(), '\n');
}

TEST(CrashReport, DefaultLogLivesInTheTemporaryFolder) {
  const std::string path = DefaultCrashLogPath();
  EXPECT_NE(path.find("taxaro-crash-"), std::string::npos);
  EXPECT_EQ(path.substr(path.size() - 4), ".log");
}
