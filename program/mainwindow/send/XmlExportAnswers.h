#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
namespace XSD {
struct Element;
}

// The main window's answers to the XML exporter's questions, without the window.

// The mortgage bank's routing choice: the unnamed element whose source is "SmerovaniChoice".
bool IsRoutingChoice(const XSD::Element& element);
// The routing is written (required) only for the methodologies whose bank routes their XML by
// it (the banks' routedXml) of the appraisal whose root record is given; otherwise it is left
// out.
int RoutingOccurrence(TKXDataObject& appraisalRoot);
// The sections of the inspection protocols, by the protocol type of the exported data
// ("Protokol.Typ protokolu", 1 to 4): required where the type has the section, otherwise left
// out, as is every other element the schema leaves to the owner.
int ProtocolSectionOccurrence(const XSD::Element& element, TKXDataObject* data);
// Municipality-part and cadastral-area codes are six digits: a shorter value gains leading
// zeros. Other elements' values stay as they are.
void PadTerritorialCode(const XSD::Element& element, AnsiString& value);
