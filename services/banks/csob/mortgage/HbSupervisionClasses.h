#pragma once

#include "services/banks/csob/mortgage/HbClassDeclaration.h"
#include "core/data/KXDataClass.h"

// The mortgage bank's key record (a code with its text, kept so that records of it found in a
// stream can be read) and its supervision record ("SupervizeHB" of the root record): the client,
// the loan, the approver and the pledge values.
extern TKXDataClass DC_OLIN_KEY;
extern TKXDataClass DC_SUPERVIZE_HB;

// The two classes as RegisterHbDataClasses declares them.
HbClassDeclarations HbSupervisionDeclarations();
