/*
 * Routes OK, Cancel and the window's close box through one close query, which sets the modal
 * result and decides whether the item keeps its edits. OkClick marks its close as a confirmation;
 * a close without that mark counts as cancelling. The constructor copies the item for that case,
 * so the item must be handed over before the dialog is made.
 */
#include "appraisal/identification/forms/FcItemDialog.h"

#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

TFcItemDialog::TFcItemDialog(QWidget* owner) : TKXForm(owner) {
  // An item that is not a TKXDataClassObject gets no copy, and cancelling then leaves its edits in
  // place.
  if (auto* item = dynamic_cast<TKXDataClassObject*>(GetDataObject()))
    backup_ = std::make_unique<TKXDataClassObject>(*item);
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  // The opener that made the dialog frees it once it has read the result.
  OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
}

TFcItemDialog::~TFcItemDialog() = default;

TKXDataObject& TFcItemDialog::Item() const { return *GetDataObject(); }

void TFcItemDialog::AddOkCancel(int top) {
  OkButton = DialogButtonAt(this, "OkButton", "OK", width() - 196, top, 90);
  CancelButton = DialogButtonAt(this, "CancelButton", "Zrušit"_cp, width() - 100, top, 90);
  OkButton->OnClick = [this](TKXWinControl*) { OkClick(); };
  CancelButton->OnClick = [this](TKXWinControl*) { CancelClick(); };
}

void TFcItemDialog::OkClick() {
  // The flag holds for this one attempt: left set after a failed check, a later Cancel would count
  // as OK.
  confirming_ = true;
  close();
  confirming_ = false;
}

void TFcItemDialog::CancelClick() { close(); }

void TFcItemDialog::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (!confirming_) {
    Cancelled();
    if (backup_ && GetDataObject()) GetDataObject()->Assign(backup_.get());
    SetModalResult(2);
    return;
  }
  const AnsiString failure = CloseCheck();
  if (!failure.empty()) {
    ShowMessageBox(failure, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
    return;
  }
  SetModalResult(1);
}
