// The precompiled header of the libraries with windows needs a source of its own to be built.
#include "WidgetLibraryHeaders.h"
