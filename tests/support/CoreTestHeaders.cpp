// The precompiled header of the tests without windows needs a source of its own to be built.
#include "CoreTestHeaders.h"
