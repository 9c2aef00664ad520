#pragma once

#include "identification/records/TitleDeedCodeLists.h"
#include "platform/rtl/text/AnsiString.h"

// The cadastre's code lists that the item dialogs offer, each closed by a row without texts.
// The building kinds are LvBuildingKinds.

extern const KnCodeRow KnBuildingUses[31];
extern const KnCodeRow KnParcelNumberingKinds[3];
extern const KnCodeRow KnParcelTypes[3];
extern const KnCodeRow KnSimplifiedEvidenceOrigins[4];
extern const KnCodeRow KnLandKinds[11];
extern const KnCodeRow KnLandUses[30];
extern const KnCodeRow KnAreaDeterminationMethods[4];

// The short name of the row with that code, or the empty text when the list has none (the
// empty value of a selection included).
const char* KnShortNameOf(const KnCodeRow* codes, std::uint32_t code);

// The row whose code text is the text (the registry's answers name their codes so), else a
// shared row whose texts are empty.
const KnCodeRow& FindKnCodeByText(const KnCodeRow* table, const AnsiString& codeText);
