#pragma once

#include "KXWinControl.h"

class QWidget;

// Directions of FindNeighbour.
enum eNeighbourDirection : int { ndUp = 0, ndDown = 1, ndRight = 2, ndLeft = 3 };

// The control that the arrow key in that direction reaches from this one by position on the
// form, entering containers and climbing out of them; null when there is none.
QWidget* FindNeighbour(QWidget* control, int direction);

// Move the focus by position or to the declared neighbour, as the skip order says; true when
// the focus moved.
bool FocusControlUp(QWidget* control, QWidget* declared, eSkipOrder skipOrder);
bool FocusControlDown(QWidget* control, QWidget* declared, eSkipOrder skipOrder);
bool FocusControlLeft(QWidget* control, QWidget* declared, eSkipOrder skipOrder);
bool FocusControlRight(QWidget* control, QWidget* declared, eSkipOrder skipOrder);

// Move the focus a page up or down, or to the first or last control of the scrolling form or
// scroll box that holds the control; true when the focus moved.
bool FocusPageUp(QWidget* control);
bool FocusPageDown(QWidget* control);
bool FocusHome(QWidget* control);
bool FocusEnd(QWidget* control);

// The form or scroll box whose content the page keys move through: the nearest holding the
// control; null when there is none.
QWidget* ScrollingContainer(QWidget* control);

void ScrollControlIntoView(QWidget* control);

// Disables a part of a window while it works, the focus parked on the part's parent first: a
// focused control that is disabled hands the focus on along the chain, which in the main window
// runs into the next document's window and makes that document the active one.
void DisableKeepingFocus(QWidget* part);
