/*
 * Runs a form in a nested event loop: Execute blocks until the close handler quits the loop, and
 * EndWith stores the result before closing so that Execute can return it.
 */
#include "ModalForm.h"

#include <QEventLoop>

TModalForm::TModalForm(QWidget* owner) : TKXForm(owner) {
  OnClose = [this](TKXForm*, TCloseAction& action) {
    action = caHide;
    // However it closes, the dialog leaves the application status.
    UnregisterWindow();
    // Null when the form closes outside Execute.
    if (loop_) loop_->quit();
  };
}

int TModalForm::Execute() {
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
  return GetModalResult();
}

void TModalForm::EndWith(int result) {
  SetModalResult(result);
  close();
}
