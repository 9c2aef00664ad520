#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXList;

// The display name of a space type of the appraisal ("Definice typu prostor.Seznam"): its
// category and, below the category, its own name. The comparison and yield library names the
// categories and installs its namer at start-up; until then every name is empty.
using SpaceTypeNamer = TKXString (*)(TKXList* spaceTypes, std::uint32_t id);

// Null withdraws the installed namer.
void InstallSpaceTypeNamer(SpaceTypeNamer namer);
TKXString SpaceTypeDisplayName(TKXList* spaceTypes, std::uint32_t id);
