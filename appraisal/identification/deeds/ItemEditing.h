#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// What the building and parcel dialogs change in their record when the user edits what
// identifies it. The dialogs refresh their controls afterwards.

// The building's parts ("CastiBudovy") as one number, their "Název" joined by "," without a
// blank: "12,13"; empty without parts.
AnsiString BuildingPartsNumber(TKXDataObject& building);

// A building not kept by hand loses what the cadastre supplied: its use text, and its verified
// mark. A manual one keeps both.
void ResetBuildingVerification(TKXDataObject& building);
// Forgets the building's cadastre identifiers "Id", "IdLV" and "IdParcela".
void ClearBuildingIdentifiers(TKXDataObject& building);

// Why the building may not be closed yet (a registered, manual building of a numbered kind
// needs its number, then its part of town where the lexicon offers the municipality's parts),
// or null when it may.
const char* BuildingCloseRefusal(TKXDataObject& building, bool townPartsOffered);
// The texts derived on closing: "CPAll" (all the parts for a numbered building of several
// parts, else "CP") and "NaPozemkuPC".
void FinishBuildingEditing(TKXDataObject* identification, TKXDataObject& building);

// A parcel not kept by hand loses every code, its area, part, former cadastral area and
// building that the cadastre supplied, and its verified mark. A manual one keeps them.
void ResetParcelVerification(TKXDataObject& parcel);
// Forgets the parcel's cadastre identifiers "Id", "IdLV" and "IdStavba".
void ClearParcelIdentifiers(TKXDataObject& parcel);
