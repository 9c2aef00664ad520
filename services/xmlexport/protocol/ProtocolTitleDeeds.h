#pragma once

struct ProtocolExportContext;

// The title deeds of the protocol XML: copies of the deeds of the protocol's own identification
// ("IdentXML", when "Prot Identifikace" is set) or of the appraisal's, chosen by its "LV mode",
// into the export object's "Listy vlastnictvi", and converted for the XML (the cadastre's codes,
// owners' numbers without slashes, the units and building rights the property type writes).
// The identification itself is not changed.
void ExportProtocolTitleDeeds(const ProtocolExportContext& context);
