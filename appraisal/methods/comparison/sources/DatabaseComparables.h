#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TComparableServices;
class TKXDataObject;
struct ComparableAppraisal;

// Comparables from the comparables database: the search criteria prefilled from the appraisal,
// and the results the user picked turned into comparables of the market comparison.

// Fills the criteria ("DC_DPN_SEARCH") from the appraisal and the method's data.
void FillDatabaseCriteria(TKXDataObject& criteria, const ComparableAppraisal& appraisal, TKXDataObject& method);

// The record whose items a comparable takes: with the database in the local store (option
// "Deposit" 0) the result's full record, linked or loaded from the store, when there is one;
// else, and always with another deposit, the result itself. A record loaded from the store goes
// to loaded.
TKXDataObject& DatabaseSourceRecord(TKXDataObject& result, bool localStore, TComparableServices& services,
                                    std::unique_ptr<TKXDataObject>& loaded);

// Appends to the method's "Seznam" a comparable made from the result (and from its full
// record, which the local store gives), its main photo reduced at the resolution (dpi).
TKXDataObject& AppendDatabaseComparable(TKXDataObject& method, TKXDataObject& result, bool localStore,
                                        TComparableServices& services, std::uint16_t dpi);

// Hands every result of the criteria marked "Vyber" to append, in list order, clearing its
// mark; then empties the result list without freeing the results, which are the database's.
// Returns the number handed over.
int TakeChosenDatabaseResults(TKXDataObject& criteria, const std::function<void(TKXDataObject& result)>& append);


// Appends a comparable for every result of the criteria marked "Vyber", in list order, and
// clears their marks; then empties the result list without freeing the results, which are the
// database's. Returns the number appended.
int ImportDatabaseSelection(TKXDataObject& method, TKXDataObject& criteria, bool localStore,
                            TComparableServices& services, std::uint16_t dpi);
