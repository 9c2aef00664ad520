#pragma once

#include "report/engine/stack/ForItem.h"

#include <cstdint>

class TDataStack;

// The loop that a "for" without a loop function runs: over the elements of the list item that
// its argument names. It is also the model of the application's loop functions.
void* DefaultForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);

// The loop's own names inside its body ("IS_FIRST", "IS_LAST", "IS_ONLY_ONE",
// "IS_MORE_THAN_ONE", "COUNT", "INDEX" and the counter name), answered from the stack's value
// buffer; null with the type untouched for any other name.
void* FindLoopSpecial(const TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack);
