// A stand-in for the reader library of the earlier product generation: it answers its version.
#include <cstring>

extern "C" __attribute__((visibility("default"))) void T3KReaderVersion(char* text, int room) {
  std::strncpy(text, "3.0.7 (test)", std::size_t(room));
}
