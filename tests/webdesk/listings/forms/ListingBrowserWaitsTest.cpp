/*
 * Checks how the real-estate form blocks on a script or a navigation, ends the wait and reports
 * the outcome as a number and a text. The fixture swaps two global hooks before it builds the
 * form: one makes fake browser controls, the other turns a wait step into a call of onStep. A test
 * sets onStep first and then calls ExecuteScriptWait or NavigateWait, so the fake control answers
 * from inside the waiting call. The steps vector records the waits, and its length is the step
 * number given to onStep. The last test builds its form outside the fixture to make the creation
 * of the control fail.
 */
#include "platform/browser/EdgeBrowser.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/listings/forms/FWebDeskRE.h"
#include "tests/webdesk/listings/forms/FakeEdgeBrowser.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The form on fake controls; each wait step runs the test's action for that step (by its
// number from 1) instead of waiting.
class FWebDeskREWaitsTest : public testing::Test {
 protected:
  // Both hooks are in place before the body builds the form, so EdgeBrowser1 is a FakeEdgeBrowser
  // and the static_cast below holds.
  FWebDeskREWaitsTest()
      : previousMaker_(SetEdgeBrowserMakerForTests([](QWidget* parent) { return new FakeEdgeBrowser(parent); })),
        previousStep_(SetWaitStepForTests([this](int ms) {
          steps.push_back(ms);
          // The size is read after the push, so the first step is 1. onStep is looked up at each
          // step, which lets a test change it between two calls.
          if (onStep) onStep(int(steps.size()));
        })) {
    form = std::make_unique<TFWebDeskRE>();
    browser = static_cast<FakeEdgeBrowser*>(form->EdgeBrowser1);
  }
  ~FWebDeskREWaitsTest() override {
    // The form is destroyed while the fake hooks are still set. They are global, so they go back
    // afterwards for the next test to find.
    form.reset();
    SetWaitStepForTests(previousStep_);
    SetEdgeBrowserMakerForTests(previousMaker_);
  }

  TEdgeBrowserMaker previousMaker_;
  TWaitStep previousStep_;
  MessageSink messages;
  std::unique_ptr<TFWebDeskRE> form;
  FakeEdgeBrowser* browser = nullptr;
  std::vector<int> steps;
  std::function<void(int step)> onStep;
};

TEST_F(FWebDeskREWaitsTest, AScriptWithoutAnAnswerFailsAfterTheThirtySecondStepAndBlocksTheNext) {
  QString result = "untouched";
  // -2 is a wait that ran out: 32 steps of 100 ms, 3.2 seconds in all, and result keeps its old
  // text.
  EXPECT_EQ(form->ExecuteScriptWait("result = 1;", result), -2);
  EXPECT_EQ(steps, std::vector<int>(32, 100));
  EXPECT_EQ(result, "untouched");
  EXPECT_TRUE(form->ScriptPending);
  steps.clear();
  // -1 refuses a script while another is pending. It costs no wait step, and the browser still
  // holds one script.
  EXPECT_EQ(form->ExecuteScriptWait("result = 2;", result), -1);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(browser->scripts.size(), 1u);
  // Its late answer ends the pending state, and the next script runs.
  browser->Answer(1, "1");
  EXPECT_FALSE(form->ScriptPending);
  // The refused call took no number, so this script is the browser's second and its answer carries
  // a 2.
  onStep = [this](int) { browser->Answer(2, "2"); };
  EXPECT_EQ(form->ExecuteScriptWait("result = 2;", result), 0);
  EXPECT_EQ(result, "2");
}

TEST_F(FWebDeskREWaitsTest, AScriptThatCannotStartLeavesNothingPending) {
  browser->failScript = true;
  QString result;
  // The same -2 as for a wait that ran out, but without a step. No answer will ever arrive here to
  // end the pending state, so the failing call has to leave it off itself.
  EXPECT_EQ(form->ExecuteScriptWait("result = 1;", result), -2);
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(form->ScriptPending);
  browser->failScript = false;
  // The number is 1 because the script that failed to start was not counted.
  onStep = [this](int) { browser->Answer(1, "1"); };
  EXPECT_EQ(form->ExecuteScriptWait("result = 1;", result), 0);
  EXPECT_EQ(result, "1");
}

TEST_F(FWebDeskREWaitsTest, AnAnswerArrivesWithinAStepStrippedOfItsQuotes) {
  onStep = [this](int step) {
    if (step == 3) browser->Answer(1, R"("say \"hi\"")");
  };
  QString result;
  EXPECT_EQ(form->ExecuteScriptWait(R"(result = 'say "hi"';)", result), 0);
  // Only the outer pair of quotes goes; the backslashes inside stay. ResultMemo keeps the raw
  // answer, and ScriptResult is empty again once the caller has the text.
  EXPECT_EQ(result, R"(say \"hi\")");
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_TRUE(form->ScriptResult.isEmpty());
  EXPECT_EQ(form->ResultMemo->toPlainText(), R"("say \"hi\"")");
}

TEST_F(FWebDeskREWaitsTest, ALateAnswerNeverSatisfiesTheNextScript) {
  // A new window ends the first wait with the empty text it started with.
  onStep = [this](int step) {
    if (step == 2) browser->OpenNewWindow();
  };
  QString result = "untouched";
  // The result is 0 although no answer came, and the caller's text is overwritten with an empty
  // one.
  EXPECT_EQ(form->ExecuteScriptWait("result = 'first';", result), 0);
  EXPECT_EQ(result, "");
  // The first script's answer arrives while the second waits: only the second's counts.
  steps.clear();
  // An answer belongs to a script by its number. The wait passes over number 1 in its first step
  // and ends with number 2 in the second; taking whatever arrives first would return the wrong
  // text.
  onStep = [this](int step) {
    if (step == 1) browser->Answer(1, R"("first")");
    if (step == 2) browser->Answer(2, R"("second")");
  };
  EXPECT_EQ(form->ExecuteScriptWait("result = 'second';", result), 0);
  EXPECT_EQ(result, "second");
}

TEST_F(FWebDeskREWaitsTest, ANewNavigationEndsAStaleScriptWait) {
  QString result;
  // With no onStep set this runs out and leaves the script pending. If the navigation below did
  // not clear that, the last call would return -1.
  EXPECT_EQ(form->ExecuteScriptWait("result = 1;", result), -2);
  onStep = [this](int) { browser->Complete(true, 0); };
  EXPECT_EQ(form->NavigateWait("https://example.test/"), 0);
  EXPECT_FALSE(form->ScriptPending);
  // The given-up script's answer no longer belongs to anyone.
  browser->Answer(1, "1");
  steps.clear();
  onStep = [this](int step) {
    if (step == 1) browser->Answer(2, "2");
  };
  EXPECT_EQ(form->ExecuteScriptWait("result = 2;", result), 0);
  EXPECT_EQ(result, "2");
}

TEST_F(FWebDeskREWaitsTest, NavigationResultsAndErrorTexts) {
  struct Case {
    bool success;
    int status;
    int expected;
    QString error;
  };
  // The three failures give -10 whatever their status, and the status goes into the error text; of
  // these, 9 also gets a name.
  const Case cases[] = {
      {true, 0, 0, ""},
      {false, 12, -10, "Chyba č. 12"},
      {false, 9, -10, "Chyba č. 9 - ConnectionAborted"},
      {false, 16, -10, "Chyba č. 16"},
  };
  for (const Case& c : cases) {
    form->ParseButton->setEnabled(true);
    form->AddButton->setEnabled(true);
    // Both buttons are switched on before the call and have to be off during the wait, so a page
    // that is still loading can be neither read nor added.
    onStep = [&](int step) {
      EXPECT_FALSE(form->ParseButton->isEnabled());
      EXPECT_FALSE(form->AddButton->isEnabled());
      if (step == 2) browser->Complete(c.success, c.status);
    };
    // Emptied for each case, because the step number comes from the length and the page completes
    // at step 2.
    steps.clear();
    EXPECT_EQ(form->NavigateWait("https://example.test/a"), c.expected);
    EXPECT_EQ(form->NavigationError, c.error);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(form->ParseButton->isEnabled(), c.success);
  }
  EXPECT_EQ(browser->navigated.back(), "https://example.test/a");
}

TEST_F(FWebDeskREWaitsTest, ANavigationThatCannotStartAndOneCancelledByClosingTheForm) {
  browser->failNavigation = true;
  // -1 is a navigation that did not start: an error text, but no wait step.
  EXPECT_EQ(form->NavigateWait("https://example.test/"), -1);
  EXPECT_EQ(form->NavigationError, "!!! Neznámá chyba navigace");
  EXPECT_TRUE(steps.empty());
  browser->failNavigation = false;
  form->show();
  onStep = [this](int step) {
    if (step == 3) form->close();
  };
  // 2 is a wait ended by the user. The close comes from inside the wait; it hides the form and
  // sets Cancelled, and the form object is still there to be asked.
  EXPECT_EQ(form->NavigateWait("https://example.test/"), 2);
  EXPECT_TRUE(form->Cancelled);
  EXPECT_FALSE(form->isVisible());
}

// A page that never loads holds a close of the program for as long as the form waits: the wait
// says so, naming the form, the server and the stop button the user ends it with.
TEST_F(FWebDeskREWaitsTest, APagesWaitSaysWhatItWaitsForAndThatZastavitEndsIt) {
  form->show();
  QString said;
  onStep = [&](int step) {
    if (step < 3) return;
    // The text exists while the wait runs, so it is copied inside the step, before the click ends
    // the wait.
    said = InnermostLocalLoopWait();
    form->StopButton->click();
  };
  EXPECT_EQ(form->NavigateWait("http://127.0.0.1:8123/nikdy"), 2);
  EXPECT_EQ(said, "Okno „Internetový prohlížeč, verze 1.97“ čeká bez časového omezení na stránku ze serveru "
                  "127.0.0.1:8123. Čekání ukončíte tlačítkem „Zastavit“ (červená značka stop) nebo zavřením tohoto "
                  "okna.");
  EXPECT_TRUE(InnermostLocalLoopWait().isEmpty()) << "the wait is over";
}

TEST_F(FWebDeskREWaitsTest, TheConsentItemOpensPortalAsConsentPageReturningHome) {
  EXPECT_EQ(form->KukiisMI->text(), "Smazat Cookies");
  EXPECT_EQ(form->ForceConsentMI->text(), "Vynutit souhlas pro sreality.cz");
  EXPECT_EQ(form->CookieSettingsButton->toolTip(), "Smayat COOKIE");
  onStep = [this](int) { browser->Complete(true, 0); };
  form->ForceConsentMI->trigger();
  // The return address travels as a query value, so its colon and slashes are percent-encoded.
  const QString consent = "https://cmp.seznam.cz/nastaveni-souhlasu?return_url=https%3A%2F%2Fwww.sreality.cz%2F";
  EXPECT_EQ(form->URLEdit->text(), consent);
  ASSERT_FALSE(browser->navigated.empty());
  EXPECT_EQ(browser->navigated.back(), consent);
}

TEST_F(FWebDeskREWaitsTest, CookiesAreKeptWhenTheUserSaysNo) {
  // The reply is laid in before the trigger, since the question is asked and answered inside it.
  messages.Answer(IDNO);
  form->KukiisMI->trigger();
  EXPECT_TRUE(browser->scripts.empty());
  EXPECT_TRUE(browser->navigated.empty());
  EXPECT_EQ(messages.Shown().size(), 1u);
}

// Runs without the fixture, whose constructor builds a form before a test body could set
// creationResult.
TEST(FWebDeskRECreationTest, AFailedWebViewIsShownWithItsCode) {
  const TEdgeBrowserMaker previous =
      SetEdgeBrowserMakerForTests([](QWidget* parent) { return new FakeEdgeBrowser(parent); });
  FakeEdgeBrowser::creationResult = -2147024894;
  MessageSink messages;
  {
    TFWebDeskRE form;
    EXPECT_EQ(form.windowTitle(), "Internetový prohlížeč, verze 1.97");
  }
  // A static of the fake class, so it would also fail the controls of later tests if it kept the
  // code. The form is already gone here, as the block above has ended.
  FakeEdgeBrowser::creationResult = 0;
  SetEdgeBrowserMakerForTests(previous);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Objevil se problém při vytvoření komponety WebView2 pro získávání dat z internetu. Chyba: -2147024894"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba"_cp);
  // The mask keeps the icon bits, so the buttons of the box are not part of this check.
  EXPECT_EQ(messages.Shown()[0].flags & 0xF0u, unsigned(MB_ICONWARNING));
}

}  // namespace
