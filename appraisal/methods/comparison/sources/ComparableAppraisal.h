#pragma once

#include <cstdint>

class TKXDataObject;

// What the sources of comparables read of the appraisal: its data, the data of the first
// method of the first object of the buildings and of the land sections in the state the frame
// edits (null without such a section), and its property type with its group and subject code.
struct ComparableAppraisal {
  TKXDataObject* appraisal = nullptr;
  TKXDataObject* objects = nullptr;
  TKXDataObject* lands = nullptr;
  std::int16_t propertyType = 0;
  std::uint32_t group = 0;
  std::uint16_t subject = 0;

  // The title-deed data, or null.
  TKXDataObject* Deeds() const;
  // The subject is a unit.
  bool IsUnit() const;
};
