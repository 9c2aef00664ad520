/*
 * Loads the library with dlopen, looks its exports up by name and remembers both the handle and
 * the addresses found. Load has to succeed before EntryPoint can find anything, and Free undoes
 * both. Failures are shown to the user here, so callers only pass the null or false on.
 */
#include "platform/webdesk/WebDeskLibrary.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/BrowserOpenGlSharing.h"
#include "platform/webdesk/WebDeskEnvironment.h"

#include <dlfcn.h>

namespace {

// Indexed by the enumerator's value, so the order must match TWebDeskExport: GetMapaKN is 11 in
// both. A name too many does not compile, but one too few leaves a null at the end unnoticed.
constexpr std::array<const char*, std::size_t(TWebDeskExport::Count)> kNames = {
    "ShowBrowser",   "WebDeskVerze",    "SetBrowserVisible", "GetNemovitosti", "FreeNemovitosti", "GetPozemkyKN",
    "FreePozemkyKN", "GetPozemekKN",    "FreePozemekKN",     "GetVlastniciKN", "FreeVlastniciKN", "GetMapaKN",
    "FreeMapaKN",    "ResolveLV",       "FreeLV",            "GetUHUL",        "FreeUHUL",        "GetThu",
    "GetThuEx",      "FreeThu",         "GetMapyCz",         "FreeMapyCz",     "Xls2CSV_ODBC",    "Xls2CSV_OLEDB",
    "OpenPictureEx", "Heic2JPG",        "FreeFotoItem",      "PDF2JPG",        "PDF2JPGEx",       "FreePDF2JPG",
    "GetCars",       "FreeCars"};

}  // namespace

const char* WebDeskExportName(TWebDeskExport entry) { return kNames.at(std::size_t(entry)); }

void WarnLibraryNotLoaded() {
  ShowMessageBox("Knihovnu WebDesk (libwebdesk.so) pro získávání dat z internetu se nepodařilo načíst.\nV případě "
                 "přetrvávajících problémů přeinstalujte program nebo kontaktujte technickou podporu."_cp,
                 "Upozornění."_cp, MB_OK | MB_ICONWARNING);
}

void WarnExportMissing() {
  ShowMessageBox("Knihovna WebDesk (libwebdesk.so) je poškozená nebo zastaralá.\nV případě přetrvávajících problémů "
                 "přeinstalujte program nebo kontaktujte technickou podporu."_cp,
                 "Upozornění."_cp, MB_OK | MB_ICONWARNING);
}

bool TWebDeskLibrary::Load() {
  if (handle_) return true;
  const AnsiString& path = WebDeskEnvironment().libraryPath;
  // A bare name would send the loader along the library search path.
  if (!path.empty() && path.front() == '/') {
    ShareOpenGlContextsBeforeTheBrowserLoads();
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, instead of in the
    // middle of a later call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded
    // afterwards.
    handle_ = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (!handle_) WarnLibraryNotLoaded();
  return handle_ != nullptr;
}

void* TWebDeskLibrary::EntryPoint(TWebDeskExport entry) {
  // A reference into the array, so the address found below is stored for the next call. A null is
  // not remembered as a failure: the lookup and the warning repeat.
  void*& entryPoint = entryPoints_.at(std::size_t(entry));
  if (!entryPoint && handle_) entryPoint = dlsym(handle_, WebDeskExportName(entry));
  if (!entryPoint) WarnExportMissing();
  return entryPoint;
}

void TWebDeskLibrary::Free() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  // The addresses pointed into the closed module and must not be called again.
  entryPoints_.fill(nullptr);
}

TWebDeskLibrary& WebDeskLibrary() {
  static TWebDeskLibrary library;
  return library;
}
