/*
 * Sets the Index links between the items of a list of deeds anew from the identifiers the items
 * carry. For each building, parcel, unit and building right, the item an identifier names is
 * searched in the whole list and its Index written into the link. Every item must therefore be in
 * the list with its final Index before the call. The identifiers themselves stay unchanged, so the
 * rewrite can be repeated after the Index values change.
 */
#include "appraisal/identification/deeds/FunctionalUnitLinkRewrite.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"

#include <memory>

namespace {

using TLinkFinder = TKXDataObject* (*)(TKXList*, const AnsiString&);

// The link takes the Index of the item its identifier names; an empty identifier leaves it.
void RewriteLink(TKXList& lvs, TKXDataObject& item, const char* idItem, const char* indexItem, TLinkFinder find) {
  const AnsiString id = item.GetString(idItem).c_str();
  if (id.empty()) return;
  TKXDataObject* target = find(&lvs, id);
  // An identifier that none of the deeds knows empties the link, so an outdated Index cannot point
  // at an unrelated item.
  item.SetDword(indexItem, target ? target->GetDword("Index") : kEmptyDword);
}

void RewriteReferences(TKXList& lvs, TKXDataObject& item, const char* list, TLinkFinder find) {
  for (TKXDataObject* reference : titledeed::RecordsOf(item.GetList(list)))
    RewriteLink(lvs, *reference, "Id", "Index", find);
}

// The building's parcels by Index, from the parcels it stands on that the deeds hold.
void RewriteBuildingParcels(TKXList& lvs, TKXDataObject& building) {
  TKXList* parcels = building.GetList("Pozemky");
  // The old links are dropped first, as the loop below appends and would otherwise double them on
  // a repeated run.
  if (parcels) parcels->Clear(true);
  for (TKXDataObject* reference : titledeed::RecordsOf(building.GetList("NaPozemcich"))) {
    TKXDataObject* parcel = FindParcelById(&lvs, reference->GetString("Id").c_str());
    // Unlike in RewriteReferences, a reference whose parcel is not held keeps the Index it had and
    // adds no link.
    if (!parcel) continue;
    const std::uint32_t index = parcel->GetDword("Index");
    reference->SetDword("Index", index);
    if (!parcels) continue;
    auto link = std::make_unique<TKXDataClassObject>(&DC_KN_REF);
    // In these links "Id" holds the parcel's Index, not its identifier.
    link->SetDword("Id", index);
    parcels->Insert(link.get());
    link.release();
  }
}

}  // namespace

// The finder passed must suit the kind the identifier names. Item names differ by class: the link
// to a building right is "IdxPravoStavby" in a building but "PravoStavbyIdx" in a parcel.
void RewriteFunctionalUnitLinks(TKXList& lvs) {
  for (TKXDataObject* lv : titledeed::RecordsOf(&lvs)) {
    for (TKXDataObject* building : titledeed::RecordsOf(lv->GetList("Stavby"))) {
      RewriteLink(lvs, *building, "IdPravoStavby", "IdxPravoStavby", FindBuildingRightById);
      RewriteLink(lvs, *building, "IdParcela", "IdxParcela", FindParcelById);
      RewriteBuildingParcels(lvs, *building);
    }
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky"))) {
      RewriteLink(lvs, *parcel, "IdPravoStavby", "PravoStavbyIdx", FindBuildingRightById);
      RewriteLink(lvs, *parcel, "IdStavba", "StavbaIdx", FindBuildingById);
    }
    for (TKXDataObject* unit : titledeed::RecordsOf(lv->GetList("Jednotky"))) {
      RewriteLink(lvs, *unit, "IdStavba", "StavbaIdx", FindBuildingById);
      RewriteReferences(lvs, *unit, "Budovy", FindBuildingById);
      RewriteReferences(lvs, *unit, "Pozemky", FindParcelById);
      RewriteReferences(lvs, *unit, "Prava stavby", FindBuildingRightById);
    }
    for (TKXDataObject* right : titledeed::RecordsOf(lv->GetList("Prava stavby"))) {
      RewriteLink(lvs, *right, "StavbaId", "StavbaIdx", FindBuildingById);
      RewriteReferences(lvs, *right, "StavbySoucasti", FindBuildingById);
      RewriteLink(lvs, *right, "IdParcela", "PozemekIdx", FindParcelById);
      RewriteReferences(lvs, *right, "Pozemky", FindParcelById);
    }
  }
}
