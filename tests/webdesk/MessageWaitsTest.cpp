#include "webdesk/MessageWaits.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes the length of every step instead of waiting.
class RecordedWaitSteps {
 public:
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

TEST(StripQuotesTest, RemovesOneQuoteAtEachEndByItself) {
  struct Case {
    QString text;
    QString expected;
  };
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
