#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXStringEdit;

// Stores a text the program fills in for the user (a postal code found for a town, a chosen
// date or preset) as if he had typed it and left the box: it is validated, stored and undone as
// his own entry. The box is left as any box the user has left, so that the next time he comes
// into it what he types replaces the filled text instead of being appended to it. False when
// the box refused the text; it then stays open with the text for him to correct.
bool EnterTextAsTyped(TKXStringEdit& edit, const AnsiString& text);
