#pragma once

#include <functional>

class TKXBasic;
class TKXDataObject;
class TKXDateTime;
class TPodatelna;

// What the list of filings does with the service and the store, without its window.

// Asks the service for the states of the shown filings ("FPodání") of the last 7 days, each
// row's icon set from its state; step is told the row (1-based) and the count before each row.
// A failing row is told to the user and the others go on. The store is saved afterwards.
void RefreshRecentFilings(TPodatelna& podatelna, const TKXDateTime& today,
                          const std::function<void(int row, int rows)>& step);
// The service's state of the filing, whatever its age; false (told to the user) on a failure.
// The store is saved after a change.
bool RefreshFilingState(TPodatelna& podatelna, TKXDataObject& filing);
// The service's reason of a refused filing ("Odmitnuto") in the box "Důvod odmítnutí podání";
// a failure is told after the prefix. Nothing for a filing in another state.
void ShowRefusalReason(TPodatelna& podatelna, TKXDataObject& filing, const char* failurePrefix);
// Takes the filing that the list window deleted (already out of "FPodání", freed by the window)
// out of "Podání", and removes, once each, any other filing of the same submission.
void ForgetDeletedFiling(TKXDataObject& store, TKXBasic* deleted);
