/*
 * Gives each methodology its protocol kinds and the caption of the command that sends a protocol.
 * The kinds are named constants shared between rows, and MethodologyProtocolInfo returns a pointer
 * into the constant table. Rows 14 and 25 override their groups 1 and 2, whatever their place
 * before the last row, because the exact code is sought before the group is tried.
 */
#include "appraisal/document/methodology/MethodologyTables.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Literals with accented letters go through _cp; plain ASCII ones have the same bytes in code page
// 1250 and need no conversion.
constexpr const char* kStateReport = "Zpráva o stavu výstavby"_cp;
constexpr const char* kStateProtocol = "Protokol o stavu výstavby"_cp;
constexpr const char* kMonitoringReport = "Zpráva o stavu výstavby spojená se stavebním monitoringem"_cp;
// Sits in the fourth slot of kinds even where the third is null, as in row 6, so a loop over kinds
// must not stop at the first null.
constexpr const char* kInsuranceProtocol = "Protokol u pojistné události"_cp;
constexpr const char* kByEmail = "Odeslat protokol e-mailem";

// Row: code, flags 1 to 4, up to four protocol kinds, the send command.
constexpr MethodologyProtocolRow kProtocolRows[] = {
    {1, 1, 1, 0, 0, {kStateReport, kStateProtocol, kMonitoringReport, kInsuranceProtocol},
     "Vygenerovat protokol pro systém REV"_cp},
    {14, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {2, 1, 0, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, "Odeslat protokol na iPodatelnu"},
    {25, 1, 1, 1, 0, {kStateProtocol, nullptr, nullptr, nullptr}, "Odeslat protokol na ePodatelnu"},
    {3, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {4, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {5, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {6, 1, 1, 0, 0, {kStateProtocol, kStateProtocol, nullptr, kInsuranceProtocol}, kByEmail},
    {7, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, "Vygenerovat PDF soubor protokolu"},
    {8, 0, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {100, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {101, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {102, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {104, 1, 1, 0, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {105, 1, 1, 1, 0, {kStateProtocol, kStateProtocol, nullptr, kInsuranceProtocol}, kByEmail},
    {900, 1, 1, 1, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {999, 0, 1, 1, 0, {kStateProtocol, nullptr, nullptr, nullptr}, kByEmail},
    {106, 1, 1, 0, 0, {kStateProtocol, kStateProtocol, nullptr, kInsuranceProtocol}, kByEmail},
    {107, 1, 1, 0, 0, {kStateProtocol, kStateProtocol, nullptr, kInsuranceProtocol}, kByEmail},
    {108, 1, 1, 0, 0, {kStateProtocol, kStateProtocol, nullptr, kInsuranceProtocol}, kByEmail},
};

}  // namespace

// Code 14 gets one kind and the e-mail command, while code 15 falls to row 1 with all four kinds.
// A code with neither its own row nor a group row gets row 108.
const MethodologyProtocolRow* MethodologyProtocolInfo(std::int16_t code) {
  return methodologytables::FindRow(kProtocolRows, code, 108);
}
