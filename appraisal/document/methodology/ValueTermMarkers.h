#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// Report texts, captions and template passages may hold markers that stand for the appraisal's
// value term in one grammatical form: "<oc>", "<OC>", "<OCS>", "<ocou>", "<oclé>", "<ocych>"
// and "<ocu>". Texts and forms are code page 1250.

// Replaces the first occurrence of each of the first six markers by the form of the
// methodology's bank (MethodologyValueTerms), marker after marker in the order above; "<ocu>"
// and any further occurrence stay in the text.
AnsiString ReplaceValueTermMarkers(const AnsiString& text, std::int16_t code);

// Replaces the first occurrence of each of the seven markers by the form of the kind of
// document ("Titulni strana.Typ dokumentu": 0 and 1 "NHZP", 2 usual price, 3 market value). A
// kind the program does not know leaves the text as it is.
AnsiString ReplaceValueTermMarkersForDocument(const AnsiString& text, std::uint32_t kind);
// The kinds of document ReplaceValueTermMarkersForDocument words: 0 to this number less one.
std::uint32_t ValueTermDocumentKinds();
