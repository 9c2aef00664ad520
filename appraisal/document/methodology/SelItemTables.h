#pragma once

#include "core/classes/KXBasic.h"
#include "platform/lexicon/Lexikon.h"

#include <memory>

// Choice tables built at run time from (text, identifier) pairs ended by a pair whose text is
// null, as the municipality lexicon lists them. The rows point at the pairs' texts, have no
// alternative text and no image (image index 65535, the -1 of the choice controls), and the
// table ends with the row kSelItemEnd. A null pair array gives no table.
std::unique_ptr<SelItem[]> MakeSelItems(const LexikonPair* pairs);
// The same with a leading row "Nezařazeno" of identifier 0xFFFFFFFF (-1), which a control
// offers first and selects for the value -1.
std::unique_ptr<SelItem[]> MakeSelItemsWithUnassigned(const LexikonPair* pairs);
