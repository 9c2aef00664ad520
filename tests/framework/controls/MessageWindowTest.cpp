/*
 * Checks the waiting window: its step line, size, progress bar, minimum step time and wait cursor,
 * and the status object that shows and replaces such windows. Most tests build a window, call Init
 * to set up a run of work and then advance it by steps or progress increments, reading the form's
 * widgets directly. The last test goes through the status object and lets a queued call run in the
 * middle of a replacement.
 */
#include "framework/controls/KXWindowedAppStatus.h"
#include "framework/controls/MessageWindow.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "Shots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MessageWindowTest, StepsAreNumberedWhenACountIsGiven) {
  MessageWindow window("Načítání"_cp, "příprava"_cp);
  EXPECT_EQ(window.Form()->windowTitle(), QString::fromUtf8("Zpráva programu Taxaro"));
  EXPECT_EQ(window.Form()->Zprava2->text(), QString::fromUtf8("příprava"));
  // After the text come the width, the number of steps, the progress maximum and the minimum
  // milliseconds per step. Init also clears the earlier step line.
  window.Init("Ukládání"_cp, 200, 7, 0, 0);
  EXPECT_TRUE(window.Form()->Zprava2->text().isEmpty());
  EXPECT_EQ(window.Form()->Zprava2->height(), 0) << "an empty line takes no room";
  for (const char* step : {"první"_cp, "druhý"_cp, "třetí"_cp}) window.MessageNextStep(step);
  EXPECT_EQ(window.Form()->Zprava2->text(), QString::fromUtf8("Krok 3/7: třetí"));

  // A step count of 0 turns the "Krok 3/7:" prefix off, so the message stands alone.
  window.Init("Jinak"_cp, 200, 0, 0, 0);
  window.MessageNextStep("bez čísla"_cp);
  EXPECT_EQ(window.Form()->Zprava2->text(), QString::fromUtf8("bez čísla"));
}

TEST(MessageWindowTest, ALongStepWidensTheWindowAndAShortOneKeepsIt) {
  MessageWindow window("Práce"_cp);
  window.Show();
  window.Init("Práce"_cp, 120, 0, 0, 0);
  // 120 letters cannot fit a window 120 pixels wide, which forces it to grow.
  window.MessageNextStep(std::string(120, 'x'));
  const int widened = window.Form()->width();
  EXPECT_GT(widened, 120);
  window.MessageNextStep("krátký"_cp);
  EXPECT_EQ(window.Form()->width(), widened);
}

TEST(MessageWindowTest, TheStepLineAndTheBarDoNotOverlap) {
  MessageWindow window("Probíhá kopírování vybraných nemovitostí ..."_cp);
  window.Show();
  window.Init("Probíhá kopírování ..."_cp, 600, 4, 4, 0);
  // No event is handled while the work runs: the window is right at once.
  window.MessageNextStep("Stahují se fotografie k nemovitosti..."_cp);
  const TFMessage& form = *window.Form();
  // The layout's full height must be available straight after the call; a smaller form would
  // squeeze the step line and the bar into each other.
  EXPECT_GE(form.height(), form.layout()->totalSizeHint().height());
  SaveShot(window.Form()->grab(), "message_window_steps.png");
}

TEST(MessageWindowTest, StepsKeepTheirMinimumTime) {
  MessageWindow window("Práce"_cp);
  window.Init("Práce"_cp, 200, 2, 0, 120);
  QElapsedTimer timer;
  timer.start();
  window.MessageNextStep("a");
  window.MessageNextStep("b");
  // The step time is 120 ms; one millisecond less is accepted for rounding of the clock.
  EXPECT_GE(timer.elapsed(), 119);
}

TEST(MessageWindowTest, ProgressMovesByIncrements) {
  MessageWindow window("Práce"_cp);
  window.Show();
  window.Init("Práce"_cp, 200, 0, 10, 0);
  EXPECT_TRUE(window.Form()->isVisible()) << "staying on top keeps the window up";
  EXPECT_FALSE(window.Form()->ProgressBar1->isHidden());
  // The argument is an increment, not a position: 3 and then 4 leave the bar at 7.
  window.ProgressNextStep(3);
  window.ProgressNextStep(4);
  EXPECT_EQ(window.Form()->ProgressBar1->value(), 7);
  window.Init("Práce"_cp, 200, 0, 0, 0);
  EXPECT_TRUE(window.Form()->ProgressBar1->isHidden());
}

TEST(MessageWindowTest, HidingTwiceRestoresTheCursorOnce) {
  // Qt keeps override cursors on a stack. This outer one shows up a surplus restore: if the second
  // Hide or the destructor popped again, the I-beam would be gone.
  QApplication::setOverrideCursor(Qt::IBeamCursor);
  {
    MessageWindow window("Čekejte"_cp, Qt::WaitCursor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.Hide();
    // Hide gives up the form, so callers must not use Form() afterwards without a check.
    EXPECT_EQ(window.Form(), nullptr);
    window.Hide();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
  QApplication::restoreOverrideCursor();
}

// The waiting windows up now, by their main message.
std::vector<std::string> MessagesUp() {
  std::vector<std::string> up;
  // Hidden windows may still exist among the top-level widgets, so visibility decides.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* message = qobject_cast<TFMessage*>(window); message && message->isVisible())
      up.push_back(QStringToAnsi(message->Zprava1->text()));
  return up;
}

// The shell's waiting window that a new message replaces lets the events run as it goes, and
// they may show and hide a message of their own (the loading of a file, the autosave): the one
// shown last is up afterwards, and none once it was hidden.
TEST(MessageWindowTest, AMessageShownWhileTheReplacedOneGoesStaysTheLast) {
  struct ReplacementCase {
    const char* meanwhile;
    bool hiddenMeanwhile;
    std::vector<std::string> up;
  };
  const ReplacementCase cases[] = {
      {"shown", false, {"Ukládá se"_cp}},
      {"shown and hidden", true, {}},
  };
  for (const ReplacementCase& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    TKXWindowedAppStatus status;
    status.ShowMessageWindow("Probíhá načítání souboru ..."_cp);
    // Queued, so it waits until events are processed, which happens inside the next
    // ShowMessageWindow. It captures the status and the case by reference and therefore has to run
    // before this round of the loop ends.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
          status.ShowMessageWindow("Ukládá se"_cp);
          if (c.hiddenMeanwhile) status.HideMessageWindow();
        },
        Qt::QueuedConnection);
    status.ShowMessageWindow("Probíhá načítání souboru ..."_cp);
    // The outer call started last but must not win: its text is expected in neither case.
    EXPECT_EQ(MessagesUp(), c.up);
    // In the second case the message is already hidden, so this also checks that hiding again does
    // no harm.
    status.HideMessageWindow();
    EXPECT_TRUE(MessagesUp().empty());
  }
}

}  // namespace
