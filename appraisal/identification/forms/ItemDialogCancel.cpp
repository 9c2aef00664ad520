/*
 * Takes a copy of the dialog's item when constructed and works out from it what leaving the dialog
 * means. Cancelling assigns the copy back, then closes the dialog with result 2. When the program
 * closes, a pending entry is stored first, the item is compared with the copy, and the user is
 * asked just when the two differ.
 */
#include "appraisal/identification/forms/ItemDialogCancel.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/ModalRunsAtClose.h"
#include "framework/controls/buttons/KXButton.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <cstring>

namespace {

constexpr int kItemCancelGap = 10;
// The modal result of a dialog left without storing.
constexpr int kItemCancelResult = 2;

}  // namespace

TItemDialogCancel::TItemDialogCancel(TKXForm& dialog, TKXButton& okButton) : dialog_(dialog), ok_(okButton) {
  // Without an item of this class entry_ stays null: Click() then restores nothing and
  // ItemChanged() answers false.
  if (auto* item = dynamic_cast<TKXDataClassObject*>(dialog.GetDataObject()))
    entry_ = std::make_unique<TKXDataClassObject>(*item);
  const QRect ok = okButton.geometry();
  Button = DialogButtonAt(okButton.parentWidget(), "CancelButton", "Zrušit"_cp, ok.left() - ok.width() - kItemCancelGap,
                          ok.top(), ok.width());
  Button->OnClick = [this](TKXWinControl*) { Click(); };
  SetEndAtProgramClose(dialog, [this] { EndAtProgramClose(); });
}

TItemDialogCancel::~TItemDialogCancel() = default;

void TItemDialogCancel::Click() {
  if (TKXDataObject* item = dialog_.GetDataObject(); item && entry_) item->Assign(entry_.get());
  // Set before close(), whose check reads Cancelling(), and cleared afterwards so that a later
  // close is checked normally.
  cancelling_ = true;
  dialog_.SetModalResult(kItemCancelResult);
  dialog_.close();
  cancelling_ = false;
}

void TItemDialogCancel::EndAtProgramClose() {
  // A refused entry has been reported by its box; the dialog stays for the user to correct it.
  if (!StorePendingEntry(&dialog_)) return;
  if (!ItemChanged()) {
    Click();
    return;
  }
  const AnsiString question = AnsiString("Program Taxaro se ukončuje.\r\n\r\nChcete ponechat změny v okně \""_cp) +
                              QStringToAnsi(dialog_.windowTitle()) + "\"?";
  switch (ShowMessageBox(question, "Upozornění"_cp, MB_ICONQUESTION | MB_YESNOCANCEL)) {
    case IDYES:
      ok_.Click();
      return;
    case IDNO:
      Click();
      return;
    default:
      return;
  }
}

bool TItemDialogCancel::ItemChanged() const {
  TKXDataObject* item = dialog_.GetDataObject();
  if (!item || !entry_) return false;
  TMemoryStream now;
  TMemoryStream then;
  item->Write(&now);
  entry_->Write(&then);
  // Sizes are compared first, so memcmp never reads past the shorter stream.
  return now.GetSize() != then.GetSize() || std::memcmp(now.Memory(), then.Memory(), std::size_t(now.GetSize())) != 0;
}
