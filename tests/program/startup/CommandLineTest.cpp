/*
 * Follows a command line from the argument array to a batch mode. JoinCommandLine builds one text
 * from the arguments and quotes those with blanks, ExtractCommandToken cuts a keyword's value out
 * of it, and HandleCommandLineModes finds the keywords and calls the installed handler. The
 * handlers are global, so the tests swap in their own and put the former ones back.
 */
#include "program/startup/CommandLine.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The position counts from 1: "XDE:" has four characters, so its value starts at 5.
struct TokenCase {
  const char* text;
  std::size_t position;
  AnsiString token;
};

TEST(ExtractCommandTokenTest, TakesQuotedOrBlankDelimitedToken) {
  // Blanks before a token are skipped, and an unquoted token ends at the next blank. An empty pair
  // of quotes is a valid empty token, unlike a text with nothing left.
  const TokenCase cases[] = {
      {"XDE:c:/a.xde", 5, "c:/a.xde"},
      {"XDE:   /data/b.xde rest", 5, "/data/b.xde"},
      {"XDE:\"/my files/c.xde\" rest", 5, "/my files/c.xde"},
      // Opened by a straight quote, closed by the typographic one.
      {"XDE:\"/x y/d.xde\x94 rest", 5, "/x y/d.xde"},
      {"XDE:\x94/x y/e.xde\" rest", 5, "/x y/e.xde"},
      // An unclosed quote takes the rest of the text.
      {"XDE:\"/open ended", 5, "/open ended"},
      {"  token", 1, "token"},
      {"\"\"", 1, ""},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(ExtractCommandToken(c.text, c.position), c.token) << c.text;
}

TEST(ExtractCommandTokenTest, NothingAfterThePositionIsARangeError) {
  EXPECT_THROW(ExtractCommandToken("XDE:", 5), ERangeError);
  // Blanks alone hold no token, so skipping them runs past the end just as in the row above.
  EXPECT_THROW(ExtractCommandToken("XDE:   ", 5), ERangeError);
  EXPECT_THROW(ExtractCommandToken("", 1), ERangeError);
}

TEST(JoinCommandLineTest, QuotesArgumentsWithBlanks) {
  const char* argv[] = {"taxaro", "/home/u/Posudky a Odhady/p.pos", "EXPORT", "žluť"};
  // The first argument is the program itself and is left out, so a count of 1 gives an empty line.
  EXPECT_EQ(JoinCommandLine(1, argv), "");
  EXPECT_EQ(JoinCommandLine(4, argv), "\"/home/u/Posudky a Odhady/p.pos\" EXPORT " + AnsiString("žluť"_cp));
}

// A keyword's value with blanks, as the shell hands it over, stays the keyword's one token: the
// appraisers' default folder has a blank in its name.
TEST(JoinCommandLineTest, AKeywordsValueWithBlanksStaysOneToken) {
  const char* argv[] = {"taxaro", "EXPORT", "INDIR:/home/u/Posudky a Odhady", "OUTFILE:/home/u/index.txt"};
  const AnsiString line = JoinCommandLine(4, argv);
  // The quote comes after the colon, not before the keyword, because the value is read from the
  // character that follows the colon.
  EXPECT_EQ(line, "EXPORT INDIR:\"/home/u/Posudky a Odhady\" OUTFILE:/home/u/index.txt");
  // Keywords are looked up in an upper-case copy and values cut from the original, so both must
  // have the same length. Here find gives 7; adding 1 makes it a position counted from 1 and
  // adding 6 passes "INDIR:", so the token starts at 14, the opening quote.
  const AnsiString upper = "EXPORT INDIR:\"/HOME/U/POSUDKY A ODHADY\" OUTFILE:/TMP/INDEX.TXT";
  EXPECT_EQ(ExtractCommandToken(line, upper.find("INDIR:") + 1 + 6), "/home/u/Posudky a Odhady");
}

// Records what the batch handlers were asked to do.
class BatchModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handlers capture this fixture, so TearDown must replace them before it is destroyed.
    previous_ = SetBatchModeHandlers({
        [this](const AnsiString& package) {
          // The call is logged before the outcome is decided, so a failing handler leaves its
          // trace too.
          calls_.push_back("verify " + package);
          if (handlerThrows_) throw Exception("balík je poškozen"_cp);
          return handlerSucceeds_;
        },
        [this](const AnsiString& folder, const AnsiString& output) {
          calls_.push_back("export " + folder + " > " + output);
          return handlerSucceeds_;
        },
    });
  }
  void TearDown() override { SetBatchModeHandlers(previous_); }

  std::vector<std::string> calls_;
  bool handlerSucceeds_ = true;
  bool handlerThrows_ = false;
  MessageSink messages_;

 private:
  BatchModeHandlers previous_;
};

// The batch flag is the expected return value: true means the line was handled as a batch mode,
// false that it is left for normal start-up.
struct ModeCase {
  const char* commandLine;
  bool batch;
  std::vector<std::string> calls;
};

TEST_F(BatchModesTest, DispatchesByKeywords) {
  const ModeCase cases[] = {
      {"", false, {}},
      {"/home/u/posudek.pos", false, {}},
      {"XDE:/home/u/Balik.xde", true, {"verify /home/u/Balik.xde"}},
      // Keyword in any case; the path keeps its letters.
      {"xde:/home/u/balik.xde", true, {"verify /home/u/balik.xde"}},
      {"-x XdE: \"/home/u/my pkg.xde\"", true, {"verify /home/u/my pkg.xde"}},
      // The package wins over an export request.
      {"EXPORT INDIR:/a OUTFILE:/b XDE:/c.xde", true, {"verify /c.xde"}},
      {"export indir:/data/Posudky outfile:/home/u/Index.csv", true, {"export /data/Posudky > /home/u/Index.csv"}},
      {"EXPORT OUTFILE:\"/home/u/a b.csv\" INDIR:/data", true, {"export /data > /home/u/a b.csv"}},
      // An export without both folders is a document path.
      {"/home/u/export/posudek.pos", false, {}},
      {"EXPORT INDIR:/data", false, {}},
      {"EXPORT OUTFILE:/home/u/x.csv", false, {}},
  };
  for (const ModeCase& c : cases) {
    calls_.clear();
    // Starting from -1 makes sure that a 0 was written by the call.
    int exitCode = -1;
    EXPECT_EQ(HandleCommandLineModes(c.commandLine, exitCode), c.batch) << c.commandLine;
    EXPECT_EQ(calls_, c.calls) << c.commandLine;
    if (c.batch) {
      EXPECT_EQ(exitCode, 0) << c.commandLine;
    }
  }
  EXPECT_TRUE(messages_.Shown().empty());
}

TEST_F(BatchModesTest, FailureEndsWithNonZeroCodeAndMessage) {
  struct FailureCase {
    const char* commandLine;
    bool succeeds;
    bool throws;
    bool message;
  };
  // The first three rows have the keywords but lack a value, which is an error even though the
  // handler would succeed. A handler that returns false ends with code 1 and no message of its
  // own, while one that throws has its exception turned into a message.
  const FailureCase cases[] = {
      {"XDE:", true, false, true},
      {"XDE:    ", true, false, true},
      {"EXPORT INDIR:/a OUTFILE:", true, false, true},
      {"XDE:/a.xde", false, false, false},
      {"XDE:/a.xde", true, true, true},
  };
  for (const FailureCase& c : cases) {
    handlerSucceeds_ = c.succeeds;
    handlerThrows_ = c.throws;
    // The sink collects over all rows, so only the increase belongs to the current one.
    const std::size_t shownBefore = messages_.Shown().size();
    int exitCode = 0;
    EXPECT_TRUE(HandleCommandLineModes(c.commandLine, exitCode)) << c.commandLine;
    EXPECT_EQ(exitCode, 1) << c.commandLine;
    EXPECT_EQ(messages_.Shown().size() - shownBefore, c.message ? 1u : 0u) << c.commandLine;
  }
}

TEST(BatchModesWithoutHandlersTest, AnswerThatTheModeIsMissing) {
  // With empty handlers a batch line is still recognised, so it is answered with a message and
  // code 1 and not taken for a document path.
  const BatchModeHandlers previous = SetBatchModeHandlers({});
  MessageSink messages;
  for (const char* commandLine : {"XDE:/a.xde", "EXPORT INDIR:/a OUTFILE:/b"}) {
    int exitCode = 0;
    EXPECT_TRUE(HandleCommandLineModes(commandLine, exitCode));
    EXPECT_EQ(exitCode, 1);
  }
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_NE(messages.Shown()[0].text.find("není v této verzi programu k dispozici"_cp), AnsiString::npos);
  SetBatchModeHandlers(previous);
}

}  // namespace
