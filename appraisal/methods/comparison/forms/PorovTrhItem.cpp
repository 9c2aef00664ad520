/*
 * Builds and runs the window in which one comparable is edited, its controls tied by reference
 * names to the items of a data object. OpenPorovTrhItem brings forward a window that already shows
 * the comparable or builds one, and Setup then picks the layout from the frame's rules. What the
 * user types passes through change handlers that derive the unit prices and the total coefficient
 * and mirror some items into DataValuo. Stepping rebinds the same window to a neighbour in the
 * list. Closing commits the active edit and asks the frame to recalculate, unless the window was
 * detached first.
 */
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/WindowForward.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/methods/comparison/forms/ComparableAppraisalOf.h"
#include "appraisal/methods/comparison/market/ComparableEntry.h"
#include "appraisal/methods/comparison/sources/DatabaseCards.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The content panel's width and the columns of the property rows.
constexpr int kItemWidth = 900;
constexpr int kItemMargin = 8;
constexpr int kItemRow = 28;
constexpr int kItemCaptionWidth = 250;
constexpr int kItemEditWidth = 150;
constexpr int kItemUnitWidth = 70;
// 250 + 150 + 70 and two gaps of 6 make 482. With the margin of 8 the rows end at 490, clear of
// the right column at 560.
constexpr int kItemPropertyWidth = kItemCaptionWidth + kItemEditWidth + kItemUnitWidth + 12;
constexpr int kItemRightColumn = 560;

constexpr const char* kItemCoefficientNote =
    "Koeficienty vyjadřující předpokládaný cenový vztah mezi srovnávací a oceňovanou nemovitou věcí. Jeví-li "
    "se v daném kritériu oceňovaná nemovitá věc cenově lepší, je koeficient větší než 1, jeví-li se horší, je "
    "menší než 1."_cp;
constexpr const char* kItemSizeNote =
    "Pozor, pro koeficient za velikost objektu zpravidla platí, že čím větší je objekt, tím nižší je jeho JC. "
    "Proto pro menší srovnatelné objekty je zpravidla koef. menší než 1."_cp;

constexpr SelItem kItemEnergyClasses[] = {
    PlainSelItem(0, "Není"_cp),        PlainSelItem(1, "Kategorie A"), PlainSelItem(2, "Kategorie B"),
    PlainSelItem(3, "Kategorie C"),    PlainSelItem(4, "Kategorie D"), PlainSelItem(5, "Kategorie E"),
    PlainSelItem(6, "Kategorie F"),    PlainSelItem(7, "Kategorie G"), kSelItemEndRow};

constexpr std::uint16_t kItemRichTextContext = 203;
constexpr std::int32_t kItemInternalDpi = 2400;

// The entries are weak: one turns null by itself when its window is destroyed, so whoever walks
// the list tests each entry before using it.
std::vector<QPointer<TFPorovTrhItem>>& OpenItemWindows() {
  static std::vector<QPointer<TFPorovTrhItem>> windows;
  return windows;
}

// One set shared by the windows. Its functions are empty until they are set, so the callers test
// showCard and place before calling them.
PorovTrhItemServices& ItemServices() {
  static PorovTrhItemServices services;
  return services;
}

// Plain containers: rebinding the window reaches the controls inside them.
QWidget* ItemPanel(QWidget* parent, const char* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  return panel;
}

TKXLabel* ItemLabel(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->setGeometry(place);
  return label;
}

TKXButton* ItemButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(place);
  return button;
}

template <class Edit>
Edit* ItemEdit(QWidget* parent, const char* name, const char* reference, int top, int left, int width) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  // The reference names the item of the bound data object that the edit shows, such as JCena,
  // which the handlers also read and write directly. The two spellings must stay equal.
  edit->Reference = reference;
  edit->setGeometry(left, top, width, DefaultControlHeight);
  return edit;
}

// A row of a property panel: caption, edit and unit.
TKXDoubleEdit* ItemNumberRow(QWidget* panel, int row, const char* name, const char* reference, const char* caption,
                             const char* unit, int decimals) {
  // Rows are 28 apart: row 2 puts its edit at 2 * 28 + 2 = 58 and its caption at 60.
  const int top = row * kItemRow + 2;
  // The label's name is the edit's name with a suffix, so KXDoubleEdit1 gets KXDoubleEdit1Caption.
  // BuildProperty finds labels by these names and uses the result untested, so the suffixes here
  // and there must agree.
  ItemLabel(panel, (std::string(name) + "Caption").c_str(), caption, QRect(0, top + 2, kItemCaptionWidth, 20));
  auto* edit = ItemEdit<TKXDoubleEdit>(panel, name, reference, top, kItemCaptionWidth + 6, kItemEditWidth);
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = decimals > 0;
  if (unit)
    ItemLabel(panel, (std::string(name) + "Unit").c_str(), unit,
              QRect(kItemCaptionWidth + kItemEditWidth + 12, top + 2, kItemUnitWidth, 20));
  return edit;
}

TKXStringEdit* ItemTextRow(QWidget* panel, int row, const char* name, const char* reference, const char* caption) {
  const int top = row * kItemRow + 2;
  ItemLabel(panel, (std::string(name) + "Caption").c_str(), caption, QRect(0, top + 2, kItemCaptionWidth, 20));
  // A text has no unit, so the edit also takes the unit's room: 150 + 70 = 220.
  return ItemEdit<TKXStringEdit>(panel, name, reference, top, kItemCaptionWidth + 6, kItemEditWidth + kItemUnitWidth);
}

// The form whose frame opens the window: it owns the window until the main window places it.
TKXForm* ItemFormHolding(QWidget* frame) {
  // The climb starts at the frame itself and the nearest form wins. A null frame, or one that
  // stands in no form, gives null and the window is then built without an owner.
  for (QWidget* widget = frame; widget; widget = widget->parentWidget())
    if (auto* form = qobject_cast<TKXForm*>(widget)) return form;
  return nullptr;
}

// The height set here is what Arrange stacks the panels by, so the row count must match the rows
// built: too low a count cuts rows off, too high a one leaves a gap.
void FitPanel(QWidget* panel, int rows) { panel->resize(kItemPropertyWidth, rows * kItemRow); }

}  // namespace

// Replaces the whole set, members left empty included. Windows already open follow at once, since
// they look the services up at each use.
void SetPorovTrhItemServices(PorovTrhItemServices services) { ItemServices() = std::move(services); }

const PorovTrhItemServices& GetPorovTrhItemServices() { return ItemServices(); }

// The controls are all built before BindHandlers and Arrange, because both use them without a null
// test. The handlers are in place before Loaded runs.
TFPorovTrhItem::TFPorovTrhItem(QWidget* owner) : TKXForm(owner) {
  setObjectName("FPorovTrhItem");
  setWindowTitle(AnsiToQString("Zadání porovnatelné nemovitosti"_cp));
  AutoScroll = true;
  scrollBox_ = new TKXScrollBox(this);
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setFrameShape(QFrame::NoFrame);
  content_ = ItemPanel(scrollBox_->Content(), "KXPanel6");
  content_->resize(kItemWidth, 900);
  BuildHeader(content_);
  BuildProperty(content_);
  BuildCoefficients(content_);
  BuildButtons(content_);
  BindHandlers();
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };
  Arrange();
  resize(kItemWidth + 48, 760);
  Loaded();
  detail_->show();
}

TFPorovTrhItem::~TFPorovTrhItem() {
  std::vector<QPointer<TFPorovTrhItem>>& windows = OpenItemWindows();
  // Drops this window's entry and, on the way, those that have turned null, so dead entries do not
  // pile up.
  windows.erase(std::remove_if(windows.begin(), windows.end(),
                               [this](const QPointer<TFPorovTrhItem>& window) { return !window || window == this; }),
                windows.end());
}

void TFPorovTrhItem::BuildHeader(QWidget* content) {
  // These buttons double the ones that BuildButtons puts at the foot. BindHandlers and
  // EnableStepping treat each pair as one, so a change to either button has to reach its twin.
  prev2_ = ItemButton(content, "PrevButton2", "Předcházející položka"_cp, QRect(kItemMargin, 8, 170, 26));
  next2_ = ItemButton(content, "NextButton2", "Následující položka"_cp, QRect(kItemMargin + 176, 8, 170, 26));
  save2_ = ItemButton(content, "KXButton6", "Uložit údaje"_cp, QRect(kItemWidth - kItemMargin - 130, 8, 130, 26));
  TKXLabel* caption = ItemLabel(content, "KXLabel46", "Srovnatelná nemovitá věc"_cp, QRect(kItemMargin, 44, 400, 22));
  QFont bold = caption->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  caption->setFont(bold);
  ItemLabel(content, "KXLabel1", "Název:"_cp, QRect(kItemMargin, 76, 70, 20));
  // The width leaves a gap of 12 before the photo: 84 + 464 = 548, and the right column starts at
  // 560.
  name_ = ItemEdit<TKXStringEdit>(content, "KXStringEdit1", "Nazev", 74, 84, kItemRightColumn - 84 - 12);
  ItemLabel(content, "KXLabel2", "Lokalita:", QRect(kItemMargin, 104, 70, 20));
  location_ = ItemEdit<TKXStringEdit>(content, "KXStringEdit2", "Lokalita", 102, 84, kItemRightColumn - 84 - 12);
  ItemLabel(content, "KXLabel3", "Popis:", QRect(kItemMargin, 132, 70, 20));
  description_ = new TKXRichText(content);
  description_->setObjectName("KXRichText3");
  description_->Reference = "Popis";
  description_->setGeometry(84, 130, kItemRightColumn - 84 - 12, 150);
  photo_ = new TKXImage(content);
  photo_->setObjectName("KXImage1");
  photo_->Reference = "Main foto";
  photo_->setGeometry(kItemRightColumn, 74, kItemWidth - kItemRightColumn - kItemMargin, 206);
}

// Each group of rows has a panel of its own, so that ApplyLayout can hide it as a whole and
// Arrange can close the gap. The height of 300 is only a start; Arrange sets the real one from the
// panels shown.
void TFPorovTrhItem::BuildProperty(QWidget* content) {
  propertyPanel_ = ItemPanel(content, "KXPanel8");
  propertyPanel_->setGeometry(kItemMargin, 292, kItemPropertyWidth, 300);
  layoutPanel_ = ItemPanel(propertyPanel_, "KXPanel9");
  layout_ = ItemTextRow(layoutPanel_, 0, "KXStringEdit5", "Dispozice", "Dispozice:");
  FitPanel(layoutPanel_, 1);
  floorPanel_ = ItemPanel(propertyPanel_, "KXPanel10");
  ItemTextRow(floorPanel_, 0, "KXStringEdit3", "Podlazi", "Podlaží:"_cp);
  buildingType_ = ItemTextRow(floorPanel_, 1, "KXStringEdit4", "Typ stavby", "Typ stavby:");
  FitPanel(floorPanel_, 2);
  energyPanel_ = ItemPanel(propertyPanel_, "PENBPanel");
  ItemLabel(energyPanel_, "KXLabel30", "Průkaz energetické náročnosti budovy:"_cp, QRect(0, 4, kItemCaptionWidth, 20));
  energy_ = ItemEdit<TKXSelection>(energyPanel_, "KXSelection1", "Energeticky prukaz", 2, kItemCaptionWidth + 6,
                                   kItemEditWidth + kItemUnitWidth);
  energy_->IntType = TKXSelection::itDWord;
  energy_->AutoWidth = false;
  energy_->SetParams(kItemEnergyClasses);
  FitPanel(energyPanel_, 1);
  // Stays hidden until a layout asks for it in ApplyLayout.
  energyPanel_->hide();
  volumePanel_ = ItemPanel(propertyPanel_, "KXPanel11");
  volume_ = ItemNumberRow(volumePanel_, 0, "KXDoubleEdit7", "OP", "Obestavěný prostor:"_cp, "m3", 2);
  ItemNumberRow(volumePanel_, 1, "KXDoubleEdit2", "Zastavena plocha", "Zastavěná plocha:"_cp, "m2", 2);
  land_ = ItemNumberRow(volumePanel_, 2, "KXDoubleEdit3", "Vymera", "Plocha pozemku:", "m2", 0);
  FitPanel(volumePanel_, 3);
  areaPanel_ = ItemPanel(propertyPanel_, "KXPanel12");
  area_ = ItemNumberRow(areaPanel_, 0, "KXDoubleEdit1", "Plocha", "Užitná plocha stavby:"_cp, "m2", 2);
  areaLabel_ = areaPanel_->findChild<TKXLabel*>("KXDoubleEdit1Caption");
  // The rename comes after the lookup: from here on a search for KXDoubleEdit1Caption finds
  // nothing, and the label is reached through areaLabel_. The two unit labels below are handled
  // the same way.
  areaLabel_->setObjectName("KXLabel7");
  FitPanel(areaPanel_, 1);
  pricePanel_ = ItemPanel(propertyPanel_, "KXPanel14");
  price_ = ItemNumberRow(pricePanel_, 0, "KXDoubleEdit4", "Cena", "Cena:", "Kč"_cp, 0);
  FitPanel(pricePanel_, 1);
  unitPricePanel_ = ItemPanel(propertyPanel_, "KXPanel13");
  unitPrice_ = ItemNumberRow(unitPricePanel_, 0, "KXDoubleEdit5", "JCena", "Základní jednotková cena:"_cp,
                             "Kč / m2"_cp, 2);
  adjustedPrice_ = ItemNumberRow(unitPricePanel_, 1, "KXDoubleEdit6", "UCena", "Upravená jednotková cena:"_cp,
                                 "Kč / m2"_cp, 2);
  unitPriceUnit_ = unitPricePanel_->findChild<TKXLabel*>("KXDoubleEdit5Unit");
  unitPriceUnit_->setObjectName("KXLabel13");
  adjustedPriceUnit_ = unitPricePanel_->findChild<TKXLabel*>("KXDoubleEdit6Unit");
  adjustedPriceUnit_->setObjectName("KXLabel15");
  // Both unit prices are results, written by ShowUnitPrices and, for the adjusted one, by
  // KCDoubleEditChangeData. Typing into them would break their tie to the price and the
  // coefficient.
  unitPrice_->setEnabled(false);
  adjustedPrice_->setEnabled(false);
  FitPanel(unitPricePanel_, 2);
}

// The vertical positions given here are mostly 0 because Arrange sets the real ones once the
// heights of the property panels and of the sheet are known.
void TFPorovTrhItem::BuildCoefficients(QWidget* content) {
  sheetCaption_ = ItemLabel(content, "KXLabel40", "Úprava ceny"_cp, QRect(kItemMargin, 0, 200, 20));
  QFont bold = sheetCaption_->font();
  bold.setBold(true);
  sheetCaption_->setFont(bold);
  takeOver_ = ItemButton(content, "PrevNem", "Převzít koeficienty z předchozí nemovitosti"_cp, QRect(0, 0, 320, 26));
  sheet_ = new TKXSheet(content);
  sheet_->setObjectName("KXSheet1");
  sheet_->Reference = "Koeficienty";
  sheet_->SetShowExtraLine(false);
  // The sheet is as wide as its shown columns and as tall as its lines, so that every
  // coefficient stands in the window.
  sheet_->SetAutoWidth(true);
  struct Column {
    const char* item;
    const char* caption;
    TGridColumnType type;
    int width;
  };
  // The order counts: ApplyLayout and BindHandlers address the columns by index, 0 for the number,
  // 1 for the name, 2 for the description and 3 for the value. The first two are static, so the
  // user edits only the description and the value.
  for (const Column& column : {Column{"Id", "[ K ]", gctStatic, 30}, Column{"Nazev", "Název koeficientu"_cp, gctStatic, 190},
                               Column{"Popis", "Popis", gctEdit, 200}, Column{"Hodnota", "Hodnota", gctEdit, 60}}) {
    TGridColumn* added = sheet_->Columns.Add();
    added->SetReference(column.item);
    added->SetColumnType(column.type);
    added->SetWidth(column.width);
    added->Name = column.item;
    added->SetCaption(column.caption);
  }
  sheet_->Columns[3]->DblDecimalPlaces = 2;
  sheet_->Columns[3]->DblDecimalPlacesFixed = true;
  coefficientNote_ = new TKXMemo(content);
  coefficientNote_->setObjectName("KXMemo2");
  coefficientNote_->SetAutoWrap(true);
  coefficientNote_->SetText(kItemCoefficientNote);
  sizeNote_ = new TKXMemo(content);
  sizeNote_->setObjectName("KXMemo1");
  sizeNote_->SetAutoWrap(true);
  sizeNote_->SetText(kItemSizeNote);
  totalLabel_ = ItemLabel(content, "KXLabel20", "Celkový koeficient KC:"_cp, QRect(kItemMargin, 0, 230, 20));
  total_ = ItemEdit<TKXDoubleEdit>(content, "KCDoubleEdit", "KC", 0, kItemMargin + 236, 90);
  total_->DecimalPlaces = 2;
  total_->DecimalPlacesFixed = true;
  justify_ = ItemButton(content, "KXButton2", "Převzít zdůvodnění koeficientu Kc z popisu dílčích koeficientů"_cp,
                        QRect(0, 0, 470, 26));
  justificationLabel_ = ItemLabel(content, "KXLabel21", "Zdůvodnění koeficientu KC:"_cp, QRect(kItemMargin, 0, 300, 20));
  justification_ = new TKXRichText(content);
  justification_->setObjectName("KXRichText2");
  justification_->Reference = "Zduvodneni KC";
}

void TFPorovTrhItem::BuildButtons(QWidget* content) {
  detail_ = ItemButton(content, "DetailButton", "Zobrazit kompletní detail nemovité věci"_cp,
                       QRect(kItemRightColumn, 292, kItemWidth - kItemRightColumn - kItemMargin, 26));
  detail_->hide();
  card_ = ItemButton(content, "KXButton3", "Zobrazit kartu nemovité věci"_cp,
                     QRect(kItemRightColumn, 324, kItemWidth - kItemRightColumn - kItemMargin, 26));
  prev_ = ItemButton(content, "PrevButton", "Předcházející položka"_cp, QRect(kItemMargin, 0, 170, 26));
  next_ = ItemButton(content, "NextButton", "Následující položka"_cp, QRect(kItemMargin + 176, 0, 170, 26));
  save_ = ItemButton(content, "KXButton1", "Uložit údaje"_cp, QRect(kItemWidth - kItemMargin - 130, 0, 130, 26));
  // Stepping stays off until Setup or RebindTo knows where the comparable stands in its list.
  for (TKXButton* step : {prev_, prev2_, next_, next2_}) step->setEnabled(false);
}

void TFPorovTrhItem::BindHandlers() {
  // The bool of each change event is the fromLoaded flag. The handlers return when it is set;
  // without that, merely binding the window to a comparable would recompute prices and overwrite
  // its DataValuo items.
  total_->OnChangeData = [this](TKXDoubleEdit*, double v, bool l) { KCDoubleEditChangeData(v, l); };
  price_->OnChangeData = [this](TKXDoubleEdit*, double v, bool l) { KXDoubleEdit4ChangeData(v, l); };
  area_->OnChangeData = [this](TKXDoubleEdit*, double v, bool l) { KXDoubleEdit1ChangeData(v, l); };
  volume_->OnChangeData = [this](TKXDoubleEdit*, double v, bool l) { KXDoubleEdit7ChangeData(v, l); };
  land_->OnChangeData = [this](TKXDoubleEdit*, double v, bool l) { KXDoubleEdit3ChangeData(v, l); };
  name_->OnChangeData = [this](TKXStringEdit*, const char*, bool l) { KXStringEdit1ChangeData(l); };
  location_->OnChangeData = [this](TKXStringEdit*, const char* t, bool l) { KXStringEdit2ChangeData(t, l); };
  buildingType_->OnChangeData = [this](TKXStringEdit*, const char* t, bool l) { KXStringEdit4ChangeData(t, l); };
  layout_->OnChangeData = [this](TKXStringEdit*, const char* t, bool l) { KXStringEdit5ChangeData(t, l); };
  description_->OnChangeData = [this](TKXRichText*, TWPRtfStorage*, bool l) { KXRichText3ChangeData(l); };
  for (TKXRichText* text : {description_, justification_})
    text->OnGetContext = [](TKXRichText*, std::uint16_t& context) { context = kItemRichTextContext; };
  // The value column shows only in coefficient mode 1. Before Setup has set rules_ it counts as
  // hidden, which is why ApplyLayout has the columns checked again.
  sheet_->OnColumnShow = [this](TSheetModel*, int col, const AnsiString&, bool& visible) {
    if (col == 3) visible = rules_ && rules_->coefficientMode == 1;
  };
  sheet_->OnDataChanged = [this](TSheetModel*, int, int, const AnsiString&) { KXSheet1DataChanged(); };
  // What lies below the sheet follows its height; the sheet tells its size after every change of
  // a cell, most of which leave it as it was.
  sheet_->OnResize = [this, arranged = QSize()](TSheetModel*) mutable {
    if (sheet_->size() == arranged) return;
    arranged = sheet_->size();
    Arrange();
  };
  // The coefficients come with the comparable: the user changes their texts and values but neither
  // adds nor removes a line.
  sheet_->OnCanInsertLine = [](TSheetModel*, int, bool& can) { can = false; };
  sheet_->OnCanDeleteLine = [](TSheetModel*, int, bool& can) { can = false; };
  photo_->OnConvert = [](TPicture& picture, AnsiString&, TKXImage*) { picture = ToJpegPicture(picture); };
  photo_->OnGetPictureMatrix = [](TKXImage*, TPictureMatrix& matrix) {
    TKXDataObject* bank = OptionGroup(ogBanky);
    TKXDataObject* program = OptionGroup(ogProgram);
    // The bank option wins over the program's resolution. When neither option group is there, the
    // matrix keeps the resolution it came with.
    if (bank && bank->GetBool("BH.IsInterni"))
      matrix.Resolution = kItemInternalDpi;
    else if (program)
      matrix.Resolution = program->GetWord("DPI");
  };
  energy_->OnSetParams = [](TKXSelection* selection) { selection->SetParams(kItemEnergyClasses); };
  for (TKXButton* save : {save_, save2_}) save->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  justify_->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  card_->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  detail_->OnClick = [this](TKXWinControl*) { DetailButtonClick(); };
  for (TKXButton* next : {next_, next2_}) next->OnClick = [this](TKXWinControl*) { NextButtonClick(); };
  for (TKXButton* prev : {prev_, prev2_}) prev->OnClick = [this](TKXWinControl*) { PrevButtonClick(); };
  takeOver_->OnClick = [this](TKXWinControl*) { PrevNemClick(); };
}

TKXReview* TFPorovTrhItem::Review() const {
  // The frame is asked first; the window itself stands in when frame_ is null, that is before
  // Setup or once the frame is gone. The const_cast is there because the lookup is given a
  // non-const widget.
  return FindDocumentContext(frame_ ? frame_.data() : const_cast<TFPorovTrhItem*>(this));
}

void TFPorovTrhItem::ReadAppraisalCodes() {
  TKXReview* review = Review();
  if (!review) return;
  // The leading :: is needed: without it the name would resolve to this method, which takes no
  // argument. Without a review the earlier codes stay.
  const AppraisalCodes codes = ::ReadAppraisalCodes(review->GetRootData());
  subject_ = codes.subject;
  methodology_ = codes.methodology;
}

// The order matters. frame_ is set before ReadAppraisalCodes, because Review() starts from it, and
// rules_ before ApplyLayout, because the visibility of the value column depends on it.
// SetComparables has to come before Setup, or stepping stays disabled.
void TFPorovTrhItem::Setup(std::uint16_t, std::uint8_t kind, TPorovTrhItemFrame frame, int, bool previous) {
  frame_ = frame.frame;
  // Only this member is moved out; the other members of frame are still read below.
  recalculate_ = std::move(frame.recalculate);
  kind_ = kind;
  rules_ = frame.frame ? frame.rules : nullptr;
  // QObject emits destroyed from its own destructor, when the frame's derived part no longer
  // exists, so the window must close without calling the frame back. Naming this as the context
  // object ends the connection if the window goes first.
  if (frame.frame)
    connect(frame.frame, &QObject::destroyed, this, [this] { CloseDetached(); });
  ReadAppraisalCodes();
  TKXDataObject* comparable = Comparable();
  // Without rules or a comparable there is no layout to choose, and the window stays as the
  // constructor left it.
  if (!rules_ || !comparable) return;
  TKXList* coefficients = comparable->GetList("Koeficienty");
  ApplyLayout(ComparableWindowLayoutFor(*rules_, coefficients ? coefficients->GetCount() : 0, subject_, methodology_,
                                        kind_));
  card_->setEnabled(comparable->GetBool("IsValuo") || comparable->GetBool("IsDPN"));
  if (comparables_) EnableStepping(ShownPosition());
  // The opener passes row > 0 here; after a step RebindTo works the value out again from the
  // position.
  previous_ = previous;
  takeOver_->setEnabled(previous_);
}

void TFPorovTrhItem::ApplyLayout(const ComparableWindowLayout& layout) {
  sheet_->Columns[0]->SetCaption(layout.idCaption);
  sheet_->Columns[1]->SetCaption(layout.nameCaption);
  sheet_->Columns[2]->SetWidth(layout.descriptionWidth);
  // Asks OnColumnShow again, because the rules it reads were unknown when the columns were added.
  sheet_->CheckColVisibility();
  coefficientNote_->setVisible(layout.coefficientNoteShown);
  sizeNote_->setVisible(layout.sizeNoteShown);
  sheet_->setVisible(layout.sheetShown);
  sheetCaption_->setVisible(layout.sheetShown);
  total_->setEnabled(layout.totalEditable);
  // A null command means that the layout has no such button; it is hidden and its old caption
  // stays, since there is no text to set.
  justify_->setVisible(layout.justifyCommand != nullptr);
  if (layout.justifyCommand) justify_->SetCaption(layout.justifyCommand);
  totalLabel_->SetText(layout.totalCaption);
  justificationLabel_->SetText(layout.justificationCaption);
  energyPanel_->setVisible(layout.energyPanelShown);
  areaLabel_->SetText(layout.areaCaption);
  volumePanel_->setVisible(layout.volumePanelShown);
  floorPanel_->setVisible(layout.floorPanelShown);
  unitPricePanel_->setVisible(layout.unitPricePanelShown);
  unitPriceUnit_->SetText(layout.unitPriceUnit);
  adjustedPriceUnit_->SetText(layout.unitPriceUnit);
  // Comes last, because Arrange places things by what has been hidden or shown above.
  Arrange();
}

void TFPorovTrhItem::Arrange() {
  // RecalcSize below can raise the sheet's OnResize, which calls Arrange again; the flag stops
  // that nested run. It is cleared only at the end, so an early return in between would block
  // every later arrangement.
  if (arranging_) return;
  arranging_ = true;
  int top = 0;
  for (QWidget* panel : {layoutPanel_, floorPanel_, energyPanel_, volumePanel_, areaPanel_, pricePanel_,
                          unitPricePanel_}) {
    // isHidden tells only whether the panel itself was hidden. isVisible would be false for all of
    // them while the window is not yet on screen, and the panels would then not be stacked.
    if (panel->isHidden()) continue;
    panel->move(0, top);
    top += panel->height();
  }
  propertyPanel_->resize(kItemPropertyWidth, top);
  // With the layout, volume, area, price and unit price panels shown there are 1 + 3 + 1 + 1 + 2 =
  // 8 rows, so top is 224 and the coefficients start at 292 + 224 + 4 = 520.
  const int coefficientsTop = propertyPanel_->y() + top + 4;
  sheetCaption_->move(kItemMargin, coefficientsTop + 4);
  takeOver_->move(kItemWidth - kItemMargin - takeOver_->width(), coefficientsTop);
  sheet_->move(kItemMargin, sheetCaption_->y() + 24);
  // The sheet sizes itself by its columns and lines, so this must run before its width and bottom
  // edge are read.
  sheet_->RecalcSize();
  const int sheetWidth = sheet_->width();
  int below = coefficientsTop + 30;
  if (!sheet_->isHidden()) below = sheet_->geometry().bottom() + 8;
  // The notes stand right of the sheet, one below the other; without the sheet in its place.
  const bool sheetShown = !sheet_->isHidden();
  const int notesLeft = sheetShown ? kItemMargin + sheetWidth + 10 : kItemMargin;
  int noteTop = sheetShown ? sheet_->y() : coefficientsTop + 32;
  for (TKXMemo* note : {coefficientNote_, sizeNote_}) {
    if (note->isHidden()) continue;
    // Beside the sheet a note is narrow and needs more lines, hence 76; across the full width 40
    // will do. A sheet 500 wide puts the notes at 8 + 500 + 10 = 518 and leaves them 374.
    const int height = sheetShown ? 76 : 40;
    note->setGeometry(notesLeft, noteTop, kItemWidth - kItemMargin - notesLeft, height);
    noteTop += height + 6;
  }
  // The notes beside a short sheet reach further down than it.
  below = std::max(below, noteTop);
  totalLabel_->move(kItemMargin, below + 4);
  total_->move(kItemMargin + 236, below + 2);
  justify_->move(kItemWidth - kItemMargin - justify_->width(), below);
  justificationLabel_->move(kItemMargin, below + 36);
  justification_->setGeometry(kItemMargin, below + 58, kItemWidth - 2 * kItemMargin, 100);
  const int buttons = justification_->geometry().bottom() + 10;
  // Only the height on the page changes; the x positions are those from BuildButtons.
  for (TKXButton* button : {prev_, next_, save_}) button->move(button->x(), buttons);
  content_->resize(kItemWidth, buttons + 26 + kItemMargin);
  FormResize();
  arranging_ = false;
}

void TFPorovTrhItem::FormResize() {
  if (!scrollBox_) return;
  scrollBox_->setGeometry(rect());
  // The room the content has once the vertical scroll bar takes its part.
  QSize area = scrollBox_->maximumViewportSize();
  // The comparison uses the viewport at its largest, without scroll bars, so the answer does not
  // depend on whether a bar happens to be shown now.
  if (content_->height() + TKXScrollBox::kVerticalMargin > area.height())
    area.rwidth() -= scrollBox_->verticalScrollBar()->sizeHint().width();
  const bool fits = content_->width() + TKXScrollBox::kHorizontalMargin <= area.width();
  // The content is laid out before the scroll bars settle: one that is not needed would stay.
  scrollBox_->setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  // Centres the content: an area 1000 wide puts it at (1000 - 900) / 2 = 50. In a smaller area the
  // offset would be negative and hide the left or top edge, so it stops at 0.
  content_->move(std::max(0, (area.width() - content_->width()) / 2),
                 std::max(0, (area.height() - content_->height()) / 2));
  scrollBox_->KXCalcAutoRange();
}

void TFPorovTrhItem::resizeEvent(QResizeEvent* event) {
  TKXForm::resizeEvent(event);
  FormResize();
}

// Looked up at each call instead of being stored, so it stays right when comparables are added or
// removed while the window is open. Callers take a negative result as not in the list.
int TFPorovTrhItem::ShownPosition() const { return ComparablePosition(comparables_, Comparable()); }

// Of three comparables, position 0 allows only the next one and position 2 only the previous one.
// A negative position disables both directions.
void TFPorovTrhItem::EnableStepping(int position) {
  const int count = comparables_ ? comparables_->GetCount() : 0;
  for (TKXButton* prev : {prev_, prev2_}) prev->setEnabled(position > 0);
  for (TKXButton* next : {next_, next2_}) next->setEnabled(position >= 0 && position + 1 < count);
}

void TFPorovTrhItem::RebindTo(TKXDataObject* comparable) {
  SetDataObjects(comparable, nullptr);
  // Asked only after the new object is bound, because ShownPosition looks up whatever Comparable()
  // gives now.
  const int position = ShownPosition();
  EnableStepping(position);
  previous_ = position > 0;
  takeOver_->setEnabled(previous_);
}

void TFPorovTrhItem::NextButtonClick() {
  const int position = ShownPosition();
  TKXDataObject* next = ComparableAt(comparables_, position + 1);
  // The test for a negative position is needed: -1 + 1 is 0 and would step to the first
  // comparable. The commit stands last, so the edit is written only when a step will follow, still
  // into the old comparable; if it is refused, the window stays where it is.
  if (position < 0 || !next || !CommitActiveEdit(this)) return;
  RebindTo(next);
}

void TFPorovTrhItem::PrevButtonClick() {
  const int position = ShownPosition();
  // A position of 0 or less asks for a negative index, so this relies on ComparableAt giving null
  // for it.
  TKXDataObject* previous = ComparableAt(comparables_, position - 1);
  if (!previous || !CommitActiveEdit(this)) return;
  RebindTo(previous);
}

void TFPorovTrhItem::PrevNemClick() {
  if (!previous_ || !comparables_) return;
  const int position = ShownPosition();
  // The first comparable has no predecessor, so position 0 is turned away as well as a comparable
  // that is not in the list.
  if (position <= 0 || !TakeOverPreviousCoefficients(comparables_, position)) return;
  // The values were changed in the data behind the controls, so the total and the sheet have to
  // read them again.
  total_->GetData();
  sheet_->GetData();
}

// Price and area are arguments so that a handler can pass the value just typed, while KC comes
// from the comparable. When no prices come out, the stored ones stay and the result is false.
// Comparable() must not be null; the callers test it first.
bool TFPorovTrhItem::ShowUnitPrices(double price, double area) {
  TKXDataObject* comparable = Comparable();
  const std::optional<ComparableUnitPrices> prices = ComparableUnitPricesOf(price, area, comparable->GetDouble("KC"));
  if (!prices) return false;
  comparable->SetDouble("JCena", prices->unit);
  comparable->SetDouble("UCena", prices->adjusted);
  unitPrice_->GetData();
  adjustedPrice_->GetData();
  return true;
}

void TFPorovTrhItem::KXDoubleEdit4ChangeData(double value, bool fromLoaded) {
  TKXDataObject* comparable = Comparable();
  if (fromLoaded || !comparable) return;
  // What the price is divided by depends on kind_, so the measure is asked for through
  // ComparableComparisonArea and not read from Plocha.
  if (ShowUnitPrices(value, ComparableComparisonArea(*comparable, kind_)))
    comparable->SetDouble("DataValuo.Cena", value);
}

void TFPorovTrhItem::KXDoubleEdit1ChangeData(double value, bool fromLoaded) {
  TKXDataObject* comparable = Comparable();
  if (fromLoaded || !comparable) return;
  const double price = comparable->GetDouble("Cena");
  // NaN marks a price that was not entered. The unit prices are then left alone, but the area is
  // still stored below.
  if (!std::isnan(price)) ShowUnitPrices(price, value);
  comparable->SetDouble("Plocha", value);
}

void TFPorovTrhItem::KXDoubleEdit7ChangeData(double value, bool fromLoaded) {
  TKXDataObject* comparable = Comparable();
  // Only for kind 2 does the volume take the area's place in the unit price; for other kinds a
  // change of volume has no effect on prices.
  if (fromLoaded || !comparable || kind_ != 2) return;
  const double price = comparable->GetDouble("Cena");
  if (!std::isnan(price)) ShowUnitPrices(price, value);
}

void TFPorovTrhItem::KCDoubleEditChangeData(double value, bool fromLoaded) {
  TKXDataObject* comparable = Comparable();
  if (fromLoaded || !comparable) return;
  const double unitPrice = comparable->GetDouble("JCena");
  // Without a basic unit price there is nothing to multiply, and the adjusted price stays as it
  // is.
  if (std::isnan(unitPrice)) return;
  // For example 1234.56 * 1.05 = 1296.288, stored as 1296.29.
  comparable->SetDouble("UCena", RoundTo2Decimals(unitPrice * value));
  adjustedPrice_->GetData();
}

void TFPorovTrhItem::KXSheet1DataChanged() {
  TKXDataObject* comparable = Comparable();
  // Where the methodology describes the factors in words only, there are no numbers to multiply,
  // so the total is not overwritten.
  if (!comparable || ComparableFactorsTextOnly(methodology_)) return;
  const double total = ComparableCoefficientProduct(*comparable);
  comparable->SetDouble("KC", total);
  total_->GetData();
  // Called directly, with fromLoaded false, so that a total computed from the sheet reaches UCena
  // in the same way as a typed one.
  KCDoubleEditChangeData(total, false);
}

// Writes to the nested DataValuo record through a dotted path. The item names there differ from
// the comparable's own: Lokalita goes to Adresa, Dispozice to DruhValuo and Typ stavby to
// KonstrukceValuo.
void TFPorovTrhItem::CopyIntoValuo(const char* item, const char* value) {
  TKXDataObject* comparable = Comparable();
  if (comparable) comparable->SetString((std::string("DataValuo.") + item).c_str(), value);
}

void TFPorovTrhItem::KXStringEdit1ChangeData(bool fromLoaded) {
  if (!fromLoaded && Comparable()) CopyIntoValuo("Nazev", Comparable()->GetString("Nazev").c_str());
}

void TFPorovTrhItem::KXStringEdit2ChangeData(const char* value, bool fromLoaded) {
  if (!fromLoaded) CopyIntoValuo("Adresa", value);
}

void TFPorovTrhItem::KXStringEdit5ChangeData(const char* value, bool fromLoaded) {
  if (!fromLoaded) CopyIntoValuo("DruhValuo", value);
}

void TFPorovTrhItem::KXStringEdit4ChangeData(const char* value, bool fromLoaded) {
  if (!fromLoaded) CopyIntoValuo("KonstrukceValuo", value);
}

void TFPorovTrhItem::KXDoubleEdit3ChangeData(double value, bool fromLoaded) {
  TKXDataObject* comparable = Comparable();
  if (!fromLoaded && comparable) comparable->SetDouble("DataValuo.Plocha pozemku", value);
}

void TFPorovTrhItem::KXRichText3ChangeData(bool fromLoaded) {
  if (fromLoaded || !Comparable()) return;
  // DataValuo takes the plain text, so the formatting of the description is kept only in the
  // comparable itself.
  CopyIntoValuo("Popis", description_->GetPlainText().c_str());
}

// Saving is left to the close: OnClose runs FormClose, which commits the active edit and
// recalculates.
void TFPorovTrhItem::KXButton1Click() { close(); }

void TFPorovTrhItem::KXButton2Click() {
  TKXDataObject* comparable = Comparable();
  if (!comparable) return;
  const AnsiString text = ComparableJustification(*comparable, !ComparableFactorsTextOnly(methodology_));
  // The earlier text goes even when the coefficients give nothing to insert, so the command
  // replaces the justification and does not add to it.
  justification_->Clear();
  if (!text.empty()) justification_->InsertTextAtCP(text);
  justification_->NormalizeAll();
  // The steps above work on the editor's text; this writes the result back to the comparable.
  justification_->SetData(nullptr, setStore);
}

void TFPorovTrhItem::KXButton3Click() {
  TKXDataObject* comparable = Comparable();
  TKXReview* review = Review();
  // The commit stands last in the test, so it runs only when a card can be shown, and the card
  // then includes what was typed last.
  if (!comparable || !review || !ItemServices().showCard || !CommitActiveEdit(this)) return;
  const bool valuo = comparable->GetBool("IsValuo");
  // A Valuo comparable is shown from its nested DataValuo record, others from the comparable
  // itself. If the nested record is missing, no card opens.
  TKXDataObject* record = valuo ? comparable->GetDataObject("DataValuo") : comparable;
  if (record) ItemServices().showCard(valuo ? "ValuoDetail" : "DPNDetail", *record, *review);
}

void TFPorovTrhItem::DetailButtonClick() {
  TComparableServices* services = ComparableServicesWith(ComparableService::DatabaseCard);
  if (!services) return;
  TKXDataObject* comparable = Comparable();
  TKXReview* review = Review();
  if (!comparable || !review || !CommitActiveEdit(this)) return;
  // The user edits a separate card object, filled after the active edit was committed, so the card
  // starts from the latest values and the comparable changes only through Assign.
  TKXDataClassObject card(&DC_DPN_ITEM);
  FillComparableCard(card, *comparable, ComparableAppraisalOf(*review, false));
  // What the user cancelled in the card stays out of the comparable.
  if (!services->EditCard(card, 0)) return;
  comparable->Assign(&card);
  // Binding the same object again makes the controls show what Assign has just put into it.
  RebindTo(comparable);
}

void TFPorovTrhItem::CloseDetached() {
  // Both are set before close(), because closing runs FormClose at once and that must not call a
  // frame that may no longer exist.
  detached_ = true;
  recalculate_ = nullptr;
  close();
}

void TFPorovTrhItem::FocusName() {
  // Pending events run first, so whatever they do to the focus is over before the name edit takes
  // it.
  ProcessEventsLocally();
  name_->setFocus();
}

void TFPorovTrhItem::FormClose() {
  // The commit comes before the recalculation, so that the frame counts with the value typed last.
  // It also runs for a detached window, so the comparable must still exist when a window is
  // closed.
  CommitActiveEdit(this);
  if (!detached_ && frame_ && recalculate_) recalculate_();
}

TFPorovTrhItem* OpenPorovTrhItem(TKXList* comparables, int row, std::uint16_t subjectCode, std::uint8_t kind,
                                 TPorovTrhItemFrame frame, bool withCaption) {
  TKXDataObject* comparable = ComparableAt(comparables, row);
  // A row without a comparable opens nothing, and the caller gets null.
  if (!comparable) return nullptr;
  for (const QPointer<TFPorovTrhItem>& open : OpenItemWindows())
    if (open && open->Comparable() == comparable) {
      // A comparable has one window at most, so two windows cannot hold different edits of it. The
      // frame and kind of this call are then not applied; the open window keeps those it was set
      // up with.
      BringWindowForward(*open);
      return open;
    }
  TKXForm* frameForm = ItemFormHolding(frame.frame);
  // Handed over ahead of the constructor, so that the window is already bound when Setup asks for
  // Comparable().
  SetNextFormData(comparable, nullptr);
  auto* window = new TFPorovTrhItem(frameForm);
  if (withCaption)
    window->setWindowTitle(AnsiToQString(comparable->GetString("Nazev") + " - porovnatelná nemovitá věc - řádek "_cp +
                                         std::to_string(row + 1)));
  // Has to precede Setup, which enables stepping only when the list is known.
  window->SetComparables(comparables);
  // Row 0 passes false, as nothing stands before it to take coefficients from. frame is moved
  // here, so its widget was read beforehand.
  window->Setup(subjectCode, kind, std::move(frame), 1, row > 0);
  OpenItemWindows().emplace_back(window);
  // The place service, when set, puts the window where the main window wants it; otherwise the
  // window is simply shown.
  if (ItemServices().place)
    ItemServices().place(window, frameForm);
  else
    window->show();
  return window;
}

// To be called while the comparable still exists, since closing commits the active edit before the
// window lets go of it.
void ClosePorovTrhItemOf(const TKXDataObject* comparable) {
  // The walk goes over a copy, because closing can destroy a window, and its destructor erases
  // entries from the list itself.
  for (const QPointer<TFPorovTrhItem>& open : std::vector<QPointer<TFPorovTrhItem>>(OpenItemWindows()))
    if (open && open->Comparable() == comparable) open->CloseDetached();
}

// Compares the list and not the comparable, so it also reaches windows that have stepped to
// another comparable since they were opened. The list and its comparables must still exist here,
// and the walk again uses a copy.
void ClosePorovTrhItemsOfList(const TKXList* comparables) {
  for (const QPointer<TFPorovTrhItem>& open : std::vector<QPointer<TFPorovTrhItem>>(OpenItemWindows()))
    if (open && open->Comparables() == comparables) open->CloseDetached();
}
