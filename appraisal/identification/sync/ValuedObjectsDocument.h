#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// The appraisal document as the rebuilds that keep its valued objects in step with the title
// deeds reach it. The objects and their methods belong to the appraisal document, which sits
// above the identification; the document implements these views of itself.

// One method of a valued object: the id of its method (202 for the land comparison method)
// and its data record.
struct TValuedMethod {
  std::uint16_t id;
  TKXDataObject* data;
};

// A valued object of "Objects" or "ObjectsF".
class TValuedObject {
 public:
  virtual ~TValuedObject() = default;

  // The code of the object's section ("SG_POZEMKY", "SG_OBJEKTY" ...).
  virtual AnsiString SectionCode() const = 0;
  // The object's own record ("Name", "Ext Data", "Is used" ...).
  virtual TKXDataObject& Data() = 0;
  // The object's methods in order.
  virtual std::vector<TValuedMethod> Methods() = 0;
};

class TValuedObjectsDocument {
 public:
  virtual ~TValuedObjectsDocument() = default;

  // The appraisal's root record: "Titulni strana", "Listy vlastnictvi", "Druh odhadu",
  // "Protokoly", "Prehled jednotek" and "Prehled jednotek BS".
  virtual TKXDataObject& Root() = 0;
  // The valued objects of "Objects" (or "ObjectsF") in order, still owned by the document.
  virtual std::vector<TValuedObject*> Objects(bool future) = 0;
  // A new valued object of the methodology's section with that code, with one method per
  // method descriptor of the section, appended to "Objects" and owned there; null when the
  // methodology has no such section.
  virtual TValuedObject* AppendObject(const char* sectionCode) = 0;
  // Takes the object out of "Objects" and frees it; the view is gone with it.
  virtual void RemoveObject(TValuedObject& object) = 0;
};

// The first object of the list whose section has the code and whose "Ext Data" is the value,
// or null.
TValuedObject* FindObjectOfSection(const std::vector<TValuedObject*>& objects, const char* sectionCode,
                                   std::uint32_t extData);

// The data of the first method of the object that has the id, or null.
TKXDataObject* MethodDataWithId(TValuedObject& object, std::uint16_t methodId);

// The data of the first method of the first object of the section in the state's list, or
// null when there is no such object or it has no method.
TKXDataObject* FirstMethodDataOfSection(TValuedObjectsDocument& document, const char* sectionCode, bool future);

// A new object of the section appended to the document (as AppendObject) with the appraisal's
// next object number ("UID" from the root's "Object UID", which moves on); null as AppendObject.
TValuedObject* AppendNumberedObject(TValuedObjectsDocument& document, const char* sectionCode);
