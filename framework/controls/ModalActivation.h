#pragma once

class QWidget;

// A modal window (a message box, a dialog) takes the activation from the window the user works
// in. As it closes, the activation goes back to that window at once, to the window of the main
// window's work space and the control that were current when it opened, as a desktop's dialog
// gives it back to its owner: what runs after the box goes on over the window the user works
// in, and no other document window comes to the front. Installed once, by StartControls.
void ReturnActivationFromModalWindows();

// The window the user works in: in the active window, or while none is (the desktop tells of the
// activation a modal window gave back only a moment later) in the window the last modal window
// gave it back to, the work space's current window if it has a work space, else that window
// itself. Null before any window of the program was active.
QWidget* WindowUserWorksIn();
