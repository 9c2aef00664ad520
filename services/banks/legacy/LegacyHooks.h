/*
 * Declares seven conversion functions whose parameters and void result match the ReviewHook
 * pointer type, so that a row of the methodology table can hold the address of the one that serves
 * it.
 */
#pragma once

#include <cstdint>

class TKXDataObject;

// The value-conversion hooks of the older methodologies outside the HB group, one per row of
// the table (see ReviewHook for their arguments).
void SporitelnaReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                          void* valueSlot, TKXDataObject* subObject, std::int32_t index);
void ZEvidReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                     void* valueSlot, TKXDataObject* subObject, std::int32_t index);
void BrandhofReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                        void* valueSlot, TKXDataObject* subObject, std::int32_t index);
void CkomReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                    void* valueSlot, TKXDataObject* subObject, std::int32_t index);
void RaiffeisenReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                          void* valueSlot, TKXDataObject* subObject, std::int32_t index);
void BawagReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                     void* valueSlot, TKXDataObject* subObject, std::int32_t index);
// Shared by 29 table rows, the two general methodologies and 27 decrees. No parameter is set aside
// for the methodology's code or number, so a change made here reaches the whole general set.
void GeneralReviewHook(TKXDataObject* data, const char* oldClass, const char* oldLabel, const char* newItem,
                       void* valueSlot, TKXDataObject* subObject, std::int32_t index);
