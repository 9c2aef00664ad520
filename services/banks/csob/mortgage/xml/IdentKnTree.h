#pragma once

#include "core/export/XSDElement.h"

// The document that identifies the appraised property by its title deeds ("IdentKN.xsd"):
// every title deed of the source record's "ListyVlastnictvi" with its region, district,
// municipality and cadastral area, owners, buildings, units and parcels, then the extended
// valuation figures read from the source record itself. No element has limits or a code book:
// the exporter checks only that required values are there.

// The root element IdentifikaceNemovitosti with its fixed namespace attributes, for
// TKXXSDExporter::ExportToXml; InitIdentKnTree must have run.
const XSD::Element* IdentKnXsdRoot();

// Gives every record of the tree the shared empty restriction; part of the program's start-up,
// after InitXsdRestrictions and before any export. A further call changes nothing.
void InitIdentKnTree();
