#include "program/startup/forms/QtMessageBoxes.h"

#include "framework/controls/ActivationReturn.h"
#include "framework/controls/WindowPlacement.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace {

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct Button {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<Button> ButtonsOf(unsigned flags) {
  switch (flags & 0x0F) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
}

// A box stands over the window it belongs to, a window of the main window's work space too,
// which the dialogs' own placement passes over for the middle of the main window. Its size is
// known once it has laid itself out for showing.
class OwnedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QWidget* owner = parentWidget();
    if (event->spontaneous() || !owner || owner->isWindow() || !owner->screen()) return;
    const QRect ownerArea(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    move(CentredWindowPlace(ownerArea, frameGeometry().size(), owner->screen()->availableGeometry()));
  }
};

}  // namespace

int ShowMessageBoxWindow(const MessageBoxRequest& request) {
  // The box belongs to the window the user works in: it opens over it, and that window is active
  // again once the box has closed. A window closed under the box takes the box with it.
  QPointer<QMessageBox> box = new OwnedMessageBox(IconOf(request.flags), AnsiToQString(request.caption),
                                                  AnsiToQString(request.text), QMessageBox::NoButton, WindowUserWorksIn());
  // Texts come also from outside (the land registry names owners and places): never markup.
  box->setTextFormat(Qt::PlainText);
  const std::vector<Button> buttons = ButtonsOf(request.flags);
  for (const Button& button : buttons) box->addButton(button.button);
  const int preferred = DefaultMessageBoxAnswer(request.flags);
  for (const Button& button : buttons)
    if (button.answer == preferred) box->setDefaultButton(button.button);
  KeepAboveStayOnTopWindows(*box);
  const auto chosen = QMessageBox::StandardButton(box->exec());
  delete box.data();
  for (const Button& button : buttons)
    if (button.button == chosen) return button.answer;
  return IDCANCEL;
}

void KeepAboveStayOnTopWindows(QWidget& box) {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != &box && window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      box.setWindowFlag(Qt::WindowStaysOnTopHint);
      return;
    }
}

void InstallQtMessageBoxes() {
  if (QApplication::platformName() == "offscreen") return;
  SetMessageBoxHandler(ShowMessageBoxWindow);
}
