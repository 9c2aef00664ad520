/*
 * Lays out the easement controls and keeps their state in line with two choices. The check box
 * shows or hides the container with the benefit and the term, and the kind of term enables or
 * disables the number of years. The controls are bound to the record by their references, so the
 * handlers here deal with appearance alone.
 */
#include "appraisal/methods/cost/forms/VBremenaFrame.h"

#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// "Druh doba": the kinds of the easement's term.
constexpr std::int32_t kEasementTermOfYears = 1;
// The selection gets a pointer to this table, so it has static lifetime, and the end row marks
// where it stops.
const SelItem kEasementTermKinds[] = {PlainSelItem(0, "Na dobu života určité osoby"_cp),
                                      PlainSelItem(kEasementTermOfYears, "Na konkrétní počet let"_cp),
                                      PlainSelItem(2, "Na neurčito"_cp), kSelItemEndRow};

constexpr int kEasementCaptionWidth = 230;
// Distance from one row to the next: a control height of 22 would give rows 28 apart.
int EasementRow() { return DefaultControlHeight + 6; }

TKXLabel* EasementLabel(QWidget* parent, const char* text, int x, int y, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(x, y + 2, width, DefaultControlHeight);
  return label;
}

}  // namespace

TFVBremenaFrame::TFVBremenaFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FVBremenaFrame");
  Hint = "VBremena";
  check_ = new TKXCheckBox(this);
  check_->setObjectName("KXCheckBox1");
  check_->Reference = "IsBremeno";
  check_->SetText("Věcné břemeno"_cp);
  check_->setGeometry(8, 6, 160, DefaultControlHeight);

  // The benefit and term controls are children of this one widget, placed relative to it, so a
  // single setVisible covers them and their labels.
  details_ = new QWidget(this);
  details_->setGeometry(8, 6 + EasementRow(), 520, 3 * EasementRow());
  EasementLabel(details_, "Roční užitek z věcného břemene:"_cp, 0, 0, kEasementCaptionWidth);
  benefit_ = new TKXDoubleEdit(details_);
  benefit_->setObjectName("KXDoubleEdit1");
  benefit_->Reference = "Uzitek";
  benefit_->DecimalPlaces = 2;
  benefit_->setGeometry(kEasementCaptionWidth, 0, 110, DefaultControlHeight);
  EasementLabel(details_, "Kč"_cp, kEasementCaptionWidth + 116, 0, 30);

  EasementLabel(details_, "Věcné břemeno:"_cp, 0, EasementRow(), kEasementCaptionWidth);
  termKind_ = new TKXSelection(details_);
  termKind_->setObjectName("KXSelection1");
  termKind_->Reference = "Druh doba";
  termKind_->setGeometry(kEasementCaptionWidth, EasementRow(), 240, DefaultControlHeight);

  EasementLabel(details_, "Doba trvání věcného břemene:"_cp, 0, 2 * EasementRow(), kEasementCaptionWidth);
  years_ = new TKXIntEdit(details_);
  years_->setObjectName("KXIntEdit1");
  years_->Reference = "Doba";
  years_->IntType = itByte;
  // The limit of 100 fits the byte type chosen above.
  years_->MaxValue = 100;
  years_->setGeometry(kEasementCaptionWidth, 2 * EasementRow(), 60, DefaultControlHeight);
  EasementLabel(details_, "roků"_cp, kEasementCaptionWidth + 66, 2 * EasementRow(), 40);
  // The size is set once, with the details included, so the frame keeps its height when they are
  // hidden.
  resize(540, details_->geometry().bottom() + 6);

  check_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox1ChangeData(s, v, l); };
  termKind_->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  termKind_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };
  Loaded();
}

// The flag for loading is ignored on purpose: a loaded value must set the visibility just as a
// click does.
void TFVBremenaFrame::KXCheckBox1ChangeData(TKXCheckBox*, bool value, bool) { details_->setVisible(value); }

void TFVBremenaFrame::KXSelection1SetParams(TKXSelection* sender) { sender->SetParams(kEasementTermKinds); }

void TFVBremenaFrame::KXSelection1ChangeData(TKXSelection*, std::int32_t value, bool) {
  // A number of years has meaning for kind 1 alone. As with the check box, a loaded value is
  // treated like an edit, so the field starts in the right state.
  years_->setEnabled(value == kEasementTermOfYears);
}
