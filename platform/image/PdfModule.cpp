#include "platform/image/PdfModule.h"

#include "platform/rtl/files/FileSystem.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace {

// Resolves the module's named functions into the pointers given with them, in order; false as
// soon as one is missing: a module that lacks one is not the one this program was built with.
template <class... Functions>
bool ResolvePdfModuleFunctions(void* module, std::pair<const char*, Functions*>... functions) {
  return ((*functions.second = reinterpret_cast<Functions>(dlsym(module, functions.first))) && ...);
}

AnsiString PdfModulePath() {
  const AnsiString program = filesys::ProgramPath();
  const auto slash = program.rfind('/');
  // Without a known program folder there is no module to load: never one by a bare name, which
  // would send the loader along the library search path.
  return slash == AnsiString::npos ? AnsiString() : program.substr(0, slash + 1) + kPdfModuleFile;
}

void WarnPdfModuleMissing() {
  ShowMessageBox(AnsiString("Knihovnu "_cp) + kPdfModuleFile +
                     " pro čtení souborů PDF se nepodařilo načíst.\nV případě přetrvávajících problémů "
                     "přeinstalujte program nebo kontaktujte technickou podporu."_cp,
                 "Upozornění."_cp, MB_OK | MB_ICONWARNING);
}

}  // namespace

bool OpenPdfModule(const AnsiString& path, TPdfModuleFunctions& functions) {
  if (path.empty() || path.front() != '/') return false;
  // Kept open for the program's life: poppler's documents and its global state live in it.
  void* module = dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return false;
  TPdfModuleFunctions resolved;
  if (!ResolvePdfModuleFunctions(module, std::pair{"TaxaroPdfOpen", &resolved.open},
                                 std::pair{"TaxaroPdfClose", &resolved.close},
                                 std::pair{"TaxaroPdfPageCount", &resolved.pageCount},
                                 std::pair{"TaxaroPdfPageSize", &resolved.pageSize},
                                 std::pair{"TaxaroPdfRenderPage", &resolved.renderPage})) {
    dlclose(module);
    return false;
  }
  functions = resolved;
  return true;
}

const TPdfModuleFunctions* PdfModule() {
  static std::mutex opening;
  static TPdfModuleFunctions functions;
  static std::atomic<bool> opened = false;
  static std::atomic<bool> warned = false;
  if (opened.load(std::memory_order_acquire)) return &functions;
  {
    std::lock_guard lock(opening);
    if (opened.load(std::memory_order_relaxed) || OpenPdfModule(PdfModulePath(), functions)) {
      opened.store(true, std::memory_order_release);
      return &functions;
    }
  }
  // Told outside the lock: the message's window may paint a page that asks for the module again.
  if (!warned.exchange(true)) WarnPdfModuleMissing();
  return nullptr;
}
