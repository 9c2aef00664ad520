#pragma once

class TKXDataObject;

// Recognise an item of a title deed read again from the cadastre as the same item of the
// deed's older copy (oldLv), so that the reload can carry the user's choice ("IsUsed") and the
// item's "Index" over to the new item. Each answers the first item of the same kind in the
// older copy that matches, or null.

// Same ownership kind and the same birth or company number ("Vlastnik.ICO"); for the joint
// property of spouses both numbers. Other ownership kinds never match.
TKXDataObject* FindMatchingOwner(TKXDataObject* oldLv, TKXDataObject* owner);
// Same part of town and building type, and the same house number ("CP") for types with a
// number (0, 1), else the same parcel ("IdParcela").
TKXDataObject* FindMatchingBuilding(TKXDataObject* oldLv, TKXDataObject* building);
// Same parcel number (stem, subdivision, part), numbering and parcel type.
TKXDataObject* FindMatchingParcel(TKXDataObject* oldLv, TKXDataObject* parcel);
// Same part of town, building number and unit number.
TKXDataObject* FindMatchingUnit(TKXDataObject* oldLv, TKXDataObject* unit);
// The same cadastre identifier when both rights have one; otherwise the same burdened parcel
// number ("PCKmen", "PCPoddeleni"), which must have a stem.
TKXDataObject* FindMatchingBuildingRight(TKXDataObject* oldLv, TKXDataObject* right);
