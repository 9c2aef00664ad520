#pragma once

#include <functional>

class QString;

// The waits of the browser forms. Each step runs the event loop for its whole length, so that
// the browser's events arrive while the form waits (processing the queue once and then
// sleeping would leave a page's answer unread for the rest of the step).

// ms / 100 steps of 100 ms; below 100 it returns at once.
void SleepProcessingMessages(int ms);
// ms / 10 steps of 10 ms; below 10 it returns at once.
void PumpMessagesWait(int ms);
// Ends the step running now, for a form whose awaited answer has just arrived: its wait then
// sees the answer at once instead of at the end of the step. Later steps run as before.
void EndWaitStep();

// What a form's wait for a page says to a close of the program that waits for it: the form, the
// server of the page, that the wait has no time limit and how the user ends it (the form's stop
// button, named as the form shows it, or closing the form).
QString PageWaitText(const QString& formTitle, const QString& url, const QString& stopButton);
// The stop button of the forms' tool bars, shown as a picture only, by its hint.
QString StopToolButtonName(const QString& hint);

// One step of a wait, given its length in milliseconds. Tests install one that shortens or
// counts the steps; an empty one restores running the event loop.
using TWaitStep = std::function<void(int ms)>;
TWaitStep SetWaitStepForTests(TWaitStep step);

// Removes one double quote at each end, each end tested by itself, when the text is longer than
// one character; answers the text after the change.
QString StripQuotes(QString& text);
