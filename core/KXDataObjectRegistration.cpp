#include "KXDataClassObject.h"
#include "KXDataEmptyObject.h"
#include "KXDataObject.h"

void RegisterDataObjectClasses() {
  TKXDataObject::RegisterClass();
  TKXDataClassObject::RegisterClass();
  TKXDataEmptyObject::RegisterClass();
  // Registered for the names streams may carry; the class itself has no instances.
  TKXClass::RegistryClass("TKXDataBaseObject", "TKXDataObject", nullptr, nullptr);
  TKXDataEmptyObject::CreateSharedEmpties();
}
