/*
 * Decides whether a browsing call may go ahead, and tells the user why when it may not. The
 * runtime counts as installed when either the registry or the environment's runtime file shows it;
 * after that the process itself must be one the engine accepts. Nothing is remembered between
 * calls, so a runtime installed while the program runs is noticed at the next attempt.
 */
#include "platform/webdesk/WebView2Check.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/system/BrowserSandbox.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskEnvironment.h"

#include <sys/stat.h>

namespace {

constexpr const char* kClientKey = "SOFTWARE\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";
constexpr const char* kClientKey32 =
    "SOFTWARE\\WOW6432Node\\Microsoft\\EdgeUpdate\\Clients\\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}";

// Asks only for the size of the value, so its presence decides and its content is not looked at. A
// key that opens but lacks the value counts as not registered.
bool HasVersionValue(HKEY root, const char* subKey) {
  HKEY key = nullptr;
  if (RegOpenKeyEx(root, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  // The result is kept in a variable so that the key is closed on both outcomes.
  const bool present = RegQueryValueEx(key, "pv", nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
  RegCloseKey(key);
  return present;
}

bool RuntimeRegistered() {
  return HasVersionValue(HKEY_LOCAL_MACHINE, kClientKey32) || HasVersionValue(HKEY_LOCAL_MACHINE, kClientKey) ||
         HasVersionValue(HKEY_CURRENT_USER, kClientKey);
}

bool RuntimeFilePresent() {
  const AnsiString& path = WebDeskEnvironment().runtimePath;
  struct stat status {};
  // A folder at this path does not count, while a symbolic link to a regular file does, since stat
  // follows links. An empty path answers false without touching the disk.
  return !path.empty() && stat(NativePath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

// Nothing can be installed from inside the program on this platform: the user is told what the
// program lacks, the library's browser engine, and how it comes onto the computer.
bool EdgeCheckWebView2() {
  // Either proof is enough; the message appears only when both are lacking.
  if (!RuntimeRegistered() && !RuntimeFilePresent()) {
    ShowMessageBox(BrowserEngineMissingText(), "Chybí potřebná součást programu."_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  // Started anyway, the engine would end the program with every open appraisal in it.
  if (BrowserEngineRefusesThisProcess()) {
    ShowMessageBox(BrowserEngineRefusesRootText(), "Internetový prohlížeč nelze spustit"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// The package named in the text has to be one that brings the file RuntimeFilePresent looks for,
// or a user who follows the advice would meet the same message again.
const char* BrowserEngineMissingText() {
  return "Program Taxaro pro získávání dat z internetu potřebuje knihovnu WebDesk a její internetový prohlížeč "
         "Qt WebEngine, který v tomto počítači není nainstalován.\nBez něj nebude možné používat získávání dat "
         "z internetu.\nNainstalujte balíček libqt6webenginecore6-bin (správcem balíčků systému nebo požádejte "
         "správce počítače) a akci opakujte. V případě přetrvávajících problémů kontaktujte technickou podporu."_cp;
}

// The promise that open appraisals stay unchanged rests on EdgeCheckWebView2 answering false
// before the library call is made.
const char* BrowserEngineRefusesRootText() {
  return "Internetový prohlížeč Qt WebEngine knihovny WebDesk nelze spustit, protože program Taxaro běží pod "
         "účtem správce systému (root). Pod tímto účtem prohlížeč bez své bezpečnostní ochrany (sandboxu) "
         "nepracuje.\nSpusťte program Taxaro pod svým běžným uživatelským účtem a akci opakujte. Otevřené "
         "odhady zůstávají beze změny."_cp;
}
