#include "program/startup/OpenRequest.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/program/startup/WaitingStart.h"
#include "tests/support/MessageSink.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// A file handed over while the program starts (its start-up boxes waiting for the user) is taken
// at once, so that its start ends, and waits for the main window; the files then open in the
// order they came. A start that gave up before its request was read gets nothing opened. Once the
// program is ending, every later start is refused, and a file taken but not opened is named.
TEST_F(OpenRequestTest, HandedOverFilesAreTakenAtOnceAndWaitForTheMainWindow) {
  TOpenRequestQueue queue;
  WaitingStart a("\"/home/u/a.pos\""), b("/home/u/b.pos"), gaveUp("/home/u/c.pos"), front("");
  gaveUp.GiveUp();
  queue.Receive(a.Request());
  queue.Receive(b.Request());
  queue.Receive(gaveUp.Request());
  queue.Receive(front.Request());
  EXPECT_EQ(calls_, (std::vector<std::string>{"front", "front", "front"}));
  EXPECT_EQ(a.Heard(), "taken");
  EXPECT_EQ(b.Heard(), "taken");
  EXPECT_EQ(front.Heard(), "taken");

  calls_.clear();
  queue.BeginServing();
  EXPECT_EQ(calls_, (std::vector<std::string>{"front", "appraisal /home/u/a.pos", "front", "appraisal /home/u/b.pos"}));

  calls_.clear();
  WaitingStart later("/home/u/d.pos");
  queue.Receive(later.Request());
  EXPECT_EQ(calls_, (std::vector<std::string>{"front", "appraisal /home/u/d.pos"}));
  EXPECT_EQ(later.Heard(), "taken");
  EXPECT_TRUE(messages_.Shown().empty());

  TOpenRequestQueue ending;
  WaitingStart waiting("/home/u/e.pos"), tooLate("/home/u/f.pos");
  ending.Receive(waiting.Request());
  ending.EndServing();
  ending.Receive(tooLate.Request());
  EXPECT_EQ(waiting.Heard(), "taken");
  EXPECT_EQ(tooLate.Heard(), "refused");
  ending.BeginServing();
  EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "appraisal /home/u/e.pos"), 0);
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].text,
            "Program Taxaro se ukončuje a tyto předané soubory již neotevře:\n/home/u/e.pos\nOtevřete je prosím znovu."_cp);
}

// A request arrives in whatever loop runs the events. One that arrives while the program opens
// another file, or while a modal window's loop or a handler's local loop runs, is taken at once
// and opens only once that has returned, from the program's own loop: an opening never starts
// inside another, whose waiting window it would take away.
TEST_F(OpenRequestTest, AFileHandedOverMeanwhileOpensOnceWhatRunsTheEventsHasReturned) {
  using Arrival = std::function<void()>;
  struct ArrivalCase {
    const char* during;
    std::function<void(const Arrival&)> run;
  };
  const ArrivalCase cases[] = {
      {"another opening", [](const Arrival& arrive) { arrive(); }},
      {"a handler's local loop",
       [](const Arrival& arrive) {
         const TLocalLoopRun localLoop;
         arrive();
       }},
      {"a modal window's loop",
       [](const Arrival& arrive) {
         QEventLoop modal;
         QTimer::singleShot(0, &modal, [&] {
           arrive();
           modal.quit();
         });
         modal.exec();
       }},
  };
  for (const ArrivalCase& c : cases) {
    SCOPED_TRACE(c.during);
    TOpenRequestQueue queue;
    queue.BeginServing();
    WaitingStart first("/home/u/a.pos"), meanwhile("/home/u/b.pos");
    std::vector<std::string> openings;
    std::string heardMeanwhile;
    SetOpenRequestHandlers({{}, {}, [&](const AnsiString& path) {
                              openings.push_back("begin " + path);
                              if (path == "/home/u/a.pos")
                                c.run([&] {
                                  queue.Receive(meanwhile.Request());
                                  heardMeanwhile = meanwhile.Heard();
                                });
                              openings.push_back("end " + path);
                            }});
    // The program's own loop, until both files opened.
    QEventLoop own;
    QTimer::singleShot(0, &own, [&] { queue.Receive(first.Request()); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &own, [&] {
      if (openings.size() >= 4) own.quit();
    });
    watch.start(10);
    QTimer::singleShot(20000, &own, &QEventLoop::quit);
    own.exec();

    EXPECT_EQ(heardMeanwhile, "taken");
    EXPECT_EQ(openings,
              (std::vector<std::string>{"begin /home/u/a.pos", "end /home/u/a.pos", "begin /home/u/b.pos", "end /home/u/b.pos"}));
  }
}

// While the user decides whether the program closes, a handed-over file waits unanswered and
// nothing opens, the files taken before included: the answer decides. A close that goes ahead
// refuses them, so that their starts open them in the program that follows, and every later
// one; a refused close takes them, once the outermost decision is made, and they open from the
// program's own loop, not from inside the close. Before, each was taken at once and opened
// inside the close's questions, or was named as lost when the program ended.
TEST_F(OpenRequestTest, FilesHandedOverWhileTheCloseIsDecidedFollowTheAnswer) {
  struct DecisionCase {
    const char* name;
    bool programEnds;
    const char* heard;
    std::vector<std::string> opened;
  };
  const DecisionCase cases[] = {
      {"the close goes ahead", true, "refused", {}},
      {"the close is refused", false, "taken", {"/home/u/a.pos", "/home/u/b.pos", "/home/u/c.pos", "/home/u/d.pos"}},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TOpenRequestQueue queue;
    queue.BeginServing();
    std::vector<std::string> opened;
    SetOpenRequestHandlers({{}, {}, [&](const AnsiString& path) { opened.push_back(path); }});
    // A file taken while a modal window was up waits when the close begins.
    WaitingStart before("/home/u/a.pos");
    {
      const TLocalLoopRun localLoop;
      queue.Receive(before.Request());
    }
    ASSERT_EQ(before.Heard(), "taken");
    WaitingStart b("/home/u/b.pos"), c2("\"/home/u/c.pos\""), d("/home/u/d.pos"), front("");
    queue.HoldForClose();
    queue.Receive(b.Request());
    queue.Receive(c2.Request());
    // A question inside the close is a decision of its own within the outer one.
    queue.HoldForClose();
    queue.Receive(d.Request());
    queue.Receive(front.Request());
    if (!c.programEnds) queue.CloseDecided(false);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(b.Heard(), "nothing") << "answered before the close was decided";
    EXPECT_EQ(front.Heard(), "nothing");
    EXPECT_TRUE(opened.empty()) << "opened inside the close";

    queue.CloseDecided(c.programEnds);
    EXPECT_TRUE(opened.empty()) << "opened from inside the close";
    QEventLoop own;
    QTimer::singleShot(500, &own, &QEventLoop::quit);
    own.exec();

    for (const WaitingStart* start : {&b, &c2, &d, &front}) EXPECT_EQ(start->Heard(), c.heard);
    EXPECT_EQ(opened, c.opened);
    WaitingStart later("/home/u/e.pos");
    queue.Receive(later.Request());
    EXPECT_EQ(later.Heard(), c.programEnds ? "refused" : "taken");

    // The file taken before the close, whose start has ended, is named if the program ends
    // without it.
    const std::size_t shown = messages_.Shown().size();
    queue.EndServing();
    ASSERT_EQ(messages_.Shown().size(), shown + (c.programEnds ? 1 : 0));
    if (c.programEnds)
      EXPECT_EQ(messages_.Shown().back().text,
                "Program Taxaro se ukončuje a tyto předané soubory již neotevře:\n/home/u/a.pos\nOtevřete je prosím znovu."_cp);
  }
}

}  // namespace
