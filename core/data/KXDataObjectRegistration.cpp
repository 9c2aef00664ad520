#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataEmptyObject.h"
#include "core/data/KXDataObject.h"

void RegisterDataObjectClasses() {
  TKXDataObject::RegisterClass();
  TKXDataClassObject::RegisterClass();
  TKXDataEmptyObject::RegisterClass();
  // Registered for the names streams may carry; the class itself has no instances.
  TKXClass::RegistryClass("TKXDataBaseObject", "TKXDataObject", nullptr, nullptr);
  TKXDataEmptyObject::CreateSharedEmpties();
}
