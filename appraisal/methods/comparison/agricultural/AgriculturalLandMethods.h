#pragma once

class TKXConsistList;
class TKXDataObject;
class TKXMethod;
class TKXMMethod;
class TWinControl;

// The method entries of the agricultural and forest land: "ZS porov" with "ZS jtcporov" and
// "ZS bpejporov", and one entry for each of "ZS hrre", "ZS trava hrre", "ZS vinice vynos",
// "ZS chmelnice", "ZS sad", "ZS les" and "ZS ostatni". Each is built on the first call and
// kept for the run.
TKXMMethod* GetZSPorovMethod();
TKXMMethod* GetZSHrreMethod();
TKXMMethod* GetZSTravaHrreMethod();
TKXMMethod* GetZSViniceVynosMethod();
TKXMMethod* GetZSChmelniceMethod();
TKXMMethod* GetZSSadMethod();
TKXMMethod* GetZSLesMethod();
TKXMMethod* GetZSOstatniMethod();

// Every variant asks for at least one parcel; "ZS jtcporov" also for a comparable parcel and
// "ZS bpejporov" for the reason of a market correction above 1 set by hand. The variants priced
// from the shipped tables warn of each parcel whose row a table lacks (which prices it at 0):
// the comparisons by the soil-quality list, "ZS hrre" and "ZS trava hrre" by that list and the
// HRRE table, "ZS les" by the forest table.
int CheckZSLand(TKXMethod* method, TKXConsistList& list);
int CheckZSJtcPorov(TKXMethod* method, TKXConsistList& list);
int CheckZSBpejPorov(TKXMethod* method, TKXConsistList& list);
int CheckZSHrreLand(TKXMethod* method, TKXConsistList& list);
int CheckZSLesLand(TKXMethod* method, TKXConsistList& list);

// The compute callbacks: the value "Cena", also in the results.
double ComputeZSJtcPorov(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSBpejPorov(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSHrre(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSTravaHrre(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSViniceVynos(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSChmelnice(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSSad(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSLes(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
double ComputeZSOstatni(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results);
