/*
 * Builds and runs the dialog that edits one building right, Item(), of an identification. Plain
 * fields are bound to the record's items by name, while two sheets edit its lists of purposes and
 * parcels; their change events pass the record on to the FcRight functions so that dependent data
 * can follow. The building and parcel choices are computed from the identification, so SetContext
 * has to supply it before they can be offered. SetMode then decides which controls can be edited.
 */
#include "appraisal/identification/forms/FFCPravoStavby.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/text/Validators.h"
#include "appraisal/identification/deeds/FcBuildingRightEditing.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

// Layout in pixels: row n of the fields stands at 10 + n * kFcRightRow, so the building selection
// in row 4 is at 122.
constexpr int kFcRightWidth = 600;
constexpr int kFcRightLabelLeft = 10;
constexpr int kFcRightFieldLeft = 230;
constexpr int kFcRightRow = 28;

// Makes one half of the share, numerator or denominator, as a 64-bit field bound to the named
// record item. The parent widget owns the edit.
TKXIntEdit* FcRightShareEdit(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itQWord;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, 100, DefaultControlHeight);
  return edit;
}

}  // namespace

TFFCPravoStavby::TFFCPravoStavby(QWidget* owner) : TFcItemDialog(owner) {
  setObjectName("FFCPravoStavby");
  setWindowTitle(AnsiToQString("LV - Právo stavby"_cp));
  BuildFields();
  BuildSheets();
  // The second sheet starts at 336 and is 110 high, so the dialog becomes 496 high with its
  // buttons at 456. BuildSheets therefore has to run first.
  setFixedSize(kFcRightWidth, KXSheet2->y() + KXSheet2->height() + 50);
  AddOkCancel(height() - 40);
  Loaded();
}

void TFFCPravoStavby::BuildFields() {
  int top = 10;
  DialogLabelAt(this, "KXLabel5", "Pomocná identifikace:"_cp, kFcRightLabelLeft, top + 2, 210);
  KXStringEdit3 = DialogEditAt(this, "KXStringEdit3", "PomocnaIdent", kFcRightFieldLeft, top, 350);
  top += kFcRightRow;
  DialogLabelAt(this, "KXLabel8", "Vlastnický podíl:"_cp, kFcRightLabelLeft, top + 2, 210);
  KXIntEdit5 = FcRightShareEdit(this, "KXIntEdit5", "Podil 1", kFcRightFieldLeft, top);
  DialogLabelAt(this, "KXLabel9", "/", kFcRightFieldLeft + 104, top + 2, 10);
  KXIntEdit6 = FcRightShareEdit(this, "KXIntEdit6", "Podil 2", kFcRightFieldLeft + 116, top);
  top += kFcRightRow;
  DialogLabelAt(this, "KXLabel10", "Zpusob ochrany:", kFcRightLabelLeft, top + 2, 210);
  KXStringEdit2 = DialogEditAt(this, "KXStringEdit2", "ZpusobOchrany", kFcRightFieldLeft, top, 350);
  top += kFcRightRow;
  DialogLabelAt(this, "KXLabel2", "Konec platnosti:"_cp, kFcRightLabelLeft, top + 2, 210);
  KXStringEdit1 = DialogEditAt(this, "KXStringEdit1", "Konec platnosti", kFcRightFieldLeft, top, 120);
  KXStringEdit1->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateDate(value, message);
  };
  top += kFcRightRow;
  DialogLabelAt(this, "KXLabel7", "Součástí práva stavby je stavba:"_cp, kFcRightLabelLeft, top + 2, 215);
  KXSelection2 = DialogSelectionAt(this, "KXSelection2", "StavbaIdx", kFcRightFieldLeft, top, 350);
  KXSelection2->ResetData4Unknown = false;
  // The choices are rebuilt whenever the control asks for them, so they follow changes in the
  // identification.
  KXSelection2->OnSetParams = [this](TKXSelection*) { KXSelection2SetParams(); };
  KXLabel4 = DialogLabelAt(this, "KXLabel4", "(Hodnota se může nastavit až po celkovém ověření listu vlastnictví)"_cp,
                           kFcRightLabelLeft, top + 26, kFcRightWidth - 20);
  KXLabel4->setEnabled(false);
}

void TFFCPravoStavby::BuildSheets() {
  // Five field rows end at 150, and 24 more leave room for the note under the building selection:
  // the first sheet's caption stands at 174.
  const int top = 10 + 5 * kFcRightRow + 24;
  DialogLabelAt(this, "KXLabel1", "Účely práva stavby"_cp, kFcRightLabelLeft, top, 300);
  KXSheet1 = new TKXSheet(this);
  KXSheet1->setObjectName("KXSheet1");
  KXSheet1->Reference = "Ucel prava stavby";
  KXSheet1->setGeometry(kFcRightLabelLeft, top + 22, kFcRightWidth - 20, 110);
  TGridColumn* purpose = sheetcolumns::AddColumn(*KXSheet1, "Nazev", "Název"_cp, gctEdit, 530);
  purpose->SetCaptionAlignment(taCenter);
  // Locks the single cells in mode 0, while SetMode keeps the sheet itself enabled. The mode is
  // read at each call, so a later SetMode takes effect without setting the handler again.
  KXSheet1->OnEditControlEnable = [this](TSheetSender, int, int, const AnsiString&, eEnableCell& enabled) {
    enabled = mode_ == 0 ? ecDisabled : ecEnabled;
  };
  KXSheet1->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString&) { KXSheet1DataChanged(); };
  // A deleted purpose leaves no changed cell behind, so it has to be reported separately.
  KXSheet1->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { KXSheet1DataChanged(); };

  const int parcelsTop = KXSheet1->y() + KXSheet1->height() + 8;
  DialogLabelAt(this, "KXLabel3", "Právo stavby na pozemcích"_cp, kFcRightLabelLeft, parcelsTop, 300);
  KXSheet2 = new TKXSheet(this);
  KXSheet2->setObjectName("KXSheet2");
  KXSheet2->Reference = "Pozemky";
  KXSheet2->setGeometry(kFcRightLabelLeft, parcelsTop + 22, 400, 110);
  KXSheet2->ExtraLineText = "Kliknutím přidáte další pozemek ..."_cp;
  sheetcolumns::AddColumn(*KXSheet2, "ParcelaIdx", "Pozemek", gctSelection, 350);
  KXSheet2->OnSelectionSetParams = [this](TSheetSender, int, int, const AnsiString&, const SelItem*& params) {
    if (!IdentRecord) return;
    // The caller receives a bare pointer to the rows, so the table is kept in a member; a local
    // one would be gone when the sheet reads it. Each call replaces the table, and pointers handed
    // out earlier must not be used any more.
    parcelItems_ = FcRightParcelChoices(*IdentRecord);
    params = parcelItems_.Items();
  };
  KXSheet2->OnDataChanged = [this](TSheetModel*, int row, int, const AnsiString&) { KXSheet2DataChanged(row); };
  // Inserting and deleting rows affects the list as a whole and needs just the record; choosing a
  // parcel in a row goes through KXSheet2DataChanged, which also needs that row.
  KXSheet2->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) {
    FcRightParcelRowsChanged(Item());
  };
  KXSheet2->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) { FcRightParcelRowsChanged(Item()); };
}

void TFFCPravoStavby::SetContext(TKXDataObject* identification) {
  IdentRecord = identification;
  KXSelection2SetParams();
  // The stored building is read again only after the choices are set, so that it can be matched
  // against them.
  KXSelection2->GetData();
}

// The two share fields are not listed here, so the share can be edited in both modes.
void TFFCPravoStavby::SetMode(std::uint8_t mode) {
  mode_ = mode;
  const bool editable = mode != 0;
  for (QWidget* control : std::initializer_list<QWidget*>{KXSelection2, KXStringEdit1, KXStringEdit2, KXStringEdit3})
    control->setEnabled(editable);
  KXSheet1->GetData();
  // The purposes stay enabled even in mode 0, where their cells are locked one by one; the parcel
  // sheet is disabled as a whole.
  KXSheet1->setEnabled(true);
  KXSheet1->SetShowExtraLine(editable);
  KXSheet2->setEnabled(editable);
  KXSheet2->SetShowExtraLine(editable);
}

// Does nothing until SetContext has stored an identification. The table is a member because the
// selection is given a pointer to its rows; "žádná stavba" is the caption of the entry for no
// building.
void TFFCPravoStavby::KXSelection2SetParams() {
  if (!IdentRecord) return;
  buildingItems_ = BuildingChoiceListFc(IdentRecord, IdentRecord->GetList("Listy vlastnictvi BS"), "žádná stavba"_cp,
                                        false);
  KXSelection2->SetParams(buildingItems_.Items());
}

void TFFCPravoStavby::KXSheet1DataChanged() { FcRightPurposesChanged(Item()); }

// Turns the sheet's row number into the record at that position of "Pozemky". A row without a
// record, or a missing identification, is ignored.
void TFFCPravoStavby::KXSheet2DataChanged(int row) {
  TKXDataObject* line = titledeed::RecordAt(Item().GetList("Pozemky"), std::uint16_t(row));
  if (!IdentRecord || !line) return;
  FcRightParcelChosen(*IdentRecord, Item(), *line);
}

AnsiString TFFCPravoStavby::CloseCheck() { return FcRightCloseCheck(Item()); }
