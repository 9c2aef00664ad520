#pragma once

#include "services/banks/csob/mortgage/HbClassDeclaration.h"
#include "core/data/KXDataClass.h"

// The mortgage bank's report records, which its report functions build for each run and its
// templates print: a valued building of the title page, the title page, the protocol's number
// and the supervision.
extern TKXDataClass DC_TITULNI_ITEM_HB_V;
extern TKXDataClass DC_TITULNI_HB_V;
extern TKXDataClass DC_PROTOKOL_HB_V;
extern TKXDataClass DC_SUPERVIZE_HB_V;

// The classes as RegisterHbDataClasses declares them.
HbClassDeclarations HbReportDeclarations();
