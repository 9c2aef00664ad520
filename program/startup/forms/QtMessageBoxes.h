#pragma once

// Shows the program's message boxes as windows, when the program has a display to show them
// on; on the offscreen platform they stay on standard error.
void InstallQtMessageBoxes();

struct MessageBoxRequest;

// Shows the box as a window and waits for the user's button: the handler InstallQtMessageBoxes
// installs.
int ShowMessageBoxWindow(const MessageBoxRequest& request);

class QWidget;

// A progress window stays on top of the program's windows; a message box shown while one is up
// (a step's failure) stays on top too, or the progress window would cover it.
void KeepAboveStayOnTopWindows(QWidget& box);
