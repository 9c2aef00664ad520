#pragma once

#include <cstdint>

class TKXReview;
class TKXDataObject;
class TKXDataClassObject;
namespace XSD {
struct Element;
}

// What every step of the protocol XML export reads, computed once at the start of an export.
struct ProtocolExportContext {
  TKXReview* appraisal = nullptr;
  // The appraisal's root record and its title page.
  TKXDataObject* data = nullptr;
  TKXDataObject* titlePage = nullptr;
  // The exported protocol record of the appraisal; only read.
  TKXDataObject* protocol = nullptr;
  // The export object (DC_XML_PROTOKOL), owned by the export, and its copy of the protocol
  // ("Protokol"), which the sections of the XML read.
  TKXDataClassObject* target = nullptr;
  TKXDataObject* copy = nullptr;
  std::uint16_t propertyType = 0;
  // The property type divided by 10.
  std::uint8_t propertyTypeGroup = 0;
  // 2001 building, 2002 complex or development, 2003 unit, 2004 land.
  std::int16_t subjectCode = 0;
  // 1 existing, 2 new building under construction, 3 under reconstruction.
  std::uint8_t stateClass = 0;
  std::int16_t methodology = 0;
  // The methodology code divided by 10.
  std::int16_t methodologyGroup = 0;
  // The bank of group 1 sends the protocol as its own appraiser's ("HS.IsInterni").
  bool internal = false;
  const XSD::Element* tree = nullptr;
};

// The context of an export of the protocol into the export object; the tree is chosen later.
ProtocolExportContext MakeProtocolExportContext(TKXReview* appraisal, TKXDataObject* protocol,
                                                TKXDataClassObject* target);
