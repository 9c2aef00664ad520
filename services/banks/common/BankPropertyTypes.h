#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

// The property types that several banks' title pages leave out alike.

// Neither the family house under construction (22), 37, the recreation units (73, 74), 85,
// farmland (161), forest (165) nor the rights to build (181, 182).
inline constexpr TPropertyTypeRange kWithoutLandAndBuildingRights[] = {{22, 22},   {37, 37},   {73, 74},  {85, 85},
                                                                      {161, 161}, {165, 165}, {181, 182}};
inline constexpr TBankPropertyTypes kPropertyTypesWithoutLandAndBuildingRights{.codes = kWithoutLandAndBuildingRights};

// The same with farmland and the rights to build.
inline constexpr TPropertyTypeRange kWithoutForest[] = {{22, 22}, {37, 37}, {73, 74}, {85, 85}, {165, 165}};
inline constexpr TBankPropertyTypes kPropertyTypesWithoutForest{.codes = kWithoutForest};
