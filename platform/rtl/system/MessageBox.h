#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/AnsiText.h"

#include <functional>

// Every message box of the program goes through one hook: the user interface installs
// one that shows a window, tests install one that records and answers.

// Buttons, icons and modality, with the platform's values.
enum MessageBoxFlags : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
  MB_TASKMODAL = 0x2000,
};

enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxRequest {
  AnsiString text;
  AnsiString caption;
  unsigned flags = MB_OK;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows the box through the installed handler and returns the button chosen.
int ShowMessageBox(AnsiText text, AnsiText caption, unsigned flags);

// Installs a handler (an empty one restores the default) and returns the one it replaces.
// The default writes the box to standard error and answers with its default button.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The button that Enter would press in a box with these flags.
int DefaultMessageBoxAnswer(unsigned flags);

// While it lives nobody is there to answer a box (the session is ending and the program will be
// killed soon): no box waits, each is written to standard error and answered with its default
// button. The handler installed before is back once it ends.
class TUnattendedMessageBoxes {
 public:
  TUnattendedMessageBoxes();
  ~TUnattendedMessageBoxes();
  TUnattendedMessageBoxes(const TUnattendedMessageBoxes&) = delete;
  TUnattendedMessageBoxes& operator=(const TUnattendedMessageBoxes&) = delete;

 private:
  MessageBoxHandler attended_;
};
