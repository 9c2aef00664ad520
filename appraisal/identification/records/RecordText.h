#pragma once

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/AnsiString.h"

// A text item of a record, as the texts and checks compose it.
inline AnsiString Text(TKXDataObject& record, const char* key) { return record.GetString(key); }
