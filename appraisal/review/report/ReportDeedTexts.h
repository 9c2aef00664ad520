#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
struct AppraisalCodes;

// The texts about the title deeds ("Listy vlastnictvi") that reports print: the deeds, the
// cadastral area, the valued parcels and the building or unit numbers on the root record, the
// main building of each protocol, and the derived texts of the owners, parcels and buildings of
// the deeds in use.

// The parcel numbers ("Parcelni cislo.PC") of the land method's rows joined by ", ", leaving
// out the rows of part kind 2; empty without data.
AnsiString JoinLandParcelNumbers(TKXDataObject* landData);

// "PPTH LV", "PPTH KU", "PPTH Pozemky" and the building or unit numbers. landData and
// buildingData are the data of the first method of the first land and the first building
// object of the current state, or null.
void FillReportDeedTexts(TKXDataObject& root, TKXDataObject* landData, TKXDataObject* buildingData);

// Each protocol's "Hlavni stavba" (and for a building "Adresa nemovitosti") from the building or
// unit its "IdxStavbaProtokolLV" names, on the future state's deeds where the methodology keeps
// deeds per state.
void FillProtocolBuildings(TKXDataObject& root, const AppraisalCodes& codes);

// On the deeds in use: owners marked used (unless the methodology keeps deeds per state), the
// parcels' type with its origin ("TypAPuvodParcely") and the buildings' site parcels
// ("NaPozemkuPC").
void FillDeedItemTexts(TKXDataObject& root, const AppraisalCodes& codes);
