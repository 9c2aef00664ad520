#pragma once

#include "report/engine/stack/ForItem.h"

#include <cstdint>

class TDataStack;
class TKXDataObject;

// "if": the command's first argument, the stack, and its second argument or null.
using TIfFce = bool (*)(const char* argument, TDataStack& stack, const char* second);
// "for": in fmStart and fmNext the loop's next element (null when there is none), in fmLookup
// the address of the value the name stands for, with its type code set.
using TForFce = void* (*)(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type,
                          TDataStack& stack);
// "func": a data object for the template to read, or null.
using TFuncFce = TKXDataObject* (*)(TDataStack& stack);
