/*
 * Lookups over the valued objects and their methods, and the numbering of new objects, shared by
 * the rebuilds. They reach the document only through its abstract interface and report a failed
 * search with null.
 */
#include "appraisal/identification/sync/ValuedObjectsDocument.h"

#include "core/data/KXDataObject.h"

TValuedObject* FindObjectOfSection(const std::vector<TValuedObject*>& objects, const char* sectionCode,
                                   std::uint32_t extData) {
  for (TValuedObject* object : objects)
    if (object->SectionCode() == sectionCode && object->Data().GetDword("Ext Data") == extData) return object;
  return nullptr;
}

TKXDataObject* MethodDataWithId(TValuedObject& object, std::uint16_t methodId) {
  for (const TValuedMethod& method : object.Methods())
    if (method.id == methodId) return method.data;
  return nullptr;
}

TKXDataObject* FirstMethodDataOfSection(TValuedObjectsDocument& document, const char* sectionCode, bool future) {
  for (TValuedObject* object : document.Objects(future)) {
    if (object->SectionCode() != sectionCode) continue;
    const std::vector<TValuedMethod> methods = object->Methods();
    // The first object of the section decides: if it has no method the result is null, and later
    // objects are not tried.
    return methods.empty() ? nullptr : methods.front().data;
  }
  return nullptr;
}

TValuedObject* AppendNumberedObject(TValuedObjectsDocument& document, const char* sectionCode) {
  TValuedObject* object = document.AppendObject(sectionCode);
  if (!object) return nullptr;
  TKXDataObject& root = document.Root();
  // With "Object UID" at 7 the new object gets 7 and the root moves on to 8. A failed append has
  // returned before this and uses up no number.
  object->Data().SetDword("UID", root.GetDword("Object UID"));
  root.SetDword("Object UID", root.GetDword("Object UID") + 1);
  return object;
}
