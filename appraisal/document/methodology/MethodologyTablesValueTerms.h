#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// Report texts, captions and template passages may hold markers that stand for the appraisal's
// value term in one grammatical form: "<oc>", "<OC>", "<OCS>", "<ocou>", "<oclé>", "<ocych>"
// and "<ocu>". Texts and forms are code page 1250.

// The forms of the first six markers, in that order.
struct MethodologyValueTermRow {
  std::int16_t code;
  const char* forms[6];
};

// The value terms of the methodology: the row of the exact code, else of its group, else the
// default row ("obvyklá cena"). Never null.
const MethodologyValueTermRow* MethodologyValueTerms(std::int16_t code);

// Replaces the first occurrence of each of the six markers by the methodology's form, marker
// after marker in the order above; "<ocu>" and any further occurrence stay in the text.
AnsiString ReplaceValueTermMarkers(const AnsiString& text, std::int16_t code);

// Replaces the first occurrence of each of the seven markers by the form of the kind of
// document ("Titulni strana.Typ dokumentu": 0 and 1 "NHZP", 2 usual price, 3 market value). A
// kind the program does not know leaves the text as it is.
AnsiString ReplaceValueTermMarkersForDocument(const AnsiString& text, std::uint32_t kind);
