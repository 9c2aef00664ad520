#pragma once

#include "services/cadastre/Katastr.h"
#include "platform/rtl/text/AnsiString.h"

#include <string>

// What the searches share: their request, the parts of their messages and the reading of a
// reply's list.
namespace wsdpsearch {

// "Volání funkce dálkového přístupu do katastru skončilo s chybou: " + the error + ". \r\n\r\n"
AnsiString CallFailedText(const Exception& error);

extern const char* const kT1;
extern const char* const kT2;
extern const char* const kT3;
extern const char* const kN;
extern const char* const kH1;
extern const char* const kH2;
extern const char* const kH3;

// Leading and trailing blanks (and controls) removed.
AnsiString Trimmed(const AnsiString& text);

// A request of the search namespace.
TWsdpRequest SearchRequest(const char* element);

// "/Envelope/Body/" + response + "/" + list
std::string ListPath(const char* response, const char* list);
// The prefix of the i-th record's relative paths (i from 1).
std::string ItemPrefix(const std::string& listPath, int index);

}  // namespace wsdpsearch
