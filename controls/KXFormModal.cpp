#include "KXFormModal.h"

#include "KXForm.h"

#include <QEventLoop>
#include <QPointer>

int RunFormModal(TKXForm& form) {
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
  if (!guard) return 2;
  form.OnClose = previous;
  return form.GetModalResult() ? form.GetModalResult() : 2;
}
