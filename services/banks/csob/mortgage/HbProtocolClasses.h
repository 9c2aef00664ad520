#pragma once

#include "services/banks/csob/mortgage/HbClassDeclaration.h"
#include "core/data/KXDataClass.h"

// The mortgage bank's construction-progress protocols in the layout of its earlier
// methodology: the attachment files, an attachment with its files, the attachments of a
// protocol, a building of a protocol (which the current protocol window also uses for the
// buildings of a protocol), the protocol, and the protocol as the bank's export takes it. Older
// appraisals hold them, and they are converted into the current protocol records.
extern TKXDataClass DC_HB_SOUBOR;
extern TKXDataClass DC_HB_PODKLAD;
extern TKXDataClass DC_HB_PODKLADY;
extern TKXDataClass DC_HB_PROTOKOLY_SUBITEM;
extern TKXDataClass DC_HB_PROTOKOLY_ITEM;
extern TKXDataClass DC_HB_PROTOKOL_ITEM_EXPORT;

// The kind of attachment ("Druh podkladu") that a file of the first version becomes.
constexpr std::uint8_t kHbConvertedFileKind = 23;

// The six classes as RegisterHbDataClasses declares them.
HbClassDeclarations HbProtocolDeclarations();
