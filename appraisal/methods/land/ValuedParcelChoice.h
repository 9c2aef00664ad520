#pragma once

#include <cstdint>
#include <vector>

class TKXDataObject;
struct TBankSending;

// Where the valued parcels of the land valuation by comparison come from: the parcels of the
// appraisal's title deeds that no land valuation by comparison values yet, offered in the
// auxiliary list "Pozemky tmp" of the method, from which the user moves them into "Pozemky" and
// back. Also the land method before this one, whose preset unit prices may be taken over.

// The data of every method of the appraisal's land objects ("SG_POZEMKY"), in object and method
// order.
using LandMethodDataList = std::vector<TKXDataObject*>;

// Whether a land valuation by comparison of the list values the title-deed parcel of the index.
bool IsParcelInLandMethod(const LandMethodDataList& methods, std::uint32_t index);

// The data of the method met last before the current one; null when the current one comes
// first or is not in the list.
TKXDataObject* PreviousLandMethodData(const LandMethodDataList& methods, const TKXDataObject* current);

// The parcels come from the future state's title deeds, each with its own share, when the
// identification works by title-deed lists of both states or records changes in the cadastre.
bool ParcelsFromFutureDeeds(const TBankSending* sendRow, TKXDataObject& root);

// Empties "Pozemky tmp" and fills it with the offered parcels of "Listy vlastnictvi" (root's
// record of that name): from the future deeds, or from the current deeds (only the first with
// "LV mode" 0) with the deed's summed owners' share.
void BuildAuxiliaryParcels(TKXDataObject& method, TKXDataObject& deeds, bool fromFutureDeeds,
                           const LandMethodDataList& methods);

// Moves the line at the position from "Pozemky tmp" to the end of "Pozemky", or back; false
// when there is no such line.
bool MoveParcelToMethod(TKXDataObject& method, std::uint16_t position);
bool MoveParcelToAuxiliary(TKXDataObject& method, std::uint16_t position);
// Moves every line, first to last.
void MoveAllParcelsToMethod(TKXDataObject& method);
void MoveAllParcelsToAuxiliary(TKXDataObject& method);
