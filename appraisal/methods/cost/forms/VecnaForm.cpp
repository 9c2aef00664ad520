/*
 * Lets the user edit one unit of a building in a scrolled dialog and recomputes its price whenever
 * the rooms, the garden price, the garage price or the unit price change. The constructor builds
 * the blocks from top to bottom, connects the embedded units frame, calls Loaded() and then sets
 * which reconstruction fields are enabled. Controls are tied to items of the data object by their
 * Reference strings, and the handlers that write extra items fetch that object with
 * GetDataObject() and do nothing without it. Seven check boxes share the bits of one item,
 * "Rekonstrukce J", and the handlers of the first two keep total and partial reconstruction
 * exclusive when the user ticks either.
 */
#include "appraisal/methods/cost/forms/VecnaForm.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/Validators.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/methods/cost/areas/ApartmentUnitChoices.h"
#include "appraisal/methods/cost/areas/ApartmentUnitPrice.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QEvent>
#include <QFont>
#include <QLabel>

namespace {

constexpr int kDetailWidth = 1000;
// Rows are 28 pixels apart and edits 22 high, which leaves a gap of 6. All positions in this form
// are fixed pixels derived from these constants.
constexpr int kDetailRow = 28;
constexpr int kDetailEditHeight = 22;
constexpr int kDetailCaption = 250;
constexpr int kDetailCancel = 2;
// These masks have to agree with the BitNr values in BuildReconstruction: bit 0 gives 1 and bit 1
// gives 2.
constexpr std::uint32_t kDetailReconstructionTotal = 1;
constexpr std::uint32_t kDetailReconstructionPartial = 2;

// The label starts 3 pixels below the given top, so that its 18 pixels sit within the 22 of an
// edit placed at the same top (3 + 18 = 21).
TKXLabel* DetailLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, 18);
  return label;
}

TKXSelection* DetailChoice(QWidget* parent, const char* name, const char* reference, const SelItem* items,
                           TKXSelection::eSelectionIntType type, int left, int top, int width) {
  auto* choice = new TKXSelection(parent);
  choice->setObjectName(name);
  choice->Reference = reference;
  choice->IntType = type;
  // The lambda keeps just the pointer, so the list must outlive the control. A caller that passes
  // null sets its own OnSetParams afterwards, as BuildHead does for the deed choice.
  if (items) choice->OnSetParams = [items](TKXSelection* sender) { sender->SetParams(items); };
  choice->setGeometry(left, top, width, kDetailEditHeight);
  return choice;
}

// All amounts are 120 wide, and callers place the currency label by that: an edit at 140 ends at
// 260 and its label starts at 266.
TKXDoubleEdit* DetailAmount(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setGeometry(left, top, 120, kDetailEditHeight);
  return edit;
}

// A year starts disabled because it is meaningful only while its reconstruction box is ticked;
// EnableDetailBoxes and the two check box handlers enable it. The separator is off so that 2015 is
// not grouped like an amount.
TKXIntEdit* DetailYear(QWidget* parent, const char* name, const char* reference, int left, int top) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itWord;
  edit->allowedNaN = true;
  edit->UseNrSeparator = false;
  edit->setGeometry(left, top, 60, kDetailEditHeight);
  edit->setEnabled(false);
  return edit;
}

}  // namespace

// The order matters: each lower block is placed from the bottom edge of the one above, and the
// callbacks are set before Loaded() so that a change reported during loading finds them.
// EnableDetailBoxes comes last, so the enabled states follow the stored bits whatever the loading
// left behind.
TFVecnaForm::TFVecnaForm(QWidget* owner) : TKXForm(owner) {
  setObjectName("FVecnaForm");
  setWindowTitle(AnsiToQString("Přehled jednotek - jednotka"_cp));
  auto* scroll = new TKXScrollBox(this);
  scroll->setObjectName("ScrollBox1");
  QWidget* content = scroll->Content();
  BuildHead(content);
  // The head's last row starts at 4 + 2 * 28 + 100 + 4 * 28 = 272 and ends at 294, so 306 leaves
  // 12 pixels. A further row in BuildHead means moving this value and the 400 below.
  BuildReconstruction(content, 306);
  units_ = new TFJednotkyFrame(this);
  units_->setParent(content);
  // The move has to follow setParent, because Qt puts a widget at (0, 0) of its new parent. The
  // coordinates are those of the scrolled content.
  units_->move(0, 400);
  wear_ = new TFOpotrebeniFrame(this);
  wear_->setParent(content);
  wear_->move(0, units_->y() + units_->height() + 6);
  BuildPrices(content, wear_->y() + wear_->height() + 8);
  // The 4 counts the rows of BuildPrices; a row added there needs a larger count here, or it falls
  // outside the scrolled area.
  content->resize(kDetailWidth, wear_->y() + wear_->height() + 8 + 4 * kDetailRow + 10);
  // The buttons belong to the form and not to the scrolled content, so they stay in view. Of the
  // 760 pixels of height the scroll box gets 720 and this strip 40.
  auto* buttons = new QWidget(this);
  auto* ok = new TKXButton(buttons);
  ok->setObjectName("KXButton1");
  ok->SetCaption("OK");
  ok->setGeometry(kDetailWidth - 230, 6, 100, 26);
  ok->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  auto* cancel = new TKXButton(buttons);
  cancel->setObjectName("KXButton2");
  cancel->SetCaption("Zrušit"_cp);
  cancel->setGeometry(kDetailWidth - 120, 6, 100, 26);
  cancel->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  resize(kDetailWidth + 24, 760);
  scroll->setGeometry(0, 0, width(), height() - 40);
  buttons->setGeometry(0, height() - 40, width(), 40);
  ConnectUnitsFrame();
  FollowUnitsFrame();
  Loaded();
  units_->SetMode(1);
  EnableDetailBoxes();
}

// The deed choice and the numbers each have a panel of their own so that SetListMode can hide a
// whole row at once. The rows below keep their fixed places when it does.
void TFVecnaForm::BuildHead(QWidget* content) {
  deedPanel_ = new TKXPanel(content);
  deedPanel_->setObjectName("KXPanel32");
  deedPanel_->SetBevelOuter(bvNone);
  deedPanel_->setGeometry(0, 4, kDetailWidth, kDetailRow);
  DetailLabel(deedPanel_, "Evidovaná na LV jako:"_cp, 8, 0, kDetailCaption);
  deedUnit_ = DetailChoice(deedPanel_, "KXSelection10", "IdxStavbaLV", nullptr, TKXSelection::itDWord,
                           kDetailCaption + 8, 0, 400);
  deedUnit_->OnSetParams = [this](TKXSelection*) { KXSelection10SetParams(); };

  numbersPanel_ = new TKXPanel(content);
  numbersPanel_->setObjectName("KXPanel4");
  numbersPanel_->SetBevelOuter(bvNone);
  numbersPanel_->setGeometry(0, 4 + kDetailRow, kDetailWidth, kDetailRow);
  DetailLabel(numbersPanel_, "Číslo vchodu / číslo jednotky:"_cp, 8, 0, kDetailCaption);
  entrance_ = new TKXStringEdit(numbersPanel_);
  entrance_->setObjectName("KXStringEdit2");
  entrance_->Reference = "Cislo vchodu";
  entrance_->setGeometry(kDetailCaption + 8, 0, 70, kDetailEditHeight);
  // The verdict goes back through the references result and message. The entrance and the unit
  // number use different validators, so the two lambdas are not interchangeable.
  entrance_->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM5(value, message);
  };
  DetailLabel(numbersPanel_, "/", kDetailCaption + 84, 0, 10);
  unitNumber_ = new TKXStringEdit(numbersPanel_);
  unitNumber_->setObjectName("KXStringEdit1");
  unitNumber_->Reference = "Cislo jednotky";
  unitNumber_->setGeometry(kDetailCaption + 98, 0, 70, kDetailEditHeight);
  unitNumber_->OnValidate = [](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = ValidateStringPNUM4(value, message);
  };

  const int top = 4 + 2 * kDetailRow;
  DetailLabel(content, "Popis jednotky", 8, top, kDetailCaption);
  auto* description = new TKXRichText(content);
  description->setObjectName("KXRichText1");
  description->Reference = "Popis jednotky";
  description->setGeometry(8, top + 22, kDetailWidth - 16, 70);

  const int choices = top + 100;
  DetailLabel(content, "Podlaží:"_cp, 8, choices, 180);
  auto* floor = DetailChoice(content, "KXSelection11", "Podlazi bytu", ApartmentFloorChoices(), TKXSelection::itDWord,
                             190, choices, 160);
  // Besides the number bound by Reference, the handler stores the choice's text, so the item holds
  // both.
  floor->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loaded) { KXSelection11ChangeData(value, loaded); };
  DetailLabel(content, "Dispozice jednotky:", 8, choices + kDetailRow, 180);
  auto* disposition = DetailChoice(content, "KXSelection15", "Typ bytu", ApartmentDispositionChoices(),
                                   TKXSelection::itDWord, 190, choices + kDetailRow, 160);
  disposition->OnChangeData = [this](TKXSelection*, std::int32_t value, bool loaded) {
    KXSelection15ChangeData(value, loaded);
  };
  DetailLabel(content, "Vytápění:"_cp, 8, choices + 2 * kDetailRow, 180);
  DetailChoice(content, "KXSelection14", "Vytapeni", ApartmentHeatingChoices(), TKXSelection::itDWord, 190,
               choices + 2 * kDetailRow, 300);
  DetailLabel(content, "Způsob určení spoluvlastnického podílu:"_cp, 8, choices + 3 * kDetailRow, 280);
  DetailChoice(content, "KXSelection17", "Zpusob urceni podilu", ApartmentShareChoices(), TKXSelection::itDWord, 290,
               choices + 3 * kDetailRow, 420);
  DetailLabel(content, "Stavebně technický stav:"_cp, 8, choices + 4 * kDetailRow, 180);
  // This item is bound as a byte, while the other choices in the head are bound as DWords.
  DetailChoice(content, "KXSelection18", "Technicky stav J", ApartmentStateChoices(), TKXSelection::itByte, 190,
               choices + 4 * kDetailRow, 300);

  DetailLabel(content, "Orientace hlavní místnosti:"_cp, 520, choices, 200);
  auto* orientation = new TKXGroupBox(content);
  orientation->setObjectName("KXGroupBox1");
  orientation->Reference = "Orientace";
  orientation->IntType = itDWord;
  orientation->SetHideBorder(true);
  orientation->setGeometry(520, choices + 22, 240, 50);
  const SelItem* directions = ApartmentOrientationChoices();
  // The list ends at the entry whose id is kSelItemEnd. Each button takes that id as its Index, so
  // the stored value does not depend on the order of the list.
  for (int i = 0; directions[i].id != kSelItemEnd; ++i) {
    auto* button = new TKXRadioButton(orientation);
    button->setObjectName(QString("KXRadioButton%1").arg(i + 1));
    button->Index = std::int32_t(directions[i].id);
    button->SetText(directions[i].text);
    // Four buttons to a row: i = 5 gives column 1 and row 1, that is left 58 and top 24. The group
    // is 50 high and so has room for two rows.
    button->setGeometry((i % 4) * 58, (i / 4) * 24, 56, 22);
  }
}

// All the boxes are bound to the same item and differ only in BitNr. The table is in bit order,
// and its position is also the index into reconstruction_, which the handlers rely on when they
// loop from 1 or 2 to 6.
void TFVecnaForm::BuildReconstruction(QWidget* content, int top) {
  DetailLabel(content, "Rekonstrukce jednotky:", 8, top, 180);
  const struct {
    const char* name;
    const char* caption;
    int bit, left, row;
  } boxes[] = {{"KXCheckBox48", "celková"_cp, 0, 190, 0},
               {"KXCheckBox49", "dílčí"_cp, 1, 190, 1},
               {"KXCheckBox50", "sociální zařízení"_cp, 2, 280, 1},
               {"KXCheckBox51", "kuchyňská linka"_cp, 3, 420, 1},
               {"KXCheckBox7", "podlahy", 4, 550, 1},
               {"KXCheckBox8", "okna", 5, 630, 1},
               {"KXCheckBox9", "dveře"_cp, 6, 700, 1}};
  for (int i = 0; i < 7; ++i) {
    auto* box = new TKXCheckBox(content);
    box->setObjectName(boxes[i].name);
    box->Reference = "Rekonstrukce J";
    box->BitNr = boxes[i].bit;
    box->SetText(boxes[i].caption);
    box->TextAlignment = taRight;
    box->setGeometry(boxes[i].left, top + boxes[i].row * kDetailRow, i < 2 ? 86 : 136, kDetailEditHeight);
    reconstruction_[i] = box;
  }
  // Only the total and partial boxes get handlers, as they alone affect other controls; the five
  // detail boxes just carry their bit.
  reconstruction_[0]->OnChangeData = [this](TKXCheckBox*, bool checked, bool loaded) {
    KXCheckBox48ChangeData(checked, loaded);
  };
  reconstruction_[1]->OnChangeData = [this](TKXCheckBox*, bool checked, bool loaded) {
    KXCheckBox49ChangeData(checked, loaded);
  };
  totalYearLabel_ = DetailLabel(content, "Rok celkové rekonstrukce:"_cp, 290, top, 180);
  totalYear_ = DetailYear(content, "KXIntEdit6", "Rok celkove rekonstrukce J", 470, top);
  partialYearLabel_ = DetailLabel(content, "Rok dílčí rekonstrukce:"_cp, 190, top + 2 * kDetailRow, 170);
  partialYear_ = DetailYear(content, "KXIntEdit7", "Rok dilci rekonstrukce J", 370, top + 2 * kDetailRow);
  totalYearLabel_->setEnabled(false);
  partialYearLabel_->setEnabled(false);
}

void TFVecnaForm::BuildPrices(QWidget* content, int top) {
  DetailLabel(content, "Jednotková cena:"_cp, 8, top, 130);
  unitPrice_ = DetailAmount(content, "JednotkaJCDoubleEdit", "Jednotkova cena", 140, top);
  // A QLabel in rich text mode is used because the superscript needs the sup tag rendered. The
  // literal is plain UTF-8 without the _cp suffix, hence fromUtf8.
  auto* perMetre = new QLabel(content);
  perMetre->setTextFormat(Qt::RichText);
  perMetre->setText(QString::fromUtf8("Kč / m<sup>2</sup>"));
  perMetre->setGeometry(266, top, 60, kDetailEditHeight);
  // The loaded flag is ignored, so the price is also recomputed when the change comes from
  // loading.
  unitPrice_->OnChangeData = [this](TKXDoubleEdit*, double, bool) { RecomputeUnitPrice(); };
  DetailLabel(content, "Kupní cena:"_cp, 8, top + kDetailRow, 130);
  purchasePrice_ = DetailAmount(content, "KXDoubleEdit1", "Kupni cena", 140, top + kDetailRow);
  DetailLabel(content, "Kč"_cp, 266, top + kDetailRow, 30);
  auto* unusable = new TKXCheckBox(content);
  unusable->setObjectName("KXCheckBox3");
  unusable->Reference = "IsRozpocet";
  unusable->SetText("Současný stav jednotky neumožňuje užívání"_cp);
  unusable->TextAlignment = taRight;
  unusable->setGeometry(8, top + 2 * kDetailRow, 400, kDetailEditHeight);
  // The handler uses the budget controls created in the lines below, so nothing may trigger it
  // before this method has finished.
  unusable->OnChangeData = [this](TKXCheckBox*, bool checked, bool) { KXCheckBox3ChangeData(checked); };
  budgetLabel_ = DetailLabel(content, "Odhadované nutné náklady pro uvedení do stavu umožňujícího užívání:"_cp, 8,
                             top + 3 * kDetailRow, 470);
  budget_ = DetailAmount(content, "KXDoubleEdit2", "Rozpocet", 480, top + 3 * kDetailRow);
  budgetUnit_ = DetailLabel(content, "Kč"_cp, 606, top + 3 * kDetailRow, 30);
}

// Runs after the wear frame and the prices have been placed, as belowUnits_ is built from the
// content widget and the units frame within it.
void TFVecnaForm::FollowUnitsFrame() {
  belowUnits_.emplace(units_->parentWidget(), units_);
  units_->installEventFilter(this);
}

// Qt sends the resize event once the new geometry is set, so Follow() already sees the new height
// of the units frame. The event is passed on to the base class and not swallowed here.
bool TFVecnaForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == units_ && event->type() == QEvent::Resize && belowUnits_) belowUnits_->Follow();
  return TKXForm::eventFilter(watched, event);
}

// These callbacks are set from outside the units frame, so the sheet and garden price lambdas
// first pass the event to the frame's own handler and only then recompute. Reversing that order
// would compute the price before the frame has dealt with the change.
void TFVecnaForm::ConnectUnitsFrame() {
  TKXSheet* sheet = units_->Sheet();
  // The units frame keeps the rooms; the unit's price follows every change of them.
  sheet->OnDataChanged = [this](TSheetModel* sender, int row, int col, const AnsiString&) {
    units_->JednotkySheetDataChanged(sender, row, col);
    RecomputeUnitPrice();
  };
  sheet->OnLineInserted = [this](TSheetModel*, TKXDataObject*, TKXDataObject*, int) {
    units_->JednotkySheetLineInserted();
    RecomputeUnitPrice();
  };
  sheet->OnLineDeleted = [this](TSheetModel*, int, TKXDataObject*) {
    units_->JednotkySheetLineDeleted();
    RecomputeUnitPrice();
  };
  units_->GardenPriceEdit()->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) {
    units_->KXDoubleEdit5ChangeData(loaded);
    RecomputeUnitPrice();
  };
  // Nothing is passed on to the units frame here; a change of the garage price only leads to a
  // recomputation.
  units_->GaragePriceEdit()->OnChangeData = [this](TKXDoubleEdit*, double, bool) { RecomputeUnitPrice(); };
}

// Takes the number from the control's object name, not the bit: 48 gives element 0 and 7 gives
// element 4, the bit for floors. Other numbers give null, so the caller has to check.
TKXCheckBox* TFVecnaForm::ReconstructionBox(int number) const {
  switch (number) {
    case 48: return reconstruction_[0];
    case 49: return reconstruction_[1];
    case 50: return reconstruction_[2];
    case 51: return reconstruction_[3];
    case 7: return reconstruction_[4];
    case 8: return reconstruction_[5];
    case 9: return reconstruction_[6];
    default: return nullptr;
  }
}

// Mode 0 hides the entrance and unit numbers, mode 1 the deed choice, and other values hide
// neither. It only hides, so calling it with 0 and then 1 leaves both rows hidden.
void TFVecnaForm::SetListMode(std::uint8_t mode) {
  if (mode == 0) numbersPanel_->hide();
  if (mode == 1) deedPanel_->hide();
  units_->SetMode(1);
}

// The calculation works directly on the unit's data object, after which the two area edits are
// told to re-read it. The search starts at units_ because this form has its own KXDoubleEdit1 and
// KXDoubleEdit2, the purchase price and the budget. An edit that is not found is skipped.
void TFVecnaForm::RecomputeUnitPrice() {
  TKXDataObject* unit = GetDataObject();
  if (!unit) return;
  RecomputeApartmentUnitPrice(*unit);
  // The units frame shows the two areas.
  for (const char* name : {"KXDoubleEdit1", "KXDoubleEdit2"})
    if (auto* edit = units_->findChild<TKXDoubleEdit*>(name)) edit->GetData();
}

// Only the enabled state changes; a budget already entered stays in the data when the box is
// cleared.
void TFVecnaForm::KXCheckBox3ChangeData(bool checked) {
  budgetLabel_->setEnabled(checked);
  budgetUnit_->setEnabled(checked);
  budget_->setEnabled(checked);
}

// The deed list comes from the document, so it is built on request. Without a document, or if the
// item is not a data object, the list is built from null.
void TFVecnaForm::KXSelection10SetParams() {
  TKXReview* review = FindDocumentContext(this);
  TKXDataObject* identification = nullptr;
  if (review && review->GetRootData().TestData("Listy vlastnictvi") == dtDataObject)
    identification = review->GetRootData().GetDataObject("Listy vlastnictvi");
  // The list is kept in a member because the control is given a pointer to its items, which a
  // local would leave dangling. GetData() then selects the stored value against the new list.
  deedChoices_ = AppraisedUnitChoiceList(identification, nullptr);
  deedUnit_->SetParams(deedChoices_.Items());
  deedUnit_->GetData();
}

// An id not found in the list leaves the earlier text as it was. The text is written on loading
// too, since the flag is ignored.
void TFVecnaForm::KXSelection11ChangeData(std::int32_t value, bool) {
  TKXDataObject* unit = GetDataObject();
  const SelItem* item = FindSelItem(std::uint32_t(value), ApartmentFloorChoices());
  if (unit && item) unit->SetString("Podlazi txt", item->text);
}

void TFVecnaForm::KXSelection15ChangeData(std::int32_t value, bool) {
  TKXDataObject* unit = GetDataObject();
  const SelItem* item = FindSelItem(std::uint32_t(value), ApartmentDispositionChoices());
  if (unit && item) unit->SetString("Dispozice txt", item->text);
}

// Derives the enabled states from the stored bits: 6 is 2 + 4, so the detail boxes and the partial
// year are enabled and the total year is not. Without a unit all of these are disabled. The total
// and partial boxes are left alone, so the user can switch between them.
void TFVecnaForm::EnableDetailBoxes() {
  TKXDataObject* unit = GetDataObject();
  const bool partial = unit && (unit->GetDword("Rekonstrukce J") & kDetailReconstructionPartial);
  for (int i = 2; i < 7; ++i) reconstruction_[i]->setEnabled(partial);
  const bool total = unit && (unit->GetDword("Rekonstrukce J") & kDetailReconstructionTotal);
  totalYearLabel_->setEnabled(total);
  totalYear_->setEnabled(total);
  partialYearLabel_->setEnabled(partial);
  partialYear_->setEnabled(partial);
}

// When the user ticks total reconstruction, the whole item is replaced by 1 and not just given one
// more bit: 14 (2 + 4 + 8) becomes 1. The other boxes then re-read the item to show that they were
// cleared. During loading the stored bits are left as they are.
void TFVecnaForm::KXCheckBox48ChangeData(bool checked, bool fromLoaded) {
  TKXDataObject* unit = GetDataObject();
  if (!unit) return;
  totalYearLabel_->setEnabled(checked);
  totalYear_->setEnabled(checked);
  if (checked && !fromLoaded) {
    unit->SetDword("Rekonstrukce J", kDetailReconstructionTotal);
    for (int i = 1; i < 7; ++i) reconstruction_[i]->GetData();
    partialYear_->setEnabled(false);
    partialYearLabel_->setEnabled(false);
  }
  // Read again after the write above, so it reflects the new bits. This part also runs on loading
  // and on unticking: without the partial bit the partial year is emptied.
  const bool partial = unit->GetDword("Rekonstrukce J") & kDetailReconstructionPartial;
  for (int i = 2; i < 7; ++i) reconstruction_[i]->setEnabled(partial);
  if (!partial) {
    unit->SetWord("Rok dilci rekonstrukce J", kEmptyWord);
    partialYear_->GetData();
  }
}

// Mirrors the total handler: a tick by the user replaces the item with 2, so 1 becomes 2 and the
// total bit is gone. The total year is then emptied and disabled. Unticking only disables the
// partial fields and does not empty the year here.
void TFVecnaForm::KXCheckBox49ChangeData(bool checked, bool fromLoaded) {
  TKXDataObject* unit = GetDataObject();
  if (!unit) return;
  if (checked && !fromLoaded) {
    unit->SetDword("Rekonstrukce J", kDetailReconstructionPartial);
    reconstruction_[0]->GetData();
    totalYearLabel_->setEnabled(false);
    totalYear_->setEnabled(false);
    // The item is emptied first and the edit re-reads it afterwards; in the other order the old
    // year would stay on screen.
    unit->SetWord("Rok celkove rekonstrukce J", kEmptyWord);
    totalYear_->GetData();
  }
  for (int i = 2; i < 7; ++i) {
    reconstruction_[i]->setEnabled(checked);
    reconstruction_[i]->update();
  }
  partialYearLabel_->setEnabled(checked);
  partialYear_->setEnabled(checked);
}

// Sets no modal result of its own and saves nothing here, since the handlers write to the unit as
// changes happen.
void TFVecnaForm::KXButton1Click() { close(); }

void TFVecnaForm::KXButton2Click() {
  // Set before close(), so that the result is in place by the time the form closes.
  SetModalResult(kDetailCancel);
  close();
}
