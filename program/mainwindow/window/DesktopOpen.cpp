/*
 * Hands a request to the installed opener or, while none is installed, to the desktop: documents
 * and web pages go out as URLs, programs and system tools as detached processes. The opener is a
 * single one for the whole process, and its answer is returned unchanged.
 */
#include "DesktopOpen.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace {

DesktopOpener installedOpener;

// A name without a counterpart starts nothing and gives false. Only "inetcpl.cpl" gets an
// argument, which opens the control centre at its network page.
bool StartSystemTool(const AnsiString& windowsName) {
  const char* program = SystemToolProgram(windowsName);
  if (!program) return false;
  return QProcess::startDetached(QString::fromLatin1(program),
                                 windowsName == "inetcpl.cpl" ? QStringList{"network"} : QStringList{});
}

bool AskDesktop(const DesktopRequest& request) {
  const QString target = AnsiToQString(request.Target);
  switch (request.What) {
    // Built from a path, so that a "#" or "%" in a file name is not read as part of the URL's
    // syntax.
    case DesktopRequest::Document: return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    case DesktopRequest::WebPage: return QDesktopServices::openUrl(QUrl(target));
    case DesktopRequest::Program: return QProcess::startDetached(target, {});
    case DesktopRequest::SystemTool: return StartSystemTool(request.Target);
  }
  return false;
}

}  // namespace

// The desktop's own tools in place of the Windows ones the commands name.
const char* SystemToolProgram(const AnsiString& windowsName) {
  if (windowsName == "rundll32.exe") return "seahorse";
  if (windowsName == "inetcpl.cpl") return "gnome-control-center";
  return nullptr;
}

// Returning the former opener lets a caller put it back afterwards.
DesktopOpener SetDesktopOpener(DesktopOpener opener) { return std::exchange(installedOpener, std::move(opener)); }

bool OpenOnDesktop(const DesktopRequest& request) {
  return installedOpener ? installedOpener(request) : AskDesktop(request);
}
