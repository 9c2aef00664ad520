/*
 * Makes a live control for a grid column in two stages: a bare control is chosen by kind, then it
 * takes its settings from the pattern. The general copy comes first and the caption of a radio
 * button, check box or push button is set after it.
 */
#include "GridControlFactory.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXComboBox.h"
#include "framework/controls/choices/KXRadioButtonG.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXExpEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"

namespace {

TKXWinControl* NewControl(eGridPatternKind kind, QWidget* parent) {
  switch (kind) {
    case eGridPatternKind::StringEdit: return new TKXStringEdit(parent);
    case eGridPatternKind::IntEdit: return new TKXIntEdit(parent);
    case eGridPatternKind::DoubleEdit: return new TKXDoubleEdit(parent);
    case eGridPatternKind::ExpEdit: return new TKXExpEdit(parent);
    case eGridPatternKind::Button: return new TKXButton(parent);
    case eGridPatternKind::CheckBox: return new TKXCheckBox(parent);
    case eGridPatternKind::RadioButton: return new TKXRadioButtonG(parent);
    case eGridPatternKind::Selection: return new TKXSelection(parent);
    case eGridPatternKind::ComboBox: return new TKXComboBox(parent);
    // The kinds that end here are the ones for which HasEditor is false; a new kind with an editor
    // needs a case here as well.
    default: return nullptr;
  }
}

}  // namespace

TKXWinControl* CreateControlFromPattern(eGridPatternKind kind, TKXWinControl* pattern, QWidget* parent) {
  TKXWinControl* control = NewControl(kind, parent);
  // Without a pattern the bare control is returned as constructed, neither hidden nor filled.
  if (!control || !pattern) return control;
  control->hide();
  control->CopyFromPattern(pattern, 0, false);
  // Kind and pattern arrive as separate arguments, so both objects are tested before the
  // static_cast; when they differ in type, the caption is left as it is.
  if (auto* radio = dynamic_cast<TKXRadioButtonG*>(control); radio && dynamic_cast<TKXRadioButtonG*>(pattern)) {
    radio->Text = static_cast<TKXRadioButtonG*>(pattern)->Text;
  }
  if (auto* box = dynamic_cast<TKXCheckBox*>(control); box && dynamic_cast<TKXCheckBox*>(pattern)) {
    box->SetText(static_cast<TKXCheckBox*>(pattern)->GetText());
  }
  if (auto* button = dynamic_cast<TKXButton*>(control); button && dynamic_cast<TKXButton*>(pattern)) {
    button->SetCaption(static_cast<TKXButton*>(pattern)->GetCaption());
  }
  return control;
}
