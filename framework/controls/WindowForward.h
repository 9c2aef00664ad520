#pragma once

class QWidget;

// Brings the window to the front where it stands: a window of the main window's work space
// becomes the work space's current window, restored when it was minimised (raising the window
// alone would leave its frame behind the others); any other window is raised and activated.
void BringWindowForward(QWidget& window);
