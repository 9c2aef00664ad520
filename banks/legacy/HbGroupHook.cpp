#include "banks/legacy/HbGroupHook.h"

// The code tables and closing steps of the HB group arrive with the value conversion; until
// then the values are stored as the field maps carry them.
void HbGroupReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}
