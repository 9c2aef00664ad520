#pragma once

#include <cstdint>

class TKXDataObject;

// The value-conversion hook of the HB group (the mortgage bank, ČSOB and ČMSS), whose old
// item "Metodika" gives the converted appraisal its methodology number.
void HbGroupReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                       void* valueSlot, TKXDataObject* subObject, std::int32_t index);
