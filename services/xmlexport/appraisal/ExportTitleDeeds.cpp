#include "services/xmlexport/appraisal/ExportTitleDeeds.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/deeds/ExportCopy.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/TitleDeedConversion.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::int16_t kUnitSubject = 2003;
constexpr std::uint8_t kUnitInHouseGroup = 8;

// The deeds of the current state as they are taken: borrowed from the identification, or owned
// here when they were composed or worked on for the export.
struct CurrentDeedSource {
  std::vector<TKXDataClassObject*> deeds;
  std::vector<std::unique_ptr<TKXDataClassObject>> owned;
  TKXList composed;
};

TKXDataClassObject* FirstDeedOf(TKXList* deeds) {
  TKXDataClassObject* first = nullptr;
  ForEachListRecord(deeds, [&](TKXDataClassObject& deed) {
    if (!first) first = &deed;
  });
  return first;
}

void BorrowDeeds(TKXList* deeds, CurrentDeedSource& source) {
  ForEachListRecord(deeds, [&](TKXDataClassObject& deed) { source.deeds.push_back(&deed); });
}

// The functional unit's deeds, composed from a copy of the identification: the composition
// numbers what it adds, and those numbers belong to the appraisal's own editing.
void ComposeFunctionalUnitDeeds(TKXDataClassObject& ident, CurrentDeedSource& source) {
  TKXDataClassObject scratch(ident);
  TFunctionalUnitComposition how;
  how.copyOwners = true;
  how.takeAll = true;
  BuildFunctionalUnitLvs(scratch, source.composed, how);
  BorrowDeeds(&source.composed, source);
}

// The future deeds with, when the cadastre's changes are recorded, the used owners of the
// current deed of the same number (of the first current deed for a deed without number).
void TakeFutureDeedsWithOwners(TKXDataObject& ident, CurrentDeedSource& source) {
  TKXList* current = ident.GetList("Listy vlastnictvi");
  const bool withOwners = ident.GetBool("IsZmenyVKN");
  ForEachListRecord(ident.GetList("Listy vlastnictvi BS"), [&](TKXDataClassObject& deed) {
    auto copy = std::make_unique<TKXDataClassObject>(deed);
    TKXDataObject* owners = nullptr;
    if (withOwners)
      owners = deed.GetString("Nazev").Length() > 0 ? FindLvByKuAndNumber(current, &deed) : FirstDeedOf(current);
    if (owners)
      ForEachListRecord(owners->GetList("Vlastnici"), [&](TKXDataClassObject& owner) {
        if (owner.GetBool("IsUsed"))
          AppendExportRecord(copy->GetList("Vlastnici"), std::make_unique<TKXDataClassObject>(owner));
      });
    source.deeds.push_back(copy.get());
    source.owned.push_back(std::move(copy));
  });
}

void AppendDeedItemCopies(TKXDataObject& from, TKXDataObject& to) {
  for (const char* list : {"Stavby", "Pozemky", "Prava stavby", "Jednotky"})
    AppendRecordCopies(from.GetList(list), to.GetList(list));
}

// The street the deeds are exported with: where the municipality has no streets, the name of the
// property's municipality as it was chosen; none while no place was.
TKXString ExportedStreetOf(TKXDataObject& ident) {
  if (!ident.GetBool("UliceNonExist")) return ident.GetString("Ulice");
  const std::vector<TKXDataObject*> places = titledeed::PropertyPlaces(ident);
  return places.empty() ? TKXString() : places.front()->GetString("Obec TXT");
}

// Copies of the chosen deeds appended to the list. A deed without number is kept apart, the
// last one met; the copy last appended is returned.
TKXDataObject* SelectCurrentDeeds(const AppraisalExportContext& context, bool identMode, TKXDataObject& ident,
                                  const std::vector<TKXDataClassObject*>& deeds, TKXList& exported,
                                  TKXDataClassObject*& nameless) {
  const TBankSending* row = MethodologySendInfo(context.methodology);
  const std::uint8_t lvMode = ident.GetByte("LV mode");
  TKXDataObject* lastCopy = nullptr;
  for (std::size_t i = 0; i < deeds.size() && (lvMode != 0 || i == 0); ++i) {
    TKXDataClassObject& deed = *deeds[i];
    if (deed.GetString("Nazev").Length() == 0 && identMode) {
      nameless = &deed;
      continue;
    }
    if (IsAccessoryCoOwnershipLv(row, deed)) continue;
    auto copy = std::make_unique<TKXDataClassObject>(deed);
    lastCopy = copy.get();
    AppendExportRecord(&exported, std::move(copy));
  }
  return lastCopy;
}

// The items of the deed without number join the last deed exported or, without one, the deed
// goes out under the number of the identification's first deed.
void ExportNamelessDeed(TKXDataObject& ident, TKXDataClassObject& nameless, TKXDataObject* lastCopy,
                        TKXList& exported) {
  if (lastCopy) return AppendDeedItemCopies(nameless, *lastCopy);
  TKXDataClassObject* first = FirstDeedOf(ident.GetList("Listy vlastnictvi"));
  if (!first) return;
  auto copy = std::make_unique<TKXDataClassObject>(nameless);
  // The number it borrows does not make the placeholder place its own.
  titledeed::ClearPlaceholderPlace(*copy);
  copy->SetString("Nazev", first->GetString("Nazev"));
  AppendExportRecord(&exported, std::move(copy));
}

bool HasDeedItems(TKXDataObject& deed) {
  for (const char* list : {"Stavby", "Pozemky", "Jednotky", "Prava stavby"}) {
    TKXList* items = deed.GetList(list);
    if (items && items->GetCount() > 0) return true;
  }
  return false;
}

bool HasListItems(TKXDataObject& record, const char* list) {
  TKXList* items = record.GetList(list);
  return items && items->GetCount() > 0;
}

}  // namespace

std::unique_ptr<TKXDataClassObject> NewUnregisteredTitleDeed(TKXDataObject& ident) {
  auto deed = NewListRecord(ident, "Listy vlastnictvi");
  CopyLvLocation(*deed, ident, 1);
  titledeed::ClearPlaceholderPlace(*deed);
  deed->SetString("Ulice", ExportedStreetOf(ident));
  deed->SetDword("Id", ident.GetDword("Last LV Index") + 1);
  return deed;
}

void ExportCurrentTitleDeeds(const AppraisalExportContext& context) {
  TKXList* exported = context.target->GetList("Listy vlastnictvi");
  auto* ident = dynamic_cast<TKXDataClassObject*>(context.data->GetDataObject("Listy vlastnictvi"));
  if (!exported || !ident) return;
  const bool identMode = UsesLvIdentificationMode(MethodologySendInfo(context.methodology), *context.data);
  const TKXString street = ExportedStreetOf(*ident);
  const TKXString postcode = ident->GetString("PSC");
  CurrentDeedSource source;
  if (!identMode)
    BorrowDeeds(ident->GetList("Listy vlastnictvi"), source);
  else if (context.stateClass != 1)
    ComposeFunctionalUnitDeeds(*ident, source);
  else
    TakeFutureDeedsWithOwners(*ident, source);
  exported->Clear(true);
  if (context.subjectCode == kUnitSubject && ident->GetByte("LV mode") == 0 &&
      context.propertyTypeGroup != kUnitInHouseGroup) {
    if (!source.deeds.empty()) PrepareLvForExport(*exported, *source.deeds.front());
  } else {
    TKXDataClassObject* nameless = nullptr;
    TKXDataObject* lastCopy = SelectCurrentDeeds(context, identMode, *ident, source.deeds, *exported, nameless);
    if (nameless && ident->GetBool("IsZmenyVKN")) ExportNamelessDeed(*ident, *nameless, lastCopy, *exported);
  }
  ForEachListRecord(exported, [&](TKXDataClassObject& deed) {
    ConvertCurrentTitleDeed(context, identMode, deed, street, postcode);
  });
}

void ExportFutureTitleDeeds(const AppraisalExportContext& context) {
  TKXList* current = context.target->GetList("Listy vlastnictvi");
  TKXList* future = context.target->GetList("Listy vlastnictvi BS");
  TKXDataObject* ident = context.data->GetDataObject("Listy vlastnictvi");
  if (!current || !future || !ident) return;
  if (!UsesLvIdentificationMode(MethodologySendInfo(context.methodology), *context.data)) return;
  if (context.stateClass == 1 && !ident->GetBool("IsZmenyVKN") && ident->GetBool("IsNeregistrovane") &&
      HasListItems(*ident, "Neregistrovane")) {
    auto unregistered = NewUnregisteredTitleDeed(*ident);
    AppendRecordCopies(ident->GetList("Neregistrovane"), unregistered->GetList("Neregistrovane"));
    AppendExportRecord(current, std::move(unregistered));
  }
  future->Clear(true);
  if (context.stateClass == 1) return;
  bool withItems = false;
  ForEachListRecord(ident->GetList("Listy vlastnictvi BS"), [&](TKXDataClassObject& deed) {
    if (deed.GetString("Nazev").Length() == 0) {
      if (!HasDeedItems(deed)) return;
      withItems = true;
    }
    AppendExportRecord(future, std::make_unique<TKXDataClassObject>(deed));
  });
  if (!withItems && ident->GetBool("IsNeregistrovane BS") && HasListItems(*ident, "Neregistrovane BS"))
    AppendExportRecord(future, NewUnregisteredTitleDeed(*ident));
  // Every removed item goes before any building is linked, so no link names a parcel the
  // document does not hold.
  ForEachListRecord(future, [](TKXDataClassObject& deed) { RemoveDeletedTitleDeedItems(deed); });
  ForEachListRecord(future, [&](TKXDataClassObject& deed) { ConvertFutureTitleDeed(context, *ident, deed); });
}
