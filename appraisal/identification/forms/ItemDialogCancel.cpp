#include "appraisal/identification/forms/ItemDialogCancel.h"

#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr int kItemCancelGap = 10;
// The modal result of a dialog left without storing.
constexpr int kItemCancelResult = 2;

}  // namespace

TItemDialogCancel::TItemDialogCancel(TKXForm& dialog, const TKXButton& okButton) : dialog_(dialog) {
  if (auto* item = dynamic_cast<TKXDataClassObject*>(dialog.GetDataObject()))
    entry_ = std::make_unique<TKXDataClassObject>(*item);
  const QRect ok = okButton.geometry();
  Button = DialogButtonAt(okButton.parentWidget(), "CancelButton", "Zrušit"_cp, ok.left() - ok.width() - kItemCancelGap,
                          ok.top(), ok.width());
  Button->OnClick = [this](TKXWinControl*) { Click(); };
}

TItemDialogCancel::~TItemDialogCancel() = default;

void TItemDialogCancel::Click() {
  if (TKXDataObject* item = dialog_.GetDataObject(); item && entry_) item->Assign(entry_.get());
  cancelling_ = true;
  dialog_.SetModalResult(kItemCancelResult);
  dialog_.close();
  cancelling_ = false;
}
