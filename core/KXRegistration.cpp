/*
 * Registers the core classes in a fixed order, data objects last; a static flag lets only the
 * first call through.
 */
#include "KXRegistration.h"

#include "KXBasic.h"
#include "KXDataObject.h"
#include "KXDateTime.h"
#include "KXList.h"

void RegisterCoreClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  TKXBasic::RegisterClass();
  TKXList::RegisterClass();
  TKXDateTime::RegisterClass();
  RegisterDataObjectClasses();
}
