#pragma once

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TStream;

// What the parts of one SPZ text share: the stream, the appraisal, the export's record and the
// property's kind derived once.
struct TSpzWriteState {
  TSpzWriteState(TStream& output, TKXDataObject& root, TKXDataObject& extraRecord)
      : stream(output),
        appraisal(root),
        extra(extraRecord),
        propertyType(root.GetWord("Titulni strana.Typ nemovitosti")),
        group(PropertyTypeGroup(std::int16_t(propertyType))),
        land(PropertySubjectCode(std::int16_t(propertyType)) == psLand),
        stateClass(BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"))) {}

  TStream& stream;
  TKXDataObject& appraisal;
  TKXDataObject& extra;
  std::uint16_t propertyType;
  std::uint32_t group;
  bool land;
  std::uint8_t stateClass;

  AnsiString Text(const char* path) { return appraisal.GetString(path); }
  AnsiString ExtraText(const char* item) { return extra.GetString(item); }
  bool IsSetOfUnits() const { return propertyType == 83 || propertyType == 85; }
  bool IsDevelopment() const { return propertyType == 173 || propertyType == 174; }
};

// The price list: its leading values and the flat and non-residential rows.
void WriteSpzPriceList(TSpzWriteState& state);
