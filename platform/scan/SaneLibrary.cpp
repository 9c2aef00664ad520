#include "platform/scan/SaneLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {

template <typename Function>
void ResolveSaneFunction(void* library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(dlsym(library, name));
}

}  // namespace

bool OpenSaneLibrary(const char* soname, TSaneFunctions& functions) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return false;
  TSaneFunctions resolved;
  ResolveSaneFunction(library, "sane_init", resolved.init);
  ResolveSaneFunction(library, "sane_exit", resolved.exit);
  ResolveSaneFunction(library, "sane_get_devices", resolved.getDevices);
  ResolveSaneFunction(library, "sane_open", resolved.open);
  ResolveSaneFunction(library, "sane_close", resolved.close);
  ResolveSaneFunction(library, "sane_get_option_descriptor", resolved.getOptionDescriptor);
  ResolveSaneFunction(library, "sane_control_option", resolved.controlOption);
  ResolveSaneFunction(library, "sane_get_parameters", resolved.getParameters);
  ResolveSaneFunction(library, "sane_start", resolved.start);
  ResolveSaneFunction(library, "sane_read", resolved.read);
  ResolveSaneFunction(library, "sane_cancel", resolved.cancel);
  ResolveSaneFunction(library, "sane_strstatus", resolved.strstatus);
  if (!resolved.init || !resolved.exit || !resolved.getDevices || !resolved.open || !resolved.close ||
      !resolved.getOptionDescriptor || !resolved.controlOption || !resolved.getParameters || !resolved.start ||
      !resolved.read || !resolved.cancel || !resolved.strstatus) {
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
  if (!opened) opened = OpenSaneLibrary("libsane.so.1", functions);
  return opened ? &functions : nullptr;
}
