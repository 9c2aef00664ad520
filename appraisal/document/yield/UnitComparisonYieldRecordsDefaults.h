#pragma once

class TKXDataObject;

// Initial values of new unit-overview and yield records, and the conversion of an overview
// stored by an older version of its class.
namespace unityield {

// On the first floor, type and equipment coefficients 1, a suitable collateral, no
// orientation chosen yet, and the garage's and combined prices not filled in.
void InitOverviewItem(TKXDataObject* object);
// The seven comparison coefficients and their product 1.
void InitComparable(TKXDataObject* object);
// Types of flats and garages carry the reduced VAT rate, non-residential units the full one.
void InitFlatType(TKXDataObject* object);
void InitNonResidentialType(TKXDataObject* object);
void InitOverview(TKXDataObject* object);
// Version 0 numbered the units differently: flats and non-residential units are numbered
// anew in one run, and each flat's garage is pointed at the flat's new number.
bool ConvertOverview(TKXDataObject* stored, TKXDataObject* object);
void InitSizeCoefficient(TKXDataObject* object);

// No kind, area, prices or rate filled in, coefficient 1, typed in by the user.
void InitIncomeItem(TKXDataObject* object);
void InitMarketYield(TKXDataObject* object);

}  // namespace unityield
