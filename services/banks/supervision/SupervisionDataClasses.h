#pragma once

#include "core/data/KXDataClass.h"

// The records of the BH supervision XML, made for one export and destroyed with it: the export
// record, a utility network, an address, and one title deed with its owners, buildings, units,
// parcels and building rights.
extern TKXDataClass DC_BH_XML_EXPORT;
extern TKXDataClass DC_BH_SITE;
extern TKXDataClass DC_BH_ADR_XML;
extern TKXDataClass DC_ID_NEM_LV;
extern TKXDataClass DC_LV_OSOBA;
extern TKXDataClass DC_LV_STAVBA_XML;
extern TKXDataClass DC_LV_JEDNOTKA_XML;
extern TKXDataClass DC_LV_POZEMEK_XML;
extern TKXDataClass DC_LV_PRAVA_XML;
// The appraisal carried into the supervision report: "Posudek" (pointer) and "Tisk popis".
extern TKXDataClass DC_POSUDEK2;

// The export record's "XSD verze" and the appraiser's number of an appraisal that is not an
// external appraiser's.
inline constexpr const char* kSupervisionXsdVersion = "1.0.8";
inline constexpr const char* kSupervisionNoAppraiserId = "999";

// Declares and registers DC_POSUDEK2 and the nine export classes; a class already registered
// is left as it is. DC_RIZIKO_XML and DC_STRING_LIST must be registered first.
void RegisterSupervisionDataClasses();
// Takes the ten classes out of the registry in the reverse order.
void UnregisterSupervisionDataClasses();
