#pragma once

#include <cstdint>

class TKXDataObject;
class TKXMethod;
class TKXReview;

// What both SPZ exports read of the appraisal: its kind and its first land and building methods.
struct TSpzExportSubject {
  explicit TSpzExportSubject(TKXReview& review);

  TKXReview& appraisal;
  TKXDataObject& root;
  std::uint16_t propertyType;
  std::uint32_t group;
  std::uint8_t stateClass;
  TKXMethod* landMethod;
  TKXMethod* buildingMethod;

  bool IsSetOfUnits() const { return propertyType == 83 || propertyType == 85; }
  bool IsDevelopment() const { return propertyType == 173 || propertyType == 174; }
  // Agricultural and forest land, and premises, have no building keys.
  bool HasBuildingKeys() const { return group != 12 && propertyType != 161; }
};

// The appraiser's keys from the options, the property's location from the title deeds and the
// owners into the appraisal's "Vlastnici".
void FillSpzAppraiserAndLocation(const TSpzExportSubject& subject, TKXDataObject& extra);
// "PARCELY", "ZASTAVENO" and "STAVBY"; agricultural land lists its land objects' parcels when
// fromLandObjects is set.
void FillSpzLandKeys(const TSpzExportSubject& subject, TKXDataObject& extra, bool fromLandObjects);
// The floors, the construction and the summaries of a house, flat or non-residential unit;
// with unitSets also of a set of units and a development project. Then the rows' counts.
void FillSpzBuildingKeys(const TSpzExportSubject& subject, TKXDataObject& extra, bool unitSets);
// The objects whose units a set of units lists (used, active building objects).
const char* SpzUnitObjectBundle(const TSpzExportSubject& subject);
