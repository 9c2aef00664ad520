#pragma once

class QWidget;
class TForm;
class TKXForm;
class TWinControl;

// The methodology's records name the windows their routines make and receive by handles of
// their own (TForm, TWinControl), so that the folders below the widgets stay free of them. A
// handle is the address of the widget it stands for; these turn one into the other, and only
// a handle made here is ever turned back.

inline TWinControl* WinControlHandle(QWidget* widget) { return reinterpret_cast<TWinControl*>(widget); }
inline QWidget* WidgetOf(TWinControl* handle) { return reinterpret_cast<QWidget*>(handle); }

TForm* FormHandle(TKXForm* form);
// The library form the handle stands for; null for null.
TKXForm* FormOf(TForm* handle);
