#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

// The lines of a request to iPodatelna: its header lines and the lines of its SOAP 1.1 body.
using TSoapLines = std::vector<AnsiString>;

// The supplier's namespace of every operation, also the root of their SOAPActions (the services
// file's; empty when it is not set).
AnsiString PodatelnaNamespace();

// Starts a request for the operation: the SOAPAction and content-type header lines, and the
// envelope's opening lines up to "  <soap:Body>".
void BeginSoapRequest(TSoapLines& body, TSoapLines& header, const char* operation);
// Closes the body and the envelope.
void EndSoapRequest(TSoapLines& body);
// The lines as they are sent: each followed by CR LF, the last one too.
AnsiString SoapText(const TSoapLines& lines);
// A text value as element content: "&", "<" and ">" escaped.
AnsiString SoapValue(const AnsiString& text);
