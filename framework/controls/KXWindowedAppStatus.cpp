#include "KXWindowedAppStatus.h"

#include "KXForm.h"
#include "MessageWindow.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QGuiApplication>

TKXWindowedAppStatus::TKXWindowedAppStatus() = default;

TKXWindowedAppStatus::~TKXWindowedAppStatus() = default;

void TKXWindowedAppStatus::SetWindowCaption(TKXForm* window, const TKXString& caption) {
  if (window) window->setWindowTitle(AnsiToQString(AnsiString(caption)));
}

void TKXWindowedAppStatus::ShowWindow(TKXForm* window) {
  if (window) window->show();
}

void TKXWindowedAppStatus::ShowMessageWindow(const TKXString& text) {
  messageWindow_ = std::make_unique<MessageWindow>(AnsiString(text));
  messageWindow_->Show();
}

void TKXWindowedAppStatus::HideMessageWindow() { messageWindow_.reset(); }

bool TKXWindowedAppStatus::GetActive() const {
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}
