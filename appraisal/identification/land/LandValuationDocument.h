#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <vector>

class TKXDataObject;

// The appraisal document as the land records from the title deeds reach it. The valued objects
// and their methods belong to the appraisal document, which sits above the identification; the
// document implements these two views of itself and hands them to the fill.

// A valued object of the current state ("Objects").
class TLandValuationObject {
 public:
  virtual ~TLandValuationObject() = default;

  // The code of the object's section ("SG_ORNA_PUDA" ...).
  virtual AnsiString SectionCode() const = 0;
  // The object's own record ("Name", "UID", "Ext Data").
  virtual TKXDataObject& Data() = 0;
  // The data records of the object's methods in order; a land method's record holds the list
  // "Pozemky" of DC_LV_POZEMEK records.
  virtual std::vector<TKXDataObject*> MethodData() = 0;
};

class TLandValuationDocument {
 public:
  virtual ~TLandValuationDocument() = default;

  // The appraisal's root record: "Titulni strana", "Listy vlastnictvi" and the counter
  // "Object UID".
  virtual TKXDataObject& Root() = 0;
  // The valued objects of "Objects" in order, still owned by the document.
  virtual std::vector<TLandValuationObject*> Objects() = 0;
  // A new valued object of the methodology's section with that code, with one method per
  // method descriptor of the section, appended to "Objects" and owned there; null when the
  // methodology has no such section.
  virtual TLandValuationObject* AppendObject(const char* sectionCode) = 0;
};
