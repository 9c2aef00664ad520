/*
 * Narrows what the integer item functions return to the 32-bit choice value.
 */
#include "KXChoiceItem.h"

std::int32_t EmptyChoiceValue(eIntType type) { return std::int32_t(IntTypeRange(type).empty); }

std::int32_t ReadChoiceItem(TKXDataObject* data, const char* path, eIntType type) {
  return std::int32_t(ReadIntItem(data, path, type));
}
