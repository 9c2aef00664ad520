#pragma once

#include <cstdint>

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
