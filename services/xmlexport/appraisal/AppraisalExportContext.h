#pragma once

#include <cstdint>

class TKXReview;
class TKXDataObject;
class TKXDataClassObject;
namespace XSD {
struct Element;
}

// What every section of the appraisal XML export reads, computed once at the start of an export.
struct AppraisalExportContext {
  TKXReview* appraisal = nullptr;
  // The appraisal's root record and its title page.
  TKXDataObject* data = nullptr;
  TKXDataObject* titlePage = nullptr;
  std::uint16_t propertyType = 0;
  // The property type divided by 10.
  std::uint8_t propertyTypeGroup = 0;
  // 2001 building, 2002 complex or development, 2003 unit, 2004 land.
  std::int16_t subjectCode = 0;
  // The low byte of "Typ stavby" and its class: 1 existing, 2 new building under construction,
  // 3 under reconstruction.
  std::uint8_t buildingType = 0;
  std::uint8_t stateClass = 0;
  std::int16_t methodology = 0;
  // The methodology code divided by 10.
  std::int16_t methodologyGroup = 0;
  const XSD::Element* tree = nullptr;
  // The export object (DC_XML_ODHAD), owned by the export.
  TKXDataClassObject* target = nullptr;
};

// The context of an export of the appraisal into the export object; the tree is chosen later.
AppraisalExportContext MakeAppraisalExportContext(TKXReview* appraisal, TKXDataClassObject* target);
