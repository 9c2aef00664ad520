/*
 * Shows and edits a building's construction elements in a sheet, with completion and demolition
 * totals below it. The constructor builds the panels and connects the events; SetLayout then
 * chooses variant, columns and panels and loads the data. An edit first changes the element, then
 * Recalculate signals whoever computes, and then the sheet and totals are read again. Handlers
 * turn a row number into its data object through Element and stop when it gives null. The layout
 * is kept in variant_, columnShown_ and manualCompletionAllowed_, which the later event handlers
 * read.
 */
#include "appraisal/methods/cost/forms/VecnaVybaveniFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/elements/ConstructionRows.h"
#include "appraisal/methods/cost/forms/VecnaAnalytikaFrame.h"
#include "appraisal/methods/cost/forms/VecnaDetail.h"
#include "appraisal/methods/cost/forms/VlozKonstr.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int kVybaveniWidth = 1040;
constexpr int kVybaveniSheetHeight = 420;
constexpr int kVybaveniRow = 28;
constexpr std::uint8_t kVybaveniVariantRegulation = 1;
constexpr std::uint8_t kVybaveniVariantBudget = 2;
// "Posouzeni nakladu": construction and demolition costs stated by the appraiser.
constexpr std::uint8_t kVybaveniAppraiserCosts = 2;

// The column table: item, caption, kind, width and the variants (bits 0 to 2) showing it.
struct VybaveniColumnDesign {
  // The item of the element's data that the column shows; empty for unit and button columns, which
  // show staticText instead.
  const char* reference;
  const char* caption;
  TGridColumnType type;
  int width;
  // Bit n stands for variant n: 0b011 shows the column in variants 0 and 1 and hides it in the
  // budget variant, 2.
  std::uint8_t variants;
  const char* staticText;
};

constexpr std::uint8_t kVybaveniAllVariants = 0b111;

const VybaveniColumnDesign* VybaveniColumns() {
  // The position in this table is the column's index in the sheet, so the order has to match the
  // column constants the handlers use. A missing entry would have a null caption, which BuildSheet
  // reads.
  static const VybaveniColumnDesign columns[TFVecnaVybaveniFrame::kColumnCount] = {
      {"Konstrukce", "č."_cp, gctStatic, 28, kVybaveniAllVariants, nullptr},
      {"Název konstrukce"_cp, "název konstrukce"_cp, gctStatic, 200, kVybaveniAllVariants, nullptr},
      {"ZP", "o.p.", gctEdit, 56, 0b011, nullptr},
      {"", "", gctStatic, 16, 0b011, "%"},
      {"Popis", "popis konstrukce", gctEdit, 212, kVybaveniAllVariants, nullptr},
      {"", "", gctButton, 24, kVybaveniAllVariants, "..."},
      {"Manual", "X", gctCheck, 22, 0b001, nullptr},
      {"S1", "P", gctCheck, 22, 0b010, nullptr},
      {"S2", "S", gctCheck, 22, 0b010, nullptr},
      {"S3", "N", gctCheck, 22, 0b010, nullptr},
      {"S4", "C", gctCheck, 22, 0b011, nullptr},
      {"", "detail", gctButton, 44, 0b010, ". . ."},
      {"Cena", "cena konstr.", gctEdit, 90, kVybaveniAllVariants, nullptr},
      {"", "", gctStatic, 22, kVybaveniAllVariants, "Kč"_cp},
      {"Rozestavenost", "rozestav.", gctEdit, 72, kVybaveniAllVariants, nullptr},
      {"", "", gctStatic, 16, kVybaveniAllVariants, "%"},
      {"Bouraci_prace", "bour. p.", gctEdit, 56, kVybaveniAllVariants, nullptr},
      {"", "", gctStatic, 16, kVybaveniAllVariants, "%"},
      {"KDR", "KDR", gctCheck, 34, kVybaveniAllVariants, nullptr},
      {"", "uprav", gctButton, 46, 0b100, "uprav"},
      {"", "smaž"_cp, gctButton, 46, 0b100, "smaž"_cp},
  };
  return columns;
}

// The pictures of the catalogue's classes in the description menu: sub-standard, standard,
// above-standard, missing, and (at 8) a description the appraiser typed before.
QIcon VybaveniClassIcon(const char* letter, QColor color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color.darker(140));
  painter.setBrush(color);
  painter.drawRoundedRect(1, 1, 14, 14, 3, 3);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(1, 1, 14, 14), Qt::AlignCenter, letter);
  return QIcon(pixmap);
}

void FillClassImages(TCustomImageList& images) {
  const struct {
    const char* letter;
    QColor color;
  } classes[] = {{"P", QColor(200, 120, 40)}, {"S", QColor(60, 130, 60)}, {"N", QColor(50, 90, 170)},
                 {"C", QColor(150, 150, 150)}};
  // The index in the list is the icon number an offered description carries: P, S, N and C get 0
  // to 3. Empty icons fill 4 to 7 so that U lands on 8.
  for (const auto& shown : classes) images.Add(VybaveniClassIcon(shown.letter, shown.color));
  while (images.Count() < 8) images.Add(QIcon());
  images.Add(VybaveniClassIcon("U", QColor(130, 80, 150)));
}

TKXPanel* VybaveniPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->resize(kVybaveniWidth, height);
  return panel;
}

TKXLabel* VybaveniLabel(QWidget* parent, const char* name, const char* text, int left, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(left, 6, width, DefaultControlHeight);
  return label;
}

TKXDoubleEdit* VybaveniTotal(QWidget* parent, const char* name, const char* reference, int left, int decimals) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->allowedNaN = true;
  edit->setGeometry(left, 3, 100, DefaultControlHeight);
  return edit;
}

TKXCheckBox* VybaveniCheck(QWidget* parent, const char* name, const char* reference, const char* text, int left,
                           int width) {
  auto* box = new TKXCheckBox(parent);
  box->setObjectName(name);
  box->Reference = reference;
  box->SetText(text);
  box->setGeometry(left, 3, width, DefaultControlHeight);
  return box;
}

TKXButton* VybaveniButton(QWidget* parent, const char* name, const char* caption, int left, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, 3, width, 26);
  return button;
}

}  // namespace

// ArrangePanels finds the panels by name, so it runs after everything is built. All columns count
// as shown until SetLayout makes the real choice.
TFVecnaVybaveniFrame::TFVecnaVybaveniFrame(QWidget* parent)
    : TKXFrame(parent), classImages_(std::make_unique<TCustomImageList>()) {
  setObjectName("FVecnaVybaveniFrame");
  FillClassImages(*classImages_);
  columnShown_.fill(true);
  BuildSheet();
  BuildTotals();
  BuildButtons();
  descriptionMenu_ = new TKXPopupMenu(this);
  descriptionMenu_->setObjectName("PopisMenu");
  descriptionMenu_->Images = classImages_.get();
  connect(descriptionMenu_, &QMenu::triggered, this, [this](QAction* item) { DescriptionMenuClick(item); });
  ConnectSheet();
  Loaded();
  ArrangePanels();
}

TFVecnaVybaveniFrame::~TFVecnaVybaveniFrame() = default;

void TFVecnaVybaveniFrame::BuildSheet() {
  TKXPanel* panel = VybaveniPanel(this, "VybaveniPanel", kVybaveniSheetHeight);
  sheet_ = new TKXSheet(panel);
  sheet_->setObjectName("VybaveniSheet");
  sheet_->Reference = "Vybaveni";
  sheet_->ExtraLineText = "Poklepáním přidáte další konstrukci"_cp;
  sheet_->setGeometry(6, 4, kVybaveniWidth - 12, kVybaveniSheetHeight - 8);
  QFont header = sheet_->font();
  header.setBold(true);
  sheet_->SetHeaderFont(header);
  const VybaveniColumnDesign* designs = VybaveniColumns();
  for (int i = 0; i < kColumnCount; ++i) {
    const VybaveniColumnDesign& design = designs[i];
    TGridColumn* column = sheet_->Columns.Add();
    column->Name = (std::string("Col") + std::to_string(i)).c_str();
    column->SetCaption(design.caption);
    column->SetReference(design.reference);
    column->SetColumnType(design.type);
    column->SetWidth(design.width);
    if (design.staticText) column->StaticText = design.staticText;
    if (design.type == gctCheck) column->SetCaptionAlignment(taCenter);
  }
  TGridColumn* share = sheet_->Columns[kShareColumn];
  share->DblDecimalPlaces = 2;
  share->DblDecimalPlacesFixed = true;
  // The share is shown but not typed; ShowComputedValues reads it again after a calculation.
  share->Enabled = false;
  share->SetContentAlignment(taRightJustify);
  for (int col : {int(kPriceColumn), int(kCompletionColumn), int(kDemolitionColumn)}) {
    sheet_->Columns[col]->SetContentAlignment(taRightJustify);
    // The heading spans the unit's column beside it, which has none of its own.
    sheet_->Columns[col]->HeaderColSpan = 1;
    sheet_->Columns[col]->AllowedNaN = true;
  }
  sheet_->Columns[kCompletionColumn]->DblDecimalPlaces = 2;
  sheet_->Columns[kDemolitionColumn]->DblDecimalPlaces = 2;
  // The widths were set for another platform's fonts: a heading of its own column that the
  // desktop's bold font makes wider gets the room it needs.
  const QFontMetrics headings(header);
  // Headings that span the unit column are left out, and so are columns without a caption. In a
  // column of 44 a heading of 50 pixels widens it to 54, while one of 30 leaves it at 44.
  for (int i = 0; i < kColumnCount; ++i) {
    TGridColumn* column = sheet_->Columns[i];
    if (column->HeaderColSpan == 0 && designs[i].caption[0] != 0)
      column->SetWidth(std::max(column->GetWidth(), headings.horizontalAdvance(AnsiToQString(designs[i].caption)) + 4));
  }
}

void TFVecnaVybaveniFrame::BuildTotals() {
  TKXPanel* legend = VybaveniPanel(this, "LegendaPanel", 24);
  legend_ = VybaveniLabel(legend, "LegendaLabel", "", 8, kVybaveniWidth - 16);
  legend_->move(8, 2);

  // Common left edge for the three total rows: each edit starts at 260 and is 100 wide, and its
  // unit follows at 366, so the rows line up.
  constexpr int kCaption = 250;
  TKXPanel* completion = VybaveniPanel(this, "RozestavenostPanel", kVybaveniRow);
  VybaveniLabel(completion, "CelkemLabel", "Celkem:", 8, kCaption);
  completionTotal_ = VybaveniTotal(completion, "KXDoubleEdit1", "Rozestavenost", kCaption + 10, 2);
  VybaveniLabel(completion, "CelkemProcento", "%", kCaption + 116, 20);
  completionManualCaption_ = VybaveniLabel(completion, "ManualneLabel", "Zadat manuálně:"_cp, kCaption + 150, 110);
  completionManual_ = VybaveniCheck(completion, "KXCheckBox1", "IsRozestavenostManualne", "", kCaption + 262, 24);

  TKXPanel* demolition = VybaveniPanel(this, "BouraniPanel", kVybaveniRow);
  VybaveniLabel(demolition, "BouraniLabel", "Celkové bourací práce:"_cp, 8, kCaption);
  demolitionTotal_ = VybaveniTotal(demolition, "KXDoubleEdit2", "Bourani", kCaption + 10, 2);
  VybaveniLabel(demolition, "BouraniProcento", "%", kCaption + 116, 20);
  demolitionManual_ =
      VybaveniCheck(demolition, "KXCheckBox11", "IsBouraniManual", "Zadat manuálně"_cp, kCaption + 150, 140);

  TKXPanel* cost = VybaveniPanel(this, "NakladyPanel", kVybaveniRow);
  VybaveniLabel(cost, "NakladyLabel", "Celkové náklady na bourací práce:"_cp, 8, kCaption);
  demolitionCost_ = VybaveniTotal(cost, "KXDoubleEdit3", "Celkove_naklady", kCaption + 10, 0);
  VybaveniLabel(cost, "NakladyKc", "Kč"_cp, kCaption + 116, 20);
  demolitionCostManual_ =
      VybaveniCheck(cost, "KXCheckBox10", "IsCelkoveNakladyManual", "Zadat manuálně"_cp, kCaption + 150, 140);

  completionManual_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox1ChangeData(s, v, l); };
  demolitionCostManual_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox10ChangeData(s, v, l); };
  demolitionManual_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox11ChangeData(s, v, l); };
  for (TKXDoubleEdit* total : {completionTotal_, demolitionTotal_, demolitionCost_})
    total->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
      // Loading sets the totals too. Without this check the reload that follows a calculation
      // would ask for the next calculation.
      if (!fromLoaded) Recalculate();
    };
}

void TFVecnaVybaveniFrame::BuildButtons() {
  TKXPanel* buttons = VybaveniPanel(this, "TlacitkaPanel", 34);
  completionZero_ = VybaveniButton(buttons, "KXButton5", "Nastavit rozestavěnost na 0 %"_cp, 8, 240);
  completionFull_ = VybaveniButton(buttons, "KXButton6", "Nastavit rozestavěnost na 100 %"_cp, 256, 240);
  summary_ = VybaveniButton(buttons, "KXButton7", "Vložit výčet konstrukcí do popisu"_cp, 504, 260);
  // The panels below the sheet have to move whenever its height changes. ArrangePanels resizes the
  // sheet's panel and not the sheet, so this event does not set itself off.
  sheet_->OnResize = [this](TSheetModel*) { ArrangePanels(); };
  completionZero_->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  completionFull_->OnClick = [this](TKXWinControl*) { KXButton6Click(); };
  summary_->OnClick = [this](TKXWinControl*) { KXButton7Click(); };

  TKXPanel* standard = VybaveniPanel(this, "StandardPanel", 76);
  VybaveniLabel(standard, "StandardLabel", "Popis standardu:", 8, 240);
  auto* box = new TKXPanel(standard);
  box->SetBevelOuter(bvLowered);
  box->setGeometry(8, 28, kVybaveniWidth - 16, 44);
  standard_ = new TKXMemo(box);
  standard_->setObjectName("PopisStandardu");
  standard_->SetAutoWrap(true);
  standard_->setGeometry(4, 2, box->width() - 8, box->height() - 4);
}

// The lambdas only fit the sheet's event signatures to the handlers. The handlers work by row and
// column number, so the string argument is dropped.
void TFVecnaVybaveniFrame::ConnectSheet() {
  sheet_->OnSelect = [this](TKXWinControl*) { VybaveniSheetSelect(); };
  sheet_->OnButtonClick = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    VybaveniSheetButtonClick(s, row, col);
  };
  sheet_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    VybaveniSheetEditControlEnable(sheet_, row, col, enabled);
  };
  sheet_->OnColumnShow = [this](TSheetModel* s, int col, const AnsiString&, bool& visible) {
    VybaveniSheetColumnShow(s, col, visible);
  };
  sheet_->OnLineInserted = [this](TSheetModel* s, TKXDataObject* line, TKXDataObject*, int) {
    VybaveniSheetLineInserted(s, line);
  };
  sheet_->OnLineDeleted = [this](TSheetModel* s, int row, TKXDataObject* item) { VybaveniSheetLineDeleted(s, row, item); };
  sheet_->OnDataChanged = [this](TSheetModel* s, int row, int col, const AnsiString&) {
    VybaveniSheetDataChanged(s, row, col);
  };
  sheet_->OnCanInsertLine = [this](TSheetModel* s, int index, bool& can) { VybaveniSheetCanInsertLine(s, index, can); };
  sheet_->OnCanDeleteLine = [this](TSheetModel* s, int index, bool& can) { VybaveniSheetCanDeleteLine(s, index, can); };
}

// The order of steps matters: the column table sets columnShown_, ShowByState overrides part of it
// and needs manualCompletionAllowed_, and only then is the sheet asked to check its columns. The
// panels are arranged after their visibility is settled.
void TFVecnaVybaveniFrame::SetLayout(const AppraisalCodes& codes, std::uint8_t variantIndex) {
  variant_ = variantIndex;
  if (variant_ == kVybaveniVariantBudget) {
    // The budget variant keeps its rows in another list. The sheet is recreated so that BoundList,
    // and with it Elements and Element, follows the new reference.
    sheet_->Reference = "Skladba";
    sheet_->RecreateSheet();
  }
  const VybaveniColumnDesign* designs = VybaveniColumns();
  // Variant 1 gives the mask 0b010: the ratings with 0b010 and the share with 0b011 are shown,
  // while the Manual column with 0b001 and the edit and delete buttons with 0b100 are not.
  for (int col = 0; col < kColumnCount; ++col) columnShown_[col] = designs[col].variants & (1u << (variant_ % 3));
  legend_->SetText(variant_ == kVybaveniVariantRegulation
                       ? "LEGENDA: o.p. ... objemový podíl konstrukce, P ... podstandard, S ... standard, N ... nadstandard, C ... nevyskytuje se"_cp
                       : "LEGENDA: X ... stanovit cenu konstrukce manuálně, C ... chybějící konstrukce"_cp);
  manualCompletionAllowed_ = CostMethodSettings(codes.methodology)->manualReadiness != 0;
  ShowByState(codes);
  sheet_->CheckColVisibility();
  ArrangePanels();
  Refresh();
}

// Which columns, totals and buttons the building state shows (the state class of the title
// page; a separate future state shows no completion or demolition at all).
void TFVecnaVybaveniFrame::ShowByState(const AppraisalCodes& codes) {
  TKXDataObject* method = GetDataObject();
  const bool future = method && method->GetBool("IsFuture");
  // Both cost types stay 0 when there is no review or no costs record, which hides the
  // reconstruction column and the demolition cost.
  std::uint8_t constructionCosts = 0;
  std::uint8_t demolitionCosts = 0;
  if (TKXReview* review = FindDocumentContext(this)) {
    if (TKXDataObject* costs = review->GetRootData().GetDataObject("Posouzeni nakladu")) {
      constructionCosts = costs->GetByte("Typ konstrukce");
      demolitionCosts = costs->GetByte("Typ bourani");
    }
  }
  bool completion = false;
  bool demolition = false;
  bool reconstruction = false;
  bool demolitionCost = false;
  // Class 2 turns on completion alone. Class 3, when not future, turns on completion and
  // demolition, and a cost type of 2 adds the reconstruction column or the demolition cost, each
  // on its own. Any other class leaves all four off.
  if (codes.stateClass == 2) {
    completion = true;
  } else if (codes.stateClass == 3 && !future) {
    completion = demolition = true;
    reconstruction = constructionCosts == kVybaveniAppraiserCosts;
    demolitionCost = demolitionCosts == kVybaveniAppraiserCosts;
  }
  // This replaces what SetLayout took from the column table, so it has to come after that loop. A
  // value column and the unit column right of it are switched together, or a lone percent sign
  // would remain.
  columnShown_[kCompletionColumn] = columnShown_[kCompletionColumn + 1] = completion;
  columnShown_[kDemolitionColumn] = columnShown_[kDemolitionColumn + 1] = demolition;
  columnShown_[kReconstructionColumn] = reconstruction;
  findChild<TKXPanel*>("RozestavenostPanel")->setVisible(completion);
  findChild<TKXPanel*>("BouraniPanel")->setVisible(demolition);
  findChild<TKXPanel*>("NakladyPanel")->setVisible(demolitionCost);
  completionManual_->setVisible(manualCompletionAllowed_);
  completionManualCaption_->setVisible(manualCompletionAllowed_);
  completionZero_->setVisible(completion);
  completionFull_->setVisible(completion);
}

void TFVecnaVybaveniFrame::ArrangePanels() {
  // The summary button is the last of the buttons to be made; before it exists there is nothing
  // complete to arrange.
  if (!summary_) return;
  const bool regulation = variant_ == kVybaveniVariantRegulation;
  // The order here is the order on screen, and the names must equal the object names given in the
  // Build methods, since the lookups are used unchecked. isVisibleTo asks about visibility inside
  // this frame, so the choice made by ShowByState counts even while the frame itself is not on
  // screen.
  const struct {
    const char* name;
    bool shown;
  } order[] = {{"VybaveniPanel", true},
               {"LegendaPanel", true},
               {"RozestavenostPanel", findChild<TKXPanel*>("RozestavenostPanel")->isVisibleTo(this)},
               {"BouraniPanel", findChild<TKXPanel*>("BouraniPanel")->isVisibleTo(this)},
               {"NakladyPanel", findChild<TKXPanel*>("NakladyPanel")->isVisibleTo(this)},
               {"TlacitkaPanel", true},
               {"StandardPanel", regulation}};
  // The sheet grows with its rows; the window scrolls the frame.
  TKXPanel* sheetPanel = findChild<TKXPanel*>("VybaveniPanel");
  // The sheet stands 4 pixels below the panel's top, and the 8 leave as much under it. A sheet 600
  // high makes the panel 608 high and puts the legend at y 608.
  sheetPanel->resize(kVybaveniWidth, sheet_->height() + 8);
  // The buttons shown stand side by side from the left.
  int left = 8;
  // With both completion buttons shown the left edges are 8, 256 and 504; with both hidden the
  // summary button moves to 8.
  for (TKXButton* button : {completionZero_, completionFull_, summary_}) {
    if (button->isHidden()) continue;
    button->move(left, button->y());
    left += button->width() + 8;
  }
  int top = 0;
  for (const auto& panel : order) {
    TKXPanel* shown = findChild<TKXPanel*>(panel.name);
    shown->setVisible(panel.shown);
    if (!panel.shown) continue;
    shown->move(0, top);
    top += shown->height();
  }
  resize(kVybaveniWidth, top);
}

// Rebuilds the whole sheet, so handlers that touch a single row repaint just that line instead.
void TFVecnaVybaveniFrame::Refresh() {
  ReloadRows();
  ReloadTotals();
}

TKXList* TFVecnaVybaveniFrame::Elements() const { return sheet_->BoundList(); }

// Gives null when the sheet has no list or the row lies outside it, for example below the last
// element. The range is checked before the cast to 16 bits, which would otherwise turn -1 into
// 65535.
TKXDataObject* TFVecnaVybaveniFrame::Element(int row) const {
  TKXList* rows = Elements();
  if (!rows || row < 0 || row >= rows->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(row))->GetInternalData());
}

// The frame computes nothing itself. Callers read rows and totals again right after this returns,
// so the connected slot has to finish its work within the emit.
void TFVecnaVybaveniFrame::Recalculate() {
  emit RecalculateRequested();
}

void TFVecnaVybaveniFrame::ReloadRows() { sheet_->RecreateSheet(); }

// Meant for the time after a calculation: it reads only the share and price columns and the totals
// again, so the sheet is not rebuilt as it is in Refresh.
void TFVecnaVybaveniFrame::ShowComputedValues() {
  for (int col : {int(kShareColumn), int(kPriceColumn)}) sheet_->ReloadColumn(col);
  ReloadTotals();
}

void TFVecnaVybaveniFrame::ReloadTotals() {
  const std::initializer_list<TKXWinControl*> totals = {completionTotal_, completionManual_, demolitionTotal_,
                                                         demolitionManual_, demolitionCost_, demolitionCostManual_};
  for (TKXWinControl* control : totals) control->GetData();
  TKXDataObject* method = GetDataObject();
  // Whether a total can be typed follows the stored flags, not the check boxes. Completion also
  // needs the methodology to allow manual entry, and without a data object all three totals are
  // locked.
  const bool manualCompletion = method && method->GetBool("IsRozestavenostManualne");
  completionTotal_->setEnabled(manualCompletionAllowed_ && manualCompletion);
  demolitionTotal_->setEnabled(method && method->GetBool("IsBouraniManual"));
  demolitionCost_->setEnabled(method && method->GetBool("IsCelkoveNakladyManual"));
}

// One window may hold analytic frames of several methods. Those to refresh are the ones bound to
// the very same data object as this frame.
void TFVecnaVybaveniFrame::RefreshAnalyticRows() {
  QWidget* top = window();
  for (TFVecnaAnalytikaFrame* analytic : top->findChildren<TFVecnaAnalytikaFrame*>())
    if (analytic->GetDataObject() == GetDataObject()) analytic->Refresh();
}

// The standard description of an element is not settled: the box stays empty rather than
// showing a placeholder to the appraiser.
void TFVecnaVybaveniFrame::VybaveniSheetSelect() { standard_->SetText(""); }

// Answers from columnShown_, so a change there takes effect once the sheet checks its columns
// again. A column outside the table keeps the sheet's own choice.
void TFVecnaVybaveniFrame::VybaveniSheetColumnShow(TSheetModel*, int col, bool& visible) {
  if (col >= 0 && col < kColumnCount) visible = columnShown_[col];
}

void TFVecnaVybaveniFrame::VybaveniSheetEditControlEnable(TSheetModel*, int row, int col, eEnableCell& enabled) {
  TKXDataObject* element = Element(row);
  if (!element) return;
  static const char* const ratings[] = {"S1", "S2", "S3"};
  switch (col) {
    case kSubstandardColumn:
    case kSubstandardColumn + 1:
    case kAboveStandardColumn:
      // The rating columns stand side by side in the order of the array, so the difference of 0, 1
      // or 2 picks S1, S2 or S3. A rating that is set becomes read-only: a click cannot clear it
      // and leave the row without one, but another rating can still be ticked.
      enabled = element->GetBool(ratings[col - kSubstandardColumn]) ? ecReadOnly : ecEnabled;
      break;
    case kMissingColumn:
      enabled = ecEnabled;
      break;
    case kPriceColumn:
      // The condition groups as (Manual or budget), so in the budget variant the price can be
      // typed whatever the row's flag says.
      enabled = element->GetBool("Manual") || variant_ == kVybaveniVariantBudget ? ecEnabled : ecDisabled;
      break;
    case kEditColumn:
    case kDeleteColumn:
      // Hidden rather than disabled, so rows that do not allow these actions show no button at
      // all.
      enabled = element->GetBool("S5") || variant_ == kVybaveniVariantBudget ? ecEnabled : ecHidden;
      break;
    default:
      break;
  }
}

void TFVecnaVybaveniFrame::VybaveniSheetCanInsertLine(TSheetModel*, int index, bool& can) {
  if (variant_ == kVybaveniVariantBudget) return;
  TKXList* rows = Elements();
  // A new element may only go after the last one, never between existing rows. In the budget
  // variant the value passed in by the sheet is kept.
  can = rows && index >= rows->GetCount();
}

void TFVecnaVybaveniFrame::VybaveniSheetCanDeleteLine(TSheetModel*, int index, bool& can) {
  if (variant_ == kVybaveniVariantBudget) return;
  can = CanDeleteElement(Element(index));
}

// Returns true only when the dialog was confirmed. The dialog works on the element itself, so a
// caller that needs to undo a cancelled edit has to keep a copy.
bool TFVecnaVybaveniFrame::EditElement(TKXDataObject* element) {
  // Has to come before the dialog is constructed, because the element is handed to the next form
  // that is made.
  SetNextFormData(element, nullptr);
  auto dialog = std::make_unique<TFVlozKonstr>(nullptr);
  dialog->Setup(variant_, GetDataObject());
  return RunFormModal(*dialog) == TFVlozKonstr::kResultOk;
}

void TFVecnaVybaveniFrame::VybaveniSheetLineInserted(TSheetModel*, TKXDataObject* line) {
  TKXDataObject* method = GetDataObject();
  TKXList* rows = Elements();
  if (!method || !rows || !line) return;
  // The sheet has already put the line into the list, so the count includes it: after 12 elements
  // the new one is marked with 13.
  MarkAddedElement(line, rows->GetCount());
  if (!EditElement(line)) {
    // Cancelling the dialog adds nothing: the empty row the sheet made goes again.
    for (std::uint16_t i = 0; i < rows->GetCount(); ++i)
      if (rows->GetItem(i)->GetInternalData() == line) {
        // Extract takes the item out of the list without destroying it, hence the delete. The loop
        // ends here because the indexes behind it have shifted.
        delete rows->Extract(i);
        break;
      }
    ReloadRows();
    return;
  }
  // The analytic row is made only after the dialog is confirmed, so a cancelled insertion has none
  // to take back.
  InsertAnalyticRow(method, line);
  RefreshAnalyticRows();
  Recalculate();
  Refresh();
}

void TFVecnaVybaveniFrame::VybaveniSheetLineDeleted(TSheetModel*, int, TKXDataObject* item) {
  TKXDataObject* method = GetDataObject();
  if (!method || !item) return;
  // The removed element can still be read here and tells which number has gone. The rows are
  // renumbered before the calculation, so that it works with the final numbers.
  RenumberAfterElementDeletion(method, Elements(), item->GetByte("Konstrukce"));
  RefreshAnalyticRows();
  Recalculate();
  Refresh();
}

void TFVecnaVybaveniFrame::AskToDelete(int row) {
  TKXDataObject* element = Element(row);
  if (!element) return;
  const TKXString question = DeleteRowQuestion(element->GetByte("Konstrukce"), element->GetString("Název konstrukce"_cp));
  // Any answer but Yes leaves the row alone. The work that follows a deletion sits in
  // VybaveniSheetLineDeleted and not here.
  if (ShowMessageBox(question.c_str(), "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES) sheet_->DeleteLine(row);
}

void TFVecnaVybaveniFrame::OpenDetail(int row) {
  TKXDataObject* element = Element(row);
  if (!element) return;
  SetNextFormData(element, nullptr);
  auto detail = std::make_unique<TFVecnaDetail>(nullptr);
  detail->ShowConstruction();
  RunFormModal(*detail);
  // The detail's part shares take the place of a single rating.
  for (const char* rating : {"S1", "S2", "S3", "S4"}) element->SetBool(rating, false);
  Recalculate();
  sheet_->RepaintLine(row);
  ReloadTotals();
}

void TFVecnaVybaveniFrame::VybaveniSheetButtonClick(TSheetModel*, int row, int col) {
  TKXDataObject* element = Element(row);
  if (!element) return;
  switch (col) {
    case kDescriptionButtonColumn:
      ShowDescriptionMenu(row);
      break;
    case kDetailColumn:
      OpenDetail(row);
      break;
    case kEditColumn: {
      // The dialog edits the row itself; cancelling it puts the row back as it was.
      auto* stored = dynamic_cast<TKXDataClassObject*>(element);
      // A copy can be made only of a TKXDataClassObject; for another kind of element before stays
      // null and the restoring step is skipped.
      std::unique_ptr<TKXDataClassObject> before =
          stored ? std::make_unique<TKXDataClassObject>(*stored) : nullptr;
      // EditElement has to stand first in the condition: with the operands swapped, an element
      // without a copy would never get its dialog.
      if (!EditElement(element) && before) element->Assign(before.get());
      // Runs after a possible restore, so the analytic rows take the name the element really ends
      // up with.
      RenameAnalyticRows(GetDataObject(), element);
      RefreshAnalyticRows();
      Recalculate();
      Refresh();
      break;
    }
    case kDeleteColumn:
      AskToDelete(row);
      break;
    default:
      break;
  }
}

void TFVecnaVybaveniFrame::ShowDescriptionMenu(int row) {
  TKXDataObject* method = GetDataObject();
  TKXDataObject* element = Element(row);
  if (!method || !element) return;
  // popup returns at once and the choice arrives later in DescriptionMenuClick, so the row is
  // remembered here, and offered_ has to stay as it is until then.
  menuRow_ = row;
  descriptionMenu_->clear();
  const TypStavby type = FindTypStavby(std::int32_t(method->GetDword("Typ")));
  // The building type and the element's number decide which descriptions are offered.
  offered_ = EditorVybaveni().OfferedItems(type.kind, 0, element->GetByte("Konstrukce"), type.row);
  for (std::size_t i = 0; i < offered_.size(); ++i) {
    QAction* item = descriptionMenu_->addAction(classImages_->GetIcon(offered_[i].icon),
                                                AnsiToQString(AnsiString(offered_[i].name->c_str())));
    // The action carries its index in offered_, through which the click finds both the name and
    // the class icon.
    item->setData(int(i));
  }
  descriptionMenu_->Loaded();
  // With nothing to offer, the cleared menu is not opened.
  if (offered_.empty()) return;
  const QRect cell = sheet_->CellRect(kDescriptionColumn, row);
  // An empty cell rectangle gives no usable corner, so the menu then opens at the sheet's top
  // left.
  descriptionMenu_->popup(sheet_->mapToGlobal(cell.isEmpty() ? QPoint(0, 0) : cell.bottomLeft()));
}

void TFVecnaVybaveniFrame::DescriptionMenuClick(QAction* item) {
  TKXDataObject* element = Element(menuRow_);
  const int index = item ? item->data().toInt() : -1;
  // The stored row and index are checked again, because the list may have changed while the menu
  // was open. A null action gives -1 and ends here.
  if (!element || index < 0 || index >= int(offered_.size())) return;
  ApplyDescriptionChoice(element, *offered_[std::size_t(index)].name, offered_[std::size_t(index)].icon);
  Recalculate();
  Refresh();
}

void TFVecnaVybaveniFrame::VybaveniSheetDataChanged(TSheetModel*, int row, int col) {
  TKXDataObject* method = GetDataObject();
  TKXDataObject* element = Element(row);
  if (!method || !element) return;
  if (col == kDescriptionColumn) {
    // A typed description is remembered under the equipment type and the element's number. From
    // here on the edit counts as one in the Manual column, so the steps below see that column and
    // not the description.
    EditorVybaveni().RememberVybaveniItem(element->GetString("Popis"), std::uint8_t(method->GetDword("Vybaveni typ")),
                                          element->GetByte("Konstrukce"));
    col = kManualColumn;
  }
  // The row is made consistent before the price is computed from it.
  ApplyElementEdit(element, std::uint8_t(col));
  Recalculate();
  // A change of the missing mark rebuilds all rows; other edits repaint just their own line.
  if (col == kMissingColumn)
    ReloadRows();
  else
    sheet_->RepaintLine(row);
  ReloadTotals();
}

void TFVecnaVybaveniFrame::KXButton5Click() {
  // SetCompletion is given both the method and its elements; the totals and rows then come from
  // the recalculation and the refresh.
  if (TKXDataObject* method = GetDataObject()) SetCompletion(method, Elements(), 0);
  Recalculate();
  Refresh();
}

void TFVecnaVybaveniFrame::KXButton6Click() {
  if (TKXDataObject* method = GetDataObject()) SetCompletion(method, Elements(), 100);
  Recalculate();
  Refresh();
}

void TFVecnaVybaveniFrame::KXButton7Click() {
  const TKXString summary = ElementSummary(Elements());
  // The description editor belongs to another part of the window, so it is looked up by its
  // Reference. The first match takes the text and ends the search; without a match nothing
  // happens.
  for (QWidget* widget : window()->findChildren<QWidget*>()) {
    auto* editor = dynamic_cast<TKXRichText*>(widget);
    if (!editor || editor->Reference != "Description") continue;
    editor->InsertTextAtCP(summary.c_str());
    // The text was put in by code and not typed, so it is stored at once instead of waiting for
    // the editor to do it.
    editor->SetData(nullptr, setStore);
    return;
  }
}

// Switching to manual just unlocks the total and keeps its value as a starting point. When the
// user switches back, the total is computed first and read afterwards, or the old typed value
// would stay on screen. While loading, only the lock is set.
void TFVecnaVybaveniFrame::ManualTotalChanged(TKXDoubleEdit* total, bool manual, bool fromLoaded) {
  total->setEnabled(manual);
  if (fromLoaded || manual) return;
  Recalculate();
  total->GetData();
}

void TFVecnaVybaveniFrame::KXCheckBox1ChangeData(TKXCheckBox*, bool value, bool fromLoaded) {
  // Where the methodology does not allow manual completion, a ticked box counts as unticked and
  // the total stays locked.
  ManualTotalChanged(completionTotal_, value && manualCompletionAllowed_, fromLoaded);
}

void TFVecnaVybaveniFrame::KXCheckBox10ChangeData(TKXCheckBox*, bool value, bool fromLoaded) {
  ManualTotalChanged(demolitionCost_, value, fromLoaded);
}

void TFVecnaVybaveniFrame::KXCheckBox11ChangeData(TKXCheckBox*, bool value, bool fromLoaded) {
  ManualTotalChanged(demolitionTotal_, value, fromLoaded);
}
