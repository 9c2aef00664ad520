#pragma once

#include <string>

// A NUL-terminated copy from the library's heap, which the client releases with
// FileRelayFree; null when there is no memory for it.
char* LibraryTextCopy(const std::string& text) noexcept;
