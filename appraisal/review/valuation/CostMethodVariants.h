#pragma once

#include <cstdint>

class TKXConsistList;
class TKXDataObject;
class TKXMethod;
class TKXMMethod;
class TWinControl;

// The cost method ("Věcná hodnota") with its four variants over "DC VECNA THU" and
// "DC VECNA THU V": by catalogue ("Vecna THU"), by the price regulation ("Vecna AC"), by a
// budget ("Vecna Rozpocet") and of other structures only ("Vecna Simple").

// Built on the first call and registered with its variants.
TKXMMethod* GetVecnaMethod();

int CheckCostMethod(TKXMethod* method, TKXConsistList& list);
int CheckSimpleCostMethod(TKXMethod* method, TKXConsistList& list);
TWinControl* CreateCostMethodFrame(TKXMethod* method, TWinControl* form);
TWinControl* CreateSimpleCostMethodFrame(TKXMethod* method, TWinControl* form);
// The method's value; fill the results and the detail record (when given).
double ComputeCostMethod(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeSimpleCostMethod(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
