#pragma once

#include "platform/rtl/system/BrowserSandbox.h"

#include <cstdint>
#include <stdexcept>

// Nothing thrown inside the library may reach the caller, which knows nothing of C++
// exceptions: an export runs its body through here and answers `failure` when it throws.
template <typename Body>
std::int32_t GuardExport(std::int32_t failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return failure;
  }
}

// Run as root without its sandbox, the browser engine would end the caller's whole process the
// moment a form made its first view. A browser form is made only after this, which throws
// instead, so that the export answers its failure; the program asks the same before it calls,
// other callers may not.
inline void RequireBrowserEngine() {
  if (BrowserEngineRefusesThisProcess()) throw std::runtime_error("the browser engine refuses to run as root");
}
