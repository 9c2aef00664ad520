#pragma once

#include <QList>

class QIcon;
class QWidget;
class TKXMainMenu;

// The pictures of the main window's commands come from the desktop's icon theme under their
// freedesktop names; where the desktop has no theme, Adwaita (installed with the program)
// stands in. The text-stack commands show the clipboard's pictures with the stack's mark.

// Makes the fallback theme known; once, before the first window is built.
void UseDesktopIconTheme();

// Gives every menu item and tool button of the holders (the menus and the main tool bar)
// whose caption or hint names a command its picture.
void GiveCommandsIcons(const QList<QWidget*>& holders);

// The library's menus draw pictures only for a menu with an image list: the main menu gets
// one of the pictures' size, so that its items show their icons.
void ShowMenuPictures(TKXMainMenu& menu);
