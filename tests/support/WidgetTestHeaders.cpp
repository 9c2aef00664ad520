// The precompiled header of the widget tests needs a source of its own to be built.
#include "WidgetTestHeaders.h"
