#pragma once

#include "core/data/KXDataClass.h"

// The record types of the report service's reply ("GenerujSestavuResponse"): a server message,
// one report, and the reply with its lists of both.
extern TKXDataClass DC_WSDP_ZPRAVA_SERVERU_TYPE;
extern TKXDataClass DC_WSDP_REPORT_TYPE;
extern TKXDataClass DC_WSDP_GENERUJ_SESTAVU_RESPONSE;
// The extract ordering dialog's data: "KU code" (the caller's preselection), "LV" and "Format"
// (0 XML, 2 PDF with the XML attached).
extern TKXDataClass DC_WSDP_FORM_DATA;

// Declares and registers the four; a further call does nothing until they are unregistered.
void RegisterWsdpDataClasses();
// Unregisters them in the reverse order.
void UnregisterWsdpDataClasses();
