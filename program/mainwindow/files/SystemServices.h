#pragma once

#include "core/text/KXString.h"

struct HKEY__;

// Registry and environment services of the main window that the e-mail sender uses.

// The text value of the registry key (one leading backslash of the sub-key is dropped);
// empty when the key or the value is missing.
TKXString ReadRegistryString(HKEY__* root, const TKXString& subKey, const TKXString& valueName);

// Replaces every %NAME% of the text by the environment variable's value; an unknown name stays
// as it is. The expansion is cut at 2047 characters.
void ExpandEnvironment(TKXString& text);
