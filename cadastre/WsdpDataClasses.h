#pragma once

#include "core/data/KXDataClass.h"

// The record types of the report service's reply ("GenerujSestavuResponse"): a server message,
// one report, and the reply with its lists of both.
extern TKXDataClass DC_WSDP_ZPRAVA_SERVERU_TYPE;
extern TKXDataClass DC_WSDP_REPORT_TYPE;
extern TKXDataClass DC_WSDP_GENERUJ_SESTAVU_RESPONSE;

// Declares and registers the three; a further call does nothing until they are unregistered.
void RegisterWsdpDataClasses();
// Unregisters them in the reverse order.
void UnregisterWsdpDataClasses();
