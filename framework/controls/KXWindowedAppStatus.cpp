#include "KXWindowedAppStatus.h"

#include "KXForm.h"
#include "MessageWindow.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QGuiApplication>

#include <utility>

TKXWindowedAppStatus::TKXWindowedAppStatus() = default;

TKXWindowedAppStatus::~TKXWindowedAppStatus() = default;

void TKXWindowedAppStatus::SetWindowCaption(TKXForm* window, const TKXString& caption) {
  if (window) window->setWindowTitle(AnsiToQString(AnsiString(caption)));
}

void TKXWindowedAppStatus::ShowWindow(TKXForm* window) {
  if (window) window->show();
}

void TKXWindowedAppStatus::ShowMessageWindow(const TKXString& text) {
  // The window replaced lets the events run as it goes, and what they run may show or hide the
  // message in turn: it goes last, once the member holds the new window and is not used again.
  std::unique_ptr<MessageWindow> replaced =
      std::exchange(messageWindow_, std::make_unique<MessageWindow>(AnsiString(text)));
  messageWindow_->Show();
  replaced.reset();
}

void TKXWindowedAppStatus::HideMessageWindow() { messageWindow_.reset(); }

bool TKXWindowedAppStatus::GetActive() const {
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
