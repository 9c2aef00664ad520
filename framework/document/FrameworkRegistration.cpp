/*
 * Registers TKXDocument once, guarded by a static flag.
 */
#include "FrameworkRegistration.h"

#include "KXDocument.h"

void RegisterFrameworkClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TKXDocument::RegisterClass();
}
