/*
 * Reaches the cadastre form through one installed function, so the page steps need not know the
 * form's class. While none is installed, the two pointer functions answer null and
 * PrepareCadastreRun throws.
 */
#include "webdesk/cadastre/CadastreBrowser.h"

#include "platform/rtl/system/Exception.h"

#include <utility>

namespace {

TCadastreBrowserAccess& InstalledCadastreBrowserAccess() {
  static TCadastreBrowserAccess access;
  return access;
}

}  // namespace

TCadastreBrowser* CadastreBrowser() {
  const TCadastreBrowserAccess& access = InstalledCadastreBrowserAccess();
  return access ? access(false) : nullptr;
}

TCadastreBrowser* MakeCadastreBrowser() {
  const TCadastreBrowserAccess& access = InstalledCadastreBrowserAccess();
  return access ? access(true) : nullptr;
}

TCadastreBrowser& PrepareCadastreRun() {
  const TCadastreBrowserAccess& access = InstalledCadastreBrowserAccess();
  TCadastreBrowser* browser = access ? access(true) : nullptr;
  // The result is a reference, so a missing form has to end in an exception.
  if (!browser) throw Exception("The cadastre form cannot be made.");
  browser->PrepareRun();
  return *browser;
}

TCadastreBrowserAccess SetCadastreBrowserAccess(TCadastreBrowserAccess access) {
  // The previous function is handed back, so a caller can put it back later.
  return std::exchange(InstalledCadastreBrowserAccess(), std::move(access));
}
