#pragma once

class TKXMethodDesc;

// Whether two method slots belong to the same valuation method: their method entries have equal
// ids. A slot without entry belongs to none.
bool IsSameMethodEntry(const TKXMethodDesc* first, const TKXMethodDesc* second);
