#pragma once

#include "platform/rtl/text/AnsiString.h"

// The appraiser's certificate that signs a ČSOB package: the one of the personal store whose
// thumbprint the bank settings keep ("HB.Miniatura certifikatu") when it is there, valid and
// with its key; else the one named by "HB.Nazev certifikatu". Its thumbprint, or empty.
AnsiString CsobSigningThumbprint();
