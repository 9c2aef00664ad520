// The precompiled header of the libraries without windows needs a source of its own to be built.
#include "CoreLibraryHeaders.h"
