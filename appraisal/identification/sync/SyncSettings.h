#pragma once

#include <cstdint>

class TKXDataObject;
struct TBankSending;

// What the rebuilds from the title deeds read of the appraisal's title page and methodology.
struct TSyncSettings {
  std::int16_t propertyType;
  // The property type divided by 10.
  std::uint32_t group;
  // 2003 for units, 2004 for land.
  std::uint16_t subject;
  std::int16_t methodology;
  // "Druh casti": the kind of part appraised.
  std::uint8_t partKind;
  // 3: the future state is valued on objects of its own ("ObjectsF").
  std::uint8_t stateClass;
  // The methodology identifies the property by title deeds per functional unit.
  bool lvListsPerState;
  // ... and the appraisal's identification was made that way.
  bool lvIdentificationMode;
};

// The settings of the appraisal whose root record is given.
TSyncSettings ReadSyncSettings(TKXDataObject& root);

// A complex (group 12) or a set (group 8) appraised by parts: its land records are refreshed
// in place rather than rebuilt.
bool RefreshesLandByParts(const TSyncSettings& settings);
