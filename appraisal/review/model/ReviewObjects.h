#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TKXDataObject;
class TKXObject;
class TKXReview;

// The code of the object's section ("SG_OBJEKTY"); empty for an object without section.
AnsiString SectionCodeOf(const TKXObject& object);

// Calls visit for every valued object of "Objects" (or "ObjectsF"), in order.
void ForEachObject(TKXReview& review, bool future, const std::function<void(TKXObject&)>& visit);

// Appends a new current-state object of the methodology's section to "Objects" and returns it;
// null when the methodology has no such section or the document no object list.
TKXObject* AppendSectionObject(TKXReview& review, const char* sectionCode);

// The data of the first method of the first current-state object whose section has the code
// (compared byte for byte; whether the object is used does not count); null when that object
// has no method or no object is of the section.
TKXDataObject* FindObjectBySection(TKXReview& review, const char* sectionCode);

// The root record's sub-record at the path; null when the root record has none.
TKXDataObject* RootRecord(TKXReview& review, const char* path);
