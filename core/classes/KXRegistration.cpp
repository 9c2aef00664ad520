/*
 * Registers the core classes once per process: the static flag is raised before the first
 * registration, so later calls return.
 */
#include "core/classes/KXRegistration.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"

void RegisterCoreClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TKXBasic::RegisterClass();
  TKXList::RegisterClass();
  TKXDateTime::RegisterClass();
  RegisterDataObjectClasses();
}
