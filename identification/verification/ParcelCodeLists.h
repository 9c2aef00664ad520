#pragma once

#include "identification/records/TitleDeedCodeLists.h"
#include "platform/rtl/text/AnsiString.h"

// The cadastre's code lists of a parcel, through which the registry's code texts become the
// names the user reads. Each list ends with a row whose code text is null.
extern const KnCodeRow KnParcelTypes[];
extern const KnCodeRow KnParcelNumberings[];
extern const KnCodeRow KnLandKinds[];
extern const KnCodeRow KnLandUses[];

// The row whose code text is the text, else a shared row whose texts are empty.
const KnCodeRow& FindKnCodeByText(const KnCodeRow* table, const AnsiString& codeText);
