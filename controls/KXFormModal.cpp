#include "KXFormModal.h"

#include "KXForm.h"

#include "framework/KXAppStatus.h"

#include <QEventLoop>
#include <QPointer>

namespace {

// Shows the form application-modal until it closes, hiding it then; false when it was freed
// meanwhile.
bool RunModalLoop(TKXForm& form) {
  QPointer<TKXForm> guard(&form);
  form.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  auto previous = form.OnClose;
  form.OnClose = [&loop, previous](TKXForm* sender, TCloseAction& action) {
    if (previous) previous(sender, action);
    action = caHide;
    loop.quit();
  };
  form.show();
  loop.exec();
  if (!guard) return false;
  form.OnClose = previous;
  return true;
}

}  // namespace

int RunFormModal(TKXForm& form) {
  if (!RunModalLoop(form)) return 2;
  return form.GetModalResult() ? form.GetModalResult() : 2;
}

int TKXForm::ShowModal() {
  modalResult_ = 0;
  // Brought back from the Window menu, the window is already shown without the modal run; its
  // modality changes only while it is hidden.
  hide();
  if (!RunModalLoop(*this)) return 0;
  setWindowModality(Qt::NonModal);
  if (KXLBasedApplication) KXLBasedApplication->DeleteModalWnd(this);
  return modalResult_;
}

void TKXForm::EndModal(int result) {
  modalResult_ = result;
  close();
}
