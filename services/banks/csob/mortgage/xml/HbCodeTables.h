#pragma once

#include "services/banks/csob/mortgage/BookCodeLookups.h"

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
// The appraisal's place: the location in the municipality and the surroundings (CodeText), and
// the flag tables (MapFlagBits) of the networks of land and units, of buildings, and of the
// access on foot and by car.
extern const CodePair kHbLocationCodes[];
extern const CodePair kHbSurroundingCodes[];
extern const CodePair kHbLandUnitNetworkFlags[];
extern const CodePair kHbBuildingNetworkFlags[];
extern const CodePair kHbFootAccessFlags[];
extern const CodePair kHbCarAccessFlags[];
// Kinds of the other structures valued with the land.
extern const CodePair kHbOtherStructureTypeCodes[];
// Units.
extern const CodePair kHbUnitTypeCodes[];
extern const CodePair kHbUnitUseCodes[];
extern const CodePair kHbOrientationCodes[];
