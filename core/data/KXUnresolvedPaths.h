#pragma once

#include <cstdint>

class TKXDataClass;

// A path that names an item a record's class lacks is answered by the shared fallback, and a
// setter then stores nothing: a misspelt name compiles and loses data without a word. The
// program keeps that answer; a test installs a hook here to hear of every such path.
//
// The hook is called with the name of the class in which the path stopped resolving, the path
// as that class's record was asked (the rest of a dotted path, from the component it lacks),
// and the requested type code. A request of type 0 asks whether the path resolves (TestData,
// IsDefault, HasItem) and is never reported; nor is a list index beyond the list's current
// count, nor an empty sub-record slot, which are states of the data and not names.
using UnresolvedPathHook = void (*)(const char* className, const char* path, std::uint8_t requested);

// Installs the hook (null: none, the program's default) and returns the one it replaces.
UnresolvedPathHook SetUnresolvedPathHook(UnresolvedPathHook hook);

// Tells the installed hook, if any, of a request of a type that the class cannot answer.
void ReportUnresolvedPath(const TKXDataClass* dataClass, const char* path, std::uint8_t requested);
