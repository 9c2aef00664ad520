#pragma once

#include "services/cadastre/viewer/MapCopyLoad.h"

class TKXDataObject;

// The cadastre import form's record (DC_BROWSER_DATA) filled from the identification when the
// form is made: "KU" the caller's code (empty for 0); "LV" the number in the first deed's name when the
// identification holds one deed or runs in single-deed mode; "Parcely" one ticked row for each
// verified parcel of the deeds in use; "PCKmen"/"PCPoddeleni" the default parcel, the last one
// carrying a building, else the first one.
void FillBrowserData(TKXDataObject& browserData, std::uint32_t areaCode, TKXDataObject* identification);

// A row of the parcel sheet that the user ticked, looked up in the registry by its area and
// number, the user choosing among several hits: the hit's identifier becomes the row's "IdKN".
// When the registry does not confirm the parcel the reason is shown and the row is unticked.
void VerifySheetParcel(TKXDataObject& row, const TMapParcelSearch& search);
