#pragma once

#include "core/text/KXString.h"

#include <QIcon>

// The picture of a navigation entry, from the icon file its page names (a path below the
// program folder, written with "\" as the pages hold it). Every picture of the navigation is
// loaded here, so that the pictures the program ships replace the named files in one place.
// A file that is missing or no picture gives no icon.
QIcon LoadSectionIcon(const TKXString& iconFile);
