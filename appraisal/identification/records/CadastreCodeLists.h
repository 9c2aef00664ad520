#pragma once

#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "platform/rtl/text/AnsiString.h"

// The cadastre's code lists, each closed by a row without texts: the program's internal code,
// the number the exports write, the code text of the registry's answers and files, the name and
// the short name. The building types are LvBuildingKinds, the ownership types LvOwnershipKinds.

extern const KnCodeRow KnBuildingUses[31];
extern const KnCodeRow KnParcelNumberingKinds[3];
extern const KnCodeRow KnParcelTypes[3];
extern const KnCodeRow KnSimplifiedEvidenceOrigins[4];
extern const KnCodeRow KnLandKinds[11];
extern const KnCodeRow KnLandUses[30];
extern const KnCodeRow KnAreaDeterminationMethods[4];
// KnBuildingUses without the retired codes 1, 3, 4, 5 and 30, for the XML exports.
extern const KnCodeRow KnBuildingUsesCurrent[26];
extern const KnCodeRow KnUnitUses[10];
extern const KnCodeRow KnUnitTypes[3];
// The building types with the storeyed garage and the waterworks; rows not in internal order.
extern const KnCodeRow KnBuildingTypesExtended[8];
// The first four building types (codes 1 to 4).
extern const KnCodeRow KnBuildingTypesBasic[5];
// The building types with two-letter short names ("CP", "CE", "BC", "RB", "RJ").
extern const KnCodeRow KnBuildingTypeAbbreviations[6];
// The first four ownership types (FO, PO, SJ, MCP).
extern const KnCodeRow KnOwnershipTypesBasic[5];
extern const KnCodeRow KnProtectionKinds[38];

// The row the lookups give when nothing matches: codes -1, empty texts.
extern const KnCodeRow KnEmptyCodeItem;

// The short name of the row with that code, or the empty text when the list has none (the
// empty value of a selection included).
const char* KnShortNameOf(const KnCodeRow* codes, std::uint32_t code);

// The lookups scan a list in row order up to its end row; the first match wins, and
// KnEmptyCodeItem answers when none matches. Texts compare exactly, byte for byte.
// The row whose code text is the text (the registry's answers name their codes so).
const KnCodeRow& FindKnCodeByText(const KnCodeRow* table, const AnsiString& codeText);
// The row with that internal code.
const KnCodeRow& FindKnCodeRow(const KnCodeRow* table, std::uint32_t code);
// The row whose name (not short name) is the text.
const KnCodeRow& FindKnCodeByName(const KnCodeRow* table, const AnsiString& name);
// The number the exports write for that internal code; -1 when no row has it.
std::int32_t KnCodeValue(const KnCodeRow* table, std::uint32_t code);
