/*
 * Builds a small fixed-size dialog over one element row and keeps the row's volume share in step
 * with its price. The edits name their fields by Reference, while Setup supplies the method data
 * and variant that the derivation needs. A typed price or a ticked box changes the row through the
 * shared row functions, after which the share edit is reloaded from the row. Ok and Cancel differ
 * only in the modal result they leave for the caller.
 */
#include "appraisal/methods/cost/forms/VlozKonstr.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/elements/ConstructionRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

constexpr int kVlozCaption = 200;
constexpr int kVlozRow = 30;
// The edits start at 16 + 200 = 216, so the unit captions at 216 + 136 = 352 stand 6 pixels past
// the end of a 130-wide number edit.
constexpr int kVlozEditLeft = 16 + kVlozCaption;
constexpr int kVlozWidth = 520;

void VlozLabel(QWidget* parent, const char* text, int left, int top, int width) {
  auto* label = new TKXLabel(parent);
  label->SetText(text);
  label->setGeometry(left, top + 3, width, DefaultControlHeight);
}

TKXDoubleEdit* VlozNumber(QWidget* parent, const char* name, const char* reference, int top, int decimals) {
  auto* edit = new TKXDoubleEdit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->DecimalPlaces = decimals;
  edit->setGeometry(kVlozEditLeft, top, 130, DefaultControlHeight);
  return edit;
}

}  // namespace

TFVlozKonstr::TFVlozKonstr(QWidget* owner) : TKXForm(owner) {
  setWindowTitle(AnsiToQString("Další konstrukce"_cp));
  int top = 12;
  VlozLabel(this, "Název konstrukce:"_cp, 8, top, kVlozCaption);
  name_ = new TKXStringEdit(this);
  name_->setObjectName("KXStringEdit1");
  name_->Reference = "Název konstrukce"_cp;
  name_->setGeometry(kVlozEditLeft, top, kVlozWidth - kVlozEditLeft - 12, DefaultControlHeight);
  top += kVlozRow;
  VlozLabel(this, "Objemový podíl konstrukce:"_cp, 8, top, kVlozCaption);
  share_ = VlozNumber(this, "KXDoubleEdit1", "ZP", top, 2);
  VlozLabel(this, "%", kVlozEditLeft + 136, top, 30);
  top += kVlozRow;
  VlozLabel(this, "Cena konstrukce:"_cp, 8, top, kVlozCaption);
  price_ = VlozNumber(this, "KXDoubleEdit2", "Cena konstrukce", top, 0);
  VlozLabel(this, "Kč"_cp, kVlozEditLeft + 136, top, 30);
  top += kVlozRow;
  derive_ = new TKXCheckBox(this);
  derive_->setObjectName("KXCheckBox1");
  derive_->Reference = "Přepočíst podíl"_cp;
  derive_->SetText("Vypočítat objemový podíl konstrukce automaticky"_cp);
  derive_->TextAlignment = taRight;
  derive_->setGeometry(8, top, kVlozWidth - 20, DefaultControlHeight);
  top += kVlozRow + 12;
  ok_ = new TKXButton(this);
  ok_->setObjectName("OkButton");
  ok_->SetCaption("Ok");
  ok_->setGeometry(kVlozWidth - 228, top, 100, 26);
  ok_->OnClick = [this](TKXWinControl*) { OkButtonClick(); };
  cancel_ = new TKXButton(this);
  cancel_->setObjectName("CancelButton");
  cancel_->SetCaption("Zrušit"_cp);
  cancel_->setGeometry(kVlozWidth - 112, top, 100, 26);
  cancel_->OnClick = [this](TKXWinControl*) { CancelButtonClick(); };
  // The rows start at 12, 42, 72 and 102, the buttons at 144, and the form ends up 520 by 184.
  resize(kVlozWidth, top + 40);
  price_->OnChangeData = [this](TKXDoubleEdit* s, double v, bool l) { CenaDoubleEditChangeData(s, v, l); };
  derive_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { PrepocetCheckBoxChangeData(s, v, l); };
  Loaded();
}

// The row must already be the form's data, because the share's enabled state is read from it; with
// no row the share stays editable. Until this has run method_ is null and neither handler derives
// anything.
void TFVlozKonstr::Setup(std::uint8_t variant, TKXDataObject* method) {
  variant_ = variant;
  method_ = method;
  TKXDataObject* element = GetDataObject();
  share_->setEnabled(!(element && element->GetBool("Přepočíst podíl"_cp)));
}

void TFVlozKonstr::CenaDoubleEditChangeData(TKXDoubleEdit*, double value, bool fromLoaded) {
  TKXDataObject* element = GetDataObject();
  // A loaded value must not be applied as an edit, or merely opening a row would change its share.
  if (fromLoaded || !element || !method_) return;
  ApplyAddedElementPrice(method_, variant_, element, value);
  share_->GetData();
}

void TFVlozKonstr::PrepocetCheckBoxChangeData(TKXCheckBox*, bool value, bool fromLoaded) {
  // Done before the guard, so that a loaded tick locks the share edit as well.
  share_->setEnabled(!value);
  TKXDataObject* element = GetDataObject();
  // Unticking only unlocks the edit; the share derived last stays in the row.
  if (fromLoaded || !value || !element || !method_) return;
  RederiveAddedElementShare(method_, variant_, element);
  share_->GetData();
}

void TFVlozKonstr::Close(int result) {
  SetModalResult(result);
  close();
}

void TFVlozKonstr::OkButtonClick() { Close(kResultOk); }
void TFVlozKonstr::CancelButtonClick() { Close(kResultCancel); }
