#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The persons of the mortgage bank's filing XML (the export record's "Osoby", DC_XHBOsoba):
// every owner of the title deeds once, with a running number the title deeds refer to.

// A birth or company number without its "/" characters.
AnsiString StripSlashes(const AnsiString& text);

// The running number ("Idx") of the first person of the type (-1: the owner's own
// "TypVlastnictviCode") that the owner names: a joint property by both spouses' birth numbers,
// another person by the birth or company number of "Vlastnik 2" (second set) or "Vlastnik".
// An empty number names nobody by itself: such an owner matches only a person whose cadastre
// identifier ("IdKN") equals the owner's own, non-empty one. -1 when none matches.
std::int64_t FindHbPerson(TKXList& persons, TKXDataObject& owner, bool second, std::int32_t type);

// Appends the person entries of the owner and returns the owner's running number: next for a
// natural or legal person; for a joint property the spouses not yet listed take next, next + 1,
// the joint property the number after them, and the owner's "SJMIdx1" and "SJMIdx2" get the
// spouses' numbers. An owner of another type appends nothing, sets unknownType and returns next.
std::uint32_t AddHbPerson(TKXList& persons, TKXDataObject& owner, std::uint32_t next, bool& unknownType);
