#pragma once

class TKXConsistList;
class TKXDataObject;
class TKXMethod;
class TKXMMethod;
class TWinControl;

// The land valuation by comparison ("Pozemky PM") with its single variant over
// "DC_POZEMKY_PM" and "DC_POZEMKY_PM_V".

// Built on the first call and registered with its variant.
TKXMMethod* GetPozemkyPMMethod();

int CheckPozemkyPM(TKXMethod* method, TKXConsistList& list);
TWinControl* CreatePozemkyPMFrame(TKXMethod* method, TWinControl* form);
// The method's value; fills the results, the appraisal's land area and the detail record (when
// given).
double ComputePozemkyPM(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
