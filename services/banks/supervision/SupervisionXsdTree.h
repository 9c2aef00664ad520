#pragma once

namespace XSD {
struct Element;
}

// The root records of the BH supervision document (element "Taxaro"), read from a
// DC_BH_XML_EXPORT record: the external appraiser's tree with the bank's occurrences, and the
// internal appraiser's tree with the same elements, every one optional. Every record (end
// records too) holds the shared no-restriction object: the format checks only the values' types
// and the occurrences.
const XSD::Element* SupervisionXsdRoot();
const XSD::Element* SupervisionXsdRootInternal();

// Checks at start-up that both trees hold the shared no-restriction object in every record and
// the same elements in the same order; raises Exception naming the first element that does not.
void InitSupervisionXsdTables();
