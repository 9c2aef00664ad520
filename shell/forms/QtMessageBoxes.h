#pragma once

// Shows the program's message boxes as windows, when the program has a display to show them
// on; on the offscreen platform they stay on standard error.
void InstallQtMessageBoxes();
