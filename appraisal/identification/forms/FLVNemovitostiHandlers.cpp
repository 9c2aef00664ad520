/*
 * Turns the events of the five sheets into changes of the deed and of what depends on it.
 * ConnectSheet gives each sheet the same handlers with its kind captured, and these find the
 * line's data object through LineItem. Inserting, deleting or editing a line clears the verified
 * mark where the change calls for it and ends in FollowDeed, which syncs the appraisal's objects.
 * The detail button opens a dialog on the item; the verify button asks the cadastre while the
 * frame is disabled. IdentRecord, the deed and the appraisal can each be absent, so the handlers
 * test for them before use.
 */
#include "appraisal/identification/forms/FLVNemovitosti.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/identification/deeds/OwnersFromUnits.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FLVJednotka.h"
#include "appraisal/identification/forms/FLVOneList.h"
#include "appraisal/identification/forms/FLVPozemek.h"
#include "appraisal/identification/forms/FLVPravoStavby.h"
#include "appraisal/identification/forms/FLVStavba.h"
#include "appraisal/identification/forms/FLVVlastnik.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/texts/CodeListChoices.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "appraisal/identification/verification/CadastreViewer.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QDesktopServices>

#include <memory>

namespace {

// The columns of "Detail" and of the verify button, by sheet.
constexpr int kDetailColumn[] = {8, 5, 9, 10, 7};
// Each verify column stands right after the detail column of the same sheet: for owners 8 and 9,
// for parcels 10 and 11. A column added to a sheet before them shifts both tables, and kUseColumn
// too if it comes before that column.
constexpr int kVerifyColumn[] = {9, 6, 10, 11, 8};
// The "Použít" column, by sheet (owners have none).
constexpr int kUseColumn[] = {-1, 3, 7, 8, 5};

// Additional co-ownership of a parcel, a building, a unit and a building right.
constexpr std::uint32_t kParcelShare = 3;
constexpr std::uint32_t kBuildingShare = 4;
constexpr std::uint32_t kUnitShare = 5;
constexpr std::uint32_t kRightShare = 6;
// "Budova s rozestavěnými jednotkami", verified through its parcels like one without number.
constexpr std::uint32_t kSheetBuildingWithUnitsUnderConstruction = 4;

// The enum value is the index into the column tables above and into ListOf and SheetOf. They all
// run owners, buildings, units, parcels, building rights, so a new or moved kind has to be entered
// in each of them at the same place.
int SheetIndex(DeedSheet kind) { return int(kind); }

// The sub-object is created on first use and found again afterwards, so opening an owner's detail
// a second time edits the data entered before.
TKXDataObject& SubObject(TKXDataObject& owner, const char* name) {
  if (!owner.GetDataObject(name)) owner.CreateDataObject(name, TKXDataObject::kNoIndex);
  return *owner.GetDataObject(name);
}

// Asked before the deed's owners are replaced by those derived from the units.
const char* const kOwnersFromUnitsQuestion =
    "Tato funkce smaže seznam vlastníky na tomto LV a nastaví vlastníky včetně vlastnických podílů na společných "
    "částech domu a pozemku podle vlastníků jednotek a spoluvlastnických podílů jednotek.\r\n\r\n Chcete tuto "
    "funkci použít?"_cp;

}  // namespace

// The lambdas capture the kind by value and the frame by pointer, so one set of methods serves
// five sheets. The argument order differs between the events: some pass row before column, others
// column before row, and each lambda puts them in the order its method expects.
void TFLVNemovitostiFrame::ConnectSheet(TKXSheet* sheet, DeedSheet kind) {
  sheet->OnResize = [this](TSheetModel*) { Relayout(); };
  sheet->OnLineInserted = [this, kind](TSheetModel*, TKXDataObject* line, TKXDataObject*, int) {
    LineInserted(kind, line);
  };
  sheet->OnLineDeleted = [this, kind](TSheetModel*, int, TKXDataObject* item) { LineDeleted(kind, item); };
  sheet->OnDataChanged = [this, kind](TSheetModel*, int row, int col, const AnsiString&) {
    DataChanged(kind, row, col);
  };
  // For a row without an item the cell state stays as the sheet passed it in.
  sheet->OnEditControlEnable = [this, kind](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    if (TKXDataObject* item = LineItem(kind, row)) enabled = eEnableCell(SheetCellState(kind, *item, col));
  };
  sheet->OnValidateField = [kind](TKXWinControl*, int col, int, const void* value, const AnsiString&,
                                  TKXString& message, bool& result) {
    result = ValidateSheetField(kind, col, value, message);
  };
  sheet->OnSelectionSetParams = [this, kind](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    SetSelectionParams(kind, col, params);
  };
  sheet->OnButtonClick = [this, kind](TSheetModel*, int row, int col, const AnsiString&) { ButtonClick(kind, row, col); };
  // Column comes before row here, the reverse of OnButtonClick. Only the verify column gets a text
  // derived from the item; the other buttons keep theirs.
  sheet->OnButtonTextChanged = [this, kind](TSheetModel*, int col, int row, AnsiString& text) {
    TKXDataObject* item = LineItem(kind, row);
    if (item && col == kVerifyColumn[SheetIndex(kind)]) text = SheetVerifyButtonText(kind, *item);
  };
}

TKXDataObject* TFLVNemovitostiFrame::Deed() const { return GetDataObject(); }

const char* TFLVNemovitostiFrame::ListOf(DeedSheet kind) const {
  static const char* const lists[] = {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby"};
  return lists[SheetIndex(kind)];
}

// The sheet numbers do not follow the kinds: units are on KXSheet4 and parcels on KXSheet3.
TKXSheet* TFLVNemovitostiFrame::SheetOf(DeedSheet kind) const {
  TKXSheet* const sheets[] = {KXSheet1, KXSheet2, KXSheet4, KXSheet3, KXSheet5};
  return sheets[SheetIndex(kind)];
}

// Gives the data object behind a sheet row, or null when there is no deed, no list or no such row.
// The callers treat null as nothing to do.
TKXDataObject* TFLVNemovitostiFrame::LineItem(DeedSheet kind, int row) const {
  TKXDataObject* deed = Deed();
  TKXList* list = deed ? deed->GetList(ListOf(kind)) : nullptr;
  // The range is checked before the cast to 16 bits; row -1 would otherwise turn into 65535.
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return titledeed::RecordAt(list, std::uint16_t(row));
}

// Writes the mark into the deed and then tells whichever of the dialog and the page is set. The
// dialog's SetValidatedDisplay writes the same mark and does not call back, so the two do not
// loop.
void TFLVNemovitostiFrame::SetValidated(bool validated) {
  if (TKXDataObject* deed = Deed()) deed->SetBool("IsValidated", validated);
  if (OwnerDialog) OwnerDialog->SetValidatedDisplay(validated);
  if (IdentFrame) IdentFrame->SetValidated(validated);
}

// The steps build on each other: the new item is numbered, a building or unit gets its preset town
// part from the deed and the appraisal's lexicon, the deed loses its mark, and only then do the
// appraisal's objects follow, so they see the finished item. Without an appraisal context the
// preset is skipped and the rest still runs.
void TFLVNemovitostiFrame::LineInserted(DeedSheet kind, TKXDataObject* item) {
  if (!item) return;
  NumberNewSheetItem(IdentRecord, *item);
  if ((kind == DeedSheet::buildings || kind == DeedSheet::units) && Deed())
    if (TKXReview* appraisal = FindDocumentContext(this)) PresetTownPart(*item, *Deed(), appraisal->Lexikon());
  SetValidated(false);
  FollowDeed();
}

void TFLVNemovitostiFrame::LineDeleted(DeedSheet kind, TKXDataObject* item) {
  SetValidated(false);
  // Links to the deleted item are dropped before FollowDeed, so the sync does not start from a
  // deed whose other items still refer to it.
  if (item) UnlinkDeletedSheetItem(IdentRecord, kind, *item);
  FollowDeed();
}

// SheetItemChanged applies the consequences of the edit to the item and reports back what the
// frame has to do: show a message, clear the deed's mark, redraw the sheet. FollowDeed runs at the
// end even when the effect reports a failure, because the edited value is already in the deed.
void TFLVNemovitostiFrame::DataChanged(DeedSheet kind, int row, int column) {
  TKXDataObject* item = LineItem(kind, row);
  if (!item) return;
  // The choice tables stay empty until a cell has asked for them in SetSelectionParams, so an
  // unfilled one is passed as null.
  const SheetChangeEffect effect =
      SheetItemChanged(kind, IdentRecord, *item, column, TownPartItems.Items() ? &TownPartItems : nullptr,
                       BuildingItems.Items() ? &BuildingItems : nullptr);
  // A failure is shown even when it brings no text, and a text is shown even without a failure.
  // The warning flag only picks the icon.
  if (effect.failed || !effect.message.empty())
    ShowMessageBox(effect.message, "Chyba", MB_OK | (effect.warning ? MB_ICONWARNING : MB_ICONERROR));
  if (effect.deedUnverified) SetValidated(false);
  // Columns 0 to 2 include a building's town part and kind. The units' first column offers the
  // buildings as choices, so the units' sheet reads its data again, or it would go on showing the
  // building as it was.
  if (kind == DeedSheet::buildings && (column >= 0 && column <= 2)) {
    KXSheet4->GetData();
    KXSheet4->Refresh();
  }
  if (effect.refresh) SheetOf(kind)->Refresh();
  FollowDeed();
}

// Hands out a pointer to a table, so the table has to outlive the call. The owner and building
// kinds are built once and live as long as the program; town parts and buildings depend on the
// deed and are kept in members. For other columns params is left untouched.
void TFLVNemovitostiFrame::SetSelectionParams(DeedSheet kind, int column, const SelItem*& params) {
  static const std::unique_ptr<SelItem[]> ownerKinds = NewCodeListSelItem(LvOwnershipKinds);
  static const std::unique_ptr<SelItem[]> buildingKinds = NewCodeListSelItem(LvBuildingKinds);
  if (kind == DeedSheet::owners && column == 0) params = ownerKinds.get();
  if (kind == DeedSheet::buildings && column == 1) params = buildingKinds.get();
  if (kind == DeedSheet::buildings && column == 0) {
    TKXReview* appraisal = FindDocumentContext(this);
    TCOMILexikonT none;
    // Without an appraisal an empty lexicon stands in, and without a deed the municipality is 0.
    // The choices are computed anew on each request, so a changed municipality shows up the next
    // time a cell asks.
    KeepChoices(TownPartItems,
                TownPartChoices(appraisal ? appraisal->Lexikon() : none,
                                Deed() ? titledeed::ChosenMunicipality(*Deed(), "Obec code") : 0),
                *KXSheet2);
    params = TownPartItems.Items();
  }
  if (kind == DeedSheet::units && column == 0 && IdentRecord) {
    KeepChoices(BuildingItems, UnitBuildingChoices(IdentRecord), *KXSheet4);
    // Runs after KeepChoices because it measures the kept table, and on each request, also when
    // the choices are the same as before.
    FitBuildingColumn();
    params = BuildingItems.Items();
  }
}

// The column shows which building a unit stands in only when its widest choice is whole.
void TFLVNemovitostiFrame::FitBuildingColumn() {
  QStringList texts;
  // The table carries no length; the row with id kSelItemEnd closes it and is not measured. An
  // empty table gives no texts.
  for (const SelItem* row = BuildingItems.Items(); row && row->id != kSelItemEnd; ++row)
    texts << AnsiToQString(row->text);
  sheetcolumns::FitTexts(*KXSheet4, KXSheet4->Columns[0], texts);
}

void TFLVNemovitostiFrame::KeepChoices(ChoiceTable& kept, ChoiceTable fresh, TKXSheet& sheet) {
  // Every cell that shows its text asks for the choices; the column's editor keeps reading the
  // table it was given last, so the kept one is let go only for other rows, and the editor is
  // given the new one at once.
  if (fresh == kept) return;
  kept = std::move(fresh);
  // The cast gives null when the column has no editor or one of another type, and then there is no
  // pointer to renew. Column 0 is fixed here because both callers keep choices for the first
  // column.
  if (auto* editor = dynamic_cast<TKXSelection*>(sheet.Columns[0]->EditControl)) editor->SetParams(kept.Items());
}

// Clicks on a row without an item are ignored. After any other click the appraisal's objects are
// synced, since both the dialogs and the verification may have changed the item.
void TFLVNemovitostiFrame::ButtonClick(DeedSheet kind, int row, int column) {
  TKXDataObject* item = LineItem(kind, row);
  if (!item) return;
  if (column == kDetailColumn[SheetIndex(kind)]) {
    if (kind == DeedSheet::owners)
      OpenOwnerDetail(*item, row);
    else
      OpenDetail(kind, *item, row);
    // An item left unverified takes the deed's mark away. The reverse does not hold: a verified
    // item leaves the deed's mark as it was, because one item says nothing about the rest.
    if (!item->GetBool("IsValidated")) SetValidated(false);
    SheetOf(kind)->Refresh();
  } else if (column == kVerifyColumn[SheetIndex(kind)]) {
    VerifyItem(kind, *item);
  }
  FollowDeed();
}

// Buildings, parcels and units get the deed's municipality written into the item before their
// dialog opens, so the dialog starts from the deed's current choice. A building right gets the
// deed itself instead. Owners go through OpenOwnerDetail.
void TFLVNemovitostiFrame::OpenDetail(DeedSheet kind, TKXDataObject& item, int) {
  TKXDataObject* deed = Deed();
  switch (kind) {
    case DeedSheet::buildings:
      if (deed) item.SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec"));
      ShowBuildingDialog(this, item, this, IdentRecord);
      break;
    case DeedSheet::parcels:
      if (deed) item.SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec"));
      ShowParcelDialog(this, item, this, IdentRecord, deed);
      break;
    case DeedSheet::units:
      if (deed) item.SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec code"));
      ShowUnitDialog(this, item, this, IdentRecord);
      break;
    case DeedSheet::buildingRights:
      ShowBuildingRightDialog(this, item, this, IdentRecord, deed);
      break;
    case DeedSheet::owners:
      break;
  }
}

// An owner line of kind 3 to 6 stands for a share that comes with a parcel, building, unit or
// building right. Its details live in a sub-object that is edited in that item's own dialog, and
// the line's name is then composed from it: kind 3 edits "Pozemek" and yields "Pozemek p.č. " plus
// the parcel's label. Any other kind opens the owner dialog.
void TFLVNemovitostiFrame::OpenOwnerDetail(TKXDataObject& owner, int row) {
  TKXDataObject* deed = Deed();
  const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
  TKXDataObject* shared = nullptr;
  if (kind == kParcelShare) {
    shared = &SubObject(owner, "Pozemek");
    if (deed) shared->SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec"));
    ShowParcelDialog(this, *shared, this, IdentRecord, deed);
    // The sub-object takes over the line's Index after the dialog and before the label is
    // composed; the other three kinds keep the same order.
    shared->SetDword("Index", owner.GetDword("Index"));
    owner.SetString("Nazev", ("Pozemek p.č. "_cp + ParcelLabel(IdentRecord, *shared, true, true)).c_str());
  } else if (kind == kBuildingShare) {
    shared = &SubObject(owner, "Stavba");
    if (deed) shared->SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec"));
    ShowBuildingDialog(this, *shared, this, IdentRecord);
    shared->SetDword("Index", owner.GetDword("Index"));
    owner.SetString("Nazev", ("Budova "_cp + BuildingLabel(IdentRecord, *shared, true, true, true)).c_str());
  } else if (kind == kUnitShare) {
    shared = &SubObject(owner, "Jednotka");
    if (deed) shared->SetDword("Obec", titledeed::ChosenMunicipality(*deed, "Obec"));
    ShowUnitDialog(this, *shared, this, IdentRecord);
    shared->SetDword("Index", owner.GetDword("Index"));
    owner.SetString("Nazev", ("Jednotka č. "_cp + UnitLabel(IdentRecord, *shared, true, true)).c_str());
  } else if (kind == kRightShare) {
    shared = &SubObject(owner, "Pravo stavby");
    ShowBuildingRightDialog(this, *shared, this, IdentRecord, deed);
    shared->SetDword("Index", owner.GetDword("Index"));
    owner.SetString("Nazev", ("Právo stavby - "_cp + BuildingRightLabel(*shared)).c_str());
  } else {
    ShowOwnerDialog(this, owner, row > 0 ? LineItem(DeedSheet::owners, row - 1) : nullptr);
    return;
  }
  // The line takes the mark of its sub-object, which ButtonClick reads right afterwards to decide
  // whether the deed stays verified.
  owner.SetBool("IsValidated", shared->GetBool("IsValidated"));
}

// Sends the item to the verifier of its kind and returns whether it passed. The message matters
// only on failure, although some verifiers fill it either way. Buildings and parcels report
// through a TKXString, which is copied into the caller's AnsiString.
bool TFLVNemovitostiFrame::VerifyInCadastre(DeedSheet kind, TKXDataObject& item, AnsiString& message) {
  TKXDataObject* deed = Deed();
  TKXString text;
  switch (kind) {
    case DeedSheet::owners:
      return bool(CadastreServices().VerifyOwnerInCadastre(item, message, true));
    case DeedSheet::buildings: {
      const std::uint32_t type = item.GetDword("TypStavbyCode");
      if (type == kWithoutNumber || type == kUnderConstruction || type == kSheetBuildingWithUnitsUnderConstruction) {
        // A building without number is verified through its verified parcels, as its dialog does.
        const bool verified = IdentRecord && CheckBuildingItemParcels(*IdentRecord, item, text, true);
        // Without an identification there are no parcels to check, so the result is false and the
        // message consists of its fixed beginning alone.
        if (!verified) message = "Budovu bez čísla nelze ověřit: "_cp + AnsiString(text.c_str());
        return verified;
      }
      const bool verified = VerifyBuildingItem(item, text, true);
      message = text.c_str();
      return verified;
    }
    case DeedSheet::units:
      // Comes before the request, which reads the same item, so that what this step puts into the
      // unit is there when the shares are asked for.
      if (IdentRecord) TakeVerifiedBuildingId(*IdentRecord, item);
      return bool(CadastreServices().ReadUnitSharesFromRestApi(item, message, true));
    case DeedSheet::parcels: {
      const bool verified = VerifyParcelItem(item, deed, text, true);
      message = text.c_str();
      return verified;
    }
    case DeedSheet::buildingRights:
      // The test of the deed comes first because the verifier takes it by reference.
      return deed && bool(CadastreServices().VerifyBuildingRightInCadastre(item, *deed, message, true));
  }
  return false;
}

// Manual items are not sent to the cadastre at all, and verified ones are not asked about again;
// for a verified parcel the button opens the cadastre viewer instead. The outcome does not touch
// the deed's own mark here.
void TFLVNemovitostiFrame::VerifyItem(DeedSheet kind, TKXDataObject& item) {
  if (item.GetBool("IsManual")) return;
  if (item.GetBool("IsValidated")) {
    if (kind == DeedSheet::parcels) QDesktopServices::openUrl(CadastreViewerUrl(item));
    return;
  }
  // The registry answers slowly and pumps messages meanwhile; nothing of the page may change.
  setEnabled(false);
  AnsiString message;
  const bool verified = VerifyInCadastre(kind, item, message);
  // Pairs with the disabling above, with no return in between, so the frame becomes usable again
  // whatever the outcome and before the message box opens.
  setEnabled(true);
  if (!verified) ShowMessageBox(message, "Ověření v KN"_cp, MB_OK | MB_ICONINFORMATION);
  // The verify button's text depends on the item's state, so the sheet is redrawn on success and
  // on failure.
  SheetOf(kind)->Refresh();
}

// Sets or clears the use mark on the whole list of one kind, then has the sheet re-read only that
// column. Owners have no such column (their entry is -1), so this must not be called for them.
void TFLVNemovitostiFrame::UseAll(DeedSheet kind, bool used) {
  if (TKXDataObject* deed = Deed()) SetAllUsed(*deed, ListOf(kind), used);
  TKXSheet* sheet = SheetOf(kind);
  sheet->ReloadColumn(kUseColumn[SheetIndex(kind)]);
  sheet->Refresh();
  FollowDeed();
}

// What the deed holds goes where a load of the saved appraisal would find it: the land records,
// the unit overviews and the other structures. A protocol's own identification is not the
// appraisal's; the protocol's page rebuilds from it itself.
void TFLVNemovitostiFrame::FollowDeed() {
  TKXReview* appraisal = FindDocumentContext(this);
  // The identifications are compared by address, so one with equal content held elsewhere does not
  // count as the appraisal's.
  if (!appraisal || !IdentRecord || appraisal->GetRootData().GetDataObject("Listy vlastnictvi") != IdentRecord) return;
  SyncObjectsAfterIdentificationEdit(this, appraisal, true);
}

// Takes over the owners of the previous deed through the list's Assign and does nothing on a deed
// without a predecessor. The list changes behind the sheet's back, so the sheet has to read it
// again before it is redrawn.
void TFLVNemovitostiFrame::KXButton1Click() {
  TKXDataObject* deed = Deed();
  if (!PrevLv || !deed) return;
  deed->GetList("Vlastnici")->Assign(PrevLv->GetList("Vlastnici"));
  KXSheet1->GetData();
  KXSheet1->Refresh();
  FollowDeed();
}

// Replaces the owners by those derived from the units once two gates are passed: the
// identification must allow it, and the user must answer yes.
void TFLVNemovitostiFrame::KXButton2Click() {
  TKXDataObject* deed = Deed();
  if (!IdentRecord || !deed) return;
  // Unit deeds stand beside the house's only in "Na více LV v jednom k.ú"; elsewhere the owners stay.
  if (!CanDeriveOwnersFromUnits(*IdentRecord)) {
    ShowMessageBox("Vlastníky podle jednotek lze nastavit, jen když jsou nemovité věci zapsány na více LV v jednom "
                   "k.ú."_cp,
                   "Informace programu Taxaro", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (ShowMessageBox(kOwnersFromUnitsQuestion, "Informace programu Taxaro", MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return;
  // After an overflow the code still runs on to the reload and the sync, which then work with the
  // owners the message says are unchanged.
  if (DeriveOwnersFromUnits(*IdentRecord, *deed) == OwnersFromUnitsResult::overflow)
    ShowMessageBox("Podíly vlastníků jednotek nelze sečíst, jsou příliš jemné. Vlastníci na tomto LV zůstávají "
                   "beze změny."_cp,
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  KXSheet1->GetData();
  KXSheet1->Refresh();
  FollowDeed();
}

// While "DttoLV" is set, the parcels' deed number mirrors the buildings': with "1234" in LVStavba,
// LVPozemek becomes "1234" too and its edit reads it again. The loading flag is ignored, so the
// mirror is renewed on load as well.
void TFLVNemovitostiFrame::KXStringEdit5ChangeData(bool) {
  TKXDataObject* deed = Deed();
  if (!deed || !deed->GetBool("DttoLV")) return;
  deed->SetString("LVPozemek", deed->GetString("LVStavba"));
  KXStringEdit7->GetData();
}

// The parcels' number can be edited only while the box is clear, so the two numbers cannot drift
// apart while it is ticked. Clearing it keeps the copied number as a starting value.
void TFLVNemovitostiFrame::KXCheckBox1ChangeData(bool) {
  TKXDataObject* deed = Deed();
  if (!deed) return;
  const bool ditto = deed->GetBool("DttoLV");
  KXStringEdit7->setEnabled(!ditto);
  if (!ditto) return;
  deed->SetString("LVPozemek", deed->GetString("LVStavba"));
  KXStringEdit7->GetData();
}

// The identification carries a name of its own, which follows the name of the deed edited here.
void TFLVNemovitostiFrame::KXStringEdit6ChangeData(bool) {
  if (IdentRecord && Deed()) IdentRecord->SetString("Nazev", Deed()->GetString("Nazev"));
}
