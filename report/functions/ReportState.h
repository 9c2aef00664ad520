#pragma once

class TDataStack;
class TKXDataObject;

// The state a report prints, the property as it is ("present") or as it will be ("future"):
// it decides which object bundle and which unit overview the look-ups read. Every report
// starts in the present state.

// Back to the present state; called as each report begins.
void ResetReportState();

// Data functions that switch the state and push nothing.
TKXDataObject* ResetPlugins(TDataStack& stack);
TKXDataObject* SetPresent(TDataStack& stack);
TKXDataObject* SetFuture(TDataStack& stack);

// Conditions on the state; they ignore the field and the argument.
bool IsPresent(const char* field, TDataStack& stack, const char* argument);
bool IsFuture(const char* field, TDataStack& stack, const char* argument);

// "Objects" in the present state, "ObjectsF" in the future state.
const char* ReportObjectsName();
// "Prehled jednotek" in the present state, "Prehled jednotek BS" in the future state.
const char* ReportUnitOverviewName();
