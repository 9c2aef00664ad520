#pragma once

#include <dlfcn.h>

#include <utility>

// Resolves the named functions of an opened library into the pointers given with them, in
// order; false as soon as one is missing, when the caller closes the library and keeps none of
// them: a library that lacks one is of another version than the program was built for.
//   ResolveLibraryFunctions(library, std::pair{"sane_init", &functions.init}, ...)
template <class... Functions>
bool ResolveLibraryFunctions(void* library, std::pair<const char*, Functions*>... functions) {
  return ((*functions.second = reinterpret_cast<Functions>(dlsym(library, functions.first))) && ...);
}
