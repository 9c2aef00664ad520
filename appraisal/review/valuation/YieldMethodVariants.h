#pragma once

class TKXConsistList;
class TKXDataObject;
class TKXMethod;
class TKXMMethod;
class TKXObject;
class TKXReview;
class TWinControl;

// The yield method ("Výnosová hodnota") with its ten variants over "DC_VYNOSOVA_TRH" and
// "DC_VYNOSOVA_TRH_V": six market variants, one for apartment buildings and three of the ČKOM
// procedure.

// Built on the first call and registered with its variants.
TKXMMethod* GetVynosovaMethod();

int CheckYieldMethod(TKXMethod* method, TKXConsistList& list);
int CheckCkomYieldMethod(TKXMethod* method, TKXConsistList& list);
TWinControl* CreateYieldFrame(TKXMethod* method, TWinControl* form);
TWinControl* CreateCkomYieldFrame(TKXMethod* method, TWinControl* form);
TWinControl* CreateUnitYieldFrame(TKXMethod* method, TWinControl* form);
double ComputeMarketYield(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeCkomYield(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);

// The reproduction prices ("RCB") of the buildings valued by the cost method alone, among the
// document's objects of the state (of the object's part where the appraisal has separate
// parts); each such object is computed first. ByName takes the objects of the object's name.
double SumBuildingRcb(TKXReview* document, TKXObject* object, bool future);
double SumBuildingRcbByName(TKXReview* document, TKXObject* object, bool future);
