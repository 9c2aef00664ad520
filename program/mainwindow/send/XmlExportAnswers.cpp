/*
 * Answers the questions the XML export puts about an element: whether it is the routing choice,
 * whether it is required or left out, and how its code is padded. The functions keep no state of
 * their own; they decide from the element's name and source, the data record and the list of
 * banks.
 */
#include "program/mainwindow/send/XmlExportAnswers.h"

#include "core/data/KXDataObject.h"
#include "core/export/XSDElement.h"
#include "services/banks/Bank.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A null text counts as unequal, so callers need not test an element's name or source first.
bool Equals(const char* text, const char* expected) { return text && std::strcmp(text, expected) == 0; }

// A protocol section and the protocol types that have it, one bit per type.
struct ProtocolSection {
  const char* name;
  const char* source;
  unsigned types;
};

// Bit n stands for protocol type n, so 0b01110 means types 1, 2 and 3.
constexpr unsigned Types123 = 0b01110;
constexpr unsigned Type3 = 0b01000;
constexpr unsigned Type4 = 0b10000;

constexpr ProtocolSection kSections[] = {
    {"StavVystavby", "Protokol", Types123},           {"ZhodnoceniRozpoctu", "Protokol", Types123},
    {"PrehledKonstrukci", "Protokol.Konstrukce P", Types123}, {"StavebniMonitoring", "Protokol", Type3},
    {"PojistnaUdalost", "Protokol", Type4},           {"AktualizaceCeny", "Protokol", Types123},
};

}  // namespace

bool IsRoutingChoice(const XSD::Element& element) {
  return element.name && !*element.name && Equals(element.source, "SmerovaniChoice");
}

int RoutingOccurrence(TKXDataObject& appraisalRoot) {
  const auto methodology = std::uint16_t(appraisalRoot.GetDword("Titulni strana.Metodika") & 0xFFFF);
  for (const TBank* bank : Banks())
    if (std::ranges::find(bank->routedXml, methodology) != bank->routedXml.end()) return XSD::occRequired;
  return XSD::occOmitted;
}

int ProtocolSectionOccurrence(const XSD::Element& element, TKXDataObject* data) {
  if (!data) return XSD::occOmitted;
  for (const ProtocolSection& section : kSections) {
    if (!Equals(element.name, section.name) || !Equals(element.source, section.source)) continue;
    const std::uint8_t type = data->GetByte("Protokol.Typ protokolu");
    // For StavebniMonitoring, type 3 gives 0b01000 >> 3 & 1 = 1, so required; type 2 gives 0, so
    // omitted. Types from 5 up have no bit above and are omitted before the shift.
    return type < 5 && (section.types >> type & 1) ? XSD::occRequired : XSD::occOmitted;
  }
  return XSD::occOmitted;
}

void PadTerritorialCode(const XSD::Element& element, AnsiString& value) {
  const bool territorial =
      Equals(element.name, "od:KodCObce") || Equals(element.name, "od:IdKatUzemi") || Equals(element.name, "od:PuvodniKU");
  // "1234" becomes "001234"; a value of six or more characters is not cut.
  if (territorial && value.size() < 6) value.insert(0, 6 - value.size(), '0');
}
