#pragma once

#include "core/classes/KXBasic.h"

// The kinds of purchase document the HS group's recapitulation offers and its report names, in
// the order offered, in place of the code book's.
extern const BookCodeItem kHsPurchaseDocuments[];
