/*
 * Releases cadastre records from the inside out: texts and nested lists, then the record, then the
 * array that held it. The order matters because the pointers to the inner parts are stored in the
 * memory released last. Lists share one walk and differ only in how a single record is released.
 */
#include "webdesk/cadastre/KnRecords.h"

#include "webdesk/WebDeskHeap.h"

namespace {

// The array must end with a null slot: for two records and a null, both records go and then the
// array. Records behind an earlier null would not be reached.
template <typename Record, typename Release>
void ReleaseKnList(Record** list, Release release) {
  if (!list) return;
  for (Record** slot = list; *slot; ++slot) release(*slot);
  WebDeskRelease(list);
}

}  // namespace

void ReleaseKnParcel(TPozemekItem* parcel) {
  if (!parcel) return;
  for (char* text : {parcel->DruhPozemku, parcel->ParcelniCislo, parcel->StavbaNaPozemku, parcel->StavebniObjekt})
    WebDeskRelease(text);
  ReleaseKnList(parcel->BPEJ, [](TBPEJItem* unit) { WebDeskRelease(unit); });
  WebDeskRelease(parcel);
}

void ReleaseKnParcels(TPozemekItem** list) { ReleaseKnList(list, ReleaseKnParcel); }

void ReleaseKnOwners(TVlastnikItem** list) {
  ReleaseKnList(list, [](TVlastnikItem* owner) {
    for (char* text : {owner->Nazev, owner->Partner1, owner->Partner2, owner->Podil}) WebDeskRelease(text);
    WebDeskRelease(owner);
  });
}

void ReleaseKnBuildings(TLVStavbaItem** list) {
  ReleaseKnList(list, [](TLVStavbaItem* building) {
    // A building owns a parcel list of its own, separate from the deed's.
    ReleaseKnParcels(building->Pozemky);
    WebDeskRelease(building->Nazev);
    WebDeskRelease(building);
  });
}

void ReleaseKnUnits(TLVJednotkaItem** list) {
  ReleaseKnList(list, [](TLVJednotkaItem* unit) {
    for (char* text : {unit->Nazev, unit->PodilSpolecneCasti, unit->ZpusobVyuziti, unit->Budova}) WebDeskRelease(text);
    WebDeskRelease(unit);
  });
}

void ReleaseKnRights(TLVPravoStavbyItem** list) {
  ReleaseKnList(list, [](TLVPravoStavbyItem* right) {
    WebDeskRelease(right->Nazev);
    WebDeskRelease(right);
  });
}

void ReleaseKnDeedLists(TLVItemResult& deed) {
  ReleaseKnParcels(deed.Pozemky);
  ReleaseKnOwners(deed.Vlastnici);
  ReleaseKnBuildings(deed.Stavby);
  ReleaseKnUnits(deed.Jednotky);
  ReleaseKnRights(deed.PravaStavby);
  // Resetting the record makes a second call find null lists and release nothing twice.
  deed = TLVItemResult{};
}
