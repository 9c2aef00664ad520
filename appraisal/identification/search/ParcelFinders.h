#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// Lookups of the parcels of a property's identification, with the conventions of
// ItemFinders.h: "identification" searches the deeds in use, "lvs" every deed of the list, a
// not-found end sets the message to "Na záložce Identifikace nemovitosti chybí vyplněn
// pozemek na kterém se nachází stavba".

// By the cadastre identifier "Id"; an empty id finds nothing. No list (or deed) gives none.
TKXDataObject* FindParcelById(TKXList* lvs, const AnsiString& id);
// The same, reporting a missing list and a missing parcel.
TKXDataObject* FindParcelByIdReporting(TKXList* lvs, const AnsiString& id, AnsiString& message);
TKXDataObject* FindParcelByKnId(TKXDataObject* lv, const AnsiString& id);
TKXDataObject* FindParcelByIdInLvs(TKXDataObject* identification, const AnsiString& id, AnsiString& message);

// No identification gives none and leaves the message alone.
TKXDataObject* FindParcelByIndex(TKXDataObject* identification, std::uint32_t index, AnsiString& message);
TKXDataObject* FindParcelByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message);

// The first parcel under the building ("StavbaIdx").
TKXDataObject* FindParcelOfBuilding(TKXDataObject* identification, std::uint32_t buildingIndex, AnsiString& message);
TKXDataObject* FindParcelOfBuildingInList(TKXList* lvs, std::uint32_t buildingIndex, AnsiString& message);

// The parcel of that number ("PCKmen", "PCPoddeleni") on a deed in use of the cadastral area
// ("KU code").
TKXDataObject* FindParcelByNumber(TKXDataObject* identification, std::uint32_t kuCode, const AnsiString& stem,
                                  const AnsiString& subdivision);

// Appends every parcel of the deeds in use that carries the building's cadastre identifier
// ("IdStavba"; an empty id matches nothing) to target as a reference: the parcels stay owned
// by their deeds. Returns how many were appended; none sets the message.
std::uint32_t CollectParcelsOfBuildingId(TKXDataObject* identification, const AnsiString& buildingId, TKXList& target,
                                         AnsiString& message);

// The numbers of the parcels under a building, in search order, as "12, 15/3"; empty when
// there are none. By the building's cadastre identifier (an empty id takes the parcels without
// one) or by its "Index".
AnsiString ParcelsOfBuildingIdText(TKXDataObject* identification, const AnsiString& buildingId);
AnsiString ParcelsOfBuildingText(TKXDataObject* identification, std::uint32_t buildingIndex);
AnsiString ParcelsOfBuildingTextFc(TKXList* lvs, std::uint32_t buildingIndex);
