#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QStringList>

#include <functional>
#include <vector>

// Handing a message to the user's own mail program, which shows it in its compose window
// for the user to send: the desktop's "xdg-email". Results follow the old mail interface's
// codes, which the callers know: 0 handed over, 2 a failure, 11 an attachment that does not
// exist; and one of its own beyond them: no mail program on this computer.
inline constexpr int kDesktopMailHandedOver = 0;
inline constexpr int kDesktopMailFailure = 2;
inline constexpr int kDesktopMailAttachmentMissing = 11;
inline constexpr int kDesktopMailNoMailProgram = 100;

struct DesktopMailRequest {
  AnsiString to;
  AnsiString cc;
  AnsiString subject;
  std::vector<AnsiString> attachments;  // full paths
  AnsiString body;
};

// The arguments of "xdg-email" for the request. The recipients travel inside a "mailto:"
// address, never as arguments of their own, so that no text of theirs is taken for an option.
QStringList DesktopMailArguments(const DesktopMailRequest& request);

// Runs "xdg-email" with the arguments and returns its exit code (3 when it cannot be found).
using DesktopMailRunner = std::function<int(const QStringList& arguments)>;
// Installs a runner (an empty one restores "xdg-email") and returns the one it replaces.
DesktopMailRunner SetDesktopMailRunner(DesktopMailRunner runner);

// Hands the request over; the result is one of the codes above.
int SendDesktopMail(const DesktopMailRequest& request);
