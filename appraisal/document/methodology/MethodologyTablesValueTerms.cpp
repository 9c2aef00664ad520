/*
 * Replaces value-term markers in a text by inflected forms, chosen by methodology code or by kind
 * of document. Both public replacements lead to ReplaceMarkers, which works on a copy of the text.
 * It walks kMarkers and a row of forms in step, so position i of each row must belong to marker i.
 */
#include "appraisal/document/methodology/MethodologyTablesValueTerms.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

// The closing bracket is part of each marker, which keeps the first from matching the start of the
// fourth; letter case counts too.
constexpr const char* kMarkers[] = {"<oc>", "<OC>", "<OCS>", "<ocou>", "<oclé>"_cp, "<ocych>", "<ocu>"};

constexpr MethodologyValueTermRow kMethodologyRows[] = {
    {1, {"NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP"}},
    {999, {"obvyklá cena"_cp, "Obvyklá cena"_cp, "OC", "obvyklou cenu", "obvyklé ceny"_cp, "obvyklých cen"_cp}},
};

// The forms of all seven markers by kind of document, 0 to 3.
constexpr const char* kDocumentForms[][std::size(kMarkers)] = {
    {"NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP"},
    {"NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP", "NHZP"},
    {"obvyklá cena"_cp, "Obvyklá cena"_cp, "OC", "obvyklou cenu", "obvyklé ceny"_cp, "obvyklých cen"_cp,
     "obvyklou cenu"},
    {"tržní hodnota"_cp, "Tržní hodnota"_cp, "TH", "tržní hodnotou"_cp, "tržní hodnoty"_cp, "tržních hodnot"_cp,
     "tržní hodnotu"_cp},
};

// Cuts out the first occurrence of the marker and puts the form in its place.
void ReplaceFirst(AnsiString& text, const char* marker, const char* form) {
  const std::size_t position = text.find(marker);
  if (position != AnsiString::npos) text.replace(position, std::strlen(marker), form);
}

template <std::size_t N>
AnsiString ReplaceMarkers(const AnsiString& text, const char* const (&forms)[N]) {
  AnsiString result = text;
  // N comes from the row of forms: six leave the last marker untouched, seven cover them all. It
  // must not exceed the number of markers.
  for (std::size_t i = 0; i < N; ++i) ReplaceFirst(result, kMarkers[i], forms[i]);
  return result;
}

}  // namespace

const MethodologyValueTermRow* MethodologyValueTerms(std::int16_t code) {
  // Code 12 takes row 1 by its group and yields NHZP; code 42 matches nothing and takes row 999.
  return methodologytables::FindRow(kMethodologyRows, code, 999);
}

AnsiString ReplaceValueTermMarkers(const AnsiString& text, std::int16_t code) {
  return ReplaceMarkers(text, MethodologyValueTerms(code)->forms);
}

AnsiString ReplaceValueTermMarkersForDocument(const AnsiString& text, std::uint32_t kind) {
  // Kinds 0 to 3 have a row; 4 and above would index past the table.
  if (kind >= std::size(kDocumentForms)) return text;
  return ReplaceMarkers(text, kDocumentForms[kind]);
}
