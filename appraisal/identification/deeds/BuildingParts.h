#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// A building with several entrances lists them in its number ("CPAll"): "123,124" or
// "123-126", or both, "10,12-14".
struct BuildingPartsParse {
  std::vector<std::uint32_t> parts;
  // Whether reading stopped before the end of the text.
  bool failed = false;
  // Why reading stopped: "Chybně zadané číslo:" with the token (nothing at all for an empty
  // token, "12,,13"), "Nesprávně zadaný rozsah " with the range, or the warning of a falling
  // range; empty when the whole text was read.
  AnsiString message;
  bool warning = false;
};

// The parts in the order written, up to the first fault.
BuildingPartsParse ParseBuildingParts(const char* text);

// Rebuilds the building's "CastiBudovy" and "CP" from its "CPAll": a text without "," and "-"
// is the number itself and leaves no parts; otherwise the parts read before a fault stay and
// "CP" becomes the first part (it keeps its value when no part was read).
BuildingPartsParse RebuildBuildingParts(TKXDataObject& building);
