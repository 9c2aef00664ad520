/*
 * Gives the item dialogs their common OK and Cancel behaviour. The dialog edits the item itself,
 * so a copy made at construction is what a cancel puts back. Both buttons only close the form; the
 * close query then decides between confirming, refusing and restoring, and sets the modal result
 * to 1 or 2.
 */
#include "identification/forms/FcItemDialog.h"

#include "controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "identification/forms/ItemDialogControls.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

TFcItemDialog::TFcItemDialog(QWidget* owner) : TKXForm(owner) {
  // An item of another class leaves backup_ empty, and a cancel then restores nothing.
  if (auto* item = dynamic_cast<TKXDataClassObject*>(GetDataObject()))
    backup_ = std::make_unique<TKXDataClassObject>(*item);
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  // The opener that made the dialog frees it once it has read the result.
  OnClose = [](TKXForm*, TCloseAction& action) { action = caHide; };
}

TFcItemDialog::~TFcItemDialog() = default;

TKXDataObject& TFcItemDialog::Item() const { return *GetDataObject(); }

void TFcItemDialog::AddOkCancel(int top) {
  KXButton1 = DialogButtonAt(this, "KXButton1", "OK", width() - 196, top, 90);
  KXButton2 = DialogButtonAt(this, "KXButton2", "Zrušit"_cp, width() - 100, top, 90);
  KXButton1->OnClick = [this](TKXWinControl*) { OkClick(); };
  KXButton2->OnClick = [this](TKXWinControl*) { CancelClick(); };
}

void TFcItemDialog::OkClick() {
  // The flag is up only during close(). If CloseCheck refuses, the dialog stays open, and closing
  // it later by the window's own button counts as a cancel.
  confirming_ = true;
  close();
  confirming_ = false;
}

void TFcItemDialog::CancelClick() { close(); }

void TFcItemDialog::FormCloseQuery(bool& canClose) {
  canClose = true;
  if (!confirming_) {
    if (backup_ && GetDataObject()) GetDataObject()->Assign(backup_.get());
    SetModalResult(2);
    return;
  }
  // An empty text means the item may be accepted; anything else is shown and keeps the dialog
  // open.
  const AnsiString failure = CloseCheck();
  if (!failure.empty()) {
    ShowMessageBox(failure, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    canClose = false;
    return;
  }
  SetModalResult(1);
}
