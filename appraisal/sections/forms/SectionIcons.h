#pragma once

#include "core/text/KXString.h"

#include <QIcon>

// The picture of a navigation entry, from the icon file its page names (a path below the
// program folder, written with "\" as the pages hold it), else the program's own drawing of
// that name. Every picture of the navigation is loaded here. A page whose file is missing or
// no picture, and that has no drawing, gets no icon.
QIcon LoadSectionIcon(const TKXString& iconFile);
