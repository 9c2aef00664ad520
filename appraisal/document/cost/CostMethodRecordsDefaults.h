#pragma once

class TKXDataObject;

// Initial values of new cost-method records, and the conversions of records stored by older
// versions of their classes. Each conversion first takes every item of equal name and type
// from the stored record.
namespace costmethod {

// Linear depreciation limited to 85 %.
void InitDepreciation(TKXDataObject* object);
void InitAnalyticDepreciation(TKXDataObject* object);
// A whole element of type 1, depreciated as an analytic element.
void InitAnalyticElement(TKXDataObject* object);

// The whole share, 1/1.
void InitOwnershipShare(TKXDataObject* object);
// Version 0 held the share as 32-bit numbers.
bool ConvertOwnershipShare(TKXDataObject* stored, TKXDataObject* object);

// A flat ("byt") counted whole, its areas above and below the height limit not filled in.
void InitAreaUnit(TKXDataObject* object);
// Version 0 had no wide area kind; version 1 held it as a byte.
bool ConvertAreaUnit(TKXDataObject* stored, TKXDataObject* object);
// Floors, built-up volumes and areas start at type 0.
void InitTypeZero(TKXDataObject* object);

// A standard element, whole, finished and touched by the reconstruction.
void InitElement(TKXDataObject* object);
// Finished and counted towards the value.
void InitOtherStructure(TKXDataObject* object);

void InitEnergyCertificate(TKXDataObject* object);
void InitTechnicalState(TKXDataObject* object);
void InitEnergyData(TKXDataObject* object);

// A building priced by the first catalogue available, with its depreciation, energy and
// state records and one element that says the construction is not set yet.
void InitCostVariant(TKXDataObject* object);
// Version 0 kept only whether the garage is a parking place; version 1 keeps a garage code.
bool ConvertCostVariant(TKXDataObject* stored, TKXDataObject* object);
// Results not computed yet, the whole share.
void InitCostVariantResults(TKXDataObject* object);

}  // namespace costmethod
