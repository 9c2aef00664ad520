/*
 * Tests the waits that handle messages while time passes, and the removal of quotes from a text.
 * The first test swaps the waiting step for a recorder, so step lengths are checked without any
 * delay; the second lets the real step run inside a Qt application.
 */
#include "webdesk/MessageWaits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes the length of every step instead of waiting.
class RecordedWaitSteps {
 public:
  // The step captures this object, which therefore must not be copied. The list is declared before
  // previous_, so it exists by the time the step is installed.
  RecordedWaitSteps() : previous_(SetWaitStepForTests([this](int ms) { steps.push_back(ms); })) {}
  ~RecordedWaitSteps() { SetWaitStepForTests(previous_); }
  RecordedWaitSteps(const RecordedWaitSteps&) = delete;
  RecordedWaitSteps& operator=(const RecordedWaitSteps&) = delete;

  std::vector<int> steps;

 private:
  TWaitStep previous_;
};

TEST(MessageWaitsTest, WaitsInWholeStepsOfTheirLength) {
  struct Case {
    void (*wait)(int);
    int ms;
    std::vector<int> steps;
  };
  // Only whole steps are waited: 250 ms gives two of 100 and drops the other 50, and a negative
  // time gives none.
  const Case cases[] = {
      {SleepProcessingMessages, 0, {}},        {SleepProcessingMessages, 99, {}},
      {SleepProcessingMessages, 250, {100, 100}}, {SleepProcessingMessages, -300, {}},
      {PumpMessagesWait, 9, {}},               {PumpMessagesWait, 25, {10, 10}},
  };
  for (const Case& c : cases) {
    RecordedWaitSteps recorded;
    c.wait(c.ms);
    EXPECT_EQ(recorded.steps, c.steps) << c.ms;
  }
}

// Fifty steps of 100 ms cannot end within 5 s unless each ends as soon as its answer arrives.
TEST(MessageWaitsTest, AnAnswerEndsTheRunningStep) {
  // QCoreApplication keeps references to argc and argv, so both must outlive it.
  int argc = 1;
  char name[] = "taxaro_webdesk_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  QElapsedTimer clock;
  clock.start();
  for (int wait = 0; wait < 50; ++wait) {
    // The timer fires only once the wait itself handles events.
    QTimer::singleShot(0, [] { EndWaitStep(); });
    SleepProcessingMessages(100);
  }
  EXPECT_LT(clock.elapsed(), 2500);
}

TEST(StripQuotesTest, RemovesOneQuoteAtEachEndByItself) {
  struct Case {
    QString text;
    QString expected;
  };
  // A lone quote stays, a quote at just one end goes, and of doubled quotes only the outer ones
  // are taken.
  const Case cases[] = {
      {R"("abc")", "abc"},  {R"(abc")", "abc"},   {R"("abc)", "abc"}, {R"("")", ""},
      {R"(")", R"(")"},     {"", ""},             {R"(""x"")", R"("x")"},
      {R"("say \"hi\"")", R"(say \"hi\")"},
  };
  for (const Case& c : cases) {
    QString text = c.text;
    EXPECT_EQ(StripQuotes(text), c.expected) << c.text.toStdString();
    EXPECT_EQ(text, c.expected) << "the caller's text is changed in place";
  }
}

}  // namespace
