/*
 * Text handed to the client comes from malloc and goes back through free, so both functions must
 * keep the same allocator.
 */
#include "filerelay/LibraryText.h"

#include "filerelay/FileRelay.h"

#include <cstdlib>
#include <cstring>

char* LibraryTextCopy(const std::string& text) noexcept {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

extern "C" FILERELAY_API void FileRelayFree(void* memory) { std::free(memory); }
