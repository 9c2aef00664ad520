/*
 * Words the value term in a text by filling markers from a row of forms. Each entry point chooses
 * its row, by methodology code or by document kind, and ReplaceMarkers fills a copy of the text,
 * so the caller's text stays unchanged.
 */
#include "appraisal/document/methodology/ValueTermMarkers.h"

#include "appraisal/document/methodology/BankSectionRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

// A marker and its form are paired by position alone, so every row of forms must keep this order.
constexpr const char* kMarkers[] = {"<oc>", "<OC>", "<OCS>", "<ocou>", "<oclé>"_cp, "<ocych>", "<ocu>"};

// The forms of all seven markers by kind of document, 0 to 3.
constexpr std::array<const char*, std::size(kMarkers)> kDocumentForms[] = {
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
AnsiString ReplaceMarkers(const AnsiString& text, const std::array<const char*, N>& forms) {
  // N comes from the row of forms, so a shorter row leaves the last markers untouched. With kind
  // 2, "<oc>, <oc>" becomes "obvyklá cena, <oc>".
  AnsiString result = text;
  for (std::size_t i = 0; i < N; ++i) ReplaceFirst(result, kMarkers[i], forms[i]);
  return result;
}

}  // namespace

AnsiString ReplaceValueTermMarkers(const AnsiString& text, std::int16_t code) {
  return ReplaceMarkers(text, MethodologyValueTerms(code)->forms);
}

AnsiString ReplaceValueTermMarkersForDocument(const AnsiString& text, std::uint32_t kind) {
  if (kind >= std::size(kDocumentForms)) return text;
  return ReplaceMarkers(text, kDocumentForms[kind]);
}

std::uint32_t ValueTermDocumentKinds() { return std::uint32_t(std::size(kDocumentForms)); }
