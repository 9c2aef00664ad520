/*
 * Shows one overview record as three tabbed sheets whose lists build on each other: a house picks
 * its type, and a parcel picks the house that stands on it. New rows are numbered through a base
 * index field named for their list, and the choices are rebuilt from the current records whenever
 * a sheet asks for them. Larger changes are left to functions outside the frame, and the two
 * take-overs then refresh their sheet. The button, insertion and choice handlers do nothing
 * without a bound record. CreateHouseOverviewFrame serves callers that work with window and
 * control handles.
 */
#include "appraisal/methods/cost/forms/PrehledRD.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/HouseOverviewActions.h"

#include <QFont>

namespace {

constexpr int kHousesWidth = 900;
// The page must hold the lowest sheet, which runs from 64 to 364, and the button under the houses
// sheet, which runs from 348 to 374.
constexpr int kHousesPageHeight = 420;
constexpr int kHousesSheetHeight = 300;
// Counted from 0 in the order of the AddColumn calls of the houses page.
constexpr int kHousesCompletionColumn = 3;
// This column holds the choice in two sheets, the type in the houses and the building in the
// parcels. If either moves, each sheet needs a number of its own.
constexpr int kHousesChoiceColumn = 2;

TKXLabel* HousesCaption(QWidget* parent, const char* text, int left, int top) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setGeometry(left, top, 280, 18);
  return label;
}

TKXButton* HousesButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, 26);
  return button;
}

// Sets only the place and the list; the page builders add the columns. The width of 860 has to
// hold the widest set, the houses with 250 + 290 + 180 + 130 = 850.
TKXSheet* HouseOverviewSheet(QWidget* parent, const char* name, const char* reference, int top) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->setGeometry(8, top, kHousesWidth - 40, kHousesSheetHeight);
  return sheet;
}

// The page keeps its height: more lines than it holds scroll in the sheet's own place, wide
// enough for the sheet with its scroll bar.
void PlaceHouseOverviewSheet(TKXSheet& sheet) {
  // The scroll place takes its position from the sheet, so the sheet must have its geometry before
  // this runs.
  PlaceSheetInScrollArea(&sheet, QRect(sheet.x(), sheet.y(), ScrollPlaceWidth(sheet, kHousesWidth - 40), kHousesSheetHeight));
}

}  // namespace

TFPrehledRD::TFPrehledRD(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FPrehledRD");
  pages_ = new TKXPageControl(this);
  pages_->setObjectName("KXPageControl1");
  pages_->setGeometry(0, 0, kHousesWidth, kHousesPageHeight);
  BuildTypesPage();
  BuildHousesPage();
  BuildParcelsPage();
  // The page builders set these three pointers, so the loop must come after them.
  for (TKXSheet* sheet : {types_, houses_, parcels_}) PlaceHouseOverviewSheet(*sheet);
  bottomPanel_ = new TKXPanel(this);
  bottomPanel_->setObjectName("KXPanel8");
  bottomPanel_->SetBevelOuter(bvNone);
  bottomPanel_->setGeometry(0, kHousesPageHeight, kHousesWidth, 40);
  copyButton_ = HousesButton(bottomPanel_, "KXButton1", "Přenést data ze současného stavu"_cp, 8, 7, 260);
  HousesButton(bottomPanel_, "KXButton2", "Načíst tabulky ze souboru CSV"_cp, 276, 7, 260);
  bottomPanel_->hide();
  // The height covers the pages alone. The hidden bottom panel lies below them, from 420 to 460,
  // so showing it takes 40 more pixels of frame.
  resize(kHousesWidth, kHousesPageHeight);
  Loaded();
}

void TFPrehledRD::BuildTypesPage() {
  using namespace sheetcolumns;
  QWidget* page = pages_->AddPage("Typy rodinných domů"_cp);
  TKXButton* update = HousesButton(page, "KXButton3", "Aktualizovat ocenění"_cp, 8, 8, 200);
  update->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  HousesCaption(page, "Typy rodinných domů:"_cp, 8, 44);
  types_ = HouseOverviewSheet(page, "TypyRD", "TypyRD", 64);
  AddColumn(*types_, "Nazev", "Název typu rodinného domu"_cp, gctEdit, 280);
  AddColumn(*types_, "Popis", "Popis typu rodinného domu"_cp, gctEdit, 400);
  Decimals(AddColumn(*types_, "SazbaDPH", "Sazba DPH", gctEdit, 100), 0);
  types_->OnLineInserted = [this](TSheetModel*, TKXDataObject* row, TKXDataObject*, int) { TypyRDLineInserted(row); };
}

void TFPrehledRD::BuildHousesPage() {
  using namespace sheetcolumns;
  QWidget* page = pages_->AddPage("Přehled rodinných domů"_cp);
  HousesCaption(page, "Přehled rodinných domů:"_cp, 8, 14);
  TKXButton* none = HousesButton(page, "KXButton6", "Nastavit rozestavěnost na 0 %"_cp, 300, 8, 240);
  none->OnClick = [this](TKXWinControl*) { SetHousesCompletion(0); };
  TKXButton* all = HousesButton(page, "KXButton7", "Nastavit rozestavěnost na 100 %"_cp, 548, 8, 240);
  all->OnClick = [this](TKXWinControl*) { SetHousesCompletion(100); };
  houses_ = HouseOverviewSheet(page, "Domy", "Domy", 40);
  AddColumn(*houses_, "Nazev", "Název rodinného domu"_cp, gctEdit, 250);
  AddColumn(*houses_, "Popis", "Popis", gctEdit, 290);
  AddColumn(*houses_, "Ref TypRD", "Typ rodinného domu"_cp, gctSelection, 180);
  Decimals(AddColumn(*houses_, "Rozestavenost", "Rozestavěnost [%]"_cp, gctEdit, 130), 1);
  houses_->OnLineInserted = [this](TSheetModel*, TKXDataObject* row, TKXDataObject*, int) { DomyLineInserted(row); };
  // The handler gets the pointer by reference and redirects it to the frame's own choices.
  houses_->OnSelectionSetParams = [this](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    DomySelectionSetParams(col, params);
  };
  TKXButton* takeOver = HousesButton(page, "KXButton5", "Převzít údaje z identifikace nemovitosti"_cp, 8,
                                     40 + kHousesSheetHeight + 8, 300);
  takeOver->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
}

void TFPrehledRD::BuildParcelsPage() {
  using namespace sheetcolumns;
  QWidget* page = pages_->AddPage("Přehled pozemků"_cp);
  TKXButton* takeOver =
      HousesButton(page, "KXButton4", "Převzít údaje z identifikace nemovitosti"_cp, 8, 8, 300);
  takeOver->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
  HousesCaption(page, "Seznam oceňovaných pozemků:"_cp, 8, 44);
  parcels_ = HouseOverviewSheet(page, "Pozemky", "Pozemky", 64);
  AddColumn(*parcels_, "PC", "Parcelní číslo"_cp, gctEdit, 150);
  AddColumn(*parcels_, "Popis", "Popis", gctEdit, 350);
  AddColumn(*parcels_, "Ref Stavba", "Na pozemku stavba", gctSelection, 200);
  Decimals(AddColumn(*parcels_, "Vymera", "Výměra [m2]"_cp, gctEdit, 120), 0);
  parcels_->OnLineInserted = [this](TSheetModel*, TKXDataObject* row, TKXDataObject*, int) {
    PozemkyLineInserted(row);
  };
  parcels_->OnSelectionSetParams = [this](TSheetSender, int, int col, const AnsiString&, const SelItem*& params) {
    PozemkySelectionSetParams(col, params);
  };
  // Every cell of the parcels may be edited.
  parcels_->OnEditControlEnable = [](TSheetSender, int, int, const AnsiString&, eEnableCell& enabled) {
    enabled = ecEnabled;
  };
}

// Each list names its own base index field, so types, houses and parcels are numbered apart. The
// numbers matter because the choices of the other sheets are built from the "Index" of these rows.
void TFPrehledRD::TypyRDLineInserted(TKXDataObject* row) {
  if (row && GetDataObject()) NumberNewHouseOverviewRow(*GetDataObject(), "Base index typy", *row);
}

void TFPrehledRD::DomyLineInserted(TKXDataObject* row) {
  if (row && GetDataObject()) NumberNewHouseOverviewRow(*GetDataObject(), "Base index domy", *row);
}

void TFPrehledRD::PozemkyLineInserted(TKXDataObject* row) {
  if (row && GetDataObject()) NumberNewHouseOverviewRow(*GetDataObject(), "Base index pozemky", *row);
}

void TFPrehledRD::DomySelectionSetParams(int col, const SelItem*& params) {
  // For other columns, or without a record, params stays as the sheet passed it.
  if (col != kHousesChoiceColumn || !GetDataObject()) return;
  // Rebuilding on each request picks up types added or renamed on the first page since the last
  // time. The choices are a member because params still points into them after this method
  // returns.
  typeChoices_.RebuildRecords(GetDataObject()->GetList("TypyRD"), "Index", "Nazev");
  params = typeChoices_.Items();
}

void TFPrehledRD::PozemkySelectionSetParams(int col, const SelItem*& params) {
  if (col != kHousesChoiceColumn || !GetDataObject()) return;
  // The houses come from the second page, so a house entered there can be chosen here without any
  // further step.
  houseChoices_.RebuildRecords(GetDataObject()->GetList("Domy"), "Index", "Nazev");
  params = houseChoices_.Items();
}

void TFPrehledRD::KXButton3Click() {
  TKXReview* review = FindDocumentContext(this);
  // Tested before the question, so the user isn't asked to confirm something that can't run.
  if (!review || !GetDataObject()) return;
  const int answer = ShowMessageBox(
      "Tato akce připraví zbytek ocenění pro ocenění tohoto souboru RD a pozemků. Pokud jsou dále vyplněny některé "
      "hodnoty, múže dojít k jejich smazání."_cp,
      "Upozornění"_cp, MB_OKCANCEL | MB_ICONWARNING);
  // Cancelling or closing the box gives another answer than IDOK and leaves the appraisal as it
  // was.
  if (answer != IDOK) return;
  RebuildHouseTypeObjects(*review, *GetDataObject());
}

void TFPrehledRD::KXButton4Click() {
  TKXReview* review = FindDocumentContext(this);
  if (!review || !GetDataObject()) return;
  TakeOverHouseParcels(*review, *GetDataObject());
  // The parcels were changed in the record and not through the sheet, so the sheet has to be told
  // to show them.
  parcels_->Refresh();
}

void TFPrehledRD::KXButton5Click() {
  TKXReview* review = FindDocumentContext(this);
  if (!review || !GetDataObject()) return;
  TakeOverHouses(*review, *GetDataObject());
  houses_->Refresh();
}

// Gives all houses the same completion in percent; the two buttons of the houses page pass 0 and
// 100. Values typed in for single houses are overwritten.
void TFPrehledRD::SetHousesCompletion(double completion) {
  if (!GetDataObject()) return;
  ForEachRecord(GetDataObject()->GetList("Domy"), [completion](TKXDataObject* house) {
    house->SetDouble("Rozestavenost", completion);
  });
  // The values went straight into the records, past the sheet, so its cells must be redrawn. Only
  // this column changed, which spares a refresh of the whole sheet. The column comes before the
  // row in the call.
  for (int row = 0; row < houses_->GetLineCnt(); ++row) houses_->ClearAndRepaintCell(kHousesCompletionColumn, row);
}

// Creates the frame for a window and places it in the given parent, then returns it as a handle.
// The bottom panel and the copy button are hidden here too, so a caller that wants them must show
// both.
TWinControl* CreateHouseOverviewFrame(TForm* windowHandle, TWinControl* parent) {
  TKXForm* window = FormOf(windowHandle);
  auto* frame = new TFPrehledRD(window);
  frame->setParent(WidgetOf(parent));
  frame->BottomPanel()->hide();
  frame->CopyButton()->hide();
  // A null window gives no document, and the completion column then stays visible.
  TKXReview* review = window ? FindDocumentContext(window) : nullptr;
  if (review && review->GetRootData().GetDword("Titulni strana.Typ stavby") == 0) {
    // The column is hidden but not removed, so the indexes of the sheet's columns stay valid for
    // the other methods.
    frame->HousesSheet()->Columns[kHousesCompletionColumn]->SetVisible(false);
    frame->HousesSheet()->Refresh();
  }
  return WinControlHandle(frame);
}
