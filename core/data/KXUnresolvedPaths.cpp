/*
 * Keeps one hook pointer for the whole program and passes it requests that did not resolve,
 * replacing a null class, class name or path with empty text.
 */
#include "core/data/KXUnresolvedPaths.h"

#include "core/data/KXDataClass.h"

namespace {

UnresolvedPathHook installed = nullptr;

}  // namespace

UnresolvedPathHook SetUnresolvedPathHook(UnresolvedPathHook hook) {
  const UnresolvedPathHook found = installed;
  installed = hook;
  return found;
}

void ReportUnresolvedPath(const TKXDataClass* dataClass, const char* path, std::uint8_t requested) {
  if (!installed || requested == 0) return;
  const char* name = dataClass ? dataClass->GetName() : nullptr;
  installed(name ? name : "", path ? path : "", requested);
}
