/*
 * Shows a rating of one to five as a row of coloured buttons and keeps it packed in one decimal
 * number. The constructor builds the buttons from a fixed table; loading, storing and clicking
 * then lead to ResolveButtons, which derives the looks from value_ and the enable flags. A click
 * changes only the tens digit and passes through SetData with a null value, which writes value_ to
 * the bound item. Setting a flag such as B1Enabled shows only after the next ResolveButtons.
 */
#include "KXButtonsPanel.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <algorithm>

namespace {

struct LevelButton {
  const char* caption;
  // Left edges lie 150 apart, so buttons 140 wide leave gaps of 10.
  int left;
  // Held in TColor order: FromRgb turns 0x52AD6F into 0x6FAD52.
  TColor color;
};

// The levels' colours are given as red, green, blue, running from green for the lowest risk to
// dark red for the highest; read in TColor's blue-green-red order the higher risks would show
// blue.
constexpr TColor FromRgb(unsigned rgb) { return TColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF)); }

const std::array<LevelButton, TKXButtonsPanel::kLevels>& LevelButtons() {
  static const std::array<LevelButton, TKXButtonsPanel::kLevels> buttons = {{
      {"Velmi nízké riziko"_cp, 10, FromRgb(0x52AD6F)},
      {"Nízké riziko"_cp, 160, FromRgb(0xB4DD81)},
      {"Střední riziko"_cp, 310, FromRgb(0xFDA54D)},
      {"Vysoké riziko"_cp, 460, FromRgb(0xE6624D)},
      {"Velmi vysoké riziko"_cp, 610, FromRgb(0xC04B4C)},
  }};
  return buttons;
}

constexpr TColor kDisabledGrey = 0x808080;

}  // namespace

TKXButtonsPanel::TKXButtonsPanel(QWidget* parent) : TKXPanel(parent) {
  SetCaption("");
  for (int level = 1; level <= kLevels; ++level) {
    const LevelButton& look = LevelButtons()[std::size_t(level - 1)];
    auto* button = new TKXButton(this);
    button->setGeometry(look.left, 1, 140, 22);
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(11);
    button->setFont(font);
    button->SetCaption(look.caption);
    button->setToolTip(AnsiToQString(look.caption));
    button->SetButtonType(btRound);
    button->RoundColor = look.color;
    button->RoundColorP = look.color;
    button->RoundColorN = 0xFFFFFF;
    button->OnClick = [this](TKXWinControl* sender) { ButtonClick(static_cast<TKXButton*>(sender)); };
    buttons_[std::size_t(level - 1)] = button;
  }
  // value_ is still -1 here, so the row starts grey and disabled until a value arrives.
  ResolveButtons();
}

bool TKXButtonsPanel::LevelEnabled(int level) const {
  const bool enabled[] = {B1Enabled, B2Enabled, B3Enabled, B4Enabled, B5Enabled};
  return enabled[level - 1];
}

void TKXButtonsPanel::ResolveButtons() {
  const auto value = std::uint32_t(value_);
  const int units = int(value % 10);
  const int tens = int(value / 10 % 10);
  for (int level = 1; level <= kLevels; ++level) {
    TKXButton* button = Button(level);
    // -1 must be caught before its digits count: read as unsigned it is 4294967295, with units 5
    // and tens 9, which would half fill the fifth button.
    const bool enabled = value_ != -1 && LevelEnabled(level);
    button->setEnabled(enabled);
    if (!enabled) {
      button->RoundColor = button->RoundColorP = kDisabledGrey;
      button->SetButtonType(btRound);
      continue;
    }
    const TColor color = LevelButtons()[std::size_t(level - 1)].color;
    button->RoundColor = button->RoundColorP = color;
    button->update();
    // With 23, button 2 is full and button 3 half; with 3 or 33, button 3 alone is full.
    if (tens == level || (tens == 0 && units == level)) {
      button->SetButtonType(btRoundFull);
    } else if (tens != 0 && units == level) {
      button->SetButtonType(btRoundHalf);
    } else {
      button->SetButtonType(btRound);
    }
  }
}

void TKXButtonsPanel::ButtonClick(TKXButton* sender) {
  const auto found = std::find(buttons_.begin(), buttons_.end(), sender);
  if (found == buttons_.end()) return;
  const int level = int(found - buttons_.begin()) + 1;
  const int units = int(std::uint32_t(value_) % 10);
  // From 43, a click on 3 gives 3, a click on 2 gives 23 and a click on 4 leaves 43.
  value_ = units == level ? units : units + 10 * level;
  SetData(nullptr, setStore);
}

void TKXButtonsPanel::GetData() {
  TKXDataObject* data = GetOwnerDataObject(this);
  if (data && !Reference.empty()) value_ = std::int32_t(data->GetDword(Reference.c_str()));
  ResolveButtons();
  update();
}

bool TKXButtonsPanel::SetData(const void* value, eSetOperation) {
  if (value) value_ = *static_cast<const std::int32_t*>(value);
  TKXDataObject* data = GetOwnerDataObject(this);
  // Without a bound item the new value is still kept and reported to OnChangeData, but the global
  // hook is not called and the result is false.
  if (!data || Reference.empty()) {
    if (OnChangeData) OnChangeData(this, value_, false);
    ResolveButtons();
    return false;
  }
  data->SetDword(Reference.c_str(), std::uint32_t(value_));
  if (OnChangeData) OnChangeData(this, value_, false);
  CallHook(Globals->OnDataChanged, this);
  ResolveButtons();
  update();
  return true;
}

// Reports value_ as it stands; nothing is stored or redrawn here.
void TKXButtonsPanel::ChangeData(bool fromLoaded) {
  if (OnChangeData) OnChangeData(this, value_, fromLoaded);
  if (!fromLoaded) CallHook(Globals->OnDataChanged, this);
}
