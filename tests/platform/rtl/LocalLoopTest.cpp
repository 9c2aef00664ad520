#include "platform/rtl/system/LocalLoop.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

class LocalLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QCoreApplication::instance()) application_ = std::make_unique<QCoreApplication>(argc_, argv_);
  }

  // What a handler sees from inside the loop's events: the innermost local loop's level and the
  // level of the event loops running.
  struct Seen {
    std::optional<int> innermost;
    int loopLevel = -1;
  };
  static void LookFromInside(Seen& seen) {
    QTimer::singleShot(0, [&seen] {
      seen.innermost = InnermostLocalLoopLevel();
      seen.loopLevel = QThread::currentThread()->loopLevel();
    });
  }

 private:
  int argc_ = 1;
  char name_[5] = "test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QCoreApplication> application_;
};

// A close that arrives in a local loop compares the loop's level with the level it runs at: the
// events of the innermost local loop run at exactly that level, nested or not, and nothing
// counts once the loops have returned.
TEST_F(LocalLoopTest, ALoopCountsAtTheLevelItsEventsRunAtWhileItRuns) {
  const auto execFor = [](int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    ExecLocalLoop(loop);
  };
  struct Case {
    const char* name;
    std::function<void(Seen&)> run;
  };
  const Case cases[] = {
      {"events processed once",
       [](Seen& seen) {
         LookFromInside(seen);
         ProcessEventsLocally();
       }},
      {"a loop of its own",
       [&](Seen& seen) {
         LookFromInside(seen);
         execFor(50);
       }},
      {"events processed inside a loop of its own",
       [&](Seen& seen) {
         QTimer::singleShot(0, [&seen] {
           LookFromInside(seen);
           ProcessEventsLocally(QEventLoop::ExcludeUserInputEvents, 20);
         });
         execFor(50);
       }},
      {"a loop inside a loop",
       [&](Seen& seen) {
         QTimer::singleShot(0, [&] {
           LookFromInside(seen);
           execFor(20);
         });
         execFor(50);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(InnermostLocalLoopLevel(), std::nullopt);
    Seen seen;
    c.run(seen);
    ASSERT_GE(seen.loopLevel, 0) << "the loop ran the look from inside";
    EXPECT_EQ(seen.innermost, seen.loopLevel);
    EXPECT_EQ(InnermostLocalLoopLevel(), std::nullopt);
  }
}

// A close that waits tells the user what the innermost wait that says so waits for: a wait that
// runs short loops of its own again and again is told by the words it holds around them, an
// inner wait with words of its own is told instead while it runs, and nothing once all returned.
TEST_F(LocalLoopTest, TheInnermostWaitThatSaysWhatItWaitsForIsTold) {
  const QString page = QStringLiteral("Okno „Prohlížeč“ čeká na stránku. Čekání ukončíte tlačítkem „Zastavit“.");
  const QString choice = QStringLiteral("Okno „Volba“ čeká na vaši volbu.");
  std::vector<QString> seen;
  const auto look = [&seen] { QTimer::singleShot(0, [&seen] { seen.push_back(InnermostLocalLoopWait()); }); };
  const auto stepFor = [](int ms) {
    QEventLoop step;
    QTimer::singleShot(ms, &step, &QEventLoop::quit);
    ExecLocalLoop(step);
  };
  {
    const TLocalLoopRun wait(page);
    look();
    stepFor(20);
    look();
    ProcessEventsLocally();
    QTimer::singleShot(0, [&] {
      QEventLoop inner;
      QTimer::singleShot(20, &inner, &QEventLoop::quit);
      look();
      ExecLocalLoop(inner, choice);
      look();
    });
    stepFor(60);
  }
  EXPECT_EQ(seen, (std::vector<QString>{page, page, choice, page}));
  EXPECT_TRUE(InnermostLocalLoopWait().isEmpty());
  EXPECT_EQ(InnermostLocalLoopLevel(), std::nullopt);
}

// Only the main thread's loops hold up the program's close; a worker's wait is its own.
TEST_F(LocalLoopTest, AWaitOnAnotherThreadDoesNotCount) {
  std::promise<void> started;
  std::promise<void> checked;
  std::thread worker([&] {
    const TLocalLoopRun run(QStringLiteral("Čeká se na server."));
    started.set_value();
    checked.get_future().wait();
  });
  started.get_future().wait();
  EXPECT_EQ(InnermostLocalLoopLevel(), std::nullopt);
  EXPECT_TRUE(InnermostLocalLoopWait().isEmpty());
  checked.set_value();
  worker.join();
  EXPECT_EQ(InnermostLocalLoopLevel(), std::nullopt);
}

}  // namespace
