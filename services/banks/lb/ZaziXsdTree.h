#pragma once

namespace XSD {
struct Element;
}

// The root record of the ZAZI document (element "Taxaro") that Max banka takes with an
// appraisal: constant element records read from a DC_ZAZI_XML_EXPORT record, every record
// (end records too) holding the shared no-restriction object, since the format has no facets.
// The address and the risk rows are one array each, named by every element that holds them.
const XSD::Element* ZaziXsdRoot();
