// The panels of the land valuation frame, top to bottom in one scroll box; a hidden panel
// leaves no gap.

#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXHyperLink.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetColumns.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/land/OtherStructures.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFont>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

// The text-stack context of both descriptions of the land valuation.
constexpr std::uint16_t kLandTextContext = 205;
constexpr int kLandMargin = 8;
// The minimum width of the fixed-height panels, in pixels. In a narrower window the scroll box
// scrolls sideways instead of squeezing the controls, which are placed at absolute positions.
constexpr int kLandWidth = 1180;
constexpr int kLandRow = 20;
constexpr int kLandEditHeight = 22;
constexpr int kLandButtonHeight = 26;
// One limit for the preset prices and for both unit price columns of the parcels, so a preset that
// its edit accepts is also within the range of the columns.
constexpr double kLandMaxUnitPrice = 2000000000;
// The public price map of agricultural land.
constexpr const char* kLandPriceMapUrl = "https://www.cenovamapapudy.cz/";

// The height is fixed because the children are placed with setGeometry and no layout could work it
// out from them.
TKXPanel* LandPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->setFixedHeight(height);
  panel->setMinimumWidth(kLandWidth);
  return panel;
}

// A panel of stacked panels; hidden ones take no room.
TKXPanel* LandStack(QWidget* parent, const char* name) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return panel;
}

// The cast is unchecked: stack has to come from LandStack, which gives it a vertical box layout.
// Panels appear in the order they are added.
void LandStackAdd(QWidget* stack, QWidget* panel) { static_cast<QVBoxLayout*>(stack->layout())->addWidget(panel); }

TKXLabel* LandLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width, bool bold = false) {
  auto* label = new TKXLabel(parent);
  // Captions that nothing looks up are passed a null name and stay unnamed.
  if (name) label->setObjectName(name);
  label->SetText(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setGeometry(left, top, width, 18);
  return label;
}

// The name is the button's identity for the rest of the frame: Button(name) finds it when handlers
// are bound or its state changes, so renaming one here means changing those places too.
TKXButton* LandButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, kLandButtonHeight);
  return button;
}

// The reference is the path of the value in the frame's data. Callers pass readOnly for values
// that are computed, such as averages and totals, and leave it off for those the user types.
TKXDoubleEdit* LandNumber(QWidget* parent, const char* name, const char* reference, int left, int top, int width,
                          int decimals, bool readOnly) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = true;
  // NaN is accepted in every number made here, so a value that is not known does not have to be
  // written as 0.
  edit->allowedNaN = true;
  edit->SetReadOnly(readOnly);
  edit->setGeometry(left, top, width, kLandEditHeight);
  return edit;
}

TKXSheet* LandSheet(QWidget* parent, const char* name, const char* reference, int left, int top, int width, int height) {
  auto* sheet = new TKXSheet(parent);
  sheet->setObjectName(name);
  sheet->Reference = reference;
  sheet->setGeometry(left, top, width, height);
  return sheet;
}

TGridColumn* LandColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type, int width) {
  return sheetcolumns::AddColumn(sheet, reference, caption, type, width);
}

TGridColumn* LandDecimals(TKXSheet& sheet, const char* reference, const char* caption, int width, int decimals) {
  return sheetcolumns::Decimals(LandColumn(sheet, reference, caption, gctEdit, width), decimals);
}

// A completion or wear in per cent, wide enough for its "100,00".
TGridColumn* LandPercent(TKXSheet& sheet, const char* reference, const char* caption) {
  return sheetcolumns::FitNumber(sheet, LandDecimals(sheet, reference, caption, 50, 2), 100);
}

// The columns shared by the value sheets and the unit sheets from the quantity on.
void LandValueColumns(TKXSheet& sheet, bool current, const char* quantityCaption) {
  using namespace sheetcolumns;
  // The records hold the quantity in "Mnozstvi" on both kinds of sheet; the caption alone differs,
  // "Množství" for structures and "Výměra" for units.
  LandDecimals(sheet, "Mnozstvi", quantityCaption, 70, 2);
  LandColumn(sheet, "Jednotka", "Jednotka", gctEdit, 60);
  LandDecimals(sheet, "JC", "Jedn. cena", 80, 2);
  TGridColumn* completion = LandPercent(sheet, "Rozestavenost", "Roz.");
  // The reproduction cost here and the material value below are shown without decimals and cannot
  // be typed over, unlike the quantity, unit price, completion and wear beside them.
  ReadOnly(LandDecimals(sheet, "RC", "Repr. cena [Kč]"_cp, 110, 0));
  TGridColumn* wear = LandPercent(sheet, "Opotrebeni", "Opotř."_cp);
  ReadOnly(LandDecimals(sheet, "VH", "Věcná hodnota [Kč]"_cp, 135, 0));
  LandColumn(sheet, "NNTH", "NNTH", gctCheck, 50);
  // The upper limit of 100 per cent is set on the sheets of the current state; those of the future
  // state leave here without one.
  if (!current) return;
  completion->SetMaxValue(100);
  wear->SetMaxValue(100);
}

// The same column set serves both states; reference picks the list and current decides about the
// percentage limits.
TKXSheet* LandValueSheet(QWidget* parent, const char* name, const char* reference, bool current) {
  TKXSheet* sheet = LandSheet(parent, name, reference, kLandMargin, 24, 1070, 110);
  LandColumn(*sheet, "Nazev", "Název"_cp, gctMemo, 160);
  LandColumn(*sheet, "PC", "Parcelní číslo"_cp, gctEdit, 95);
  LandColumn(*sheet, "Popis", "Popis", gctMemo, 180);
  LandValueColumns(*sheet, current, "Množství"_cp);
  return sheet;
}

// Differs from LandValueSheet in the columns before the quantity: floor and layout, both chosen
// from a selection, replace the parcel number and the description.
TKXSheet* LandUnitSheet(QWidget* parent, const char* name, const char* reference, bool current) {
  TKXSheet* sheet = LandSheet(parent, name, reference, kLandMargin, 24, 1070, 110);
  LandColumn(*sheet, "Nazev", "Název"_cp, gctMemo, 160);
  LandColumn(*sheet, "Podlazi bytu", "Podlaží"_cp, gctSelection, 100);
  LandColumn(*sheet, "Dispozice bytu", "Dispozice", gctSelection, 100);
  LandValueColumns(*sheet, current, "Výměra"_cp);
  return sheet;
}

// The type and kind columns are as wide as the longest type and kind the desktop's font writes;
// the sheet spans the panel, so that the columns after them keep their room.
TKXSheet* LandInfluenceSheet(QWidget* parent, const char* name, const char* reference) {
  using namespace sheetcolumns;
  // Spans the panel less a margin on both sides: 1180 - 2 * 8 = 1164 pixels, against 1070 for the
  // value and unit sheets.
  TKXSheet* sheet = LandSheet(parent, name, reference, kLandMargin, 24, kLandWidth - 2 * kLandMargin, 110);
  ReadOnly(LandColumn(*sheet, "Identifikace", "Identifikace", gctEdit, 110));
  ReadOnly(LandColumn(*sheet, "IsKN", "KN", gctCheck, 35));
  TGridColumn* type = LandColumn(*sheet, "Typ stavby", "Typ stavby", gctSelection, 150);
  type->SelAlwaysChange = true;
  FitChoices(*sheet, type, OtherStructureTypeChoices());
  TGridColumn* kind = LandColumn(*sheet, "Druh stavby", "Druh stavby", gctSelection, 120);
  kind->SelAlwaysChange = true;
  FitChoices(*sheet, kind, OtherStructureKindChoices());
  LandColumn(*sheet, "Nazev", "Název"_cp, gctEdit, 140);
  LandColumn(*sheet, "Popis", "Popis", gctEdit, 140);
  LandColumn(*sheet, "PC", "Pozemek p.č."_cp, gctEdit, 95);
  LandDecimals(*sheet, "RCB", "Repr. cena [Kč]"_cp, 110, 0);
  LandPercent(*sheet, "Rozestavenost", "Roz.");
  LandPercent(*sheet, "Opotrebeni", "Opotř."_cp);
  // An empty reference ties the column to no field; it carries a button with the same text on
  // every row.
  TGridColumn* detail = LandColumn(*sheet, "", "", gctButton, 60);
  detail->StaticText = "Detail";
  return sheet;
}

// One state of a pair: its caption, sheet and copy button.
TKXPanel* LandStatePanel(QWidget* parent, const char* panelName, const char* labelName, const char* caption,
                         TKXSheet*& sheet, const std::function<TKXSheet*(QWidget*)>& makeSheet, const char* buttonName,
                         const char* buttonCaption) {
  // The 172 pixels hold the caption at 2, the sheet from 24 to 134 and the button from 140 to 166.
  // A taller sheet in makeSheet would run into the button unless these numbers move with it.
  TKXPanel* panel = LandPanel(parent, panelName, 172);
  LandLabel(panel, labelName, caption, kLandMargin, 2, 700, true);
  // sheet is a reference to the caller's slot in others_, so this assignment is what lets the
  // frame reach the sheet later.
  sheet = makeSheet(panel);
  LandButton(panel, buttonName, buttonCaption, kLandMargin, 140, 330);
  // Called last, once the sheet and the button under it have their starting positions.
  FollowSheetHeight(panel, sheet);
  return panel;
}

// Each state's button copies from the opposite state: this caption goes on the panels of the
// current state, the next one on those of the future state.
constexpr const char* kLandFromFuture = "Kopírovat ostatní stavby z budoucího stavu"_cp;
constexpr const char* kLandFromCurrent = "Kopírovat ostatní stavby ze stávajícího stavu"_cp;

}  // namespace

// Builds the frame from the outside in: a scroll box fills it, one stack fills the scroll box, and
// each Build method adds its panels to that stack. The order of the calls is therefore the order
// on the screen. The stack has the scroll box as its parent from the start, so controls can
// already be looked up by name while the panels are being built.
void TPozemkyPMMainFrame::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ScrollBox1");
  scroll->setFrameShape(QFrame::NoFrame);
  // Lets the stack widen with the window; without it the stack would keep its own size however
  // large the scroll box became.
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  content_ = LandStack(scroll, "ScrollContent");
  BuildTexts(content_);
  BuildComparison(content_);
  BuildParcels(content_);
  BuildOtherStructures(content_);
  BuildUnitPrices(content_);
  BuildLandCard(content_);
  // The stretch takes the spare height at the bottom, so the panels stay together at the top when
  // the window is tall or some of them are hidden.
  static_cast<QVBoxLayout*>(content_->layout())->addStretch(1);
  // Set after the stack has its layout and panels, as QScrollArea requires the layout to exist
  // before the widget is handed over.
  scroll->setWidget(content_);
  // Opens 1200 pixels wide, 20 more than the panels need, which leaves room for a vertical scroll
  // bar.
  resize(kLandWidth + 20, 900);
}

void TPozemkyPMMainFrame::BuildTexts(QWidget* content) {
  const std::tuple<const char*, const char*, const char*> texts[2] = {
      {"KXPanelPopis", "Základní popis oceňovaných pozemků"_cp, "Popis"},
      {"KXPanelPopisSrovnatelne", "Popis porovnatelných pozemků"_cp, "Popis srovnatelne"}};
  // Index 0 is the description of the valued parcels and index 1 that of the comparable ones, both
  // in texts_ and in the object names. Swapping the table rows would swap both.
  for (int i = 0; i < 2; ++i) {
    const auto& [panelName, caption, path] = texts[i];
    TKXPanel* panel = LandPanel(content, panelName, 150);
    LandLabel(panel, nullptr, caption, kLandMargin, 4, 600, true);
    texts_[i] = MakeChapterEditor(this, panel, path, kLandTextContext);
    texts_[i]->setGeometry(kLandMargin, 24, 1000, 120);
    // The editor may have no text control, so the name is set just when there is one.
    if (TKXRichText* text = ChapterEditorText(texts_[i])) text->setObjectName(i == 0 ? "KXRichText1" : "KXRichText2");
    LandStackAdd(content, panel);
  }
}

void TPozemkyPMMainFrame::BuildComparison(QWidget* content) {
  // The check box sits in a head panel of its own, apart from the sheet, buttons and averages in
  // KXPanel41, so the lower part can be hidden while the check box stays in reach.
  TKXPanel* panel = LandStack(content, "KXPanel1");
  TKXPanel* head = LandPanel(panel, "KXPanel1Head", 30);
  auto* porov = new TKXCheckBox(head);
  porov->setObjectName("KXCheckBox3");
  porov->Reference = "IsPorov";
  porov->SetText("Zjištění jednotkové ceny pozemků porovnávacím způsobem"_cp);
  porov->setGeometry(kLandMargin, 6, 450, 20);
  LandStackAdd(panel, head);

  TKXPanel* lower = LandPanel(panel, "KXPanel41", 350);
  comparables_ = LandSheet(lower, "PorovPozemkySheet", "Porov_pozemky", kLandMargin, 0, 1080, 170);
  using namespace sheetcolumns;
  // The order of these columns is relied on outside this method: kComparableEditColumn and
  // kComparableDeleteColumn name the two buttons at the end by index, and the changed column's
  // index is passed to ComparableParcelChanged.
  LandColumn(*comparables_, "Nazev", "Název"_cp, gctEdit, 200);
  LandDecimals(*comparables_, "Realiz_cena", "Cena", 90, 0);
  LandDecimals(*comparables_, "Vymera", "Výměra"_cp, 60, 1);
  LandDecimals(*comparables_, "Realiz_jedn_cena", "Jedn. cena", 80, 2);
  // Each code is both the field and the caption of its column, which keeps the columns 40 pixels
  // narrow; the legend under the sheet spells the codes out.
  for (const char* coefficient : {"KRC", "KMP", "KPP", "KDD", "KMZ", "KIV", "KVP", "KUV"})
    LandDecimals(*comparables_, coefficient, coefficient, 40, 2);
  ReadOnly(LandDecimals(*comparables_, "Uprav_jedn_cena", "Upravená cena"_cp, 110, 2));
  LandColumn(*comparables_, "Pouzit", "Použít"_cp, gctCheck, 50);
  LandColumn(*comparables_, "", "Upravit", gctButton, 60)->StaticText = "Upravit";
  LandColumn(*comparables_, "", "Smazat", gctButton, 60)->StaticText = "Smazat";
  comparables_->SetShowExtraLine(false);

  // top moves down through the panel: the legend starts at 176, below the sheet's end at 170, the
  // buttons at 176 + 44 = 220 and the averages at 220 + 66 = 286.
  int top = 176;
  LandLabel(lower, "KXLabelLegenda1",
            "Legenda: KRC - redukce pramene ceny, KMP - velikost pozemku, KPP - poloha pozemku, KDD - dopravní "
            "dostupnost,KMZ - možnost zastavění, "_cp,
            kLandMargin, top, 1080);
  LandLabel(lower, "KXLabelLegenda2",
            "KIV - intenzita využití, KVP - vybavení, KUV - úvaha zpracovatele ocenění."_cp, kLandMargin, top + 18, 1080);
  top += 44;
  const std::tuple<const char*, const char*> buttons[6] = {
      {"AddPozemek", "Přidat porov. pozemek"_cp},
      {"AddDPN", "Přidat nemovitou věc z databáze (DPN)"_cp},
      {"AddValuo", "Databáze Valuo"_cp},
      {"EditPorovPozemek", "Upravit porov. pozemek"},
      {"DelPorovPozemek", "Odebrat porov. pozemek"},
      {"AddWWW", "Přidat nemovitou věc z internetu"_cp}};
  // Three buttons to a row: i % 3 picks the column and i / 3 the row. AddWWW, the sixth, has i = 5
  // and lands in column 2, row 1, at left 8 + 600 = 608 and top 220 + 30 = 250.
  for (int i = 0; i < 6; ++i) {
    const auto& [name, caption] = buttons[i];
    LandButton(lower, name, caption, kLandMargin + (i % 3) * 300, top + (i / 3) * 30, 290);
  }
  // No row can be current yet. The focus handler in BindComparables enables both commands once the
  // sheet gets the focus.
  Button("EditPorovPozemek")->setEnabled(false);
  Button("DelPorovPozemek")->setEnabled(false);
  top += 66;
  // The pairs fill the rows from left to right: PJC and VK1 in the first, VK2 and UJC in the
  // second.
  const std::tuple<const char*, const char*, const char*, const char*> averages[4] = {
      {"KXDoubleEditPJC", "PJC", "Průměrná jednotková cena srovnatelných pozemků:  "_cp, "Kč/m2"_cp},
      {"KXDoubleEditVK1", "VK1", "Variační koeficient před úpravami:"_cp, "%"},
      {"KXDoubleEditVK2", "VK2", "Variační koeficient po úpravách:"_cp, "%"},
      {"KXDoubleEditUJC", "UJC", "Upravená průměrná jednotková cena srovnatelných pozemků:  "_cp, "Kč/m2"_cp}};
  // The captions are as wide as the widest one writes itself, at least the layout's 380 pixels;
  // each edit and its unit follow its caption.
  TKXLabel* captions[4] = {};
  int captionWidth = 380;
  // A first pass creates the captions and measures them, because the position of every edit
  // depends on the widest one. The second pass then places everything.
  for (int i = 0; i < 4; ++i) {
    captions[i] = LandLabel(lower, nullptr, std::get<2>(averages[i]), 0, 0, 380);
    captionWidth = std::max(captionWidth, captions[i]->fontMetrics().horizontalAdvance(captions[i]->ShownText()) + 8);
  }
  for (int i = 0; i < 4; ++i) {
    const auto& [name, path, caption, unit] = averages[i];
    // A pair needs its caption width plus 180 pixels for the edit, the unit and a gap. At 380 that
    // is exactly the 560 minimum; a caption of 420 moves the right-hand pair to 600, so it does
    // not overlap the unit of the left one.
    const int left = kLandMargin + (i % 2) * std::max(560, captionWidth + 180);
    const int row = top + (i / 2) * 28;
    captions[i]->setGeometry(left, row + 3, captionWidth, 18);
    // Read-only, since the averages and variation coefficients are computed from the comparables
    // and reloaded by ReadAverages.
    LandNumber(lower, name, path, left + captionWidth + 4, row, 100, 2, true);
    LandLabel(lower, nullptr, unit, left + captionWidth + 110, row + 3, 50);
  }
  FollowSheetHeight(lower, comparables_);
  LandStackAdd(panel, lower);
  LandStackAdd(content, panel);
}

void TPozemkyPMMainFrame::BuildParcels(QWidget* content) {
  TKXPanel* panel = LandPanel(content, "KXPanel4", 270);
  LandLabel(panel, nullptr, "Seznam oceňovaných pozemků"_cp, kLandMargin, 4, 400, true);
  // The legend explains the short headers of the sheet below: SJC and BJC are the unit prices of
  // the current and the future state, SP and PP the two check columns.
  LandLabel(panel, "SJCLegendaLabel", "SJC ... jednotková cena pro současný stav"_cp, kLandMargin, 26, 260);
  LandLabel(panel, "BJCLegendaLabel", "BJC ... jednotková cena pro budoucí stav"_cp, kLandMargin + 270, 26, 260);
  LandLabel(panel, "SPLegendaLabel", "SP ... stanovit spoluvlastnický podíl    PP - přístupový pozemek"_cp,
            kLandMargin + 540, 26, 420);
  parcels_ = LandSheet(panel, "PozemkySheet", "Pozemky", kLandMargin, 48, 1160, 150);
  using namespace sheetcolumns;
  ReadOnly(LandColumn(*parcels_, "Nazev", "Druh pozemku", gctEdit, 150));
  ReadOnly(LandColumn(*parcels_, "Parcelni cislo.PC", "Parcelní číslo"_cp, gctEdit, 110));
  LandDecimals(*parcels_, "Rozloha", "Výměra"_cp, 70, 0);
  // Created with width 0, so it holds its place in the column order without taking room on the
  // screen.
  LandColumn(*parcels_, "Zastaveno", "ZHS", gctCheck, 0);
  LandColumn(*parcels_, "SPodil", "SP", gctCheck, 35);
  LandColumn(*parcels_, "IsPristupovyPozemek", "PP", gctCheck, 35);
  // The ownership share is two fields with a fixed "/" between them. The one header spans all
  // three columns, 70 + 10 + 70 pixels, and the first number is aligned right so that it stands
  // against the slash, as in 1 / 2.
  TGridColumn* share = LandColumn(*parcels_, "SPodil 1", "Vlastnický podíl"_cp, gctEdit, 70);
  share->HeaderColSpan = 3;
  share->SetContentAlignment(taRightJustify);
  LandColumn(*parcels_, "", "", gctStatic, 10)->StaticText = "/";
  LandColumn(*parcels_, "SPodil 2", "", gctEdit, 70);
  // Each state has its own pair of columns, an editable unit price and a read-only total; the
  // future state repeats the pair with the B fields.
  LandDecimals(*parcels_, "Jednotkova cena", "SJC", 60, 0)->SetMaxValue(kLandMaxUnitPrice);
  ReadOnly(LandDecimals(*parcels_, "Cena", "Současná cena"_cp, 100, 0));
  LandDecimals(*parcels_, "Jednotkova cena B", "BJC", 60, 0)->SetMaxValue(kLandMaxUnitPrice);
  ReadOnly(LandDecimals(*parcels_, "Cena B", "Budoucí cena"_cp, 100, 0));
  ReadOnly(LandColumn(*parcels_, "Katastralni uzemi", "Katastrální území"_cp, gctEdit, 120));
  LandColumn(*parcels_, "", "Rozdělit pozemek"_cp, gctButton, 120);
  parcels_->SetShowExtraLine(false);

  LandButton(panel, "KXButton6", "přidat / odebrat pozemky"_cp, kLandMargin, 206, 200);
  LandLabel(panel, "KXLabelCelkem", "Oceňované pozemky celkem:"_cp, 210, 242, 186, true);
  const std::tuple<const char*, const char*, const char*, int> totals[3] = {
      {"KXDoubleEditPlocha", "Plocha celkem", "m2", 0},
      {"KXDoubleEditCena", "Celkova cena", "Kč"_cp, 0},
      {"KXDoubleEditCenaB", "Celkova cena B", "Kč"_cp, 0}};
  // The first total starts 8 pixels after the caption, which ends at 210 + 186 = 396, and the
  // others follow in steps of 160: 404, 564, 724.
  int left = 404;
  for (const auto& [name, path, unit, decimals] : totals) {
    LandNumber(panel, name, path, left, 238, 110, decimals, true);
    // The unit gets the edit's name with "Unit" added, so it can be found together with it, for
    // instance KXDoubleEditCenaUnit. The temporary string lives until the call returns, and by
    // then the name has been copied.
    LandLabel(panel, (std::string(name) + "Unit").c_str(), unit, left + 114, 242, 30);
    left += 160;
  }
  // Ties the panel to the sheet's height; the button and the totals under the sheet are already
  // placed at this point.
  FollowSheetHeight(panel, parcels_);
  LandStackAdd(content, panel);
}

// Builds three stacks, for values, influences and units, each with a panel for the current and one
// for the future state. All current sheets show the list "Ostatni stavby" and all future ones
// "Ostatni stavby BS", so the three stacks are different views of the same two lists. In others_,
// sheet KXSheetN sits at index N - 1; that puts the future state first in the values pair (0) and
// second in the other two (3 and 5).
void TPozemkyPMMainFrame::BuildOtherStructures(QWidget* content) {
  TKXPanel* values = LandStack(content, "KXPanel17");
  LandStackAdd(values, LandStatePanel(values, "KXPanel17Current", "KXLabel6", "Věcná hodnota ostatních staveb"_cp,
                                      others_[1],
                                      [](QWidget* p) { return LandValueSheet(p, "KXSheet2", "Ostatni stavby", true); },
                                      "KXButton9", kLandFromFuture));
  LandStackAdd(values, LandStatePanel(values, "KXPanel16", "KXLabel7",
                                      "Věcná hodnota ostatních staveb pro budoucí stav"_cp, others_[0],
                                      [](QWidget* p) { return LandValueSheet(p, "KXSheet1", "Ostatni stavby BS", false); },
                                      "KXButton8", kLandFromCurrent));
  // The legend belongs to the stack, not to either state, so it remains when the panel of one
  // state is hidden.
  TKXPanel* valuesLegend = LandPanel(values, "KXPanel17Legend", 22);
  LandLabel(valuesLegend, "KXLabelNNTH1", "Legenda: NNTH - nemovitost navyšuje/ovlivňuje tržní hodnotu"_cp,
            kLandMargin, 2, 600);
  LandStackAdd(values, valuesLegend);
  LandStackAdd(content, values);

  TKXPanel* influences = LandStack(content, "KXPanel12");
  // Writes slot 2 for the current state; the future state below takes slot 3.
  LandStackAdd(influences,
               LandStatePanel(influences, "KXPanel12Current", "KXLabel17", "Ostatní stavby s cenovým vlivem na <ocu>"_cp,
                              others_[2], [](QWidget* p) { return LandInfluenceSheet(p, "KXSheet3", "Ostatni stavby"); },
                              "KXButton13", kLandFromFuture));
  LandStackAdd(influences, LandStatePanel(influences, "KXPanel29", "KXLabel11",
                                          "Ostatní stavby s cenovým vlivem na <ocu> (budoucí stav)"_cp, others_[3],
                                          [](QWidget* p) { return LandInfluenceSheet(p, "KXSheet4", "Ostatni stavby BS"); },
                                          "KXButton5", kLandFromCurrent));
  LandStackAdd(content, influences);

  // The units stack has the same build as the values one, with LandUnitSheet in place of
  // LandValueSheet.
  TKXPanel* units = LandStack(content, "KXPanel33");
  LandStackAdd(units, LandStatePanel(units, "KXPanel33Current", "KXLabel28", "Věcná hodnota ostatních jednotek"_cp,
                                     others_[4],
                                     [](QWidget* p) { return LandUnitSheet(p, "KXSheet5", "Ostatni stavby", true); },
                                     "KXButton11", kLandFromFuture));
  LandStackAdd(units, LandStatePanel(units, "KXPanel40", "KXLabel29",
                                     "Věcná hodnota ostatních jednotek pro budoucí stav"_cp, others_[5],
                                     [](QWidget* p) { return LandUnitSheet(p, "KXSheet6", "Ostatni stavby BS", false); },
                                     "KXButton12", kLandFromCurrent));
  TKXPanel* unitsLegend = LandPanel(units, "KXPanel33Legend", 22);
  LandLabel(unitsLegend, "KXLabelNNTH2", "Legenda: NNTH - nemovitost navyšuje/ovlivňuje tržní hodnotu"_cp,
            kLandMargin, 2, 600);
  LandStackAdd(units, unitsLegend);
  LandStackAdd(content, units);
}

void TPozemkyPMMainFrame::BuildUnitPrices(QWidget* content) {
  // Two panels share this stack, one for a single manual unit price and one for preset prices by
  // kind of land, so either can be hidden without leaving a gap.
  TKXPanel* panel = LandStack(content, "KXPanel2");
  TKXPanel* manual = LandPanel(panel, "KXPanel10", 62);
  auto* manualCheck = new TKXCheckBox(manual);
  manualCheck->setObjectName("KXCheckBox1");
  manualCheck->Reference = "IsUJC";
  manualCheck->SetText("Stanovit jednotkovou cenu manuálně"_cp);
  manualCheck->setGeometry(kLandMargin, 6, 300, 20);
  LandLabel(manual, nullptr, "Jednotková cena oceňovaných pozemků:"_cp, kLandMargin, 35, 260);
  // Shows the same UJC as KXDoubleEditUJC under the comparables, which is why ReadAverages reloads
  // both. It is created read-only, whatever the check box above it holds in the data.
  LandNumber(manual, "KXDoubleEdit1", "UJC", kLandMargin + 264, 32, 110, 2, true);
  LandLabel(manual, nullptr, "Kč/m2"_cp, kLandMargin + 380, 35, 50);
  LandStackAdd(panel, manual);

  TKXPanel* preset = LandPanel(panel, "KXPanel32", 215);
  LandLabel(preset, nullptr, "Stanovit jednotkovou cenu oceňovaných pozemků"_cp, kLandMargin, 4, 400, true);
  const std::tuple<const char*, const char*> kinds[7] = {
      {"orná půda"_cp, "JC orna"},  {"travní porost"_cp, "JC travni porost"}, {"vinice", "JC vinice"},
      {"chmelnice", "JC chmelnice"}, {"sady", "JC sady"}, {"lesy", "JC lesy"},
      {"ostatní"_cp, "JC ostatni"}};
  // Two kinds to a row: i % 2 picks the column and i / 2 the row. The seventh, i = 6, stands alone
  // in the left column at 28 + 3 * 28 = 112 and ends at 134, above the buttons at 144; two more
  // kinds would need the buttons and the panel height moved.
  for (int i = 0; i < 7; ++i) {
    const auto& [caption, path] = kinds[i];
    const int left = kLandMargin + (i % 2) * 300;
    const int top = 28 + (i / 2) * 28;
    LandLabel(preset, nullptr, caption, left, top + 3, 110);
    // The edits are named by their place in the table, KXDoubleEditJC1 to KXDoubleEditJC7.
    // Reordering the table would attach a name to a different price.
    TKXDoubleEdit* price =
        LandNumber(preset, (std::string("KXDoubleEditJC") + std::to_string(i + 1)).c_str(), path, left + 114, top, 110,
                   2, false);
    price->MaxValue = kLandMaxUnitPrice;
    LandLabel(preset, nullptr, "Kč/m2"_cp, left + 230, top + 3, 50);
  }
  // The two buttons share a row: this one runs from 8 to 448, the next from 458 to 798.
  LandButton(preset, "KXButton7", "Nastavit jednotkové ceny pozemků podle přednastavených cen"_cp, kLandMargin, 144,
             440);
  LandButton(preset, "KXButton10", "Převzít jednotkové ceny z předchozích pozemků"_cp, kLandMargin + 450, 144, 340);
  // Kept in a member, unlike the labels around it, so the frame can reach the link after the
  // layout is built.
  priceMap_ = new TKXHyperLink(preset);
  priceMap_->setObjectName("KXHyperLink1");
  priceMap_->SetCaption("Informaci o cenách zemědělských pozemků pro dané k.ú. naleznete na  cenové mapě půdy"_cp);
  priceMap_->SetUrl(kLandPriceMapUrl);
  priceMap_->setGeometry(kLandMargin, 184, 700, 20);
  LandStackAdd(panel, preset);
  LandStackAdd(content, panel);
}

void TPozemkyPMMainFrame::BuildLandCard(QWidget* content) {
  // A panel of its own at the end of the stack, so the command stays in place whichever of the
  // panels above are hidden. KXButton1Click fills the card from the appraisal and opens it.
  TKXPanel* panel = LandPanel(content, "KXPanelOuter4", 40);
  LandButton(panel, "KXButton1",
             "Zobrazit kartu oceňovaného pozemku před uložením do databáze porovnatelných nemovitých věcí"_cp,
             kLandMargin, 6, 720);
  LandStackAdd(content, panel);
}
