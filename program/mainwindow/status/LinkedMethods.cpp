/*
 * Pushes one method's record into its siblings, one way and at once, so it has to be called after
 * the edit has reached the method's own data.
 */
#include "LinkedMethods.h"

#include "core/data/KXDataObject.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

void ShareValuesWithLinkedMethods(TKXMethod& method) {
  TKXObject* object = method.GetObject();
  // The object's stored byte is its method-link flag.
  if (!object || object->GetStoredByte() == 0) return;
  for (std::uint16_t i = 0; i < object->MethodCount(); ++i) {
    TKXMethod* other = object->GetMethod(i);
    if (other && other != &method) other->GetData().Assign(&method.GetData());
  }
}
