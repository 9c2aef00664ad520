#pragma once

#include "appraisal/document/methodology/BankTitleLayout.h"
#include "platform/rtl/text/Cp1250Literal.h"

struct TBank;

// The company data of ČSOB's building society, which the retail methodology writes too.
inline constexpr TitleBankPreset kCsobBuildingSocietyPreset{
    "ČSOB Stavební spořitelna, a.s."_cp, "Radlická"_cp, "333", "150", "Praha 5", "150 57", "49241397", "CZ49241397"};

// The caption of ČSOB's group in the methodology lists, which its building society's entry shares.
inline constexpr const char* kCsobGroupCaption = "Skupina ČSOB"_cp;

// ČSOB's methodologies of the group: retail (with the mortgage bank's by "MetodikaDetail"), relationship banking, the
// mortgage bank and commercial property.
const TBank& CsobBank();
