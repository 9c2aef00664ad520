#pragma once

#include "filerelay/FileRelay.h"

#include <exception>
#include <string>

// The error every member reports: the calling thread's error information (the control's
// interface, "SFTPLibrary.FileRelay" and the message) and DISP_E_EXCEPTION, or E_UNEXPECTED
// when the record cannot be made.
HRESULT RaiseFileRelayError(const std::string& message) noexcept;

// Runs a member's body and turns anything it throws into the error above.
template <class Body>
HRESULT GuardFileRelayMember(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    return RaiseFileRelayError(error.what());
  } catch (...) {
    return RaiseFileRelayError(std::string());
  }
}
