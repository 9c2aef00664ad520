#pragma once

// The library's own message boxes and open-file dialog on Qt Widgets. The library holds its own
// copy of the run-time layer, so the program's message-box handler does not reach it: the
// library installs these when it is loaded. Without a display (the offscreen platform) a box
// goes to standard error with its default answer.
void InstallWebDeskDialogs();
