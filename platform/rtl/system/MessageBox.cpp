/*
 * Passes message box requests to one replaceable handler and works out which button counts as the
 * default. Until a handler is installed, and again whenever an empty one is set, a box is written
 * to standard error as UTF-8 and answered at once. TUnattendedMessageBoxes relies on that empty
 * case for its lifetime.
 */
#include "platform/rtl/system/MessageBox.h"

#include "platform/rtl/text/Cp1250.h"

#include <cstdio>
#include <utility>

namespace {

int WriteToStandardError(const MessageBoxRequest& request) {
  std::fprintf(stderr, "[%s] %s\n", cp1250::ToUtf8(request.caption).c_str(),
               cp1250::ToUtf8(request.text).c_str());
  return DefaultMessageBoxAnswer(request.flags);
}

MessageBoxHandler& CurrentHandler() {
  static MessageBoxHandler handler = WriteToStandardError;
  return handler;
}

}  // namespace

int DefaultMessageBoxAnswer(unsigned flags) {
  const unsigned buttons = flags & 0xF;
  // MB_DEFBUTTON3 wins if both bits are set. Flags 0x104 (MB_YESNO with MB_DEFBUTTON2) give
  // buttons 4 and index 1, hence IDNO.
  const unsigned index = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  switch (buttons) {
    case MB_OKCANCEL:
      return index == 0 ? IDOK : IDCANCEL;
    case MB_YESNOCANCEL:
      return index == 0 ? IDYES : index == 1 ? IDNO : IDCANCEL;
    case MB_YESNO:
      return index == 0 ? IDYES : IDNO;
    default:
      return IDOK;
  }
}

int ShowMessageBox(AnsiText text, AnsiText caption, unsigned flags) {
  return CurrentHandler()(MessageBoxRequest{text, caption, flags});
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageBoxHandler previous = std::move(CurrentHandler());
  // An empty handler is replaced here, so ShowMessageBox can call the current one unchecked.
  CurrentHandler() = handler ? std::move(handler) : MessageBoxHandler(WriteToStandardError);
  return previous;
}

TUnattendedMessageBoxes::TUnattendedMessageBoxes() : attended_(SetMessageBoxHandler({})) {}

TUnattendedMessageBoxes::~TUnattendedMessageBoxes() { SetMessageBoxHandler(std::move(attended_)); }
