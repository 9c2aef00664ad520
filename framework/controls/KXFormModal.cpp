#include "KXFormModal.h"

#include "KXForm.h"

#include "framework/document/KXAppStatus.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace {

// While a form runs modally, a window it blocks that becomes active (a click on the main
// window, say) hands the activation back to the form, so that the form is not left behind it.
class ModalFormInFront : public QObject {
 public:
  explicit ModalFormInFront(TKXForm& form) : form_(&form) { qApp->installEventFilter(this); }
  ~ModalFormInFront() override { qApp->removeEventFilter(this); }
  ModalFormInFront(const ModalFormInFront&) = delete;
  ModalFormInFront& operator=(const ModalFormInFront&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !form_ || !form_->isVisible()) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || window == form_ || window->isModal() || form_->isAncestorOf(window))
      return false;
    QPointer<TKXForm> form = form_;
    QTimer::singleShot(0, form, [form] {
      form->raise();
      form->activateWindow();
    });
    return false;
  }

 private:
  QPointer<TKXForm> form_;
};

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
  const ModalFormInFront inFront(form);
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
