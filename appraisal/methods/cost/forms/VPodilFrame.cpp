/*
 * Shows an ownership share as a check box followed by a numerator, a slash and a denominator. The
 * check box controls whether the fraction is visible, and each number passes through its own
 * validation before VPodilRefuse turns the outcome into a message and a result.
 */
#include "appraisal/methods/cost/forms/VPodilFrame.h"

#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/text/KXString.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/wear/WearVariants.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <optional>

namespace {

// Both edits are 70 wide: the numerator covers 0 to 70, the slash stands at 78 and the denominator
// covers 92 to 162, inside the container's 170.
TKXIntEdit* VPodilEdit(QWidget* parent, const char* name, const char* reference, int x) {
  auto* edit = new TKXIntEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->IntType = itInt32;
  edit->setGeometry(x, 0, 70, DefaultControlHeight);
  return edit;
}

// An empty refusal leaves message and result untouched, so the caller's initial result stands for
// an accepted value. A refusal supplies the text and sets the result to false.
void VPodilRefuse(const std::optional<const char*>& refusal, TKXString& message, bool& result) {
  if (!refusal) return;
  message = *refusal;
  result = false;
}

}  // namespace

TFVPodilFrame::TFVPodilFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FVPodilFrame");
  Hint = "VPodil";
  check_ = new TKXCheckBox(this);
  check_->setObjectName("KXCheckBox1");
  check_->Reference = "Is vpodil";
  check_->SetText("Vlastnický podíl"_cp);
  check_->setGeometry(8, 6, 130, DefaultControlHeight);
  fraction_ = new QWidget(this);
  fraction_->setGeometry(144, 4, 170, DefaultControlHeight);
  numerator_ = VPodilEdit(fraction_, "KXIntEdit1", "Podil 1", 0);
  auto* slash = new TKXLabel(fraction_);
  slash->SetText("/");
  slash->setGeometry(78, 2, 10, DefaultControlHeight);
  denominator_ = VPodilEdit(fraction_, "KXIntEdit2", "Podil 2", 92);
  resize(320, DefaultControlHeight + 10);
  check_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox1ChangeData(s, v, l); };
  numerator_->OnValidate = [this](TKXIntEdit* s, std::int32_t v, TKXString& m, bool& r) {
    KXIntEdit1Validate(s, v, m, r);
  };
  denominator_->OnValidate = [this](TKXIntEdit* s, std::int32_t v, TKXString& m, bool& r) {
    KXIntEdit2Validate(s, v, m, r);
  };
  Loaded();
}

// Runs the same for loading and for a click, so the fraction's visibility follows the stored value
// from the start.
void TFVPodilFrame::KXCheckBox1ChangeData(TKXCheckBox*, bool value, bool) { fraction_->setVisible(value); }

void TFVPodilFrame::KXIntEdit1Validate(TKXIntEdit*, std::int32_t value, TKXString& message, bool& result) {
  VPodilRefuse(ShareNumeratorRefusal(value), message, result);
}

// The denominator has a refusal rule separate from the numerator's, so the two handlers cannot be
// swapped.
void TFVPodilFrame::KXIntEdit2Validate(TKXIntEdit*, std::int32_t value, TKXString& message, bool& result) {
  VPodilRefuse(ShareDenominatorRefusal(value), message, result);
}
