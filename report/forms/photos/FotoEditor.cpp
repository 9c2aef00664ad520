/*
 * Wraps the photo editing frame in a modal dialog and turns its Ok and Zrušit buttons into a modal
 * result. The buttons go through Finish, which closes the window, and closing runs CloseQuery,
 * where the user's answer decides the final result.
 */
#include "FotoEditor.h"

#include "FotoEditorFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPageControl.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QVBoxLayout>

namespace {

constexpr int kFotoModalOk = 1;
constexpr int kFotoModalCancel = 2;

}  // namespace

TFFotoEditor::TFFotoEditor(QWidget* owner) : TKXForm(owner) {
  setObjectName(QStringLiteral("FFotoEditor"));
  setWindowTitle(AnsiToQString("Editor fotografií"_cp));
  FFotoEditorFrame1 = new TFFotoEditorFrame(this);
  FFotoEditorFrame1->setObjectName(QStringLiteral("FFotoEditorFrame1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FFotoEditorFrame1);
  for (TKXButton* ok : {FFotoEditorFrame1->SaveButton, FFotoEditorFrame1->SaveButton2}) {
    const bool secondTab = ok == FFotoEditorFrame1->SaveButton2;
    // Replaces the handler that the frame gave SaveButton2 in BindHandlers, so the frame's own
    // step is called from here, before the close.
    ok->OnClick = [this, secondTab](TKXWinControl*) {
      if (secondTab) FFotoEditorFrame1->SaveButton2Click();
      Finish(kFotoModalOk);
    };
  }
  for (TKXButton* cancel : {FFotoEditorFrame1->CancelButton, FFotoEditorFrame1->CancelButton2})
    cancel->OnClick = [this](TKXWinControl*) { Finish(kFotoModalCancel); };
  resize(1110, 850);
  Loaded();
}

void TFFotoEditor::Finish(int result) {
  // Set before close(), because CloseQuery sets the result anew from the answer.
  SetModalResult(result);
  close();
}

void TFFotoEditor::FFotoEditorFrame1CropButtonClick() { FFotoEditorFrame1->CropButtonClick(); }

bool TFFotoEditor::CloseQuery() {
  if (!TKXForm::CloseQuery()) return false;
  // Every close asks, after the buttons too: the answer gives the result.
  if (ShowMessageBox("Chcete zapsat provedené změny?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // Index 1 is the tab of marks; marks still pending there are put into the picture before the
    // result says OK.
    if (FFotoEditorFrame1->KXPageControl1->currentIndex() == 1) FFotoEditorFrame1->BurnPendingMarks();
    SetModalResult(kFotoModalOk);
  } else {
    SetModalResult(kFotoModalCancel);
  }
  return true;
}
