#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the size opens: centred on its owner's frame, then moved, as far as its
// size allows, wholly into the screen area, its top left corner kept on the screen first so
// that its title bar can always be reached.
QPoint CentredWindowPlace(const QRect& owner, const QSize& size, const QRect& screenArea);

// The window the form belongs to: its owner's window, else the window the user works in when
// it is not the form itself; none for the first window of the program.
QWidget* OwnerWindowOf(const QWidget& window);

// The room a window of the program has on the screen it opens on (its owner's): the screen's
// available area less a title bar, whose height the window manager tells only once it is shown.
QSize WindowRoomOnScreen(const QWidget& window);

// Opens the window centred on its owner (on the screen without one) and keeps it above the
// owner: a window without an owner widget still stays in front of the one it was opened from.
void PlaceOverOwner(QWidget& window);

// Makes the window open over its owner (PlaceOverOwner) whenever the program shows it, unless its
// place was set before or it was shown and placed already.
void OpenOverOwner(QWidget& window);
