/*
 * Opens the scanner library at run time and hands out a table of its functions. The first
 * successful call fills one static table, and later callers get a pointer to that same table. The
 * library handle is closed only when a function is missing, so the pointers stay usable
 * afterwards.
 */
#include "platform/scan/SaneLibrary.h"

#include "platform/rtl/system/LibraryFunctions.h"

#include <dlfcn.h>

#include <mutex>

bool OpenSaneLibrary(const char* soname, TSaneFunctions& functions) {
  // RTLD_NOW makes an unresolvable symbol fail here rather than in the middle of a scan.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  // Filled locally first, so the caller's table stays untouched when resolving fails.
  TSaneFunctions resolved;
  if (!ResolveLibraryFunctions(library, std::pair{"sane_init", &resolved.init}, std::pair{"sane_exit", &resolved.exit},
                               std::pair{"sane_get_devices", &resolved.getDevices},
                               std::pair{"sane_open", &resolved.open}, std::pair{"sane_close", &resolved.close},
                               std::pair{"sane_get_option_descriptor", &resolved.getOptionDescriptor},
                               std::pair{"sane_control_option", &resolved.controlOption},
                               std::pair{"sane_get_parameters", &resolved.getParameters},
                               std::pair{"sane_start", &resolved.start}, std::pair{"sane_read", &resolved.read},
                               std::pair{"sane_cancel", &resolved.cancel},
                               std::pair{"sane_strstatus", &resolved.strstatus})) {
    dlclose(library);
    return false;
  }
  functions = resolved;
  return true;
}

const TSaneFunctions* SaneLibrary() {
  // A scanner is made on the main thread, one at a time, but a missing library is tried again
  // at the next scan without a race either way.
  static std::mutex opening;
  static TSaneFunctions functions;
  static bool opened = false;
  std::lock_guard lock(opening);
  // A failure leaves the flag false, so the next call tries again.
  if (!opened) opened = OpenSaneLibrary("libsane.so.1", functions);
  return opened ? &functions : nullptr;
}
