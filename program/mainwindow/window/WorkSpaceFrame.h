#pragma once

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The window in a frame of the work space that goes when the window goes, however it closes:
// by the frame's close button, or by deleting itself as a form does that closes by its own
// command (an empty frame would stay in the work space otherwise).
QMdiSubWindow* AddWorkSpaceFrame(QMdiArea& workSpace, QWidget* window);

// Moves the frame, and makes it smaller where it must, so that it lies wholly inside the work
// space: a window placed by the work space alone may start where its width no longer fits.
void FitIntoWorkSpace(QMdiArea& workSpace, QMdiSubWindow& frame);
