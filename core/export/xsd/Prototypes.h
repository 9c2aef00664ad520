#pragma once

#include "core/export/xsd/Facets.h"

// The objects from which code builds restriction chains, XSD::maxLen(5) | XSD::tPattern("\\d+")
// and the like: one prototype per facet, whose call makes a configured copy, the shared empty
// restriction and the positive ranges.
namespace XSD {

// Passes every value and logs nothing; the restriction of every element without facets.
extern Restriction noRestr;
extern Restriction* const pnoRestr;

extern const TEMPMaxLen maxLen;
extern const TEMPMaxTextLen maxTextLen;
extern const TEMPMinLen minLen;
extern const TEMPMinExcl minExcl;
extern const TEMPFracDigits fracDigits;
extern const TEMPMinIncl minIncl;
extern const TEMPMaxExcl maxExcl;
extern const TEMPMaxIncl maxIncl;
extern const TEMPLength length;
extern const TEMPTotalDgts totalDgts;
extern const TEMPEnum tEnum;
extern const TEMPPattern tPattern;

// Minimum inclusive 1 and maximum inclusive 2147483647, shared; null before
// InitXsdRestrictions.
extern Restriction* pPosInt;
// Minimum inclusive 1 and maximum inclusive 2^63, shared; null before InitXsdRestrictions.
extern Restriction* pPosLong;

// A new chain at every call, for joining further facets to.
Restriction& PosInt();
Restriction& PosLong();

}  // namespace XSD

// The frame of the log's text when a value fails: the first with its line feed, the second
// asking the user to correct the value.
const char* RestrictionMismatchText();
const char* RestrictionAdjustText();

// Sets up the validation log and builds the shared ranges, once; called by the program's
// start-up before any element table is filled. A further call does nothing.
void InitXsdRestrictions();
