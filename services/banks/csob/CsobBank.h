#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

struct TBank;

// The caption of ČSOB's group in the methodology lists, which its building society's entry shares.
inline constexpr const char* kCsobGroupCaption = "Skupina ČSOB"_cp;

// ČSOB's methodologies of the group: retail (with the mortgage bank's by "MetodikaDetail"), relationship banking, the
// mortgage bank and commercial property.
const TBank& CsobBank();
