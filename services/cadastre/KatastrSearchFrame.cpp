/*
 * Supplies what the cadastre searches have in common: fragments their messages are joined from,
 * trimming of typed values, a request that has its namespace and element but no parameters yet,
 * and the paths to a reply's list and records.
 */
#include "services/cadastre/KatastrSearchFrame.h"

#include "platform/net/HttpsFailures.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace wsdpsearch {

// The leads start with a space so that they can follow a subject directly. The first two end with
// a blank line, after which the reason is put.
const char* const kT1 = " se nepodařilo ověřit v katastru nemovitostí.\r\n\r\n"_cp;
const char* const kT2 = " se nepodařilo v katastru nemovitostí ověřit.\r\n\r\n"_cp;
const char* const kT3 = " se nepodařilo v katastru nemovitostí ověřit. "_cp;
const char* const kN = "Nepodařilo se najít odpovídající záznam."_cp;
const char* const kH1 =
    "Služba katastru nemovitostí může být dočasně nedostupná nebo může být problém s Vaším internetovým připojením."_cp;
const char* const kH2 = "Služba katastru nemovitostí může být dočasně nedostupná."_cp;
const char* const kH3 =
    "Služba katastru nemovitostí může být dočasně nedostupná nebo může být chybně zadaná část obce."_cp;

AnsiString CallFailedText(const Exception& error) {
  return "Volání funkce dálkového přístupu do katastru skončilo s chybou: "_cp + CzechNetFailureText(error) + ". \r\n\r\n";
}

// Bytes are compared as unsigned, or accented letters above 127 could count as negative and be cut
// off. Text of blanks alone gives an empty string, because first stops at last.
AnsiString Trimmed(const AnsiString& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
  return text.substr(first, last - first);
}

TWsdpRequest SearchRequest(const char* element) { return TWsdpRequest{kWsdpSearchNamespace, element, {}}; }

std::string ListPath(const char* response, const char* list) {
  return std::string("/Envelope/Body/") + response + "/" + list;
}

std::string ItemPrefix(const std::string& listPath, int index) { return WsdpItemPath(listPath + "/[", index); }

}  // namespace wsdpsearch
