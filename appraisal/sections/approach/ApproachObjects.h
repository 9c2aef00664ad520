#pragma once

#include <cstdint>
#include <string>

class TKXMethod;
class TKXMReview;
class TKXMSection;
class TKXObject;
class TKXReview;

// The valued objects behind the pages of the valuation approaches: each page values the whole
// property as one object of its section, made on the page's first opening.

// The section of the methodology with the group code; null when it has none.
TKXMSection* FindMethodologySection(TKXMReview* methodology, std::string sectionCode);

// The first object of "ObjectsF" (future) or "Objects" whose section has the code; without one,
// a new object of that section with its methods and the next "Object UID", appended to the
// bundle. Null only when the document has no such bundle.
TKXObject* FindOrCreateSectionObject(TKXReview& document, const char* sectionCode, bool future);

// The next object number of the document ("Object UID"), counted.
std::uint32_t TakeObjectUid(TKXReview& document);

// The object's first method (null when it has none); an object whose variant is not set yet
// ("Variant index" 0 or 65535) takes the variant of that method.
TKXMethod* FirstMethodOf(TKXObject& object);
// The same after making the first method the chosen one ("Method index" 0).
TKXMethod* SelectFirstMethod(TKXObject& object);

// Tells the method which state it values ("IsFuture"), when its variant's data know it.
void MarkMethodState(TKXMethod* method, bool future);

// The method of the last approach page built, which a page frame uses while it has none of its
// own (main thread only).
void SetLastApproachMethod(TKXMethod* method);
TKXMethod* LastApproachMethod();
