#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TZasobnikTextu;

// Why the picker refuses to add a snippet under the name and shortcut: the message it shows,
// or null when the snippet may join the stack. A global snippet (context 0) needs a name that
// no other global snippet has and a shortcut that no snippet of any context has; a local one
// is compared with the snippets of its own context only. An empty shortcut is allowed, one
// character is not.
const char* RefuseStackEntry(const TZasobnikTextu& stack, const AnsiString& name, const AnsiString& shortcut,
                             std::uint16_t context);
