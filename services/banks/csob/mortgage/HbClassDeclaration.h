#pragma once

#include "core/data/KXDataClass.h"

#include <cstdint>
#include <span>

// What declaring one of the mortgage bank's classes takes, so that the classes of its several
// files are declared in the one order of RegisterHbDataClasses.
struct HbClassDeclaration {
  TKXDataClass* dataClass;
  const char* name;
  std::uint16_t version;
  DataItem* items;
  TKXDataInitFunction init;
  TKXDataConvertFunction convert;
};

using HbClassDeclarations = std::span<const HbClassDeclaration>;
