/*
 * Checks how service blocks are read from INI text, how they decide whether a command may use a
 * service, and how a background refresh replaces them from a download. The tests work on the one
 * object that Blokace() returns, so records and a running refresh would carry over from test to
 * test without the fixture's clean-up. A fake HTTPS layer holds or answers the download, which
 * lets the refresh tests fix the order of events between threads.
 */
#include "program/startup/ServiceBlocks.h"

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/program/startup/FakeHttps.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

namespace {

class ServiceBlocksTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The refresh is stopped first: one still running could store its download after the records
    // were emptied.
    Blokace().StopRefresh();
    Blokace().LoadFromIni(TMemIniFile::FromText(""));
  }
};

TEST_F(ServiceBlocksTest, ReadsEveryServiceFromBlocked) {
  std::string ini = "[BLOCKED]\n";
  for (int i = 0; i < TBlokace::ServiceCount; ++i) {
    const std::string name = TBlokace::ServiceName(TBlokace::Service(i));
    // Flags alternate by index (service 0 gets 0, service 1 gets 1) and each message carries its
    // service's name, so a record read for the wrong service shows up.
    ini += "block" + name + "=" + std::to_string(i % 2) + "\nmsg" + name + "=zpráva " + name + "\n";
  }
  Blokace().LoadFromIni(TMemIniFile::FromText(ini));
  for (int i = 0; i < TBlokace::ServiceCount; ++i) {
    const ServiceBlock block = Blokace().Block(TBlokace::Service(i));
    EXPECT_EQ(block.blocked, i % 2 == 1) << i;
    EXPECT_EQ(block.message, "zpráva " + std::string(TBlokace::ServiceName(TBlokace::Service(i)))) << i;
  }
  EXPECT_STREQ(TBlokace::ServiceName(TBlokace::WSDP), "WSDP");
  EXPECT_STREQ(TBlokace::ServiceName(TBlokace::CAP), "CAP");
}

TEST_F(ServiceBlocksTest, FlagValues) {
  struct FlagCase {
    const char* line;
    bool blocked;
  };
  // A number other than zero blocks, negative ones too; words, an empty value and a missing line
  // all leave the service open.
  const FlagCase cases[] = {{"blockMAPY=1", true}, {"blockMAPY=2", true},    {"blockMAPY=-1", true},
                            {"blockMAPY=0", false}, {"blockMAPY=ano", false}, {"blockMAPY=true", false},
                            {"blockMAPY=", false},  {"", false}};
  for (const FlagCase& c : cases) {
    Blokace().LoadFromIni(TMemIniFile::FromText(std::string("[BLOCKED]\n") + c.line + "\n"));
    EXPECT_EQ(Blokace().Block(TBlokace::MAPY).blocked, c.blocked) << c.line;
  }
}

TEST_F(ServiceBlocksTest, CommandsShowTheNoticeThenStopWhenBlocked) {
  struct RuleCase {
    const char* ini;
    bool mayUse;
    bool notice;
  };
  // The message alone decides whether a notice appears and the flag alone decides the result: an
  // open service with a message still shows it, and a blocked one without a message is refused
  // silently.
  const RuleCase cases[] = {
      {"[BLOCKED]\nblockKN=1\nmsgKN=Mapy nejsou k dispozici\n", false, true},
      {"[BLOCKED]\nblockKN=0\nmsgKN=Mapy nejsou k dispozici\n", true, true},
      {"[BLOCKED]\nblockKN=1\n", false, false},
      {"[BLOCKED]\n", true, false},
  };
  for (const RuleCase& c : cases) {
    Blokace().LoadFromIni(TMemIniFile::FromText(c.ini));
    MessageSink messages;
    EXPECT_EQ(Blokace().MayUseService(TBlokace::KN), c.mayUse) << c.ini;
    ASSERT_EQ(messages.Shown().size(), c.notice ? 1u : 0u) << c.ini;
    if (c.notice) {
      EXPECT_EQ(messages.Shown()[0].text, "Mapy nejsou k dispozici");
      EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
      EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONINFORMATION));
    }
  }
}

TEST_F(ServiceBlocksTest, OneRefreshAtATimeAndFailuresKeepTheRecords) {
  ScopedFakeHttps http;
  Blokace().LoadFromIni(TMemIniFile::FromText("[BLOCKED]\nblockTHU=1\n"));
  http->Hold();
  EXPECT_TRUE(Blokace().RefreshTimerTick());
  // Waiting until the request is held makes sure the next tick falls inside the running refresh.
  http->WaitUntilWaiting(1);
  // A tick while the refresh still downloads starts none.
  EXPECT_FALSE(Blokace().RefreshTimerTick());
  http->Release();
  while (Blokace().RefreshRunning()) std::this_thread::yield();
  // The download failed (no answer): the records stay.
  EXPECT_TRUE(Blokace().Block(TBlokace::THU).blocked);
  http->Answer(ScopedFakeHttps::kInfoUrl, std::string("[BLOCKED]\nblockTHU=0\nmsgTHU=Ceny THU opět fungují\n"_cp));
  EXPECT_TRUE(Blokace().RefreshTimerTick());
  while (Blokace().RefreshRunning()) std::this_thread::yield();
  EXPECT_FALSE(Blokace().Block(TBlokace::THU).blocked);
  EXPECT_EQ(Blokace().Block(TBlokace::THU).message, "Ceny THU opět fungují"_cp);
  // One request for each tick that returned true; the tick turned down in between sent none.
  EXPECT_EQ(http->Requests().size(), 2u);
}

TEST_F(ServiceBlocksTest, StoppingCancelsAndWaitsForARunningRefresh) {
  ScopedFakeHttps http;
  http->Hold();
  Blokace().StartRefresh();
  EXPECT_TRUE(Blokace().RefreshTimerTick());
  http->WaitUntilWaiting(1);
  // StopRefresh keeps this thread until the refresh has ended, so the held download has to be
  // woken from another one. Waking repeats because a single wake could come before the stop was
  // asked for.
  std::thread waker([&] {
    while (Blokace().RefreshRunning()) {
      http->Wake();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  Blokace().StopRefresh();
  EXPECT_FALSE(Blokace().RefreshRunning());
  waker.join();
}

}  // namespace
