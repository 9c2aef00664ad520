#include "platform/webdesk/WebView2Check.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskEnvironment.h"

#include <sys/stat.h>

namespace {

constexpr const char* kClientKey = "SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
constexpr const char* kClientKey32 =
    "SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

bool HasVersionValue(HKEY root, const char* subKey) {
  TRegistryReadKey key(root, subKey);
  DWORD size = 0;
  return key.IsOpen() && RegQueryValueEx(key.Key(), "pv", nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
}

bool RuntimeRegistered() {
  return HasVersionValue(HKEY_LOCAL_MACHINE, kClientKey32) || HasVersionValue(HKEY_LOCAL_MACHINE, kClientKey) ||
         HasVersionValue(HKEY_CURRENT_USER, kClientKey);
}

bool RuntimeFilePresent() {
  const AnsiString& path = WebDeskEnvironment().runtimePath;
  struct stat status {};
  return !path.empty() && stat(NativePath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool EdgeCheckWebView2() {
  if (RuntimeRegistered() || RuntimeFilePresent()) return true;
  const int answer = ShowMessageBox(
      "Program Taxaro pro získávání dat z internetu potřebuje stáhnout a naistalovat komponentu internetového "
      "prohlížeče Webview2.\nBez této komponenty nebude možné používat získávání dat z internetu.\nStáhnout a "
      "nainstalovat tuto komponentu?"_cp,
      "Dotaz na instalaci potřebné komponenty."_cp, MB_YESNO | MB_ICONQUESTION);
  if (answer != IDYES) return false;
  const TWebDeskEnvironment& environment = WebDeskEnvironment();
  if (environment.openFile) environment.openFile(environment.installerPath);
  ShowMessageBox("Počkejte, prosím na instalaci komponenty Webview2 pro získání dat z internetu"_cp,
                 "Instalace Webview2."_cp, MB_OK | MB_ICONINFORMATION);
  return false;
}
