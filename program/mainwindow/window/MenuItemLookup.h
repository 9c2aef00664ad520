#pragma once

class QAction;
class QMenu;
class QWidget;

// The main window's commands are joined to the items that its menus and tool bars were built
// with; these find them by their code page 1250 captions (a tool bar button by its hint).
// Null when there is none.
QMenu* FindSubMenu(QWidget* menuOrBar, const char* caption);
QAction* FindItem(QWidget* menuOrBar, const char* caption);
