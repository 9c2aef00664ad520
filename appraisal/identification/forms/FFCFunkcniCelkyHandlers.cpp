/*
 * Carries out the clicks of the overview frame: editing, removing and offering existing items, and
 * entering new ones by hand. An edit runs a modal dialog over the row's own record, then refreshes
 * that row and the rows whose texts or visibility depend on it. A new item is built apart,
 * confirmed in a dialog and only then placed in the unnamed deed and given rows. Removed or
 * absorbed items keep their row objects with hidden panels, so the link from item to row stays
 * usable. Row changes are followed by UpdateSection, and the edit and new-item paths end with
 * Relayout.
 */
#include "appraisal/identification/forms/FFCFunkcniCelky.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FunctionalUnitEditing.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FFCFunkcniCelkyRows.h"
#include "appraisal/identification/forms/FcItemDialogs.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "platform/rtl/system/MissingFeature.h"
#include "appraisal/review/model/Posudek.h"

#include <QPointer>

namespace {

// Building rights leave the switch and take the final return, so the function yields a kind for
// any value passed in.
TFcItemKind FcKindOfSection(TFFCFunkcniCelky::Section section) {
  switch (section) {
    case TFFCFunkcniCelky::parcels:
      return TFcItemKind::parcel;
    case TFFCFunkcniCelky::buildings:
      return TFcItemKind::building;
    case TFFCFunkcniCelky::units:
      return TFcItemKind::unit;
    case TFFCFunkcniCelky::buildingRights:
      break;
  }
  return TFcItemKind::buildingRight;
}

// The finder's message is dropped; callers here only test the result for null.
TKXDataObject* FcFutureBuilding(TKXList* future, std::uint32_t index) {
  AnsiString message;
  return FindBuildingByIndexInList(future, index, message);
}

// Listed in the overview: neither removed from the unit nor entered by hand.
bool FcListed(TKXDataObject& item) { return !item.GetBool("FCDelItem") && !item.GetBool("IsManual"); }

// isHidden reports an explicit hide. isVisible would also be false while the window itself is not
// shown yet, and rows would wrongly count as removed.
bool FcRowShown(TFunkcniCelkyRow* row) { return row && row->RowPanel() && !row->RowPanel()->isHidden(); }

// The appraisal values a building right.
bool FcBuildingRightAppraisal(QWidget* frame) {
  // A frame outside a document context counts as not valuing a building right.
  TKXReview* appraisal = FindDocumentContext(frame);
  return appraisal && appraisal->GetRootData().GetBool("Titulni strana.Is pravo stavby");
}

}  // namespace

void TFFCFunkcniCelky::SetValidatedOff() {
  if (OnValidated) OnValidated(false);
}

// Type 3 is a refresh: BuildRow then uses neither the parent nor the colour, so null and black are
// mere fillers. An item without a row is left alone.
void TFFCFunkcniCelky::RefreshRow(TKXDataObject& item) {
  if (TFunkcniCelkyRow* row = RowOf(item)) row->BuildRow(nullptr, 3, true, Qt::black);
}

// Type 1 gives the row its remove and edit buttons. The future deeds go along so that the row can
// look up the building its item refers to.
TFunkcniCelkyRow* TFFCFunkcniCelky::AddRow(Section section, TKXDataObject& item) {
  TFunkcniCelkyRow* row = nullptr;
  switch (section) {
    case parcels:
      row = new TFunkcniCelkyParcelaItem(this, IdentRecord, &item, FutureLvs());
      break;
    case buildings:
      row = new TFunkcniCelkyStavbaItem(this, IdentRecord, &item, FutureLvs());
      break;
    case units:
      row = new TFunkcniCelkyJednotkaItem(this, IdentRecord, &item, FutureLvs());
      break;
    case buildingRights:
      row = new TFunkcniCelkyPravoStavbyItem(this, IdentRecord, &item, FutureLvs());
      break;
  }
  Adopt(row);
  row->BuildRow(SectionPanel(section), 1, true, Qt::black);
  UpdateSection(section, 0);
  return row;
}

// An existing row is refreshed even if its item is no longer listed; the listing test only guards
// the making of new rows.
void TFFCFunkcniCelky::RefreshOrAddRow(Section section, TKXDataObject& item) {
  if (RowOf(item))
    RefreshRow(item);
  else if (FcListed(item))
    AddRow(section, item);
}

void TFFCFunkcniCelky::RefreshUsedRows(const char* listName) {
  for (TKXDataObject* lv : titledeed::RecordsOf(FutureLvs()))
    for (TKXDataObject* item : titledeed::RecordsOf(lv->GetList(listName)))
      if (!item->GetBool("FCDelItem")) RefreshRow(*item);
}

// Returning early for a missing or already hidden row keeps UpdateSection from running twice for
// one removal. The row object survives, so ShowBuildingRowAgain can bring it back.
void TFFCFunkcniCelky::HideRow(Section section, TKXDataObject& item) {
  TFunkcniCelkyRow* row = RowOf(item);
  if (!FcRowShown(row)) return;
  row->RowPanel()->hide();
  UpdateSection(section, 1);
}

// A building that stands on its own gets a new row, or has its hidden one shown again. One that is
// part of a parcel is only refreshed, and stays hidden if it was.
void TFFCFunkcniCelky::ShowBuildingRowAgain(TKXDataObject& building) {
  TFunkcniCelkyRow* row = RowOf(building);
  if (!building.GetBool("JeSoucasti")) {
    if (!row || !row->RowPanel()) {
      AddRow(buildings, building);
      return;
    }
    if (row->RowPanel()->isHidden()) {
      row->RowPanel()->show();
      UpdateSection(buildings, 0);
    }
  }
  RefreshRow(building);
}

// Relinking can change which buildings are parts of something else. Here existing rows are only
// shown or hidden to match; a building that has no row yet does not get one.
void TFFCFunkcniCelky::UpdateRowsAfterRelink() {
  RefreshUsedRows("Pozemky");
  for (TKXDataObject* lv : titledeed::RecordsOf(FutureLvs()))
    for (TKXDataObject* building : titledeed::RecordsOf(lv->GetList("Stavby"))) {
      TFunkcniCelkyRow* row = RowOf(*building);
      if (!row || !row->RowPanel()) continue;
      const bool hidden = row->RowPanel()->isHidden();
      if (building->GetBool("JeSoucasti") && !hidden) {
        row->RowPanel()->hide();
        UpdateSection(buildings, 1);
      } else if (!building->GetBool("JeSoucasti") && hidden) {
        row->RowPanel()->show();
        UpdateSection(buildings, 0);
      }
    }
  Relayout();
}

// Edit an item's share in its dialog.

void TFFCFunkcniCelky::KXButton1Click(TFunkcniCelkyRow* row) {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!row || !IdentRecord) return;
  if (!opener) return ShowMissingFeature();
  // Events are processed while the dialog is open, so the row can be destroyed meanwhile. The
  // guard is tested before the row's item is used again.
  QPointer<TFunkcniCelkyRow> guard(row);
  TKXDataObject& parcel = row->Item();
  // Read before the dialog opens, because the dialog works on this same parcel and can change the
  // flag.
  const bool wasPart = parcel.GetBool("StavbaJeSoucasti");
  std::unique_ptr<TFcParcelDialog> dialog = opener->OpenParcel(window(), parcel);
  if (!dialog) return;
  dialog->SetContext(0, IdentRecord);
  dialog->SetFcAdded(parcel.GetBool("FCAddItem"));
  if (dialog->ShowModal() != 1 || !guard) return;
  RefreshRow(parcel);
  // Only a parcel that had the building as its part can release it. The building may then need its
  // own row again, which is done only if it was added to the unit. The index is read after the
  // dialog, so it is the parcel's present one.
  TKXDataObject* building = wasPart ? FcFutureBuilding(FutureLvs(), parcel.GetDword("StavbaIdx")) : nullptr;
  if (building && building->GetBool("FCAddItem")) {
    RefreshUsedRows("Pozemky");
    RefreshUsedRows("Jednotky");
    ShowBuildingRowAgain(*building);
  }
  Relayout();
  SetValidatedOff();
}

void TFFCFunkcniCelky::KXButton3Click(TFunkcniCelkyRow* row) {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!row || !IdentRecord) return;
  if (!opener) return ShowMissingFeature();
  QPointer<TFunkcniCelkyRow> guard(row);
  TKXDataObject& building = row->Item();
  std::unique_ptr<TFcBuildingDialog> dialog = opener->OpenBuilding(window(), building);
  if (!dialog) return;
  dialog->SetContext(IdentRecord, UnnamedLv);
  dialog->SetFcAdded(building.GetBool("FCAddItem") ? 1 : 0, false);
  if (dialog->ShowModal() != 1 || !guard) return;
  RefreshRow(building);
  // Parcel and unit rows print a caption of their building, so an edited building can make their
  // texts stale too.
  RefreshUsedRows("Pozemky");
  RefreshUsedRows("Jednotky");
  // After the edit the building may be part of a parcel, and such buildings have no visible row of
  // their own.
  if (building.GetBool("JeSoucasti")) HideRow(buildings, building);
  Relayout();
  SetValidatedOff();
}

void TFFCFunkcniCelky::KXButton5Click(TFunkcniCelkyRow* row) {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!row || !IdentRecord) return;
  if (!opener) return ShowMissingFeature();
  QPointer<TFunkcniCelkyRow> guard(row);
  TKXDataObject& unit = row->Item();
  std::unique_ptr<TFcUnitDialog> dialog = opener->OpenUnit(window(), unit);
  if (!dialog) return;
  dialog->SetFcAdded(unit.GetBool("FCAddItem"));
  dialog->SetContext(IdentRecord, UnnamedLv);
  if (dialog->ShowModal() != 1 || !guard) return;
  RefreshRow(unit);
  Relayout();
  SetValidatedOff();
}

void TFFCFunkcniCelky::KXButton14Click(TFunkcniCelkyRow* row) {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!row || !IdentRecord) return;
  if (!opener) return ShowMissingFeature();
  QPointer<TFunkcniCelkyRow> guard(row);
  TKXDataObject& right = row->Item();
  std::unique_ptr<TFcBuildingRightDialog> dialog = opener->OpenBuildingRight(window(), right);
  if (!dialog) return;
  dialog->SetContext(0, IdentRecord, &right);
  dialog->SetFcAdded(right.GetBool("FCAddItem"));
  if (dialog->ShowModal() != 1 || !guard) return;
  RefreshRow(right);
  // Only an added right has its links worked out again. That can switch buildings between standing
  // alone and being a part, so their rows are brought into line afterwards.
  if (right.GetBool("FCAddItem")) {
    RelinkFcBuildingRights(*IdentRecord, false);
    UpdateRowsAfterRelink();
  }
  Relayout();
  SetValidatedOff();
}

// Remove an item from the unit.

void TFFCFunkcniCelky::RemoveItem(Section section, TFunkcniCelkyRow* row) {
  // The panel is hidden but the row stays alive, as the click that led here comes from a button on
  // that very panel. Deleting the records is left to KXButton8Click.
  if (!row || !IdentRecord) return;
  TKXDataObject& item = row->Item();
  RemoveFcItem(*IdentRecord, FcKindOfSection(section), item);
  if (row->RowPanel()) {
    row->RowPanel()->hide();
    UpdateSection(section, 1);
  }
  SetValidatedOff();
}

void TFFCFunkcniCelky::KXButton2Click(TFunkcniCelkyRow* row) { RemoveItem(parcels, row); }
void TFFCFunkcniCelky::KXButton4Click(TFunkcniCelkyRow* row) { RemoveItem(buildings, row); }
void TFFCFunkcniCelky::KXButton6Click(TFunkcniCelkyRow* row) { RemoveItem(units, row); }
void TFFCFunkcniCelky::KXButton15Click(TFunkcniCelkyRow* row) { RemoveItem(buildingRights, row); }

// Add an item offered from the current state; the hosting dialog closes and its caller takes
// the future state over.

void TFFCFunkcniCelky::AddItem(Section section, TFunkcniCelkyRow* row) {
  if (!row || !IdentRecord) return;
  AddFcItemFromCurrentState(*IdentRecord, FcKindOfSection(section), row->Item());
  // Without a hosting dialog the item is still added and nothing is closed. The result is set
  // before closing so that the dialog ends with 1.
  if (!HostDialog) return;
  HostDialog->SetModalResult(1);
  HostDialog->close();
}

void TFFCFunkcniCelky::KXButton1AddClick(TFunkcniCelkyRow* row) { AddItem(parcels, row); }
void TFFCFunkcniCelky::KXButton3AddClick(TFunkcniCelkyRow* row) { AddItem(buildings, row); }
void TFFCFunkcniCelky::KXButton5AddClick(TFunkcniCelkyRow* row) { AddItem(units, row); }
void TFFCFunkcniCelky::KXButton14AddClick(TFunkcniCelkyRow* row) { AddItem(buildingRights, row); }

// New items by hand.

namespace {

// Opens the kind's dialog over a new item; true when the user confirmed it.
bool FcConfirmNewItem(TFcItemDialogOpener& opener, QWidget* owner, TFcItemKind kind, TKXDataObject& item,
                      TKXDataObject& identification, TKXDataObject* unnamedLv, TKXDataObject* frameRecord,
                      bool buildingRight) {
  // Null from the opener counts as not confirmed. The unnamed deed is passed on for buildings and
  // units, the buildingRight flag for buildings, and frameRecord for building rights, which are
  // handled after the switch.
  switch (kind) {
    case TFcItemKind::parcel: {
      std::unique_ptr<TFcParcelDialog> dialog = opener.OpenParcel(owner, item);
      if (!dialog) return false;
      dialog->SetContext(0, &identification);
      dialog->SetFcAdded(true);
      return dialog->ShowModal() == 1;
    }
    case TFcItemKind::building: {
      std::unique_ptr<TFcBuildingDialog> dialog = opener.OpenBuilding(owner, item);
      if (!dialog) return false;
      dialog->SetContext(&identification, unnamedLv);
      dialog->SetFcAdded(1, buildingRight);
      return dialog->ShowModal() == 1;
    }
    case TFcItemKind::unit: {
      std::unique_ptr<TFcUnitDialog> dialog = opener.OpenUnit(owner, item);
      if (!dialog) return false;
      dialog->SetFcAdded(true);
      dialog->SetContext(&identification, unnamedLv);
      return dialog->ShowModal() == 1;
    }
    case TFcItemKind::buildingRight:
      break;
  }
  std::unique_ptr<TFcBuildingRightDialog> dialog = opener.OpenBuildingRight(owner, item);
  if (!dialog) return false;
  dialog->SetContext(0, &identification, frameRecord);
  dialog->SetFcAdded(true);
  return dialog->ShowModal() == 1;
}

}  // namespace

void TFFCFunkcniCelky::NewItem(Section section) {
  TFcItemDialogOpener* opener = FcItemDialogOpener();
  if (!IdentRecord) return;
  if (!opener) return ShowMissingFeature();
  // The deed is made on first use and kept for later items. It exists before the dialog opens, so
  // it remains even when the user cancels.
  if (!UnnamedLv) UnnamedLv = &AddUnnamedFutureLv(*IdentRecord);
  const TFcItemKind kind = FcKindOfSection(section);
  // The item is owned here until it is placed, so leaving early discards it and the identification
  // never holds an unconfirmed record.
  std::unique_ptr<TKXDataClassObject> item = NewFcItem(*IdentRecord, kind);
  // The frame itself may be gone when the dialog returns. The condition below tests self before it
  // reads the member UnnamedLv, and that order must stay.
  const QPointer<TFFCFunkcniCelky> self(this);
  if (!FcConfirmNewItem(*opener, window(), kind, *item, *IdentRecord, UnnamedLv, GetDataObject(),
                        FcBuildingRightAppraisal(this)) ||
      !self || !UnnamedLv)
    return;
  // Ownership passes to the deed here; from now on only the returned reference may be used, since
  // item is empty.
  TKXDataObject& placed = PlaceNewFcItem(*IdentRecord, *UnnamedLv, kind, std::move(item));
  // A parcel needs just its own row. The other kinds also affect rows of items they are linked
  // with.
  switch (section) {
    case parcels:
      AddRow(parcels, placed);
      break;
    case buildings:
      NewRowsOfBuilding(placed);
      break;
    case units:
      NewRowsOfUnit(placed);
      break;
    case buildingRights:
      AddRow(buildingRights, placed);
      UpdateRowsAfterRelink();
      break;
  }
  Relayout();
}

// Confirming a building can link parcels to it. For a building with index 7, an undeleted parcel
// whose StavbaIdx is 7 is refreshed or given a row, while a parcel with 3, or a deleted one, is
// refreshed only if it already has a row. Undeleted building rights are handled in the same way
// whatever their index.
void TFFCFunkcniCelky::NewRowsOfBuilding(TKXDataObject& building) {
  if (!building.GetBool("JeSoucasti")) AddRow(buildings, building);
  const std::uint32_t index = building.GetDword("Index");
  for (TKXDataObject* lv : titledeed::RecordsOf(FutureLvs())) {
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      if (!parcel->GetBool("FCDelItem") && parcel->GetDword("StavbaIdx") == index)
        RefreshOrAddRow(parcels, *parcel);
      else
        RefreshRow(*parcel);
    for (TKXDataObject* right : titledeed::RecordsOf(lv->GetList("Prava stavby")))
      if (!right->GetBool("FCDelItem")) RefreshOrAddRow(buildingRights, *right);
  }
}

// The unit stands in for its building in the overview: the rows of that building and of the
// undeleted parcels under it are hidden, though their records stay in the deeds.
void TFFCFunkcniCelky::NewRowsOfUnit(TKXDataObject& unit) {
  AddRow(units, unit);
  const std::uint32_t buildingIndex = unit.GetDword("StavbaIdx");
  if (TKXDataObject* building = FcFutureBuilding(FutureLvs(), buildingIndex)) HideRow(buildings, *building);
  for (TKXDataObject* lv : titledeed::RecordsOf(FutureLvs()))
    for (TKXDataObject* parcel : titledeed::RecordsOf(lv->GetList("Pozemky")))
      if (!parcel->GetBool("FCDelItem") && parcel->GetDword("StavbaIdx") == buildingIndex) HideRow(parcels, *parcel);
}

void TFFCFunkcniCelky::KXButton7Click() { NewItem(parcels); }
void TFFCFunkcniCelky::KXButton9Click() { NewItem(buildings); }
void TFFCFunkcniCelky::KXButton10Click() { NewItem(units); }
void TFFCFunkcniCelky::KXButton11Click() { NewItem(buildingRights); }

// Deletes the removed items for good and shows what is left.
void TFFCFunkcniCelky::KXButton8Click() {
  TKXReview* appraisal = FindDocumentContext(this);
  // The appraisal's own record is preferred to the bound one, which serves only when the frame has
  // no document context.
  TKXDataObject* identification = appraisal ? appraisal->GetRootData().GetDataObject("Listy vlastnictvi") : IdentRecord;
  if (!identification) return;
  DeleteRemovedFcItems(*identification);
  // The whole overview is filled again, because rows of deleted items must not be refreshed or
  // clicked any more.
  ShowUnit(identification, true);
}
