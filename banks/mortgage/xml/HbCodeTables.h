#pragma once

#include "banks/mortgage/BookCodeLookups.h"

// The program's codes and the mortgage bank's code texts of its filing XML (CodeText); a code
// that a table lacks gives an empty text.

// Parcels.
extern const CodePair kHbParcelTypeCodes[];
extern const CodePair kHbLandKindCodes[];
extern const CodePair kHbParcelUseCodes[];
extern const CodePair kHbAreaMethodCodes[];
extern const CodePair kHbParcelOriginCodes[];
extern const CodePair kHbNumberingCodes[];
// Buildings.
extern const CodePair kHbBuildingTypeCodes[];
extern const CodePair kHbBuildingUseCodes[];
extern const CodePair kHbTechnicalStateCodes[];
extern const CodePair kHbConstructionCodes[];
// Heating and floor-area types, of buildings and units alike, and of the bank's appraisal check.
extern const CodePair kHbHeatingCodes[];
extern const CodePair kHbFloorAreaTypeCodes[];
// Kinds of the other structures valued with the land.
extern const CodePair kHbOtherStructureTypeCodes[];
// Units.
extern const CodePair kHbUnitTypeCodes[];
extern const CodePair kHbUnitUseCodes[];
extern const CodePair kHbOrientationCodes[];
