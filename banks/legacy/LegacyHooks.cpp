#include "banks/legacy/LegacyHooks.h"

// The code tables and closing steps of these hooks arrive with the value conversion; until
// then the values are stored as the field maps carry them.

void SporitelnaReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}

void ZEvidReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}

void BrandhofReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}

void CkomReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}

void RaiffeisenReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}

void BawagReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}

void GeneralReviewHook(TKXDataObject*, const char*, const char*, const char*, void*, TKXDataObject*, std::int32_t) {}
