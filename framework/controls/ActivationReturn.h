#pragma once

class QWidget;

// A window that opens over the one the user works in (a message box, a dialog, the cadastre's
// check window) takes the activation from it. As it closes, the activation goes back there at
// once, as a desktop gives it back to a dialog's owner: what runs after a box goes on over the
// window the user works in, and no other document window comes to the front. A modal window
// gives it back to the window, the window of the main window's work space and the control that
// were current when it opened; any other window, when it was the active one as it closed, to
// the window that was active when it opened, which shows the control the user left there.
// Inside the main window's work space, a window that closes while it is the current one gives
// it back to the work space's window that was current when it opened (a comparable's window
// to the appraisal it was opened from), else to the one current before it.
// Installed once, by StartControls.
void ReturnActivationFromClosedWindows();

// The window the user works in: in the active window, or while none is (the desktop tells of the
// activation a closed window gave back only a moment later) in the window the last one gave it
// back to, the work space's current window if it has a work space, else that window itself.
// Null while no window of the program is active and none was given the activation back.
QWidget* WindowUserWorksIn();
