/*
 * Builds five stacked blocks of item sheets for a title deed (owners, buildings, units, parcels,
 * building rights) and keeps them laid out. Each build method creates nested panels, header
 * controls and a sheet with its columns, then records them in blocks_, the state that Relayout
 * works from. The geometry given while building is mostly provisional: Relayout stacks the visible
 * parts from the sheets' real sizes. SetLvFormType hides the parts that a layout type does not
 * use, and ReloadSheets reads the data again; both end in Relayout, because hidden parts and
 * changed sheets move everything below them. Button clicks go to handlers of the frame, with a
 * DeedSheet value telling the shared ones which sheet is meant.
 */
#include "appraisal/identification/forms/FLVNemovitosti.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

#include <algorithm>
#include <initializer_list>

namespace {

// The least width of the frame: Relayout starts from it and only widens. A sheet begins at 925 - 2
// * 6 = 913.
constexpr int kSheetsWidth = 925;
constexpr int kSheetsMargin = 6;
constexpr int kHeaderHeight = 30;
// Taller than the other headers, because two legend lines, at 28 and 48, stand below the title and
// the buttons.
constexpr int kOwnersHeaderHeight = 74;
constexpr int kNumberHeaderHeight = 30;

// One column as the build methods list it. The reference also serves as the column's name; it is
// empty for slash separators and buttons, which stand for no field of the record. The width is a
// starting value, since a sheet may widen its columns for their texts.
struct SheetColumnDesign {
  const char* reference;
  const char* caption;
  TGridColumnType type;
  int width;
};

// Returns the new column so that the caller can set what the design does not hold, such as the
// static text. Columns with an empty reference share an empty name, so the build methods reach
// them by index.
TGridColumn* AddSheetColumn(TKXSheet& sheet, const SheetColumnDesign& design) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = design.reference;
  column->SetCaption(design.caption);
  column->SetReference(design.reference);
  column->SetColumnType(design.type);
  column->SetWidth(design.width);
  return column;
}

// The order of the list is the order of the columns, and the build methods then address them by
// position. Inserting a design in the middle means renumbering the Columns[...] lines that follow
// the call.
void AddSheetColumns(TKXSheet& sheet, std::initializer_list<SheetColumnDesign> designs) {
  for (const SheetColumnDesign& design : designs) AddSheetColumn(sheet, design);
}

// For outer, inner and sheet panels the height is provisional, as Relayout sets it anew. A header
// panel keeps the height given here, and Relayout stacks the parts below it by that height, so it
// must hold all the header's controls.
TKXPanel* SheetsPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(0, 0, kSheetsWidth, height);
  return panel;
}

// The default left edge suits a header that starts with its title. Number headers pass a larger
// one to clear the controls before it: the deed number's edit ends at 80 + 100 = 180, so the title
// starts at 200.
TKXLabel* SheetsTitle(QWidget* parent, const char* name, const char* text, int left = kSheetsMargin, int top = 6) {
  TKXLabel* label = DialogLabelAt(parent, name, text, left, top, 200);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The buildings' note, wrapped over two lines.
void SheetsNote(QWidget* parent, const char* name, const char* text) {
  TKXLabel* note = DialogLabelAt(parent, name, text, kSheetsMargin, 32, kSheetsWidth - 2 * kSheetsMargin);
  note->Simple = true;
  // Two lines of the label's font, and a third where the text needs it.
  const QRect lines = note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 1000), Qt::TextWordWrap,
                                                       AnsiToQString(text));
  // The height of 1000 in the measuring rectangle is only a generous bound; the label's width
  // decides where the text wraps. A measured height of 30 gives 36, one of 48 gives 49.
  note->resize(note->width(), std::max(36, lines.height() + 1));
}

// Every item sheet ends with "Detail" and the verify button.
void AddDetailAndVerify(TKXSheet& sheet, int verifyWidth = 90) {
  // Call this after the sheet's own columns are added, so that the two buttons come last and the
  // indexes of the others stay as listed.
  AddSheetColumn(sheet, {"", "Detail", gctButton, 55})->StaticText = "Detail";
  AddSheetColumn(sheet, {"", "", gctButton, verifyWidth});
}

}  // namespace

// Every build method must run before Relayout, which reads the blocks_ entries they fill. Loaded
// comes last, when all the controls and their handlers exist.
TFLVNemovitostiFrame::TFLVNemovitostiFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FLVNemovitostiFrame");
  BuildOwners();
  BuildBuildings();
  BuildUnits();
  BuildParcels();
  BuildRights();
  Relayout();
  Loaded();
}

// Makes the sheet of one block, still without columns. The reference names the record's list that
// the sheet shows, the extra line carries the text for adding an item, and the kind goes to
// ConnectSheet so that shared handlers can tell the sheets apart.
TKXSheet* TFLVNemovitostiFrame::MakeSheet(TKXPanel* panel, const char* name, const char* reference,
                                          const char* extraLine, DeedSheet kind) {
  auto* sheet = new TKXSheet(panel);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->ExtraLineText = extraLine;
  // Relayout takes the block's height from the sheet's own height, so the sheet has to follow its
  // rows; the 80 set below is just a start.
  sheet->SetAutoHeight(true);
  sheet->setGeometry(kSheetsMargin, 0, kSheetsWidth - 2 * kSheetsMargin, 80);
  ConnectSheet(sheet, kind);
  return sheet;
}

void TFLVNemovitostiFrame::BuildOwners() {
  KXPanel3 = SheetsPanel(this, "KXPanel3", 200);
  KXPanel4 = SheetsPanel(KXPanel3, "KXPanel4", 200);
  KXPanel20 = SheetsPanel(KXPanel4, "KXPanel20", kOwnersHeaderHeight);
  SheetsTitle(KXPanel20, "KXLabel1", "VLASTNÍCI"_cp);
  DialogLabelAt(KXPanel20, "KXLabel2",
                "Legenda: FO - Fyzická osoba, PO - Právnická osoba, SJ - Společné jmění, PPS - Parcela přídatného "
                "spoluvlastnictví"_cp,
                kSheetsMargin, 28, kSheetsWidth - 2 * kSheetsMargin);
  DialogLabelAt(KXPanel20, "KXLabel3",
                "BPS - Budova přídatného spoluvlastnictví, JPS - Jednotka přídatného spoluvlastnictví, PSPS - Právo "
                "stavby přídatného spoluvlastnictví"_cp,
                kSheetsMargin, 48, kSheetsWidth - 2 * kSheetsMargin);
  // SetLvFormType hides this button when there is no PrevLv to copy from.
  KXButton1 = DialogButtonAt(KXPanel20, "KXButton1", "Zkopírovat vlastníky z předchozího LV"_cp, 300, 2, 270);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  KXButton2 = DialogButtonAt(KXPanel20, "KXButton2", " Nastavit vlastníky podle jednotek       "_cp, 580, 2, 300);
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXPanel23 = SheetsPanel(KXPanel4, "KXPanel23", 80);
  KXSheet1 = MakeSheet(KXPanel23, "KXSheet1", "Vlastnici", "Přidat dalšího vlastníka ..."_cp, DeedSheet::owners);
  AddSheetColumns(*KXSheet1, {{"TypVlastnictviCodeEx", "Typ", gctSelection, 85},
                              {"Vlastnik.ICO", "RČ / IČO"_cp, gctEdit, 95},
                              {"Nazev", "  Jméno a příjmení / Název"_cp, gctEdit, 180},
                              {"Adresa", "Adresa", gctEdit, 103},
                              {"Podil 1", "Vlastnický podíl"_cp, gctEdit, 112},
                              {"", "/", gctStatic, 12},
                              {"Podil 2", "VP jmenovatel", gctEdit, 105},
                              {"IsValidated", "Ověřeno"_cp, gctCheck, 65}});
  // The share is spread over three columns: a share of 1/2 shows 1 in column 4, the fixed slash in
  // column 5 and 2 in column 6.
  KXSheet1->Columns[4]->HeaderColSpan = 1;
  KXSheet1->Columns[5]->StaticText = "/";
  // The owners' verified mark is displayed but cannot be ticked by hand; the other build methods
  // do not switch theirs off.
  KXSheet1->Columns[7]->Enabled = false;
  AddDetailAndVerify(*KXSheet1, 76);
  // The entry lists outer panel, inner panel, number header, header, sheet panel and sheet. Owners
  // have no deed number of their own, hence the null, which Relayout skips. The index decides the
  // block's place from the top.
  blocks_[0] = {KXPanel3, KXPanel4, nullptr, KXPanel20, KXPanel23, KXSheet1};
}

// The block gets two alternative headers with the same title and note: KXPanel13 with the deed
// number for layout type 2, KXPanel1 with the use and cancel buttons for the others. SetLvFormType
// hides the one that does not apply.
void TFLVNemovitostiFrame::BuildBuildings() {
  KXPanel5 = SheetsPanel(this, "KXPanel5", 200);
  KXPanel6 = SheetsPanel(KXPanel5, "KXPanel6", 200);
  const char* note =
      "Poznámka: v případě budov, které mají více částí (vchodů) je nutno do položky Číslo budovy zadat všechny "
      "části budovy. Lze použít zápis 123,124,125,126 nebo 123-126. "_cp;
  // The extra 46 makes room for the note, which starts at 32 and is at least 36 high: it ends at
  // 68 or lower in a panel of 76.
  KXPanel13 = SheetsPanel(KXPanel6, "KXPanel13", kNumberHeaderHeight + 46);
  DialogLabelAt(KXPanel13, "KXLabel13", "Číslo LV:"_cp, kSheetsMargin, 6, 70);
  KXStringEdit5 = DialogEditAt(KXPanel13, "KXStringEdit5", "LVStavba", 80, 6, 100);
  // The handler receives only the loading flag, which separates a value being loaded from a change
  // by the user; the new text itself is not passed on.
  KXStringEdit5->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { KXStringEdit5ChangeData(loading); };
  SheetsTitle(KXPanel13, "KXLabel14", "STAVBY", 200);
  SheetsNote(KXPanel13, "KXLabel15", note);
  KXPanel1 = SheetsPanel(KXPanel6, "KXPanel1", kHeaderHeight + 46);
  SheetsTitle(KXPanel1, "KXLabel4", "STAVBY");
  SheetsNote(KXPanel1, "KXLabel5", note);
  PouzitStavby = DialogButtonAt(KXPanel1, "PouzitStavby", "Použít stavby"_cp, 580, 2, 145);
  ZrusitStavby = DialogButtonAt(KXPanel1, "ZrusitStavby", "Zrušit stavby"_cp, 735, 2, 145);
  // Both buttons share UseAll: the kind picks the sheet and the flag tells use from cancel.
  PouzitStavby->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::buildings, true); };
  ZrusitStavby->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::buildings, false); };
  KXPanel12 = SheetsPanel(KXPanel6, "KXPanel12", 80);
  KXSheet2 = MakeSheet(KXPanel12, "KXSheet2", "Stavby", "Přidat další stavbu ..."_cp, DeedSheet::buildings);
  AddSheetColumns(*KXSheet2, {{"CastObceCode", "  Část obce"_cp, gctSelection, 200},
                              {"TypStavbyCode", "Typ stavby", gctSelection, 220},
                              {"CPAll", "Číslo budovy"_cp, gctEdit, 150},
                              {"IsUsed", "Použít"_cp, gctCheck, 55},
                              {"IsValidated", "Ověřeno"_cp, gctCheck, 65}});
  // The frame keeps the part-of-town choices it hands to the column (TownPartItems): the column
  // must not free them after reading a text, or the frame frees them a second time.
  KXSheet2->Columns[0]->SelEraseData = false;
  AddDetailAndVerify(*KXSheet2);
  blocks_[1] = {KXPanel5, KXPanel6, KXPanel13, KXPanel1, KXPanel12, KXSheet2};
}

// Built like the buildings, with a number header and a button header, but without a note.
// SetLvFormType hides the whole block for layout types 0, 3 and 4.
void TFLVNemovitostiFrame::BuildUnits() {
  KXPanel7 = SheetsPanel(this, "KXPanel7", 200);
  KXPanel8 = SheetsPanel(KXPanel7, "KXPanel8", 200);
  KXPanel14 = SheetsPanel(KXPanel8, "KXPanel14", kNumberHeaderHeight);
  DialogLabelAt(KXPanel14, "KXLabel16", "Číslo LV:"_cp, kSheetsMargin, 6, 70);
  KXStringEdit6 = DialogEditAt(KXPanel14, "KXStringEdit6", "Nazev", 80, 6, 100);
  KXStringEdit6->OnChangeData = [this](TKXStringEdit*, const char*, bool loading) { KXStringEdit6ChangeData(loading); };
  SheetsTitle(KXPanel14, "KXLabel17", "JEDNOTKY", 200);
  KXPanel2 = SheetsPanel(KXPanel8, "KXPanel2", kHeaderHeight);
  SheetsTitle(KXPanel2, "KXLabel6", "JEDNOTKY");
  ZrusitJednotky = DialogButtonAt(KXPanel2, "ZrusitJednotky", "Zrušit jednotky"_cp, 735, 2, 145);
  PouzitJednotky = DialogButtonAt(KXPanel2, "PouzitJednotky", "Použít jednotky"_cp, 580, 2, 145);
  PouzitJednotky->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::units, true); };
  ZrusitJednotky->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::units, false); };
  KXPanel16 = SheetsPanel(KXPanel8, "KXPanel16", 80);
  KXSheet4 = MakeSheet(KXPanel16, "KXSheet4", "Jednotky", "Přidat další jednotku ..."_cp, DeedSheet::units);
  AddSheetColumns(*KXSheet4, {{"StavbaIdx", "  Jednotka v budově"_cp, gctSelection, 135},
                              {"CisloStavby", "Č. p."_cp, gctEdit, 50},
                              {"CisloJednotky", "Číslo jednotky"_cp, gctEdit, 100},
                              {"SPodil 1", "Spoluvlastnický podíl"_cp, gctEdit, 150},
                              {"", "/", gctStatic, 12},
                              {"SPodil 2", "SP jmenovatel", gctEdit, 95},
                              {"ZpusobVyuziti", "Způsob využití"_cp, gctEdit, 100},
                              {"IsUsed", "Použít"_cp, gctCheck, 50},
                              {"IsValidated", "Ověřeno"_cp, gctCheck, 65}});
  // A building as the choices name it, before they are known; the choices widen it further.
  sheetcolumns::FitTexts(*KXSheet4, KXSheet4->Columns[0], {AnsiToQString("č.p. 9999, LV 9999"_cp)});
  // The co-ownership share uses the owners' pattern: columns 3 and 5 hold the two numbers and
  // column 4 the fixed slash.
  KXSheet4->Columns[3]->HeaderColSpan = 1;
  KXSheet4->Columns[3]->AllowedNaN = true;
  KXSheet4->Columns[4]->StaticText = "/";
  KXSheet4->Columns[5]->AllowedNaN = true;
  AddDetailAndVerify(*KXSheet4, 75);
  // Units are third on screen although their sheet is KXSheet4; KXSheet3 belongs to the parcels
  // below. Go by the index here, not by the number in the name.
  blocks_[2] = {KXPanel7, KXPanel8, KXPanel14, KXPanel2, KXPanel16, KXSheet4};
}

void TFLVNemovitostiFrame::BuildParcels() {
  KXPanel9 = SheetsPanel(this, "KXPanel9", 200);
  KXPanel10 = SheetsPanel(KXPanel9, "KXPanel10", 200);
  KXPanel15 = SheetsPanel(KXPanel10, "KXPanel15", kNumberHeaderHeight);
  DialogLabelAt(KXPanel15, "KXLabel18", "Číslo LV:"_cp, kSheetsMargin, 6, 70);
  KXStringEdit7 = DialogEditAt(KXPanel15, "KXStringEdit7", "LVPozemek", 80, 6, 100);
  KXCheckBox1 = DialogCheckAt(KXPanel15, "KXCheckBox1", "DttoLV", "dtto stavba", 190, 7, 110);
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool, bool loading) { KXCheckBox1ChangeData(loading); };
  // The title stands further right than in the other number headers, because the check box before
  // it ends at 190 + 110 = 300.
  SheetsTitle(KXPanel15, "KXLabel19", "POZEMKY", 320);
  KXPanel11 = SheetsPanel(KXPanel10, "KXPanel11", kHeaderHeight);
  SheetsTitle(KXPanel11, "KXLabel7", "POZEMKY");
  PouzitPozemky = DialogButtonAt(KXPanel11, "PouzitPozemky", "Použít pozemky"_cp, 580, 2, 145);
  ZrusitPozemky = DialogButtonAt(KXPanel11, "ZrusitPozemky", "Zrušit pozemky"_cp, 735, 2, 145);
  PouzitPozemky->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::parcels, true); };
  ZrusitPozemky->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::parcels, false); };
  KXPanel17 = SheetsPanel(KXPanel10, "KXPanel17", 80);
  KXSheet3 = MakeSheet(KXPanel17, "KXSheet3", "Pozemky", "Přidat další pozemek ..."_cp, DeedSheet::parcels);
  AddSheetColumns(*KXSheet3, {{"PCKmen", "Parcelní číslo"_cp, gctEdit, 95},
                              {"", "", gctStatic, 12},
                              {"PCPoddeleni", "PČ poddělení"_cp, gctEdit, 90},
                              {"PCDil", "PČ díl"_cp, gctEdit, 50},
                              {"Cislovani", "Druh číslování"_cp, gctEdit, 100},
                              {"TypParcely", "Původ pozemku"_cp, gctEdit, 105},
                              {"Vymera", "Výměra"_cp, gctEdit, 70},
                              {"DruhPozemku", "Druh pozemku", gctEdit, 100},
                              {"IsUsed", "Použít"_cp, gctCheck, 50},
                              {"IsValidated", "Ověřeno"_cp, gctCheck, 65}});
  KXSheet3->Columns[0]->HeaderColSpan = 1;
  // A parcel number 123/4 reads as 123 in column 0, this slash, and 4 in column 2.
  KXSheet3->Columns[1]->StaticText = "/";
  // Areas are aligned right so that digits of equal weight stand under each other.
  KXSheet3->Columns[6]->SetContentAlignment(taRightJustify);
  KXSheet3->Columns[6]->AllowedNaN = true;
  // Wide enough for a verified parcel's "Nahlížení do KN".
  AddDetailAndVerify(*KXSheet3, 115);
  blocks_[3] = {KXPanel9, KXPanel10, KXPanel15, KXPanel11, KXPanel17, KXSheet3};
}

// This block has no number header, since layout type 2, which keeps those headers, hides the
// building rights altogether, as does type 1.
void TFLVNemovitostiFrame::BuildRights() {
  KXPanel18 = SheetsPanel(this, "KXPanel18", 200);
  KXPanel19 = SheetsPanel(KXPanel18, "KXPanel19", 200);
  KXPanel21 = SheetsPanel(KXPanel19, "KXPanel21", kHeaderHeight);
  SheetsTitle(KXPanel21, "KXLabel8", "PRÁVA STAVBY"_cp);
  PouzitPravo = DialogButtonAt(KXPanel21, "PouzitPravo", "Použít právo"_cp, 580, 2, 145);
  ZrusitPravo = DialogButtonAt(KXPanel21, "ZrusitPravo", "Zrušit právo"_cp, 735, 2, 145);
  PouzitPravo->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::buildingRights, true); };
  ZrusitPravo->OnClick = [this](TKXWinControl*) { UseAll(DeedSheet::buildingRights, false); };
  KXPanel22 = SheetsPanel(KXPanel19, "KXPanel22", 80);
  KXSheet5 =
      MakeSheet(KXPanel22, "KXSheet5", "Prava stavby", "Přidat další právo stavby ..."_cp, DeedSheet::buildingRights);
  AddSheetColumns(*KXSheet5, {{"PCKmen", "K pozemku p.č. "_cp, gctEdit, 120},
                              {"", "", gctStatic, 12},
                              {"PCPoddeleni", "", gctEdit, 60},
                              {"Ucely prava stavby", "Účely práva stavby"_cp, gctEdit, 245},
                              {"Konec platnosti", "Konec platnosti", gctEdit, 110},
                              {"IsUsed", "Použít"_cp, gctCheck, 50},
                              {"IsValidated", "Ověřeno"_cp, gctCheck, 65}});
  KXSheet5->Columns[0]->HeaderColSpan = 1;
  KXSheet5->Columns[1]->StaticText = "/";
  AddDetailAndVerify(*KXSheet5);
  blocks_[4] = {KXPanel18, KXPanel19, nullptr, KXPanel21, KXPanel22, KXSheet5};
}

void TFLVNemovitostiFrame::Relayout() {
  // Moving and resizing the panels below may lead back here; such a nested call returns at once,
  // and the running pass finishes the work.
  if (relayingOut_) return;
  relayingOut_ = true;
  // A sheet whose columns widened for their texts widens its block and the frame.
  int width = kSheetsWidth;
  // Hidden blocks count towards the width too. A sheet widened to 960 gives 960 + 12 = 972 for
  // every block; once all sheets are narrow again, the next pass returns to 925.
  for (const Block& block : blocks_)
    if (block.outer) width = std::max(width, block.sheet->width() + 2 * kSheetsMargin);
  int top = 0;
  for (const Block& block : blocks_) {
    // An entry not yet filled has no outer panel, so a pass can run before all blocks are built.
    if (!block.outer) continue;
    int inner = 0;
    for (TKXPanel* part : {block.numberHeader, block.header}) {
      // isHidden is asked rather than isVisible, because isVisible is also false while a parent is
      // not shown yet, and the headers would then get no room.
      if (!part || part->isHidden()) continue;
      part->move(0, inner);
      inner += part->height();
    }
    // The 4 leaves a strip under the sheet. With a header of 76 and a sheet of 80, the inner panel
    // is 76 + 84 = 160 high and the outer one, with its gap of 8, is 168.
    block.sheetPanel->setGeometry(0, inner, width, block.sheet->height() + 4);
    inner += block.sheetPanel->height();
    block.inner->setGeometry(0, 0, width, inner);
    block.outer->setGeometry(0, top, width, inner + 8);
    // A hidden block is still sized but takes no room, so the next one moves up into its place.
    // Showing or hiding a block therefore needs another pass.
    if (!block.outer->isHidden()) top += block.outer->height();
  }
  resize(width, top);
  relayingOut_ = false;
}

// Expects a frame whose parts are all still showing, and PrevLv already set: apart from KXButton2
// for type 1, it only hides. Types 0 and 4 drop the units, type 1 the building rights, type 2 the
// building rights and the button headers, type 3 the units and parcels. Owners and buildings stay
// for every type.
void TFLVNemovitostiFrame::SetLvFormType(std::uint8_t layoutType) {
  LayoutType = layoutType;
  if (layoutType != 2) {
    for (TKXPanel* header : {KXPanel13, KXPanel14, KXPanel15}) header->hide();
  } else {
    // The casts give panels and the button one common type, which a braced list in a range loop
    // requires.
    for (QWidget* part : {static_cast<QWidget*>(KXPanel1), static_cast<QWidget*>(KXPanel2),
                          static_cast<QWidget*>(KXPanel11), static_cast<QWidget*>(KXPanel18),
                          static_cast<QWidget*>(KXButton2)})
      part->hide();
  }
  if (layoutType == 1) {
    KXPanel18->hide();
    // Setting owners by units makes sense only where the units block is shown with its button
    // header; types 0, 2, 3 and 4 hide this button.
    KXButton2->show();
  }
  if (layoutType == 0 || layoutType == 4) {
    KXPanel7->hide();
    KXButton2->hide();
  }
  if (layoutType == 3) {
    for (QWidget* part : {static_cast<QWidget*>(KXPanel7), static_cast<QWidget*>(KXPanel9),
                          static_cast<QWidget*>(KXButton2)})
      part->hide();
  }
  if (!PrevLv) KXButton1->hide();
  Relayout();
}

// Works out positions and heights again from the sheets' present sizes and changes nothing else.
void TFLVNemovitostiFrame::CollapseDetailPanels() { Relayout(); }

void TFLVNemovitostiFrame::ReloadSheets() {
  // The sheets are listed in their order on screen, so KXSheet4 comes before KXSheet3.
  for (TKXSheet* sheet : {KXSheet1, KXSheet2, KXSheet4, KXSheet3, KXSheet5}) {
    sheet->GetData();
    sheet->Refresh();
  }
  for (TKXWinControl* edit : {static_cast<TKXWinControl*>(KXStringEdit5), static_cast<TKXWinControl*>(KXStringEdit6),
                              static_cast<TKXWinControl*>(KXStringEdit7), static_cast<TKXWinControl*>(KXCheckBox1)})
    edit->GetData();
  // Must follow the reading: fresh data can change the number of rows and so the sheets' heights,
  // from which the blocks are placed.
  Relayout();
}
