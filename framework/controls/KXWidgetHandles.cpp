#include "KXWidgetHandles.h"

#include "KXForm.h"

// The handle is the address of the form as a widget, so that it is the same address whichever
// of the form's bases it came from.
TForm* FormHandle(TKXForm* form) { return reinterpret_cast<TForm*>(static_cast<QWidget*>(form)); }

TKXForm* FormOf(TForm* handle) { return static_cast<TKXForm*>(reinterpret_cast<QWidget*>(handle)); }
