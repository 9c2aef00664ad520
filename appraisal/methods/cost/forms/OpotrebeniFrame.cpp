/*
 * Edits the wear of a building and shows the wear that results. The constructor builds six panels,
 * connects the handlers and then loads the controls. Choosing a variant applies it to the record,
 * reloads the edits and stacks the panels which that variant asks for. Editing the age, the
 * completion year or a lifetime goes through LifetimeEdited, which completes the record and
 * reloads the dependent edits. The record holds the state throughout: the edits are bound to its
 * items by Reference, and the result label is set from the computed wear.
 */
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/cost/Depreciation.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/wear/WearVariants.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QTimer>

#include <array>

namespace {

constexpr int kWearFrameWidth = 560;
constexpr int kWearRowHeight = 28;
constexpr int kWearCaptionWidth = 200;

// The list is built once, on first use, and is static, so the pointer handed out stays valid. The
// array has one slot more than there are variants, for the item that marks the end of the list.
const SelItem* WearVariantItems() {
  static const std::array<SelItem, kWearVariantCount + 1> items = [] {
    std::array<SelItem, kWearVariantCount + 1> table{};
    for (std::uint8_t i = 0; i < kWearVariantCount; ++i)
      table[i] = SelItem{i, WearVariantOf(i).caption, nullptr, kSelItemNoImage};
    table[kWearVariantCount] = SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage};
    return table;
  }();
  return items.data();
}

// A panel, not a plain widget, also for a second row inside a panel: the focus moves by
// position only through the library's panels, so Tab would not find an edit in a plain row.
TKXPanel* MakeWearPanel(QWidget* parent, const char* name) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  panel->resize(kWearFrameWidth, kWearRowHeight);
  return panel;
}

void WearCaption(QWidget* parent, const char* text, int x, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(x, 6, width, DefaultControlHeight);
}

// A whole number kept as a word under the given reference. allowedNaN lets the edit stay empty,
// and LifetimeFilled tells that empty value from a number.
TKXIntEdit* WearWordEdit(QWidget* parent, const char* name, const char* reference, int x, std::int64_t maximum) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itWord;
  edit->MaxValue = maximum;
  edit->allowedNaN = true;
  edit->setGeometry(x, 4, 70, DefaultControlHeight);
  return edit;
}

TKXDoubleEdit* WearDoubleEdit(QWidget* parent, const char* name, const char* reference, int x, double maximum) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->MaxValue = maximum;
  edit->DecimalPlaces = 2;
  edit->allowedNaN = true;
  edit->setGeometry(x, 4, 70, DefaultControlHeight);
  return edit;
}

// An edit that the user has just moved into, leaving the edit whose store filled it: once the
// click that brought him has placed its caret, the whole filled-in value is selected, as the
// focus selects it, so that what he types replaces the value rather than joining it ("100100").
void SelectFilledValueUnderFocus(TKXMainEdit* edit) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || (focus != edit && !edit->isAncestorOf(focus))) return;
  // A zero timer runs when control returns to the event loop. With the edit as its context it is
  // dropped if the edit is destroyed meanwhile, and the text is compared so that something typed
  // in between is not selected.
  QTimer::singleShot(0, edit, [edit, filled = edit->GetText()] {
    if (edit->GetText() == filled) edit->SetSelStartEnd(0, int(filled.size()));
  });
}

// The appraisal's year of valuation: that of "Datum zapocteni", or this year.
std::int16_t WearValuationYear(TKXReview* review) {
  TKXDateTime date;
  // Without an appraisal no date is read; a date that cannot be read falls back to today as well.
  if (!review || !date.DateFromString(review->GetRootData().GetString("Titulni strana.Datum zapocteni"), edfAny))
    date = Today();
  return std::int16_t(date.DecodeDate().year);
}

}  // namespace

// Looks at the stored word rather than at the edit's text; without a record nothing counts as
// filled.
bool TFOpotrebeniFrame::LifetimeFilled(TKXIntEdit* edit) const {
  TKXDataObject* wear = GetDataObject();
  return wear && !is_NaN(wear->GetWord(edit->Reference.c_str()));
}

TFOpotrebeniFrame::TFOpotrebeniFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FOpotrebeniFrame");
  Hint = "Opotrebeni";
  // The handlers are connected to controls made here, and Loaded comes last so that changes
  // reported while loading find the handlers in place.
  BuildPanels();
  variant_->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  variant_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };
  age_->OnChangeData = [this](TKXIntEdit* s, std::int32_t v, bool l) { KXIntEdit1ChangeData(s, v, l); };
  year_->OnChangeData = [this](TKXStringEdit* s, const char* t, bool l) { KXStringEdit1ChangeData(s, t, l); };
  remaining_->OnChangeData = [this](TKXIntEdit* s, std::int32_t v, bool l) { KXIntEdit2ChangeData(s, v, l); };
  total_->OnChangeData = [this](TKXIntEdit* s, std::int32_t v, bool l) { KXIntEdit3ChangeData(s, v, l); };
  basic_->OnChangeData = [this](TKXIntEdit* s, std::int32_t v, bool l) { KXIntEdit4ChangeData(s, v, l); };
  Loaded();
}

void TFOpotrebeniFrame::BuildPanels() {
  // The index in panels_ is the panel's place from top to bottom and must match kOrder in
  // ArrangePanels.
  TKXPanel* variantPanel = panels_[0] = MakeWearPanel(this, "PanelVarianta");
  WearCaption(variantPanel, "Varianta:", 8, kWearCaptionWidth);
  variant_ = new TKXSelection(variantPanel);
  variant_->setObjectName("KXSelection1");
  variant_->Reference = "Opotrebeni typ";
  variant_->setGeometry(8 + kWearCaptionWidth, 4, 220, DefaultControlHeight);

  TKXPanel* agePanel = panels_[1] = MakeWearPanel(this, "PanelStari");
  WearCaption(agePanel, "Stáří:"_cp, 8, kWearCaptionWidth);
  age_ = WearWordEdit(agePanel, "KXIntEdit1", "Stari", 8 + kWearCaptionWidth, 10000);
  WearCaption(agePanel, "Rok výstavby:"_cp, 300, 110);
  year_ = new TKXStringEdit(agePanel);
  year_->setObjectName("KXStringEdit1");
  year_->Reference = "Rok";
  year_->setGeometry(410, 4, 90, DefaultControlHeight);

  TKXPanel* lifetimes = panels_[2] = MakeWearPanel(this, "PanelZivotnost");
  lifetimes->resize(kWearFrameWidth, 2 * kWearRowHeight);
  WearCaption(lifetimes, "Předpokládaná další životnost:"_cp, 8, kWearCaptionWidth);
  remaining_ = WearWordEdit(lifetimes, "KXIntEdit2", "Dalsi zivotnost", 8 + kWearCaptionWidth, 10000);
  TKXPanel* totalRow = MakeWearPanel(lifetimes, "PanelCelkovaZivotnost");
  totalRow->move(0, kWearRowHeight);
  WearCaption(totalRow, "Celková životnost:"_cp, 8, kWearCaptionWidth);
  // Its limit equals the limits of age and remaining life together: 10000 + 10000 = 20000.
  total_ = WearWordEdit(totalRow, "KXIntEdit3", "Celkova zivotnost", 8 + kWearCaptionWidth, 20000);

  TKXPanel* estimate = panels_[3] = MakeWearPanel(this, "PanelOdhad");
  WearCaption(estimate, "Odhadnuté opotřebení:"_cp, 8, kWearCaptionWidth);
  estimate_ = WearDoubleEdit(estimate, "KXDoubleEdit1", "Opotrebeni", 8 + kWearCaptionWidth, 100);
  WearCaption(estimate, "%", 8 + kWearCaptionWidth + 76, 20);

  // The long-life formula reads the basic lifetime from "Dalsi zivotnost", so the edit stores it
  // there: the wear shown and the wear of the valuation stay the same.
  TKXPanel* longLife = panels_[4] = MakeWearPanel(this, "PanelKubicka");
  longLife->resize(kWearFrameWidth, 2 * kWearRowHeight);
  WearCaption(longLife, "Základní životnost stavby:"_cp, 8, 260);
  basic_ = WearWordEdit(longLife, "KXIntEdit4", "Dalsi zivotnost", 270, 20000);
  TKXPanel* longLifeRow = MakeWearPanel(longLife, "PanelDlouhaZivotnost");
  longLifeRow->move(0, kWearRowHeight);
  WearCaption(longLifeRow, "Stav konstrukcí dlouhodobé životnosti:"_cp, 8, 260);
  longLife_ = WearDoubleEdit(longLifeRow, "KXDoubleEdit2", "Konstr dlouhe ziv", 270, 0);

  TKXPanel* resultPanel = panels_[5] = MakeWearPanel(this, "PanelVysledek");
  WearCaption(resultPanel, "Opotřebení:"_cp, 8, kWearCaptionWidth);
  result_ = new TKXLabel(resultPanel);
  result_->setObjectName("LabelOpotrebeni");
  result_->SetText(WearResultText(0));
  result_->setGeometry(8 + kWearCaptionWidth, 6, 120, DefaultControlHeight);
  QFont bold = result_->font();
  bold.setBold(true);
  result_->setFont(bold);
  ArrangePanels(WearVariantOf(0).panels);
}

// Stacks the panels whose bits are set and makes the frame as tall as the stack. With variant,
// age, lifetimes and result shown, the tops are 0, 28, 56 and 112 and the height is 140, the
// lifetimes panel being two rows (56) tall. A hidden panel takes no room, so no gaps appear.
void TFOpotrebeniFrame::ArrangePanels(std::uint8_t panels) {
  static constexpr std::uint8_t kOrder[] = {kWearPanelVariant,  kWearPanelAge,      kWearPanelLifetimes,
                                            kWearPanelEstimate, kWearPanelLongLife, kWearPanelResult};
  int top = 0;
  for (int i = 0; i < 6; ++i) {
    const bool shown = panels & kOrder[i];
    panels_[i]->setVisible(shown);
    if (!shown) continue;
    panels_[i]->move(0, top);
    top += panels_[i]->height();
  }
  resize(kWearFrameWidth, top);
}

void TFOpotrebeniFrame::KXSelection1SetParams(TKXSelection* sender) { sender->SetParams(WearVariantItems()); }

// Reads the choice from the record, not from the argument, and ignores the loading flag, so a
// change reported while loading also sets up the panels and the wear.
void TFOpotrebeniFrame::KXSelection1ChangeData(TKXSelection*, std::int32_t, bool) {
  TKXDataObject* wear = GetDataObject();
  if (!wear) return;
  // The completion date of the appraisal is offered to the record before the variant is applied,
  // so that the variant works with the year filled in. Without an appraisal the record is used as
  // it is.
  if (TKXReview* review = FindDocumentContext(this))
    FillConstructionYear(wear, review->GetRootData().GetString("Nalez.Datum dokonceni"), Today().DecodeDate().year);
  const std::uint8_t choice = wear->GetByte("Opotrebeni typ");
  const std::optional<double> computed = ApplyWearVariant(wear);
  // Applying the variant may have changed the record, so the edits are loaded again; remaining_
  // and basic_ are bound to the same item and both have to follow.
  for (QWidget* edit : {static_cast<QWidget*>(age_), static_cast<QWidget*>(year_), static_cast<QWidget*>(remaining_),
                        static_cast<QWidget*>(total_), static_cast<QWidget*>(basic_)})
    static_cast<TKXWinControl*>(edit)->GetData();
  if (choice == kDepreciationChoiceEstimate) estimate_->GetData();
  ArrangePanels(WearVariantOf(choice).panels);
  // When nothing could be computed, the label keeps the wear shown last.
  if (computed) ShowWear(*computed);
}

void TFOpotrebeniFrame::ShowWear(double wear) { result_->SetText(WearResultText(wear)); }

std::int16_t TFOpotrebeniFrame::ValuationYearOfContext() { return WearValuationYear(FindDocumentContext(this)); }

// The common path after an edit: the record is completed from the changed field, then the edits
// named are reloaded. Callers leave the edit the user typed in out of that list, so that its text
// is not written over while he works in it.
void TFOpotrebeniFrame::LifetimeEdited(std::uint8_t field, std::initializer_list<TKXMainEdit*> reload) {
  TKXDataObject* wear = GetDataObject();
  if (!wear) return;
  // The year of valuation is looked up just for an age or a completion year; for the other fields
  // -1 is passed and the appraisal is not searched for.
  const std::int16_t year =
      field == kEditedAge || field == kEditedCompletionYear ? ValuationYearOfContext() : std::int16_t(-1);
  const std::optional<double> computed = CompleteWearAfterEdit(wear, field, year);
  for (TKXMainEdit* edit : reload) {
    edit->GetData();
    SelectFilledValueUnderFocus(edit);
  }
  if (computed) ShowWear(*computed);
}

void TFOpotrebeniFrame::KXIntEdit1ChangeData(TKXIntEdit* sender, std::int32_t, bool fromLoaded) {
  // Values that arrive by loading complete nothing, and neither does an emptied edit; the other
  // lifetimes then stay as they are.
  if (fromLoaded || !LifetimeFilled(sender)) return;
  LifetimeEdited(kEditedAge, {remaining_, total_, year_});
}

void TFOpotrebeniFrame::KXStringEdit1ChangeData(TKXStringEdit*, const char* text, bool fromLoaded) {
  // The year is text, so emptiness is tested on the string instead of by LifetimeFilled.
  if (fromLoaded || !text || !*text) return;
  LifetimeEdited(kEditedCompletionYear, {age_, remaining_, total_});
}

void TFOpotrebeniFrame::KXIntEdit2ChangeData(TKXIntEdit* sender, std::int32_t, bool fromLoaded) {
  if (fromLoaded || !LifetimeFilled(sender)) return;
  LifetimeEdited(kEditedRemainingLife, {age_, total_});
}

void TFOpotrebeniFrame::KXIntEdit3ChangeData(TKXIntEdit* sender, std::int32_t, bool fromLoaded) {
  if (fromLoaded || !LifetimeFilled(sender)) return;
  LifetimeEdited(kEditedTotalLife, {age_, remaining_});
}

void TFOpotrebeniFrame::KXIntEdit4ChangeData(TKXIntEdit* sender, std::int32_t, bool fromLoaded) {
  if (fromLoaded || !LifetimeFilled(sender)) return;
  LifetimeEdited(kEditedTotalLife, {age_, remaining_});
}
