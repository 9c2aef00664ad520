#pragma once

#include "core/data/KXDataClass.h"

// The mortgage bank's key record (a code with its text, kept so that records of it found in a
// stream can be read) and its supervision record ("SupervizeHB" of the root record): the client,
// the loan, the approver and the pledge values.
extern TKXDataClass DC_OLIN_KEY;
extern TKXDataClass DC_SUPERVIZE_HB;

// Declares and registers the two classes in the order above; a further call does nothing.
// DC_ADRESA must be registered first (RegisterCommonDataClasses).
void RegisterHbSupervisionClasses();
