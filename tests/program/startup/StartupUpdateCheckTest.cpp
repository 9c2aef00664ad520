/*
 * Runs the update check of the program's start against a fake HTTPS service. Constructing the
 * check starts a worker, WaitFor gives its outcome or nothing when the time is up, and the
 * destructor stops the worker and waits for it. Skipped decides beforehand, from an option and a
 * user id, whether to check at all.
 */
#include "program/startup/StartupUpdateCheck.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "tests/program/startup/FakeHttps.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(StartupUpdateCheckTest, HandsOverTheOutcomeOfAQuickCheck) {
  ScopedFakeHttps http;
  http->Answer(ScopedFakeHttps::kInfoUrl, "[MAIN]\nTXAVersion=2.3.0\n[Verze 2.3.0]\n1=nove\n");
  TStartupUpdateCheck check;
  const auto outcome = check.WaitFor(10s);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->result, ucNewer);
  EXPECT_EQ(outcome->found.foundVersion, "2.3.0");
  EXPECT_EQ(outcome->lines, (std::vector<AnsiString>{"", "Verze 2.3.0", "nove"}));
}

TEST(StartupUpdateCheckTest, ASlowCheckCountsAsFailedAndIsStoppedAtTheEnd) {
  ScopedFakeHttps http;
  http->Hold();
  std::atomic<bool> ended{false};
  // Keeps waking the held request so that the worker can notice the stop. It must run until the
  // destructor is through, so ended is set only after the block.
  std::thread waker([&] {
    while (!ended) {
      http->Wake();
      std::this_thread::sleep_for(5ms);
    }
  });
  {
    TStartupUpdateCheck check;
    http->WaitUntilWaiting(1);
    EXPECT_FALSE(check.WaitFor(50ms));
  }
  // The check's end stopped the worker and waited for it.
  ended = true;
  waker.join();
  EXPECT_EQ(http->Requests().size(), 1u);
}

TEST(StartupUpdateCheckTest, InternalInstallationsAndTheMakersUserSkipTheCheck) {
  FreeOptions();
  TKXDataObject* program = OptionGroup(ogProgram);
  EXPECT_FALSE(TStartupUpdateCheck::Skipped(program, "1"));
  // The whole id counts: 87530 only begins with 8753 and is still checked.
  EXPECT_FALSE(TStartupUpdateCheck::Skipped(program, "87530"));
  EXPECT_TRUE(TStartupUpdateCheck::Skipped(program, "8753"));
  program->SetBool("IsInterni", true);
  EXPECT_TRUE(TStartupUpdateCheck::Skipped(program, "1"));
  FreeOptions();
}

}  // namespace
