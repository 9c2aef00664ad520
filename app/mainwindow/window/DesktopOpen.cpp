/*
 * Opens a document, web page, program or system tool on the desktop, unless an installed opener
 * takes the request over.
 */
#include "DesktopOpen.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace {

DesktopOpener installedOpener;

// The desktop's own tools in place of the Windows ones the commands name.
bool StartSystemTool(const AnsiString& windowsName) {
  // Names are compared exactly, and one that is not listed here gives false.
  if (windowsName == "rundll32.exe") return QProcess::startDetached("seahorse", {});
  if (windowsName == "inetcpl.cpl") return QProcess::startDetached("gnome-control-center", {"network"});
  return false;
}

bool AskDesktop(const DesktopRequest& request) {
  const QString target = AnsiToQString(request.Target);
  switch (request.What) {
    // A path is turned into a URL by fromLocalFile, since a "#" in a file name would otherwise
    // start a fragment.
    case DesktopRequest::Document: return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
    case DesktopRequest::WebPage: return QDesktopServices::openUrl(QUrl(target));
    // The whole target is the program's name; it is not split into arguments.
    case DesktopRequest::Program: return QProcess::startDetached(target, {});
    case DesktopRequest::SystemTool: return StartSystemTool(request.Target);
  }
  return false;
}

}  // namespace

// Returns the former opener so that it can be put back; an empty one brings the desktop back.
DesktopOpener SetDesktopOpener(DesktopOpener opener) { return std::exchange(installedOpener, std::move(opener)); }

bool OpenOnDesktop(const DesktopRequest& request) {
  return installedOpener ? installedOpener(request) : AskDesktop(request);
}
