#include "program/startup/OpenRequest.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class OpenRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeOptions();
    previous_ = SetOpenRequestHandlers({
        [this] { calls_.push_back("front"); },
        [this](const AnsiString& path) { calls_.push_back("package " + path); },
        [this](const AnsiString& path) {
          calls_.push_back("appraisal " + path);
          if (path == "/broken.pos") throw std::runtime_error("cannot read");
        },
    });
  }
  void TearDown() override {
    SetOpenRequestHandlers(previous_);
    FreeOptions();
  }

  std::vector<std::string> calls_;
  MessageSink messages_;

 private:
  OpenRequestHandlers previous_;
};

TEST_F(OpenRequestTest, OpensThePathTheCommandLineNames) {
  struct RequestCase {
    const char* commandLine;
    int runningMode;
    std::vector<std::string> calls;
  };
  const RequestCase cases[] = {
      {"\"/home/u/Posudky a Odhady/p.pos\"", 0, {"front", "appraisal /home/u/Posudky a Odhady/p.pos"}},
      {"/home/u/my files/p.pos", 0, {"front", "appraisal /home/u/my files/p.pos"}},
      // The last character goes whatever it is.
      {"\"/home/u/p.pos", 0, {"front", "appraisal /home/u/p.po"}},
      {"", 0, {"front"}},
      {"\"", 0, {"front"}},
      {"/home/u/balik.XdE", 0, {"front"}},
      {"\"/home/u/balik.xde\"", 1, {"front", "package /home/u/balik.xde"}},
      {"/home/u/balik.xde", 2, {"front"}},
      {"/home/u.xde/posudek", 1, {"front", "appraisal /home/u.xde/posudek"}},
      {"/broken.pos", 0, {"front", "appraisal /broken.pos"}},
  };
  for (const RequestCase& c : cases) {
    calls_.clear();
    OptionGroup(ogProgram)->SetByte("Running mode", std::uint8_t(c.runningMode));
    EXPECT_NO_THROW(OnOpenRequest(c.commandLine)) << c.commandLine;
    EXPECT_EQ(calls_, c.calls) << c.commandLine;
  }
  // The start that handed the broken file over has ended: the failure is shown here.
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text, "Soubor /broken.pos se nepodařilo otevřít: cannot read"_cp);
}

// A start whose file the running program did not take says which file was not opened.
TEST_F(OpenRequestTest, AStartThatWasNotServedNamesItsFile) {
  EXPECT_EQ(NotTakenText("\"/home/u/Posudky a Odhady/p.pos\""),
            "Spuštěný program Taxaro nepřevzal soubor /home/u/Posudky a Odhady/p.pos. Soubor nebyl otevřen, otevřete jej znovu."_cp);
  EXPECT_EQ(NotTakenText(""), "Spuštěný program Taxaro neodpověděl."_cp);
}

// A start that handed its command line over, waiting at its end of the connection.
class WaitingStart {
 public:
  explicit WaitingStart(const char* commandLine) {
    int ends[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    start_ = ends[0];
    request_ = std::make_unique<THandedOverRequest>(commandLine, ends[1]);
  }
  ~WaitingStart() { GiveUp(); }
  WaitingStart(const WaitingStart&) = delete;
  WaitingStart& operator=(const WaitingStart&) = delete;

  THandedOverRequest Request() { return std::move(*request_); }
  // What the start heard: "taken", "refused", "closed" without an answer, or "nothing" yet.
  std::string Heard() const {
    char answer = 0;
    const ssize_t read = ::recv(start_, &answer, 1, MSG_DONTWAIT | MSG_PEEK);
    if (read == 1) return answer == 'A' ? "taken" : "refused";
    return read == 0 ? "closed" : "nothing";
  }
  void GiveUp() {
    if (start_ >= 0) ::close(start_);
    start_ = -1;
  }

 private:
  int start_ = -1;
  std::unique_ptr<THandedOverRequest> request_;
};

// Files handed over while the program starts wait for its main window and then open in the
// order they came; a start hears of its file only once it is opened, and a start that gave up
// meanwhile gets nothing opened. A start that only asks for the front is answered at once.
// Once the program is ending, the waiting starts and every later one are refused.
TEST_F(OpenRequestTest, HandedOverFilesWaitForTheMainWindowAndAreRefusedAtTheEnd) {
  TOpenRequestQueue queue;
  WaitingStart a("\"/home/u/a.pos\""), b("/home/u/b.pos"), gaveUp("/home/u/c.pos"), front("");
  queue.Receive(a.Request());
  queue.Receive(b.Request());
  queue.Receive(gaveUp.Request());
  queue.Receive(front.Request());
  EXPECT_EQ(calls_, (std::vector<std::string>{"front", "front", "front", "front"}));
  EXPECT_EQ(a.Heard(), "nothing");
  EXPECT_EQ(b.Heard(), "nothing");
  EXPECT_EQ(front.Heard(), "taken");
  gaveUp.GiveUp();

  calls_.clear();
  queue.BeginServing();
  EXPECT_EQ(calls_, (std::vector<std::string>{"front", "appraisal /home/u/a.pos", "front", "appraisal /home/u/b.pos"}));
  EXPECT_EQ(a.Heard(), "taken");
  EXPECT_EQ(b.Heard(), "taken");

  calls_.clear();
  WaitingStart later("/home/u/d.pos");
  queue.Receive(later.Request());
  EXPECT_EQ(calls_, (std::vector<std::string>{"front", "appraisal /home/u/d.pos"}));
  EXPECT_EQ(later.Heard(), "taken");

  TOpenRequestQueue ending;
  WaitingStart waiting("/home/u/e.pos"), tooLate("/home/u/f.pos");
  ending.Receive(waiting.Request());
  ending.EndServing();
  ending.Receive(tooLate.Request());
  EXPECT_EQ(waiting.Heard(), "refused");
  EXPECT_EQ(tooLate.Heard(), "refused");
  ending.BeginServing();
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "appraisal /home/u/e.pos"), 0);
}

}  // namespace
