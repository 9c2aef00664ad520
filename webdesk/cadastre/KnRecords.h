#pragma once

#include "platform/webdesk/WebDeskRecords.h"

// Releasing the cadastre records with everything they hold; each accepts null. A list goes
// up to its first null slot.
void ReleaseKnParcel(TPozemekItem* parcel);
void ReleaseKnParcels(TPozemekItem** list);
void ReleaseKnOwners(TVlastnikItem** list);
void ReleaseKnBuildings(TLVStavbaItem** list);
void ReleaseKnUnits(TLVJednotkaItem** list);
void ReleaseKnRights(TLVPravoStavbyItem** list);
// The five lists of a title deed, each then null; the record itself stays.
void ReleaseKnDeedLists(TLVItemResult& deed);
